#include "emulatorfixture.h"

#include "link/declaredserialports.h"

#include <QDir>
#include <QList>
#include <QTest>

namespace {

// The fixtures alive in this process, oldest first, and the variable's value
// from before the first of them, given back when the last one goes.
struct LiveFixtures {
    QList<const EmulatorFixture *> fixtures;
    bool hadOutsideValue = false;
    QByteArray outsideValue;
};

LiveFixtures &liveFixtures()
{
    static LiveFixtures live;
    return live;
}

} // namespace

EmulatorFixture::EmulatorFixture()
{
    LiveFixtures &live = liveFixtures();
    if (live.fixtures.isEmpty()) {
        live.hadOutsideValue = qEnvironmentVariableIsSet(kExtraSerialPortsVariable);
        live.outsideValue = qgetenv(kExtraSerialPortsVariable);
    }
    live.fixtures.append(this);
    publishDeclarations();
}

EmulatorFixture::~EmulatorFixture()
{
    for (auto &device : m_devices)
        device->unplug();
    LiveFixtures &live = liveFixtures();
    live.fixtures.removeOne(this);
    if (!live.fixtures.isEmpty())
        publishDeclarations();
    else if (live.hadOutsideValue)
        qputenv(kExtraSerialPortsVariable, live.outsideValue);
    else
        qunsetenv(kExtraSerialPortsVariable);
}

QString EmulatorFixture::pathOf(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

EmulatorDevice &EmulatorFixture::addDevice(const QString &name, quint16 vendor, quint16 product)
{
    m_devices.push_back(std::make_unique<EmulatorDevice>());
    declarePath(pathOf(name), vendor, product);
    // The vector holds pointers, so the reference stays valid when later devices make it grow.
    return *m_devices.back();
}

void EmulatorFixture::declarePath(const QString &path, quint16 vendor, quint16 product)
{
    // With the default ids an entry reads path=04d9:b534, and entries are joined by semicolons.
    m_declarations << QStringLiteral("%1=%2:%3")
                          .arg(path)
                          .arg(vendor, 4, 16, QLatin1Char('0'))
                          .arg(product, 4, 16, QLatin1Char('0'));
    publishDeclarations();
}

// Every live fixture's declarations, the newest fixture's first: a link made
// for the newest fixture tries its own devices before those of a fixture that
// is still in use (whose ports it would find locked). Going away, a fixture
// takes only its own declarations with it, whatever the order.
void EmulatorFixture::publishDeclarations()
{
    QStringList declarations;
    const QList<const EmulatorFixture *> &fixtures = liveFixtures().fixtures;
    for (auto it = fixtures.crbegin(); it != fixtures.crend(); ++it)
        declarations += (*it)->m_declarations;
    qputenv(kExtraSerialPortsVariable, declarations.join(QLatin1Char(';')).toLocal8Bit());
}

int countFrames(const EmulatorDevice &device, quint8 cmd, quint8 function)
{
    int count = 0;
    const QList<EmulatorFrame> frames = device.receivedFrames();
    for (const EmulatorFrame &frame : frames)
        count += frame.cmd == cmd && frame.function() == function ? 1 : 0;
    return count;
}

bool waitForFrame(const EmulatorDevice &device, quint8 cmd, quint8 function, int timeoutMs)
{
    return QTest::qWaitFor([&] { return countFrames(device, cmd, function) > 0; }, timeoutMs);
}

int openFileDescriptorCount()
{
    // System is needed to list links whose target is not a file, as with sockets and pipes.
    // Reading the directory opens a descriptor too, so compare two counts instead of relying on
    // one.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

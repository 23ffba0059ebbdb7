/*
 * Sets up emulated serial devices for a test and announces them through an environment variable,
 * rewriting its whole value after each addition. The rest are helpers that count or await received
 * frames and count open descriptors.
 */
#include "emulatorfixture.h"

#include "link/declaredserialports.h"

#include <QDir>
#include <QTest>

EmulatorFixture::EmulatorFixture()
{
    // qgetenv() returns an empty value both for an unset and for an empty variable, so this flag
    // tells the destructor which to restore.
    m_hadPreviousValue = qEnvironmentVariableIsSet(kExtraSerialPortsVariable);
    m_previousValue = qgetenv(kExtraSerialPortsVariable);
    // Publishes the empty list, which hides whatever declarations the process inherited.
    publishDeclarations();
}

EmulatorFixture::~EmulatorFixture()
{
    // Unplugged here because the temporary directory still exists; members are destroyed only
    // after this body.
    for (auto &device : m_devices)
        device->unplug();
    if (m_hadPreviousValue)
        qputenv(kExtraSerialPortsVariable, m_previousValue);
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

void EmulatorFixture::publishDeclarations()
{
    qputenv(kExtraSerialPortsVariable, m_declarations.join(QLatin1Char(';')).toLocal8Bit());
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

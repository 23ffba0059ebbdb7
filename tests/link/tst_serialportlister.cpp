// The system port lister's cache: when it asks the system again (a change in
// the device directory, the few seconds while a new device settles, the
// periodic refresh) and when it answers from what it kept. The directory,
// the system's list and the clock are the test's own, so no test waits for
// seconds to pass.

#include "link/connectserial.h"
#include "link/declaredserialports.h"
#include "link/orvgimbal.h"
#include "link/serialportlister.h"
#include "protocol/utils.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

SerialPortIdentity makerPort(const QString &name)
{
    SerialPortIdentity port;
    port.portName = name;
    port.hasVendorIdentifier = true;
    port.vendorIdentifier = 0x04D9;
    port.hasProductIdentifier = true;
    port.productIdentifier = 0xB534;
    return port;
}

QStringList namesOf(const QList<SerialPortIdentity> &ports)
{
    QStringList names;
    for (const SerialPortIdentity &port : ports)
        names << port.portName;
    return names;
}

// A device directory, a system list and a clock that the test moves.
struct ListerRig {
    QTemporaryDir dir;
    QList<SerialPortIdentity> system;
    qint64 now = 1000;
    int asked = 0;
    int clockReads = 0; // at each request for the ports and each change noticed

    SystemSerialPortLister::Sources sources(const QString &directory = QString())
    {
        return { directory.isEmpty() ? dir.path() : directory,
                 [this] {
                     ++asked;
                     return system;
                 },
                 [this] {
                     ++clockReads;
                     return now;
                 } };
    }

    // A device node appears in the directory.
    bool addNode(const QString &name)
    {
        QFile node(QDir(dir.path()).filePath(name));
        return node.open(QIODevice::WriteOnly);
    }
};

// Asks until the lister has gone to the system once more: the directory's
// change reaches it through the event loop.
bool waitUntilAskedAgain(const SerialPortLister &lister, const ListerRig &rig)
{
    const int before = rig.asked;
    return QTest::qWaitFor([&] {
        lister.availablePorts();
        return rig.asked > before;
    });
}

} // namespace

class TestSerialPortLister : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keptUntilThePeriodicRefresh_data();
    void keptUntilThePeriodicRefresh();
    void askedWhileADeviceSettles();
    void lateQuestionAfterAChangeIsNotMissed();
    void unwatchableDirectoryIsAskedEveryTime();
    void declaredPortsFollowTheirPath();
    void linkSeesAPortAfterADeviceChange();
};

void TestSerialPortLister::init()
{
    qunsetenv(kExtraSerialPortsVariable);
}

void TestSerialPortLister::keptUntilThePeriodicRefresh_data()
{
    QTest::addColumn<qint64>("later");
    QTest::addColumn<bool>("askedAgain");

    QTest::newRow("at once") << qint64(0) << false;
    QTest::newRow("one detection tick") << qint64(200) << false;
    QTest::newRow("at the refresh") << qint64(SystemSerialPortLister::kRefreshMs) << false;
    QTest::newRow("past the refresh") << qint64(SystemSerialPortLister::kRefreshMs + 1) << true;
}

void TestSerialPortLister::keptUntilThePeriodicRefresh()
{
    QFETCH(qint64, later);
    QFETCH(bool, askedAgain);

    ListerRig rig;
    rig.system = { makerPort(QStringLiteral("ttyUSB0")) };
    SystemSerialPortLister lister(rig.sources());
    QVERIFY(lister.watchesDeviceDirectory());
    QCOMPARE(namesOf(lister.availablePorts()), QStringList{ "ttyUSB0" });
    QCOMPARE(rig.asked, 1);

    // The system changed without a node coming or going (an unnoticed
    // change): the kept list answers until the refresh.
    rig.system = { makerPort(QStringLiteral("ttyUSB1")) };
    rig.now += later;
    const QStringList names = namesOf(lister.availablePorts());
    QCOMPARE(rig.asked, askedAgain ? 2 : 1);
    QCOMPARE(names, QStringList{ askedAgain ? "ttyUSB1" : "ttyUSB0" });
}

void TestSerialPortLister::askedWhileADeviceSettles()
{
    ListerRig rig;
    SystemSerialPortLister lister(rig.sources());
    QVERIFY(lister.availablePorts().isEmpty());

    // A node appears; its USB details may still be missing at first, so the
    // system is asked at every request while the device settles.
    rig.system = { makerPort(QStringLiteral("ttyUSB0")) };
    QVERIFY(rig.addNode(QStringLiteral("ttyUSB0")));
    QVERIFY(waitUntilAskedAgain(lister, rig));
    const qint64 changedAt = rig.now;
    QCOMPARE(namesOf(lister.availablePorts()), QStringList{ "ttyUSB0" });
    for (rig.now = changedAt; rig.now <= changedAt + SystemSerialPortLister::kSettleMs;
         rig.now += 500) {
        const int before = rig.asked;
        lister.availablePorts();
        QCOMPARE(rig.asked, before + 1);
    }

    // Settled: the kept list answers again.
    rig.now = changedAt + SystemSerialPortLister::kSettleMs + 1;
    lister.availablePorts();
    const int settled = rig.asked;
    rig.now += 200;
    QCOMPARE(namesOf(lister.availablePorts()), QStringList{ "ttyUSB0" });
    QCOMPARE(rig.asked, settled);
}

void TestSerialPortLister::lateQuestionAfterAChangeIsNotMissed()
{
    ListerRig rig;
    SystemSerialPortLister lister(rig.sources());
    lister.availablePorts();

    // A node appears and nobody asks until the settling time is over, while
    // the kept list is still within its refresh time: the change must not be
    // lost.
    rig.system = { makerPort(QStringLiteral("ttyACM0")) };
    const int clockReads = rig.clockReads;
    QVERIFY(rig.addNode(QStringLiteral("ttyACM0")));
    // The lister reads the clock when it learns of the change.
    QTRY_VERIFY(rig.clockReads > clockReads);
    rig.now += SystemSerialPortLister::kSettleMs + 1;
    QCOMPARE(namesOf(lister.availablePorts()), QStringList{ "ttyACM0" });
    QCOMPARE(rig.asked, 2);
}

void TestSerialPortLister::unwatchableDirectoryIsAskedEveryTime()
{
    ListerRig rig;
    SystemSerialPortLister lister(rig.sources(rig.dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!lister.watchesDeviceDirectory());
    for (int i = 1; i <= 3; ++i) {
        lister.availablePorts();
        QCOMPARE(rig.asked, i);
    }
}

void TestSerialPortLister::declaredPortsFollowTheirPath()
{
    ListerRig rig;
    rig.system = { makerPort(QStringLiteral("ttyUSB0")) };
    const QString present = rig.dir.filePath(QStringLiteral("emu-present"));
    const QString absent = rig.dir.filePath(QStringLiteral("emu-absent"));
    QVERIFY(QFile(present).open(QIODevice::WriteOnly));
    qputenv(kExtraSerialPortsVariable,
            QStringLiteral("%1=10C4:EA60;%2=04D9:B534").arg(present, absent).toLocal8Bit());
    SystemSerialPortLister lister(rig.sources());

    // The system's ports first, then the declared ones whose path exists,
    // read afresh at every request rather than kept.
    QList<SerialPortIdentity> ports = lister.availablePorts();
    QCOMPARE(namesOf(ports), (QStringList{ "ttyUSB0", present }));
    QVERIFY(!ports.at(0).declaredByUser);
    QVERIFY(ports.at(1).declaredByUser);
    QCOMPARE(ports.at(1).vendorIdentifier, quint16(0x10C4));
    QCOMPARE(ports.at(1).productIdentifier, quint16(0xEA60));

    QVERIFY(QFile(absent).open(QIODevice::WriteOnly));
    QVERIFY(QFile::remove(present));
    ports = lister.availablePorts();
    QCOMPARE(namesOf(ports), (QStringList{ "ttyUSB0", absent }));
    QCOMPARE(rig.asked, 1);
}

void TestSerialPortLister::linkSeesAPortAfterADeviceChange()
{
    // The lister behind the link: a supported port that the system starts to
    // list only becomes a candidate once its node has appeared. The name
    // leads nowhere, so the link's attempt shows as a failed open.
    ListerRig rig;
    auto lister = std::make_unique<SystemSerialPortLister>(rig.sources());
    Utils mirror;
    OrvGimbal gimbal;
    QSerialPort port;
    ConnectSerial link(&port, &gimbal, nullptr, std::move(lister));
    QSignalSpy failures(&link, &ConnectSerial::portOpenFailed);
    link.startDetectDeviceTimer();
    QTRY_VERIFY(rig.asked >= 1);

    const QString name
        = QStringLiteral("ttyUSB-orv-test-%1").arg(QCoreApplication::applicationPid());
    rig.system = { makerPort(name) };
    // Ticks pass and the kept list still has nothing.
    const int asked = rig.asked;
    const int requests = rig.clockReads;
    QTRY_VERIFY(rig.clockReads >= requests + 3);
    QCOMPARE(rig.asked, asked);
    QVERIFY(failures.isEmpty());

    QVERIFY(rig.addNode(name));
    QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty(), 5 * ConnectSerial::kDetectionIntervalMs);
    QCOMPARE(failures.first().at(0).toString(), name);
    QVERIFY(!port.isOpen());
}

QTEST_GUILESS_MAIN(TestSerialPortLister)
#include "tst_serialportlister.moc"

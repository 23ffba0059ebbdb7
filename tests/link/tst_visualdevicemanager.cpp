// The simulated device: the identity it writes into the device model, the
// signals that announce it, what it leaves alone, and that it never touches
// the serial port.

#include "pseudoterminal.h"
#include "signalrecorder.h"

#include "link/orvgimbal.h"
#include "link/visualdevicemanager.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The imaginary RK-M5 in boot-loader mode, property by property.
QVariantMap simulatedIdentity()
{
    // These names and values serve two tests: identity() expects them in the gimbal, and
    // keepsEverythingElse() exempts them from its no-change check. A property added here is
    // checked by the one and no longer protected by the other.
    QVariantMap identity;
    identity["isConnect"] = true;
    identity["gimbalSerialPort"] = QStringLiteral("COM4");
    identity["inBootLoaderMode"] = true;
    identity["snNumber"] = QStringLiteral("BH68J8564");
    identity["version"] = QStringLiteral("V1.0.9");
    identity["deviceType"] = 17;
    identity["gimbalStyle"] = QStringLiteral("RK-M5");
    for (const char *board : {"gcu", "imu", "pit", "roll", "yaw", "ccu", "ffw"})
        identity[QString::fromLatin1(board) + "VersionHard"] = QStringLiteral("1.0.0");
    identity["gcuVersionSoft"] = QStringLiteral("1.0.10");
    identity["imuVersionSoft"] = QStringLiteral("1.0.3");
    identity["pitVersionSoft"] = QStringLiteral("1.0.3");
    identity["rollVersionSoft"] = QStringLiteral("1.0.6");
    identity["yawVersionSoft"] = QStringLiteral("1.0.6");
    identity["ccuVersionSoft"] = QStringLiteral("1.0.8");
    identity["ffwVersionSoft"] = QStringLiteral("1.0.6");
    return identity;
}

// The signals of one simulated connection, in the order the page switch
// relies on: the connection flag first.
const QStringList kSimulationSignals = {
    "isConnectChanged", "gimbalSerialPortChanged", "inBootLoaderModeChanged", "snNumberChanged",
    "versionChanged", "deviceTypeChanged", "gimbalStyleChanged",
    "GcuVersionHardChanged", "ImuVersionHardChanged", "PitVersionHardChanged",
    "RollVersionHardChanged", "YawVersionHardChanged", "CcuVersionHardChanged",
    "FfwVersionHardChanged",
    "GcuVersionSoftChanged", "ImuVersionSoftChanged", "PitVersionSoftChanged",
    "RollVersionSoftChanged", "YawVersionSoftChanged", "CcuVersionSoftChanged",
    "FfwVersionSoftChanged",
};

// Reads the properties of the object's own class by name; propertyOffset() skips inherited ones
// such as objectName. The values are copies, so an earlier snapshot can be compared with a later
// one.
QVariantMap snapshot(const QObject &object)
{
    QVariantMap values;
    const QMetaObject *meta = object.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        values[meta->property(i).name()] = meta->property(i).read(&object);
    return values;
}

} // namespace

class TestVisualDeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void signalsInOrder_data();
    void signalsInOrder();
    void keepsEverythingElse();
    void noSerialTraffic_data();
    void noSerialTraffic();
};

void TestVisualDeviceManager::identity_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    const QVariantMap identity = simulatedIdentity();
    for (auto it = identity.cbegin(); it != identity.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestVisualDeviceManager::identity()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    OrvGimbal gimbal;
    // No port is given here or in the next two tests, so the simulated connection has to work
    // without one.
    VisualDeviceManager manager(nullptr, &gimbal);
    manager.connectWithVisualDevice();

    // Read by name through the property system; a name the gimbal does not have yields an invalid
    // QVariant and fails the comparison.
    const QVariant actual = gimbal.property(qPrintable(property));
    // The uchar device type compared as a number.
    if (value.type() == QVariant::Int)
        QCOMPARE(actual.toInt(), value.toInt());
    else
        QCOMPARE(actual, value);
}

void TestVisualDeviceManager::signalsInOrder_data()
{
    QTest::addColumn<int>("calls");

    QTest::newRow("one call") << 1;
    // A second call writes and announces the same identity again.
    QTest::newRow("two calls") << 2;
}

void TestVisualDeviceManager::signalsInOrder()
{
    QFETCH(int, calls);

    OrvGimbal gimbal;
    VisualDeviceManager manager(nullptr, &gimbal);
    // Recorder and spies must be attached before the first call. The recorder shows the order
    // across different signals; the spies keep the arguments, which the recorder drops.
    SignalRecorder recorder(&gimbal);
    QSignalSpy connectSpy(&gimbal, &OrvGimbal::isConnectChanged);
    QSignalSpy versionSpy(&gimbal, &OrvGimbal::versionChanged);

    for (int i = 0; i < calls; ++i)
        manager.connectWithVisualDevice();

    QStringList expected;
    // The whole sequence repeats per call: 21 names for one call, 42 for two. Comparing complete
    // lists catches a missing, extra or swapped signal alike.
    for (int i = 0; i < calls; ++i)
        expected << kSimulationSignals;
    QCOMPARE(recorder.names, expected);
    // A wrong count ends the test here, so at(i) below stays within range.
    QCOMPARE(connectSpy.size(), calls);
    QCOMPARE(versionSpy.size(), calls);
    for (int i = 0; i < calls; ++i) {
        QCOMPARE(connectSpy.at(i).at(0).toBool(), true);
        QCOMPARE(versionSpy.at(i).at(0).toString(), QString("V1.0.9"));
    }
}

void TestVisualDeviceManager::keepsEverythingElse()
{
    OrvGimbal gimbal;
    // What an earlier session may have left: a loaded file, board masks, an
    // upgrade under way and a focus motor's state.
    gimbal.m_gcuVersionFile = "V1.2.0";
    gimbal.m_ffwVersionFile = "V1.2.6";
    gimbal.m_boardExistTag = 0x7F;
    gimbal.m_fileExistTag = 0x3F;
    gimbal.setLoadFirmwareVersion("V1.2.6");
    gimbal.setLoadFirmwareDate("2021-06-01");
    gimbal.setLoadFirmwareStyle("RK-M5");
    gimbal.m_upgradeProgressValue = 42;
    gimbal.m_focusSpeed = 3;
    gimbal.m_focus_AB_CaliState = true;
    gimbal.m_focusSNNumber = "CK79L9575";
    gimbal.m_ffwControlData = -12;
    // Taken after the values above are set and before the manager exists, so a change made by its
    // constructor would show too.
    const QVariantMap before = snapshot(gimbal);

    VisualDeviceManager manager(nullptr, &gimbal);
    manager.initVisualDevice();

    const QVariantMap after = snapshot(gimbal);
    const QVariantMap identity = simulatedIdentity();
    // Pins the number of properties, so adding or removing one fails here until the count is
    // adjusted.
    QCOMPARE(after.size(), 72);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!identity.contains(it.key()))
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

void TestVisualDeviceManager::noSerialTraffic_data()
{
    QTest::addColumn<bool>("open");

    QTest::newRow("unopened port") << false;
    QTest::newRow("open pseudo-terminal") << true;
}

void TestVisualDeviceManager::noSerialTraffic()
{
    QFETCH(bool, open);

    QTemporaryDir dir;
    PseudoTerminal terminal;
    QByteArray received;
    QObject::connect(&terminal, &PseudoTerminal::bytesReceived,
                     [&received](const QByteArray &bytes) { received += bytes; });
    QSerialPort port;
    if (open) {
        QVERIFY2(terminal.open(dir.filePath(QStringLiteral("dev"))),
                 qPrintable(terminal.errorString()));
        port.setPortName(terminal.linkPath());
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    }
    OrvGimbal gimbal;
    VisualDeviceManager manager(&port, &gimbal);

    manager.connectWithVisualDevice();
    manager.connectWithVisualDevice();

    QCOMPARE(port.isOpen(), open);
    QCOMPARE(port.bytesToWrite(), qint64(0));
    QCOMPARE(port.error(), QSerialPort::NoError);
    QVERIFY(gimbal.isConnect());
    if (open) {
        // A byte of our own goes out after anything the simulation wrote;
        // once it has arrived, nothing else came before it.
        const QByteArray marker("\x7e", 1);
        QCOMPARE(port.write(marker), qint64(1));
        QTRY_VERIFY(received.endsWith(marker));
        QCOMPARE(received, marker);
    }
}

// processEvents() in noSerialTraffic() needs a QCoreApplication, but no test needs a display.
QTEST_GUILESS_MAIN(TestVisualDeviceManager)
#include "tst_visualdevicemanager.moc"

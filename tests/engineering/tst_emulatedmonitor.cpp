// The emulated gimbal's monitor switch and report stream, seen through the
// application's serial link: reports of 86 payload bytes at the set rate
// after the switch-on, none after the switch-off, none from a focus motor or
// a boot loader, and the stream's faults.

#include "engineeringrig.h"
#include "recordsdatabasecase.h"

#include "engineering/monitorreport.h"

#include <QtTest>

#include <memory>

namespace {

// The first byte, 0x00, is the function that the acknowledgement repeats; the second is 01 for on
// and 00 for off.
const QByteArray kMonitorOn = QByteArray::fromHex("0001");
const QByteArray kMonitorOff = QByteArray::fromHex("0000");

} // namespace

class TestEmulatedMonitor : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void switchesTheStream();
    void reportsCarryTheState();
    void reportsMove();
    void keepsItsRate();
    void otherDevicesIgnoreTheSwitch_data();
    void otherDevicesIgnoreTheSwitch();
    void faults();

private:
    void sendSwitch(EngineeringRig &rig, const QByteArray &payload);
    // Appends the length of every monitor report the link delivers.
    void collectReportLengths(EngineeringRig &rig, QList<int> &lengths);
};

void TestEmulatedMonitor::sendSwitch(EngineeringRig &rig, const QByteArray &payload)
{
    // Goes straight to the port, which connectDevice() must have brought up first. The bytes are
    // only queued here, so a caller has to wait for the acknowledgement, or for the frame at the
    // device, before judging the effect.
    rig.port().write(hostFrameBytes(0x0B, payload));
}

void TestEmulatedMonitor::collectReportLengths(EngineeringRig &rig, QList<int> &lengths)
{
    // With this as the context object, a disconnect() for this removes the receiver again; lengths
    // is held by reference and must outlive it. The function byte keeps the acknowledgement (0x00)
    // out of the list.
    connect(&rig.link.link, &ConnectSerial::receiveOneMsg, this,
            [&lengths](Camera_Cmd_Message_Typedef msg) {
                if (msg.cmd == 0x0B && msg.data[0] == 0x01)
                    lengths << msg.len;
            });
}

void TestEmulatedMonitor::switchesTheStream()
{
    EngineeringRig rig(database());
    QList<int> lengths;
    collectReportLengths(rig, lengths);
    QVERIFY(rig.connectDevice());
    QVERIFY(lengths.isEmpty());

    sendSwitch(rig, kMonitorOn);
    // The switch is acknowledged, then reports follow.
    QVERIFY(rig.waitForDelivered(0x0B, 0x00));
    QTRY_VERIFY(lengths.size() >= 3);
    QCOMPARE(lengths.count(86), lengths.size());

    sendSwitch(rig, kMonitorOff);
    // The first acknowledgement is still in the delivered list, so the count has to exceed 1
    // before the switch-off counts as answered.
    QVERIFY(rig.waitForDelivered(0x0B, 0x00, 1));
    QVERIFY(!rig.monitor().isStreaming());
    // Proof that nothing more comes: the stream's timer is stopped, and a
    // report sent after the switch-off would have been counted by now.
    const int sent = rig.monitor().reportsSent();
    // Reports sent before the switch-off may still be on their way; the delivered count has to
    // catch up with the sent one.
    QTRY_COMPARE(rig.delivered.count(qMakePair(0x0B, 0x01)), sent);
    // A marker frame: bytes keep their order on the line, so a report sent before it would be
    // delivered first.
    rig.device.sendReply(0x15, QByteArray::fromHex("03"));
    QVERIFY(rig.waitForDelivered(0x15, 0x03));
    QCOMPARE(rig.monitor().reportsSent(), sent);
    // lengths was declared after rig and is destroyed before it, so the receiver has to go while
    // both still exist.
    disconnect(&rig.link.link, nullptr, this, nullptr);
}

void TestEmulatedMonitor::reportsCarryTheState()
{
    EngineeringRig rig(database());
    Imu_Monitor_Typedef report;
    connect(&rig.link.link, &ConnectSerial::receiveOneMsg, this,
            [&report](Camera_Cmd_Message_Typedef msg) {
                if (msg.cmd == 0x0B && msg.data[0] == 0x01)
                    QVERIFY(MonitorReport::decode(msg.data, msg.len, &report));
            });
    EmulatorMonitorState &state = rig.monitor().state();
    // Holds the values still, so that whichever report is decoded last equals the state set here.
    state.moving = false;
    state.paramProfile = 3;
    // Values at the edges of their fields, such as the set top bit here or -32768 and 32767 in 16
    // bits, make a wrong sign, width or byte order show in the comparison.
    state.paramVersion = 0xDEADBEEF;
    state.temperature = -250;
    state.acc = { 0.5f, -1.25f, 1234567.0f };
    state.gyroBias = { 1e-7f, 0.0f, -3.5f };
    state.euler = { 9000, -1, -32768 };
    state.joystick = { 32767, -32768, 5 };
    state.batLevelGcu = 100;
    state.batLevelCcu = 7;
    state.gimbalState = 0xFF;
    state.balanceCk = 0x24;
    state.statusFlags = 0x0286;
    QVERIFY(rig.connectDevice());
    sendSwitch(rig, kMonitorOn);
    QVERIFY(rig.waitForDelivered(0x0B, 0x01));
    disconnect(&rig.link.link, nullptr, this, nullptr);

    QCOMPARE(int(report.param_profile), 3);
    QCOMPARE(report.param_version, 0xDEADBEEFu);
    QCOMPARE(int(report.temperature), -250);
    // Arrays are compared with ==, without the tolerance QCOMPARE has for single floats, so each
    // value must come back exactly.
    QCOMPARE(report.acc, (std::array<float, 3>{ 0.5f, -1.25f, 1234567.0f }));
    QCOMPARE(report.gyro_bias, (std::array<float, 3>{ 1e-7f, 0.0f, -3.5f }));
    QCOMPARE(report.euler, (std::array<qint16, 3>{ 9000, -1, -32768 }));
    QCOMPARE(report.joystick, (std::array<qint16, 3>{ 32767, -32768, 5 }));
    QCOMPARE(int(report.bat_level_gcu), 100);
    QCOMPARE(int(report.bat_level_ccu), 7);
    QCOMPARE(int(report.gimbal_state), 0xFF);
    QCOMPARE(int(report.balance_ck), 0x24);
    QCOMPARE(int(report.status_flags), 0x0286);
}

void TestEmulatedMonitor::reportsMove()
{
    EngineeringRig rig(database());
    QSet<qint16> yaws;
    connect(&rig.link.link, &ConnectSerial::receiveOneMsg, this,
            [&yaws](Camera_Cmd_Message_Typedef msg) {
                Imu_Monitor_Typedef report;
                if (msg.cmd == 0x0B && MonitorReport::decode(msg.data, msg.len, &report))
                    yaws.insert(report.euler[2]);
            });
    QVERIFY(rig.connectDevice());
    sendSwitch(rig, kMonitorOn);
    // The set keeps distinct values only, so three entries mean the angle has changed at least
    // twice.
    QTRY_VERIFY(yaws.size() >= 3);
    disconnect(&rig.link.link, nullptr, this, nullptr);
}

void TestEmulatedMonitor::keepsItsRate()
{
    EngineeringRig rig(database());
    rig.monitor().setRate(500);
    QCOMPARE(rig.monitor().rate(), 125); // the wire's limit
    rig.monitor().setRate(50);
    QVERIFY(rig.connectDevice());
    sendSwitch(rig, kMonitorOn);
    QVERIFY(rig.waitForDelivered(0x0B, 0x01));
    QElapsedTimer clock;
    clock.start();
    // Counting starts after the first report, so the time for handshake and switch-on stays out of
    // the measurement.
    const int first = rig.monitor().reportsSent();
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 1000, 3000);
    const int count = rig.monitor().reportsSent() - first;
    // Uses the time really elapsed: 1000 ms give 50 reports and bounds of 25 to 52, 1040 ms give
    // 52 and bounds of 26 to 54.
    const int expected = int(clock.elapsed() * 50 / 1000);
    // The stream keeps its schedule from its start; a loaded machine may
    // catch up late but never sends more than the schedule holds.
    QVERIFY2(count <= expected + 2, qPrintable(QString::number(count)));
    QVERIFY2(count >= expected / 2, qPrintable(QString::number(count)));
}

void TestEmulatedMonitor::otherDevicesIgnoreTheSwitch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    // Tells whether the device lists the switch among its ignored frames: the boot loader does,
    // the focus motor does not.
    QTest::addColumn<bool>("logged");

    QTest::newRow("focus motor") << 18 << 2 << false;
    QTest::newRow("gimbal in its boot loader") << 16 << 1 << true;
}

void TestEmulatedMonitor::otherDevicesIgnoreTheSwitch()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, logged);

    EngineeringRig rig(database(), quint8(type), quint8(mode));
    QVERIFY(rig.connectDevice());
    sendSwitch(rig, kMonitorOn);
    // No answer will come to wait for, so the wait is on the device's side, for the switch itself.
    QVERIFY(waitForFrame(rig.device, 0x0B, 0x00));
    // The device handled the switch at once and answered nothing.
    QVERIFY(!rig.monitor().isStreaming());
    QCOMPARE(rig.monitor().reportsSent(), 0);
    bool found = false;
    for (const EmulatorFrame &frame : rig.device.ignoredFrames())
        found = found || frame.cmd == 0x0B;
    QCOMPARE(found, logged);
}

void TestEmulatedMonitor::faults()
{
    EngineeringRig rig(database());
    QList<int> lengths;
    collectReportLengths(rig, lengths);
    QVERIFY(rig.connectDevice());

    // A stream that runs before any switch-on, cut short.
    rig.monitor().faults().cutReportsTo = 40;
    rig.monitor().start();
    QTRY_VERIFY(lengths.size() >= 2);
    QCOMPARE(lengths.count(40), lengths.size());

    // Bursts: several whole reports in one write.
    rig.monitor().stop();
    // A fresh fault set also clears the cut to 40 bytes, which would otherwise fail the check for
    // 86.
    rig.monitor().faults() = EmulatorMonitorFaults();
    rig.monitor().faults().reportsPerBurst = 5;
    lengths.clear();
    const int sentBefore = rig.monitor().reportsSent();
    rig.monitor().start();
    QTRY_VERIFY(lengths.size() >= 10);
    // Reports go out in whole bursts, so the difference is 10, 15 and so on, never 12.
    QCOMPARE((rig.monitor().reportsSent() - sentBefore) % 5, 0);
    QCOMPARE(lengths.count(86), lengths.size());
    rig.monitor().stop();
    disconnect(&rig.link.link, nullptr, this, nullptr);
}

QTEST_MAIN(TestEmulatedMonitor)
#include "tst_emulatedmonitor.moc"

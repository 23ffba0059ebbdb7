// The calibration and focus-motor command manager against the emulated device
// over a pseudo-terminal: the frames it sends, the boxes its acknowledgements
// open through the dialog seam, and what the focus motor's replies put into
// the device model.

#include "engineeringrig.h"
#include "recordsdatabasecase.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "dialogscript.h"
#include "engineering/parametersmanager.h"
#include "signalrecorder.h"

#include <QtTest>

#include <memory>

// QVariant has to know the type before a test table can carry it as a column. The macro belongs at
// global scope and ahead of the first use, so it names the full type instead of the alias defined
// below.
Q_DECLARE_METATYPE(std::function<void(ParametersManager &)>)

namespace {

using Invocation = std::function<void(ParametersManager &)>;

const QString kGuardKey = QLatin1String(OrvSettingKeys::FocusGuardWord);

// Builds local time, as QDateTime does when no time zone is given.
QDateTime at(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

// init() connects a fresh manager and device for each row. From there a test goes one of two ways:
// it calls the manager and compares the frames the device received, or it makes the device send a
// reply and compares the boxes and the gimbal model. Many tests send a harmless second command or
// reply as a marker: once that has arrived, the one before it has been handled, and a missing
// effect can be checked without a fixed delay.
class TestParametersManager : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendsItsFrames_data();
    void sendsItsFrames();
    void speedFrameOnTheWire();
    void serialNumberWrite_data();
    void serialNumberWrite();
    void guardWordFromTheSetting_data();
    void guardWordFromTheSetting();
    void acknowledgements_data();
    void acknowledgements();
    void calibrationAcknowledgedByTheEmulatedGimbal();
    void repeatedBoxesOpenOnce();
    void stateRecord_data();
    void stateRecord();
    void focusSerialNumber_data();
    void focusSerialNumber();
    void controlValue_data();
    void controlValue();

private:
    std::unique_ptr<EngineeringRig> m_rig;
    // Holds pointers to the rig's port and gimbal, so it is declared after the rig and reset
    // before it.
    std::unique_ptr<ParametersManager> m_manager;
};

void TestParametersManager::init()
{
    OrvConfig::setValue(kGuardKey, QStringLiteral("0x5AA5"));
    m_rig = std::make_unique<EngineeringRig>(database());
    m_manager = std::make_unique<ParametersManager>(&m_rig->port(), &m_rig->gimbal());
    // After the link's own receiver, as the controller connects it.
    connect(&m_rig->link.link, &ConnectSerial::receiveOneMsg, m_manager.get(),
            &ParametersManager::receiveCmdMsg);
    // Comes after the manager is connected: Qt runs slots in connection order, and
    // acknowledgements() relies on inDelivery covering the manager's slot.
    m_rig->closeDelivery();
    QVERIFY(m_rig->connectDevice());
    // Removes the handshake's frames, so that tests can expect exactly the frames they cause.
    m_rig->device.clearReceivedFrames();
}

void TestParametersManager::cleanup()
{
    m_manager.reset();
    m_rig.reset();
}

void TestParametersManager::sendsItsFrames_data()
{
    QTest::addColumn<Invocation>("invoke");
    QTest::addColumn<int>("cmd");
    // The first payload byte is the function id, which the test also uses to wait for the frame.
    QTest::addColumn<QByteArray>("payload");

    // 200 is c8, one unsigned byte; the rows with 0 and 255 cover the two ends of that byte.
    QTest::newRow("speed 200") << Invocation([](ParametersManager &m) { m.sendFocusControlSpeed(200); })
                               << 0x15 << QByteArray::fromHex("09c8");
    QTest::newRow("speed 0") << Invocation([](ParametersManager &m) { m.sendFocusControlSpeed(0); })
                             << 0x15 << QByteArray::fromHex("0900");
    QTest::newRow("smoothness 255")
        << Invocation([](ParametersManager &m) { m.sendFocusSmoothness(255); }) << 0x15
        << QByteArray::fromHex("0aff");
    QTest::newRow("state query") << Invocation([](ParametersManager &m) { m.sendFocusQueryInfo(); })
                                 << 0x15 << QByteArray::fromHex("0b");
    QTest::newRow("serial query")
        << Invocation([](ParametersManager &m) { m.sendFocusQuerySNNumber(); }) << 0x15
        << QByteArray::fromHex("0f");
    // The word stored by init() is 0x5AA5, so a5 goes out before 5a.
    QTest::newRow("electrical angle, guard word low byte first")
        << Invocation([](ParametersManager &m) { m.sendFocusCaliElecDegree(); }) << 0x15
        << QByteArray::fromHex("01a55a");
    QTest::newRow("test mode, the same guard word")
        << Invocation([](ParametersManager &m) { m.sendFocusEnterTestMode(); }) << 0x15
        << QByteArray::fromHex("10a55a");
    QTest::newRow("gyroscope calibration")
        << Invocation([](ParametersManager &m) { m.sendGimbalGyroCalibration(); }) << 0x0A
        << QByteArray::fromHex("02");
    QTest::newRow("accelerometer calibration")
        << Invocation([](ParametersManager &m) { m.sendGimbalAccCalibration(); }) << 0x0A
        << QByteArray::fromHex("00");
}

void TestParametersManager::sendsItsFrames()
{
    QFETCH(Invocation, invoke);
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);

    invoke(*m_manager);
    // Waits by command number and function id alone, so that a wrong value shows up in the wire
    // comparison below and not as a timeout.
    QVERIFY(waitForFrame(m_rig->device, quint8(cmd), quint8(payload.at(0))));
    const QList<EmulatorFrame> frames = m_rig->device.receivedFrames();
    // Exactly one frame: a command sent twice or an extra query would fail here.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().wire, hostFrameBytes(quint8(cmd), payload));
    // The console's mirror saw the same frame before it was written.
    QCOMPARE(m_rig->mirrored.last(), frames.first().wire);
}

void TestParametersManager::speedFrameOnTheWire()
{
    m_manager->sendFocusControlSpeed(200);
    QVERIFY(waitForFrame(m_rig->device, 0x15, 0x09));
    const QByteArray wire = m_rig->device.receivedFrames().first().wire;
    QCOMPARE(wire.size(), 8);
    // The expected bytes are written out by hand, so this also holds hostFrameBytes() to account,
    // on which the other tests depend. They are the header aa bb, command 15, length 2 as 02 00,
    // then function 09 and value c8. The eighth byte is counted above but not compared.
    QCOMPARE(wire.left(7), QByteArray::fromHex("aabb15020009c8"));
}

void TestParametersManager::serialNumberWrite_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::addColumn<QByteArray>("payload"); // empty: refused

    // After function id 0e come year minus 2000, month, day, hour, minute and second, one byte
    // each: 2027 gives 1b and the five seconds give 05.
    QTest::newRow("new year 2027") << at(2027, 1, 1, 0, 0, 5) << QByteArray::fromHex("0e1b0101000005");
    QTest::newRow("December 2026") << at(2026, 12, 17, 9, 25, 7)
                                   << QByteArray::fromHex("0e1a0c11091907");
    QTest::newRow("first year of the rule") << at(2018, 1, 1, 0, 0, 0)
                                            << QByteArray::fromHex("0e120101000000");
    // Highest value in each place: 2b is 43, 0c is 12, 1f is 31, 17 is 23 and 3b is 59.
    QTest::newRow("last moment of the rule") << at(2043, 12, 31, 23, 59, 59)
                                             << QByteArray::fromHex("0e2b0c1f173b3b");
    // One second before the first accepted moment; the next row lies one second after the last
    // accepted one.
    QTest::newRow("2017 is refused") << at(2017, 12, 31, 23, 59, 59) << QByteArray();
    QTest::newRow("2044 is refused") << at(2044, 1, 1, 0, 0, 0) << QByteArray();
    QTest::newRow("2000 is refused") << at(2000, 1, 1, 0, 0, 0) << QByteArray();
}

void TestParametersManager::serialNumberWrite()
{
    QFETCH(QDateTime, clock);
    QFETCH(QByteArray, payload);

    // The lambda keeps its own copy of the moment, so the manager can ask for it at any time.
    m_manager->setClock([clock] { return clock; });
    DialogScript dialogs;
    if (payload.isEmpty())
        dialogs.expectContaining(OrvDialogs::Kind::Information, QStringLiteral("2018 to 2043"));
    m_manager->sendFocusWriteSNNumber();
    // With nothing scripted for an accepted year there is nothing to wait for; a refused year has
    // to show its box here.
    QVERIFY(dialogs.waitUntilDone());
    // A later command proves the earlier one was handled.
    m_manager->sendFocusQuerySNNumber();
    QVERIFY(waitForFrame(m_rig->device, 0x15, 0x0F));
    QList<QByteArray> wires;
    for (const EmulatorFrame &frame : m_rig->device.receivedFrames())
        wires << frame.wire;
    QList<QByteArray> expected;
    if (!payload.isEmpty())
        expected << hostFrameBytes(0x15, payload);
    expected << hostFrameBytes(0x15, QByteArray::fromHex("0f"));
    // The whole list is compared, so a refused write must leave the query as the sole frame, and
    // an accepted one must come first.
    QCOMPARE(wires, expected);
}

void TestParametersManager::guardWordFromTheSetting_data()
{
    QTest::addColumn<QVariant>("setting"); // invalid: removed
    QTest::addColumn<QByteArray>("word");  // empty: refused

    // The low byte goes out first: 0x1234 becomes 34 12.
    QTest::newRow("0x and four digits") << QVariant(QStringLiteral("0x1234")) << QByteArray::fromHex("3412");
    QTest::newRow("digits without 0x") << QVariant(QStringLiteral("beef")) << QByteArray::fromHex("efbe");
    // Short values are filled up to two bytes, so 7 becomes 07 00.
    QTest::newRow("one digit") << QVariant(QStringLiteral("0x7")) << QByteArray::fromHex("0700");
    QTest::newRow("missing") << QVariant() << QByteArray();
    QTest::newRow("empty") << QVariant(QString()) << QByteArray();
    // 0x12345 needs more than the two bytes of the word; it is refused, not shortened to 2345.
    QTest::newRow("five digits") << QVariant(QStringLiteral("0x12345")) << QByteArray();
    QTest::newRow("negative") << QVariant(QStringLiteral("-1")) << QByteArray();
    // Number parsers often accept a leading plus and would read 15, but the setting may hold just
    // hexadecimal digits after an optional 0x.
    QTest::newRow("plus sign") << QVariant(QStringLiteral("+F")) << QByteArray();
    QTest::newRow("not hexadecimal") << QVariant(QStringLiteral("0xZZ")) << QByteArray();
}

void TestParametersManager::guardWordFromTheSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(QByteArray, word);

    // The manager already exists at this point, so it has to pick up the word after its
    // construction. One that kept the word from init() would still send a5 5a.
    OrvConfig::setValue(kGuardKey, setting);
    DialogScript dialogs;
    if (word.isEmpty()) {
        // One box per attempt: the second opens after the first is answered.
        dialogs.expectContaining(OrvDialogs::Kind::Information, kGuardKey);
        dialogs.expectContaining(OrvDialogs::Kind::Information, kGuardKey);
    }
    m_manager->sendFocusCaliElecDegree();
    if (word.isEmpty())
        QTRY_COMPARE(dialogs.shown().size(), 1);
    m_manager->sendFocusEnterTestMode();
    QVERIFY(dialogs.waitUntilDone());
    // The state query carries no guard word, so it goes out even when both guarded commands were
    // refused and marks the end of their handling.
    m_manager->sendFocusQueryInfo();
    QVERIFY(waitForFrame(m_rig->device, 0x15, 0x0B));

    QList<QByteArray> expected;
    if (!word.isEmpty()) {
        // Both commands take the same word, each behind its own function id, in the order in which
        // they were called.
        expected << hostFrameBytes(0x15, QByteArray::fromHex("01") + word)
                 << hostFrameBytes(0x15, QByteArray::fromHex("10") + word);
    }
    expected << hostFrameBytes(0x15, QByteArray::fromHex("0b"));
    QList<QByteArray> wires;
    for (const EmulatorFrame &frame : m_rig->device.receivedFrames())
        wires << frame.wire;
    QCOMPARE(wires, expected);
}

void TestParametersManager::acknowledgements_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("box"); // empty: none

    const QString calibrated = QStringLiteral("Calibration Success!");
    const QString setUp = QStringLiteral("Setup Success!");
    QTest::newRow("0A/00 single-side") << 0x0A << QByteArray::fromHex("00") << calibrated;
    QTest::newRow("0A/02 gyroscope") << 0x0A << QByteArray::fromHex("02") << calibrated;
    // The six-side calibration is acknowledged with a toast in the telemetry window, but not with
    // a box from the manager.
    QTest::newRow("0A/01 six-side: none") << 0x0A << QByteArray::fromHex("01") << QString();
    QTest::newRow("0A/03: none") << 0x0A << QByteArray::fromHex("03") << QString();
    QTest::newRow("15/01 electrical angle") << 0x15 << QByteArray::fromHex("01") << calibrated;
    // The byte after the function id repeats the value that was set and does not change the text
    // of the box.
    QTest::newRow("15/09 speed") << 0x15 << QByteArray::fromHex("09c8") << setUp;
    QTest::newRow("15/0A smoothness") << 0x15 << QByteArray::fromHex("0a05") << setUp;
    QTest::newRow("15/10 test mode") << 0x15 << QByteArray::fromHex("10")
                                     << QStringLiteral("Enter Focus Mode Success!");
    QTest::newRow("15/00: none") << 0x15 << QByteArray::fromHex("00") << QString();
    QTest::newRow("15/11: none") << 0x15 << QByteArray::fromHex("11") << QString();
    // A motor calibration acknowledgement belongs to the telemetry window as well, so the manager
    // has to let it pass.
    QTest::newRow("09/01 motor: none here") << 0x09 << QByteArray::fromHex("0104") << QString();
    // Without a payload there is no function id to read, so the length must be checked before the
    // first byte is used.
    QTest::newRow("empty 0A frame: none") << 0x0A << QByteArray() << QString();
}

void TestParametersManager::acknowledgements()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QString, box);

    DialogScript dialogs;
    if (!box.isEmpty())
        dialogs.expect(OrvDialogs::Kind::Information, box);
    // The box opens after frame delivery, never inside it.
    dialogs.setObserver([this](const OrvDialogs::Request &request) {
        QVERIFY(!m_rig->inDelivery);
        QCOMPARE(request.title, QStringLiteral("Message"));
    });
    // Counts all frames delivered so far; the acknowledgement and the marker behind it must add
    // exactly two.
    const int before = m_rig->delivered.size();
    m_rig->device.sendReply(quint8(cmd), payload);
    // A control value behind it proves the acknowledgement was delivered.
    m_rig->device.sendReply(0x15, QByteArray::fromHex("03ffffffff"));
    QTRY_COMPARE(m_rig->delivered.size(), before + 2);
    // The box is opened from a posted event, so the queue has to be emptied before the number of
    // boxes means anything.
    QVERIFY(flushPostedEvents());
    QVERIFY(dialogs.waitUntilDone());
    // For rows without a box this is the real check: the marker has arrived, the queue is empty
    // and still nothing was shown.
    QCOMPARE(dialogs.shown().size(), box.isEmpty() ? 0 : 1);
}

// Here the acknowledgement comes from the emulated gimbal's own handling of the command and not
// from a reply the test composes, so the command and the answer are checked as a pair.
void TestParametersManager::calibrationAcknowledgedByTheEmulatedGimbal()
{
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Calibration Success!"));
    m_manager->sendGimbalGyroCalibration();
    QVERIFY(dialogs.waitUntilDone());
}

void TestParametersManager::repeatedBoxesOpenOnce()
{
    DialogScript dialogs;
    // Three acknowledgements in one read: one box, the others are the same
    // box still pending. A different text is another box.
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Setup Success!"));
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Calibration Success!"));
    // The first three replies share one text although the second acknowledges another command:
    // boxes are told apart by what they say, not by the command behind them.
    m_rig->device.sendRepliesTogether({ { 0x15, QByteArray::fromHex("09c8") },
                                        { 0x15, QByteArray::fromHex("0a05") },
                                        { 0x15, QByteArray::fromHex("09c8") },
                                        { 0x15, QByteArray::fromHex("01") } });
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(flushPostedEvents());
    // Four acknowledgements give two boxes.
    QCOMPARE(dialogs.shown().size(), 2);

    // While the box is open the same acknowledgement opens nothing more ...
    DialogScript again;
    again.expect(OrvDialogs::Kind::Information, QStringLiteral("Setup Success!"));
    // The observer runs while the box is up, so the call inside it is a nested acknowledgement
    // that arrives before the box has been closed.
    again.setObserver([this](const OrvDialogs::Request &) {
        Camera_Cmd_Message_Typedef ack {};
        ack.cmd = 0x15;
        // Length 2 stands for the function id and one value byte; the value stays zero from the
        // initialisation.
        ack.len = 2;
        ack.data[0] = 0x09;
        m_manager->receiveCmdMsg(ack);
    });
    m_rig->device.sendReply(0x15, QByteArray::fromHex("09c8"));
    QVERIFY(again.waitUntilDone());
    QVERIFY(flushPostedEvents());
    QCOMPARE(again.shown().size(), 1);
    // ... and once it is closed, the next one opens a box again.
    DialogScript third;
    // Guards against a pending mark that is not removed when the box closes, which would silence
    // later acknowledgements.
    third.expect(OrvDialogs::Kind::Information, QStringLiteral("Setup Success!"));
    m_rig->device.sendReply(0x15, QByteArray::fromHex("09c8"));
    QVERIFY(third.waitUntilDone());
}

void TestParametersManager::stateRecord_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QList<int>>("values"); // version, speed, smooth, stroke, ab, battery, error

    // Read byte by byte after the id: 03 is version 3, 32 is speed 50, 05 is smoothness 5, 01 and
    // 00 are the two calibration states, 64 is battery 100 and 00 is no error.
    QTest::newRow("calibrated stroke") << QByteArray::fromHex("0b033205010064 00")
                                       << true << QList<int>{ 3, 50, 5, 1, 0, 100, 0 };
    // Just the value 1 counts as calibrated; a state of 2 is shown as false for both.
    QTest::newRow("state 2 is not calibrated") << QByteArray::fromHex("0bff0102020263 07")
                                               << true << QList<int>{ 255, 1, 2, 0, 0, 99, 7 };
    QTest::newRow("both calibrated") << QByteArray::fromHex("0b0a0b0c01015009")
                                     << true << QList<int>{ 10, 11, 12, 1, 1, 80, 9 };
    QTest::newRow("longer reply, extra ignored") << QByteArray::fromHex("0b0102030101040599")
                                                 << true << QList<int>{ 1, 2, 3, 1, 1, 4, 5 };
    // A record needs eight bytes, the id and seven values. With seven the whole record is dropped
    // and not taken in part.
    QTest::newRow("one byte short") << QByteArray::fromHex("0b033205010064")
                                    << false << QList<int>();
    QTest::newRow("function id only") << QByteArray::fromHex("0b") << false << QList<int>();
}

void TestParametersManager::stateRecord()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, taken);
    QFETCH(QList<int>, values);

    OrvGimbal &g = m_rig->gimbal();
    SignalRecorder recorder(&g);
    m_rig->device.sendReply(0x15, payload);
    // The control value is announced even when it is 0, as it was before, so it can serve as a
    // marker behind the record.
    m_rig->device.sendReply(0x15, QByteArray::fromHex("03"));
    QTRY_VERIFY(recorder.names.contains(QStringLiteral("ffwControlDataChanged")));
    // Takes the marker out again, leaving the signals caused by the state record.
    recorder.names.removeAll(QStringLiteral("ffwControlDataChanged"));
    if (!taken) {
        QCOMPARE(recorder.names, QStringList());
        // The gimbal is new in each row, so a version of 0 means the short record has left it
        // untouched.
        QCOMPARE(int(g.focusVersion()), 0);
        return;
    }
    // All seven are expected in this order in each accepted row, even for a value that equals the
    // one the gimbal already had. Other tests wait for the last of them.
    QCOMPARE(recorder.names,
             (QStringList{ "focusVersionChanged", "focusSpeedChanged", "focusSmoothChanged",
                           "focusStrokeCaliStateChanged", "focus_AB_CaliStateChanged",
                           "focusBatPercentChanged", "focusErrorCodeChanged" }));
    const QList<int> actual{ g.focusVersion(), g.focusSpeed(), g.focusSmooth(),
                             int(g.focusStrokeCaliState()), int(g.focus_AB_CaliState()),
                             g.focusBatPercent(), g.focusErrorCode() };
    QCOMPARE(actual, values);
    // The manager keeps the raw byte: in the row with state 2 it still holds 2 while the gimbal
    // reports false.
    QCOMPARE(int(m_manager->focusInformation().strokeCaliState), int(quint8(payload.at(4))));
}

void TestParametersManager::focusSerialNumber_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("serialNumber"); // empty: unchanged

    QTest::newRow("query reply") << QByteArray::fromHex("0f1a0c11091907") << "IL82J7492";
    // 2020-05-17 14:30:45 gives C, E, 82, O, 69 and 54. fromHex() skips the space in the literal.
    QTest::newRow("write reply") << QByteArray::fromHex("0e140511 0e1e2d") << "CE82O6954";
    // Seconds of 100 would not fit the two digits formed by subtracting from 99.
    QTest::newRow("a byte of 100") << QByteArray::fromHex("0f1a0c11091964") << QString();
    QTest::newRow("a byte of 255") << QByteArray::fromHex("0fff0c11091907") << QString();
    // Six zero bytes give month 0 and day 0, so an unwritten number does not pass as a date.
    QTest::newRow("twelve zeros") << QByteArray::fromHex("0f000000000000") << QString();
    QTest::newRow("year 2017 breaks the rule") << QByteArray::fromHex("0f110c11091907") << QString();
    QTest::newRow("month 13 breaks the rule") << QByteArray::fromHex("0f1a0d11091907") << QString();
    // Five bytes where six are needed: the length is checked before the date.
    QTest::newRow("cut short") << QByteArray::fromHex("0f1a0c110919") << QString();
}

void TestParametersManager::focusSerialNumber()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, serialNumber);

    OrvGimbal &g = m_rig->gimbal();
    const QString before = g.focusSNNumber();
    int announced = 0;
    connect(&g, &OrvGimbal::focusSNNumberChanged, this, [&announced] { ++announced; });
    // Baseline for the marker sent behind the serial number reply.
    const int controlBefore = m_rig->delivered.count(qMakePair(0x15, 0x03));
    m_rig->device.sendReply(0x15, payload);
    m_rig->device.sendReply(0x15, QByteArray::fromHex("03"));
    QVERIFY(m_rig->waitForDelivered(0x15, 0x03, controlBefore));
    // The lambda refers to a local counter, while the connection belongs to the test object and
    // would outlive this function.
    disconnect(&g, &OrvGimbal::focusSNNumberChanged, this, nullptr);
    if (serialNumber.isEmpty()) {
        QCOMPARE(announced, 0);
        QCOMPARE(g.focusSNNumber(), before);
    } else {
        // Repeated announcements are allowed; what matters is that there was one and that the text
        // is right.
        QVERIFY(announced >= 1);
        QCOMPARE(g.focusSNNumber(), serialNumber);
    }
}

void TestParametersManager::controlValue_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("value");

    // The four bytes form a signed 32-bit number, so all ones read as -1.
    QTest::newRow("minus one") << QByteArray::fromHex("03ffffffff") << -1;
    // One value byte after the id: 10 is 16, and the missing upper three bytes count as zero.
    QTest::newRow("two bytes, zero filled") << QByteArray::fromHex("0310") << 16;
    QTest::newRow("little-endian") << QByteArray::fromHex("0378563412") << 0x12345678;
    // 00 00 00 80 sets just the top bit, the lowest number 32 bits can hold.
    QTest::newRow("most negative") << QByteArray::fromHex("0300000080") << int(0x80000000);
    QTest::newRow("function id only") << QByteArray::fromHex("03") << 0;
}

void TestParametersManager::controlValue()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, value);

    QSignalSpy spy(&m_rig->gimbal(), &OrvGimbal::ffwControlDataChanged);
    // Starts from 1, so the row that expects 0 shows a value that was set and not one that was
    // left alone.
    m_rig->device.sendReply(0x15, QByteArray::fromHex("0301"));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(m_rig->gimbal().ffwControlData(), 1);
    m_rig->device.sendReply(0x15, payload);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(m_rig->gimbal().ffwControlData(), value);
}

QTEST_MAIN(TestParametersManager)
#include "tst_parametersmanager.moc"

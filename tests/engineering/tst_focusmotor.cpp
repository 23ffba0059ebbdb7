// The calibration manager with the emulated LP-7C focus motor over a
// pseudo-terminal: each command's effect on the device and its answer in a
// box or in the device model, the guard word, the serial number into the
// production table, and the motor's faults.

#include "engineeringrig.h"
#include "productionrows.h"
#include "recordsdatabasecase.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "dialogscript.h"
#include "engineering/parametersmanager.h"
#include "focusmotorfamily.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

} // namespace

// Tests call start() themselves, so that each can first choose the guard word or the device type.
// After that they send a command through the manager and compare the motor's own state, the
// dialogs and the gimbal model.
class TestFocusMotor : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void speedAndSmoothness();
    void guardedCommands_data();
    void guardedCommands();
    void testModeReportsControlValues();
    void serialNumberWrittenAndRecorded();
    void repeatedAcknowledgementsOneBox();
    void withheldAndCutReplies();
    void gimbalIgnoresTheFocusCommands();

private:
    // Type 18 brings up the focus motor; gimbalIgnoresTheFocusCommands() passes 16 for a gimbal.
    void start(quint8 type = 18);

    std::unique_ptr<EngineeringRig> m_rig;
    // Declared after the rig, so it is also destroyed first by default; it was given pointers to
    // the rig's port and gimbal.
    std::unique_ptr<ParametersManager> m_manager;
    // Borrowed from the rig's device and looked up again by each start().
    EmulatedFocusMotor *m_motor = nullptr;
};

void TestFocusMotor::init()
{
    // Stored before any manager exists. guardedCommands() overwrites it with its own row's word.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::FocusGuardWord), QStringLiteral("0x5AA5"));
}

void TestFocusMotor::start(quint8 type)
{
    m_rig = std::make_unique<EngineeringRig>(database(), type);
    m_motor = EmulatedFocusMotor::of(m_rig->device);
    m_manager = std::make_unique<ParametersManager>(&m_rig->port(), &m_rig->gimbal());
    // The rig does not know the manager, so without this connection no reply would reach it and no
    // box would open.
    connect(&m_rig->link.link, &ConnectSerial::receiveOneMsg, m_manager.get(),
            &ParametersManager::receiveCmdMsg);
    QVERIFY(m_rig->connectDevice());
    // The handshake has left frames on the device; clearing them lets a test count its own
    // commands alone.
    m_rig->device.clearReceivedFrames();
}

void TestFocusMotor::cleanup()
{
    // The manager goes before the rig whose port and gimbal it points to.
    m_manager.reset();
    m_rig.reset();
}

void TestFocusMotor::speedAndSmoothness()
{
    start();
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Setup Success!"));
    m_manager->sendFocusControlSpeed(80);
    // The box needs the motor's acknowledgement, so once it has been answered the motor has
    // handled the command and its state can be read.
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(int(m_motor->state().speed), 80);

    DialogScript again;
    again.expect(OrvDialogs::Kind::Information, QStringLiteral("Setup Success!"));
    m_manager->sendFocusSmoothness(9);
    QVERIFY(again.waitUntilDone());
    QCOMPARE(int(m_motor->state().smooth), 9);

    // The state record shows both.
    m_motor->state().batPercent = 42;
    // The error code is the last value announced from a state record, so one signal here means the
    // other fields have been set too.
    QSignalSpy errors(&m_rig->gimbal(), &OrvGimbal::focusErrorCodeChanged);
    m_manager->sendFocusQueryInfo();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(int(m_rig->gimbal().focusSpeed()), 80);
    QCOMPARE(int(m_rig->gimbal().focusSmooth()), 9);
    QCOMPARE(int(m_rig->gimbal().focusBatPercent()), 42);
    // Version 3, the calibrated stroke and the uncalibrated AB are the emulated motor's starting
    // values; the test set only speed, smoothness and battery.
    QCOMPARE(int(m_rig->gimbal().focusVersion()), 3);
    QVERIFY(m_rig->gimbal().focusStrokeCaliState());
    QVERIFY(!m_rig->gimbal().focus_AB_CaliState());
}

void TestFocusMotor::guardedCommands_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("answered");

    QTest::newRow("the device's word") << "0x5AA5" << true;
    QTest::newRow("lower-case digits") << "5aa5" << true;
    // 0xA55A holds the same two bytes in the other order, so this row fails if either side mixes
    // up the byte order.
    QTest::newRow("bytes swapped") << "0xA55A" << false;
    QTest::newRow("another word") << "0x1111" << false;
}

void TestFocusMotor::guardedCommands()
{
    QFETCH(QString, setting);
    QFETCH(bool, answered);

    OrvConfig::setValue(QLatin1String(OrvSettingKeys::FocusGuardWord), setting);
    start();
    DialogScript dialogs;
    if (answered) {
        dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Calibration Success!"));
        dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Enter Focus Mode Success!"));
    }
    m_manager->sendFocusCaliElecDegree();
    // The first box is awaited before the second command goes out, which keeps the boxes in the
    // scripted order.
    if (answered)
        QTRY_COMPARE(dialogs.shown().size(), 1);
    m_manager->sendFocusEnterTestMode();
    // Frames arrive in order, so once the second command is there the first one has been received
    // too.
    QVERIFY(waitForFrame(m_rig->device, 0x15, 0x10));
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(m_motor->state().testMode, answered);
    // A wrong word is received, logged and left unanswered.
    int ignored = 0;
    // Other commands may be ignored as well, so just 0x15 is counted: a wrong word leaves both
    // guarded commands there, giving 2, and the right word gives 0.
    for (const EmulatorFrame &frame : m_rig->device.ignoredFrames())
        ignored += frame.cmd == 0x15 ? 1 : 0;
    QCOMPARE(ignored, answered ? 0 : 2);
    // Lets a box that is still queued open before the final count, which would otherwise miss it.
    QVERIFY(flushPostedEvents());
    QCOMPARE(dialogs.shown().size(), answered ? 2 : 0);
}

void TestFocusMotor::testModeReportsControlValues()
{
    start();
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Enter Focus Mode Success!"));
    QSignalSpy values(&m_rig->gimbal(), &OrvGimbal::ffwControlDataChanged);
    m_manager->sendFocusEnterTestMode();
    QVERIFY(dialogs.waitUntilDone());
    // Three or more values after one command show that test mode keeps reporting instead of
    // answering once.
    QTRY_VERIFY(values.count() >= 3);
    QVERIFY(m_rig->gimbal().ffwControlData() > 0);
    // The streamed value was just seen to be positive, so a negative one can be told apart and
    // also checks the sign.
    m_motor->reportControl(-123456);
    QTRY_COMPARE(m_rig->gimbal().ffwControlData(), -123456);
}

void TestFocusMotor::serialNumberWrittenAndRecorded()
{
    start();
    const QDateTime moment(QDate(2026, 12, 17), QTime(9, 25, 7));
    m_manager->setClock([moment] { return moment; });
    // A negative result counts as no row too.
    QVERIFY(productionRowsFor(QStringLiteral("IL82J7492")) <= 0);
    m_manager->sendFocusWriteSNNumber();
    QTRY_COMPARE(m_rig->gimbal().focusSNNumber(), QStringLiteral("IL82J7492"));
    // The device holds the moment as six bytes: 1a 0c 11 09 19 07 is year 26, month 12, day 17,
    // 09:25:07.
    QCOMPARE(m_rig->device.identity().serialDate, QByteArray::fromHex("1a0c11091907"));
    // The write's echo is recorded through the query the manager sends next.
    m_manager->sendFocusQuerySNNumber();
    QTRY_VERIFY(productionRowsFor(QStringLiteral("IL82J7492")) > 0);
}

void TestFocusMotor::repeatedAcknowledgementsOneBox()
{
    start();
    // Four acknowledgements in one read: the box is still pending for the
    // last three.
    m_motor->state().extraAcks = 3;
    // One regular acknowledgement and three extra make the four that are joined.
    m_rig->device.faults().joinNextReplies = 4;
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Setup Success!"));
    m_manager->sendFocusControlSpeed(10);
    // The last argument is the number already counted, so this waits until more than 3 have
    // arrived, which is the fourth.
    QVERIFY(m_rig->waitForDelivered(0x15, 0x09, 3));
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(flushPostedEvents());
    QCOMPARE(dialogs.shown().size(), 1);
}

void TestFocusMotor::withheldAndCutReplies()
{
    start();
    // A cut state record changes nothing shown.
    m_rig->device.faults().cutRepliesTo = 5;
    m_rig->device.faults().cutCommand = 0x15;
    QSignalSpy speeds(&m_rig->gimbal(), &OrvGimbal::focusSpeedChanged);
    m_manager->sendFocusQueryInfo();
    // The cut reply still carries its function id and is delivered, so the missing signal means it
    // was refused, not lost.
    QVERIFY(m_rig->waitForDelivered(0x15, 0x0B));
    QCOMPARE(speeds.count(), 0);

    // A withheld acknowledgement opens no box; the next command still works.
    m_rig->device.faults().cutRepliesTo = 0;
    m_rig->device.faults().withholdCommand = true;
    m_rig->device.faults().withheldCommand = 0x15;
    DialogScript dialogs;
    m_manager->sendFocusControlSpeed(20);
    QVERIFY(waitForFrame(m_rig->device, 0x15, 0x09));
    // Withholding affects the answer alone: the motor has taken the new speed even though no
    // acknowledgement came.
    QCOMPARE(int(m_motor->state().speed), 20);
    // Must be lifted before the query, whose reply uses the same command number and would be
    // withheld too.
    m_rig->device.faults().withholdCommand = false;
    m_manager->sendFocusQueryInfo();
    QTRY_COMPARE(speeds.count(), 1);
    QCOMPARE(int(m_rig->gimbal().focusSpeed()), 20);
    QVERIFY(flushPostedEvents());
    QCOMPARE(dialogs.shown().size(), 0);
}

void TestFocusMotor::gimbalIgnoresTheFocusCommands()
{
    start(16);
    DialogScript dialogs;
    // The baseline keeps an earlier 14/08 reply from being taken for the answer to the command
    // written below.
    const int answers = m_rig->delivered.count(qMakePair(0x14, 0x08));
    m_manager->sendFocusControlSpeed(80);
    m_manager->sendFocusQueryInfo();
    m_manager->sendFocusEnterTestMode();
    // The gimbal still answers its own commands after them.
    m_rig->port().write(hostFrameBytes(0x14, QByteArray::fromHex("08")));
    QVERIFY(m_rig->waitForDelivered(0x14, 0x08, answers));
    // The speed command did reach the device, so the silence checked next is the gimbal's doing.
    QCOMPARE(countFrames(m_rig->device, 0x15, 0x09), 1);
    for (const QPair<int, int> &frame : m_rig->delivered)
        QVERIFY(frame.first != 0x15);
    QVERIFY(flushPostedEvents());
    QCOMPARE(dialogs.shown().size(), 0);
}

QTEST_MAIN(TestFocusMotor)
#include "tst_focusmotor.moc"

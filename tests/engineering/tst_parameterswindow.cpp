// The telemetry window against the emulated Ka420 over a pseudo-terminal: the
// monitor switch-on and its timer, the 43 labels following the reports, the
// acknowledgement toasts, the command buttons with their wire frames and the
// production serial number.

#include "engineeringrig.h"
#include "productionrows.h"
#include "recordsdatabasecase.h"

#include "calibrationfamily.h"
#include "dialogscript.h"
#include "engineering/parameterswindow.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Function id 00 with value 01 switches the monitor report on; the imu_close button sends 00 00 to
// switch it off.
const QByteArray kSwitchOnFrame = hostFrameBytes(0x0B, QByteArray::fromHex("0001"));

// Asks the dispatcher and not the window, so a timer the window has lost track of is counted too.
int timersOf(QObject *object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object).size();
}

// Sets one field of the emulated report by name: "temperature", "acc.1", ...
void setField(EmulatorMonitorState &s, const QString &field, double value)
{
    // "acc.1" splits into the name acc and axis 1. A field without a dot uses axis 0, which the
    // scalar fields ignore.
    const QStringList parts = field.split(QLatin1Char('.'));
    const int axis = parts.size() > 1 ? parts.at(1).toInt() : 0;
    const QString name = parts.first();
    if (name == QLatin1String("paramProfile"))
        s.paramProfile = quint8(value);
    else if (name == QLatin1String("paramVersion"))
        s.paramVersion = quint32(value);
    else if (name == QLatin1String("temperature"))
        s.temperature = qint16(value);
    else if (name == QLatin1String("acc"))
        s.acc[axis] = float(value);
    else if (name == QLatin1String("gyro"))
        s.gyro[axis] = float(value);
    else if (name == QLatin1String("accBias"))
        s.accBias[axis] = float(value);
    else if (name == QLatin1String("gyroBias"))
        s.gyroBias[axis] = float(value);
    else if (name == QLatin1String("euler"))
        s.euler[axis] = qint16(value);
    else if (name == QLatin1String("mec"))
        s.mec[axis] = qint16(value);
    else if (name == QLatin1String("torque"))
        s.torque[axis] = qint16(value);
    else if (name == QLatin1String("joystick"))
        s.joystick[axis] = qint16(value);
    else if (name == QLatin1String("batLevelGcu"))
        s.batLevelGcu = quint8(value);
    else if (name == QLatin1String("batLevelCcu"))
        s.batLevelCcu = quint8(value);
    else if (name == QLatin1String("gimbalState"))
        s.gimbalState = quint8(value);
    else if (name == QLatin1String("balanceCk"))
        s.balanceCk = quint8(value);
    else if (name == QLatin1String("statusFlags"))
        s.statusFlags = quint16(value);
    else
        QTest::qFail(qPrintable(QStringLiteral("no field ") + field), __FILE__, __LINE__);
}

} // namespace

// Most tests build their own rig and then a window through makeWindow(), which connects the window
// to the frames and to the connection state. The window arms a switch-on timer when it is created
// and again at each connect. A complete report cancels the timer; otherwise it fires once and
// sends the switch-on, unless the device is in its boot loader. The remaining tests press buttons
// and compare the wire frame, the toast and the labels.
class TestParametersWindow : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void cleanup();

    void display_data();
    void display();
    void shortReportChangesNothing();
    void switchOnWithoutDevice();
    void reportBeforeTheTickStopsIt();
    void switchOnAfterEachConnect();
    void twoConnectRepliesOneSwitchOn();
    void noSwitchOnToABootLoader();
    void buttons_data();
    void buttons();
    void hiddenTabsStillClick();
    void serialNumberWrittenShownAndRecorded();
    void serialNumberWriteRefusedOutsideTheYears();
    void serialNumberReplies_data();
    void serialNumberReplies();
    void copyButton();
    void sizeLimits();

private:
    // A true userUi hides the tab pages with the command buttons, so tests that click with the
    // mouse pass false.
    std::unique_ptr<ParametersWindow> makeWindow(EngineeringRig &rig, bool userUi = true);

    // Filled by the callback that makeWindow() gives to each window, in the order in which the
    // toasts appear.
    QStringList m_toasts;
    // The display table's rig: one connected gimbal for every row.
    std::unique_ptr<EngineeringRig> m_displayRig;
    std::unique_ptr<ParametersWindow> m_displayWindow;
};

void TestParametersWindow::cleanupTestCase()
{
    // The window goes before the rig it points into, and both before the base class cleans up,
    // because the rig was built on the base's database.
    m_displayWindow.reset();
    m_displayRig.reset();
    // This method hides the one in the base class, which therefore has to be called by name.
    RecordsDatabaseCase::cleanupTestCase();
}

void TestParametersWindow::init()
{
    // init() runs before each row, and the function name stays "display" for the whole table, so
    // its rig survives from row to row. The first row of another test releases it.
    if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("display")) {
        m_displayWindow.reset();
        m_displayRig.reset();
    }
}

void TestParametersWindow::cleanup()
{
    // The list belongs to the test object and would carry toasts over into the next row.
    m_toasts.clear();
}

std::unique_ptr<ParametersWindow> TestParametersWindow::makeWindow(EngineeringRig &rig, bool userUi)
{
    auto window = std::make_unique<ParametersWindow>(
        &rig.port(), &rig.gimbal(), userUi, [this](const QString &text) { m_toasts << text; });
    // Both connections have the window as receiver, so Qt removes them when the window is
    // destroyed, even if the rig lives longer.
    connect(&rig.link.link, &ConnectSerial::receiveOneMsg, window.get(),
            &ParametersWindow::receiveMsg);
    // A window created after the link came up does not hear this signal for the current
    // connection; the timer it arms on creation covers that case.
    connect(&rig.gimbal(), &OrvGimbal::isConnectChanged, window.get(),
            &ParametersWindow::connectedChanged);
    return window;
}

void TestParametersWindow::display_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown"); // label=text, separated by ';'

    // The expected texts contain Chinese and are read as UTF-8; field names are plain ASCII.
    auto row = [](const char *name, const char *field, double value, const char *shown) {
        QTest::newRow(name) << QString::fromLatin1(field) << value << QString::fromUtf8(shown);
    };
    row("profile", "paramProfile", 255, "param_profile_label=255");
    // Hexadecimal without a prefix and without leading zeros: 42 is 2a.
    row("version 42 in hex", "paramVersion", 42, "param_version_label=2a");
    row("version 0", "paramVersion", 0, "param_version_label=0");
    // Passed as a double, which holds each 32-bit integer exactly, so no bit is lost on the way.
    row("version all ones", "paramVersion", 4294967295.0, "param_version_label=ffffffff");
    // The report carries hundredths of a degree: 2534 is shown as 25.34, with two decimals in each
    // case.
    row("temperature 25.34", "temperature", 2534, "temperature_label=25.34");
    row("temperature 25.05", "temperature", 2505, "temperature_label=25.05");
    row("temperature -2.50", "temperature", -250, "temperature_label=-2.50");
    // The sign has to survive a whole part of zero: an integer division of -5 by 100 gives 0 and
    // would show 0.05.
    row("temperature -0.05", "temperature", -5, "temperature_label=-0.05");
    row("temperature 0.05", "temperature", 5, "temperature_label=0.05");
    row("temperature 0", "temperature", 0, "temperature_label=0.00");
    row("temperature lowest", "temperature", -32768, "temperature_label=-327.68");
    row("temperature highest", "temperature", 32767, "temperature_label=327.67");
    row("acc roll 0.5", "acc.0", 0.5, "acc_roll=0.5");
    // Floats are shown with up to six significant digits, and in exponent form when large: 1234567
    // becomes 1.23457e+06.
    row("acc pitch large", "acc.1", 1234567, "acc_pitch=1.23457e+06");
    row("gyro yaw", "gyro.2", -0.125, "gyro_yaw=-0.125");
    row("acc bias pitch", "accBias.1", 1e-7, "acc_bias_pitch=1e-07");
    row("gyro bias roll", "gyroBias.0", 3.14159274, "gyro_bias_roll=3.14159");
    // Also hundredths, but trailing zeros are dropped, so 9000 reads 90 and not 90.00 as a
    // temperature would.
    row("euler 90", "euler.0", 9000, "euler_roll=90");
    row("euler -0.01", "euler.1", -1, "euler_pitch=-0.01");
    row("euler -12.34", "euler.2", -1234, "euler_yaw=-12.34");
    row("mechanical lowest", "mec.0", -32768, "mec_roll=-327.68");
    // Torque and joystick values are shown as they come, without the division by 100.
    row("torque lowest", "torque.1", -32768, "torque_pitch=-32768");
    row("joystick highest", "joystick.2", 32767, "joystick_yaw=32767");
    row("gcu battery", "batLevelGcu", 100, "bat_level_gcu_label=100");
    row("ccu battery", "batLevelCcu", 0, "bat_level_ccu_label=0");
    // A state without a name of its own reads as unknown; 0D, just past the last named one, does
    // the same. FF is the separate error text.
    row("mode 0 unknown", "gimbalState", 0x00, "gimbal_state_label=未知模式");
    row("mode FF error", "gimbalState", 0xFF, "gimbal_state_label=错误模式");
    row("mode 1 normal", "gimbalState", 0x01, "gimbal_state_label=常规模式");
    row("mode 5 inception", "gimbalState", 0x05, "gimbal_state_label=盗梦空间");
    row("mode 0B sports", "gimbalState", 0x0B, "gimbal_state_label=急速跟随");
    row("mode 0C self-check", "gimbalState", 0x0C, "gimbal_state_label=自检模式");
    row("mode 0D unknown", "gimbalState", 0x0D, "gimbal_state_label=未知模式");
    // Two bits for each axis, yaw lowest: 0x24 is 10 01 00 in binary, so roll is 2, pitch is 1 and
    // yaw is 0. The value 3 has no meaning and shows Unknown.
    row("balance 0x24", "balanceCk", 0x24,
        "gimbal_rol_balance=反向偏大;gimbal_pit_balance=正向偏大;gimbal_yaw_balance=Normal");
    row("balance all 3", "balanceCk", 0x3F,
        "gimbal_rol_balance=Unknown;gimbal_pit_balance=Unknown;gimbal_yaw_balance=Unknown");
    // 0xC1 sets the two top bits, which belong to no axis, and the lowest one, so just yaw
    // changes.
    row("balance unused bits", "balanceCk", 0xC1,
        "gimbal_rol_balance=Normal;gimbal_pit_balance=Normal;gimbal_yaw_balance=正向偏大");
    // 0x0086 sets bits 1, 2 and 7, which are the two calibration flags and the flash flag. These
    // three show words; the other seven show 0 or 1.
    row("flags 0x0086", "statusFlags", 0x0086,
        "imu_ok_label=0;acc_calied_label=Calibrated;gyro_calied_label=Calibrated;"
        "motor_en_label=0;rol_follow_en_label=0;pit_follow_en_label=0;yaw_follow_en_label=0;"
        "flash_ok_label=OK;crazy_fg_label=0;inception_fg_label=0");
    row("flags clear", "statusFlags", 0x0000,
        "imu_ok_label=0;acc_calied_label=Not Calibrated;gyro_calied_label=Not Calibrated;"
        "flash_ok_label=Not OK");
    row("flags all ten", "statusFlags", 0x03FF,
        "imu_ok_label=1;motor_en_label=1;rol_follow_en_label=1;pit_follow_en_label=1;"
        "yaw_follow_en_label=1;crazy_fg_label=1;inception_fg_label=1");
    // Sets the six bits above the ten flags, so the labels must look the same as with no flag at
    // all.
    row("flags unused bits", "statusFlags", 0xFC00,
        "imu_ok_label=0;acc_calied_label=Not Calibrated;crazy_fg_label=0;inception_fg_label=0");
}

void TestParametersWindow::display()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, shown);

    // The first row connects the device; later rows reuse it, which spares a handshake for each
    // entry of the table.
    if (!m_displayRig) {
        m_displayRig = std::make_unique<EngineeringRig>(database());
        QVERIFY(m_displayRig->connectDevice());
        m_displayWindow = makeWindow(*m_displayRig);
    }
    EngineeringRig &rig = *m_displayRig;
    EmulatorMonitorState &state = rig.monitor().state();
    // Back to the default report, so a field set by the previous row cannot leak into this one.
    // Movement is switched off to keep the emulator from changing the value under test.
    state = EmulatorMonitorState();
    state.moving = false;
    setField(state, field, value);
    // Each report counts up the profile's neighbour, the ccu battery, so the
    // test sees when this row's report has been shown.
    static int serial = 0;
    // Gives values from 1 to 200, so it is not 0, and leaves the row that tests this very field
    // alone.
    if (field != QLatin1String("batLevelCcu"))
        state.batLevelCcu = quint8(++serial % 200 + 1);
    const int before = rig.delivered.count(qMakePair(0x0B, 0x01));
    rig.device.sendReply(0x0B, rig.monitor().reportPayload());
    QVERIFY(rig.waitForDelivered(0x0B, 0x01, before));

    for (const QString &pair : shown.split(QLatin1Char(';'))) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first equals sign as the expected text.
        const QString text = pair.section(QLatin1Char('='), 1);
        auto *label = m_displayWindow->findChild<QLabel *>(name);
        // Names the missing label on failure; without the check the comparison below would use a
        // null pointer.
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
    }
}

void TestParametersWindow::shortReportChangesNothing()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig);
    auto *temperature = window->findChild<QLabel *>(QStringLiteral("temperature_label"));
    rig.monitor().state().moving = false;
    rig.monitor().state().temperature = 1234;
    // Shortens just the 0x0B replies, so that the report is delivered incomplete.
    rig.device.faults().cutRepliesTo = 85;
    rig.device.faults().cutCommand = 0x0B;
    rig.device.sendReply(0x0B, rig.monitor().reportPayload());
    QVERIFY(rig.waitForDelivered(0x0B, 0x01));
    // The form's initial text is still there, although the shortened report has been delivered.
    QCOMPARE(temperature->text(), QStringLiteral("0"));
    // A cut report is no report: the switch-on still waits.
    QVERIFY(window->pendingSwitchOnTimer() != 0);
    rig.device.faults().cutRepliesTo = 0;
    rig.device.sendReply(0x0B, rig.monitor().reportPayload());
    QTRY_COMPARE(temperature->text(), QStringLiteral("12.34"));
    // Checked without waiting: the report that changed the label must have stopped the timer in
    // the same step.
    QCOMPARE(window->pendingSwitchOnTimer(), 0);
}

void TestParametersWindow::switchOnWithoutDevice()
{
    // No device is connected here, so the port stays closed for the whole test.
    EngineeringRig rig(database());
    auto window = makeWindow(rig);
    QVERIFY(window->pendingSwitchOnTimer() != 0);
    // No report can come to cancel the timer, so a return to 0 means that it has fired.
    QTRY_COMPARE_WITH_TIMEOUT(window->pendingSwitchOnTimer(), 0, 2000);
    // The switch-on was built for the closed port, once; no timer is left.
    QCOMPARE(rig.mirrored, QList<QByteArray>{ kSwitchOnFrame });
    QCOMPARE(timersOf(window.get()), 0);
}

void TestParametersWindow::reportBeforeTheTickStopsIt()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    // A gimbal that streams before anyone switched it on.
    rig.monitor().setRate(50);
    // Started without the window having asked, so that a report arrives before the timer is due.
    rig.monitor().start();
    QVERIFY(rig.waitForDelivered(0x0B, 0x01));
    auto window = makeWindow(rig);
    QVERIFY(window->pendingSwitchOnTimer() != 0);
    QTRY_COMPARE(window->pendingSwitchOnTimer(), 0);
    QCOMPARE(timersOf(window.get()), 0);
    // The mirror sees frames before they are written, so the switch-on was not even built. The
    // device's own count confirms that none arrived.
    QCOMPARE(rig.mirroredCount(kSwitchOnFrame), 0);
    QCOMPARE(countFrames(rig.device, 0x0B, 0x00), 0);
    // The reports were shown as well, not just used to stop the timer.
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("temperature_label"))->text()
            != QLatin1String("0"));
    rig.monitor().stop();
}

void TestParametersWindow::switchOnAfterEachConnect()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig);
    QVERIFY(waitForFrame(rig.device, 0x0B, 0x00));
    QTRY_VERIFY(rig.waitForDelivered(0x0B, 0x01));
    QCOMPARE(window->pendingSwitchOnTimer(), 0);

    // Several rounds, since connections or timers that pile up with each reconnect would not show
    // in the first.
    for (int round = 0; round < 3; ++round) {
        rig.device.unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.gimbal().isConnect(), 3000);
        // A disconnect sends nothing and arms nothing.
        QCOMPARE(window->pendingSwitchOnTimer(), 0);
        // Leaves just this round's frames for the count at the end of the loop.
        rig.device.clearReceivedFrames();
        QVERIFY(rig.device.plugIn(rig.emulators.pathOf(QStringLiteral("dev"))));
        QTRY_VERIFY_WITH_TIMEOUT(rig.gimbal().isConnect(), 4000);
        // Read straight after the connect, before the timer can have fired: the connect itself has
        // armed it.
        QVERIFY(window->pendingSwitchOnTimer() != 0);
        QVERIFY(waitForFrame(rig.device, 0x0B, 0x00));
        QCOMPARE(window->pendingSwitchOnTimer(), 0);
        // One frame each round, however many connects came before.
        QCOMPARE(countFrames(rig.device, 0x0B, 0x00), 1);
    }
}

void TestParametersWindow::twoConnectRepliesOneSwitchOn()
{
    EngineeringRig rig(database());
    // One extra reply makes two for the same handshake, and each could arm a timer.
    rig.device.faults().extraConnectReplies = 1;
    rig.device.faults().withholdCommand = true;
    rig.device.faults().withheldCommand = 0x0B; // no reports, so nothing stops the timer
    auto window = makeWindow(rig);
    QTRY_COMPARE_WITH_TIMEOUT(window->pendingSwitchOnTimer(), 0, 2000); // the opening's switch-on
    // Drops the frame sent for the opening, so the final count covers the connect alone.
    rig.mirrored.clear();
    QVERIFY(rig.connectDevice());
    QVERIFY(rig.waitForDelivered(0x00, 0x00, 1)); // both connect replies
    QTRY_COMPARE_WITH_TIMEOUT(window->pendingSwitchOnTimer(), 0, 2000);
    QCOMPARE(timersOf(window.get()), 0);
    // The second reply did not start a second timer next to the first.
    QCOMPARE(rig.mirroredCount(kSwitchOnFrame), 1);
}

void TestParametersWindow::noSwitchOnToABootLoader()
{
    // The same gimbal type as the default tests use, but started in its boot loader, as the check
    // on inBootLoaderMode() confirms.
    EngineeringRig rig(database(), 16, 1);
    QVERIFY(rig.connectDevice());
    QVERIFY(rig.gimbal().inBootLoaderMode());
    auto window = makeWindow(rig);
    // The timer still runs out as usual, but nothing is sent when it does.
    QTRY_COMPARE_WITH_TIMEOUT(window->pendingSwitchOnTimer(), 0, 2000);
    QCOMPARE(rig.mirroredCount(kSwitchOnFrame), 0);

    // The handshake announces the link before the mode: a reconnect in the
    // boot loader arms the timer while the mode still reads normal.
    rig.device.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.gimbal().isConnect(), 3000);
    // Starts as true, so the later check fails if the connect signal does not come at all.
    bool modeAtConnect = true;
    connect(&rig.gimbal(), &OrvGimbal::isConnectChanged, this,
            [&](bool connected) { if (connected) modeAtConnect = rig.gimbal().inBootLoaderMode(); });
    QVERIFY(rig.device.plugIn(rig.emulators.pathOf(QStringLiteral("dev"))));
    QTRY_VERIFY_WITH_TIMEOUT(rig.gimbal().isConnect(), 4000);
    // The lambda refers to locals of this function and must not stay connected after it.
    disconnect(&rig.gimbal(), nullptr, this, nullptr);
    QVERIFY(!modeAtConnect);
    // The timer was armed while the mode read normal, so the decision not to send has to be made
    // when it fires.
    QVERIFY(window->pendingSwitchOnTimer() != 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->pendingSwitchOnTimer(), 0, 2000);
    QCOMPARE(rig.mirroredCount(kSwitchOnFrame), 0);
    QCOMPARE(countFrames(rig.device, 0x0B, 0x00), 0);
}

void TestParametersWindow::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("toast"); // empty: none

    // The button's object name also serves as the row name, so a failure points at the button.
    auto row = [](const char *button, int cmd, const char *payload, const char *toast) {
        QTest::newRow(button) << QString::fromLatin1(button) << cmd << QByteArray::fromHex(payload)
                              << QString::fromUtf8(toast);
    };
    row("imu_open", 0x0B, "0001", "");
    row("imu_close", 0x0B, "0000", "");
    row("saveParameters", 0x07, "03", "");
    row("query_all_param_pushbutton", 0x07, "00", "");
    // The four parameter sets are numbered from zero on the wire: setParam1 sends 00 and setParam4
    // sends 03.
    row("setParam1", 0x07, "0200", "选择参数成功");
    row("setParam2", 0x07, "0201", "选择参数成功");
    row("setParam3", 0x07, "0202", "选择参数成功");
    row("setParam4", 0x07, "0203", "选择参数成功");
    row("resetCurrentParam", 0x07, "04", "恢复当前参数成功");
    row("resetAllParams", 0x07, "05", "恢复出厂设置成功");
    row("acc_single_side", 0x0A, "00", "加速度单面校准成功");
    row("acc_six_side", 0x0A, "01", "加速度六面校准成功");
    row("gyro_cali", 0x0A, "02", "陀螺仪校准成功");
    // The first byte picks the action, 01 electrical angle, 02 mechanical angle, 03 self-test; the
    // second picks the axis, 04 yaw, 03 roll, 02 pitch; the last is 01 throughout.
    row("electric_yaw_on", 0x09, "010401", "电角度校准成功");
    row("electric_roll_on", 0x09, "010301", "电角度校准成功");
    row("electric_pitch_on", 0x09, "010201", "电角度校准成功");
    row("mechanical_yaw_on", 0x09, "020401", "机械角校准成功");
    row("mechanical_roll_on", 0x09, "020301", "机械角校准成功");
    row("mechanical_pitch_on", 0x09, "020201", "机械角校准成功");
    // A self-test uses the same command as the calibrations above, but shows no toast.
    row("self_test_yaw", 0x09, "030401", "");
    row("self_test_roll", 0x09, "030301", "");
    row("self_test_pitch", 0x09, "030201", "");
    row("pushButton", 0xFF, "ff", "");
    // The answer to this one appears in the serial number label and not as a toast.
    row("read_sn_number_pushbutton", 0x14, "08", "");
}

void TestParametersWindow::buttons()
{
    QFETCH(QString, button);
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QString, toast);

    EngineeringRig rig(database());
    // Shortens the emulated calibration to 20 ms, so its acknowledgement comes well within the
    // wait.
    CalibrationFamily::settingsOf(rig.device).calibrationTimeMs = 20;
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(waitForFrame(rig.device, 0x0B, 0x00)); // the opening's switch-on
    // The opening has switched the report on. The stream is stopped and its frames are cleared, so
    // that the button's frame can be checked as the first and sole one.
    rig.monitor().stop();
    rig.device.clearReceivedFrames();

    auto *pushButton = window->findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Climbs from the button to the tab page that contains it: indexOf() gives -1 for each widget
    // that is not a page. The page must be in front, or the mouse click would not hit the button.
    for (QWidget *w = pushButton; w; w = w->parentWidget()) {
        if (tabs->indexOf(w) >= 0)
            tabs->setCurrentIndex(tabs->indexOf(w));
    }
    QVERIFY(pushButton->isVisible());
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QVERIFY(waitForFrame(rig.device, quint8(cmd), quint8(payload.at(0))));
    QCOMPARE(rig.device.receivedFrames().first().wire, hostFrameBytes(quint8(cmd), payload));
    QCOMPARE(rig.device.receivedFrames().size(), 1);

    // An acknowledgement of a listed command from the emulated gimbal comes
    // back; one that is not listed shows nothing. A sensor-calibration ack
    // proves the window has handled what came before it.
    if (!toast.isEmpty()) {
        // Comparing the whole list also rules out a second toast for the same acknowledgement.
        QTRY_COMPARE(m_toasts, QStringList{ toast });
        QCOMPARE(window->lastToast(), toast);
    } else {
        // Baseline for the marker acknowledgement sent next.
        const int acks = rig.delivered.count(qMakePair(0x0A, 0x02));
        rig.device.sendReply(0x0A, QByteArray::fromHex("02"));
        QVERIFY(rig.waitForDelivered(0x0A, 0x02, acks));
        // The marker's own toast is the sole entry, so the button's command has added none.
        QCOMPARE(m_toasts, QStringList{ QStringLiteral("陀螺仪校准成功") });
    }
}

void TestParametersWindow::hiddenTabsStillClick()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig, true);
    window->show();
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs->isHidden());
    QCOMPARE(tabs->currentIndex(), 0);
    // click() triggers the button directly and works on a hidden page, where a simulated mouse
    // click would find nothing.
    window->findChild<QPushButton *>(QStringLiteral("setParam3"))->click();
    QVERIFY(waitForFrame(rig.device, 0x07, 0x02));
    // Takes the last frame, because the switch-on of the opening may have been received before it.
    QCOMPARE(rig.device.receivedFrames().last().wire, hostFrameBytes(0x07, QByteArray::fromHex("0202")));
    // Its acknowledgement toasts while the page stays hidden.
    QTRY_COMPARE(m_toasts, QStringList{ QStringLiteral("选择参数成功") });
}

void TestParametersWindow::serialNumberWrittenShownAndRecorded()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig, false);
    // Expected on the wire as 19 03 07 0e 05 09. The text is H for 2025, C for March, 92 for 99
    // minus 7, O for hour 14, and 94 and 90 for 99 minus 5 and minus 9.
    const QDateTime moment(QDate(2025, 3, 7), QTime(14, 5, 9));
    window->setClock([moment] { return moment; });
    QVERIFY(productionRowsFor(QStringLiteral("HC92O9490")) <= 0);
    window->findChild<QPushButton *>(QStringLiteral("write_sn_number_pushbutton"))->click();
    QVERIFY(waitForFrame(rig.device, 0x14, 0x07));
    // Searches all frames, since the switch-on and other commands may lie before or after the
    // write.
    bool found = false;
    for (const EmulatorFrame &frame : rig.device.receivedFrames())
        found = found || frame.wire == hostFrameBytes(0x14, QByteArray::fromHex("0719030 70e0509"));
    QVERIFY(found);
    auto *label = window->findChild<QLabel *>(QStringLiteral("label_sn_number_show"));
    QTRY_COMPARE(label->text(), QStringLiteral("HC92O9490"));
    QCOMPARE(rig.gimbal().snNumber(), QStringLiteral("HC92O9490"));
    QVERIFY(productionRowsFor(QStringLiteral("HC92O9490")) > 0);

    // Read back from the device.
    label->setText(QStringLiteral("--"));
    window->findChild<QPushButton *>(QStringLiteral("read_sn_number_pushbutton"))->click();
    QTRY_COMPARE(label->text(), QStringLiteral("HC92O9490"));
}

void TestParametersWindow::serialNumberWriteRefusedOutsideTheYears()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig, false);
    // Waits for the switch-on to pass first, so that it does not arrive after the frames are
    // cleared.
    QTRY_VERIFY(waitForFrame(rig.device, 0x0B, 0x00));
    const QDateTime moment(QDate(2044, 1, 1), QTime(0, 0, 0));
    window->setClock([moment] { return moment; });
    DialogScript dialogs;
    // The window refuses with a warning box, while the calibration manager uses an information box
    // for the same years.
    dialogs.expectContaining(OrvDialogs::Kind::Warning, QStringLiteral("2018 to 2043"));
    rig.device.clearReceivedFrames();
    window->findChild<QPushButton *>(QStringLiteral("write_sn_number_pushbutton"))->click();
    QVERIFY(dialogs.waitUntilDone());
    // The read goes out on the same port after the refused write, so once it has arrived a write
    // frame would have been there too.
    window->findChild<QPushButton *>(QStringLiteral("read_sn_number_pushbutton"))->click();
    QVERIFY(waitForFrame(rig.device, 0x14, 0x08));
    QCOMPARE(countFrames(rig.device, 0x14, 0x07), 0);
}

void TestParametersWindow::serialNumberReplies_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("shown"); // empty: unchanged

    // 14 05 11 0e 1e 2d is 2020-05-17 14:30:45, the same number whether it comes as a read or a
    // write reply.
    QTest::newRow("read reply") << QByteArray::fromHex("081405110e1e2d") << "CE82O6954";
    QTest::newRow("write reply") << QByteArray::fromHex("071405110e1e2d") << "CE82O6954";
    // A complete reply that is no valid date changes the label to Unknown; an incomplete one
    // leaves the label as it was.
    QTest::newRow("zeros") << QByteArray::fromHex("08000000000000") << "Unknown";
    QTest::newRow("month 13") << QByteArray::fromHex("08140d110e1e2d") << "Unknown";
    // Zero-filled, the cut reply would read CE82A9999 and pass the rule.
    QTest::newRow("cut short") << QByteArray::fromHex("08140511") << QString();
}

void TestParametersWindow::serialNumberReplies()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, shown);

    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig);
    auto *label = window->findChild<QLabel *>(QStringLiteral("label_sn_number_show"));
    // The form's text for a number not read yet, which the cut reply has to leave in place.
    QCOMPARE(label->text(), QStringLiteral("--未读取--"));
    const QString before = rig.gimbal().snNumber();
    rig.device.sendReply(0x14, payload);
    // Marker behind the serial number reply: when it has arrived, the label is final.
    rig.device.sendReply(0x0A, QByteArray::fromHex("02"));
    QVERIFY(rig.waitForDelivered(0x0A, 0x02));
    QCOMPARE(label->text(), shown.isEmpty() ? QStringLiteral("--未读取--") : shown);
    if (shown.isEmpty()) {
        QCOMPARE(rig.gimbal().snNumber(), before);
        // The number a zero-filled reply would have given must not reach the production table
        // either.
        QVERIFY(productionRowsFor(QStringLiteral("CE82A9999")) <= 0);
    }
}

void TestParametersWindow::copyButton()
{
    EngineeringRig rig(database());
    QVERIFY(rig.connectDevice());
    auto window = makeWindow(rig, false);
    auto *copy = window->findChild<QPushButton *>(QStringLiteral("pushButton_copy_sn_number"));
    auto *label = window->findChild<QLabel *>(QStringLiteral("label_sn_number_show"));
    // A known text, so a refused copy can be seen to leave the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    const QString refused = QStringLiteral("Not illegal,Please regain!");
    copy->click(); // nothing read yet
    // The right length is not enough: the text itself has to be a serial number before it is
    // copied.
    label->setText(QStringLiteral("NINE CHAR")); // nine characters, no serial number
    copy->click();
    QCOMPARE(m_toasts, (QStringList{ refused, refused }));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // A reply fills the label as in normal use, and the same button now accepts it.
    rig.device.sendReply(0x14, QByteArray::fromHex("081405110e1e2d"));
    QTRY_COMPARE(label->text(), QStringLiteral("CE82O6954"));
    copy->click();
    QCOMPARE(m_toasts.last(), QStringLiteral("Copy Success!"));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("CE82O6954"));
}

void TestParametersWindow::sizeLimits()
{
    EngineeringRig rig(database());
    auto window = makeWindow(rig);
    QCOMPARE(window->minimumSize(), QSize(480, 360));
    // The virtual geometry spans all screens of the desktop, not just the primary one.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    // Ninety percent of the desktop, but not below the minimum: 1920 wide gives 1728, while 500
    // wide gives 450 and is raised to 480.
    QCOMPARE(window->maximumWidth(), qMax(480, int(desktop.width() * 0.9)));
    QCOMPARE(window->maximumHeight(), qMax(360, int(desktop.height() * 0.9)));
    // The preferred size shrinks to fit: on a desktop of 800 by 600 the limits are 720 by 540, and
    // so is the window.
    QCOMPARE(window->size(), QSize(825, 659).boundedTo(window->maximumSize()));
    QVERIFY(window->maximumWidth() >= window->minimumWidth());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pellor Calibration"));
    // The ampersand is doubled so that it shows instead of marking a shortcut.
    QCOMPARE(window->title(), QStringLiteral("参数调试&&云台校准"));
    // All 43 value labels start at the form's texts.
    int values = 0;
    // Labels whose name begins with "label_" are not report values, among them the serial number,
    // and are left out of the count.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("label_")))
            continue;
        ++values;
        // The three balance labels begin with a word instead of a zero. Both ends of the name are
        // tested, because gimbal_state_label shares the beginning but starts at 0.
        const bool balance = label->objectName().startsWith(QLatin1String("gimbal_")) && label->objectName().endsWith(QLatin1String("balance"));
        QCOMPARE(label->text(), balance ? QStringLiteral("正常") : QStringLiteral("0"));
    }
    QCOMPARE(values, 43);
}

QTEST_MAIN(TestParametersWindow)
#include "tst_parameterswindow.moc"

#include "engineering/parameterswindow.h"

#include "ui_parameterswindow.h"

#include "dialogs/dialogs.h"
#include "engineering/engineeringbuttons.h"
#include "engineering/engineeringfonts.h"
#include "engineering/paramsetting.h"
#include "engineering/paramstypedef.h"
#include "link/orvgimbal.h"
#include "protocol/commands.h"
#include "protocol/framebuilder.h"
#include "protocol/serialnumber.h"
#include "protocol/utils.h"
#include "toast/stoast.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSerialPort>
#include <QTimerEvent>

namespace {

constexpr int kSwitchOnDelayMs = 400;
constexpr int kToastMs = 2000;
// Function id and the six date bytes.
constexpr u16 kSerialReplyLength = 7;

} // namespace

ParametersWindow::ParametersWindow(QSerialPort *port, OrvGimbal *gimbal, bool isUserAppUI,
                                   Toast toast)
    : QGroupBox(nullptr)
    , ui(new Ui::ParametersWindow)
    , m_port(port)
    , m_gimbal(gimbal)
    , m_toast(std::move(toast))
{
    installEngineeringFontSubstitutions();
    ui->setupUi(this);
    collectValueLabels();
    connectCommandButtons();
    armSwitchOn();
    ui->tabWidget->setVisible(!isUserAppUI);

    // The content keeps its designed size and scrolls; the window may grow
    // to most of the screen, but never below its minimum.
    ui->scrollArea_param->setWidgetResizable(false);
    QSize desktop(1920, 1080);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualGeometry().size();
    ui->scrollArea_param->setMaximumHeight(int(desktop.height() * 0.8));
    setMaximumSize(qMax(minimumWidth(), int(desktop.width() * 0.9)),
                   qMax(minimumHeight(), int(desktop.height() * 0.9)));
}

ParametersWindow::~ParametersWindow()
{
    delete ui;
}

void ParametersWindow::collectValueLabels()
{
    m_axisRows = {
        { ui->acc_roll, ui->acc_pitch, ui->acc_yaw },
        { ui->gyro_roll, ui->gyro_pitch, ui->gyro_yaw },
        { ui->acc_bias_roll, ui->acc_bias_pitch, ui->acc_bias_yaw },
        { ui->gyro_bias_roll, ui->gyro_bias_pitch, ui->gyro_bias_yaw },
        { ui->euler_roll, ui->euler_pitch, ui->euler_yaw },
        { ui->mec_roll, ui->mec_pitch, ui->mec_yaw },
        { ui->torque_roll, ui->torque_pitch, ui->torque_yaw },
        { ui->joystick_roll, ui->joystick_pitch, ui->joystick_yaw },
    };
    // Bit 0 upwards.
    m_flagLabels = { ui->imu_ok_label,        ui->acc_calied_label,    ui->gyro_calied_label,
                     ui->motor_en_label,      ui->rol_follow_en_label, ui->pit_follow_en_label,
                     ui->yaw_follow_en_label, ui->flash_ok_label,      ui->crazy_fg_label,
                     ui->inception_fg_label };
}

void ParametersWindow::connectCommandButtons()
{
    for (const EngineeringButton &button : kEngineeringButtons) {
        auto *widget = findChild<QPushButton *>(QLatin1String(button.objectName));
        Q_ASSERT(widget);
        if (!widget)
            continue;
        connect(widget, &QPushButton::clicked, this, [this, &button] {
            Camera_Cmd_Message_Typedef msg;
            button.encode(&msg, button.payload.data());
            sendMessage(&msg);
        });
    }
}

void ParametersWindow::sendMessage(Camera_Cmd_Message_Typedef *msg)
{
    const QByteArray frame = packCmdFrame(getPackInstance(), msg);
    // A closed port loses the frame, as a pulled cable would.
    if (m_port && m_port->isOpen())
        m_port->write(frame);
}

void ParametersWindow::sendImuEnableSwitch(quint8 on)
{
    const u8 payload[] = { 0x00, on };
    Camera_Cmd_Message_Typedef msg;
    Cmd_0b_Imu_Monitor_Func0_Encode(&msg, payload);
    sendMessage(&msg);
}

void ParametersWindow::queryAllParam()
{
    const u8 payload[] = { 0x00 };
    Camera_Cmd_Message_Typedef msg;
    Cmd_07_Params_Func0_Encode(&msg, payload);
    sendMessage(&msg);
}

QString ParametersWindow::sendSetParam(int row, int column, const QString &value, int table)
{
    return sendParamSetting(m_port, table, row, column, value);
}

QByteArray ParametersWindow::floatTextToBytes(const QString &text)
{
    return ::floatTextToBytes(text);
}

void ParametersWindow::armSwitchOn()
{
    // One switch-on at a time: a second connect within the delay moves it.
    stopSwitchOn();
    m_imuTimerId = startTimer(kSwitchOnDelayMs, Qt::CoarseTimer);
}

void ParametersWindow::stopSwitchOn()
{
    if (m_imuTimerId != 0) {
        killTimer(m_imuTimerId);
        m_imuTimerId = 0;
    }
}

void ParametersWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_imuTimerId || m_imuTimerId == 0) {
        QGroupBox::timerEvent(event);
        return;
    }
    stopSwitchOn();
    // The handshake announces the link before the mode: look again now, so
    // nothing reaches a boot loader in the middle of an upgrade.
    if (m_gimbal && m_gimbal->inBootLoaderMode())
        return;
    sendImuEnableSwitch(1);
}

void ParametersWindow::connectedChanged(bool connected)
{
    if (connected)
        armSwitchOn();
}

void ParametersWindow::showToast(const QString &text)
{
    m_lastToast = text;
    if (m_toast)
        m_toast(m_lastToast);
    else
        SingleTonSToast::getInstance()->setMessageVDuration(m_lastToast, kToastMs);
}

void ParametersWindow::receiveMsg(Camera_Cmd_Message_Typedef msg)
{
    if (msg.len < 1)
        return;
    const u8 function = msg.data[0];
    switch (msg.cmd) {
    case CMD_PARAMS:
        if (function == 0x02)
            showToast(tr("选择参数成功"));
        else if (function == 0x04)
            showToast(tr("恢复当前参数成功"));
        else if (function == 0x05)
            showToast(tr("恢复出厂设置成功"));
        break;
    case CMD_MOTOR:
        if (function == 0x00)
            showToast(tr("电机开关成功"));
        else if (function == 0x01)
            showToast(tr("电角度校准成功"));
        else if (function == 0x02)
            showToast(tr("机械角校准成功"));
        break;
    case CMD_SENSOR_CALIB:
        if (function == 0x00)
            showToast(tr("加速度单面校准成功"));
        else if (function == 0x01)
            showToast(tr("加速度六面校准成功"));
        else if (function == 0x02)
            showToast(tr("陀螺仪校准成功"));
        break;
    case CMD_IMU_MONITOR:
        if (function == MonitorReport::kFunction) {
            Imu_Monitor_Typedef report;
            // A cut report is no report: its missing bytes are not the
            // device's values.
            if (!MonitorReport::decode(msg.data, msg.len, &report))
                break;
            stopSwitchOn();
            m_imuMonitor = report;
            showMonitor(m_imuMonitor);
        }
        break;
    case CMD_CAMERA:
        if (function == 0x07 || function == 0x08)
            receiveSerialNumber(msg);
        break;
    default:
        break;
    }
}

void ParametersWindow::showMonitor(const Imu_Monitor_Typedef &r)
{
    using namespace MonitorReport;
    ui->param_profile_label->setText(QString::number(r.param_profile));
    ui->param_version_label->setText(hexText(r.param_version));
    ui->temperature_label->setText(temperatureText(r.temperature));
    ui->bat_level_ccu_label->setText(QString::number(r.bat_level_ccu));
    ui->bat_level_gcu_label->setText(QString::number(r.bat_level_gcu));
    ui->gimbal_state_label->setText(getGimbalStateStr(r.gimbal_state));
    ui->gimbal_rol_balance->setText(getGimbalBalanceState(rollBalance(r.balance_ck)));
    ui->gimbal_yaw_balance->setText(getGimbalBalanceState(yawBalance(r.balance_ck)));
    ui->gimbal_pit_balance->setText(getGimbalBalanceState(pitchBalance(r.balance_ck)));

    const std::array<float, 3> *floats[] = { &r.acc, &r.gyro, &r.acc_bias, &r.gyro_bias };
    for (int row = 0; row < 4; ++row) {
        m_axisRows[row].roll->setText(floatText((*floats[row])[0]));
        m_axisRows[row].pitch->setText(floatText((*floats[row])[1]));
        m_axisRows[row].yaw->setText(floatText((*floats[row])[2]));
    }
    const std::array<qint16, 3> *angles[] = { &r.euler, &r.mec };
    for (int i = 0; i < 2; ++i) {
        const AxisRow &row = m_axisRows[4 + i];
        row.roll->setText(hundredthsText((*angles[i])[0]));
        row.pitch->setText(hundredthsText((*angles[i])[1]));
        row.yaw->setText(hundredthsText((*angles[i])[2]));
    }
    const std::array<qint16, 3> *wholes[] = { &r.torque, &r.joystick };
    for (int i = 0; i < 2; ++i) {
        const AxisRow &row = m_axisRows[6 + i];
        row.roll->setText(QString::number((*wholes[i])[0]));
        row.pitch->setText(QString::number((*wholes[i])[1]));
        row.yaw->setText(QString::number((*wholes[i])[2]));
    }

    const QString calibrated = tr("Calibrated");
    const QString notCalibrated = tr("Not Calibrated");
    for (int bit = 0; bit < int(m_flagLabels.size()); ++bit) {
        const bool set = (r.status_flags >> bit) & 1u;
        QString text = set ? QStringLiteral("1") : QStringLiteral("0");
        if (bit == 1 || bit == 2)
            text = set ? calibrated : notCalibrated;
        else if (bit == 7)
            text = set ? QStringLiteral("OK") : QStringLiteral("Not OK");
        m_flagLabels[bit]->setText(text);
    }
}

QString ParametersWindow::getGimbalStateStr(quint8 state)
{
    switch (state) {
    case 0xFF:
        return tr("错误模式");
    case 0x01:
        return tr("常规模式");
    case 0x02:
        return tr("睡眠");
    case 0x03:
        return tr("归中");
    case 0x04:
        return tr("共轴");
    case 0x05:
        return tr("盗梦空间");
    case 0x06:
        return tr("参数自整定");
    case 0x07:
        return tr("体感");
    case 0x08:
        return tr("简单延时摄影");
    case 0x09:
        return tr("高级延时摄影");
    case 0x0A:
        return tr("六面校准");
    case 0x0B:
        return tr("急速跟随");
    case 0x0C:
        return tr("自检模式");
    default:
        return tr("未知模式");
    }
}

QString ParametersWindow::getGimbalBalanceState(quint8 code)
{
    switch (code) {
    case 0:
        return tr("Normal");
    case 1:
        return tr("正向偏大");
    case 2:
        return tr("反向偏大");
    default:
        return tr("Unknown");
    }
}

void ParametersWindow::receiveSerialNumber(const Camera_Cmd_Message_Typedef &msg)
{
    // A cut reply's missing bytes would read as zeros and could still make
    // a well-formed number.
    if (msg.len < kSerialReplyLength)
        return;
    const QByteArray date(reinterpret_cast<const char *>(&msg.data[1]), 6);
    const QString serialNumber = snNumberFromBytes(date);
    ui->label_sn_number_show->setText(serialNumberSatisfiesRule(serialNumber) ? serialNumber
                                                                              : tr("Unknown"));
}

void ParametersWindow::on_pushButton_copy_sn_number_clicked()
{
    const QString text = ui->label_sn_number_show->text();
    // Only a real serial number: a translated "Unknown" may be nine
    // characters long too.
    if (!serialNumberSatisfiesRule(text)) {
        showToast(tr("Not illegal,Please regain!"));
        return;
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    showToast(tr("Copy Success!"));
}

void ParametersWindow::on_write_sn_number_pushbutton_clicked()
{
    const QDateTime now = m_clock();
    if (!SerialDate::isWritable(now)) {
        OrvDialogs::Request request;
        request.kind = OrvDialogs::Kind::Warning;
        request.parent = this;
        request.title = tr("Message");
        request.text = SerialDate::clockRefusal(now);
        OrvDialogs::askLater(request);
        return;
    }
    const QByteArray date = SerialDate::bytesOf(now);
    u8 payload[7] = { 0x07 };
    for (int i = 0; i < 6; ++i)
        payload[1 + i] = u8(date.at(i));
    Camera_Cmd_Message_Typedef msg;
    Cmd_14_Camera_Func7_Encode(&msg, payload);
    sendMessage(&msg);
}

#include "engineering/paramtoolsdialog.h"

#include "ui_paramtoolsdialog.h"

#include "config/settingkeys.h"
#include "dialogs/dialogs.h"
#include "engineering/engineeringbuttons.h"
#include "engineering/engineeringfonts.h"
#include "engineering/engineeringsettings.h"
#include "engineering/paramsetting.h"
#include "link/orvgimbal.h"
#include "protocol/commands.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"

#include <QPushButton>
#include <QSerialPort>
#include <QTimerEvent>

namespace {

const char *const kOwnButtons[] = {
    "saveParameters", "setParam1", "setParam2", "setParam3", "setParam4",
    "resetCurrentParam", "resetAllParams",
};

QString errorTitle()
{
    return QStringLiteral("错误");
}

} // namespace

ParamToolsDialog::ParamToolsDialog(QSerialPort *port, OrvGimbal *gimbal, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ParamToolsDialog)
    , m_port(port)
    , m_gimbal(gimbal)
{
    installEngineeringFontSubstitutions();
    ui->setupUi(this);
    setWindowTitle(tr("Parameter Debug"));
    // Cells change only through the editor, which checks the text and sends
    // the setting: never in place.
    for (QTableWidget *table : { ui->tableWidget, ui->tableWidget_2 })
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Return in a table must not press a button (saving to the gimbal's
    // flash among them): no button is a default one.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connectCommandButtons();
    if (m_gimbal && m_gimbal->isConnect())
        startPoll();
}

ParamToolsDialog::~ParamToolsDialog()
{
    delete ui;
}

int ParamToolsDialog::pollQueryLimit()
{
    return engineeringNumberSetting(OrvSettingKeys::ParamQueryLimit);
}

bool ParamToolsDialog::portOpen() const
{
    return m_port && m_port->isOpen();
}

void ParamToolsDialog::writeFrame(const QByteArray &frame)
{
    if (portOpen() && !frame.isEmpty())
        m_port->write(frame);
}

void ParamToolsDialog::refuseClosedPort()
{
    OrvDialogs::warning(this, errorTitle(), paramNotConnectedText());
}

void ParamToolsDialog::connectCommandButtons()
{
    for (const EngineeringButton &button : kEngineeringButtons) {
        if (std::find_if(std::begin(kOwnButtons), std::end(kOwnButtons), [&button](const char *n) {
                return qstrcmp(n, button.objectName) == 0;
            }) == std::end(kOwnButtons))
            continue;
        auto *widget = findChild<QPushButton *>(QLatin1String(button.objectName));
        Q_ASSERT(widget);
        if (!widget)
            continue;
        connect(widget, &QPushButton::clicked, this, [this, &button] {
            if (!portOpen()) {
                refuseClosedPort();
                return;
            }
            Camera_Cmd_Message_Typedef msg;
            button.encode(&msg, button.payload.data());
            writeFrame(packCmdFrame(getPackInstance(), &msg));
        });
    }
}

void ParamToolsDialog::queryAllParam()
{
    if (!portOpen())
        return;
    const u8 payload[] = { 0x00 };
    Camera_Cmd_Message_Typedef msg;
    Cmd_07_Params_Func0_Encode(&msg, payload);
    writeFrame(packCmdFrame(getPackInstance(), &msg));
}

QString ParamToolsDialog::sendSetParam(int row, int column, const QString &value, int table)
{
    return sendParamSetting(m_port, table, row, column, value);
}

void ParamToolsDialog::startPoll()
{
    // One poll at a time: a reconnection before the reply replaces it.
    stopPoll();
    m_queryTimerId = startTimer(kQueryIntervalMs, Qt::CoarseTimer);
}

void ParamToolsDialog::stopPoll()
{
    if (m_queryTimerId)
        killTimer(m_queryTimerId);
    m_queryTimerId = 0;
    m_unanswered = 0;
}

void ParamToolsDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_queryTimerId || !m_queryTimerId) {
        QDialog::timerEvent(event);
        return;
    }
    // The boot-loader flag is stored after the connection is announced, so
    // it is read here, at the tick.
    if (!m_gimbal || !m_gimbal->isConnect() || m_gimbal->inBootLoaderMode() || !portOpen()) {
        stopPoll();
        return;
    }
    if (m_unanswered >= pollQueryLimit()) {
        const int sent = m_unanswered;
        stopPoll();
        OrvDialogs::Request box;
        box.kind = OrvDialogs::Kind::Warning;
        box.parent = this;
        box.title = errorTitle();
        box.text = QStringLiteral("云台没有回复参数查询（已查询 %1 次）。"
                                  "请检查连接后点击“查询所有参数”重试。")
                       .arg(sent);
        OrvDialogs::askLater(box);
        return;
    }
    ++m_unanswered;
    queryAllParam();
}

void ParamToolsDialog::connectedChanged(bool connected)
{
    if (connected)
        startPoll();
    else
        stopPoll();
}

void ParamToolsDialog::receiveMsg(Camera_Cmd_Message_Typedef msg)
{
    if (msg.cmd != CMD_PARAMS || msg.len < 1 || msg.data[0] != 0x00)
        return;
    stopPoll();
    m_params = Params_Typedef::fromReplyPayload(
        QByteArray(reinterpret_cast<const char *>(msg.data), msg.len));
    fillTables();
}

void ParamToolsDialog::fillTables()
{
    for (int row = 0; row < kGeneralParamRows; ++row)
        ui->tableWidget->setItem(
            row, 0, new QTableWidgetItem(m_params.cellText(GeneralParamTable, row, 0)));
    for (int row = 0; row < kAxisParamRows; ++row) {
        for (int a = 0; a < kParamAxes; ++a)
            ui->tableWidget_2->setItem(
                row, a, new QTableWidgetItem(m_params.cellText(AxisParamTable, row, a)));
    }
}

void ParamToolsDialog::on_tableWidget_clicked(const QModelIndex &index)
{
    editCell(ui->tableWidget, GeneralParamTable, index);
}

void ParamToolsDialog::on_tableWidget_2_clicked(const QModelIndex &index)
{
    editCell(ui->tableWidget_2, AxisParamTable, index);
}

void ParamToolsDialog::editCell(QTableWidget *table, int tableNumber, const QModelIndex &index)
{
    const int row = index.row();
    const int column = index.column();
    const ParamRow *param = paramRow(tableNumber, row);
    if (!param)
        return;
    if (param->command < 0) {
        ParamSetting unused;
        OrvDialogs::warning(this, errorTitle(),
                            encodeParamSetting(tableNumber, row, column, QString(), &unused));
        return;
    }
    const QTableWidgetItem *item = table->item(row, column);
    QString text = item ? item->text() : QString();
    for (;;) {
        bool ok = false;
        text = OrvDialogs::getText(this, QStringLiteral("Param Settings"),
                                   QStringLiteral("Input Number:"), QLineEdit::Normal, text, &ok);
        if (!ok || text.isEmpty())
            return;
        const QString refusal = sendSetParam(row, column, text, tableNumber);
        if (refusal == paramNotConnectedText()) {
            refuseClosedPort();
            return;
        }
        if (refusal.isEmpty())
            break;
        // The editor opens again with the text the user typed.
        OrvDialogs::warning(this, errorTitle(), refusal);
    }
    // Shown as unconfirmed until the record the device sends back replaces it.
    auto *typed = new QTableWidgetItem(text);
    QFont font = typed->font();
    font.setItalic(true);
    typed->setFont(font);
    typed->setForeground(QColor(128, 128, 128));
    typed->setToolTip(QStringLiteral("已发送，等待云台确认"));
    typed->setData(Qt::UserRole, true);
    table->setItem(row, column, typed);
    queryAllParam();
}

void ParamToolsDialog::on_query_all_param_pushbutton_clicked()
{
    if (!portOpen()) {
        refuseClosedPort();
        return;
    }
    queryAllParam();
    startPoll();
}

void ParamToolsDialog::on_auto_turn_switch_pushbutton_clicked()
{
    if (!portOpen()) {
        refuseClosedPort();
        return;
    }
    const u8 payload[] = { 0x00, 0x01 };
    Camera_Cmd_Message_Typedef msg;
    Cmd_0e_Auto_Turn_Func0_Encode(&msg, payload);
    writeFrame(packCmdFrame(getPackInstance(), &msg));
}

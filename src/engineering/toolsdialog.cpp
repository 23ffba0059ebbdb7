#include "engineering/toolsdialog.h"

#include "ui_toolsdialog.h"

#include "config/settingkeys.h"
#include "dialogs/dialogs.h"
#include "engineering/consoletext.h"
#include "engineering/engineeringfonts.h"
#include "engineering/engineeringsettings.h"
#include "protocol/crc32.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"
#include "toast/stoast.h"

#include <QDebug>
#include <QDir>
#include <QSerialPort>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kToastMs = 2000;
constexpr quint8 kMonitorCommand = 0x0B;
constexpr quint8 kDebugCommand = 0xFF;
constexpr quint8 kAgeingTestFunction = 0xFF;

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

ToolsDialog::ToolsDialog(QSerialPort *port, Toast toast, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ToolsDialog)
    , m_port(port)
    , m_toast(std::move(toast))
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_lineCap(engineeringNumberSetting(OrvSettingKeys::ConsoleLineCap))
{
    installEngineeringFontSubstitutions();
    ui->setupUi(this);
    setWindowTitle(tr("Command Debug"));
    if (Utils *mirror = getPackInstance())
        connect(mirror, &Utils::sendCmdMessage, this, &ToolsDialog::receiveSendCmdMessage);
}

ToolsDialog::~ToolsDialog()
{
    delete ui;
}

bool ToolsDialog::portOpen() const
{
    return m_port && m_port->isOpen();
}

QString ToolsDialog::timeText() const
{
    return m_clock().toString(QStringLiteral("hh:mm:ss.zzz : "));
}

void ToolsDialog::showToast(const QString &text)
{
    m_lastToast = text;
    if (m_toast)
        m_toast(text);
    else
        SingleTonSToast::getInstance()->setMessageVDuration(text, kToastMs);
}

QString ToolsDialog::showTimeAndDatas(bool isSend, const QByteArray &frame) const
{
    const QString hex = hexText(frame);
    QString wrapped;
    if (isSend) {
        QString text = QStringLiteral("发= %1").arg(hex);
        // A frame built while no device is connected never reaches the wire.
        if (!portOpen())
            text += QStringLiteral(" （未发送：设备未连接）");
        wrapped = QStringLiteral("<font style='color:rgb(255,25,25);'>%1</font>").arg(text);
    } else {
        wrapped = QStringLiteral("<font style='color:rgb(25, 25, 255);'>%1</font>")
                      .arg(QStringLiteral("收= %1").arg(hex));
    }
    return timeText() + wrapped;
}

QString ToolsDialog::showMsgTimeAndDatas(const Camera_Cmd_Message_Typedef &msg) const
{
    return ConsoleText::deviceMessageLine(
        timeText(), QByteArray(reinterpret_cast<const char *>(msg.data), msg.len));
}

void ToolsDialog::appendLine(QTextBrowser *log, const QString &html)
{
    log->append(html);
    // Trimmed in chunks of a tenth of the cap: dropping one line per append
    // costs a re-layout each time.
    QTextDocument *doc = log->document();
    const int chunk = qMax(1, m_lineCap / 10);
    if (doc->blockCount() <= m_lineCap + chunk)
        return;
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::Start);
    const QTextBlock keepFrom = doc->findBlockByNumber(doc->blockCount() - m_lineCap);
    cursor.setPosition(keepFrom.position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ToolsDialog::receiveSendCmdMessage(QByteArray cmdMsg)
{
    if (showSend)
        appendLine(ui->textBrowser, showTimeAndDatas(true, cmdMsg));
}

void ToolsDialog::receiveMsg(Camera_Cmd_Message_Typedef msg)
{
    const int len = qMin<int>(msg.len, CAMERA_CMD_MAX_PAYLOAD);
    if (showReceive && (msg.cmd != kMonitorCommand || showHeartBeat)) {
        QByteArray frame;
        frame.append(char(0xAA)).append(char(0xCC));
        frame.append(reinterpret_cast<const char *>(msg.crc_data), len + 3);
        frame.append(char(msg.crc));
        appendLine(ui->textBrowser, showTimeAndDatas(false, frame));
    }
    if (msg.cmd == kDebugCommand && len > 0 && msg.data[0] != kAgeingTestFunction)
        appendLine(ui->textBrowser_debug_msg, showMsgTimeAndDatas(msg));
}

void ToolsDialog::connectedChanged(bool)
{
}

void ToolsDialog::on_clearAllDatas_clicked()
{
    ui->textBrowser->clear();
}

void ToolsDialog::on_clear_msg_pushbutton_clicked()
{
    ui->textBrowser_debug_msg->clear();
}

void ToolsDialog::on_saveAllDatas_clicked()
{
    saveLog(ui->textBrowser, "OrvLogs-");
}

void ToolsDialog::on_save_msg_pushbutton_clicked()
{
    saveLog(ui->textBrowser_debug_msg, "OrvMSG-");
}

void ToolsDialog::saveLog(QTextBrowser *log, const char *prefix)
{
    const QString text = log->toPlainText();
    const QString time = m_clock().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QString dir = OrvDialogs::getExistingDirectory(
        this, tr("Open Directory"), QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QLatin1String(prefix) + time
        + QStringLiteral(".txt");
    QString error;
    if (!ConsoleText::appendLogFile(path, text, &error)) {
        qWarning().noquote() << "console log not saved:" << path << error;
        OrvDialogs::Request box;
        box.kind = OrvDialogs::Kind::Warning;
        box.parent = this;
        box.title = QStringLiteral("错误");
        box.text = QStringLiteral("保存失败，请联系开发人员");
        box.buttons = QMessageBox::Yes;
        OrvDialogs::ask(box);
    }
}

void ToolsDialog::on_pushButton_send_any_msg_clicked()
{
    const QString typed = ui->lineEdit_wirte_crc_msg->text();
    if (typed.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    if (!ConsoleText::readHex(typed, &bytes, &error)) {
        showToast(error);
        return;
    }
    bytes = ConsoleText::withoutHeader(bytes);
    if (bytes.size() < 4) {
        showToast(QStringLiteral("输入数据不合法：至少 4 个字节（命令、两个长度字节、数据），"
                                 "现有 %1 个")
                      .arg(bytes.size()));
        return;
    }
    const int payloadLength = bytes.size() - 3;
    if (payloadLength > CAMERA_CMD_MAX_PAYLOAD) {
        showToast(QStringLiteral("输入数据不合法：数据最多 %1 字节，现有 %2 字节")
                      .arg(CAMERA_CMD_MAX_PAYLOAD)
                      .arg(payloadLength));
        return;
    }
    if (!portOpen()) {
        showToast(QStringLiteral("设备未连接，命令未发送"));
        return;
    }
    // The typed length bytes are replaced by the payload's real length.
    const QByteArray frame = buildCmdFrame(getPackInstance(), u8(bytes.at(0)), bytes.mid(3));
    if (!frame.isEmpty())
        m_port->write(frame);
}

void ToolsDialog::on_pushButton_calculate_crc_clicked()
{
    const QString typed = ui->lineEdit_wirte_crc_msg->text();
    if (typed.isEmpty())
        return;
    QByteArray bytes;
    QString error;
    if (!ConsoleText::readHex(typed, &bytes, &error)) {
        ui->lineEdit_crc_result->clear();
        showToast(error);
        return;
    }
    bytes = ConsoleText::withoutHeader(bytes);
    if (bytes.isEmpty()) {
        ui->lineEdit_crc_result->clear();
        showToast(QStringLiteral("输入数据不合法：请输入命令、长度和数据的十六进制字节"));
        return;
    }
    for (const char b : qAsConst(bytes))
        qDebug().noquote() << QStringLiteral("=========") + QString::number(quint8(b));
    const u32 crc = get_crc32(reinterpret_cast<const u8 *>(bytes.constData()), u32(bytes.size()));
    ui->lineEdit_crc_result->setText(QString::number(crc & 0xFF, 16).toUpper());
}

void ToolsDialog::on_checkBox_prevent_receive_clicked(bool checked)
{
    showReceive = !checked;
}

void ToolsDialog::on_checkBox_prevent_send_clicked(bool checked)
{
    showSend = !checked;
}

void ToolsDialog::on_checkBox_prevent_heart_beat_clicked(bool checked)
{
    showHeartBeat = !checked;
}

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
#include <QScrollBar>
#include <QSerialPort>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int kToastMs = 2000;
constexpr quint8 kMonitorCommand = 0x0B;
constexpr quint8 kDebugCommand = 0xFF;
constexpr quint8 kAgeingTestFunction = 0xFF;

// Lines wait this long before they are shown, so a burst of frames costs one
// document edit. It is a real interval, not a zero-time timer: a batch made
// at once could run before the port writes the frame that was just sent.
constexpr int kFlushIntervalMs = 40;
// While the port still holds bytes for the wire, the batch waits this much
// longer, at most kMaxFlushDeferrals times in a row (a port that never
// drains must not hold the log back).
constexpr int kDeferredFlushMs = 2;
constexpr int kMaxFlushDeferrals = 25;

const QString kTimeFormat = QStringLiteral("hh:mm:ss.zzz : ");

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A frame line after its time stamp: the direction, the bytes, and for a
// frame built while no device was connected, that it never reached the wire.
struct FrameText
{
    QString text;
    QColor colour;
};

FrameText frameText(bool isSend, bool portOpen, const QByteArray &frame)
{
    if (!isSend)
        return { QStringLiteral("收= %1").arg(hexText(frame)), QColor(25, 25, 255) };
    QString text = QStringLiteral("发= %1").arg(hexText(frame));
    if (!portOpen)
        text += QStringLiteral(" （未发送：设备未连接）");
    return { text, QColor(255, 25, 25) };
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
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &ToolsDialog::flushPendingLater);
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
    return m_clock().toString(kTimeFormat);
}

void ToolsDialog::showToast(const QString &text)
{
    m_lastToast = text;
    if (m_toast)
        m_toast(text);
    else
        SingleTonSToast::getInstance()->setMessageVDuration(text, kToastMs);
}

QString ToolsDialog::frameLine(const QDateTime &time, bool isSend, bool portOpen,
                               const QByteArray &frame) const
{
    const FrameText body = frameText(isSend, portOpen, frame);
    return time.toString(kTimeFormat).toHtmlEscaped()
        + QStringLiteral("<font style='color:%1;'>%2</font>")
              .arg(body.colour.name(), body.text.toHtmlEscaped());
}

QString ToolsDialog::showTimeAndDatas(bool isSend, const QByteArray &frame) const
{
    return frameLine(m_clock(), isSend, portOpen(), frame);
}

QString ToolsDialog::showMsgTimeAndDatas(const Camera_Cmd_Message_Typedef &msg) const
{
    return ConsoleText::deviceMessageLine(
        timeText(), QByteArray(reinterpret_cast<const char *>(msg.data), msg.len));
}

void ToolsDialog::queueLine(LineKind kind, QByteArray bytes, bool portOpen)
{
    m_pending.append(PendingLine { kind, m_clock(), std::move(bytes), portOpen });
    // Only an event loop that does not run lets the queue grow this long:
    // the cap would drop the older lines anyway.
    if (m_pending.size() >= m_lineCap) {
        flushPending();
        return;
    }
    if (!m_flushTimer.isActive())
        m_flushTimer.start(kFlushIntervalMs);
}

void ToolsDialog::flushPendingLater()
{
    // QSerialPort::write only queues the bytes; the event loop writes them.
    // A frame on its way to the wire goes first.
    if (portOpen() && m_port->bytesToWrite() > 0 && m_flushDeferrals < kMaxFlushDeferrals) {
        ++m_flushDeferrals;
        m_flushTimer.start(kDeferredFlushMs);
        return;
    }
    flushPending();
}

void ToolsDialog::flushPending()
{
    m_flushTimer.stop();
    m_flushDeferrals = 0;
    if (m_pending.isEmpty())
        return;
    QVector<const PendingLine *> frames;
    QVector<const PendingLine *> messages;
    frames.reserve(m_pending.size());
    for (const PendingLine &line : qAsConst(m_pending)) {
        if (inFrameLog(line.kind))
            frames.append(&line);
        else
            messages.append(&line);
    }
    appendBatch(ui->textBrowser, frames);
    appendBatch(ui->textBrowser_debug_msg, messages);
    m_pending.clear();
}

void ToolsDialog::dropPending(LineKind kind)
{
    const bool frameLog = inFrameLog(kind);
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [frameLog](const PendingLine &line) {
                                       return inFrameLog(line.kind) == frameLog;
                                   }),
                    m_pending.end());
    if (m_pending.isEmpty())
        m_flushTimer.stop();
}

void ToolsDialog::appendBatch(QTextBrowser *log, const QVector<const PendingLine *> &lines)
{
    if (lines.isEmpty())
        return;
    QScrollBar *bar = log->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    int first = 0;
    if (lines.size() >= m_lineCap) {
        // The cap keeps none of the older lines: they are never laid out.
        log->clear();
        first = lines.size() - m_lineCap;
    }
    QTextDocument *doc = log->document();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    bool empty = doc->isEmpty();
    const QTextCharFormat plain;
    for (int i = first; i < lines.size(); ++i) {
        const PendingLine &line = *lines.at(i);
        if (!empty)
            cursor.insertBlock(QTextBlockFormat(), plain);
        empty = false;
        const QString time = line.time.toString(kTimeFormat);
        if (line.kind == LineKind::DeviceMessage) {
            cursor.insertHtml(ConsoleText::deviceMessageLine(time, line.bytes));
            continue;
        }
        // Formats rather than markup: a block frame's line is over 500
        // characters, and parsing it as HTML costs more than the rest.
        const FrameText body = frameText(line.kind == LineKind::Sent, line.portOpen, line.bytes);
        QTextCharFormat coloured;
        coloured.setForeground(body.colour);
        cursor.insertText(time, plain);
        cursor.insertText(body.text, coloured);
    }
    cursor.endEditBlock();

    // Trimmed in chunks of a tenth of the cap, in an edit of its own (one
    // edit spanning both ends of the log would lay all of it out again).
    const int chunk = qMax(1, m_lineCap / 10);
    if (doc->blockCount() > m_lineCap + chunk) {
        QTextCursor trim(doc);
        trim.movePosition(QTextCursor::Start);
        const QTextBlock keepFrom = doc->findBlockByNumber(doc->blockCount() - m_lineCap);
        trim.setPosition(keepFrom.position(), QTextCursor::KeepAnchor);
        trim.removeSelectedText();
    }
    if (atBottom)
        bar->setValue(bar->maximum());
}

void ToolsDialog::receiveSendCmdMessage(QByteArray cmdMsg)
{
    if (showSend)
        queueLine(LineKind::Sent, std::move(cmdMsg), portOpen());
}

void ToolsDialog::receiveMsg(Camera_Cmd_Message_Typedef msg)
{
    const int len = qMin<int>(msg.len, CAMERA_CMD_MAX_PAYLOAD);
    if (showReceive && (msg.cmd != kMonitorCommand || showHeartBeat)) {
        QByteArray frame;
        frame.reserve(len + 6);
        frame.append(char(0xAA)).append(char(0xCC));
        frame.append(reinterpret_cast<const char *>(msg.crc_data), len + 3);
        frame.append(char(msg.crc));
        queueLine(LineKind::Received, std::move(frame));
    }
    if (msg.cmd == kDebugCommand && len > 0 && msg.data[0] != kAgeingTestFunction)
        queueLine(LineKind::DeviceMessage,
                  QByteArray(reinterpret_cast<const char *>(msg.data), len));
}

void ToolsDialog::connectedChanged(bool)
{
}

void ToolsDialog::on_clearAllDatas_clicked()
{
    dropPending(LineKind::Sent);
    ui->textBrowser->clear();
}

void ToolsDialog::on_clear_msg_pushbutton_clicked()
{
    dropPending(LineKind::DeviceMessage);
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
    // The file holds every line received so far, shown or still waiting.
    flushPending();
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

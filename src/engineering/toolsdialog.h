#pragma once

#include "protocol/protocoltypes.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QSerialPort;
class QTextBrowser;

namespace Ui {
class ToolsDialog;
}

// The command console: every frame sent to the device and received from it,
// one time-stamped line each, and the device's own messages (command 0xFF)
// in a second log; a frame typed in hexadecimal sent, its check byte
// computed; either log saved to a text file. Each log keeps the newest
// `/config/console_line_cap` lines.
class ToolsDialog : public QDialog
{
    Q_OBJECT

public:
    using Toast = std::function<void(const QString &text)>;
    using Clock = std::function<QDateTime()>;

    // `toast` shows a short message (the application's toast when empty).
    explicit ToolsDialog(QSerialPort *port, Toast toast = {}, QWidget *parent = nullptr);
    ~ToolsDialog() override;

    // The clock of the time stamps and file names; tests fix one.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    int lineCap() const { return m_lineCap; }
    QString lastToast() const { return m_lastToast; }

    QString showTimeAndDatas(bool isSend, const QByteArray &frame) const;
    QString showMsgTimeAndDatas(const Camera_Cmd_Message_Typedef &msg) const;

public slots:
    void receiveMsg(Camera_Cmd_Message_Typedef msg);
    void connectedChanged(bool connected);

private slots:
    void receiveSendCmdMessage(QByteArray cmdMsg);
    void on_clearAllDatas_clicked();
    void on_saveAllDatas_clicked();
    void on_clear_msg_pushbutton_clicked();
    void on_save_msg_pushbutton_clicked();
    void on_pushButton_send_any_msg_clicked();
    void on_checkBox_prevent_receive_clicked(bool checked);
    void on_checkBox_prevent_send_clicked(bool checked);
    void on_pushButton_calculate_crc_clicked();
    void on_checkBox_prevent_heart_beat_clicked(bool checked);

private:
    QString timeText() const;
    void appendLine(QTextBrowser *log, const QString &html);
    void saveLog(QTextBrowser *log, const char *prefix);
    void showToast(const QString &text);
    bool portOpen() const;

    Ui::ToolsDialog *ui;
    QSerialPort *m_port;
    Toast m_toast;
    Clock m_clock;
    QString m_lastToast;
    int m_lineCap;
    bool showSend = true;
    bool showReceive = true;
    bool showHeartBeat = true;
};

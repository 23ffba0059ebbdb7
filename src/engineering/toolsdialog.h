#pragma once

#include "protocol/protocoltypes.h"

#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <QVector>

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
//
// A frame is only recorded when it is handed over (its time, its bytes,
// whether the port was open; the filters decide then whether it is kept):
// frames are sent and received on the GUI thread, often on an upgrade's
// critical path, so the lines are formatted and appended later, in batches,
// when the link is idle.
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
    // Lines recorded but not shown yet.
    int pendingLineCount() const { return m_pending.size(); }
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
    enum class LineKind { Sent, Received, DeviceMessage };
    struct PendingLine
    {
        LineKind kind;
        QDateTime time;
        QByteArray bytes; // the frame, or a device message's payload
        bool portOpen;    // for a sent frame: whether it reached the wire
    };
    static bool inFrameLog(LineKind kind) { return kind != LineKind::DeviceMessage; }

    QString timeText() const;
    QString frameLine(const QDateTime &time, bool isSend, bool portOpen,
                      const QByteArray &frame) const;
    void queueLine(LineKind kind, QByteArray bytes, bool portOpen = true);
    void flushPendingLater();
    void flushPending();
    void appendBatch(QTextBrowser *log, const QVector<const PendingLine *> &lines);
    void dropPending(LineKind kind);
    void saveLog(QTextBrowser *log, const char *prefix);
    void showToast(const QString &text);
    bool portOpen() const;

    Ui::ToolsDialog *ui;
    QSerialPort *m_port;
    Toast m_toast;
    Clock m_clock;
    QString m_lastToast;
    int m_lineCap;
    QVector<PendingLine> m_pending;
    QTimer m_flushTimer;
    int m_flushDeferrals = 0;
    bool showSend = true;
    bool showReceive = true;
    bool showHeartBeat = true;
};

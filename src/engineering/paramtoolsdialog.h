#pragma once

#include "engineering/paramstypedef.h"
#include "protocol/protocoltypes.h"

#include <QDialog>
#include <QModelIndex>

class OrvGimbal;
class QSerialPort;
class QTableWidget;

namespace Ui {
class ParamToolsDialog;
}

// The factory's parameter editor: the gimbal's parameter record in two
// tables (general, and per axis roll/pitch/yaw), one cell edited at a time
// through an input box, and the buttons that save, query, select groups and
// restore defaults. While the gimbal is connected in normal mode and no
// record has come, it asks for the record every 550 ms, and gives up after a
// set number of unanswered queries.
class ParamToolsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kQueryIntervalMs = 550;

    // `gimbal` says whether the device is connected and in its boot loader.
    ParamToolsDialog(QSerialPort *port, OrvGimbal *gimbal, QWidget *parent = nullptr);
    ~ParamToolsDialog() override;

    const Params_Typedef &params() const { return m_params; }
    // The id of the running query timer, 0 while idle.
    int queryTimerId() const { return m_queryTimerId; }
    // Queries sent by the running poll that no record answered yet.
    int unansweredQueries() const { return m_unanswered; }

    // Sends the record query (0x07/0x00).
    void queryAllParam();
    // Sends the edit of one cell (table 1 general, 2 per axis); returns why
    // nothing was sent, or an empty string.
    QString sendSetParam(int row, int column, const QString &value, int table);

    // How many unanswered queries end a poll (a setting).
    static int pollQueryLimit();

public slots:
    void receiveMsg(Camera_Cmd_Message_Typedef msg);
    void connectedChanged(bool connected);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void on_tableWidget_2_clicked(const QModelIndex &index);
    void on_tableWidget_clicked(const QModelIndex &index);
    void on_query_all_param_pushbutton_clicked();
    void on_auto_turn_switch_pushbutton_clicked();

private:
    void startPoll();
    void stopPoll();
    bool portOpen() const;
    void editCell(QTableWidget *table, int tableNumber, const QModelIndex &index);
    void fillTables();
    void connectCommandButtons();
    void writeFrame(const QByteArray &frame);
    void refuseClosedPort();

    Ui::ParamToolsDialog *ui;
    QSerialPort *m_port;
    OrvGimbal *m_gimbal;
    Params_Typedef m_params;
    int m_queryTimerId = 0;
    int m_unanswered = 0;
};

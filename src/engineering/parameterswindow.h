#pragma once

#include "engineering/monitorreport.h"
#include "engineering/serialdate.h"
#include "protocol/protocoltypes.h"

#include <QGroupBox>
#include <QString>

#include <functional>
#include <vector>

class OrvGimbal;
class QLabel;
class QSerialPort;

namespace Ui {
class ParametersWindow;
}

// The gimbal's engineering window: its live monitor report on the left, the
// calibration and parameter commands in tabs on the right (shown only in the
// engineering edition). A new window switches the report on 400 ms after it
// opens and after every connect, unless a report arrives first.
class ParametersWindow : public QGroupBox
{
    Q_OBJECT

public:
    using Toast = std::function<void(const QString &text)>;

    // `gimbal` tells whether the device is in its boot loader; `toast` shows
    // a short message (the application's toast when left empty).
    ParametersWindow(QSerialPort *port, OrvGimbal *gimbal, bool isUserAppUI, Toast toast = {});
    ~ParametersWindow() override;

    static QString getGimbalStateStr(quint8 state);
    static QString getGimbalBalanceState(quint8 code);

    const Imu_Monitor_Typedef &monitor() const { return m_imuMonitor; }
    QString lastToast() const { return m_lastToast; }
    // The id of the pending switch-on timer, 0 when none is pending.
    int pendingSwitchOnTimer() const { return m_imuTimerId; }

    // The clock the serial-number write reads; tests set a fixed one.
    void setClock(SerialDate::Clock clock) { m_clock = std::move(clock); }

    void sendMessage(Camera_Cmd_Message_Typedef *msg);
    void sendImuEnableSwitch(quint8 on);
    void queryAllParam();
    // One parameter cell's edit, framed as the parameter dialog frames it;
    // returns why nothing was sent, or an empty string.
    QString sendSetParam(int row, int column, const QString &value, int table);
    static QByteArray floatTextToBytes(const QString &text);

public slots:
    void connectedChanged(bool connected);
    void receiveMsg(Camera_Cmd_Message_Typedef msg);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void on_pushButton_copy_sn_number_clicked();
    void on_write_sn_number_pushbutton_clicked();

private:
    void armSwitchOn();
    void stopSwitchOn();
    void showToast(const QString &text);
    void showMonitor(const Imu_Monitor_Typedef &report);
    void receiveSerialNumber(const Camera_Cmd_Message_Typedef &msg);
    void connectCommandButtons();
    void collectValueLabels();

    Ui::ParametersWindow *ui;
    QSerialPort *m_port;
    OrvGimbal *m_gimbal;
    Toast m_toast;
    QString m_lastToast;
    Imu_Monitor_Typedef m_imuMonitor;
    int m_imuTimerId = 0;
    SerialDate::Clock m_clock = &SerialDate::systemNow;

    // The value labels of the axis rows, in report order, roll-pitch-yaw.
    struct AxisRow {
        QLabel *roll;
        QLabel *pitch;
        QLabel *yaw;
    };
    std::vector<AxisRow> m_axisRows;
    std::vector<QLabel *> m_flagLabels;
};

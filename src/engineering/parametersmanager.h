#pragma once

#include "engineering/serialdate.h"
#include "protocol/commands.h"
#include "protocol/protocoltypes.h"

#include <QObject>
#include <QSet>
#include <QString>

class OrvGimbal;
class QSerialPort;

// The focus motor's last state record (reply 0x15/0x0B), bytes 1 to 7 of its
// payload in wire order.
struct Ffw_Info_Typedef {
    u8 version = 0;
    u8 speed = 0;
    u8 smooth = 0;
    u8 strokeCaliState = 0; // 1 = calibrated
    u8 abCaliState = 0;     // 1 = calibrated
    u8 batPercent = 0;
    u8 errorCode = 0;
};

// Sends the focus motor's commands (0x15) and the gimbal's two sensor
// calibrations (0x0A) for QML, and handles their replies whoever sent the
// command: acknowledgements become a message box, the focus motor's state,
// control value and serial number go into the device model.
class ParametersManager : public QObject
{
    Q_OBJECT

public:
    ParametersManager(QSerialPort *port, OrvGimbal *gimbal);
    ~ParametersManager() override;

    Q_INVOKABLE void sendFocusCaliElecDegree();
    Q_INVOKABLE void sendFocusQueryInfo();
    Q_INVOKABLE void sendFocusControlSpeed(uchar speed);
    Q_INVOKABLE void sendFocusSmoothness(uchar smooth);
    Q_INVOKABLE void sendFocusWriteSNNumber();
    Q_INVOKABLE void sendFocusQuerySNNumber();
    Q_INVOKABLE void sendFocusEnterTestMode();
    Q_INVOKABLE void sendGimbalGyroCalibration();
    Q_INVOKABLE void sendGimbalAccCalibration();

    // The clock the serial-number write reads; tests set a fixed one.
    void setClock(SerialDate::Clock clock) { m_clock = std::move(clock); }

    const Ffw_Info_Typedef &focusInformation() const { return m_focusInformation; }

public slots:
    void receiveCmdMsg(Camera_Cmd_Message_Typedef parseState);

private:
    void send(Camera_Cmd_Encoder encode, const u8 *payload);
    // Sends a command that carries the guard word, or says why it cannot.
    void sendGuarded(Camera_Cmd_Encoder encode, u8 function);
    // An information box after the current event; none while the same box
    // is open or already waiting to open.
    void showBoxOnce(const QString &title, const QString &text);

    void receiveFocusReply(const Camera_Cmd_Message_Typedef &msg);
    void receiveFocusState(const Camera_Cmd_Message_Typedef &msg);
    void receiveFocusSerialNumber(const Camera_Cmd_Message_Typedef &msg);

    QSerialPort *m_port;
    OrvGimbal *m_gimbal;
    Ffw_Info_Typedef m_focusInformation;
    SerialDate::Clock m_clock = &SerialDate::systemNow;
    QSet<QString> m_boxesShown;
};

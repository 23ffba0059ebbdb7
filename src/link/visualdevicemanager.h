#pragma once

#include <QObject>

class OrvGimbal;
class QSerialPort;

// Shows an imaginary device without any hardware: the partner's RK-M5 gimbal
// in boot-loader mode, with a serial number and board versions, written into
// the device model exactly as the connect handshake and the boot loader's
// info reply would write them. No byte goes to or comes from the port; the
// simulation lasts until the next reset of the device model or a real
// device's connect reply.
class VisualDeviceManager : public QObject
{
    Q_OBJECT

public:
    // Neither object is taken over. The port is kept only so that the
    // manager is built like the other managers of the link.
    VisualDeviceManager(QSerialPort *port, OrvGimbal *gimbal);
    ~VisualDeviceManager() override;

    Q_INVOKABLE void connectWithVisualDevice();
    void initVisualDevice();

private:
    OrvGimbal *m_gimbal;
    QSerialPort *m_port;
};

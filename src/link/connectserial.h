#pragma once

#include "link/serialportlister.h"
#include "protocol/protocoltypes.h"

#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <memory>

class DatabaseBarcode;
class OrvGimbal;
class QTimer;
class QTimerEvent;

// The one serial link between the application and a device. It looks for a
// supported USB serial port every 200 ms, opens it and sends the connect
// command; a device that answers within 400 ms is connected, and from then on
// the port is checked every 500 ms. When the port disappears, stops being
// held or reports a read or resource error, the device model is reset and the
// search starts again. Every frame that arrives is broadcast as receiveOneMsg;
// the handshake's own slot receiveAnyCmd is connected first, so it has
// updated the device model before any other receiver sees the frame.
// A frame left incomplete for longer than the longest frame takes is given
// up, and the link's own frames are not written while a device leaves the
// write buffer full. A port that cannot be opened is reported by
// portOpenFailed; the link itself never asks the user anything.
class ConnectSerial : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDetectionIntervalMs = 200;
    static constexpr int kConnectTimeoutMs = 400;
    static constexpr int kWatchIntervalMs = 500;

    // How long a frame may stay incomplete before the parser gives it up. The
    // parser waits for a frame's announced length whatever happens; a device
    // that stops in mid-frame would otherwise have its next frames swallowed
    // as the rest of the dead one. The longest frame the parser accepts (a
    // 300-byte payload and 6 bytes around it, 10 bits a byte at 115200 baud)
    // takes 27 ms on the wire. The margin covers a USB bridge that holds bytes
    // back for its latency timer (16 ms on common bridges), a device that
    // pauses while it builds a reply or writes its flash, and a loaded
    // machine.
    static constexpr int kLongestFrameWireMs
        = ((CAMERA_CMD_MAX_PAYLOAD + CAMERA_CMD_FRAME_OVERHEAD) * 10 * 1000 + 115199) / 115200;
    static constexpr int kIncompleteFrameMarginMs = 250;
    static constexpr int kIncompleteFrameTimeoutMs = kLongestFrameWireMs + kIncompleteFrameMarginMs;

    // The most bytes that may wait in the port's write buffer for the link to
    // still add a frame of its own. The link's frames are 7 and 8 bytes and
    // the longest frame anything sends is 268; a device that has left 4 KiB
    // unread (0.36 s of wire time, after the system's own buffer has filled)
    // has stopped reading, and every connect reply it floods us with would
    // otherwise queue one more serial-number query, without end.
    static constexpr qint64 kMaxPendingWriteBytes = 4096;

    // `lister` defaults to the system's ports plus those declared in
    // ORV_EXTRA_SERIAL_PORTS.
    ConnectSerial(QSerialPort *port, OrvGimbal *gimbal, DatabaseBarcode *database,
                  std::unique_ptr<SerialPortLister> lister = nullptr);
    ~ConnectSerial() override;

    // (Re)starts the search from scratch: stops all three timers, closes the
    // port, resets the device model and starts detection.
    void startDetectDeviceTimer();
    void cancelDetectDeviceTimer();
    bool open_port(const QString &name);
    void start_connect_hw();
    void CMD_Send_Connect();
    void sendQuerySerialNumber();
    void orvGimbalConnected(const Camera_Cmd_Message_Typedef &msg);

    // Which timers run, for the link's own diagnostics and its tests.
    bool isDetecting() const { return m_detectTimerId != 0; }
    bool isWaitingForConnectReply() const { return m_connectTimeoutTimerId != 0; }
    bool isWatching() const { return m_watchTimerId != 0; }
    // True while the parser holds the beginning of a frame.
    bool isAssemblingFrame() const;

signals:
    void receiveOneMsg(Camera_Cmd_Message_Typedef msg);
    // A candidate port that could not be opened, with the port's error and
    // its text; emitted at every attempt, so whoever tells the user decides
    // how often to do so.
    void portOpenFailed(const QString &portName, QSerialPort::SerialPortError reason,
                        const QString &reasonText);

public slots:
    void receiveData();
    void receiveAnyCmd(Camera_Cmd_Message_Typedef msg);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum class TimerKind { Detection, ConnectTimeout, Watch };

    void startTimerOfKind(TimerKind kind);
    void stopTimerOfKind(TimerKind kind);
    int &timerId(TimerKind kind);

    void detectionTick();
    void connectTimeoutTick();
    void watchTick();
    bool openCandidate(const QString &name);
    void reportOpenFailure(const QString &name);
    void resetLinkAndSearch();
    bool portIsHeldOpen(const QString &name) const;
    void portErrorOccurred(QSerialPort::SerialPortError error);
    void lostPortAfterError(quint64 openCount);
    void receiveSerialNumber(const Camera_Cmd_Message_Typedef &msg);
    void writeFrame(const QByteArray &frame);
    void resetParser();
    void watchIncompleteFrame(bool frameStarted);
    void dropIncompleteFrame();

    QSerialPort *m_port;
    OrvGimbal *m_gimbal;
    DatabaseBarcode *m_database;
    std::unique_ptr<SerialPortLister> m_lister;
    QList<SerialPortIdentity> m_candidatePorts;
    int m_watchTimerId = 0;
    int m_detectTimerId = 0;
    int m_connectTimeoutTimerId = 0;
    Camera_Cmd_Message_Typedef m_receiveRecord;
    Camera_Cmd_Parse_Status_Typedef m_parseStatus;
    // Runs while a frame is incomplete, from the arrival of its first byte.
    QTimer *m_incompleteFrameTimer;
    // Counts the ports opened, so that a queued reaction to a port error
    // never closes a port that was opened after the error.
    quint64 m_openCount = 0;
    bool m_lossPending = false;
    // Set while the link's frames are dropped for a full write buffer, so
    // that the debug line is written once per episode.
    bool m_droppingWrites = false;
};

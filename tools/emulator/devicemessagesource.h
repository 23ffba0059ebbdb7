#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class EmulatorDevice;
class QTimer;

// The gimbal's own debug messages (command 0xFF: the level, then ASCII text).
// `sampleMessages` covers what the console must show safely: the three
// levels and an unknown one, markup, bytes over 0x7F and control bytes, and
// an empty payload. Sent on demand, or one after another every interval.
class DeviceMessageSource : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 kCommand = 0xFF;

    explicit DeviceMessageSource(EmulatorDevice &device);

    static QList<QByteArray> sampleMessages();

    // One message: `level` followed by `text`.
    void send(quint8 level, const QByteArray &text);
    // The next sample message, round and round.
    void sendNext();
    // Every `intervalMs` (0 stops).
    void setInterval(int intervalMs);

private:
    EmulatorDevice &m_device;
    QTimer *m_timer;
    int m_next = 0;
};

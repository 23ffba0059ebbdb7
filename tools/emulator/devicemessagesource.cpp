/*
 * Sends debug messages through the device's ordinary reply path, so the fault shaping applies to
 * them too. Manual and timed sending of samples share one position in the list.
 */
#include "devicemessagesource.h"

#include "emulatordevice.h"

#include <QTimer>

DeviceMessageSource::DeviceMessageSource(EmulatorDevice &device)
    : QObject(&device)
    , m_device(device)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &DeviceMessageSource::sendNext);
}

QList<QByteArray> DeviceMessageSource::sampleMessages()
{
    // Explicit lengths keep the leading zero level byte. The literals are split so that a hex
    // escape does not swallow a following hex digit, such as the b of "battery".
    return {
        QByteArray("\x02" "IMU ready, 1000 Hz", 19),
        QByteArray("\x01" "battery low: 3.41 V", 20),
        QByteArray("\x00" "motor <yaw> & stall", 20),
        QByteArray("\x05" "level five", 11),
        QByteArray("\x02" "temp \xb0" "C\x0d\x0a", 10),
        QByteArray(),
    };
}

void DeviceMessageSource::send(quint8 level, const QByteArray &text)
{
    m_device.sendReply(kCommand, QByteArray(1, char(level)) + text);
}

void DeviceMessageSource::sendNext()
{
    const QList<QByteArray> samples = sampleMessages();
    m_device.sendReply(kCommand, samples.at(m_next));
    // Wraps after the last of the six samples: (5 + 1) % 6 is 0.
    m_next = (m_next + 1) % samples.size();
}

void DeviceMessageSource::setInterval(int intervalMs)
{
    if (intervalMs <= 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(intervalMs);
}

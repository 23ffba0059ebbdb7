#include "focusmotorfamily.h"

#include "emulatordevice.h"

#include <QTimer>

EmulatedFocusMotor::EmulatedFocusMotor(EmulatorDevice &device)
    : QObject(&device)
    , m_device(device)
    , m_controlTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("focus"));
    m_controlTimer->setInterval(100);
    connect(m_controlTimer, &QTimer::timeout, this, [this] {
        m_controlValue = (m_controlValue + 37) % 4096;
        reportControl(m_controlValue);
    });
    connect(&device, &EmulatorDevice::pluggedInChanged, this, [this](bool in) {
        if (!in) {
            m_controlTimer->stop();
            m_state.testMode = false;
        }
    });
}

EmulatedFocusMotor *EmulatedFocusMotor::of(EmulatorDevice &device)
{
    return device.findChild<EmulatedFocusMotor *>(QStringLiteral("focus"),
                                                  Qt::FindDirectChildrenOnly);
}

void EmulatedFocusMotor::reportControl(qint32 value)
{
    QByteArray payload(1, char(0x03));
    for (int shift = 0; shift < 32; shift += 8)
        payload.append(char((quint32(value) >> shift) & 0xFF));
    m_device.sendReply(kCommand, payload);
}

void EmulatedFocusMotor::acknowledge(const QByteArray &payload)
{
    for (int i = 0; i <= m_state.extraAcks; ++i)
        m_device.sendReply(kCommand, payload);
}

bool EmulatedFocusMotor::guardWordMatches(const EmulatorFrame &frame) const
{
    if (frame.payload.size() < 3)
        return false;
    const quint16 word = quint16(quint8(frame.payload.at(1)) | quint8(frame.payload.at(2)) << 8);
    return word == m_state.guardWord;
}

bool EmulatedFocusMotor::handleFrame(const EmulatorFrame &frame)
{
    const QByteArray &p = frame.payload;
    switch (frame.function()) {
    case 0x01:
    case 0x10:
        if (!guardWordMatches(frame)) {
            m_device.logIgnored(frame, "wrong guard word");
            return true;
        }
        if (frame.function() == 0x10) {
            m_state.testMode = true;
            m_controlTimer->start();
        } else {
            m_state.strokeCaliState = 1;
        }
        acknowledge(p.left(1));
        return true;
    case 0x09:
    case 0x0A:
        if (p.size() < 2) {
            m_device.logIgnored(frame, "no value");
            return true;
        }
        (frame.function() == 0x09 ? m_state.speed : m_state.smooth) = quint8(p.at(1));
        acknowledge(p.left(2));
        return true;
    case 0x0B: {
        QByteArray record(1, char(0x0B));
        for (quint8 byte : { m_state.version, m_state.speed, m_state.smooth,
                             m_state.strokeCaliState, m_state.abCaliState, m_state.batPercent,
                             m_state.errorCode })
            record.append(char(byte));
        m_device.sendReply(kCommand, record);
        return true;
    }
    default:
        m_device.logIgnored(frame, "unknown focus-motor function");
        return true;
    }
}

FocusMotorFamily::FocusMotorFamily(EmulatorDevice &device)
    : m_motor(new EmulatedFocusMotor(device))
{
}

bool FocusMotorFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    if (frame.cmd != EmulatedFocusMotor::kCommand)
        return false;
    if (!device.identity().isFocusMotor())
        return true;
    if (device.identity().workingMode == 1) {
        device.logIgnored(frame, "the boot loader only upgrades");
        return true;
    }
    return m_motor->handleFrame(frame);
}

/*
 * Streams the gimbal state as fixed-layout binary reports. The switch command starts or stops a
 * clock and a timer; each tick builds a burst of reports, hands it to the device as one write,
 * then arms the timer for the next burst. The clock's validity is the streaming flag, so clock and
 * timer have to change together. The report count and the motion step survive a stop, so sequence
 * numbers carry on in the next stream.
 */
#include "emulatedmonitor.h"

#include "emulatordevice.h"

#include <QTimer>
#include <QtMath>

#include <cstring>

namespace {

constexpr quint8 kMonitorCommand = 0x0B;
constexpr quint8 kReportFunction = 0x01;

// Low byte first: 3125 (0x0C35) is stored as 35 0C. The caller must have sized the array already.
void putU16(QByteArray *bytes, int at, quint16 value)
{
    (*bytes)[at] = char(value & 0xFF);
    (*bytes)[at + 1] = char(value >> 8);
}

void putU32(QByteArray *bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[at + i] = char((value >> (8 * i)) & 0xFF);
}

void putFloats(QByteArray *bytes, int at, const std::array<float, 3> &values)
{
    for (int i = 0; i < 3; ++i) {
        quint32 bits;
        // Copies the float's bit pattern unchanged; putU32 then fixes the byte order, whatever the
        // host's own is.
        std::memcpy(&bits, &values[i], sizeof bits);
        putU32(bytes, at + 4 * i, bits);
    }
}

void putI16s(QByteArray *bytes, int at, const std::array<qint16, 3> &values)
{
    // The cast keeps the two's complement bits: -80 becomes 0xFFB0, stored as B0 FF.
    for (int i = 0; i < 3; ++i)
        putU16(bytes, at + 2 * i, quint16(values[i]));
}

} // namespace

EmulatedMonitor::EmulatedMonitor(EmulatorDevice &device)
    : QObject(&device)
    , m_device(device)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("monitor"));
    m_timer->setTimerType(Qt::PreciseTimer);
    // Single shot because tick works out a new wait after every burst.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &EmulatedMonitor::tick);
    // A pulled cable ends the stream; the next switch-on starts it again.
    connect(&device, &EmulatorDevice::pluggedInChanged, this, [this](bool in) {
        if (!in)
            stop();
    });
}

EmulatedMonitor *EmulatedMonitor::of(EmulatorDevice &device)
{
    return device.findChild<EmulatedMonitor *>(QStringLiteral("monitor"),
                                               Qt::FindDirectChildrenOnly);
}

void EmulatedMonitor::setRate(int reportsPerSecond)
{
    // The lower bound also keeps tick from dividing by zero.
    m_rate = qBound(1, reportsPerSecond, kMaximumRate);
}

void EmulatedMonitor::start()
{
    // A repeated switch-on leaves the running schedule alone instead of restarting its clock.
    if (isStreaming())
        return;
    m_clock.start();
    m_due = 0;
    m_timer->start(0);
}

void EmulatedMonitor::stop()
{
    m_timer->stop();
    m_clock.invalidate();
}

bool EmulatedMonitor::isStreaming() const
{
    return m_clock.isValid();
}

bool EmulatedMonitor::handleSwitch(const QByteArray &payload)
{
    // Both bytes are needed: the function id and the on/off value. Any value but zero switches on.
    if (payload.size() < 2 || quint8(payload.at(0)) != 0x00)
        return false;
    if (payload.at(1) != 0)
        start();
    else
        stop();
    return true;
}

QByteArray EmulatedMonitor::reportPayload() const
{
    const EmulatorMonitorState &s = m_state;
    // The offsets must fill the array exactly: four float triples of 12 bytes from 8, four 16-bit
    // triples of 6 from 56, four single bytes from 80, and the flags at 84 and 85, which makes 86.
    QByteArray bytes(kReportPayloadLength, '\0');
    bytes[0] = char(kReportFunction);
    bytes[1] = char(s.paramProfile);
    putU32(&bytes, 2, s.paramVersion);
    putU16(&bytes, 6, quint16(s.temperature));
    putFloats(&bytes, 8, s.acc);
    putFloats(&bytes, 20, s.gyro);
    putFloats(&bytes, 32, s.accBias);
    putFloats(&bytes, 44, s.gyroBias);
    putI16s(&bytes, 56, s.euler);
    putI16s(&bytes, 62, s.mec);
    putI16s(&bytes, 68, s.torque);
    putI16s(&bytes, 74, s.joystick);
    bytes[80] = char(s.batLevelGcu);
    bytes[81] = char(s.batLevelCcu);
    bytes[82] = char(s.gimbalState);
    bytes[83] = char(s.balanceCk);
    putU16(&bytes, 84, s.statusFlags);
    return bytes;
}

void EmulatedMonitor::move()
{
    EmulatorMonitorState &s = m_state;
    ++m_step;
    const double phase = m_step / 50.0;
    // The third angle is a sawtooth within -18000 to 17999: step 1 gives -17993, step 5142 gives
    // 17994, and step 5143 wraps to -17999.
    s.euler = { qint16(qRound(300 * qSin(phase))), qint16(qRound(-150 * qCos(phase))),
                qint16((m_step * 7) % 36000 - 18000) };
    s.mec = { qint16(s.euler[0] + 12), qint16(s.euler[1] - 8), qint16(s.euler[2] / 2) };
    s.joystick = { 0, qint16(qRound(50 * qSin(phase * 3))), qint16(qRound(40 * qCos(phase * 2))) };
    s.temperature = qint16(3125 + qRound(40 * qSin(phase / 4)));
    s.gyro = { float(0.1 * qCos(phase)), float(-0.05 * qSin(phase)), 0.02f };
    s.torque = { qint16(120 + m_step % 9), qint16(-80 - m_step % 5), 40 };
}

void EmulatedMonitor::tick()
{
    if (!isStreaming() || !m_device.isPluggedIn())
        return;
    const int burst = qMax(1, m_faults.reportsPerBurst);
    QList<QPair<quint8, QByteArray>> reports;
    for (int i = 0; i < burst; ++i) {
        if (m_state.moving)
            move();
        // Uses the number that onReportQueued later passes for the same report; m_reportsSent only
        // grows after the whole burst.
        if (m_state.sequenceInVersion)
            m_state.paramVersion = quint32(m_reportsSent + i + 1);
        QByteArray payload = reportPayload();
        if (m_faults.cutReportsTo > 0)
            payload.truncate(m_faults.cutReportsTo);
        reports.append(qMakePair(kMonitorCommand, payload));
    }
    m_device.sendRepliesTogether(reports);
    // Runs even when the device's faults drop the reports, so a listener can count what was lost.
    for (int i = 1; i <= burst && onReportQueued; ++i)
        onReportQueued(quint32(m_reportsSent + i));
    m_reportsSent += burst;
    // Reports keep their rate from the stream's start, however late a tick
    // comes; a burst takes the slots of all its reports.
    m_due += qint64(burst) * 1000000000LL / m_rate;
    // At 25 reports a second, slots are 40 ms apart; a tick 10 ms late waits only 30 ms. A slot
    // already past gives a wait of 0, so the stream catches up. Rounding down to whole
    // milliseconds does not add up, because m_due is counted from the start.
    const qint64 wait = (m_due - m_clock.nsecsElapsed()) / 1000000;
    m_timer->start(int(qMax<qint64>(0, wait)));
}

/*
 * Carries frames between a pseudo-terminal and the command families. Incoming bytes are parsed
 * into frames, recorded, and offered to the families until one claims them. Replies pass through
 * the faults in a fixed order: dropping, cutting, corrupting, noise, joining, then splitting and
 * delay. The resulting chunks wait in one queue, drained by a single-shot timer, so they leave in
 * order. Unplugging empties all of this transient state, while the record of received frames
 * stays.
 */
#include "emulatordevice.h"

#include "commandfamilies.h"
#include "pseudoterminal.h"

#include <QDebug>
#include <QTimer>

EmulatorDevice::EmulatorDevice(QObject *parent)
    : QObject(parent)
    , m_terminal(new PseudoTerminal(this))
    , m_writeTimer(new QTimer(this))
{
    // Lets the frame type travel through queued signal connections.
    qRegisterMetaType<EmulatorFrame>();
    m_writeTimer->setSingleShot(true);
    m_writeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_writeTimer, &QTimer::timeout, this, &EmulatorDevice::writeDue);
    connect(m_terminal, &PseudoTerminal::bytesReceived, this, &EmulatorDevice::receiveBytes);
    installCommandFamilies(*this);
}

EmulatorDevice::~EmulatorDevice()
{
    // Done here while the queues and the parser still exist; a plugged-in device emits
    // pluggedInChanged(false) from its destructor.
    unplug();
}

void EmulatorDevice::addCommandFamily(std::unique_ptr<EmulatorCommandFamily> family)
{
    m_families.push_back(std::move(family));
}

bool EmulatorDevice::plugIn(const QString &path)
{
    // Plugging in twice therefore signals false, then true. If opening fails, the device stays
    // unplugged and m_path keeps its former value.
    unplug();
    if (!m_terminal->open(path)) {
        m_error = m_terminal->errorString();
        return false;
    }
    m_error.clear();
    m_path = path;
    emit pluggedInChanged(true);
    return true;
}

void EmulatorDevice::unplug()
{
    if (!m_terminal->isOpen())
        return;
    // Clears everything half done, so that no chunk, joined reply or partly parsed input reaches
    // the next connection.
    m_writeTimer->stop();
    m_pendingWrites.clear();
    m_joined.clear();
    m_parser.reset();
    m_terminal->close();
    emit pluggedInChanged(false);
}

bool EmulatorDevice::isPluggedIn() const
{
    return m_terminal->isOpen();
}

void EmulatorDevice::receiveBytes(const QByteArray &bytes)
{
    const QList<EmulatorFrame> frames = m_parser.feed(bytes);
    for (const EmulatorFrame &frame : frames) {
        m_received.append(frame);
        emit frameReceived(frame);
        for (const auto &family : m_families) {
            if (family->handle(frame, *this))
                break;
        }
    }
}

QByteArray EmulatorDevice::shapeFrame(quint8 cmd, const QByteArray &payload)
{
    QByteArray frame = deviceFrameBytes(cmd, payload);
    if (m_faults.corruptNextReplies > 0) {
        --m_faults.corruptNextReplies;
        // Inverts every bit of the last byte, so it is sure to differ: 0x3C becomes 0xC3. Noise is
        // put in front afterwards and stays intact.
        frame[frame.size() - 1] = char(quint8(frame.back()) ^ 0xFF);
    }
    return m_faults.noiseBeforeFrame + frame;
}

void EmulatorDevice::sendReply(quint8 cmd, const QByteArray &payload)
{
    sendRepliesTogether({ qMakePair(cmd, payload) });
}

void EmulatorDevice::sendRepliesTogether(const QList<QPair<quint8, QByteArray>> &replies)
{
    QByteArray bytes;
    for (const auto &reply : replies) {
        // Dropped replies skip the rest, so they do not use up a corruption or a join.
        if (m_faults.mute || (m_faults.withholdCommand && reply.first == m_faults.withheldCommand))
            continue;
        QByteArray payload = reply.second;
        // A negative cutCommand cuts replies to every command. The cut comes before framing, so
        // the frame is built round the shortened payload.
        if (m_faults.cutRepliesTo > 0
            && (m_faults.cutCommand < 0 || m_faults.cutCommand == reply.first))
            payload.truncate(m_faults.cutRepliesTo);
        bytes += shapeFrame(reply.first, payload);
    }
    if (bytes.isEmpty())
        return;
    // Counts calls, not frames: with 3, two calls are held back and the third sends all three as
    // one write.
    if (m_faults.joinNextReplies > 0) {
        m_joined += bytes;
        if (--m_faults.joinNextReplies > 0)
            return;
        bytes = m_joined;
        m_joined.clear();
    }
    queueWrite(bytes);
}

void EmulatorDevice::logIgnored(const EmulatorFrame &frame, const char *reason)
{
    m_ignored.append(frame);
    qDebug().noquote() << "emulator: ignored" << frame.wire.toHex(' ') << "-" << reason;
}

bool EmulatorDevice::writeRaw(const QByteArray &bytes)
{
    // Goes out at once, so it can overtake replies still waiting in the queue.
    return m_terminal->write(bytes);
}

void EmulatorDevice::setReading(bool reading)
{
    m_terminal->setReading(reading);
}

void EmulatorDevice::queueWrite(QByteArray bytes)
{
    if (!m_terminal->isOpen())
        return;
    // With a chunk size of 4, a 10-byte reply becomes 4, 4 and 2 bytes; the first waits
    // replyDelayMs, the others splitGapMs.
    const int chunk = m_faults.splitChunkSize > 0 ? m_faults.splitChunkSize : bytes.size();
    int delay = m_faults.replyDelayMs;
    while (!bytes.isEmpty()) {
        m_pendingWrites.append({ bytes.left(chunk), delay });
        bytes.remove(0, chunk);
        delay = m_faults.splitGapMs;
    }
    // Restarting a running timer would postpone the write it is already waiting for.
    if (!m_writeTimer->isActive())
        startNextWrite();
}

void EmulatorDevice::startNextWrite()
{
    // Each delay counts from the write before it, not from when the reply was queued, so delays of
    // queued replies add up.
    if (!m_pendingWrites.isEmpty())
        m_writeTimer->start(m_pendingWrites.first().delayMs);
}

void EmulatorDevice::writeDue()
{
    if (m_pendingWrites.isEmpty())
        return;
    const PendingWrite next = m_pendingWrites.takeFirst();
    // A failed chunk is logged and not retried; the queue moves on.
    if (!m_terminal->write(next.bytes))
        qDebug() << "emulator: write to" << m_path << "failed:" << m_terminal->errorString();
    startNextWrite();
}

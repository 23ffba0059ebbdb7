/*
 * Plays the boot loader's side of an upgrade: it reports board versions, stores image blocks by
 * board and address, and accepts or refuses finished boards. handleFrame passes a frame to the
 * matching receive method, whose answer goes through reply, either straight out or by way of the
 * queue that runDue empties. The block, finish and image code share the stored blocks and the base
 * address, which a mode switch sets and which must therefore come before the blocks.
 */
#include "bootloaderemulation.h"

#include "emulatordevice.h"

#include "protocol/byteorder.h"

#include <QTimer>

namespace {

constexpr quint8 kCommand = 0x00;
constexpr quint8 kModeSwitch = 0x00;
constexpr quint8 kGetInfo = 0x01;
constexpr quint8 kBlock = 0x02;
constexpr quint8 kBoardFinish = 0x03;
constexpr quint8 kAllBoards = 0x04;
constexpr int kBlockSize = 256;
constexpr int kBlockPayloadSize = 2 + 4 + kBlockSize;
// Counted on top of each reply's payload for its wire time: a 7-byte status reply takes 13 bytes.
constexpr int kFrameOverhead = 6;

QByteArray statusReply(quint8 function, quint8 board, quint32 word, bool accepted)
{
    QByteArray payload;
    payload.append(char(function));
    payload.append(char(board));
    payload.append(uint32ToBytes(word));
    payload.append(char(accepted ? 1 : 0));
    return payload;
}

} // namespace

EmulatedBootloader::EmulatedBootloader(EmulatorDevice &device)
    : QObject(&device)
    , m_device(device)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("bootloader"));
    for (int k = 0; k < kBoardCount; ++k) {
        hardVersions[k] = 1000000 + quint32(k);
        softVersions[k] = 1001000 + quint32(k);
    }
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &EmulatedBootloader::runDue);
    m_clock.start();
}

EmulatedBootloader *EmulatedBootloader::of(EmulatorDevice &device)
{
    // Relies on the object name and parent set in the constructor; the result is null when the
    // device has no such child.
    return device.findChild<EmulatedBootloader *>(QStringLiteral("bootloader"),
                                                  Qt::FindDirectChildrenOnly);
}

void EmulatedBootloader::setPacedAtWireRate(bool paced)
{
    m_paced = paced;
    // Both directions count as free from now on, so backlog from earlier pacing delays nothing.
    m_readLineFreeNs = m_writeLineFreeNs = m_clock.nsecsElapsed();
}

qint64 EmulatedBootloader::wireNs(int bytes)
{
    return qint64(bytes) * 1000000000LL / kWireBytesPerSecond;
}

bool EmulatedBootloader::handleFrame(const EmulatorFrame &frame)
{
    if (frame.cmd != kCommand || frame.payload.isEmpty())
        return false;
    // A muted boot loader swallows its commands, while a mode switch is still passed back as
    // unhandled, without being recorded or moving the base.
    if (m_silent)
        return frame.function() != kModeSwitch;
    switch (frame.function()) {
    case kModeSwitch:
        if (frame.payload.size() >= 2) {
            const quint8 mode = quint8(frame.payload.at(1));
            m_modeSwitches << mode;
            // Blocks already stored keep their addresses, so after a change of base image() looks
            // for them from a different start.
            m_base = mode == 1 ? 0 : kUserImageBase;
        }
        return false;
    case kGetInfo:
        reply(frame, { { kCommand, infoReply() } });
        return true;
    case kBlock:
        receiveBlock(frame);
        return true;
    case kBoardFinish:
        receiveBoardFinish(frame);
        return true;
    case kAllBoards:
        receiveAllBoards(frame);
        return true;
    default:
        return false;
    }
}

QByteArray EmulatedBootloader::infoReply() const
{
    QByteArray payload;
    payload.append(char(kGetInfo));
    // A focus motor reports a single board in 10 bytes: function, mask bit 0 and two versions.
    if (m_device.identity().isFocusMotor()) {
        payload.append(char(boardMask & 1));
        payload.append(uint32ToBytes(hardVersions[0]));
        payload.append(uint32ToBytes(softVersions[0]));
        return payload;
    }
    payload.append(char(boardMask));
    for (int k = 0; k < kBoardCount; ++k) {
        payload.append(uint32ToBytes(hardVersions[k]));
        payload.append(uint32ToBytes(softVersions[k]));
    }
    return payload;
}

void EmulatedBootloader::receiveBlock(const EmulatorFrame &frame)
{
    if (frame.payload.size() != kBlockPayloadSize)
        return;
    const int board = quint8(frame.payload.at(1));
    const quint32 address = uint32FromBytes(frame.payload, 2);
    // The test avoids unsigned wrap-around below the base. An address 512 above it gives block 2.
    const int block = address >= m_base ? int((address - m_base) / kBlockSize) : -1;
    ++m_blockCommands;

    // With a limit of 3, three blocks are handled and the fourth pulls the plug without being
    // stored. Resetting the limit makes this happen once.
    if (faults.unplugAfterBlocks >= 0 && m_blockCommands > faults.unplugAfterBlocks) {
        faults.unplugAfterBlocks = -1;
        // Not from inside the terminal's own read notification.
        QTimer::singleShot(0, &m_device, [this] { m_device.unplug(); });
        return;
    }
    // This limit stays set, so after clearStorage the count starts again and the device can fall
    // silent a second time.
    if (faults.muteAfterBlocks >= 0 && m_blockCommands > faults.muteAfterBlocks) {
        m_silent = true;
        return;
    }

    const QPair<int, int> position(board, block);
    // Refusals are counted per board and block: with rejectBlockTimes at 2, two attempts fail
    // unstored and the third goes through.
    if (faults.rejectBlock.matches(board, block)
        && m_rejectionsDone.value(position) < faults.rejectBlockTimes) {
        ++m_rejectionsDone[position];
        reply(frame, { { kCommand, statusReply(kBlock, quint8(board), address, false) } });
        return;
    }

    // Storing precedes the acknowledgement faults, so a block whose answer is lost or altered is
    // still kept. A block sent again replaces the entry at its address instead of adding one.
    m_stored[board][address] = frame.payload.mid(6, kBlockSize);

    if (faults.loseAck.matches(board, block)) {
        faults.loseAck = {};
        return;
    }
    quint8 named = quint8(board);
    if (faults.ackNamesOtherBoard.matches(board, block)) {
        faults.ackNamesOtherBoard = {};
        named = quint8((board + 1) % kBoardCount);
    }
    const Reply ack(kCommand, statusReply(kBlock, named, address, true));
    if (faults.duplicateAck.matches(board, block)) {
        faults.duplicateAck = {};
        reply(frame, { ack, ack });
        return;
    }
    if (faults.flipAckCheckByte.matches(board, block)) {
        faults.flipAckCheckByte = {};
        // The corruption is armed only when this acknowledgement is about to leave, so replies
        // queued ahead of it stay intact.
        reply(frame, { ack }, [this] { m_device.faults().corruptNextReplies = 1; });
        return;
    }
    reply(frame, { ack });
}

// Blocks at offsets 0, 256 and 768 from the base fail: the run ends after 512 bytes, but three
// blocks need 768.
bool EmulatedBootloader::boardIsComplete(int board) const
{
    const QMap<quint32, QByteArray> blocks = m_stored.value(board);
    if (blocks.isEmpty())
        return false;
    // Every stored block must belong to one run from the base address up.
    return image(board).size() == blocks.size() * kBlockSize;
}

void EmulatedBootloader::receiveBoardFinish(const EmulatorFrame &frame)
{
    if (frame.payload.size() < 10)
        return;
    const int board = quint8(frame.payload.at(1));
    const quint32 version = uint32FromBytes(frame.payload, 2);
    bool accepted = boardIsComplete(board);
    // An incomplete board is refused anyway and does not use up one of the planned rejections.
    if (accepted && board == faults.rejectFinishOfBoard
        && m_finishRejectionsDone.value(board) < faults.rejectFinishTimes) {
        ++m_finishRejectionsDone[board];
        accepted = false;
    }
    if (accepted)
        m_acceptedBoards << qMakePair(board, version);
    else
        m_stored.remove(board); // the host writes a rejected board again from its start
    reply(frame, { { kCommand, statusReply(kBoardFinish, quint8(board), version, accepted) } });
}

void EmulatedBootloader::receiveAllBoards(const EmulatorFrame &frame)
{
    if (frame.payload.size() < 5)
        return;
    QByteArray payload;
    payload.append(char(kAllBoards));
    payload.append(uint32ToBytes(uint32FromBytes(frame.payload, 1)));
    reply(frame, { { kCommand, payload } });
}

// Joins blocks upward from the current base and stops at the first gap; the result is empty if the
// base block is absent.
QByteArray EmulatedBootloader::image(int board) const
{
    const QMap<quint32, QByteArray> blocks = m_stored.value(board);
    QByteArray bytes;
    for (quint32 address = m_base; blocks.contains(address); address += kBlockSize)
        bytes += blocks.value(address);
    return bytes;
}

QList<quint32> EmulatedBootloader::storedAddresses(int board) const
{
    return m_stored.value(board).keys();
}

// Faults, versions, the base address and replies already queued survive this call.
void EmulatedBootloader::clearStorage()
{
    m_stored.clear();
    m_rejectionsDone.clear();
    m_finishRejectionsDone.clear();
    m_acceptedBoards.clear();
    m_modeSwitches.clear();
    m_blockCommands = 0;
    m_silent = false;
}

// Goes straight to the device, past the pacing, the delay and the mute. For kAllBoards, board and
// accepted have no effect.
void EmulatedBootloader::sendUnsolicitedReply(quint8 function, quint8 board, bool accepted)
{
    QByteArray payload;
    if (function == kAllBoards) {
        payload.append(char(kAllBoards));
        payload.append(uint32ToBytes(2000000));
    } else {
        payload = statusReply(function, board, 0, accepted);
    }
    m_device.sendReply(kCommand, payload);
}

void EmulatedBootloader::reply(const EmulatorFrame &cause, const QList<Reply> &replies,
                               std::function<void()> beforeSend)
{
    auto send = [this, replies, beforeSend] {
        // Tested at sending time, so a mute also drops replies that were queued before it began.
        if (m_silent)
            return;
        if (beforeSend)
            beforeSend();
        m_device.sendRepliesTogether(replies);
    };
    const qint64 now = m_clock.nsecsElapsed();
    if (!m_paced) {
        if (m_replyDelayNs == 0)
            send();
        else
            schedule(now + m_replyDelayNs, send);
        return;
    }
    // The command's last byte arrives one wire time after it started; the
    // reply's last byte leaves one wire time after the line is free.
    m_readLineFreeNs = qMax(now, m_readLineFreeNs) + wireNs(cause.wire.size());
    int replyBytes = 0;
    for (const Reply &r : replies)
        replyBytes += r.second.size() + kFrameOverhead;
    // If a command takes 20 ms and its reply 1 ms, with no delay, two commands arriving together
    // at 0 are answered at 21 and 41 ms.
    m_writeLineFreeNs =
        qMax(m_readLineFreeNs + m_replyDelayNs, m_writeLineFreeNs) + wireNs(replyBytes);
    schedule(m_writeLineFreeNs, send);
}

// Entries run in the order added, not sorted by due time, so a later entry never overtakes an
// earlier one. While the timer is active, the new entry waits for it.
void EmulatedBootloader::schedule(qint64 dueNs, std::function<void()> action)
{
    m_scheduled.append(qMakePair(dueNs, std::move(action)));
    if (!m_timer->isActive())
        runDue();
}

void EmulatedBootloader::runDue()
{
    while (!m_scheduled.isEmpty() && m_scheduled.first().first <= m_clock.nsecsElapsed()) {
        // Taken off the queue before it runs, so an action that schedules another cannot be run
        // twice.
        const auto action = m_scheduled.takeFirst().second;
        action();
    }
    if (m_scheduled.isEmpty())
        return;
    // QTimer counts whole milliseconds: wait the whole ones, then poll the
    // event loop through the last fraction so that no reply leaves late.
    const qint64 remainingNs = m_scheduled.first().first - m_clock.nsecsElapsed();
    // With 2.7 ms left the timer waits 2 ms, then restarts at 0 until the entry is due.
    m_timer->start(int(qMax<qint64>(0, remainingNs / 1000000)));
}

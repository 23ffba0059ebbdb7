#pragma once

#include "emulatorframe.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

#include <array>
#include <functional>

class EmulatorDevice;
class QTimer;

// A block of one board's image, by board id and block index (counted from the
// image's first block, whatever the base address).
struct BootloaderBlockPosition
{
    int board = -1;
    int block = -1;

    bool matches(int otherBoard, int otherBlock) const
    {
        return board == otherBoard && block == otherBlock;
    }
};

// Faults of the boot loader's replies. Each one-shot fault is spent when it
// has happened once.
struct BootloaderFaults
{
    BootloaderBlockPosition loseAck;         // that block is stored, its ack never sent
    BootloaderBlockPosition rejectBlock;     // that block is rejected rejectBlockTimes times
    int rejectBlockTimes = 0;
    int rejectFinishOfBoard = -1;            // that board's finish is rejected ...
    int rejectFinishTimes = 0;               // ... this many times
    BootloaderBlockPosition flipAckCheckByte; // that block's ack gets a wrong check byte
    BootloaderBlockPosition ackNamesOtherBoard; // that block's ack names the next board id
    BootloaderBlockPosition duplicateAck;    // that block's ack is sent twice in one write
    int muteAfterBlocks = -1;                // silent for good after this many block commands
    int unplugAfterBlocks = -1;              // pulls the cable after this many block commands
};

// The boot-loader side of command 0x00 (functions 1 to 4, and the mode switch
// that function 0 doubles as). It reports its boards, stores every accepted
// block by address, so that each board's image can be rebuilt and compared
// with the file, and answers the board-finish and all-boards commands. With
// pacing on, it takes and gives bytes no faster than the real link carries
// them: 115200 baud, 8N1.
class EmulatedBootloader : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWireBytesPerSecond = 11520;
    static constexpr int kBoardCount = 7;
    static constexpr quint32 kUserImageBase = 0x800;

    explicit EmulatedBootloader(EmulatorDevice &device);

    // The one boot loader of a device (created with its command families).
    static EmulatedBootloader *of(EmulatorDevice &device);

    // The info reply: a gimbal's mask and seven version pairs, or the focus
    // motor's bit 0 and board 0's pair.
    quint8 boardMask = 0x7F;
    std::array<quint32, kBoardCount> hardVersions {};
    std::array<quint32, kBoardCount> softVersions {};
    BootloaderFaults faults;

    void setPacedAtWireRate(bool paced);
    bool isPacedAtWireRate() const { return m_paced; }
    // How long the boot loader thinks before each reply, counted from the
    // moment the command has come in (and, paced, from the wire's free line).
    void setReplyDelayMs(int ms) { m_replyDelayNs = qint64(qMax(0, ms)) * 1000000; }

    // Handles a frame of command 0x00; true when it is answered here. The
    // mode switch is only noted: the connect family answers it.
    bool handleFrame(const EmulatorFrame &frame);

    // The base address set by the last mode switch (0 after mode 1, 0x800
    // after mode 0).
    quint32 baseAddress() const { return m_base; }
    QList<quint8> modeSwitches() const { return m_modeSwitches; }

    // Board `board`'s image as stored: its blocks from the base address up,
    // as far as they run without a gap.
    QByteArray image(int board) const;
    // Blocks stored for the board, and their addresses in order.
    QList<quint32> storedAddresses(int board) const;
    int blockCommands() const { return m_blockCommands; }
    // (board id, version) of every board accepted at its finish, in order.
    QList<QPair<int, quint32>> acceptedBoards() const { return m_acceptedBoards; }
    // Forgets stored images and counters (the faults and versions stay).
    void clearStorage();

    // A reply nobody asked for: a block acknowledgement, board finish or
    // all-boards reply, sent at once.
    void sendUnsolicitedReply(quint8 function, quint8 board, bool accepted);

private:
    using Reply = QPair<quint8, QByteArray>;

    QByteArray infoReply() const;
    void receiveBlock(const EmulatorFrame &frame);
    void receiveBoardFinish(const EmulatorFrame &frame);
    void receiveAllBoards(const EmulatorFrame &frame);
    bool boardIsComplete(int board) const;

    // Sends replies as one write once the frame that caused them has come
    // in and they have gone out on the paced line.
    void reply(const EmulatorFrame &cause, const QList<Reply> &replies,
               std::function<void()> beforeSend = nullptr);
    void schedule(qint64 dueNs, std::function<void()> action);
    void runDue();
    static qint64 wireNs(int bytes);

    EmulatorDevice &m_device;
    bool m_paced = false;
    qint64 m_replyDelayNs = 0;
    bool m_silent = false;
    quint32 m_base = 0;
    QList<quint8> m_modeSwitches;
    QMap<int, QMap<quint32, QByteArray>> m_stored;
    QMap<QPair<int, int>, int> m_rejectionsDone;
    QMap<int, int> m_finishRejectionsDone;
    QList<QPair<int, quint32>> m_acceptedBoards;
    int m_blockCommands = 0;

    QElapsedTimer m_clock;
    qint64 m_readLineFreeNs = 0;
    qint64 m_writeLineFreeNs = 0;
    QList<QPair<qint64, std::function<void()>>> m_scheduled;
    QTimer *m_timer;
};

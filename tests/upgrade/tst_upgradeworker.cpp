// Whole upgrades: the boot-loader worker drives the emulated device through
// the real serial link over a pseudo-terminal. Each scenario checks what went
// over the wire, the progress and states the worker reported, and the images
// the device rebuilt from the blocks it stored.

#include "upgraderig.h"

#include "protocol/devicetable.h"
#include "upgrade/bootloadercommands.h"

#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <poll.h>

namespace {

// A board's image in the package: its board id and its size in 2048-byte
// units.
struct ImageSize
{
    int board;
    int units;
};

// One expected block command. acknowledgedBefore counts the blocks accepted over all boards before
// this send, which is what the progress percentage is worked out from.
struct BlockSend
{
    int board;
    int block;
    u32 acknowledgedBefore;
};

OrvPackage packageOf(const QList<ImageSize> &boards, const QString &type, const QString &code)
{
    OrvPackage package;
    package.type = type;
    package.deviceCode = code;
    package.packageVersion = 2003004;
    for (const ImageSize &image : boards)
        package.images << OrvBoardImage { image.board, patternImage(image.units, image.board),
                                          1002000u + u32(image.board), 0xC0DE0000u + u32(image.board),
                                          0 };
    return package;
}

// The blocks a correct worker sends, in order, for the boards it needs, with
// `rejectTimes` rejections of one block and `finishRejections` rejections of
// one board's finish.
QList<BlockSend> expectedSends(const QList<ImageSize> &needed, BootloaderBlockPosition rejected,
                               int rejectTimes, int finishBoard, int finishRejections)
{
    QList<BlockSend> sends;
    u32 acknowledged = 0;
    for (const ImageSize &image : needed) {
        const int attempts = 1 + (image.board == finishBoard ? finishRejections : 0);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const u32 start = acknowledged;
            for (int block = 0; block < image.units * 8; ++block) {
                const bool rejectedHere = attempt == 0 && rejected.matches(image.board, block);
                for (int send = 0; send < 1 + (rejectedHere ? rejectTimes : 0); ++send)
                    sends << BlockSend { image.board, block, acknowledged };
                ++acknowledged;
            }
            if (attempt + 1 < attempts)
                acknowledged = start;
        }
    }
    return sends;
}

u32 totalBlocks(const QList<ImageSize> &needed)
{
    u32 total = 0;
    for (const ImageSize &image : needed)
        total += u32(image.units * 8);
    return total;
}

// The comma is the full-width character, and the worker's text is compared exactly, so an ASCII
// comma here would fail the check.
const QString kFailureText = QStringLiteral("Upgrade Failure，Confirm your firmware is normal.");

// Keeps this thread busy, as a long repaint of the window would, from the
// moment the port has passed a command on to the terminal until the device's
// answer is there to read. The port reports the bytes as written only on its
// next write notification, so the answer is then read first.
class BusyWhileTheDeviceAnswers : public QObject
{
public:
    explicit BusyWhileTheDeviceAnswers(QSerialPort &port)
        : m_port(port)
    {
        connect(&m_tick, &QTimer::timeout, this, &BusyWhileTheDeviceAnswers::tick);
        m_tick.start(0);
    }

    int holds() const { return m_holds; }
    // For commands written outside the event loop: the first turn may pass
    // them on before the first look at the port.
    void noteQueuedBytes() { m_queued = m_queued || m_port.bytesToWrite() > 0; }

private:
    static constexpr int kLongestHoldMs = 200;

    void tick()
    {
        if (m_port.bytesToWrite() > 0) {
            m_queued = true;
            return;
        }
        if (!m_queued || !m_port.isOpen())
            return;
        m_queued = false;
        pollfd fd { int(m_port.handle()), POLLIN, 0 };
        if (::poll(&fd, 1, kLongestHoldMs) > 0)
            ++m_holds;
    }

    QSerialPort &m_port;
    QTimer m_tick;
    bool m_queued = false;
    int m_holds = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<ImageSize>)
Q_DECLARE_METATYPE(BootloaderBlockPosition)

class TestUpgradeWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upgrade_data();
    void upgrade();
    void faults_data();
    void faults();
    void quickRepliesAreAnswers_data();
    void quickRepliesAreAnswers();
    void secondStartWritesEverythingAgain();
    void idleEventDoesNotStopTheUpgrade();
    void strayRepliesWhileIdleAreIgnored();
    void startWithoutFile();
    void startWithClosedPort();
    void loadingDuringUpgradeIsRefused();
    void refusedFileSwitchesModeOnly_data();
    void refusedFileSwitchesModeOnly();
    void infoReplyFillsBoards();
};

void TestUpgradeWorker::initTestCase()
{
    // The frame builder writes two lines for every frame; thousands of them
    // would bury the test's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestUpgradeWorker::upgrade_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("deviceMask");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<ImageSize>>("fileBoards");
    QTest::addColumn<QList<ImageSize>>("needed");
    QTest::addColumn<BootloaderBlockPosition>("rejected");
    QTest::addColumn<int>("rejectTimes");
    QTest::addColumn<int>("finishBoard");
    QTest::addColumn<int>("finishRejections");

    const QList<ImageSize> three { { 0, 1 }, { 1, 2 }, { 5, 3 } };
    const BootloaderBlockPosition none;
    QTest::newRow("Ka420, one board, fw_dev")
        << 16 << 0x7F << "fw_dev" << "1010" << QList<ImageSize> { { 0, 1 } }
        << QList<ImageSize> { { 0, 1 } } << none << 0 << -1 << 0;
    QTest::newRow("Ka420, boards 0 1 5, fw_use")
        << 16 << 0x7F << "fw_use" << "1010" << three << three << none << 0 << -1 << 0;
    QTest::newRow("RK-M5, all seven boards")
        << 17 << 0x7F << "fw_dev" << "1011"
        << QList<ImageSize> { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 } }
        << QList<ImageSize> { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 } }
        << none << 0 << -1 << 0;
    QTest::newRow("device lacks board 5 (mask 0x5F)")
        << 16 << 0x5F << "fw_dev" << "1010" << three << QList<ImageSize> { { 0, 1 }, { 1, 2 } }
        << none << 0 << -1 << 0;
    QTest::newRow("file holds board 3 only")
        << 16 << 0x7F << "fw_use" << "1010" << QList<ImageSize> { { 3, 2 } }
        << QList<ImageSize> { { 3, 2 } } << none << 0 << -1 << 0;
    QTest::newRow("LP-7C focus motor")
        << 18 << 0x01 << "fw_use" << "1012" << QList<ImageSize> { { 0, 2 } }
        << QList<ImageSize> { { 0, 2 } } << none << 0 << -1 << 0;
    QTest::newRow("block rejected three times")
        << 16 << 0x7F << "fw_dev" << "1010" << three << three
        << BootloaderBlockPosition { 1, 3 } << 3 << -1 << 0;
    QTest::newRow("board 1 finish rejected once")
        << 16 << 0x7F << "fw_use" << "1010" << three << three << none << 0 << 1 << 1;
    QTest::newRow("focus motor finish rejected once")
        << 18 << 0x01 << "fw_dev" << "1012" << QList<ImageSize> { { 0, 1 } }
        << QList<ImageSize> { { 0, 1 } } << none << 0 << 0 << 1;
}

void TestUpgradeWorker::upgrade()
{
    QFETCH(int, deviceType);
    QFETCH(int, deviceMask);
    QFETCH(QString, fileType);
    QFETCH(QString, code);
    QFETCH(QList<ImageSize>, fileBoards);
    QFETCH(QList<ImageSize>, needed);
    QFETCH(BootloaderBlockPosition, rejected);
    QFETCH(int, rejectTimes);
    QFETCH(int, finishBoard);
    QFETCH(int, finishRejections);

    UpgradeRig rig { quint8(deviceType), quint8(deviceMask) };
    QVERIFY(rig.connectAndGetInfo());
    rig.bootloader->faults.rejectBlock = rejected;
    rig.bootloader->faults.rejectBlockTimes = rejectTimes;
    rig.bootloader->faults.rejectFinishOfBoard = finishBoard;
    rig.bootloader->faults.rejectFinishTimes = finishRejections;
    const OrvPackage package = packageOf(fileBoards, fileType, code);
    rig.clearRecords();
    QVERIFY(rig.load(package));
    // The mode switch goes out with the accepted file and sets the base.
    QTRY_COMPARE(rig.bootloader->modeSwitches(),
                 QList<quint8> { quint8(fileType == QLatin1String("fw_dev") ? 1 : 0) });

    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_SUCCESS));
    QCOMPARE(rig.finalReport()->text, formatVersionStr(package.packageVersion));
    QCOMPARE(rig.finalReport()->value, 100u);
    QVERIFY(!rig.worker.isUpgrading());

    // The blocks on the wire, in order, with their addresses and data.
    const QList<BlockSend> sends =
        expectedSends(needed, rejected, rejectTimes, finishBoard, finishRejections);
    const QList<EmulatorFrame> blocks = rig.commands(BOOT_SUB_BLOCK);
    QCOMPARE(blocks.size(), sends.size());
    const u32 base = fileType == QLatin1String("fw_dev") ? 0 : kUserImageBase;
    for (int i = 0; i < sends.size(); ++i) {
        const BlockSend &send = sends.at(i);
        const QByteArray image = patternImage(
            std::find_if(needed.begin(), needed.end(),
                         [&](const ImageSize &s) { return s.board == send.board; })->units,
            send.board);
        const QByteArray expected = blockPayload(u8(send.board), base + u32(send.block) * 256,
                                                 image.constData() + send.block * 256);
        QVERIFY2(blocks.at(i).payload == expected, qPrintable(QStringLiteral("block command %1").arg(i)));
        QCOMPARE(blocks.at(i).wire.size(), 268);
    }

    // Progress: blocks acknowledged before each send, in percent, never 100.
    QList<uint> progress;
    for (const BlockSend &send : sends)
        progress << uint(send.acknowledgedBefore * 100 / totalBlocks(needed));
    QCOMPARE(rig.progressValues(), progress);

    // Each needed board finished with its version and check word, in board
    // order, then the package version; every image rebuilt byte for byte.
    QList<QPair<int, quint32>> accepted;
    for (const ImageSize &image : needed) {
        accepted << qMakePair(image.board, 1002000u + u32(image.board));
        QCOMPARE(rig.bootloader->image(image.board), patternImage(image.units, image.board));
    }
    QCOMPARE(rig.bootloader->acceptedBoards(), accepted);
    const QList<EmulatorFrame> finishes = rig.commands(BOOT_SUB_BOARD_FINISH);
    QCOMPARE(finishes.size(), needed.size() + finishRejections);
    QCOMPARE(finishes.last().payload,
             boardFinishPayload(u8(needed.last().board), 1002000u + u32(needed.last().board),
                                0xC0DE0000u + u32(needed.last().board)));
    QCOMPARE(rig.commands(BOOT_SUB_ALL_BOARDS).size(), 1);
    QCOMPARE(rig.commands(BOOT_SUB_ALL_BOARDS).first().payload,
             allBoardsPayload(package.packageVersion));
    for (int board = 0; board < 7; ++board) {
        const bool written = std::any_of(needed.begin(), needed.end(),
                                         [&](const ImageSize &s) { return s.board == board; });
        if (!written)
            QVERIFY(rig.bootloader->storedAddresses(board).isEmpty());
    }

    // A board-done report per accepted board, with its version text.
    QList<uint> doneBoards;
    for (const WorkerReport &report : rig.reports) {
        if (report.state == UPGRADE_STATE_BOARD_DONE)
            doneBoards << report.value;
    }
    QList<uint> neededIds;
    for (const ImageSize &image : needed)
        neededIds << uint(image.board);
    QCOMPARE(doneBoards, neededIds);
    QCOMPARE(rig.gimbal.gcuVersionSoft(),
             needed.first().board == 0 ? formatVersionStr(1002000) : QStringLiteral("V0.0.0"));
}

// For rows that fail, maxBlockCommands is an upper bound; for rows that succeed it is the exact
// number of block commands.
void TestUpgradeWorker::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("maxBlockCommands");

    const QString noReply = QStringLiteral(
        "The device did not answer, the upgrade has stopped. Please reconnect the device and try again.");
    // Boards 0 (8 blocks) and 1 (16 blocks); faults hit board 1's block 2,
    // the 11th block command. A failed upgrade never sends a block again
    // after its time-out: at most the commands up to the fault go out.
    QTest::newRow("lost acknowledgement") << "loseAck" << false << noReply << 11;
    QTest::newRow("flipped check byte") << "flip" << false << noReply << 11;
    // An acknowledgement for the wrong board counts as none at all: the upgrade ends by time-out
    // with the same text as silence, not as a rejection.
    QTest::newRow("ack names another board") << "otherBoard" << false << noReply << 11;
    QTest::newRow("silence") << "mute" << false << noReply << 11;
    QTest::newRow("unplugged mid-upgrade") << "unplug" << false << noReply << 11;
    // Ten blocks are accepted, then block 2 of board 1 goes out four times, the limit set in the
    // test: 10 + 4 = 14.
    QTest::newRow("block rejected up to the limit") << "rejectLimit" << false << kFailureText << 14;
    // Board 0 takes 8 commands and board 1 is sent in full twice, 8 + 2 * 16 = 40. The second
    // rejected finish ends the upgrade without a third pass.
    QTest::newRow("board finish rejected twice") << "finishTwice" << false << kFailureText << 40;
    // The repeated acknowledgement of block 2 must not be taken for block
    // 3's, which the device rejects once: block 3 goes out twice, then the
    // rest, and the board is accepted at its first finish.
    QTest::newRow("duplicated acknowledgement") << "duplicate" << true << QString() << 25;
    // Three rejections stay under the limit of four, so the 24 blocks need 24 + 3 = 27 commands.
    QTest::newRow("block rejected below the limit") << "rejectBelow" << true << QString() << 27;
}

void TestUpgradeWorker::faults()
{
    QFETCH(QString, fault);
    QFETCH(bool, succeeds);
    QFETCH(QString, message);
    QFETCH(int, maxBlockCommands);

    UpgradeRig rig(kMakerGimbalType);
    rig.worker.setBlockRejectLimit(4);
    QVERIFY(rig.connectAndGetInfo());
    const QList<ImageSize> boards { { 0, 1 }, { 1, 2 } };
    const BootloaderBlockPosition at { 1, 2 };
    BootloaderFaults &faults = rig.bootloader->faults;
    if (fault == QLatin1String("loseAck"))
        faults.loseAck = at;
    else if (fault == QLatin1String("flip"))
        faults.flipAckCheckByte = at;
    else if (fault == QLatin1String("otherBoard"))
        faults.ackNamesOtherBoard = at;
    else if (fault == QLatin1String("mute"))
        faults.muteAfterBlocks = 10;
    else if (fault == QLatin1String("unplug"))
        faults.unplugAfterBlocks = 10;
    else if (fault == QLatin1String("duplicate"))
        faults.duplicateAck = at;
    if (fault == QLatin1String("duplicate")) {
        faults.rejectBlock = { 1, 3 };
        faults.rejectBlockTimes = 1;
    }
    else if (fault == QLatin1String("finishTwice"))
        faults.rejectFinishOfBoard = 1;
    if (fault == QLatin1String("finishTwice"))
        faults.rejectFinishTimes = 2;
    if (fault.startsWith(QLatin1String("reject"))) {
        faults.rejectBlock = at;
        faults.rejectBlockTimes = fault == QLatin1String("rejectLimit") ? 4 : 3;
    }
    rig.clearRecords();
    QVERIFY(rig.load(packageOf(boards, QStringLiteral("fw_dev"), QStringLiteral("1010"))));

    const int finalState = rig.startAndWait();
    QCOMPARE(finalState, int(succeeds ? UPGRADE_STATE_SUCCESS : UPGRADE_STATE_FAILED));
    QVERIFY(!rig.worker.isUpgrading());
    QVERIFY2(rig.commands(BOOT_SUB_BLOCK).size() <= maxBlockCommands,
             qPrintable(QString::number(rig.commands(BOOT_SUB_BLOCK).size())));
    if (succeeds) {
        QCOMPARE(rig.commands(BOOT_SUB_BLOCK).size(), maxBlockCommands);
        QCOMPARE(rig.commands(BOOT_SUB_BOARD_FINISH).size(), 2);
        for (const ImageSize &image : boards)
            QCOMPARE(rig.bootloader->image(image.board), patternImage(image.units, image.board));
        QCOMPARE(rig.bootloader->acceptedBoards().size(), 2);
        return;
    }
    QCOMPARE(rig.finalReport()->text, message);
    QCOMPARE(rig.finalReport()->value, 0u);
    QVERIFY(rig.commands(BOOT_SUB_ALL_BOARDS).isEmpty());
    // Nothing more happens after the failure: no time-out is left to fire,
    // and a late reply, once the link has delivered it, moves nothing.
    const QTimer *replyTimer = rig.worker.findChild<QTimer *>();
    QVERIFY(replyTimer);
    QVERIFY(!replyTimer->isActive());
    const int reportsAtFailure = rig.reports.size();
    const int blocksAtFailure = rig.commands(BOOT_SUB_BLOCK).size();
    if (rig.device.isPluggedIn()) {
        const int acks = rig.deliveredReplies(BOOT_SUB_BLOCK);
        rig.bootloader->sendUnsolicitedReply(BOOT_SUB_BLOCK, 1, true);
        QVERIFY(UpgradeRig::waitUntil(
            [&] { return rig.deliveredReplies(BOOT_SUB_BLOCK) > acks; }, UpgradeRig::kConnected));
    }
    QCOMPARE(rig.reports.size(), reportsAtFailure);
    QCOMPARE(rig.commands(BOOT_SUB_BLOCK).size(), blocksAtFailure);
}

void TestUpgradeWorker::quickRepliesAreAnswers_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("after 1 ms") << 1;
    QTest::newRow("after 3 ms") << 3;
    QTest::newRow("after 6 ms") << 6;
}

// A reply can be read before the port reports its command as written: it
// answers the command all the same. The device answers from its own thread
// while this one is busy. Each run asks for the boards, writes a board block
// by block, finishes it and ends with the all-boards command, so every
// command kind is answered quickly, again and again.
void TestUpgradeWorker::quickRepliesAreAnswers()
{
    QFETCH(int, delayMs);
    constexpr int kRuns = 200;

    UpgradeRig rig(kMakerGimbalType);
    rig.bootloader->setReplyDelayMs(delayMs);
    rig.runDeviceOnItsOwnThread();
    QVERIFY(rig.connectAndGetInfo());
    QVERIFY(rig.load(packageOf({ { 0, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1010"))));
    BusyWhileTheDeviceAnswers busy(rig.port);
    for (int run = 0; run < kRuns; ++run) {
        rig.clearRecords();
        rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_GET_INFO, QString());
        rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_IDLE, QString());
        busy.noteQueuedBytes();
        QVERIFY2(UpgradeRig::waitUntil([&] { return rig.hasReport(UPGRADE_STATE_INFO_RECEIVED); },
                                       UpgradeRig::kConnected),
                 qPrintable(QStringLiteral("run %1: no info reply").arg(run)));
        rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_START, QString());
        busy.noteQueuedBytes();
        UpgradeRig::waitUntil([&] { return rig.finalReport() != nullptr; }, UpgradeRig::kFinished);
        const int finalState = rig.finalReport() ? rig.finalReport()->state : -1;
        QVERIFY2(finalState == UPGRADE_STATE_SUCCESS,
                 qPrintable(QStringLiteral("run %1 ended in state %2: %3")
                                .arg(run)
                                .arg(finalState)
                                .arg(rig.finalReport() ? rig.finalReport()->text : QString())));
        QCOMPARE(rig.commands(BOOT_SUB_BLOCK).size(), 8);
        QByteArray image;
        rig.onDevice([&] { image = rig.bootloader->image(0); });
        QCOMPARE(image, patternImage(1, 0));
    }
    // The race was run: every answer (info, eight blocks, board finish, all
    // boards) came while this thread was held.
    QVERIFY2(busy.holds() >= kRuns * 11, qPrintable(QString::number(busy.holds())));
}

void TestUpgradeWorker::secondStartWritesEverythingAgain()
{
    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    const QList<ImageSize> boards { { 2, 1 }, { 4, 1 } };
    QVERIFY(rig.load(packageOf(boards, QStringLiteral("fw_use"), QStringLiteral("1010"))));
    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_SUCCESS));
    rig.clearRecords();

    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_SUCCESS));
    QCOMPARE(rig.commands(BOOT_SUB_BLOCK).size(), 16);
    QCOMPARE(rig.progressValues().first(), 0u);
    for (const ImageSize &image : boards)
        QCOMPARE(rig.bootloader->image(image.board), patternImage(image.units, image.board));
}

void TestUpgradeWorker::idleEventDoesNotStopTheUpgrade()
{
    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    QVERIFY(rig.load(packageOf({ { 0, 2 } }, QStringLiteral("fw_dev"), QStringLiteral("1010"))));
    bool idleSent = false;
    QObject::connect(&rig.worker, &SerialBootloaderWoker::update_state_ui_msg, &rig.worker,
                     [&](Upgrade_State state, const QString &, uint value) {
                         if (state == UPGRADE_STATE_SEND_BLOCK && value >= 50 && !idleSent) {
                             idleSent = true;
                             rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_IDLE, QString());
                         }
                     });
    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_SUCCESS));
    QVERIFY(idleSent);
    QCOMPARE(rig.bootloader->image(0), patternImage(2, 0));
}

void TestUpgradeWorker::strayRepliesWhileIdleAreIgnored()
{
    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    const int connectReplies = rig.deliveredReplies(BOOT_SUB_MODE_SWITCH);
    QVERIFY(rig.load(packageOf({ { 0, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1010"))));
    // The mode switch is answered like a connect command; that answer is in
    // before the strays come.
    QVERIFY(UpgradeRig::waitUntil(
        [&] { return rig.deliveredReplies(BOOT_SUB_MODE_SWITCH) > connectReplies; },
        UpgradeRig::kConnected));
    rig.clearRecords();
    const int before = rig.deliveredReplies(BOOT_SUB_ALL_BOARDS);
    rig.bootloader->sendUnsolicitedReply(BOOT_SUB_BLOCK, 0, true);
    rig.bootloader->sendUnsolicitedReply(BOOT_SUB_BOARD_FINISH, 0, true);
    rig.bootloader->sendUnsolicitedReply(BOOT_SUB_ALL_BOARDS, 0, true);
    QVERIFY(UpgradeRig::waitUntil(
        [&] { return rig.deliveredReplies(BOOT_SUB_ALL_BOARDS) > before; }, UpgradeRig::kConnected));
    QVERIFY(rig.reports.isEmpty());
    for (quint8 function = BOOT_SUB_MODE_SWITCH; function <= BOOT_SUB_ALL_BOARDS; ++function)
        QVERIFY(rig.commands(function).isEmpty());
    QCOMPARE(rig.worker.state(), UPGRADE_STATE_FILE_LOADED);
    QCOMPARE(rig.gimbal.gcuVersionSoft(), QStringLiteral("V0.0.0"));

    // The file is still whole: a start writes every block.
    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_SUCCESS));
    QCOMPARE(rig.commands(BOOT_SUB_BLOCK).size(), 8);
    QCOMPARE(rig.bootloader->image(0), patternImage(1, 0));
}

void TestUpgradeWorker::startWithoutFile()
{
    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    rig.clearRecords();
    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_FAILED));
    QCOMPARE(rig.finalReport()->text, QStringLiteral("Please load the correctly upgrade file !"));
    QCOMPARE(rig.finalReport()->value, 0xFFFFFFFFu);
    // Only the get-info request of the round trip reaches the device.
    QVERIFY(rig.roundTrip());
    QCOMPARE(rig.commands(BOOT_SUB_GET_INFO).size(), 1);
    for (quint8 function = BOOT_SUB_BLOCK; function <= BOOT_SUB_ALL_BOARDS; ++function)
        QVERIFY(rig.commands(function).isEmpty());
    QVERIFY(rig.commands(BOOT_SUB_MODE_SWITCH).isEmpty());
}

void TestUpgradeWorker::startWithClosedPort()
{
    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    QVERIFY(rig.load(packageOf({ { 0, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1010"))));
    rig.link.cancelDetectDeviceTimer();
    rig.port.close();
    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_FAILED));
    QCOMPARE(rig.finalReport()->text,
             QStringLiteral("The serial port is not open, please connect the device again!"));
    QCOMPARE(rig.finalReport()->value, 0u);
    QVERIFY(!rig.worker.isUpgrading());
}

void TestUpgradeWorker::loadingDuringUpgradeIsRefused()
{
    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    QVERIFY(rig.load(packageOf({ { 0, 2 } }, QStringLiteral("fw_dev"), QStringLiteral("1010"))));
    const QByteArray other =
        buildOrvFile(packageOf({ { 1, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1010")));
    bool loaded = false;
    QObject::connect(&rig.worker, &SerialBootloaderWoker::update_state_ui_msg, &rig.worker,
                     [&](Upgrade_State state, const QString &, uint value) {
                         if (state == UPGRADE_STATE_SEND_BLOCK && value >= 25 && !loaded) {
                             loaded = true;
                             rig.worker.networkFirmware(other);
                             rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_LOAD_FILE,
                                                            QStringLiteral("/nonexistent.orv"));
                         }
                     });
    rig.verdicts.clear();
    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_SUCCESS));
    QVERIFY(loaded);
    QCOMPARE(rig.verdicts.size(), 2);
    QVERIFY(!rig.verdicts.at(0).accepted);
    QVERIFY(!rig.verdicts.at(1).accepted);
    QCOMPARE(rig.bootloader->image(0), patternImage(2, 0));
    QVERIFY(rig.bootloader->storedAddresses(1).isEmpty());
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 16u);
}

void TestUpgradeWorker::refusedFileSwitchesModeOnly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("modeSwitch"); // the frame sent before the refusal, if any

    const QString wrongDevice =
        QStringLiteral("Device does not match the file, please select another firmware!");
    const QString noHeader =
        QStringLiteral("Incorrect file content, there is no valid header information in the file!");
    QByteArray outOfBounds =
        buildOrvFile(packageOf({ { 0, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1010")));
    outOfBounds.chop(1); // the image's last byte is missing
    QByteArray upperCase =
        buildOrvFile(packageOf({ { 0, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1010")));
    upperCase.replace(0, 6, "FW_DEV");

    // The type is known before the device code is looked at: its mode goes
    // out first.
    QTest::newRow("RK-M5 user firmware on a Ka420")
        << buildOrvFile(packageOf({ { 0, 1 } }, QStringLiteral("fw_use"), QStringLiteral("1011")))
        << wrongDevice << QByteArray::fromHex("aabb0002000000a9");
    QTest::newRow("LP-7C development firmware on a Ka420")
        << buildOrvFile(packageOf({ { 0, 1 } }, QStringLiteral("fw_dev"), QStringLiteral("1012")))
        << wrongDevice << QByteArray::fromHex("aabb00020000011e");
    QTest::newRow("unknown type") << upperCase << noHeader << QByteArray();
    QTest::newRow("image past the end") << outOfBounds << noHeader << QByteArray();
}

// A refused file may switch the boot loader's mode, and nothing else: no
// block and no board command follows, also when the user presses Start.
void TestUpgradeWorker::refusedFileSwitchesModeOnly()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QByteArray, modeSwitch);

    UpgradeRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndGetInfo());
    rig.clearRecords();
    QList<QByteArray> built;
    QObject::connect(&rig.mirror, &Utils::sendCmdMessage, &rig.worker,
                     [&](const QByteArray &frame) { built << frame; });
    int builtBeforeVerdict = -1;
    QObject::connect(&rig.worker, &SerialBootloaderWoker::sendFirmwareFileType, &rig.worker,
                     [&] { builtBeforeVerdict = built.size(); });

    rig.worker.networkFirmware(file);
    QCOMPARE(rig.verdicts.size(), 1);
    QCOMPARE(rig.verdicts.first().message, message);
    QVERIFY(!rig.verdicts.first().accepted);
    const QList<QByteArray> beforeVerdict =
        modeSwitch.isEmpty() ? QList<QByteArray>() : QList<QByteArray> { modeSwitch };
    QCOMPARE(built.mid(0, builtBeforeVerdict), beforeVerdict);
    QCOMPARE(built, beforeVerdict);

    QCOMPARE(rig.startAndWait(), int(UPGRADE_STATE_FAILED));
    QCOMPARE(rig.finalReport()->text, QStringLiteral("Please load the correctly upgrade file !"));
    // Any command sent before the round trip has reached the device.
    QVERIFY(rig.roundTrip());
    QList<QByteArray> received;
    for (const EmulatorFrame &frame : rig.device.receivedFrames())
        received << frame.wire;
    QCOMPARE(received, beforeVerdict + QList<QByteArray> { QByteArray::fromHex("aabb0001000110") });
    QCOMPARE(rig.bootloader->modeSwitches().size(), modeSwitch.isEmpty() ? 0 : 1);
}

void TestUpgradeWorker::infoReplyFillsBoards()
{
    UpgradeRig rig(kMakerGimbalType, 0x5F);
    QVERIFY(rig.connectAndGetInfo());
    QCOMPARE(rig.commands(BOOT_SUB_GET_INFO).first().wire, QByteArray::fromHex("aabb0001000110"));
    const GimbalInformation &info = rig.worker.gimbalInformation();
    QCOMPARE(info.boardExistMask, quint8(0x5F));
    QCOMPARE(rig.gimbal.boardExistTag(), uchar(0x5F));
    QCOMPARE(info.boardVersions[3].first, formatVersionStr(1000003));
    QCOMPARE(info.boardVersions[3].second, formatVersionStr(1001003));
    QVERIFY(rig.worker.firmwareInfo(0).onDevice);
    QVERIFY(!rig.worker.firmwareInfo(5).onDevice);
    QVERIFY(rig.worker.firmwareInfo(6).onDevice);
}

// Provides an event loop without a GUI; the serial port, the timers and the waits above depend on
// it.
QTEST_GUILESS_MAIN(TestUpgradeWorker)
#include "tst_upgradeworker.moc"

#include "upgrade/serialbootloaderwoker.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "config/settingtable.h"
#include "link/orvgimbal.h"
#include "protocol/byteorder.h"
#include "protocol/commands.h"
#include "protocol/devicetable.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"
#include "upgrade/bootloadercommands.h"
#include "upgrade/upgradelogging.h"

#include <QDebug>
#include <QFile>
#include <QScopeGuard>
#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <utility>

const QString SerialBootloaderWoker::kFirmwarePathKey =
    QStringLiteral("/config/orvane_loadfirmwares_path");

namespace {

constexpr uint kNoValue = 0xFFFFFFFF;

} // namespace

SerialBootloaderWoker::SerialBootloaderWoker(QSerialPort *port, OrvGimbal *gimbal)
    : QObject(nullptr)
    , m_port(port)
    , m_gimbal(gimbal)
    , m_fileBuffer(new uchar[OrvFirmwareFile::kMaxFileSize])
    , m_replyTimer(new QTimer(this))
{
    for (int k = 0; k < kGimbalBoardCount; ++k)
        m_boards[k].boardId = u8(k);
    m_boards[kFocusMotorIndex].boardId = ORV_BOARD_GCU;
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, &SerialBootloaderWoker::replyTimedOut);
}

SerialBootloaderWoker::~SerialBootloaderWoker() = default;

void SerialBootloaderWoker::setReplyTimeoutMs(int ms)
{
    // Zero or a negative value removes the override. A running upgrade keeps the time it copied at
    // its start, so a change counts from the next start on.
    m_replyTimeoutOverrideMs = qMax(0, ms);
}

int SerialBootloaderWoker::replyTimeoutMs() const
{
    if (m_replyTimeoutOverrideMs > 0)
        return m_replyTimeoutOverrideMs;
    return OrvSettingTable::number(OrvSettingKeys::UpgradeReplyTimeoutMs);
}

void SerialBootloaderWoker::setBlockRejectLimit(int limit)
{
    m_blockRejectLimitOverride = qMax(0, limit);
}

int SerialBootloaderWoker::blockRejectLimit() const
{
    if (m_blockRejectLimitOverride > 0)
        return m_blockRejectLimitOverride;
    return OrvSettingTable::number(OrvSettingKeys::UpgradeBlockRejectLimit);
}

uint SerialBootloaderWoker::formatVersionInt(const Camera_Cmd_Message_Typedef &msg, uint i)
{
    // Version i lies at byte 4 * i + 2: bytes 2 to 5 for i = 0, bytes 6 to 9 for i = 1. One that
    // would reach past CAMERA_CMD_MAX_PAYLOAD reads as 0.
    const uint offset = 4 * i + 2;
    if (offset + 4 > CAMERA_CMD_MAX_PAYLOAD)
        return 0;
    return uint32FromBytes(msg.data + offset);
}

bool SerialBootloaderWoker::isFocusMotor() const
{
    return m_gimbal && isFocusMotorType(m_gimbal->deviceType());
}

// ---------------------------------------------------------------------------
// Requests of the upgrade page

void SerialBootloaderWoker::receiveUpgradeEvent(Upgrade_Event event, QString arg)
{
    switch (event) {
    case UPGRADE_EVENT_IDLE:
        // Only the reported state changes: a running upgrade goes on with
        // the next reply.
        setState(UPGRADE_STATE_IDLE);
        break;
    case UPGRADE_EVENT_GET_INFO:
        setState(UPGRADE_STATE_GET_INFO);
        upgrade_state_changed(m_state);
        break;
    case UPGRADE_EVENT_CLOSE_PORT:
        if (m_port && m_port->isOpen())
            m_port->close();
        break;
    case UPGRADE_EVENT_LOAD_FILE:
        // Loading a file clears m_upgradeImages and the block counts, which a running upgrade is
        // still sending from.
        if (m_upgrading) {
            refuseFile(tr("The upgrade is running, please load the file when it has finished!"));
            return;
        }
        m_firmwarePath = arg;
        setState(UPGRADE_STATE_LOAD_FILE);
        upgrade_state_changed(m_state);
        break;
    case UPGRADE_EVENT_START:
        if (m_upgrading) {
            qDebug() << "bootworker: start ignored, an upgrade is running";
            return;
        }
        if (isFocusMotor()) {
            upgrade_Info.ffm_upgrade_done = false;
            m_boards[kFocusMotorIndex].currentBlock = 0;
            m_boards[kFocusMotorIndex].retryCount = 0;
        } else {
            for (int k = 0; k < kGimbalBoardCount; ++k) {
                m_boards[k].currentBlock = 0;
                m_boards[k].retryCount = 0;
                upgrade_Info.upgrade_done[k] = false;
            }
        }
        upgrade_Info.current_times = 0;
        upgrade_Info.saved_times = 0;
        m_blockRejections = 0;
        // Both limits are copied once per start, so a change of the settings cannot alter an
        // upgrade half way.
        m_activeReplyTimeoutMs = replyTimeoutMs();
        m_activeBlockRejectLimit = blockRejectLimit();
        setState(UPGRADE_STATE_START);
        upgrade_state_changed(m_state);
        break;
    default:
        break;
    }
}

void SerialBootloaderWoker::upgrade_state_changed(Upgrade_State state)
{
    // Does the work of a state but does not set m_state, so callers call setState first. Some
    // states lead on to the next inside this call: NEXT_BOARD can go through start_upgrate and
    // packBlockData to SEND_BLOCK, where the chain ends with a reply awaited.
    if (state == UPGRADE_STATE_SEND_BLOCK)
        qCDebug(lcUpgradeBlocks) << "bootworker:" << "升级状态upgradeState==" << int(state);
    else
        qDebug() << "bootworker:" << "升级状态upgradeState==" << int(state);

    switch (state) {
    case UPGRADE_STATE_GET_INFO:
        m_lastPayload = getInfoPayload();
        send_getInfo_msg(m_lastPayload);
        break;
    case UPGRADE_STATE_INFO_RECEIVED:
        emit update_state_ui_msg(UPGRADE_STATE_INFO_RECEIVED, QString(), kNoValue);
        break;
    case UPGRADE_STATE_LOAD_FILE:
        load_orvane_file(m_firmwarePath);
        break;
    case UPGRADE_STATE_FILE_LOADED:
        emit update_state_ui_msg(UPGRADE_STATE_FILE_LOADED, m_fileInfo.packageVersionText, kNoValue);
        break;
    case UPGRADE_STATE_START:
        start_upgrate();
        break;
    case UPGRADE_STATE_SEND_BLOCK: {
        // The wait is set up before the frame is written, so it runs even when sendFrame finds the
        // port closed; the timer then ends the upgrade.
        awaitReply(AwaitedReply::BlockAck);
        send_blockData_msg(m_lastPayload);
        qCDebug(lcUpgradeBlocks) << "total times:" << upgrade_Info.needUpgrade_times
                                 << "====>current times:" << upgrade_Info.current_times;
        // current_times counts acknowledged blocks, without the one now being sent: 150 of 400
        // gives 15000 / 400 = 37, rounded down. A total of 0 gives 0 instead of a division by
        // zero.
        const u32 total = upgrade_Info.needUpgrade_times;
        const uint percent = total ? uint(upgrade_Info.current_times * 100u / total) : 0;
        emit update_state_ui_msg(UPGRADE_STATE_SEND_BLOCK, QString(), percent);
        break;
    }
    case UPGRADE_STATE_BOARD_FINISH:
        awaitReply(AwaitedReply::BoardFinish);
        send_boardVersion_msg(m_lastPayload);
        break;
    case UPGRADE_STATE_BOARD_DONE:
        // Only an accepted board moves saved_times. After a first board of 10 blocks it is 10; if
        // the second is rejected at 25, start_upgrate goes back to 10 and not to 0.
        upgrade_Info.saved_times = upgrade_Info.current_times;
        Q_FALLTHROUGH();
    case UPGRADE_STATE_NEXT_BOARD:
        if (allBoardsDone()) {
            setState(UPGRADE_STATE_ALL_VERSION);
            upgrade_state_changed(m_state);
        } else {
            start_upgrate();
        }
        break;
    case UPGRADE_STATE_ALL_VERSION:
        m_lastPayload = allBoardsPayload(m_fileInfo.packageVersion);
        awaitReply(AwaitedReply::AllBoards);
        send_all_boardVersion_msg(m_lastPayload);
        break;
    case UPGRADE_STATE_SUCCESS:
        emit update_state_ui_msg(UPGRADE_STATE_SUCCESS, m_gimbalInfo.finalVersionText, 100);
        break;
    case UPGRADE_STATE_FAILED:
        emit update_state_ui_msg(UPGRADE_STATE_FAILED,
                                 m_failureText.isEmpty()
                                     ? tr("Upgrade Failure，Confirm your firmware is normal.")
                                     : m_failureText,
                                 0);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// The firmware file

void SerialBootloaderWoker::load_orvane_file(const QString &path)
{
    // The file dialog opens this folder next time, even when this file
    // turns out to be unreadable.
    OrvConfig::setValue(kFirmwarePathKey, QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "failed to open this file.";
        return;
    }
    // At most kMaxFileSize bytes are taken, the size of the buffer. m_fileSize marks where the
    // valid bytes end, since the rest can still hold an earlier, longer file.
    const qint64 read =
        file.read(reinterpret_cast<char *>(m_fileBuffer.get()), OrvFirmwareFile::kMaxFileSize);
    file.close();
    if (read < 0) {
        qDebug() << "failed to read this file.";
        return;
    }
    m_fileSize = read;
    refreshFirmware();
}

void SerialBootloaderWoker::networkFirmware(const QByteArray &bytes)
{
    if (m_upgrading) {
        refuseFile(tr("The upgrade is running, please load the file when it has finished!"));
        return;
    }
    m_fileSize = qMin<qint64>(bytes.size(), OrvFirmwareFile::kMaxFileSize);
    if (m_fileSize > 0)
        memcpy(m_fileBuffer.get(), bytes.constData(), size_t(m_fileSize));
    refreshFirmware();
}

void SerialBootloaderWoker::clearFileRecords()
{
    // Forgets the last file before the new one is judged: if that is refused, needUpgrade_times
    // stays 0 and start_upgrate has nothing to send.
    upgrade_Info.needUpgrade_times = 0;
    upgrade_Info.current_times = 0;
    for (int index = 0; index < kBoardRecordCount; ++index)
        upgrade_Info.needFlag(index) = false;
    m_upgradeImages.clear();

    const FileFWInformation fresh;
    m_fileInfo = fresh;
    // Only the fields taken from a file are cleared. onDevice and the device's versions stay,
    // because takeBoardsFromFile checks onDevice for the next file.
    for (FirmwareInfo &board : m_boards) {
        board.inFile = false;
        board.imageOffset = 0;
        board.blockCount = 0;
        board.fileVersion = 0;
        board.checkWord = 0;
        board.reserved = 0;
    }
}

bool SerialBootloaderWoker::refuseFile(const QString &message)
{
    emit sendFirmwareFileType(message, m_fileInfo.firmwareDate, false);
    return false;
}

QString SerialBootloaderWoker::refusalText(UpgradePlan::Verdict verdict)
{
    switch (verdict) {
    case UpgradePlan::Verdict::Accepted:
        break;
    case UpgradePlan::Verdict::NoValidHeader:
        return tr("Incorrect file content, there is no valid header information in the file!");
    case UpgradePlan::Verdict::ProfessionalFirmware:
        return tr("The file is professional firmware, please select the correct upgrade file!");
    case UpgradePlan::Verdict::UnknownMode:
        return tr("The application of this version has unknown error!");
    case UpgradePlan::Verdict::WrongDevice:
        return tr("Device does not match the file, please select another firmware!");
    }
    return QString();
}

u8 SerialBootloaderWoker::boardsOnDevice() const
{
    if (isFocusMotor())
        return m_boards[kFocusMotorIndex].onDevice ? 1 : 0;
    u8 mask = 0;
    for (int k = 0; k < kGimbalBoardCount; ++k) {
        if (m_boards[k].onDevice)
            mask |= u8(1u << k);
    }
    return mask;
}

void SerialBootloaderWoker::refreshFirmware()
{
    clearFileRecords();
    const int deviceType = m_gimbal ? m_gimbal->deviceType() : 0;
    const UpgradePlan plan =
        planUpgrade(m_fileBuffer.get(), m_fileSize, deviceType, boardsOnDevice(), guiMode);
    m_fileInfo.fileType = plan.contents.typeText;
    m_fileInfo.firmwareDate = plan.contents.firmwareDate;
    m_fileInfo.deviceCode = plan.contents.deviceCode;
    qDebug() << "firmware device code:" << m_fileInfo.deviceCode << "device type:" << deviceType;

    if (plan.switchesMode)
        sendCastDevModeToUserMode(plan.mode);
    if (!plan.accepted()) {
        refuseFile(refusalText(plan.verdict));
        return;
    }
    emit sendFirmwareFileType(m_fileInfo.fileType, m_fileInfo.firmwareDate, true);

    takeBoardsFromPlan(plan);
    m_fileInfo.packageVersion = plan.contents.packageVersion;
    m_fileInfo.packageVersionText = formatVersionStr(plan.contents.packageVersion);
    qDebug() << "firmware package version:" << m_fileInfo.packageVersionText;
    if (m_gimbal)
        m_gimbal->setLoadFirmwareVersion(m_fileInfo.packageVersionText);

    setState(UPGRADE_STATE_FILE_LOADED);
    upgrade_state_changed(m_state);
}

void SerialBootloaderWoker::takeBoardsFromPlan(const UpgradePlan &plan)
{
    // A focus motor's one image is board 0 of the plan and has a record of
    // its own after the gimbal's seven.
    const int first = plan.boardCount == 1 ? kFocusMotorIndex : 0;
    for (int k = 0; k < plan.boardCount; ++k) {
        const UpgradePlan::Board &planned = plan.boards[k];
        const int index = first + k;
        FirmwareInfo &board = m_boards[index];
        board.inFile = planned.inFile;
        upgrade_Info.needFlag(index) = planned.needed;
        qDebug() << "board" << index << "need upgrade:" << planned.needed;
        if (!board.inFile)
            continue;
        board.imageOffset = planned.descriptor.imageOffset;
        board.blockCount = planned.descriptor.blockCount();
        board.fileVersion = planned.descriptor.imageVersion;
        board.checkWord = planned.descriptor.checkWord;
        board.reserved = planned.descriptor.reserved;
        m_fileInfo.versionTexts[index] = formatVersionStr(board.fileVersion);
    }
    // A focus-motor file without its image leaves the tag as it was.
    if (m_gimbal && (plan.boardCount != 1 || plan.fileExistMask))
        m_gimbal->assign(&OrvGimbal::m_fileExistTag, &OrvGimbal::fileExistTagChanged,
                         plan.fileExistMask);
    m_fileInfo.fileExistMask = plan.fileExistMask;
    upgrade_Info.needUpgrade_times = plan.blocksToSend;
    m_upgradeImages = plan.images;
    qDebug() << "blocks to send:" << upgrade_Info.needUpgrade_times;
}

// ---------------------------------------------------------------------------
// The upgrade

bool SerialBootloaderWoker::allBoardsDone() const
{
    if (isFocusMotor())
        return upgrade_Info.ffm_upgrade_done;
    for (bool done : upgrade_Info.upgrade_done) {
        if (!done)
            return false;
    }
    return true;
}

void SerialBootloaderWoker::start_upgrate()
{
    if (!m_port || !m_port->isOpen()) {
        qDebug() << "serial port is not open.";
        failUpgrade(tr("The serial port is not open, please connect the device again!"));
        return;
    }
    // The total is 0 when no file was accepted or none of its boards was known to be on the
    // device. This is reported directly, with kNoValue as the number, and m_failureText stays as
    // it was.
    if (upgrade_Info.needUpgrade_times == 0) {
        qDebug() << "错误：总的升级次数为0";
        m_upgrading = false;
        setState(UPGRADE_STATE_FAILED);
        emit update_state_ui_msg(UPGRADE_STATE_FAILED, tr("Please load the correctly upgrade file !"),
                                 kNoValue);
        return;
    }
    m_upgrading = true;
    // A board that starts again starts at the first of its blocks.
    upgrade_Info.current_times = upgrade_Info.saved_times;

    if (isFocusMotor()) {
        if (!upgrade_Info.ffm_need_upgrade)
            upgrade_Info.ffm_upgrade_done = true;
        if (upgrade_Info.ffm_upgrade_done) {
            setState(UPGRADE_STATE_ALL_VERSION);
            upgrade_state_changed(m_state);
        } else {
            packBlockData(&m_boards[kFocusMotorIndex]);
        }
        return;
    }
    // Without this, allBoardsDone would wait for boards that are not going to be sent.
    for (int k = 0; k < kGimbalBoardCount; ++k) {
        if (!upgrade_Info.needFlag(k))
            upgrade_Info.upgrade_done[k] = true;
    }
    // One board at a time, lowest id first. Only one block is packed here; the following ones are
    // sent as the device's replies arrive.
    for (int k = 0; k < kGimbalBoardCount; ++k) {
        if (!upgrade_Info.upgrade_done[k]) {
            packBlockData(&m_boards[k]);
            return;
        }
    }
    setState(UPGRADE_STATE_ALL_VERSION);
    upgrade_state_changed(m_state);
}

void SerialBootloaderWoker::packBlockData(FirmwareInfo *board)
{
    // Two counters locate a block: currentBlock gives its address on the device, current_times its
    // place in m_upgradeImages. After a first board of 10 blocks, the third block of the next
    // board has currentBlock 2 and offset 12 * kBlockSize. The qint64 keeps the product from
    // wrapping at 32 bits.
    const qint64 offset = qint64(upgrade_Info.current_times) * OrvFirmwareFile::kBlockSize;
    // Both bounds are tested first, so a full block of data lies behind the pointer handed to
    // blockPayload.
    if (board->currentBlock >= board->blockCount
        || offset + OrvFirmwareFile::kBlockSize > m_upgradeImages.size()) {
        qDebug() << "bootworker: no image data for block" << board->currentBlock << "of board"
                 << board->boardId;
        failUpgrade(tr("Upgrade Failure，Confirm your firmware is normal."));
        return;
    }
    // Replies are matched against m_activeBoard, so it is set before the frame goes out.
    m_activeBoard = board;
    const u32 address = blockAddress(board->currentBlock, m_fileInfo.fileType);
    qCDebug(lcUpgradeBlocks) << "send block data:index==" << board->boardId
                             << "current block==" << board->currentBlock
                             << "current_times:" << upgrade_Info.current_times;
    m_lastPayload = blockPayload(board->boardId, address, m_upgradeImages.constData() + offset);
    setState(UPGRADE_STATE_SEND_BLOCK);
    upgrade_state_changed(m_state);
}

void SerialBootloaderWoker::checkBlockFeedback(const Camera_Cmd_Message_Typedef &reply,
                                               FirmwareInfo *board)
{
    BootloaderBlockReply block;
    if (!board || !readBlockReply(reply, &block))
        return;
    if (!block.accepted) {
        ++m_blockRejections;
        qCDebug(lcUpgradeBlocks) << "block" << board->currentBlock << "of board" << board->boardId
                                 << "rejected" << m_blockRejections << "times";
        const int rejectLimit =
            m_activeBlockRejectLimit > 0 ? m_activeBlockRejectLimit : blockRejectLimit();
        if (m_blockRejections >= rejectLimit) {
            qDebug() << "bootworker: block" << board->currentBlock << "of board" << board->boardId
                     << "rejected" << m_blockRejections << "times in a row";
            failUpgrade(tr("Upgrade Failure，Confirm your firmware is normal."));
            return;
        }
        packBlockData(board);
        return;
    }
    m_blockRejections = 0;
    ++board->currentBlock;
    ++upgrade_Info.current_times;
    if (board->currentBlock >= board->blockCount) {
        m_lastPayload = boardFinishPayload(board->boardId, board->fileVersion, board->checkWord);
        setState(UPGRADE_STATE_BOARD_FINISH);
        upgrade_state_changed(m_state);
    } else {
        packBlockData(board);
    }
}

void SerialBootloaderWoker::failUpgrade(const QString &message)
{
    // The wait ends before the failure is reported, so neither a late reply nor the timer can
    // carry the upgrade on. With m_upgrading false, the page may load a file or start again.
    m_replyTimer->stop();
    m_awaited = AwaitedReply::None;
    m_upgrading = false;
    m_failureText = message;
    setState(UPGRADE_STATE_FAILED);
    upgrade_state_changed(m_state);
}

void SerialBootloaderWoker::awaitReply(AwaitedReply kind)
{
    m_awaited = kind;
    m_awaitedCommandSent = false;
    m_replyTimer->start(m_activeReplyTimeoutMs > 0 ? m_activeReplyTimeoutMs : replyTimeoutMs());
}

bool SerialBootloaderWoker::isWaitingForReply() const
{
    return m_replyTimer->isActive();
}

void SerialBootloaderWoker::replyTimedOut()
{
    // A timeout with nothing awaited must not fail an upgrade that has already ended. Silence
    // stops the upgrade at once, while a rejection is answered by sending again.
    if (m_awaited == AwaitedReply::None)
        return;
    qDebug() << "bootworker: no reply within" << m_replyTimer->interval() << "ms, upgrade stopped";
    failUpgrade(tr("The device did not answer, the upgrade has stopped. Please reconnect the device and try again."));
}

// ---------------------------------------------------------------------------
// Replies of the device

void SerialBootloaderWoker::receiveMsg(const Camera_Cmd_Message_Typedef &msg)
{
    ++m_deliveryDepth;
    const auto leave = qScopeGuard([this] { --m_deliveryDepth; });
    switch (bootloaderSubCommand(msg)) {
    case BOOT_SUB_GET_INFO:
        receiveInfoReply(msg);
        break;
    case BOOT_SUB_BLOCK:
        receiveBlockReply(msg);
        break;
    case BOOT_SUB_BOARD_FINISH:
        receiveBoardFinishReply(msg);
        break;
    case BOOT_SUB_ALL_BOARDS:
        receiveAllBoardsReply(msg);
        break;
    default:
        break;
    }
}

bool SerialBootloaderWoker::answersOutstandingCommand(AwaitedReply kind, int boardId) const
{
    if (!m_upgrading || m_awaited != kind)
        return false;
    if (boardId >= 0 && (!m_activeBoard || m_activeBoard->boardId != boardId))
        return false;
    // A reply that came in before the command was handed to the port answers
    // an earlier one (a repeated acknowledgement, typically). Once handed
    // over, the command may be answered before the port reports its bytes as
    // written, which Qt's serial port does only on its next write
    // notification.
    return m_awaitedCommandSent;
}

FirmwareInfo *SerialBootloaderWoker::boardRecord(u8 boardId)
{
    // The id comes from the device, so its range is checked before it serves as an index. For a
    // focus motor only id 0 is known and leads to its own record; id 3 gives null.
    if (boardId >= kGimbalBoardCount)
        return nullptr;
    return isFocusMotor() ? (boardId == 0 ? &m_boards[kFocusMotorIndex] : nullptr)
                          : &m_boards[boardId];
}

void SerialBootloaderWoker::receiveInfoReply(const Camera_Cmd_Message_Typedef &msg)
{
    const bool focus = isFocusMotor();
    BootloaderInfoReply reply;
    if (!readInfoReply(msg, focus, &reply))
        return;
    m_gimbalInfo.style = m_gimbal ? m_gimbal->gimbalStyle() : QString();
    m_gimbalInfo.boardExistMask = reply.mask;
    const int first = focus ? kFocusMotorIndex : 0;
    const int count = focus ? 1 : kGimbalBoardCount;
    for (int i = 0; i < count; ++i) {
        FirmwareInfo &board = m_boards[first + i];
        board.onDevice = reply.mask & (1u << i);
        board.hardVersion = reply.hardVersions[i];
        board.softVersion = reply.softVersions[i];
        board.hardVersionText = formatVersionStr(board.hardVersion);
        board.softVersionText = formatVersionStr(board.softVersion);
        m_gimbalInfo.boardVersions[first + i] = qMakePair(board.hardVersionText, board.softVersionText);
    }
    if (m_gimbal && (!focus || (reply.mask & 1)))
        m_gimbal->assign(&OrvGimbal::m_boardExistTag, &OrvGimbal::boardExistTagChanged,
                         u8(focus ? 1 : reply.mask));
    setState(UPGRADE_STATE_INFO_RECEIVED);
    upgrade_state_changed(m_state);
}

void SerialBootloaderWoker::receiveBlockReply(const Camera_Cmd_Message_Typedef &msg)
{
    BootloaderBlockReply reply;
    if (!readBlockReply(msg, &reply) || !boardRecord(reply.boardId))
        return;
    if (!answersOutstandingCommand(AwaitedReply::BlockAck, reply.boardId)) {
        qCDebug(lcUpgradeBlocks) << "bootworker: ignored a block reply of board" << reply.boardId;
        return;
    }
    // The wait is closed before the reply is acted on, because checkBlockFeedback can open the
    // next one; closing it afterwards would cancel that.
    m_replyTimer->stop();
    m_awaited = AwaitedReply::None;
    checkBlockFeedback(msg, m_activeBoard);
}

void SerialBootloaderWoker::receiveBoardFinishReply(const Camera_Cmd_Message_Typedef &msg)
{
    BootloaderBoardFinishReply reply;
    if (!readBoardFinishReply(msg, &reply))
        return;
    if (!answersOutstandingCommand(AwaitedReply::BoardFinish, reply.boardId)) {
        qDebug() << "bootworker: ignored a board-finish reply of board" << reply.boardId;
        return;
    }
    m_replyTimer->stop();
    m_awaited = AwaitedReply::None;
    FirmwareInfo *board = m_activeBoard;
    const bool focus = isFocusMotor();

    if (!reply.accepted) {
        board->currentBlock = 0;
        ++board->retryCount;
        qDebug() << "bootworker: board" << board->boardId << "rejected" << board->retryCount
                 << "times";
        if (board->retryCount >= kBoardRejectLimit) {
            failUpgrade(tr("Upgrade Failure，Confirm your firmware is normal."));
        } else {
            setState(UPGRADE_STATE_NEXT_BOARD);
            upgrade_state_changed(m_state);
        }
        return;
    }

    setState(UPGRADE_STATE_BOARD_DONE);
    const QString text = formatVersionStr(reply.version);
    if (focus)
        upgrade_Info.ffm_upgrade_done = true;
    else
        upgrade_Info.upgrade_done[board->boardId] = true;
    emit update_state_ui_msg(UPGRADE_STATE_BOARD_DONE, text, board->boardId);
    if (m_gimbal)
        m_gimbal->setBoardVersion(board->boardId, OrvGimbal::VersionKind::Soft, text);
    upgrade_state_changed(UPGRADE_STATE_BOARD_DONE);
}

void SerialBootloaderWoker::receiveAllBoardsReply(const Camera_Cmd_Message_Typedef &msg)
{
    u32 finalVersion = 0;
    if (!readAllBoardsReply(msg, &finalVersion))
        return;
    if (!answersOutstandingCommand(AwaitedReply::AllBoards)) {
        qDebug() << "bootworker: ignored an all-boards reply";
        return;
    }
    m_replyTimer->stop();
    m_awaited = AwaitedReply::None;
    // The upgrade ends before success is reported, so another file can be loaded from then on. The
    // version shown is the one the device answered, not the one in the file.
    m_upgrading = false;
    m_gimbalInfo.finalVersionText = formatVersionStr(finalVersion);
    setState(UPGRADE_STATE_SUCCESS);
    upgrade_state_changed(m_state);
}

// ---------------------------------------------------------------------------
// Commands to the device

void SerialBootloaderWoker::sendFrame(const char *label, const QByteArray &payload,
                                     bool awaitsReply)
{
    const QByteArray frame = buildCmdFrame(getPackInstance(), kBootloaderCommand, payload);
    if (label) {
        if (payload.startsWith(char(BOOT_SUB_BLOCK)))
            qCDebug(lcUpgradeBlocks).noquote() << label << frame.toHex(' ');
        else
            qDebug().noquote() << label << frame.toHex(' ');
    }
    if (!m_port || !m_port->isOpen() || frame.isEmpty())
        return;
    // Frames keep their order: once one is held, the rest follow it.
    if (m_deliveryDepth > 0 || !m_heldFrames.isEmpty()) {
        if (m_heldFrames.isEmpty())
            QMetaObject::invokeMethod(this, &SerialBootloaderWoker::writeHeldFrames,
                                      Qt::QueuedConnection);
        m_heldFrames += frame;
        m_heldFramesAwaitReply = m_heldFramesAwaitReply || awaitsReply;
        return;
    }
    m_port->write(frame);
    if (awaitsReply)
        m_awaitedCommandSent = true;
}

void SerialBootloaderWoker::writeHeldFrames()
{
    const QByteArray frames = std::exchange(m_heldFrames, QByteArray());
    const bool awaitsReply = std::exchange(m_heldFramesAwaitReply, false);
    if (frames.isEmpty() || !m_port || !m_port->isOpen())
        return;
    m_port->write(frames);
    if (awaitsReply && m_awaited != AwaitedReply::None)
        m_awaitedCommandSent = true;
}

void SerialBootloaderWoker::send_getInfo_msg(const QByteArray &payload)
{
    // No reply timer backs this request: if the device stays silent, no failure is reported.
    sendFrame("getInfo:HEADER1 HEADER2 CMD LEN_L LEN_H DATA CRC:", payload, false);
}

void SerialBootloaderWoker::send_blockData_msg(const QByteArray &payload)
{
    sendFrame("blockData:HEADER1 HEADER2 CMD LEN_L LEN_H DATA CRC:", payload, true);
}

void SerialBootloaderWoker::send_boardVersion_msg(const QByteArray &payload)
{
    sendFrame("boardVersion:HEADER1 HEADER2 CMD LEN_L LEN_H DATA CRC:", payload, true);
}

void SerialBootloaderWoker::send_all_boardVersion_msg(const QByteArray &payload)
{
    sendFrame("AllBoardVersion:HEADER1 HEADER2 CMD LEN_L LEN_H DATA CRC:", payload, true);
}

void SerialBootloaderWoker::sendCastDevModeToUserMode(uchar mode)
{
    // The null label keeps this frame out of the log, and no reply is awaited, so refreshFirmware
    // goes on at once.
    sendFrame(nullptr, modeSwitchPayload(mode), false);
}

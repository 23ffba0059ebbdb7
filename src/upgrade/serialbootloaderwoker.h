#pragma once

#include "protocol/protocoltypes.h"
#include "upgrade/firmwarefile.h"
#include "upgrade/firmwarerecords.h"
#include "upgrade/upgradeplan.h"
#include "upgrade/upgradetypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class OrvGimbal;
class QSerialPort;
class QTimer;

// Writes a firmware package to the device through its boot loader. It keeps
// the loaded file, the boards the device reports and each board's progress,
// takes the upgrade page's requests (receiveUpgradeEvent) and the device's
// replies (receiveMsg), and reports every step through update_state_ui_msg.
//
// One command is outstanding at a time, and a reply is taken only when it
// answers that command: block acknowledgements carry no sequence number, so a
// stray or repeated one must never move the upgrade on. A command caused by a
// reply is handed to the port once the frames read with that reply have been
// delivered: those came in before the command and cannot answer it, while
// everything read after the hand-over can. A reply that does not
// come within the reply time-out ends the upgrade in UPGRADE_STATE_FAILED;
// nothing is ever sent again on a time-out, since a late acknowledgement
// would then be taken for the repeated block's.
class SerialBootloaderWoker : public QObject
{
    Q_OBJECT

public:
    // The folder the last firmware file was loaded from ("./configs.ini").
    static const QString kFirmwarePathKey;

    static constexpr int kBoardRejectLimit = 2;

    SerialBootloaderWoker(QSerialPort *port, OrvGimbal *gimbal);
    ~SerialBootloaderWoker() override;

    // The reply time-out and the block reject limit come from the settings
    // OrvSettingKeys::UpgradeReplyTimeoutMs and UpgradeBlockRejectLimit.
    // Overrides the setting for this worker; 0 goes back to the setting.
    void setReplyTimeoutMs(int ms);
    int replyTimeoutMs() const;
    void setBlockRejectLimit(int limit);
    int blockRejectLimit() const;

    const GimbalInformation &gimbalInformation() const { return m_gimbalInfo; }
    const FileFWInformation &fileFWInformation() const { return m_fileInfo; }
    const UpgradeProgressInfo &upgradeInfo() const { return upgrade_Info; }
    // Board ids 0..6, or kFocusMotorIndex for the focus motor.
    const FirmwareInfo &firmwareInfo(int index) const { return m_boards[index]; }
    Upgrade_State state() const { return m_state; }
    const QByteArray &upgradeImages() const { return m_upgradeImages; }
    const QByteArray &lastPayload() const { return m_lastPayload; }
    // From the start request until success or failure.
    bool isUpgrading() const { return m_upgrading; }
    // A command is out and its reply time-out runs.
    bool isWaitingForReply() const;

    void load_orvane_file(const QString &path);
    void networkFirmware(const QByteArray &bytes);
    void refreshFirmware();

    void receiveMsg(const Camera_Cmd_Message_Typedef &msg);

    void upgrade_state_changed(Upgrade_State state);
    void start_upgrate();

    void send_getInfo_msg(const QByteArray &payload);
    void send_blockData_msg(const QByteArray &payload);
    void send_boardVersion_msg(const QByteArray &payload);
    void send_all_boardVersion_msg(const QByteArray &payload);
    void sendCastDevModeToUserMode(uchar mode);
    void packBlockData(FirmwareInfo *board);
    void checkBlockFeedback(const Camera_Cmd_Message_Typedef &reply, FirmwareInfo *board);

    // The i-th version of an info reply (payload bytes 4i+2..4i+5).
    static uint formatVersionInt(const Camera_Cmd_Message_Typedef &msg, uint i);

signals:
    void update_state_ui_msg(Upgrade_State state, QString text, uint value);
    void sendFirmwareFileType(QString firmwareFileType, QString firmwareDate, bool isSuccess);

public slots:
    void receiveUpgradeEvent(Upgrade_Event event, QString arg);

private:
    enum class AwaitedReply { None, BlockAck, BoardFinish, AllBoards };

    bool isFocusMotor() const;
    void setState(Upgrade_State state) { m_state = state; }
    void clearFileRecords();
    bool refuseFile(const QString &message);
    static QString refusalText(UpgradePlan::Verdict verdict);
    // The boards the last info reply listed, bit k for board k (a focus
    // motor's bit 0).
    u8 boardsOnDevice() const;
    void takeBoardsFromPlan(const UpgradePlan &plan);

    void receiveInfoReply(const Camera_Cmd_Message_Typedef &msg);
    void receiveBlockReply(const Camera_Cmd_Message_Typedef &msg);
    void receiveBoardFinishReply(const Camera_Cmd_Message_Typedef &msg);
    void receiveAllBoardsReply(const Camera_Cmd_Message_Typedef &msg);
    FirmwareInfo *boardRecord(u8 boardId);
    bool answersOutstandingCommand(AwaitedReply kind, int boardId = -1) const;

    void sendFrame(const char *label, const QByteArray &payload, bool awaitsReply);
    void writeHeldFrames();
    void awaitReply(AwaitedReply kind);
    void replyTimedOut();
    void failUpgrade(const QString &message);
    bool allBoardsDone() const;

    QSerialPort *m_port;
    OrvGimbal *m_gimbal;
    GimbalInformation m_gimbalInfo;
    FileFWInformation m_fileInfo;
    Upgrade_State m_state = UPGRADE_STATE_IDLE;
    UpgradeProgressInfo upgrade_Info;
    QByteArray m_upgradeImages;
    QString m_firmwarePath;
    // The raw file, at most OrvFirmwareFile::kMaxFileSize bytes, allocated
    // once with the worker; m_fileSize says how much of it the last file
    // filled, and nothing past that is ever read.
    std::unique_ptr<uchar[]> m_fileBuffer;
    qint64 m_fileSize = 0;
    std::array<FirmwareInfo, kBoardRecordCount> m_boards;
    QByteArray m_lastPayload;

    bool m_upgrading = false;
    AwaitedReply m_awaited = AwaitedReply::None;
    // The board whose block or finish command went out last.
    FirmwareInfo *m_activeBoard = nullptr;
    // The awaited command has been handed to the port.
    bool m_awaitedCommandSent = false;
    // Inside receiveMsg: frames written now wait in m_heldFrames until the
    // frames read with the current one have all been delivered.
    int m_deliveryDepth = 0;
    QByteArray m_heldFrames;
    bool m_heldFramesAwaitReply = false;
    int m_blockRejections = 0;
    int m_replyTimeoutOverrideMs = 0;
    int m_blockRejectLimitOverride = 0;
    // Both taken when the upgrade starts; 0 until then.
    int m_activeReplyTimeoutMs = 0;
    int m_activeBlockRejectLimit = 0;
    QString m_failureText;
    QTimer *m_replyTimer;
};

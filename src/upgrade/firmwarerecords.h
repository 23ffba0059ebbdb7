#pragma once

#include "protocol/devicetable.h"
#include "protocol/protocoltypes.h"

#include <QPair>
#include <QString>

#include <array>

// Board ids of a gimbal, in the order they are described in a firmware file,
// named in the boot-loader commands and written during an upgrade. The focus
// motor's single image travels as board id 0.
enum OrvBoardId : u8 {
    ORV_BOARD_GCU = 0,
    ORV_BOARD_IMU = 1,
    ORV_BOARD_PIT = 2,
    ORV_BOARD_ROLL = 3,
    ORV_BOARD_YAW = 4,
    ORV_BOARD_CCU = 5,
    ORV_BOARD_FFW = 6,
};

constexpr int kGimbalBoardCount = 7;
// Index of the focus motor's entry in every per-board table (after the seven
// gimbal boards).
constexpr int kFocusMotorIndex = 7;
constexpr int kBoardRecordCount = 8;

// The last firmware file the worker parsed.
struct FileFWInformation
{
    u8 fileExistMask = 0;
    u32 packageVersion = 0;
    QString packageVersionText = QStringLiteral("--.--.--");
    // Board ids 0..6, then the focus motor.
    std::array<QString, kBoardRecordCount> versionTexts;
    QString fileType;
    QString firmwareDate;
    QString deviceCode;

    FileFWInformation() { versionTexts.fill(QStringLiteral("V0.0.0")); }
};

// One board's part in an upgrade: what the device reports about it, what the
// file holds for it and how far its image has been written.
struct FirmwareInfo
{
    bool onDevice = false;
    bool inFile = false;
    u32 imageOffset = 0;
    u16 blockCount = 0;
    u32 fileVersion = 0;
    u32 hardVersion = 0;
    u32 softVersion = 0;
    QString hardVersionText;
    QString softVersionText;
    u32 currentBlock = 0;
    u8 retryCount = 0;
    u32 checkWord = 0;
    u8 reserved = 0;
    u8 boardId = 0;
};

// The device's boards as its boot loader last reported them.
struct GimbalInformation
{
    u8 boardExistMask = 0;
    // (hardware version text, software version text): board ids 0..6, then
    // the focus motor.
    std::array<QPair<QString, QString>, kBoardRecordCount> boardVersions;
    QString style;
    QString finalVersionText;
};

// What the running upgrade has to do and has done.
struct UpgradeProgressInfo
{
    std::array<bool, kGimbalBoardCount> upgrade_done {};
    bool ffm_upgrade_done = false;

    bool signal_need_upgrade = false;
    bool imu_need_upgrade = false;
    bool pit_need_upgrade = false;
    bool rol_need_upgrade = false;
    bool yaw_need_upgrade = false;
    bool camera_need_upgrade = false;
    bool ffw_need_upgrade = false;
    bool ffm_need_upgrade = false;

    u32 needUpgrade_times = 0; // blocks the upgrade sends
    u32 current_times = 0; // blocks acknowledged so far
    u32 saved_times = 0; // current_times when the last board was accepted

    // The need flag of board id 0..6, or of the focus motor for index 7.
    bool &needFlag(int index);
    bool needFlag(int index) const;
};

inline bool &UpgradeProgressInfo::needFlag(int index)
{
    switch (index) {
    case ORV_BOARD_GCU: return signal_need_upgrade;
    case ORV_BOARD_IMU: return imu_need_upgrade;
    case ORV_BOARD_PIT: return pit_need_upgrade;
    case ORV_BOARD_ROLL: return rol_need_upgrade;
    case ORV_BOARD_YAW: return yaw_need_upgrade;
    case ORV_BOARD_CCU: return camera_need_upgrade;
    case ORV_BOARD_FFW: return ffw_need_upgrade;
    default: return ffm_need_upgrade;
    }
}

inline bool UpgradeProgressInfo::needFlag(int index) const
{
    return const_cast<UpgradeProgressInfo *>(this)->needFlag(index);
}

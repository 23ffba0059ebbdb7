#pragma once

#include "protocol/byteorder.h"
#include "protocol/protocoltypes.h"

#include <QByteArray>
#include <QString>

// The boot loader's sub-protocol, carried in command 0x00: the payloads the
// application sends and the replies it reads. Every u32 is little-endian.
// Sub-command 0 shares its bytes with the connect command.

constexpr u8 kBootloaderCommand = 0x00;

enum Bootloader_SubCommand : u8 {
    BOOT_SUB_MODE_SWITCH = 0x00,
    BOOT_SUB_GET_INFO = 0x01,
    BOOT_SUB_BLOCK = 0x02,
    BOOT_SUB_BOARD_FINISH = 0x03,
    BOOT_SUB_ALL_BOARDS = 0x04,
};

// Mode byte of the mode switch, by the type of the file being loaded.
constexpr u8 kModeUserFirmware = 0;
constexpr u8 kModeDevelopmentFirmware = 1;

// A "fw_use" image is written above the boot loader's own first 2 KiB; a
// "fw_dev" image from address 0.
constexpr u32 kUserImageBase = 0x800;

QByteArray modeSwitchPayload(u8 mode);
QByteArray getInfoPayload();
// 0x02, board id, address and the 256 data bytes from `data`.
QByteArray blockPayload(u8 boardId, u32 address, const char *data);
QByteArray boardFinishPayload(u8 boardId, u32 imageVersion, u32 checkWord);
QByteArray allBoardsPayload(u32 packageVersion);

// Where block `blockIndex` of a board's image goes for a file of this type.
u32 blockAddress(u32 blockIndex, const QString &fileType);

// The replies. Each reader returns false, leaving `out` alone, for a frame
// that is not that reply or too short to carry the fields it must hold.
struct BootloaderInfoReply
{
    u8 mask = 0;
    // Board ids 0..6 for a gimbal; a focus motor fills entry 0 only.
    u32 hardVersions[7] = {};
    u32 softVersions[7] = {};
};

struct BootloaderBlockReply
{
    u8 boardId = 0;
    bool accepted = false;
};

struct BootloaderBoardFinishReply
{
    u8 boardId = 0;
    u32 version = 0;
    bool accepted = false;
};

// The sub-command of a boot-loader reply, or -1 for any other frame.
int bootloaderSubCommand(const Camera_Cmd_Message_Typedef &msg);

// The info reply has a gimbal's seven version pairs or the focus motor's
// one; positions past a short reply read as zero.
bool readInfoReply(const Camera_Cmd_Message_Typedef &msg, bool focusMotor,
                   BootloaderInfoReply *out);
bool readBlockReply(const Camera_Cmd_Message_Typedef &msg, BootloaderBlockReply *out);
bool readBoardFinishReply(const Camera_Cmd_Message_Typedef &msg,
                          BootloaderBoardFinishReply *out);
bool readAllBoardsReply(const Camera_Cmd_Message_Typedef &msg, u32 *finalVersion);

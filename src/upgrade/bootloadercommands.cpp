#include "upgrade/bootloadercommands.h"

#include "upgrade/firmwarefile.h"

namespace {

// Sub-command, board id, four more bytes and the status byte at position 6.
constexpr int kBlockReplySize = 7;
constexpr int kBoardFinishReplySize = 7;
// Sub-command and a four-byte version, with no board id between them.
constexpr int kAllBoardsReplySize = 5;
constexpr u8 kStatusAccepted = 1;

// Reads the u32 at payload position `offset`; bytes the reply does not carry
// count as zero (the parser clears the record before each frame, but the
// record may come from elsewhere).
u32 payloadU32(const Camera_Cmd_Message_Typedef &msg, int offset)
{
    // Each byte is checked on its own, so a value cut off by the end of the reply keeps its low
    // bytes: 34 12 alone reads as 0x1234.
    u32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const int at = offset + i;
        if (at < msg.len && at < CAMERA_CMD_MAX_PAYLOAD)
            value |= u32(msg.data[at]) << (8 * i);
    }
    return value;
}

} // namespace

QByteArray modeSwitchPayload(u8 mode)
{
    QByteArray payload;
    payload.append(char(BOOT_SUB_MODE_SWITCH));
    payload.append(char(mode));
    return payload;
}

QByteArray getInfoPayload()
{
    return QByteArray(1, char(BOOT_SUB_GET_INFO));
}

QByteArray blockPayload(u8 boardId, u32 address, const char *data)
{
    QByteArray payload;
    payload.reserve(2 + 4 + OrvFirmwareFile::kBlockSize);
    payload.append(char(BOOT_SUB_BLOCK));
    payload.append(char(boardId));
    payload.append(uint32ToBytes(address));
    // The explicit length copies zero bytes too, and `data` must have a whole block readable. The
    // payload comes to 262 bytes, within the 300 a frame can carry.
    payload.append(data, OrvFirmwareFile::kBlockSize);
    return payload;
}

QByteArray boardFinishPayload(u8 boardId, u32 imageVersion, u32 checkWord)
{
    QByteArray payload;
    payload.append(char(BOOT_SUB_BOARD_FINISH));
    payload.append(char(boardId));
    payload.append(uint32ToBytes(imageVersion));
    payload.append(uint32ToBytes(checkWord));
    return payload;
}

QByteArray allBoardsPayload(u32 packageVersion)
{
    QByteArray payload;
    payload.append(char(BOOT_SUB_ALL_BOARDS));
    payload.append(uint32ToBytes(packageVersion));
    return payload;
}

u32 blockAddress(u32 blockIndex, const QString &fileType)
{
    // Any type other than the development one gets the user base: block 3 then goes to 3 * 256 +
    // 2048 = 2816.
    const u32 base = fileType == OrvFirmwareFile::kDevelopmentType ? 0 : kUserImageBase;
    return blockIndex * OrvFirmwareFile::kBlockSize + base;
}

int bootloaderSubCommand(const Camera_Cmd_Message_Typedef &msg)
{
    // The length test comes before data[0] is read, and -1 cannot collide with a sub-command,
    // which is 0 to 255.
    if (msg.cmd != kBootloaderCommand || msg.len < 1)
        return -1;
    return msg.data[0];
}

bool readInfoReply(const Camera_Cmd_Message_Typedef &msg, bool focusMotor,
                   BootloaderInfoReply *out)
{
    if (bootloaderSubCommand(msg) != BOOT_SUB_GET_INFO || msg.len < 2)
        return false;
    // Filled locally and copied out whole, so entries the reply does not cover overwrite old
    // values with zero.
    BootloaderInfoReply reply;
    reply.mask = msg.data[1];
    // Each board takes eight bytes, hardware version first: board 6 has its pair at 50 and 54, so
    // a full gimbal reply is 58 bytes long.
    const int boards = focusMotor ? 1 : 7;
    for (int k = 0; k < boards; ++k) {
        reply.hardVersions[k] = payloadU32(msg, 2 + 8 * k);
        reply.softVersions[k] = payloadU32(msg, 6 + 8 * k);
    }
    *out = reply;
    return true;
}

bool readBlockReply(const Camera_Cmd_Message_Typedef &msg, BootloaderBlockReply *out)
{
    if (bootloaderSubCommand(msg) != BOOT_SUB_BLOCK || msg.len < kBlockReplySize)
        return false;
    out->boardId = msg.data[1];
    // A refused block still makes the reader return true, so the caller must look at `accepted` as
    // well as the return value.
    out->accepted = msg.data[6] == kStatusAccepted;
    return true;
}

bool readBoardFinishReply(const Camera_Cmd_Message_Typedef &msg,
                          BootloaderBoardFinishReply *out)
{
    if (bootloaderSubCommand(msg) != BOOT_SUB_BOARD_FINISH || msg.len < kBoardFinishReplySize)
        return false;
    out->boardId = msg.data[1];
    // The version fills positions 2 to 5, just before the status byte.
    out->version = payloadU32(msg, 2);
    out->accepted = msg.data[6] == kStatusAccepted;
    return true;
}

bool readAllBoardsReply(const Camera_Cmd_Message_Typedef &msg, u32 *finalVersion)
{
    // The length test ensures that the version is read whole, without zeros filled in.
    if (bootloaderSubCommand(msg) != BOOT_SUB_ALL_BOARDS || msg.len < kAllBoardsReplySize)
        return false;
    *finalVersion = payloadU32(msg, 1);
    return true;
}

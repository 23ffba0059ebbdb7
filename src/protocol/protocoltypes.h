#ifndef ORV_PROTOCOL_PROTOCOLTYPES_H
#define ORV_PROTOCOL_PROTOCOLTYPES_H

// The records and codes of the serial frame layer. Plain C++ with no Qt, so
// the parser and its check byte also build into the standalone fuzz target.

#include <cstdint>

typedef std::uint8_t u8;
typedef std::uint16_t u16;
typedef std::uint32_t u32;

// A frame on the wire: AA, BB (to the device) or CC (from it), command id,
// length low byte, length high byte, `len` payload bytes and the check byte,
// which covers everything from the command id to the last payload byte.
constexpr u8 FRAME_HEADER1 = 0xAA;
constexpr u8 FRAME_HEADER2_TO_DEVICE = 0xBB;
constexpr u8 FRAME_HEADER2_FROM_DEVICE = 0xCC;

// The largest payload the device's parser and ours accept; every record is
// sized for it, so a longer payload can neither be stored nor framed.
constexpr u16 CAMERA_CMD_MAX_PAYLOAD = 300;
// Command id and both length bytes in front of the payload.
constexpr u16 CAMERA_CMD_CRC_PREFIX = 3;
constexpr u16 CAMERA_CMD_MAX_CRC_DATA = CAMERA_CMD_MAX_PAYLOAD + CAMERA_CMD_CRC_PREFIX;
// Two header bytes, command id, two length bytes and the check byte.
constexpr u16 CAMERA_CMD_FRAME_OVERHEAD = 6;

// One frame in memory, copied whole wherever it goes. In a complete record
// crc_data holds cmd, the two length bytes and the payload again, `crc` is the
// check byte over them, and every byte past the payload is zero.
struct Camera_Cmd_Message_Typedef
{
    u8 cmd;
    u8 crc;
    u16 len;
    u8 data[CAMERA_CMD_MAX_PAYLOAD];
    u8 func; // the parser's copy of data[0]; 0 in a record made by an encoder
    u8 crc_data[CAMERA_CMD_MAX_CRC_DATA];
};

// What the parser expects the next byte to be.
enum Camera_Cmd_Parse_State : u32 {
    WAIT_HEADER1 = 0,
    WAIT_HEADER2 = 1,
    WAIT_CMD = 2,
    WAIT_LEN_L = 3,
    WAIT_LEN_H = 4,
    WAIT_DATA = 5,
    WAIT_CRC = 6,
};

// The outcome of the byte just fed to the parser.
enum Camera_Cmd_Parse_Result : u32 {
    PARSE_BUSY = 0,
    PARSE_ERR_HEADER1 = 1,
    PARSE_ERR_HEADER2 = 2,
    PARSE_ERR_LENGTH = 3,
    PARSE_ERR_CRC = 4,
    PARSE_OK = 5,
};

struct Camera_Cmd_Parse_Status_Typedef
{
    u16 count; // bytes of the current frame so far, header bytes included
    u32 state; // a Camera_Cmd_Parse_State
    u32 result; // a Camera_Cmd_Parse_Result
    // Where the next covered byte goes in crc_data: count - 2 while a frame is
    // read. Kept here rather than process-wide so that every parser is
    // independent of every other.
    u16 crc_pos;
};

#endif // ORV_PROTOCOL_PROTOCOLTYPES_H

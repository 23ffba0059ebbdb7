#ifndef ORV_PROTOCOL_COMMANDS_H
#define ORV_PROTOCOL_COMMANDS_H

#include "protocol/protocoltypes.h"

#include <cstddef>

// Command ids. A reply carries the id of the request it answers; receivers
// dispatch on the id first and on the function id (data[0]) second.
constexpr u8 CMD_CONNECT = 0x00; // connect handshake and boot-loader sub-commands
constexpr u8 CMD_PID = 0x01; // PID gain rows, framed from raw bytes
constexpr u8 CMD_FOLLOW = 0x02;
constexpr u8 CMD_EXTERN_ANGLE_CTRL = 0x03;
constexpr u8 CMD_EXTERN_SPEED_CTRL = 0x04;
constexpr u8 CMD_ATTITUDE_FILTER = 0x06; // attitude-filter gains, framed from raw bytes
constexpr u8 CMD_PARAMS = 0x07;
constexpr u8 CMD_POWER = 0x08;
constexpr u8 CMD_MOTOR = 0x09;
constexpr u8 CMD_SENSOR_CALIB = 0x0A;
constexpr u8 CMD_IMU_MONITOR = 0x0B;
constexpr u8 CMD_MOTION_SENSING = 0x0C; // motion-sensing settings, framed from raw bytes
constexpr u8 CMD_MANUAL_POS = 0x0D;
constexpr u8 CMD_AUTO_TURN = 0x0E;
constexpr u8 CMD_INCEPTION = 0x0F;
constexpr u8 CMD_CRAZY_MODE = 0x10;
constexpr u8 CMD_QUICK_ORDER = 0x11;
constexpr u8 CMD_TIMELAPSE_PLUS = 0x13;
constexpr u8 CMD_CAMERA = 0x14;
constexpr u8 CMD_FFW = 0x15; // the focus motor
constexpr u8 CMD_GCU_MONITOR = 0x16;
constexpr u8 CMD_DEBUG = 0xFF;

// The user-interface mode sent as the second byte of every connect command
// {00, guiMode}; the firmware-file check also reads it. Always 1.
extern u8 guiMode;

// An encoder clears the record and fills it with its fixed-length request:
// the caller's payload (function id first, exactly the encoder's length) in
// data and crc_data, and the check byte. It never writes the function id
// itself, and it leaves `func` 0. Frame the record with packCmdFrame.
typedef void (*Camera_Cmd_Encoder)(Camera_Cmd_Message_Typedef *msg, const u8 *payload);

// A decoder zeroes a reply record of its fixed size, then copies as many
// payload bytes as both the frame and the record hold, function id first.
// It does not look at cmd or func.
typedef void (*Camera_Cmd_Decoder)(const Camera_Cmd_Message_Typedef *msg, u8 *out);

#define ORV_ENCODER(command, name, function, length)                                   \
    constexpr u16 Cmd_##command##_##name##_Func##function##_Encode_Length = length;     \
    void Cmd_##command##_##name##_Func##function##_Encode(Camera_Cmd_Message_Typedef *msg, \
                                                          const u8 *payload);
#define ORV_ENCODER_NO_FUNC(command, name, length)                                      \
    constexpr u16 Cmd_##command##_##name##_Encode_Length = length;                      \
    void Cmd_##command##_##name##_Encode(Camera_Cmd_Message_Typedef *msg, const u8 *payload);
#define ORV_DECODER(command, name, function, size)                                     \
    constexpr u16 Cmd_##command##_##name##_Func##function##_Decode_Size = size;         \
    void Cmd_##command##_##name##_Func##function##_Decode(const Camera_Cmd_Message_Typedef *msg, \
                                                          u8 *out);
#include "protocol/commands.def"

// The catalogue as data, one entry per generated function, in the order of
// commands.def.
struct Camera_Cmd_Encoder_Entry
{
    u8 cmd;
    bool hasFunc; // false only for the power command, whose payload starts with the axis
    u8 func;
    const char *name;
    u16 length;
    Camera_Cmd_Encoder encode;
};

struct Camera_Cmd_Decoder_Entry
{
    u8 cmd;
    u8 func;
    const char *name;
    u16 size;
    Camera_Cmd_Decoder decode;
};

extern const Camera_Cmd_Encoder_Entry Camera_Cmd_Encoders[];
extern const std::size_t Camera_Cmd_Encoder_Count;
extern const Camera_Cmd_Decoder_Entry Camera_Cmd_Decoders[];
extern const std::size_t Camera_Cmd_Decoder_Count;

#endif // ORV_PROTOCOL_COMMANDS_H

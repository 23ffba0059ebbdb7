#ifndef ORV_TESTS_PROTOCOL_FRAMEFIXTURES_H
#define ORV_TESTS_PROTOCOL_FRAMEFIXTURES_H

// Frames and records for the protocol tests, made without the builders under
// test.

#include "protocol/crc32.h"
#include "protocol/protocoltypes.h"

#include <QByteArray>

#include <cstring>

namespace FrameFixtures {

// cmd, both length bytes and the payload: what the check byte covers.
inline QByteArray coveredBytes(u8 cmd, const QByteArray &payload)
{
    QByteArray covered;
    covered.append(char(cmd));
    covered.append(char(payload.size() & 0xFF));
    covered.append(char((payload.size() >> 8) & 0xFF));
    covered.append(payload);
    return covered;
}

inline u8 checkByte(u8 cmd, const QByteArray &payload)
{
    const QByteArray covered = coveredBytes(cmd, payload);
    return u8(get_crc32(reinterpret_cast<const u8 *>(covered.constData()), u32(covered.size()))
              & 0xFF);
}

inline QByteArray frame(u8 secondHeader, u8 cmd, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.append(char(0xAA));
    bytes.append(char(secondHeader));
    bytes.append(coveredBytes(cmd, payload));
    bytes.append(char(checkByte(cmd, payload)));
    return bytes;
}

// A frame as the device sends it: AA CC ...
inline QByteArray deviceFrame(u8 cmd, const QByteArray &payload)
{
    return frame(0xCC, cmd, payload);
}

// A frame as the application sends it: AA BB ...
inline QByteArray hostFrame(u8 cmd, const QByteArray &payload)
{
    return frame(0xBB, cmd, payload);
}

// Payload bytes that differ from their neighbours and from zero.
inline QByteArray patternPayload(int size, int seed = 1)
{
    QByteArray payload(size, '\0');
    for (int i = 0; i < size; ++i)
        payload[i] = char((seed + 37 * i) % 255 + 1);
    return payload;
}

inline bool isCleared(const Camera_Cmd_Message_Typedef &msg)
{
    Camera_Cmd_Message_Typedef zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&msg, &zero, sizeof msg) == 0;
}

// The record every receiver relies on: cmd and length repeated in crc_data,
// the payload in both arrays, the check byte over the covered bytes and
// nothing behind the payload.
inline bool isCompleteRecord(const Camera_Cmd_Message_Typedef &msg, u8 cmd,
                             const QByteArray &payload)
{
    const int len = payload.size();
    if (msg.cmd != cmd || msg.len != len || msg.crc_data[0] != cmd
        || msg.crc_data[1] != (len & 0xFF) || msg.crc_data[2] != (len >> 8))
        return false;
    if (std::memcmp(msg.data, payload.constData(), len) != 0
        || std::memcmp(msg.crc_data + 3, payload.constData(), len) != 0)
        return false;
    for (int i = len; i < CAMERA_CMD_MAX_PAYLOAD; ++i)
        if (msg.data[i] != 0 || msg.crc_data[3 + i] != 0)
            return false;
    return msg.crc == checkByte(cmd, payload);
}

} // namespace FrameFixtures

#endif // ORV_TESTS_PROTOCOL_FRAMEFIXTURES_H

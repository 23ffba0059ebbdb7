#include "protocol/cameracmd.h"

#include "protocol/crc32.h"

#include <algorithm>
#include <cstring>

bool Camera_CMD_Msg_Encode(Camera_Cmd_Message_Typedef *msg, u8 cmd, u16 len, const u8 *payload)
{
    Camera_Cmd_Init_Message(msg);
    // A longer payload would run past data and crc_data; a cleared record
    // (len 0, cmd 0) is what the caller then holds.
    if (len > CAMERA_CMD_MAX_PAYLOAD)
        return false;
    msg->cmd = cmd;
    msg->len = len;
    if (len != 0) {
        std::memcpy(msg->data, payload, len);
        std::memcpy(msg->crc_data + CAMERA_CMD_CRC_PREFIX, payload, len);
    }
    msg->crc_data[0] = cmd;
    msg->crc_data[1] = u8(len & 0xFF);
    msg->crc_data[2] = u8(len >> 8);
    msg->crc = u8(get_crc32(msg->crc_data, u32(len) + CAMERA_CMD_CRC_PREFIX) & 0xFF);
    return true;
}

void Camera_Cmd_Init_Message(Camera_Cmd_Message_Typedef *msg)
{
    std::memset(msg, 0, sizeof(*msg));
}

void Camera_CMD_Msg_Decode(const Camera_Cmd_Message_Typedef *msg, u32 size, u8 *out)
{
    if (size == 0)
        return;
    std::memset(out, 0, size);
    // The record never holds more than CAMERA_CMD_MAX_PAYLOAD bytes, whatever
    // a damaged len claims.
    const u32 available = std::min<u32>(msg->len, CAMERA_CMD_MAX_PAYLOAD);
    std::memcpy(out, msg->data, std::min(available, size));
}

void Camera_Cmd_Init_Parse_Status(Camera_Cmd_Parse_Status_Typedef *status)
{
    status->count = 0;
    status->state = WAIT_HEADER1;
    status->result = PARSE_BUSY;
    status->crc_pos = 0;
}

#include "protocol/frameparser.h"

#include "protocol/cameracmd.h"
#include "protocol/crc32.h"

namespace {

// Back to waiting for a first header byte with an empty record; the result
// just set is kept.
inline void resetParser(Camera_Cmd_Parse_Status_Typedef *status, Camera_Cmd_Message_Typedef *msg)
{
    status->count = 0;
    status->state = WAIT_HEADER1;
    status->crc_pos = 0;
    Camera_Cmd_Init_Message(msg);
}

inline void storeCovered(u8 byte, Camera_Cmd_Parse_Status_Typedef *status,
                         Camera_Cmd_Message_Typedef *msg)
{
    msg->crc_data[status->crc_pos] = byte;
    ++status->crc_pos;
}

} // namespace

void Camera_Cmd_Parse_Char(u8 byte, Camera_Cmd_Parse_Status_Typedef *status,
                           Camera_Cmd_Message_Typedef *msg)
{
    // The caller has taken its copy of the complete frame: this byte starts
    // the search for the next one.
    if (status->result == PARSE_OK) {
        status->result = PARSE_BUSY;
        resetParser(status, msg);
    }
    status->result = PARSE_BUSY;

    switch (status->state) {
    case WAIT_HEADER1:
        resetParser(status, msg);
        if (byte == FRAME_HEADER1) {
            status->count = 1;
            status->state = WAIT_HEADER2;
        } else {
            status->result = PARSE_ERR_HEADER1;
        }
        return;

    case WAIT_HEADER2:
        // Also a second 0xAA is dropped here, not taken as a new first byte.
        if (byte == FRAME_HEADER2_FROM_DEVICE) {
            status->count = 2;
            status->crc_pos = 0;
            status->state = WAIT_CMD;
        } else {
            status->result = PARSE_ERR_HEADER2;
            resetParser(status, msg);
        }
        return;

    case WAIT_CMD:
        msg->cmd = byte;
        status->crc_pos = 0;
        storeCovered(byte, status, msg);
        status->count = 3;
        status->state = WAIT_LEN_L;
        return;

    case WAIT_LEN_L:
        msg->len = byte;
        storeCovered(byte, status, msg);
        status->count = 4;
        status->state = WAIT_LEN_H;
        return;

    case WAIT_LEN_H: {
        const u32 len = u32(msg->len) + 256u * byte;
        if (len > CAMERA_CMD_MAX_PAYLOAD) {
            // Dropped at the length already: the payload would not fit.
            status->result = PARSE_ERR_LENGTH;
            resetParser(status, msg);
            return;
        }
        msg->len = u16(len);
        storeCovered(byte, status, msg);
        status->count = 5;
        status->state = len == 0 ? WAIT_CRC : WAIT_DATA;
        return;
    }

    case WAIT_DATA:
        msg->data[status->count - 5] = byte;
        msg->func = msg->data[0];
        ++status->count;
        storeCovered(byte, status, msg);
        if (status->count == msg->len + 5)
            status->state = WAIT_CRC;
        return;

    case WAIT_CRC: {
        const u32 crc = get_crc32(msg->crc_data, u32(msg->len) + CAMERA_CMD_CRC_PREFIX);
        if (byte == u8(crc & 0xFF)) {
            msg->crc = byte;
            ++status->count;
            status->result = PARSE_OK;
        } else {
            status->result = PARSE_ERR_CRC;
            resetParser(status, msg);
        }
        return;
    }

    default:
        // A status nobody initialised: start over as if at a frame boundary.
        status->result = PARSE_ERR_HEADER1;
        resetParser(status, msg);
        return;
    }
}

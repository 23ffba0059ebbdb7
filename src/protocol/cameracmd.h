#ifndef ORV_PROTOCOL_CAMERACMD_H
#define ORV_PROTOCOL_CAMERACMD_H

#include "protocol/protocoltypes.h"

// Fills a complete record: cmd, len, the payload in data and in crc_data
// behind cmd and the length bytes, and the check byte in crc. A payload longer
// than CAMERA_CMD_MAX_PAYLOAD does not fit the record: the record is then left
// cleared (all zeros) and the function returns false.
bool Camera_CMD_Msg_Encode(Camera_Cmd_Message_Typedef *msg, u8 cmd, u16 len, const u8 *payload);

// Clears the record to all zeros.
void Camera_Cmd_Init_Message(Camera_Cmd_Message_Typedef *msg);

// Zeroes `size` bytes of `out`, then copies min(len, size) payload bytes into
// it, the function id first.
void Camera_CMD_Msg_Decode(const Camera_Cmd_Message_Typedef *msg, u32 size, u8 *out);

// Puts the parser's status in its starting state: WAIT_HEADER1, PARSE_BUSY,
// count 0.
void Camera_Cmd_Init_Parse_Status(Camera_Cmd_Parse_Status_Typedef *status);

#endif // ORV_PROTOCOL_CAMERACMD_H

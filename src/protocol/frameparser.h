#ifndef ORV_PROTOCOL_FRAMEPARSER_H
#define ORV_PROTOCOL_FRAMEPARSER_H

#include "protocol/protocoltypes.h"

// Feeds one byte received from the device. The outcome is status->result:
// when it reads PARSE_OK, msg holds the complete frame until the next byte is
// fed, so the caller copies it then. Any error clears msg and the next byte is
// taken as a candidate first header byte. The parser keeps no state outside
// `status` and `msg`, so several parsers may run side by side.
void Camera_Cmd_Parse_Char(u8 byte, Camera_Cmd_Parse_Status_Typedef *status,
                           Camera_Cmd_Message_Typedef *msg);

#endif // ORV_PROTOCOL_FRAMEPARSER_H

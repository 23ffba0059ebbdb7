#ifndef ORV_PROTOCOL_FRAMEBUILDER_H
#define ORV_PROTOCOL_FRAMEBUILDER_H

#include "protocol/protocoltypes.h"

#include <QByteArray>

class Utils;

// Both builders return a frame to the device (AA BB cmd lenL lenH payload
// check) and, before returning, announce it through mirror->sendCmdMessage so
// the command console logs it ahead of the caller's write. Callers pass
// getPackInstance(); while no Utils exists (null) the announcement is skipped.
//
// A payload over CAMERA_CMD_MAX_PAYLOAD bytes would not fit the device's
// parser, and its length field could wrap: such a frame is refused, the
// builder returns an empty array and announces nothing.

// For a record filled by an encoder: takes the check byte from msg->crc.
QByteArray packCmdFrame(Utils *mirror, const Camera_Cmd_Message_Typedef *msg);

// For a command id and raw payload bytes: computes the check byte, and writes
// two debug lines (the field legend with the command id, then the frame in
// hexadecimal).
QByteArray buildCmdFrame(Utils *mirror, u8 cmd, const QByteArray &payload);

#endif // ORV_PROTOCOL_FRAMEBUILDER_H

#pragma once

#include "emulatorframe.h"
#include "protocol/frameparser.h"

#include <QByteArray>

#include <cstring>

// A device's frame as the link hands it on: its bytes, as the device sends
// them, read one by one through the frame parser.
inline Camera_Cmd_Message_Typedef receivedFrame(quint8 cmd, const QByteArray &payload)
{
    Camera_Cmd_Parse_Status_Typedef status;
    std::memset(&status, 0, sizeof status);
    Camera_Cmd_Message_Typedef msg;
    std::memset(&msg, 0, sizeof msg);
    Camera_Cmd_Message_Typedef complete;
    std::memset(&complete, 0, sizeof complete);
    for (const char byte : deviceFrameBytes(cmd, payload)) {
        Camera_Cmd_Parse_Char(u8(byte), &status, &msg);
        if (status.result == PARSE_OK)
            complete = msg;
    }
    return complete;
}

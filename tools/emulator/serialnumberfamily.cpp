#include "serialnumberfamily.h"

#include "emulatordevice.h"

bool SerialNumberFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    const bool gimbalQuery = frame.cmd == kGimbalCommand && frame.function() == kGimbalQuery;
    const bool focusQuery = frame.cmd == kFocusCommand && frame.function() == kFocusQuery;
    if (!gimbalQuery && !focusQuery)
        return false;
    // A gimbal does not know the focus motor's commands and the other way
    // round: such a query goes unanswered, as on the real devices.
    if (gimbalQuery == device.identity().isFocusMotor())
        return true;
    QByteArray payload;
    payload.append(char(frame.function()));
    payload.append(device.identity().serialDate.left(6));
    device.sendReply(frame.cmd, payload);
    return true;
}

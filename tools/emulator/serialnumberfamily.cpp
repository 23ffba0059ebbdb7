#include "serialnumberfamily.h"

#include "emulatordevice.h"

bool SerialNumberFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    const quint8 function = frame.function();
    const bool gimbal = frame.cmd == kGimbalCommand
        && (function == kGimbalQuery || function == kGimbalWrite);
    const bool focus = frame.cmd == kFocusCommand
        && (function == kFocusQuery || function == kFocusWrite);
    if (!gimbal && !focus)
        return false;
    // A gimbal does not know the focus motor's commands and the other way
    // round: such a command goes unanswered, as on the real devices.
    if (gimbal == device.identity().isFocusMotor())
        return true;
    const bool write = function == kGimbalWrite || function == kFocusWrite;
    // The query can be left unanswered, as by a device that never reports
    // its number; writes are still answered.
    if (!write && device.faults().withholdSerialNumber)
        return true;
    if (write) {
        if (frame.payload.size() < 7) {
            device.logIgnored(frame, "serial-number write without six date bytes");
            return true;
        }
        device.identity().serialDate = frame.payload.mid(1, 6);
    }
    QByteArray payload;
    payload.append(char(function));
    payload.append(device.identity().serialDate.left(6));
    device.sendReply(frame.cmd, payload);
    return true;
}

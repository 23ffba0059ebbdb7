/*
 * Answers the parameter-group commands with an acknowledgement record that is zero except for its
 * leading bytes. Other frames are handed back with false.
 */
#include "parametergroupfamily.h"

#include "emulatordevice.h"

bool ParameterGroupFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    const quint8 function = frame.function();
    if (frame.cmd != kCommand || frame.payload.isEmpty() || function < 0x02 || function > 0x05)
        return false;
    // True without a reply claims the frame yet leaves the sender unanswered.
    if (device.identity().isFocusMotor())
        return true;
    if (device.identity().workingMode == 1) {
        device.logIgnored(frame, "the boot loader keeps no parameters");
        return true;
    }
    QByteArray payload(1 + kRecordLength, '\0');
    payload[0] = char(function);
    // The record's first byte is the group in use.
    if (function == 0x02 && frame.payload.size() >= 2)
        payload[1] = frame.payload.at(1);
    device.sendReply(kCommand, payload);
    return true;
}

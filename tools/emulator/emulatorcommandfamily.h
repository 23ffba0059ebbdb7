#pragma once

#include "emulatorframe.h"

class EmulatorDevice;

// The emulated device's side of one group of commands (the connect command,
// the serial-number commands, ...). The device offers every received frame to
// its families in registration order; the first that handles it ends the
// search. A family answers through EmulatorDevice::sendReply, so every reply
// passes the same fault shaping.
class EmulatorCommandFamily
{
public:
    virtual ~EmulatorCommandFamily() = default;

    // Returns true when the frame belongs to this family (answered or not).
    virtual bool handle(const EmulatorFrame &frame, EmulatorDevice &device) = 0;
};

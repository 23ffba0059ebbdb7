#pragma once

#include "emulatorcommandfamily.h"

// The serial-number queries: command 0x14 function 0x08 for a gimbal and
// command 0x15 function 0x0F for the focus motor. Each device answers only
// its own query, with the function id and the six date bytes.
class SerialNumberFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kGimbalCommand = 0x14;
    static constexpr quint8 kGimbalQuery = 0x08;
    static constexpr quint8 kFocusCommand = 0x15;
    static constexpr quint8 kFocusQuery = 0x0F;

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;
};

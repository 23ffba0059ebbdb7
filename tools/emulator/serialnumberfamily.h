#pragma once

#include "emulatorcommandfamily.h"

// The serial numbers: a gimbal's query (command 0x14 function 0x08) and
// write (0x14/0x07), the focus motor's query (0x15/0x0F) and write
// (0x15/0x0E). A write keeps its six date bytes as the device's number and
// echoes them; a query answers with them. Each device answers only its own
// commands, with the function id and the six date bytes.
class SerialNumberFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kGimbalCommand = 0x14;
    static constexpr quint8 kGimbalWrite = 0x07;
    static constexpr quint8 kGimbalQuery = 0x08;
    static constexpr quint8 kFocusCommand = 0x15;
    static constexpr quint8 kFocusWrite = 0x0E;
    static constexpr quint8 kFocusQuery = 0x0F;

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;
};

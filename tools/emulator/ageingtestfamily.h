#pragma once

#include "emulatorcommandfamily.h"

// Command 0xFF function 0xFF: the ageing test. The gimbal starts it and says
// nothing; the emulator only logs it.
class AgeingTestFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kCommand = 0xFF;

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;
};

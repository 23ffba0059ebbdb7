#pragma once

#include "emulatorcommandfamily.h"

class EmulatedBootloader;

// Command 0x00 functions 1 to 4: the boot loader's info, block, board-finish
// and all-boards commands. It also watches function 0, the mode switch, which
// it leaves to the connect family to answer, so it is registered before it.
class BootloaderFamily : public EmulatorCommandFamily
{
public:
    explicit BootloaderFamily(EmulatorDevice &device);

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;

private:
    EmulatedBootloader *m_bootloader; // a child of the device
};

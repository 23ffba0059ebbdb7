/*
 * Passes each offered frame to the EmulatedBootloader it creates, whose result decides whether the
 * search goes on.
 */
#include "bootloaderfamily.h"

#include "bootloaderemulation.h"

BootloaderFamily::BootloaderFamily(EmulatorDevice &device)
    : m_bootloader(new EmulatedBootloader(device))
{
}

bool BootloaderFamily::handle(const EmulatorFrame &frame, EmulatorDevice &)
{
    return m_bootloader->handleFrame(frame);
}

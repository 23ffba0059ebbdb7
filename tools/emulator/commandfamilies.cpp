/*
 * Registers the families in offering order; BootloaderFamily must precede ConnectFamily, which
 * claims function 0 and would hide the mode switch.
 */
#include "commandfamilies.h"

#include "bootloaderfamily.h"
#include "connectfamily.h"
#include "emulatordevice.h"
#include "serialnumberfamily.h"

#include <memory>

void installCommandFamilies(EmulatorDevice &device)
{
    device.addCommandFamily(std::make_unique<BootloaderFamily>(device));
    device.addCommandFamily(std::make_unique<ConnectFamily>());
    device.addCommandFamily(std::make_unique<SerialNumberFamily>());
}

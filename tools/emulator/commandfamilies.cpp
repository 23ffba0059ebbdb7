/*
 * Builds the device's command handlers in the order in which they will be offered frames. The
 * device constructor calls this last, once its terminal and write timer exist.
 */
#include "commandfamilies.h"

#include "ageingtestfamily.h"
#include "bootloaderfamily.h"
#include "calibrationfamily.h"
#include "connectfamily.h"
#include "emulatordevice.h"
#include "focusmotorfamily.h"
#include "monitorfamily.h"
#include "parameterfamily.h"
#include "parametergroupfamily.h"
#include "serialnumberfamily.h"

#include <memory>

void installCommandFamilies(EmulatorDevice &device)
{
    // Must stay ahead of ConnectFamily: that one returns true for function 0, which ends the
    // search, so a later BootloaderFamily would not see the mode switch.
    device.addCommandFamily(std::make_unique<BootloaderFamily>(device));
    device.addCommandFamily(std::make_unique<ConnectFamily>());
    device.addCommandFamily(std::make_unique<SerialNumberFamily>());
    device.addCommandFamily(std::make_unique<MonitorFamily>(device));
    device.addCommandFamily(std::make_unique<CalibrationFamily>(device));
    device.addCommandFamily(std::make_unique<ParameterFamily>(device));
    device.addCommandFamily(std::make_unique<ParameterGroupFamily>());
    device.addCommandFamily(std::make_unique<AgeingTestFamily>());
    device.addCommandFamily(std::make_unique<FocusMotorFamily>(device));
}

#include "monitorfamily.h"

#include "emulatedmonitor.h"
#include "emulatordevice.h"

MonitorFamily::MonitorFamily(EmulatorDevice &device)
    : m_monitor(new EmulatedMonitor(device))
{
}

bool MonitorFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    if (frame.cmd != kCommand)
        return false;
    if (device.identity().isFocusMotor())
        return true;
    if (device.identity().workingMode == 1) {
        device.logIgnored(frame, "the boot loader has no monitor");
        return true;
    }
    if (m_monitor->handleSwitch(frame.payload))
        device.sendReply(kCommand, frame.payload.left(2));
    return true;
}

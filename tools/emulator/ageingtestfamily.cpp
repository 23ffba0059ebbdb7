/*
 * Claims every command 0xFF frame and logs it without replying; the function byte only selects the
 * log text.
 */
#include "ageingtestfamily.h"

#include "emulatordevice.h"

bool AgeingTestFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    if (frame.cmd != kCommand)
        return false;
    device.logIgnored(frame, frame.function() == 0xFF ? "ageing test started, no reply"
                                                      : "unknown debug function");
    return true;
}

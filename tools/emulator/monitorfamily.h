#pragma once

#include "emulatorcommandfamily.h"

class EmulatedMonitor;

// Command 0x0B: the gimbal's monitor switch. The report stream itself is the
// EmulatedMonitor's. A focus motor does not know the command.
class MonitorFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kCommand = 0x0B;

    explicit MonitorFamily(EmulatorDevice &device);

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;

private:
    EmulatedMonitor *m_monitor; // a child of the device
};

#pragma once

#include "emulatorcommandfamily.h"

#include <QByteArray>

// Command 0x07 functions 2 to 5: choosing a parameter group, saving, and
// restoring the current group's or every group's defaults. Each is
// acknowledged with the function id and the 139-byte parameter record.
// Function 0 (the record query) and 1 (writing a record) are not played here.
class ParameterGroupFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kCommand = 0x07;
    static constexpr int kRecordLength = 139;

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;
};

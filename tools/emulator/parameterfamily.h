#pragma once

#include "emulatorcommandfamily.h"

#include <QByteArray>
#include <QObject>

#include <array>

class EmulatorDevice;

// How the emulated gimbal mishandles parameter settings, for tests.
struct EmulatedParameterFaults {
    bool ignoreSettings = false; // every setting command is acknowledged and dropped
    int clampBytesTo = -1;       // >=0: byte settings above it are stored as it
};

// The gimbal's four parameter groups and the one in use, as the device keeps
// them: 139-byte records laid out as the firmware packs them (floats little
// endian at odd offsets). The layout is written out here on its own, apart
// from the application's, so a shifted offset on either side shows.
class EmulatedParameters : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRecordLength = 139;
    static constexpr int kGroups = 4;

    explicit EmulatedParameters(EmulatorDevice &device);

    static EmulatedParameters *of(EmulatorDevice &device);

    // The factory record of a group: realistic gains and settings that differ
    // from group to group.
    static QByteArray defaultRecord(int group);

    int currentGroup() const { return m_current; }
    QByteArray record() const { return m_groups[m_current]; }
    void setRecord(const QByteArray &record);
    EmulatedParameterFaults &faults() { return m_faults; }

    float floatAt(int offset) const;
    int byteAt(int offset) const;
    int wordAt(int offset) const;

    // Queries (0x07/0x00) answered since creation.
    int queriesAnswered() const { return m_queries; }

    // Command 0x07 functions 0 and 2 to 5, and the setting commands.
    bool handle(const EmulatorFrame &frame);

private:
    bool handleGroupCommand(const EmulatorFrame &frame);
    bool handleSetting(const EmulatorFrame &frame);
    void replyWithRecord(quint8 function);
    void storeByte(int offset, quint8 value);

    EmulatorDevice &m_device;
    std::array<QByteArray, kGroups> m_groups;
    int m_current = 0;
    int m_queries = 0;
    EmulatedParameterFaults m_faults;
};

// The gimbal's parameter commands: the record query and the group commands
// of 0x07, and every command that changes one parameter (0x01 PID gains,
// 0x02 follow, 0x04 external speed control, 0x06 attitude filter, 0x08
// power, 0x0C motion sensing, 0x0D manual positioning, 0x0E tuning
// sensitivity, 0x0F inception speed, 0x10 crazy-mode power). Each setting is
// acknowledged with its function id. The focus motor knows none of them, and
// the boot loader keeps no parameters.
class ParameterFamily : public EmulatorCommandFamily
{
public:
    explicit ParameterFamily(EmulatorDevice &device);

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;

private:
    EmulatedParameters *m_parameters; // a child of the device
};

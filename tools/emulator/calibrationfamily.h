#pragma once

#include "emulatorcommandfamily.h"

#include <QObject>

// How the emulated gimbal takes its calibrations and motor tests.
struct EmulatorCalibrationSettings {
    int calibrationTimeMs = 300; // from the command to its acknowledgement
    int extraAcks = 0;           // each acknowledgement is sent 1 + this many times
};

// Command 0x0A (sensor calibrations: 0 single-side accelerometer, 1 six-side
// accelerometer, 2 gyroscope) and command 0x09 (motors: 0 switch, 1
// electrical angle, 2 mechanical angle, 3 self-test; the second byte names
// the axis). Each is acknowledged after the calibration time with its
// function id, and for the motors the axis. A focus motor knows neither.
class CalibrationFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kMotorCommand = 0x09;
    static constexpr quint8 kSensorCommand = 0x0A;

    explicit CalibrationFamily(EmulatorDevice &device);

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;

    // The settings of `device`'s calibration family.
    static EmulatorCalibrationSettings &settingsOf(EmulatorDevice &device);

private:
    QObject *m_context; // a child of the device, so pending acks die with it
};

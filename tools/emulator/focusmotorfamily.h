#pragma once

#include "emulatorcommandfamily.h"

#include <QObject>

class QTimer;

// What the emulated focus motor reports about its state.
struct EmulatorFocusState {
    quint16 guardWord = 0x5AA5; // the word its guarded commands must carry
    quint8 version = 3;
    quint8 speed = 50;
    quint8 smooth = 5;
    quint8 strokeCaliState = 1; // 1 = calibrated
    quint8 abCaliState = 0;
    quint8 batPercent = 100;
    quint8 errorCode = 0;
    bool testMode = false;
    int extraAcks = 0;          // each acknowledgement is sent 1 + this many times
};

// The focus motor's own command 0x15 (the serial-number functions 0x0E and
// 0x0F are the serial-number family's): electrical-angle calibration (0x01)
// and test mode (0x10), each only with the right guard word, a wrong one
// going unanswered; speed (0x09) and smoothness (0x0A); the state record
// (0x0B). In test mode it reports its control value (0x15/0x03) ten times a
// second. A gimbal knows none of it.
class EmulatedFocusMotor : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 kCommand = 0x15;

    explicit EmulatedFocusMotor(EmulatorDevice &device);

    static EmulatedFocusMotor *of(EmulatorDevice &device);

    EmulatorFocusState &state() { return m_state; }

    // One control report with `value` (0x15/0x03, four bytes low first).
    void reportControl(qint32 value);

    bool handleFrame(const EmulatorFrame &frame);

private:
    void acknowledge(const QByteArray &payload);
    bool guardWordMatches(const EmulatorFrame &frame) const;

    EmulatorDevice &m_device;
    EmulatorFocusState m_state;
    QTimer *m_controlTimer;
    qint32 m_controlValue = 0;
};

class FocusMotorFamily : public EmulatorCommandFamily
{
public:
    explicit FocusMotorFamily(EmulatorDevice &device);

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;

private:
    EmulatedFocusMotor *m_motor; // a child of the device
};

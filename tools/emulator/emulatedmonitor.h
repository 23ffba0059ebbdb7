#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <functional>

class EmulatorDevice;
class QTimer;

// The gimbal's live state as its monitor report carries it (command 0x0B,
// function 0x01). Tests set fields; while `moving` is on, every report moves
// the angles, the temperature and the joystick a little, as a gimbal held in
// the hand would.
struct EmulatorMonitorState {
    quint8 paramProfile = 1;
    quint32 paramVersion = 0x2a;
    qint16 temperature = 3125; // hundredths of a degree
    std::array<float, 3> acc { 0.01f, -0.02f, 0.998f };
    std::array<float, 3> gyro { 0.1f, -0.05f, 0.02f };
    std::array<float, 3> accBias { 0.003f, -0.001f, 0.002f };
    std::array<float, 3> gyroBias { 0.0125f, -0.0075f, 0.005f };
    std::array<qint16, 3> euler { 0, 0, 0 };   // hundredths of a degree
    std::array<qint16, 3> mec { 0, 0, 0 };     // hundredths of a degree
    std::array<qint16, 3> torque { 120, -80, 40 };
    std::array<qint16, 3> joystick { 0, 0, 0 };
    quint8 batLevelGcu = 87;
    quint8 batLevelCcu = 92;
    quint8 gimbalState = 0x01;
    quint8 balanceCk = 0x00;
    quint16 statusFlags = 0x00FF;
    bool moving = true;
    // Each report carries its sequence number (1, 2, ...) as its parameter
    // version, so a listener can tell which report it sees.
    bool sequenceInVersion = false;
};

// Faults of the report stream.
struct EmulatorMonitorFaults {
    int cutReportsTo = 0;     // >0: each report's payload is cut to this many bytes
    int reportsPerBurst = 1;  // reports written together in one write, at the same moment
};

// The monitor switch (0x0B/0x00: 1 on, 0 off) and the report stream. Reports
// go out at `rate` per second, never faster than the 115200-baud wire carries
// them (125 a second), through the device's fault shaping.
class EmulatedMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaximumRate = 125;
    static constexpr int kReportPayloadLength = 86;

    explicit EmulatedMonitor(EmulatorDevice &device);

    static EmulatedMonitor *of(EmulatorDevice &device);

    EmulatorMonitorState &state() { return m_state; }
    EmulatorMonitorFaults &faults() { return m_faults; }

    void setRate(int reportsPerSecond);
    int rate() const { return m_rate; }

    // The switch as the device sees it; start() also plays the fault of a
    // stream that runs before any switch-on.
    void start();
    void stop();
    bool isStreaming() const;
    int reportsSent() const { return m_reportsSent; }

    // The 86 payload bytes of the current state.
    QByteArray reportPayload() const;

    // Called, on the device's thread, with each report's sequence number
    // when the report is handed to the device for writing.
    std::function<void(quint32 sequence)> onReportQueued;

    // Handles 0x0B/0x00; false for any other frame.
    bool handleSwitch(const QByteArray &payload);

private:
    void tick();
    void move();

    EmulatorDevice &m_device;
    EmulatorMonitorState m_state;
    EmulatorMonitorFaults m_faults;
    QTimer *m_timer;
    QElapsedTimer m_clock;
    qint64 m_due = 0;
    int m_rate = 25;
    int m_reportsSent = 0;
    int m_step = 0;
};

#include "parameterfamily.h"

#include "emulatordevice.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr int kPidOffset = 1;       // eight rows of three floats
constexpr int kPowerOffset = 97;
constexpr int kFollowEnOffset = 100;
constexpr int kFollowDeadAngleOffset = 103;
constexpr int kFollowSmoothOffset = 106;
constexpr int kExtAngleSmoothOffset = 109;
constexpr int kExtSpeedSmoothOffset = 112;
constexpr int kAhrsK0Offset = 115;
constexpr int kAhrsK1Offset = 119;
constexpr int kMotionEnOffset = 123;
constexpr int kMotionSmoothOffset = 126;
constexpr int kManualEnOffset = 129;
constexpr int kManualSensitivityOffset = 132;
constexpr int kAutoTurnOffset = 135;
constexpr int kInceptionOffset = 136;
constexpr int kCrazyOffset = 138;

void putFloat(QByteArray &record, int offset, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, record.data() + offset);
}

// Offset of the byte a per-axis setting {function, axis, value} changes, or -1.
int axisByteOffset(quint8 cmd, quint8 function)
{
    switch (cmd) {
    case 0x02:
        return function == 0x00 ? kFollowEnOffset
            : function == 0x04  ? kFollowDeadAngleOffset
            : function == 0x03  ? kFollowSmoothOffset
                                : -1;
    case 0x04:
        return function == 0x02 ? kExtSpeedSmoothOffset : -1;
    case 0x0C:
        return function == 0x00 ? kMotionEnOffset : function == 0x01 ? kMotionSmoothOffset : -1;
    case 0x0D:
        return function == 0x00 ? kManualEnOffset : function == 0x01 ? kManualSensitivityOffset : -1;
    default:
        return -1;
    }
}

} // namespace

EmulatedParameters::EmulatedParameters(EmulatorDevice &device)
    : QObject(&device)
    , m_device(device)
{
    setObjectName(QStringLiteral("parameters"));
    for (int g = 0; g < kGroups; ++g)
        m_groups[g] = defaultRecord(g);
}

EmulatedParameters *EmulatedParameters::of(EmulatorDevice &device)
{
    return device.findChild<EmulatedParameters *>(QStringLiteral("parameters"),
                                                  Qt::FindDirectChildrenOnly);
}

QByteArray EmulatedParameters::defaultRecord(int group)
{
    QByteArray r(kRecordLength, '\0');
    r[0] = char(group);
    // Speed loop P, I, D, F then angle loop P, I, D, F; roll, pitch, yaw.
    static const float kPid[8] = { 0.85f, 0.012f, 0.0035f, 0.0f, 6.5f, 0.02f, 0.0f, 0.15f };
    static const float kAxisScale[3] = { 1.0f, 1.25f, 1.5f };
    for (int row = 0; row < 8; ++row) {
        for (int a = 0; a < 3; ++a)
            putFloat(r, kPidOffset + row * 12 + a * 4,
                     kPid[row] * kAxisScale[a] * (1.0f + 0.125f * float(group)));
    }
    for (int a = 0; a < 3; ++a) {
        r[kPowerOffset + a] = char(60 + 10 * a + group);
        r[kFollowEnOffset + a] = char(a == 0 ? 0 : 1);
        r[kFollowDeadAngleOffset + a] = char(3 + a);
        r[kFollowSmoothOffset + a] = char(40 + 5 * a);
        r[kExtAngleSmoothOffset + a] = char(20 + a);
        r[kExtSpeedSmoothOffset + a] = char(30 + a);
        r[kMotionEnOffset + a] = char(a == 2 ? 1 : 0);
        r[kMotionSmoothOffset + a] = char(50 + a);
        r[kManualEnOffset + a] = char(1);
        r[kManualSensitivityOffset + a] = char(70 + a);
    }
    putFloat(r, kAhrsK0Offset, 0.02f);
    putFloat(r, kAhrsK1Offset, 0.005f);
    r[kAutoTurnOffset] = char(5 + group);
    // Little-endian, byte by byte: GCC's overflow check misreads a 16-bit
    // store into the detached array here.
    const quint16 inception = quint16(800 + 100 * group);
    r[kInceptionOffset] = char(inception & 0xFF);
    r[kInceptionOffset + 1] = char(inception >> 8);
    r[kCrazyOffset] = char(90 + group);
    return r;
}

void EmulatedParameters::setRecord(const QByteArray &record)
{
    QByteArray r = record.left(kRecordLength);
    r.append(QByteArray(kRecordLength - r.size(), '\0'));
    m_groups[m_current] = r;
}

float EmulatedParameters::floatAt(int offset) const
{
    const quint32 bits = qFromLittleEndian<quint32>(m_groups[m_current].constData() + offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int EmulatedParameters::byteAt(int offset) const
{
    return quint8(m_groups[m_current].at(offset));
}

int EmulatedParameters::wordAt(int offset) const
{
    return qFromLittleEndian<quint16>(m_groups[m_current].constData() + offset);
}

void EmulatedParameters::replyWithRecord(quint8 function)
{
    m_device.sendReply(0x07, QByteArray(1, char(function)) + m_groups[m_current]);
}

void EmulatedParameters::storeByte(int offset, quint8 value)
{
    if (m_faults.ignoreSettings)
        return;
    if (m_faults.clampBytesTo >= 0 && value > m_faults.clampBytesTo)
        value = quint8(m_faults.clampBytesTo);
    m_groups[m_current][offset] = char(value);
}

bool EmulatedParameters::handle(const EmulatorFrame &frame)
{
    if (frame.payload.isEmpty())
        return false;
    if (frame.cmd == 0x07)
        return handleGroupCommand(frame);
    return handleSetting(frame);
}

bool EmulatedParameters::handleGroupCommand(const EmulatorFrame &frame)
{
    const quint8 function = frame.function();
    switch (function) {
    case 0x00:
        ++m_queries;
        break;
    case 0x02: {
        if (frame.payload.size() < 2 || quint8(frame.payload.at(1)) >= kGroups) {
            m_device.logIgnored(frame, "no such parameter group");
            return true;
        }
        m_current = quint8(frame.payload.at(1));
        break;
    }
    case 0x03: // saved: the store is the device's flash
        break;
    case 0x04:
        m_groups[m_current] = defaultRecord(m_current);
        break;
    case 0x05:
        for (int g = 0; g < kGroups; ++g)
            m_groups[g] = defaultRecord(g);
        break;
    default:
        return false;
    }
    replyWithRecord(function);
    return true;
}

bool EmulatedParameters::handleSetting(const EmulatorFrame &frame)
{
    const QByteArray &p = frame.payload;
    const quint8 function = frame.function();
    auto axisOk = [&p](int at) { return p.size() > at && quint8(p.at(at)) < 3; };
    auto setFloat = [this](int offset, const char *bytes) {
        if (m_faults.ignoreSettings)
            return;
        std::memcpy(m_groups[m_current].data() + offset, bytes, 4);
    };
    bool stored = true;
    switch (frame.cmd) {
    case 0x01: // {row, axis, float}
        stored = function < 8 && p.size() >= 6 && axisOk(1);
        if (stored)
            setFloat(kPidOffset + function * 12 + quint8(p.at(1)) * 4, p.constData() + 2);
        break;
    case 0x06: // {0 k0 | 1 k1, float}
        stored = function < 2 && p.size() >= 5;
        if (stored)
            setFloat(function == 0 ? kAhrsK0Offset : kAhrsK1Offset, p.constData() + 1);
        break;
    case 0x08: // {axis, power}
        stored = p.size() >= 2 && axisOk(0);
        if (stored)
            storeByte(kPowerOffset + quint8(p.at(0)), quint8(p.at(1)));
        m_device.sendReply(frame.cmd, p.left(1));
        return true;
    case 0x02:
    case 0x04:
    case 0x0C:
    case 0x0D: {
        const int offset = axisByteOffset(frame.cmd, function);
        if (offset < 0)
            return false;
        stored = p.size() >= 3 && axisOk(1);
        if (stored)
            storeByte(offset + quint8(p.at(1)), quint8(p.at(2)));
        break;
    }
    case 0x0E: // 0: tuning switch (acknowledged only), 1: sensitivity
        if (function > 1)
            return false;
        stored = p.size() >= 2;
        if (stored && function == 1)
            storeByte(kAutoTurnOffset, quint8(p.at(1)));
        break;
    case 0x0F: // 2: inception speed, u16 low first
        if (function != 2)
            return false;
        stored = p.size() >= 3;
        if (stored && !m_faults.ignoreSettings) {
            m_groups[m_current][kInceptionOffset] = p.at(1);
            m_groups[m_current][kInceptionOffset + 1] = p.at(2);
        }
        break;
    case 0x10: // 2: crazy-mode power
        if (function != 2)
            return false;
        stored = p.size() >= 2;
        if (stored)
            storeByte(kCrazyOffset, quint8(p.at(1)));
        break;
    default:
        return false;
    }
    if (!stored) {
        m_device.logIgnored(frame, "malformed parameter setting");
        return true;
    }
    m_device.sendReply(frame.cmd, p.left(1));
    return true;
}

ParameterFamily::ParameterFamily(EmulatorDevice &device)
    : m_parameters(new EmulatedParameters(device))
{
}

bool ParameterFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    if (device.identity().isFocusMotor())
        return false;
    switch (frame.cmd) {
    case 0x01: case 0x02: case 0x04: case 0x06: case 0x07: case 0x08:
    case 0x0C: case 0x0D: case 0x0E: case 0x0F: case 0x10:
        break;
    default:
        return false;
    }
    if (device.identity().workingMode == 1) {
        device.logIgnored(frame, "the boot loader keeps no parameters");
        return true;
    }
    return m_parameters->handle(frame);
}

#include "engineering/monitorreport.h"

#include "protocol/byteorder.h"

#include <QByteArray>

#include <cstring>

namespace MonitorReport {

namespace {

u16 readU16(const u8 *p)
{
    return u16(p[0] | p[1] << 8);
}

float readFloat(const u8 *p)
{
    const u32 bits = uint32FromBytes(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void readFloats(const u8 *p, std::array<float, 3> *out)
{
    for (int i = 0; i < 3; ++i)
        (*out)[i] = readFloat(p + 4 * i);
}

void readI16s(const u8 *p, std::array<qint16, 3> *out)
{
    for (int i = 0; i < 3; ++i)
        (*out)[i] = qint16(readU16(p + 2 * i));
}

void putU16(QByteArray *bytes, int at, u16 value)
{
    (*bytes)[at] = char(value & 0xFF);
    (*bytes)[at + 1] = char(value >> 8);
}

void putU32(QByteArray *bytes, int at, u32 value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[at + i] = char((value >> (8 * i)) & 0xFF);
}

void putFloats(QByteArray *bytes, int at, const std::array<float, 3> &values)
{
    for (int i = 0; i < 3; ++i) {
        u32 bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        putU32(bytes, at + 4 * i, bits);
    }
}

void putI16s(QByteArray *bytes, int at, const std::array<qint16, 3> &values)
{
    for (int i = 0; i < 3; ++i)
        putU16(bytes, at + 2 * i, u16(values[i]));
}

} // namespace

bool decode(const u8 *payload, int length, Imu_Monitor_Typedef *report)
{
    if (length < kPayloadLength)
        return false;
    Imu_Monitor_Typedef r;
    r.param_profile = payload[Offset::ParamProfile];
    r.param_version = uint32FromBytes(payload + Offset::ParamVersion);
    r.temperature = qint16(readU16(payload + Offset::Temperature));
    readFloats(payload + Offset::Acc, &r.acc);
    readFloats(payload + Offset::Gyro, &r.gyro);
    readFloats(payload + Offset::AccBias, &r.acc_bias);
    readFloats(payload + Offset::GyroBias, &r.gyro_bias);
    readI16s(payload + Offset::Euler, &r.euler);
    readI16s(payload + Offset::Mec, &r.mec);
    readI16s(payload + Offset::Torque, &r.torque);
    readI16s(payload + Offset::Joystick, &r.joystick);
    r.bat_level_gcu = payload[Offset::BatLevelGcu];
    r.bat_level_ccu = payload[Offset::BatLevelCcu];
    r.gimbal_state = payload[Offset::GimbalState];
    r.balance_ck = payload[Offset::BalanceCk];
    r.status_flags = readU16(payload + Offset::StatusFlags);
    *report = r;
    return true;
}

QByteArray encode(const Imu_Monitor_Typedef &r)
{
    QByteArray bytes(kPayloadLength, '\0');
    bytes[0] = char(kFunction);
    bytes[Offset::ParamProfile] = char(r.param_profile);
    putU32(&bytes, Offset::ParamVersion, r.param_version);
    putU16(&bytes, Offset::Temperature, u16(r.temperature));
    putFloats(&bytes, Offset::Acc, r.acc);
    putFloats(&bytes, Offset::Gyro, r.gyro);
    putFloats(&bytes, Offset::AccBias, r.acc_bias);
    putFloats(&bytes, Offset::GyroBias, r.gyro_bias);
    putI16s(&bytes, Offset::Euler, r.euler);
    putI16s(&bytes, Offset::Mec, r.mec);
    putI16s(&bytes, Offset::Torque, r.torque);
    putI16s(&bytes, Offset::Joystick, r.joystick);
    bytes[Offset::BatLevelGcu] = char(r.bat_level_gcu);
    bytes[Offset::BatLevelCcu] = char(r.bat_level_ccu);
    bytes[Offset::GimbalState] = char(r.gimbal_state);
    bytes[Offset::BalanceCk] = char(r.balance_ck);
    putU16(&bytes, Offset::StatusFlags, r.status_flags);
    return bytes;
}

QString temperatureText(qint16 hundredths)
{
    // Whole degrees and hundredths from the integer, so -5 is -0.05 and the
    // sign is written once, whatever floating point would round to.
    const int value = hundredths;
    const int magnitude = value < 0 ? -value : value;
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString floatText(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString hundredthsText(qint16 hundredths)
{
    return QString::number(hundredths / 100.0, 'g', 6);
}

QString hexText(u32 value)
{
    return QString::number(value, 16);
}

} // namespace MonitorReport

#pragma once

#include "protocol/protocoltypes.h"

#include <QString>

#include <array>

// The gimbal's monitor report: command 0x0B, function 0x01, 86 payload bytes
// (the function id and 85 record bytes, little-endian, floats IEEE single
// precision, every axis triple roll, pitch, yaw). Read field by field from
// the bytes: the record has floats at odd offsets, so it is never cast.
struct Imu_Monitor_Typedef {
    u8 param_profile = 0;
    u32 param_version = 0;
    qint16 temperature = 0; // x 100
    std::array<float, 3> acc {};
    std::array<float, 3> gyro {};
    std::array<float, 3> acc_bias {};
    std::array<float, 3> gyro_bias {};
    std::array<qint16, 3> euler {}; // x 100
    std::array<qint16, 3> mec {};   // x 100
    std::array<qint16, 3> torque {};
    std::array<qint16, 3> joystick {};
    u8 bat_level_gcu = 0;
    u8 bat_level_ccu = 0;
    u8 gimbal_state = 0;
    u8 balance_ck = 0;
    u16 status_flags = 0;
};

namespace MonitorReport {

constexpr u8 kFunction = 0x01;
constexpr u16 kPayloadLength = 86;

// Payload offsets of the fields (the function id is at 0).
namespace Offset {
constexpr int ParamProfile = 1;
constexpr int ParamVersion = 2;
constexpr int Temperature = 6;
constexpr int Acc = 8;
constexpr int Gyro = 20;
constexpr int AccBias = 32;
constexpr int GyroBias = 44;
constexpr int Euler = 56;
constexpr int Mec = 62;
constexpr int Torque = 68;
constexpr int Joystick = 74;
constexpr int BatLevelGcu = 80;
constexpr int BatLevelCcu = 81;
constexpr int GimbalState = 82;
constexpr int BalanceCk = 83;
constexpr int StatusFlags = 84;
} // namespace Offset

// The record from a payload of `length` bytes, function id first. False,
// leaving `report` alone, for a payload shorter than a whole report.
bool decode(const u8 *payload, int length, Imu_Monitor_Typedef *report);

// The 86 payload bytes of `report`, for the emulated gimbal and for tests.
QByteArray encode(const Imu_Monitor_Typedef &report);

// Status bits.
enum StatusBit : u16 {
    ImuOk = 1u << 0,
    AccCalied = 1u << 1,
    GyroCalied = 1u << 2,
    MotorEn = 1u << 3,
    RolFollowEn = 1u << 4,
    PitFollowEn = 1u << 5,
    YawFollowEn = 1u << 6,
    FlashOk = 1u << 7,
    CrazyFg = 1u << 8,
    InceptionFg = 1u << 9,
};

// The 2-bit balance codes of `balance_ck`.
inline u8 rollBalance(u8 balance) { return (balance >> 4) & 0x3; }
inline u8 pitchBalance(u8 balance) { return (balance >> 2) & 0x3; }
inline u8 yawBalance(u8 balance) { return balance & 0x3; }

// Texts of the numeric fields.
QString temperatureText(qint16 hundredths);   // 2505 -> "25.05", -5 -> "-0.05"
QString floatText(float value);               // general format, 6 significant digits
QString hundredthsText(qint16 hundredths);    // -1234 -> "-12.34", 9000 -> "90"
QString hexText(u32 value);                   // 42 -> "2a"

} // namespace MonitorReport

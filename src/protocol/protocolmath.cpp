/*
 * Reverses the byte order of integers and floats, blends a new reading into an old one, and fuses
 * gyroscope and accelerometer samples into roll, pitch and yaw. The attitude step carries its
 * estimate and error integral from one call to the next in process-wide variables, so every caller
 * advances the same attitude, and samples must be fed one at a time and in order.
 */
#include "protocol/protocolmath.h"

#include <cmath>
#include <cstring>

float q0 = 1.0f, q1 = 0.0f, q2 = 0.0f, q3 = 0.0f;
float exInt = 0.0f, eyInt = 0.0f, ezInt = 0.0f;

namespace {

constexpr float Kp = 3.5f; // proportional gain pulling the estimate towards gravity
constexpr float Ki = 0.05f; // integral gain cancelling a steady gyroscope bias
constexpr float kDegreesPerRadian = 57.3f;

} // namespace

u16 Byte_Switch_2(u16 value)
{
    // The operand widens to int, so the cast drops the bits above 15: 0x1234 gives 0x12 |
    // 0x123400, cut to 0x3412.
    return u16((value >> 8) | (value << 8));
}

u32 Byte_Switch_4(u32 value)
{
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u)
        | (value << 24);
}

float Byte_Switch_Float(float value)
{
    u32 bits;
    // Copying the bytes keeps the bit pattern; a numeric conversion would change it.
    std::memcpy(&bits, &value, sizeof bits);
    bits = Byte_Switch_4(bits);
    float swapped;
    std::memcpy(&swapped, &bits, sizeof swapped);
    return swapped;
}

float calcOneLevelFilter(float k, float old, float in)
{
    return (1.0f - k) * old + k * in;
}

void calcEuler(float *roll, float *pitch, float *yaw, float gx, float gy, float gz, float ax,
               float ay, float az)
{
    if (ax * ay * az == 0.0f)
        return;

    // Only the direction of gravity matters. The test above keeps this divisor from being zero.
    const float norm = std::sqrt(ax * ax + ay * ay + az * az);
    ax /= norm;
    ay /= norm;
    az /= norm;

    // Gravity as the current attitude sees it.
    const float vx = 2.0f * (q1 * q3 - q0 * q2);
    const float vy = 2.0f * (q0 * q1 + q2 * q3);
    const float vz = q0 * q0 - q1 * q1 - q2 * q2 + q3 * q3;

    // The error is the rotation between measured and estimated gravity.
    const float ex = ay * vz - az * vy;
    const float ey = az * vx - ax * vz;
    const float ez = ax * vy - ay * vx;

    // The integral outlives the call, so a lasting error builds up a lasting correction.
    exInt += ex * Ki;
    eyInt += ey * Ki;
    ezInt += ez * Ki;

    gx += Kp * ex + exInt;
    gy += Kp * ey + eyInt;
    gz += Kp * ez + ezInt;

    // All four updates must use the old quaternion; without the copies, q1 would already see the
    // new q0.
    const float p0 = q0, p1 = q1, p2 = q2, p3 = q3;
    q0 = p0 + (-p1 * gx - p2 * gy - p3 * gz);
    q1 = p1 + (p0 * gx + p2 * gz - p3 * gy);
    q2 = p2 + (p0 * gy - p1 * gz + p3 * gx);
    q3 = p3 + (p0 * gz + p1 * gy - p2 * gx);

    // The additive step changes the quaternion's length, and the angle formulas below hold only
    // for unit length.
    const float qnorm = std::sqrt(q0 * q0 + q1 * q1 + q2 * q2 + q3 * q3);
    q0 /= qnorm;
    q1 /= qnorm;
    q2 /= qnorm;
    q3 /= qnorm;

    *roll = std::atan2(2.0f * (q0 * q1 + q2 * q3), 1.0f - 2.0f * (q1 * q1 + q2 * q2))
        * kDegreesPerRadian;
    // Rounding can push the argument a hair past 1 at a straight pitch.
    const float sinPitch = std::fmax(-1.0f, std::fmin(1.0f, 2.0f * (q1 * q3 - q0 * q2)));
    *pitch = std::asin(sinPitch) * kDegreesPerRadian;
    *yaw = -std::atan2(2.0f * (q0 * q3 + q1 * q2), 1.0f - 2.0f * (q2 * q2 + q3 * q3))
        * kDegreesPerRadian;
}

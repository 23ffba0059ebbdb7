#ifndef ORV_PROTOCOL_PROTOCOLMATH_H
#define ORV_PROTOCOL_PROTOCOLMATH_H

#include "protocol/protocoltypes.h"

// Small helpers of the protocol module for big-endian data and for turning
// raw sensor readings into an attitude.

u16 Byte_Switch_2(u16 value);
u32 Byte_Switch_4(u32 value);
// The float whose bit pattern is value's four bytes in reverse order.
float Byte_Switch_Float(float value);

// One step of a first-order low-pass filter: (1 - k) * old + k * in.
float calcOneLevelFilter(float k, float old, float in);

// One step of a Mahony-type attitude filter on the process-wide quaternion
// q0..q3 and integral terms exInt..ezInt; writes the angles in degrees.
// Returns at once, writing nothing, when ax * ay * az is 0.
void calcEuler(float *roll, float *pitch, float *yaw, float gx, float gy, float gz, float ax,
               float ay, float az);

// The filter's state: the attitude quaternion (starting at 1, 0, 0, 0) and
// the integral of the error (starting at 0).
extern float q0, q1, q2, q3;
extern float exInt, eyInt, ezInt;

#endif // ORV_PROTOCOL_PROTOCOLMATH_H

#pragma once

#include "protocol/commands.h"

#include <array>

// The engineering windows' fixed-command buttons: each press sends one frame
// whose payload (function id first) is listed here. Buttons of the same name
// in both windows send the same bytes. The motor command names the axes 0x02
// pitch, 0x03 roll, 0x04 yaw.
struct EngineeringButton {
    const char *objectName;
    Camera_Cmd_Encoder encode;
    u8 length;
    std::array<u8, 3> payload;
};

inline constexpr EngineeringButton kEngineeringButtons[] = {
    { "imu_open", &Cmd_0b_Imu_Monitor_Func0_Encode, 2, { 0x00, 0x01 } },
    { "imu_close", &Cmd_0b_Imu_Monitor_Func0_Encode, 2, { 0x00, 0x00 } },
    { "saveParameters", &Cmd_07_Params_Func3_Encode, 1, { 0x03 } },
    { "query_all_param_pushbutton", &Cmd_07_Params_Func0_Encode, 1, { 0x00 } },
    { "setParam1", &Cmd_07_Params_Func2_Encode, 2, { 0x02, 0x00 } },
    { "setParam2", &Cmd_07_Params_Func2_Encode, 2, { 0x02, 0x01 } },
    { "setParam3", &Cmd_07_Params_Func2_Encode, 2, { 0x02, 0x02 } },
    { "setParam4", &Cmd_07_Params_Func2_Encode, 2, { 0x02, 0x03 } },
    { "resetCurrentParam", &Cmd_07_Params_Func4_Encode, 1, { 0x04 } },
    { "resetAllParams", &Cmd_07_Params_Func5_Encode, 1, { 0x05 } },
    { "acc_single_side", &Cmd_0a_Sensor_Calib_Func0_Encode, 1, { 0x00 } },
    { "acc_six_side", &Cmd_0a_Sensor_Calib_Func1_Encode, 1, { 0x01 } },
    { "gyro_cali", &Cmd_0a_Sensor_Calib_Func2_Encode, 1, { 0x02 } },
    { "electric_yaw_on", &Cmd_09_Motor_Func1_Encode, 3, { 0x01, 0x04, 0x01 } },
    { "electric_roll_on", &Cmd_09_Motor_Func1_Encode, 3, { 0x01, 0x03, 0x01 } },
    { "electric_pitch_on", &Cmd_09_Motor_Func1_Encode, 3, { 0x01, 0x02, 0x01 } },
    { "mechanical_yaw_on", &Cmd_09_Motor_Func2_Encode, 3, { 0x02, 0x04, 0x01 } },
    { "mechanical_roll_on", &Cmd_09_Motor_Func2_Encode, 3, { 0x02, 0x03, 0x01 } },
    { "mechanical_pitch_on", &Cmd_09_Motor_Func2_Encode, 3, { 0x02, 0x02, 0x01 } },
    { "self_test_yaw", &Cmd_09_Motor_Func3_Encode, 3, { 0x03, 0x04, 0x01 } },
    { "self_test_roll", &Cmd_09_Motor_Func3_Encode, 3, { 0x03, 0x03, 0x01 } },
    { "self_test_pitch", &Cmd_09_Motor_Func3_Encode, 3, { 0x03, 0x02, 0x01 } },
    { "pushButton", &Cmd_ff_Debug_FuncFF_Encode, 1, { 0xFF } },
    { "read_sn_number_pushbutton", &Cmd_14_Camera_Func8_Encode, 1, { 0x08 } },
};

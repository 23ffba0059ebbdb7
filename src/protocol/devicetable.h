#ifndef ORV_PROTOCOL_DEVICETABLE_H
#define ORV_PROTOCOL_DEVICETABLE_H

#include "protocol/protocoltypes.h"

#include <QString>

// The devices this application upgrades, one row each. Every place that needs
// to tell them apart (the connect reply, a firmware package's device code, the
// update server's download path, the model name) reads it from here.

// Device types as the connect reply reports them.
constexpr u8 kMakerGimbalType = 16;      // Ka420
constexpr u8 kPartnerGimbalType = 17;    // RK-M5
constexpr u8 kFocusMotorDeviceType = 18; // LP-7C

struct OrvDeviceModel
{
    u8 type;
    // The device code a firmware package for this device carries.
    const char *firmwareCode;
    // The model as the device pages show it, after the brand the category
    // may add (see Utils::gimbalStyleName); translated in the Utils context.
    const char *modelName;
    // The product's name in tools and logs.
    const char *productName;
    // The device's path on the update server: its firmware log is under
    // "/v1/gimbal" + serverPath, its firmware under "/download" + serverPath.
    const char *serverPath;
    bool focusMotor;
};

// All rows, in the order of their device types.
const OrvDeviceModel *orvDeviceModels(int *count);

// The row of a device type or of a firmware package's device code; null for
// any other.
const OrvDeviceModel *orvDeviceModel(int type);
const OrvDeviceModel *orvDeviceModelByCode(const QString &firmwareCode);

bool isFocusMotorType(int type);
// The device code packages for this type carry; empty for an unknown type.
QString firmwareCodeOf(int type);
// True when a package with this device code is meant for a device of this
// type.
bool firmwareCodeFitsType(int type, const QString &firmwareCode);

#endif // ORV_PROTOCOL_DEVICETABLE_H

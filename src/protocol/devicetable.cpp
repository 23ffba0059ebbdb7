/*
 * Holds the fixed table of devices and finds rows in it by a linear scan over the type or the
 * firmware code. The remaining helpers go through those two lookups and turn a missing row into
 * false or an empty string. Returned pointers refer to static rows, so callers must not free them.
 */
#include "protocol/devicetable.h"

#include <QtGlobal>

#include <iterator>

namespace {

const OrvDeviceModel kDeviceModels[] = {
    { kMakerGimbalType, "1010", QT_TRANSLATE_NOOP("Utils", "420"), "Ka420", "/ka420", false },
    { kPartnerGimbalType, "1011", QT_TRANSLATE_NOOP("Utils", "RK-M5"), "RK-M5", "/rk-m5", false },
    { kFocusMotorDeviceType, "1012", QT_TRANSLATE_NOOP("Utils", "LP-7C"), "LP-7C", "/focus",
      true },
};

} // namespace

const OrvDeviceModel *orvDeviceModels(int *count)
{
    *count = int(std::size(kDeviceModels));
    return kDeviceModels;
}

const OrvDeviceModel *orvDeviceModel(int type)
{
    for (const OrvDeviceModel &model : kDeviceModels) {
        if (model.type == type)
            return &model;
    }
    return nullptr;
}

const OrvDeviceModel *orvDeviceModelByCode(const QString &firmwareCode)
{
    for (const OrvDeviceModel &model : kDeviceModels) {
        if (firmwareCode == QLatin1String(model.firmwareCode))
            return &model;
    }
    return nullptr;
}

bool isFocusMotorType(int type)
{
    const OrvDeviceModel *model = orvDeviceModel(type);
    return model && model->focusMotor;
}

QString firmwareCodeOf(int type)
{
    const OrvDeviceModel *model = orvDeviceModel(type);
    return model ? QString::fromLatin1(model->firmwareCode) : QString();
}

bool firmwareCodeFitsType(int type, const QString &firmwareCode)
{
    const OrvDeviceModel *model = orvDeviceModelByCode(firmwareCode);
    // Code "1011" finds the row of type 17, so it is refused for type 16.
    return model && model->type == type;
}

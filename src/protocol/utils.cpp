/*
 * Keeps the pointer through which getPackInstance() reaches the current Utils, and turns a
 * category and device type into a display name. The name is looked up in the device table first,
 * then among a few earlier models.
 */
#include "protocol/utils.h"

#include "protocol/devicetable.h"

#include <QCoreApplication>
#include <QDebug>

Utils *Utils::_utils = nullptr;

Utils::Utils()
    : QObject(nullptr)
{
    _utils = this;
}

// Destroying an older instance leaves a newer one registered.
Utils::~Utils()
{
    // Builders test the mirror for null; never leave them a dangling one.
    if (_utils == this)
        _utils = nullptr;
}

Utils *getPackInstance()
{
    return Utils::_utils;
}

QString Utils::gimbalStyleName(int category, int type)
{
    QString text;
    if (category == 1 || category == 17)
        text += QStringLiteral("Orv");
    if (const OrvDeviceModel *model = orvDeviceModel(type)) {
        text += QCoreApplication::translate("Utils", model->modelName);
    } else {
        // Earlier models, which this application only names.
        switch (type) {
        case 1:
            text += tr("Dovrel-K");
            break;
        case 2:
            text += tr("Dovrel-R");
            break;
        case 3:
            text += tr("220");
            break;
        case 4:
            text += tr("320");
            break;
        default:
            break;
        }
    }
    qDebug() << "====产品类别=====" << category << "产品类型" << type << "====" << text;
    // The zero tests are needed beside isEmpty(): category 1 with type 0 has already put "Orv"
    // into text.
    if (type == 0 || category == 0 || text.isEmpty()) {
        qDebug() << "跑到这里面来了";
        return QStringLiteral("--.--.--");
    }
    return text;
}

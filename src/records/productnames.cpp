#include "records/productnames.h"

#include <QSettings>

namespace RecordsProductNames {

const QString kSettingKey = QStringLiteral("PRODUCT_NAME_LIST");

QStringList load(const QSettings &settings)
{
    QStringList names = settings.value(kSettingKey).toStringList();
    for (const QString &name : {QStringLiteral("Ka420"), QStringLiteral("Ka430"),
                                QStringLiteral("Devod Ozovi"), QStringLiteral("Tessel Prime")}) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace RecordsProductNames

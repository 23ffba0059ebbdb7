#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The product names the scan tab and the repair tab both offer: the list kept
// in "./configs.ini" (the scan tab writes it back when the window closes),
// followed by the built-in names it lacks.
namespace RecordsProductNames {

extern const QString kSettingKey;

QStringList load(const QSettings &settings);

} // namespace RecordsProductNames

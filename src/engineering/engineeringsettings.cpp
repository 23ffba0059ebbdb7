#include "engineering/engineeringsettings.h"

#include "config/configsettings.h"
#include "config/settingtable.h"

int engineeringNumberSetting(const char *key)
{
    const OrvSettingTable::Entry *entry = OrvSettingTable::find(QLatin1String(key));
    Q_ASSERT(entry && entry->defaultValue);
    if (!entry || !entry->defaultValue)
        return 0;
    bool ok = false;
    const int value = OrvConfig::value(QLatin1String(key)).toString().toInt(&ok);
    if (ok && value >= entry->minimum && value <= entry->maximum)
        return value;
    return QString::fromLatin1(entry->defaultValue).toInt();
}

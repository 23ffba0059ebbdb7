#include "engineering/focusguardword.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"

#include <QRegularExpression>

namespace FocusGuardWord {

bool read(quint16 *word)
{
    const QString text = OrvConfig::value(settingKey()).toString().trimmed();
    // Strict on purpose: toUShort would also take "-1" or "+F".
    static const QRegularExpression format(QStringLiteral("^(?:0[xX])?([0-9A-Fa-f]{1,4})$"));
    const QRegularExpressionMatch match = format.match(text);
    if (!match.hasMatch())
        return false;
    *word = quint16(match.captured(1).toUInt(nullptr, 16));
    return true;
}

QString settingKey()
{
    return QLatin1String(OrvSettingKeys::FocusGuardWord);
}

} // namespace FocusGuardWord

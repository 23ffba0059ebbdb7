#include "app/settingsmanager.h"

#include "app/orvapplication.h"

SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
{
    setLanguageId(languageIdForCountry(QLocale::system().country()));
    m_startLanguageId = m_languageId;
}

void SettingsManager::setAppFontSize(uchar size)
{
    m_appFontSize = size;
    emit appFontSizeChanged();
}

void SettingsManager::setLanguageId(uchar id)
{
    // The id is stored only after the switch: while the translation loads,
    // languageId still names the previous language.
    if (OrvApplication *application = orvApp())
        application->setLanguage(localeNameForLanguageId(id));
    m_languageId = id;
    emit languageIdChanged();
}

uchar SettingsManager::languageIdForCountry(QLocale::Country country)
{
    switch (country) {
    case QLocale::China:
        return SimplifiedChinese;
    case QLocale::HongKong:
    case QLocale::Taiwan:
        return TraditionalChinese;
    case QLocale::Japan:
        return Japanese;
    default:
        return English;
    }
}

QString SettingsManager::localeNameForLanguageId(uchar id)
{
    switch (id) {
    case SimplifiedChinese:
        return QLocale(QLocale::Chinese).name();
    case TraditionalChinese:
        // Hong Kong is served by the Taiwan translation as well.
        return QStringLiteral("zh_TW");
    case English:
        // "en_US": the translator's search falls back to the "en" file.
        return QLocale(QLocale::English).name();
    case Japanese:
        return QLocale(QLocale::Japanese).name();
    default:
        return QLocale::system().name();
    }
}

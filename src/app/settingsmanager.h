#pragma once

#include <QLocale>
#include <QObject>

// The user-interface settings that QML reads and changes: the language and
// a base font size. Nothing is stored: every start takes the language from
// the system's country again.
class SettingsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar appFontSize READ appFontSize WRITE setAppFontSize NOTIFY appFontSizeChanged)
    Q_PROPERTY(uchar languageId READ languageId WRITE setLanguageId NOTIFY languageIdChanged)
    // The language chosen at start. The main window's language box starts on
    // it without following later switches, and without first laying out an
    // entry of another language.
    Q_PROPERTY(uchar startLanguageId READ startLanguageId CONSTANT)

public:
    // The indexes of the main window's language choice.
    enum LanguageId : uchar {
        SimplifiedChinese = 0,
        TraditionalChinese = 1,
        English = 2,
        Japanese = 3,
    };

    explicit SettingsManager(QObject *parent = nullptr);

    uchar appFontSize() const { return m_appFontSize; }
    void setAppFontSize(uchar size);

    uchar languageId() const { return m_languageId; }
    uchar startLanguageId() const { return m_startLanguageId; }
    // Loads the language's translation, then stores the id and announces it,
    // also when the id is unchanged or its translation could not be loaded.
    void setLanguageId(uchar id);

    static uchar languageIdForCountry(QLocale::Country country);
    // The locale name whose translation a language id asks for; ids beyond
    // the known ones ask for the system locale's.
    static QString localeNameForLanguageId(uchar id);

signals:
    void appFontSizeChanged();
    void languageIdChanged();

private:
    uchar m_appFontSize = 10;
    uchar m_languageId = SimplifiedChinese;
    uchar m_startLanguageId = SimplifiedChinese;
};

/*
 * Checks how the settings choose, load and announce the interface language, and how they announce
 * the font size. The loaded translation belongs to the application and outlives a single case,
 * while each case makes new settings that start in English. Results are read in two ways: by
 * translating a probe text and by capturing the log lines of the loader. Only the start language
 * needs a child process for each locale.
 */
#include "app/orvapplication.h"
#include "app/settingsmanager.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The language settings: the start language by the system's country (each
// locale in a process of its own, since the system locale is fixed per
// process), switching at run time, and a failed load that leaves the
// interface in the language it had.
class TestSettingsManager : public QObject
{
    Q_OBJECT

private slots:
    void startLanguageFollowsTheCountry_data();
    void startLanguageFollowsTheCountry();
    void localeNamesOfTheLanguageIds_data();
    void localeNamesOfTheLanguageIds();
    void switchingLoadsTheLanguage_data();
    void switchingLoadsTheLanguage();
    void idChangesOnlyAfterTheSwitch();
    void sameIdReloadsAndAnnouncesAgain();
    void unknownIdAsksForTheSystemLocale();
    void failedLoadKeepsTheCurrentLanguage();
    void fontSizeAlwaysAnnounced();

private:
    // Translates anew on each call, so the result shows the language installed at that moment.
    static QString probe() { return QCoreApplication::translate("GimbalController", "Language probe"); }
};

namespace {

// Shared at file level because a Qt message handler is a plain function and cannot carry data of
// its own. Each case that captures clears it first.
QStringList messages;

// Keeps the text and passes nothing on, so messages do not reach the console while this handler is
// installed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

// Differs from the source text "Language probe", so seeing it proves that an English translation
// was loaded and that Qt did not just fall back to the source text.
const QString kEnglish = QStringLiteral("English probe");
const QString kSimplified = QStringLiteral("简体探针");
const QString kTraditional = QStringLiteral("繁體探針");
const QString kJapanese = QStringLiteral("日本語プローブ");

} // namespace

void TestSettingsManager::startLanguageFollowsTheCountry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("text");

    QTest::newRow("China") << "zh_CN.UTF-8" << 0 << kSimplified;
    QTest::newRow("Hong Kong") << "zh_HK.UTF-8" << 1 << kTraditional;
    // Hong Kong and Taiwan share id 1. Germany and the C locale have no entry of their own and
    // start in English, id 2.
    QTest::newRow("Taiwan") << "zh_TW.UTF-8" << 1 << kTraditional;
    QTest::newRow("Japan") << "ja_JP.UTF-8" << 3 << kJapanese;
    QTest::newRow("Germany") << "de_DE.UTF-8" << 2 << kEnglish;
    QTest::newRow("C") << "C" << 2 << kEnglish;
}

void TestSettingsManager::startLanguageFollowsTheCountry()
{
    QFETCH(QString, locale);
    QFETCH(int, languageId);
    QFETCH(QString, text);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so the child follows this value whatever the
    // machine is set to.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(LANGUAGE_PROBE_PROGRAM), QStringList());
    // Waits up to 60 seconds, and is also false when the program could not be started.
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // The exit code only means something after a normal exit, so the status is checked first.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());
    // The line break in the pattern ends the number: without it, an expected id of 1 would also
    // match an output of 10.
    QVERIFY2(output.contains(QStringLiteral("languageId=%1\n").arg(languageId)),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("text=%1\n").arg(text)), qPrintable(output));
}

void TestSettingsManager::localeNamesOfTheLanguageIds_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("name");

    QTest::newRow("simplified Chinese") << 0 << "zh_CN";
    QTest::newRow("traditional Chinese") << 1 << "zh_TW";
    QTest::newRow("English") << 2 << "en_US";
    QTest::newRow("Japanese") << 3 << "ja_JP";
    // Ids above 3 give the system's locale name. It is read at run time, so the row holds on any
    // machine; 255 is the largest id a uchar can hold.
    QTest::newRow("beyond the list") << 4 << QLocale::system().name();
    QTest::newRow("last byte") << 255 << QLocale::system().name();
}

void TestSettingsManager::localeNamesOfTheLanguageIds()
{
    QFETCH(int, languageId);
    QFETCH(QString, name);
    QCOMPARE(SettingsManager::localeNameForLanguageId(uchar(languageId)), name);
}

void TestSettingsManager::switchingLoadsTheLanguage_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("text");

    QTest::newRow("simplified Chinese") << 0 << kSimplified;
    QTest::newRow("traditional Chinese") << 1 << kTraditional;
    QTest::newRow("English, through the en file") << 2 << kEnglish;
    QTest::newRow("Japanese") << 3 << kJapanese;
}

void TestSettingsManager::switchingLoadsTheLanguage()
{
    QFETCH(int, languageId);
    QFETCH(QString, text);

    SettingsManager settings;
    QCOMPARE(settings.languageId(), uchar(SettingsManager::English)); // LC_ALL=C
    QSignalSpy announced(&settings, &SettingsManager::languageIdChanged);
    settings.setLanguageId(uchar(languageId));
    // Holds for the English row too, where the id set is the one already held: the setter
    // announces regardless.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(int(settings.languageId()), languageId);
    QCOMPARE(probe(), text);
}

// Watches the language change that installing a translation sends, and
// notes which id the settings held at that moment.
class LanguageChangeWatcher : public QObject
{
public:
    explicit LanguageChangeWatcher(const SettingsManager *settings) : m_settings(settings)
    {
        // A filter on the application object sees the events of every object in its thread, which
        // is why eventFilter() compares the receiver.
        qApp->installEventFilter(this);
    }
    QList<int> idsSeen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            idsSeen << m_settings->languageId();
        // Lets the event continue, so watching does not disturb the language change.
        return false;
    }

private:
    // Not owned. The settings must outlive the watcher, so the test declares them first.
    const SettingsManager *m_settings;
};

void TestSettingsManager::idChangesOnlyAfterTheSwitch()
{
    SettingsManager settings;
    LanguageChangeWatcher watcher(&settings);
    settings.setLanguageId(SettingsManager::Japanese);
    // Without this check the loop below would pass even if no event had been seen.
    QVERIFY(!watcher.idsSeen.isEmpty());
    // While the translation changes, the settings must still report English, id 2; Japanese, id 3,
    // may only appear afterwards.
    for (int seen : qAsConst(watcher.idsSeen))
        QCOMPARE(seen, int(SettingsManager::English));
    QCOMPARE(settings.languageId(), uchar(SettingsManager::Japanese));
}

void TestSettingsManager::sameIdReloadsAndAnnouncesAgain()
{
    SettingsManager settings;
    settings.setLanguageId(SettingsManager::TraditionalChinese);
    QSignalSpy announced(&settings, &SettingsManager::languageIdChanged);
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    settings.setLanguageId(SettingsManager::TraditionalChinese);
    // The old handler returns before any check, because a failed check leaves the function at once
    // and would keep the capture installed.
    qInstallMessageHandler(previous);

    QCOMPARE(announced.count(), 1);
    QVERIFY(messages.contains(QStringLiteral("==成功载入语言文件===")));
    QCOMPARE(probe(), kTraditional);
}

void TestSettingsManager::unknownIdAsksForTheSystemLocale()
{
    SettingsManager settings;
    settings.setLanguageId(SettingsManager::SimplifiedChinese);
    QSignalSpy announced(&settings, &SettingsManager::languageIdChanged);
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // No language has id 7, so the request goes to the system locale.
    settings.setLanguageId(7);
    qInstallMessageHandler(previous);

    // The C locale has no translation: the id is stored all the same.
    QCOMPARE(int(settings.languageId()), 7);
    QCOMPARE(announced.count(), 1);
    QVERIFY2(messages.contains(QStringLiteral("System reported locale: \"%1\"")
                                   .arg(QLocale::system().name())),
             qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(messages.contains(QStringLiteral("==载入语言文件失败===")));
    // The failed load leaves the simplified Chinese texts in place, although the stored id is now
    // 7.
    QCOMPARE(probe(), kSimplified);
}

void TestSettingsManager::failedLoadKeepsTheCurrentLanguage()
{
    SettingsManager settings;
    settings.setLanguageId(SettingsManager::Japanese);
    QCOMPARE(probe(), kJapanese);

    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // Goes to the application directly and bypasses the settings, so only the loading is tested,
    // with a locale that has no translation file.
    orvApp()->setLanguage(QStringLiteral("de_DE"));
    qInstallMessageHandler(previous);

    QVERIFY(messages.contains(
        QStringLiteral("翻译路径: \":/languages/OrvaneToolsLanguage_de_DE.qm\"")));
    QVERIFY(messages.contains(QStringLiteral("==载入语言文件失败===")));
    // Texts translated before and after the failure agree.
    QCOMPARE(probe(), kJapanese);

    // And the next good load still switches.
    settings.setLanguageId(SettingsManager::English);
    // Shows that a failed load does not block later ones.
    QCOMPARE(probe(), kEnglish);
}

void TestSettingsManager::fontSizeAlwaysAnnounced()
{
    SettingsManager settings;
    QCOMPARE(int(settings.appFontSize()), 10);
    QSignalSpy announced(&settings, &SettingsManager::appFontSizeChanged);
    // The size is already 10, yet it is announced; with the change to 14 that makes two signals.
    settings.setAppFontSize(10);
    settings.setAppFontSize(14);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(int(settings.appFontSize()), 14);
}

int main(int argc, char *argv[])
{
    // Created first because translation and orvApp() both need the running application.
    OrvApplication application(argc, argv);
    TestSettingsManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsmanager.moc"

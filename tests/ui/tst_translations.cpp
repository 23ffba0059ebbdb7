/*
 * Checks the translation files in the program's resources against a table of expected texts. Data
 * functions lay out one row per language, or one per table row and language; load() turns a
 * language code into a resource path and a ready translator, or null when nothing loads. The table
 * test installs that translator in the application, asks for a text by context and source, and
 * takes it out again, so one language is active at a time.
 */
#include "translationtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Each shipped translation file, loaded the way the program loads it, shows
// the texts of the main window, its pages and the program's messages in its
// language, with the English file's rewordings.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsShipped_data();
    void everyFileIsShipped();
    void englishLocaleFindsTheEnglishFile();
    void translationTable_data();
    void translationTable();

private:
    std::unique_ptr<QTranslator> load(const QString &code);
};

namespace {

QString qmPath(const QString &code)
{
    return QStringLiteral(":/languages/OrvaneToolsLanguage_%1.qm").arg(code);
}

} // namespace

std::unique_ptr<QTranslator> TestTranslations::load(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath(code)))
        return nullptr;
    return translator;
}

void TestTranslations::everyFileIsShipped_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en", "ja_JP", "zh_CN", "zh_HK", "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslations::everyFileIsShipped()
{
    QFETCH(QString, code);
    // A successful load() would not prove this, since QTranslator falls back to shorter names:
    // zh_CN could be answered by a file ending in _zh. The exact name is therefore looked up
    // first.
    QVERIFY(QFile::exists(qmPath(code)));
    // The sources travel with the program as well.
    QVERIFY(QFile::exists(QStringLiteral(":/languages/OrvaneToolsLanguage_%1.ts").arg(code)));
    auto translator = load(code);
    QVERIFY(translator);
    QVERIFY(!translator->isEmpty());
}

void TestTranslations::englishLocaleFindsTheEnglishFile()
{
    // The language setting asks for "en_US"; the translator drops "_US".
    QTranslator translator;
    QVERIFY(translator.load(qmPath(QStringLiteral("en_US"))));
    QCOMPARE(translator.translate("ConnectPage", "Device Name:"), QStringLiteral("Model:"));
    // Shortening the name finds nothing here, so the load fails rather than settling for another
    // language.
    QVERIFY(!translator.load(qmPath(QStringLiteral("de_DE"))));
}

void TestTranslations::translationTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("shown");

    int index = 0;
    for (const TranslationRow &row : kTranslationRows) {
        const std::pair<const char *, const char *> languages[] = {
            {"en", row.en},       {"zh_CN", row.zh_CN}, {"zh_TW", row.zh_TW},
            {"ja_JP", row.ja_JP}, {"zh_HK", row.zh_HK},
        };
        for (const auto &[code, translation] : languages) {
            // A null entry means the language has no text of its own; translate() then returns the
            // source text, so the row expects that.
            const QString shown = QString::fromUtf8(translation ? translation : row.source);
            // The index counts table rows, not languages, so rows that share a context still get
            // distinct names.
            QTest::addRow("%s %s #%d", code, row.context, index)
                << QString::fromLatin1(code) << QByteArray(row.context) << QByteArray(row.source)
                << shown;
        }
        ++index;
    }
}

void TestTranslations::translationTable()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, shown);

    auto translator = load(code);
    QVERIFY(translator);
    QVERIFY(QCoreApplication::installTranslator(translator.get()));
    const QString translated = QCoreApplication::translate(context.constData(), source.constData());
    // The text is already fetched; a failing QCOMPARE returns at once, so the removal stands
    // before it.
    QCoreApplication::removeTranslator(translator.get());
    QCOMPARE(translated, shown);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

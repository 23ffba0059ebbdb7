// The update server's two records as the HTTP client receives them: the
// firmware log entries and the application's release record, made from the
// server's JSON, with the defaults for missing or mistyped keys.

#include "upgrade/appinfobean.h"
#include "upgrade/gimbalupgradebean.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Debug lines written while a case runs.
QStringList s_debugLines;

// Keeps messages of type QtDebugMsg only. Warnings and other types that arrive while the handler
// is installed are dropped, neither counted nor printed.
void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        s_debugLines << message;
}

// Holds the handler swap for one scope. A Qt message handler is a plain function and cannot carry
// an object, so the lines go to the file-level list. Two captures alive at once would share that
// list, and the inner one would clear the outer one's lines.
struct DebugCapture
{
    DebugCapture()
    {
        // Cleared before the handler goes in, as the list outlives each capture and would
        // otherwise bring lines from the previous row into this one.
        s_debugLines.clear();
        previous = qInstallMessageHandler(captureDebug);
    }
    // Restoring in the destructor also covers a failing QCOMPARE, which leaves the test function
    // early.
    ~DebugCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous = nullptr;
};

// Compared as a whole line, so a changed wording or an added detail such as an error offset fails
// the rows that expect a parse error.
const QString kParseError = QStringLiteral("Json has some error!");

// An entry's five texts as one line, for whole-list comparisons.
template<typename Record>
QString textsOf(const Record &record)
{
    // Five empty texts give four bars, "||||". A null string joins exactly like an empty one, so
    // this line cannot tell them apart.
    return QStringList { record.title(), record.description(), record.fwUrl(), record.created(),
                         record.version() }
        .join(QLatin1Char('|'));
}

// A default is the key's name with an underscore added, which keeps a missing key distinct from a
// key that is present with an empty text.
const QString kDefaults = QStringLiteral("title_|description_|fwUrl_|created_|version_");

} // namespace

class TestUpgradeRecords : public QObject
{
    Q_OBJECT

private slots:
    void newRecordsAreEmpty();
    void firmwareLogFromJson_data();
    void firmwareLogFromJson();
    void releaseRecordFromJson_data();
    void releaseRecordFromJson();
    void hasNewAppIsAlwaysAnnounced();
};

void TestUpgradeRecords::newRecordsAreEmpty()
{
    GimbalUpgradeBean entry;
    QCOMPARE(textsOf(entry), QStringLiteral("||||"));
    // The joined comparison above passes for null strings too, so the difference between null and
    // empty needs its own check.
    QVERIFY(!entry.title().isNull());
    QVERIFY(!entry.parent());

    AppInfoBean record;
    QCOMPARE(textsOf(record), QStringLiteral("||||"));
    QVERIFY(!record.version().isNull());
    QCOMPARE(record.hasNewApp(), false);
}

// The parseError column separates bytes that are not JSON from valid JSON that merely holds no
// entries. Both give an empty list, but only the first writes the debug line.
void TestUpgradeRecords::firmwareLogFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("parseError");

    QTest::newRow("two entries, the second without created")
        << QByteArray(R"([{"title":"T1","description":"D1","fwUrl":"U1","created":"2024-01-02T03:04:05Z","version":"V1.0.1"},
                         {"title":"T2","description":"D2","fwUrl":"U2","version":"V1.0.2"}])")
        << QStringList { QStringLiteral("T1|D1|U1|2024-01-02T03:04:05Z|V1.0.1"),
                         QStringLiteral("T2|D2|U2|created_|V1.0.2") }
        << false;
    // Numbers are not turned into text: 102 gives "version_", not "102".
    QTest::newRow("numeric versions take the default")
        << QByteArray(R"([{"title":"A","description":"B","fwUrl":"C","created":"D","version":102},
                         {"title":"E","description":"F","fwUrl":"G","created":"H","version":1.5}])")
        << QStringList { QStringLiteral("A|B|C|D|version_"), QStringLiteral("E|F|G|H|version_") }
        << false;
    QTest::newRow("values of every other type take the default")
        << QByteArray(R"([{"title":true,"description":null,"fwUrl":[],"created":{},"version":false}])")
        << QStringList { kDefaults } << false;
    // Elements are not skipped. Four elements make four entries, so an entry's index still equals
    // its index in the array.
    QTest::newRow("elements that are not objects read as empty ones")
        << QByteArray(R"([1, "text", null, {}])")
        << QStringList { kDefaults, kDefaults, kDefaults, kDefaults } << false;
    // The empty description is a string and therefore stays empty, which gives " spaced ||x|y|z"
    // with the blanks of the title untouched.
    QTest::newRow("texts as they stand, other keys ignored")
        << QByteArray(R"([{"title":" spaced ","description":"","fwUrl":"x","created":"y","version":"z","extra":"e"}])")
        << QStringList { QStringLiteral(" spaced ||x|y|z") } << false;
    QTest::newRow("empty array") << QByteArray("[]") << QStringList() << false;
    QTest::newRow("failure answer") << QByteArray(R"({"result":"failed"})") << QStringList()
                                    << false;
    QTest::newRow("any other object") << QByteArray(R"({"result":"ok","title":"T"})")
                                      << QStringList() << false;
    QTest::newRow("html page") << QByteArray("<html><body>Not here</body></html>")
                               << QStringList() << true;
    // The complete key and value before the break are not salvaged: a parse error gives no entries
    // at all.
    QTest::newRow("truncated array") << QByteArray(R"([{"title":"T1")") << QStringList() << true;
    QTest::newRow("empty body") << QByteArray() << QStringList() << true;
}

void TestUpgradeRecords::firmwareLogFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, entries);
    QFETCH(bool, parseError);

    DebugCapture capture;
    const QList<GimbalUpgradeBean *> made = GimbalUpgradeBean::fromJson(json);
    // The entries come back as raw pointers without a parent, so the caller must delete them. They
    // are taken over before the first check, because a failing check returns from the function and
    // would leak them.
    std::vector<std::unique_ptr<GimbalUpgradeBean>> owned(made.begin(), made.end());

    QStringList texts;
    for (const GimbalUpgradeBean *entry : made) {
        texts << textsOf(*entry);
        QVERIFY(!entry->parent());
    }
    QCOMPARE(texts, entries);
    // Compares the whole list, so a parse error must write its line exactly once and good input
    // must write no debug line at all.
    QCOMPARE(s_debugLines, parseError ? QStringList { kParseError } : QStringList());
}

// The made column tells whether a record comes back at all. Where it is false the texts column is
// not looked at, so those rows leave it empty.
void TestUpgradeRecords::releaseRecordFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<bool>("parseError");

    QTest::newRow("full record")
        << QByteArray(R"({"title":"OrvAssistant","description":"Fixes","fwUrl":"https://x/y","created":"2024-05-06","version":"1.2.0"})")
        << true << QStringLiteral("OrvAssistant|Fixes|https://x/y|2024-05-06|1.2.0") << false;
    QTest::newRow("missing and mistyped keys")
        << QByteArray(R"({"title":7,"version":null})") << true << kDefaults << false;
    // The version beside the result does not rescue the record: "failed" gives a null pointer,
    // without a debug line.
    QTest::newRow("failure answer") << QByteArray(R"({"result":"failed","version":"9"})")
                                    << false << QString() << false;
    // The match is case-sensitive. "Failed" is not "failed", so a record is made, with the version
    // given and defaults for the four other texts.
    QTest::newRow("other result text") << QByteArray(R"({"result":"Failed","version":"9"})")
                                       << true
                                       << QStringLiteral("title_|description_|fwUrl_|created_|9")
                                       << false;
    QTest::newRow("result that is not a text")
        << QByteArray(R"({"result":0,"version":"9"})") << true
        << QStringLiteral("title_|description_|fwUrl_|created_|9") << false;
    // Valid JSON of the wrong shape is no parse error: no record and no debug line. The firmware
    // log is the opposite case, where the array is the wanted shape and the object gives nothing.
    QTest::newRow("array") << QByteArray(R"([{"version":"1.0.0"}])") << false << QString()
                           << false;
    QTest::newRow("html page") << QByteArray("<!DOCTYPE html><html></html>") << false
                               << QString() << true;
    QTest::newRow("empty body") << QByteArray() << false << QString() << true;
}

void TestUpgradeRecords::releaseRecordFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, made);
    QFETCH(QString, texts);
    QFETCH(bool, parseError);

    DebugCapture capture;
    // fromJson may return null, which the unique_ptr holds without harm. The next line compares
    // that outcome before anything is read from the record.
    std::unique_ptr<AppInfoBean> record(AppInfoBean::fromJson(json));
    QCOMPARE(bool(record), made);
    if (record) {
        QCOMPARE(textsOf(*record), texts);
        QCOMPARE(record->hasNewApp(), false);
        QVERIFY(!record->parent());
    }
    QCOMPARE(s_debugLines, parseError ? QStringList { kParseError } : QStringList());
}

// The setter signals on every call and not only on a change: false on a fresh record that is
// already false, then true, then true again, make three signals. A setter that returned early for
// an equal value would give one.
void TestUpgradeRecords::hasNewAppIsAlwaysAnnounced()
{
    AppInfoBean record;
    QSignalSpy announced(&record, &AppInfoBean::hasNewAppChanged);
    record.setHasNewApp(false);
    record.setHasNewApp(true);
    record.setHasNewApp(true);
    QCOMPARE(announced.count(), 3);
    QCOMPARE(record.hasNewApp(), true);
}

QTEST_GUILESS_MAIN(TestUpgradeRecords)

#include "tst_upgraderecords.moc"

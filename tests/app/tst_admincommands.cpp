#include "app/admincommands.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "config/settingtable.h"
#include "upgrade/orvnetworkmanager.h"
#include "upgrade/serialbootloaderwoker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

// Reads one whole-number setting the way the program does.
using IntReader = std::function<int()>;
Q_DECLARE_METATYPE(IntReader)

// The administrator's commands that set the site's settings and secrets:
// what they accept, what they store, and that a secret never shows up in
// any output.
class TestAdminCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each case and before each data row, so nothing stored by one row
    // is there for the next.
    void init();
    void cleanup();

    void recognisesOnlyItsOwnOptions_data();
    void recognisesOnlyItsOwnOptions();
    void setSecret_data();
    void setSecret();
    void emptyLineRemovesTheSecret();
    void setSetting_data();
    void setSetting();
    void malformedCommandLines_data();
    void malformedCommandLines();
    void secretNeverReachesAnyOutput();
    void secretBytesAreChecked_data();
    void secretBytesAreChecked();
    void settingWithoutValueListsTheSettings();
    void defaultsAreTheOnesTheirReadersUse_data();
    void defaultsAreTheOnesTheirReadersUse();
    void readmeTableIsTheSettingTable();
    void programSetsSecretFromStandardInput();
    void programReadsTheSecretAsUtf8Bytes_data();
    void programReadsTheSecretAsUtf8Bytes();
    void programRefusesBadSettingWithExitCodeOne();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void unwritableConfigIsNeverReportedAsStored_data();
    void unwritableConfigIsNeverReportedAsStored();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(const QStringList &arguments, const QString &input = QString());
    Result runWithBytes(const QStringList &arguments, const QByteArray &input);
    QByteArray configBytes() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The directory to return to in cleanup, since the current directory belongs to the whole
    // process.
    QString m_previousDir;
};

namespace {

// Kept at file scope because a Qt message handler is a plain function pointer and can't carry
// state of its own.
QStringList messages;

// Keeps the text and drops type and context. While this is installed, messages are collected here
// instead of being printed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

void TestAdminCommands::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The settings file is found relative to the current directory, so this step is what keeps the
    // cases away from a real configs.ini.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestAdminCommands::cleanup()
{
    // The process leaves the folder before it is deleted, because some platforms refuse to remove
    // a directory that is in use as the current one.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

TestAdminCommands::Result TestAdminCommands::run(const QStringList &arguments,
                                                 const QString &input)
{
    return runWithBytes(arguments, input.toUtf8());
}

TestAdminCommands::Result TestAdminCommands::runWithBytes(const QStringList &arguments,
                                                          const QByteArray &input)
{
    QByteArray inBytes = input;
    Result result;
    QBuffer in(&inBytes);
    in.open(QIODevice::ReadOnly);
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.exitCode = OrvAdmin::run(QStringList{QStringLiteral("OrvAssistant")} + arguments, in,
                                    out, err);
    return result;
}

// Returns the raw file, past any decoding by the settings code. A missing file gives an empty
// array, so isEmpty() holds both when nothing was ever written and when the file has no content.
QByteArray TestAdminCommands::configBytes() const
{
    QFile file(m_dir->filePath(QStringLiteral("configs.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestAdminCommands::recognisesOnlyItsOwnOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("admin");

    QTest::newRow("none") << QStringList() << false;
    QTest::newRow("qt options") << QStringList{"-platform", "offscreen"} << false;
    QTest::newRow("set-secret") << QStringList{"--set-secret", "records-password"} << true;
    QTest::newRow("set-secret=") << QStringList{"--set-secret=records-password"} << true;
    QTest::newRow("set-setting") << QStringList{"--set-setting", "a=b"} << true;
    // The text begins with a real option, "--set-setting", plus one more letter. Matching by
    // prefix alone would wrongly claim it.
    QTest::newRow("look-alike") << QStringList{"--set-settings", "a=b"} << false;
    // An option without its name still counts as an administrator's command. It is refused later
    // with the usage text, as the "missing name" row of malformedCommandLines_data expects.
    QTest::newRow("program name only") << QStringList{"--set-secret"} << true;
}

void TestAdminCommands::recognisesOnlyItsOwnOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, admin);
    QCOMPARE(OrvAdmin::isAdminCommand(QStringList{QStringLiteral("OrvAssistant")} + arguments),
             admin);
    // The program's own name is never taken for an option.
    QVERIFY(!OrvAdmin::isAdminCommand(QStringList{QStringLiteral("--set-secret")}));
}

// Each row gives the name typed on the command line, the raw bytes of standard input with their
// line ending, the expected exit code and the key under which the secret would be stored.
void TestAdminCommands::setSecret_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("key");

    const QString records = QString::fromLatin1(OrvSettingKeys::RecordsPassword);
    const QString repairer = QString::fromLatin1(OrvSettingKeys::RepairerCode);
    const QString checker = QString::fromLatin1(OrvSettingKeys::CheckerCode);
    const QString manager = QString::fromLatin1(OrvSettingKeys::ManagerCode);

    QTest::newRow("records password") << "records-password" << "Open Sesame 9\n" << 0 << records;
    // Only the line ending is stripped: "Open Sesame 9\r\n" must verify as "Open Sesame 9", with
    // its inner blanks kept.
    QTest::newRow("password with CRLF") << "records-password" << "Open Sesame 9\r\n" << 0 << records;
    QTest::newRow("password without newline") << "records-password" << "Open Sesame 9" << 0
                                               << records;
    QTest::newRow("repairer 4 digits") << "repairer-code" << "0420\n" << 0 << repairer;
    QTest::newRow("checker 4 digits") << "checker-code" << "9911\n" << 0 << checker;
    QTest::newRow("manager 6 digits") << "manager-code" << "654321\n" << 0 << manager;
    // The codes have fixed lengths, four digits for checker and repairer and six for manager, so
    // five digits are refused.
    QTest::newRow("checker 5 digits") << "checker-code" << "12345\n" << 1 << checker;
    // Four characters long, but one is a blank. It shows that the length alone is not enough and
    // that the input is not trimmed into something shorter.
    QTest::newRow("repairer with blank") << "repairer-code" << " 042\n" << 1 << repairer;
    QTest::newRow("manager with letter") << "manager-code" << "65432a\n" << 1 << manager;
    QTest::newRow("manager 4 digits") << "manager-code" << "6543\n" << 1 << manager;
    // End of input without any line is an error. It differs from an empty line, which removes the
    // secret in emptyLineRemovesTheSecret.
    QTest::newRow("nothing on input") << "records-password" << "" << 1 << records;
    // No key belongs to this name, and the empty string tells setSecret to skip its check of the
    // store.
    QTest::newRow("unknown name") << "root-password" << "x\n" << 1 << QString();
}

void TestAdminCommands::setSecret()
{
    QFETCH(QString, name);
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QFETCH(QString, key);

    const Result result = run({QStringLiteral("--set-secret"), name}, input);
    QCOMPARE(result.exitCode, exitCode);
    // Works out the secret that should have been stored: the first line of the input without its
    // carriage return.
    const QString secret = input.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    if (exitCode == 0) {
        QVERIFY(result.out.contains(QStringLiteral("stored")));
        QVERIFY(OrvConfig::verifySecret(key, secret));
    } else {
        // A refusal has to explain itself on the error stream and must leave no entry behind.
        QVERIFY(!result.err.isEmpty());
        if (!key.isEmpty())
            QVERIFY(!OrvConfig::contains(key));
    }
}

void TestAdminCommands::emptyLineRemovesTheSecret()
{
    const QString key = QString::fromLatin1(OrvSettingKeys::RepairerCode);
    // Stores a code first, so that the removal below has something to remove and can't pass on an
    // empty store.
    QCOMPARE(run({"--set-secret", "repairer-code"}, "1357\n").exitCode, 0);
    QVERIFY(OrvConfig::hasSecret(key));

    // This call also covers the form with "=", where option and name are a single argument.
    const Result result = run({"--set-secret=repairer-code"}, "\n");
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.contains(QStringLiteral("removed")));
    QVERIFY(!OrvConfig::contains(key));
}

void TestAdminCommands::setSetting_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    QTest::newRow("update server") << "/server/update_url=https://updates.example.com" << 0
                                   << "/server/update_url" << "https://updates.example.com";
    QTest::newRow("key without slash") << "server/update_url=http://10.0.0.5:8080" << 0
                                       << "/server/update_url" << "http://10.0.0.5:8080";
    QTest::newRow("server with path prefix") << "/server/update_url=https://a.example/api" << 0
                                             << "/server/update_url" << "https://a.example/api";
    QTest::newRow("server trailing slash") << "/server/update_url=https://a.example/" << 1
                                           << "/server/update_url" << "";
    QTest::newRow("manual with query") << "/partner/manual_url=https://d.example/m.pdf?lang=en"
                                       << 0 << "/partner/manual_url"
                                       << "https://d.example/m.pdf?lang=en";
    QTest::newRow("rk-m5 firmware") << "/partner/rk-m5_firmware_url=https://p.example/rk.orv" << 0
                                    << "/partner/rk-m5_firmware_url" << "https://p.example/rk.orv";
    QTest::newRow("not http") << "/partner/manual_url=file:///etc/passwd" << 1
                              << "/partner/manual_url" << "";
    QTest::newRow("no host") << "/partner/focus_firmware_url=https://" << 1
                             << "/partner/focus_firmware_url" << "";
    QTest::newRow("guard word hex") << "/device/focus_guard_word=0x5aa5" << 0
                                    << "/device/focus_guard_word" << "0x5AA5";
    QTest::newRow("guard word decimal") << "/device/focus_guard_word=23205" << 0
                                        << "/device/focus_guard_word" << "0x5AA5";
    QTest::newRow("guard word zero") << "/device/focus_guard_word=0" << 0
                                     << "/device/focus_guard_word" << "0x0000";
    QTest::newRow("guard word too big") << "/device/focus_guard_word=65536" << 1
                                        << "/device/focus_guard_word" << "";
    QTest::newRow("guard word negative") << "/device/focus_guard_word=-1" << 1
                                         << "/device/focus_guard_word" << "";
    QTest::newRow("guard word octal-looking") << "/device/focus_guard_word=0x" << 1
                                              << "/device/focus_guard_word" << "";
    QTest::newRow("secret in the clear") << "/secrets/records_password=plain" << 1
                                         << "/secrets/records_password" << "";
    QTest::newRow("unknown key") << "/unknown/key=1" << 1 << "/unknown/key" << "";
    QTest::newRow("no value part") << "/server/update_url" << 1 << "/server/update_url" << "";
    QTest::newRow("reply timeout") << "/config/upgrade_reply_timeout_ms=2500" << 0
                                   << "/config/upgrade_reply_timeout_ms" << "2500";
    QTest::newRow("reply timeout lowest") << "/config/upgrade_reply_timeout_ms=100" << 0
                                          << "/config/upgrade_reply_timeout_ms" << "100";
    QTest::newRow("reply timeout too short") << "/config/upgrade_reply_timeout_ms=99" << 1
                                             << "/config/upgrade_reply_timeout_ms" << "";
    QTest::newRow("reject limit") << "/config/upgrade_block_reject_limit=3" << 0
                                  << "/config/upgrade_block_reject_limit" << "3";
    QTest::newRow("reject limit zero") << "/config/upgrade_block_reject_limit=0" << 1
                                       << "/config/upgrade_block_reject_limit" << "";
    QTest::newRow("reject limit with sign") << "/config/upgrade_block_reject_limit=+5" << 1
                                            << "/config/upgrade_block_reject_limit" << "";
    QTest::newRow("transfer timeout") << "/config/network_transfer_timeout_ms=45000" << 0
                                      << "/config/network_transfer_timeout_ms" << "45000";
    QTest::newRow("transfer timeout too long")
        << "/config/network_transfer_timeout_ms=60001" << 1
        << "/config/network_transfer_timeout_ms" << "";
    QTest::newRow("transfer timeout hex") << "/config/network_transfer_timeout_ms=0x2000" << 1
                                          << "/config/network_transfer_timeout_ms" << "";
    QTest::newRow("number beyond int") << "/config/network_transfer_timeout_ms=99999999999"
                                       << 1 << "/config/network_transfer_timeout_ms" << "";
}

void TestAdminCommands::setSetting()
{
    QFETCH(QString, assignment);
    QFETCH(int, exitCode);
    QFETCH(QString, key);
    QFETCH(QString, stored);

    const Result result = run({QStringLiteral("--set-setting"), assignment});
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 0)
        QCOMPARE(OrvConfig::value(key).toString(), stored);
    else
        QVERIFY(!OrvConfig::contains(key));
}

void TestAdminCommands::malformedCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Each half would be valid alone. The pair is refused as a whole, so the first setting must
    // not be stored either.
    QTest::newRow("two commands") << QStringList{"--set-setting", "/partner/manual_url=https://a.b",
                                                 "--set-secret", "records-password"};
    QTest::newRow("missing name") << QStringList{"--set-secret"};
    QTest::newRow("stray argument") << QStringList{"--set-secret", "records-password", "extra"};
    QTest::newRow("unknown option") << QStringList{"--set-secret", "records-password", "--bogus"};
}

void TestAdminCommands::malformedCommandLines()
{
    QFETCH(QStringList, arguments);
    // A usable secret waits on the input, so a command line accepted by mistake would leave a
    // trace in the file.
    const Result result = run(arguments, QStringLiteral("Secret-1\n"));
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.err.contains(QStringLiteral("Usage")));
    QVERIFY(configBytes().isEmpty());
}

void TestAdminCommands::secretNeverReachesAnyOutput()
{
    const QString secret = QStringLiteral("Never-Shown-314");
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const Result stored = run({"--set-secret", "records-password"}, secret + QLatin1Char('\n'));
    const bool verified = OrvConfig::verifySecret(
        QString::fromLatin1(OrvSettingKeys::RecordsPassword), secret);
    // Five digits are refused as a manager code. A refused entry is still confidential, so the
    // error text must not quote it.
    const Result refused = run({"--set-secret", "manager-code"}, QStringLiteral("31415\n"));
    // The handler is restored before the first check, because a failing QCOMPARE returns at once
    // and would leave the capture installed for later cases.
    qInstallMessageHandler(previous);

    QCOMPARE(stored.exitCode, 0);
    QVERIFY(verified);
    QCOMPARE(refused.exitCode, 1);
    // Log messages and both streams of both calls are searched together, so a leak by one route
    // can't go unnoticed.
    const QString everything = messages.join(QLatin1Char('\n')) + stored.out + stored.err
                               + refused.out + refused.err;
    QVERIFY2(!everything.contains(secret), qPrintable(everything));
    QVERIFY2(!everything.contains(QStringLiteral("31415")), qPrintable(everything));
    QVERIFY(!configBytes().contains(secret.toUtf8()));
}

void TestAdminCommands::secretBytesAreChecked_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("refusal"); // empty: stored

    QTest::newRow("UTF-8 text") << QByteArray("P\xC3\xA4sswort \xE5\xAF\x86\xE7\xA0\x81") << "";
    QTest::newRow("1024 bytes") << QByteArray(1024, 'a') << "";
    QTest::newRow("1024 bytes ending in a three-byte letter")
        << QByteArray(1021, 'a') + "\xE5\xAF\x86" << "";
    QTest::newRow("1025 bytes") << QByteArray(1025, 'a') << "longer than 1024 bytes";
    QTest::newRow("a 4 MB line") << QByteArray(4 << 20, 'a') << "longer than 1024 bytes";
    QTest::newRow("broken sequence") << QByteArray("ab\xC3\x28") << "not valid UTF-8";
    QTest::newRow("cut sequence at the end") << QByteArray("ab\xE5\xAF") << "not valid UTF-8";
    QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << "not valid UTF-8";
    QTest::newRow("encoded surrogate") << QByteArray("a\xED\xA0\x80" "b") << "not valid UTF-8";
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9") << "not valid UTF-8";
    QTest::newRow("UTF-16 byte-order mark") << QByteArray("\xFF\xFEp\0w\0", 6)
                                            << "byte-order mark";
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF" "password")
                                           << "byte-order mark";
    QTest::newRow("NUL") << QByteArray("pass\0word", 9) << "control character";
    QTest::newRow("tab") << QByteArray("pass\tword") << "control character";
    QTest::newRow("escape") << QByteArray("pass\x1b" "word") << "control character";
    QTest::newRow("delete") << QByteArray("pass\x7f" "word") << "control character";
    QTest::newRow("C1 next line") << QByteArray("pass\xC2\x85word") << "control character";
}

void TestAdminCommands::secretBytesAreChecked()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, refusal);
    const QString key = QString::fromLatin1(OrvSettingKeys::RecordsPassword);

    const Result result = runWithBytes({"--set-secret", "records-password"}, line + "\n");
    if (refusal.isEmpty()) {
        QCOMPARE(result.exitCode, 0);
        QVERIFY(OrvConfig::verifySecret(key, QString::fromUtf8(line)));
    } else {
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(refusal), qPrintable(result.err));
        QVERIFY(!OrvConfig::contains(key));
        QVERIFY(configBytes().isEmpty());
    }
}

void TestAdminCommands::settingWithoutValueListsTheSettings()
{
    const Result result = run({"--set-setting"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    for (const OrvSettingTable::Entry *entry = OrvSettingTable::begin();
         entry != OrvSettingTable::end(); ++entry) {
        QVERIFY2(result.out.contains(QLatin1String(entry->key)), entry->key);
        QVERIFY2(result.out.contains(QLatin1String(entry->help)), entry->key);
    }
    QVERIFY(result.out.contains(QStringLiteral("default 1951")));
    QVERIFY(result.out.contains(QStringLiteral("records-password")));
    QVERIFY(configBytes().isEmpty());
}

void TestAdminCommands::defaultsAreTheOnesTheirReadersUse_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<IntReader>("reader");

    QTest::newRow("reply timeout")
        << QString::fromLatin1(OrvSettingKeys::UpgradeReplyTimeoutMs)
        << IntReader([] { return SerialBootloaderWoker(nullptr, nullptr).replyTimeoutMs(); });
    QTest::newRow("block rejections")
        << QString::fromLatin1(OrvSettingKeys::UpgradeBlockRejectLimit)
        << IntReader([] { return SerialBootloaderWoker(nullptr, nullptr).blockRejectLimit(); });
    QTest::newRow("transfer timeout")
        << QString::fromLatin1(OrvSettingKeys::NetworkTransferTimeoutMs)
        << IntReader(&OrvNetworkManager::transferTimeoutMs);
    QTest::newRow("download deadline")
        << QString::fromLatin1(OrvSettingKeys::NetworkDownloadDeadlineMs)
        << IntReader(&OrvNetworkManager::downloadDeadlineMs);
}

void TestAdminCommands::defaultsAreTheOnesTheirReadersUse()
{
    QFETCH(QString, key);
    QFETCH(IntReader, reader);

    const OrvSettingTable::Entry *entry = OrvSettingTable::find(key);
    QVERIFY(entry);
    QVERIFY(entry->defaultValue);
    bool ok = false;
    const int tableDefault = QByteArray(entry->defaultValue).toInt(&ok);
    QVERIFY(ok);
    // The default itself can be set.
    QVERIFY(tableDefault >= entry->minimum && tableDefault <= entry->maximum);

    // Unset, or not a positive number: the reader falls back to the default
    // the command lists.
    QCOMPARE(reader(), tableDefault);
    for (const QVariant &unusable : {QVariant(QStringLiteral("soon")), QVariant(0), QVariant(-5)}) {
        OrvConfig::setValue(key, unusable);
        QCOMPARE(reader(), tableDefault);
    }
    // What --set-setting stores is what the reader uses.
    QCOMPARE(run({"--set-setting", key + QStringLiteral("=") + QString::number(entry->minimum)})
                 .exitCode,
             0);
    QCOMPARE(reader(), entry->minimum);
}

void TestAdminCommands::readmeTableIsTheSettingTable()
{
    QFile readme(QStringLiteral(ORV_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const int section = text.indexOf(QStringLiteral("\n### Settings\n"));
    QVERIFY(section >= 0);
    const int sectionEnd = text.indexOf(QStringLiteral("\n#"), section + 1);
    const QStringList lines = text.mid(section, sectionEnd - section).split(QLatin1Char('\n'));
    QStringList found;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("| `")))
            found << line;
    }

    QStringList expected;
    for (const OrvSettingTable::Entry *entry = OrvSettingTable::begin();
         entry != OrvSettingTable::end(); ++entry) {
        expected << QStringLiteral("| `%1` | %2 | %3 | %4 |")
                        .arg(QLatin1String(entry->key), OrvSettingTable::valuesText(*entry),
                             entry->defaultValue ? QLatin1String(entry->defaultValue)
                                                 : QLatin1String("none"),
                             QLatin1String(entry->help));
    }
    // Row by row, so a failure names the row that differs.
    for (int row = 0; row < qMax(found.size(), expected.size()); ++row)
        QCOMPARE(found.value(row), expected.value(row));
}

void TestAdminCommands::programSetsSecretFromStandardInput()
{
    const QString secret = QStringLiteral("Tr1cky Pass");
    QProcess program;
    // The commands need no display: they run before any window exists.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir->path());
    program.start(QStringLiteral(ORV_ASSISTANT_PROGRAM),
                  {QStringLiteral("--set-secret"), QStringLiteral("records-password")});
    QVERIFY(program.waitForStarted());
    program.write(secret.toUtf8() + "\n");
    // Closing the channel gives the child an end of input, so it can't sit waiting for more.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(60000));
    const QByteArray output = program.readAllStandardOutput() + program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, output.constData());
    QVERIFY(!output.contains(secret.toUtf8()));

    // The child ran in the same temporary folder, so its file can be read here directly.
    const QByteArray bytes = configBytes();
    QVERIFY(bytes.contains("records_password="));
    QVERIFY(bytes.contains("pbkdf2-sha256$"));
    QVERIFY(!bytes.contains(secret.toUtf8()));
    // The hash written by the child must verify in this process too, which shows that all it needs
    // is in the file.
    QVERIFY(OrvConfig::verifySecret(QString::fromLatin1(OrvSettingKeys::RecordsPassword), secret));
}

void TestAdminCommands::programReadsTheSecretAsUtf8Bytes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("exitCode");

    // The tests run with the C locale: a program that decoded standard input
    // with the locale's codec would store other characters than these.
    QTest::newRow("UTF-8 text") << QByteArray("P\xC3\xA4sswort \xE5\xAF\x86\xE7\xA0\x81") << 0;
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9") << 1;
    QTest::newRow("NUL") << QByteArray("pass\0word", 9) << 1;
}

void TestAdminCommands::programReadsTheSecretAsUtf8Bytes()
{
    QFETCH(QByteArray, line);
    QFETCH(int, exitCode);

    QProcess program;
    program.setWorkingDirectory(m_dir->path());
    program.start(QStringLiteral(ORV_ASSISTANT_PROGRAM),
                  {QStringLiteral("--set-secret"), QStringLiteral("records-password")});
    QVERIFY(program.waitForStarted());
    program.write(line + "\n");
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(60000));
    const QByteArray output = program.readAllStandardOutput() + program.readAllStandardError();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, output.constData());
    const QString key = QString::fromLatin1(OrvSettingKeys::RecordsPassword);
    if (exitCode == 0)
        QVERIFY(OrvConfig::verifySecret(key, QString::fromUtf8(line)));
    else
        QVERIFY(configBytes().isEmpty());
}

void TestAdminCommands::programRefusesBadSettingWithExitCodeOne()
{
    QProcess program;
    program.setWorkingDirectory(m_dir->path());
    program.start(QStringLiteral(ORV_ASSISTANT_PROGRAM),
                  {QStringLiteral("--set-setting"), QStringLiteral("/server/update_url=nope")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // A refused setting creates no file content at all, not even an empty section.
    QVERIFY(configBytes().isEmpty());

    // The process object can be reused because the first run has finished. This run covers the
    // form with "=", whose argument then holds two equals signs.
    program.start(QStringLiteral(ORV_ASSISTANT_PROGRAM),
                  {QStringLiteral("--set-setting=/device/focus_guard_word=0x1234")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(OrvConfig::value(QStringLiteral("/device/focus_guard_word")).toString(),
             QStringLiteral("0x1234"));
}

void TestAdminCommands::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");

    QTest::newRow("--help") << "--help" << "--set-setting";
    QTest::newRow("-h") << "-h" << "--set-secret";
    QTest::newRow("--version") << "--version" << QStringLiteral(ORV_APP_VERSION);
    QTest::newRow("-v") << "-v" << QStringLiteral(ORV_APP_VERSION);
}

void TestAdminCommands::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, shows);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir->path());
    program.start(QStringLiteral(ORV_ASSISTANT_PROGRAM), {option});
    QVERIFY(program.waitForFinished(60000));
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));
    QVERIFY2(output.contains(shows), qPrintable(output + errors));
    QVERIFY(configBytes().isEmpty());
}

void TestAdminCommands::unwritableConfigIsNeverReportedAsStored_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("folderReadOnly");

    const QStringList setting{"--set-setting", "/partner/manual_url=https://d.example/m.pdf"};
    const QStringList secret{"--set-secret", "records-password"};
    QTest::newRow("setting, read-only file") << setting << QByteArray() << false;
    QTest::newRow("setting, read-only folder") << setting << QByteArray() << true;
    QTest::newRow("secret, read-only file") << secret << QByteArray("Gate 42\n") << false;
    QTest::newRow("secret, read-only folder") << secret << QByteArray("Gate 42\n") << true;
}

void TestAdminCommands::unwritableConfigIsNeverReportedAsStored()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, folderReadOnly);

    // Root writes whatever the modes say: run the program as a user who
    // cannot, in a folder that user can reach.
    QString program = QStringLiteral(ORV_ASSISTANT_PROGRAM);
    QStringList programArguments = arguments;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv: no user that cannot write the file");
        programArguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                       program} + arguments;
        program = setpriv;
    }
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orv-readonly-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("configs.ini"));
    {
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[partner]\nmanual_url=https://old.example/m.pdf\n");
    }
    const QByteArray before = [&] {
        QFile file(config);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(config, readable));
    QVERIFY(QFile::setPermissions(folder.path(), readable | enterable
                                                     | (folderReadOnly ? QFile::Permissions()
                                                                       : QFile::WriteOwner)));

    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(program, programArguments);
    QVERIFY(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 1, qPrintable(output + errors));
    QVERIFY2(errors.contains(QStringLiteral("Could not write ./configs.ini")),
             qPrintable(errors));
    QVERIFY2(!output.contains(QStringLiteral("stored")), qPrintable(output));
    QFile file(config);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// This main creates only a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestAdminCommands)
#include "tst_admincommands.moc"

/*
 * Exercises the command-line handling of settings and secrets at two levels. Most cases go through
 * a helper that calls OrvAdmin::run inside the test process, with strings in place of the standard
 * streams, while the last two start the built program as a child. Either way the result lands in
 * configs.ini in the current directory, which is a fresh temporary folder for each case. The
 * checks then read it back through OrvConfig or as raw bytes. Methods ending in _data fill the
 * table for the method of the same name, which runs once for each row.
 */
#include "app/admincommands.h"
#include "config/settingkeys.h"
#include "config/configsettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>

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
    void programSetsSecretFromStandardInput();
    void programRefusesBadSettingWithExitCodeOne();

private:
    // Everything observable from one call: the exit code and the text of both output streams. The
    // code starts at -1, which differs from the 0 and 1 the cases expect, so a default can't pass
    // for a real result.
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(const QStringList &arguments, const QString &input = QString());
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

// Runs one command in this process. The input string plays the part of standard input and is empty
// by default, which the command sees as end of input.
TestAdminCommands::Result TestAdminCommands::run(const QStringList &arguments,
                                                 const QString &input)
{
    // QTextStream needs a pointer to a modifiable string, so the const argument is copied first.
    QString inText = input;
    Result result;
    QTextStream in(&inText, QIODevice::ReadOnly);
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    // The program name goes in front because the argument list has the shape of argv, where the
    // first entry is not an option.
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

// The stored column holds the normalised value, which may differ from the text typed. In rows with
// exit code 1 it stays empty and is not compared.
void TestAdminCommands::setSetting_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    QTest::newRow("update server") << "/server/update_url=https://updates.example.com" << 0
                                   << "/server/update_url" << "https://updates.example.com";
    // The key is given without its leading slash, yet it must be found under the full form with
    // the slash.
    QTest::newRow("key without slash") << "server/update_url=http://10.0.0.5:8080" << 0
                                       << "/server/update_url" << "http://10.0.0.5:8080";
    QTest::newRow("server with path prefix") << "/server/update_url=https://a.example/api" << 0
                                             << "/server/update_url" << "https://a.example/api";
    // A path such as "/api" is accepted in the row above, but an address ending in a slash is
    // refused rather than trimmed.
    QTest::newRow("server trailing slash") << "/server/update_url=https://a.example/" << 1
                                           << "/server/update_url" << "";
    // The value contains a second "=", so the assignment has to be split at the first one only.
    // Splitting at the last would leave just "en" as the value.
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
    // Decimal and hexadecimal input end in the same text: 23205 is 0x5AA5, stored with upper-case
    // digits.
    QTest::newRow("guard word decimal") << "/device/focus_guard_word=23205" << 0
                                        << "/device/focus_guard_word" << "0x5AA5";
    // Zero is a valid word and is padded to four digits. It must not be mistaken for a failed
    // conversion, which also tends to yield 0.
    QTest::newRow("guard word zero") << "/device/focus_guard_word=0" << 0
                                     << "/device/focus_guard_word" << "0x0000";
    // One more than 65535, the largest value that fits in 16 bits.
    QTest::newRow("guard word too big") << "/device/focus_guard_word=65536" << 1
                                        << "/device/focus_guard_word" << "";
    QTest::newRow("guard word negative") << "/device/focus_guard_word=-1" << 1
                                         << "/device/focus_guard_word" << "";
    // A hexadecimal prefix with no digits after it is not a number, so it is refused and not read
    // as 0.
    QTest::newRow("guard word octal-looking") << "/device/focus_guard_word=0x" << 1
                                              << "/device/focus_guard_word" << "";
    // Secrets can't be set through this command, which would otherwise put them into the file
    // unhashed.
    QTest::newRow("secret in the clear") << "/secrets/records_password=plain" << 1
                                         << "/secrets/records_password" << "";
    QTest::newRow("unknown key") << "/unknown/key=1" << 1 << "/unknown/key" << "";
    QTest::newRow("no value part") << "/server/update_url" << 1 << "/server/update_url" << "";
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

// This main creates only a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestAdminCommands)
#include "tst_admincommands.moc"

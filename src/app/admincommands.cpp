/*
 * Parses and carries out two commands that store one setting or one secret from the command line.
 * isAdminCommand() only scans the raw arguments to tell whether this path applies; run() then
 * parses them and hands a single command to setSetting() or setSecret(). Both look the name up in
 * a fixed list and check the input before anything is written through OrvConfig, and both return
 * the process exit code. Results go to `out`, while prompts, errors and the usage text go to
 * `err`.
 */
#include "app/admincommands.h"

#include "config/settingkeys.h"
#include "config/configsettings.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

namespace OrvAdmin {

namespace {

const QString kSetSecret = QStringLiteral("set-secret");
const QString kSetSetting = QStringLiteral("set-setting");

struct SecretEntry {
    const char *name;
    const char *key;
    int digits; // 0: any non-empty text
};

// `name` is what the administrator types and `key` is where OrvConfig keeps the value.
// findSecret() and writeUsage() both walk this table, so a new row is accepted and listed in the
// usage text without further changes.
const SecretEntry kSecrets[] = {
    {"records-password", OrvSettingKeys::RecordsPassword, 0},
    {"repairer-code", OrvSettingKeys::RepairerCode, 4},
    {"checker-code", OrvSettingKeys::CheckerCode, 4},
    {"manager-code", OrvSettingKeys::ManagerCode, 6},
};

const SecretEntry *findSecret(const QString &name)
{
    for (const SecretEntry &entry : kSecrets) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

bool isAddressKey(const QString &key)
{
    for (const char *known : OrvSettingKeys::AddressKeys) {
        if (key == QLatin1String(known))
            return true;
    }
    return false;
}

// Checks `value` for `key` and gives the text to store, or an error.
bool normalizeSetting(const QString &key, const QString &value, QString *stored, QString *error)
{
    // The word is stored in one fixed form whichever way it was typed: 255 and 0xff both become
    // 0x00FF. The prefix is added apart from the digits so that toUpper() leaves its x small.
    if (key == QLatin1String(OrvSettingKeys::FocusGuardWord)) {
        static const QRegularExpression form(
            QStringLiteral("^(?:0[xX]([0-9A-Fa-f]{1,4})|([0-9]{1,5}))$"));
        const QRegularExpressionMatch match = form.match(value);
        bool ok = false;
        uint word = 0;
        if (match.hasMatch()) {
            // Group 1 holds hex digits and group 2 decimal ones; an empty group 1 means the
            // decimal form matched. The base is given explicitly, so 010 is read as ten and not as
            // octal.
            word = match.capturedRef(1).isEmpty() ? match.capturedRef(2).toUInt(&ok, 10)
                                                  : match.capturedRef(1).toUInt(&ok, 16);
        }
        // `ok` is still false when the pattern did not match. The range check is needed as well,
        // because five decimal digits reach 99999: 70000 matches the pattern but does not fit in
        // 16 bits.
        if (!ok || word > 0xFFFF) {
            *error = QStringLiteral("the guard word must be a number from 0 to 65535 "
                                    "(decimal, or hex with 0x)");
            return false;
        }
        *stored = QStringLiteral("0x")
                  + QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0')).toUpper();
        return true;
    }

    // Strict mode makes malformed text invalid instead of letting QUrl repair it, since the text
    // is stored exactly as given. An address typed without its scheme, such as
    // updates.example.com, fails the scheme check below.
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        *error = QStringLiteral("the value must be a full http:// or https:// address");
        return false;
    }
    if (key == QLatin1String(OrvSettingKeys::UpdateServerUrl)
        && (value.endsWith(QLatin1Char('/')) || url.hasQuery() || url.hasFragment())) {
        *error = QStringLiteral("the update server's address is a base address: no trailing "
                                "slash, query or fragment");
        return false;
    }
    *stored = value;
    return true;
}

void writeUsage(QTextStream &err)
{
    err << "Usage:\n"
           "  OrvAssistant --set-setting KEY=VALUE\n"
           "  OrvAssistant --set-secret NAME    (the secret is read from standard input)\n"
           "Settings:\n";
    for (const char *key : OrvSettingKeys::AddressKeys)
        err << "  " << key << "  (http:// or https:// address)\n";
    err << "  " << OrvSettingKeys::FocusGuardWord << "  (0 to 65535, decimal or 0x hex)\n"
        << "Secrets:\n";
    for (const SecretEntry &entry : kSecrets) {
        err << "  " << entry.name;
        if (entry.digits > 0)
            err << "  (" << entry.digits << " decimal digits)";
        err << '\n';
    }
}

int setSetting(const QString &assignment, QTextStream &out, QTextStream &err)
{
    // The split is at the first equals sign, so the value may contain more of them, as in a query
    // like ?a=b. The test below rejects both a missing sign (-1) and an empty key (0).
    const int equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        err << "--set-setting needs KEY=VALUE\n";
        writeUsage(err);
        return 1;
    }
    QString key = assignment.left(equals).trimmed();
    // The leading slash is optional for the user: server/update_url becomes /server/update_url
    // before it is compared with the known keys.
    if (!key.startsWith(QLatin1Char('/')))
        key.prepend(QLatin1Char('/'));
    const QString value = assignment.mid(equals + 1).trimmed();

    if (!isAddressKey(key) && key != QLatin1String(OrvSettingKeys::FocusGuardWord)) {
        err << "Unknown setting " << key << '\n';
        writeUsage(err);
        return 1;
    }
    QString stored;
    QString error;
    // An empty value passes neither check, so this command can replace a setting but not clear it.
    if (!normalizeSetting(key, value, &stored, &error)) {
        err << "Not stored: " << error << '\n';
        return 1;
    }
    OrvConfig::setValue(key, stored);
    // Read back: a file that cannot be written must not be reported as set.
    if (OrvConfig::value(key).toString() != stored) {
        err << "Could not write " << OrvConfig::filePath() << '\n';
        return 1;
    }
    out << "Setting " << key << " stored: " << stored << '\n';
    return 0;
}

int setSecret(const QString &name, QTextStream &in, QTextStream &out, QTextStream &err)
{
    const SecretEntry *entry = findSecret(name);
    if (!entry) {
        err << "Unknown secret " << name << '\n';
        writeUsage(err);
        return 1;
    }

    // The prompt goes to `err` to keep `out` for the result, and is flushed because readLine() may
    // block waiting for the user.
    err << "Enter the new " << entry->name << " on one line (an empty line removes it):\n";
    err.flush();
    const QString secret = in.readLine();
    // A null string means the input ended before any line, whereas an empty line gives an empty
    // string that is not null. Only the latter is a request to remove the secret.
    if (secret.isNull()) {
        err << "Nothing read from standard input; " << entry->name << " is unchanged.\n";
        return 1;
    }

    if (!secret.isEmpty() && entry->digits > 0) {
        static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
        // The code is compared as text, not as a number, so leading zeros count: 0042 is a valid
        // four-digit code and 42 is not. Spaces are not trimmed and make it fail.
        if (secret.size() != entry->digits || !digitsOnly.match(secret).hasMatch()) {
            err << "Not stored: " << entry->name << " must be exactly " << entry->digits
                << " decimal digits.\n";
            return 1;
        }
    }

    // An empty secret is passed on as well; that is how a removal reaches the configuration.
    if (!OrvConfig::setSecret(QLatin1String(entry->key), secret)) {
        err << "Could not write " << OrvConfig::filePath() << '\n';
        return 1;
    }
    if (secret.isEmpty())
        out << "Secret " << entry->name << " removed.\n";
    else
        out << "Secret " << entry->name << " stored.\n";
    return 0;
}

} // namespace

bool isAdminCommand(const QStringList &arguments)
{
    // Index 0 is the program name.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        for (const QString &command : {kSetSecret, kSetSetting}) {
            const QString option = QStringLiteral("--") + command;
            // Matches both `--set-secret NAME` and `--set-secret=NAME`. Requiring the equals sign
            // after the prefix keeps a longer option that merely begins with the same letters from
            // matching.
            if (argument == option || argument.startsWith(option + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

int run(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption secretOption(kSetSecret, QString(), QStringLiteral("NAME"));
    const QCommandLineOption settingOption(kSetSetting, QString(), QStringLiteral("KEY=VALUE"));
    parser.addOption(secretOption);
    parser.addOption(settingOption);

    int exitCode = 1;
    // parse() reports failure to the caller, unlike process(), which would print its own message
    // and end the program.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << '\n';
        writeUsage(err);
    } else if (!parser.positionalArguments().isEmpty()
               || parser.values(secretOption).size() + parser.values(settingOption).size() != 1) {
        // Values are counted rather than options, so giving the same command twice ends here too,
        // as do both commands together or a stray argument.
        err << "Give exactly one command.\n";
        writeUsage(err);
    } else if (parser.isSet(secretOption)) {
        exitCode = setSecret(parser.value(secretOption), in, out, err);
    } else {
        exitCode = setSetting(parser.value(settingOption), out, err);
    }
    out.flush();
    err.flush();
    return exitCode;
}

} // namespace OrvAdmin

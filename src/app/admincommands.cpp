#include "app/admincommands.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "config/settingtable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

namespace OrvAdmin {

namespace {

const QString kSetSecret = QStringLiteral("set-secret");
const QString kSetSetting = QStringLiteral("set-setting");

// Long enough for any pass phrase, short enough that a stray file piped in
// by mistake is refused rather than hashed.
constexpr int kMaxSecretBytes = 1024;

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

void writeCommands(QTextStream &stream)
{
    stream << "Usage:\n"
              "  OrvAssistant --set-setting KEY=VALUE\n"
              "  OrvAssistant --set-setting         (lists the settings)\n"
              "  OrvAssistant --set-secret NAME     (the secret is read from standard input)\n";
}

void writeSettings(QTextStream &stream)
{
    stream << "Settings:\n";
    for (const OrvSettingTable::Entry *entry = OrvSettingTable::begin();
         entry != OrvSettingTable::end(); ++entry) {
        stream << "  " << entry->key << '\n'
               << "      " << entry->help << '\n'
               << "      " << OrvSettingTable::valuesText(*entry) << "; ";
        if (entry->defaultValue)
            stream << "default " << entry->defaultValue << '\n';
        else
            stream << "no default\n";
    }
    stream << "Secrets:\n";
    for (const SecretEntry &entry : kSecrets) {
        stream << "  " << entry.name;
        if (entry.digits > 0)
            stream << "  (" << entry.digits << " decimal digits)";
        else
            stream << "  (text of up to " << kMaxSecretBytes << " bytes)";
        stream << '\n';
    }
}

void writeUsage(QTextStream &stream)
{
    writeCommands(stream);
    writeSettings(stream);
}

int setSetting(const QString &assignment, QTextStream &out, QTextStream &err)
{
    const int equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        err << "--set-setting needs KEY=VALUE\n";
        writeUsage(err);
        return 1;
    }
    QString key = assignment.left(equals).trimmed();
    if (!key.startsWith(QLatin1Char('/')))
        key.prepend(QLatin1Char('/'));
    const QString value = assignment.mid(equals + 1).trimmed();

    const OrvSettingTable::Entry *entry = OrvSettingTable::find(key);
    if (!entry) {
        err << "Unknown setting " << key << '\n';
        writeUsage(err);
        return 1;
    }
    QString stored;
    QString error;
    if (!OrvSettingTable::normalize(*entry, value, &stored, &error)) {
        err << "Not stored: " << error << '\n';
        return 1;
    }
    if (!OrvConfig::setValue(key, stored)) {
        err << "Could not write " << OrvConfig::filePath() << '\n';
        return 1;
    }
    out << "Setting " << key << " stored: " << stored << '\n';
    return 0;
}

// Reads the secret's line: its bytes up to the line break, at most a little
// more than the longest secret, so an endless line is never held whole.
// Returns false with `error` set when the line is not a usable secret.
bool readSecretLine(QIODevice &in, QString *secret, QString *error)
{
    const QByteArray line = in.readLine(kMaxSecretBytes + 3);
    if (line.isEmpty()) {
        *secret = QString();
        return true; // nothing at all: the caller tells the two apart
    }
    QByteArray bytes = line;
    const bool complete = bytes.endsWith('\n') || in.atEnd();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (!complete || bytes.size() > kMaxSecretBytes) {
        *error = QStringLiteral("the secret is longer than %1 bytes").arg(kMaxSecretBytes);
        return false;
    }
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
        || bytes.startsWith("\xFE\xFF")) {
        *error = QStringLiteral("the secret starts with a byte-order mark");
        return false;
    }
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(),
                                                                     bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        *error = QStringLiteral("the secret is not valid UTF-8 text");
        return false;
    }
    for (const QChar ch : text) {
        if (ch.category() == QChar::Other_Control) {
            *error = QStringLiteral("the secret contains a control character");
            return false;
        }
    }
    *secret = text.isEmpty() ? QStringLiteral("") : text;
    return true;
}

int setSecret(const QString &name, QIODevice &in, QTextStream &out, QTextStream &err)
{
    const SecretEntry *entry = findSecret(name);
    if (!entry) {
        err << "Unknown secret " << name << '\n';
        writeUsage(err);
        return 1;
    }

    err << "Enter the new " << entry->name << " on one line (an empty line removes it):\n";
    err.flush();
    QString secret;
    QString error;
    if (!readSecretLine(in, &secret, &error)) {
        err << "Not stored: " << error << "; " << entry->name << " is unchanged.\n";
        return 1;
    }
    if (secret.isNull()) {
        err << "Nothing read from standard input; " << entry->name << " is unchanged.\n";
        return 1;
    }

    if (!secret.isEmpty() && entry->digits > 0) {
        static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
        if (secret.size() != entry->digits || !digitsOnly.match(secret).hasMatch()) {
            err << "Not stored: " << entry->name << " must be exactly " << entry->digits
                << " decimal digits.\n";
            return 1;
        }
    }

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

bool isOneOf(const QString &argument, const QStringList &options)
{
    for (const QString &option : options) {
        if (argument == option || argument.startsWith(option + QLatin1Char('=')))
            return true;
    }
    return false;
}

} // namespace

bool isAdminCommand(const QStringList &arguments)
{
    static const QStringList options{QStringLiteral("--") + kSetSecret,
                                     QStringLiteral("--") + kSetSetting,
                                     QStringLiteral("-h"), QStringLiteral("-?"),
                                     QStringLiteral("--help"), QStringLiteral("--help-all"),
                                     QStringLiteral("-v"), QStringLiteral("--version")};
    for (int i = 1; i < arguments.size(); ++i) {
        if (isOneOf(arguments.at(i), options))
            return true;
    }
    return false;
}

int run(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Companion for camera gimbals and the lens focus motor. Without options "
                       "it opens its window; the options below set the site's settings and "
                       "secrets in ./configs.ini instead."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption secretOption(
        kSetSecret, QStringLiteral("Store the secret NAME, read from standard input."),
        QStringLiteral("NAME"));
    const QCommandLineOption settingOption(
        kSetSetting, QStringLiteral("Store a setting; without KEY=VALUE, list the settings."),
        QStringLiteral("KEY=VALUE"));
    parser.addOption(secretOption);
    parser.addOption(settingOption);

    // The list is asked for by the option alone, which the parser would
    // refuse for its missing value.
    const bool listSettings = arguments.size() == 2
                              && (arguments.at(1) == QStringLiteral("--") + kSetSetting
                                  || arguments.at(1) == QStringLiteral("-") + kSetSetting);

    int exitCode = 1;
    if (listSettings) {
        writeSettings(out);
        exitCode = 0;
    } else if (!parser.parse(arguments)) {
        err << parser.errorText() << '\n';
        writeUsage(err);
    } else if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText() << '\n';
        writeSettings(out);
        exitCode = 0;
    } else if (parser.isSet(versionOption)) {
        out << QCoreApplication::applicationName() << ' '
            << QCoreApplication::applicationVersion() << '\n';
        exitCode = 0;
    } else if (!parser.positionalArguments().isEmpty()
               || parser.values(secretOption).size() + parser.values(settingOption).size() != 1) {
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

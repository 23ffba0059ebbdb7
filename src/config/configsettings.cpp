#include "config/configsettings.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

namespace OrvConfig {

namespace {

// Used for newly stored secrets only: verifySecret takes the count from the stored text, so
// changing this leaves existing secrets verifiable.
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
// verifySecret refuses a stored hash of another length, so changing this invalidates the secrets
// stored before.
constexpr int kKeyBytes = 32;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

QByteArray derive(const QString &plain, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

// Compares in time independent of where the first difference lies.
bool equalConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

QString filePath()
{
    return QStringLiteral("./configs.ini");
}

QVariant value(const QString &key, const QVariant &defaultValue)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

bool setValue(const QString &key, const QVariant &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(key, value);
    // Reads are answered from the process's cache: only the status after
    // writing the file out tells whether the value reached it.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool contains(const QString &key)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.contains(key);
}

QString hashSecret(const QString &plain, const QByteArray &salt, int iterations)
{
    // The Base64 alphabet has no "$", so verifySecret's split yields exactly these four parts.
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(plain, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool hasSecret(const QString &key)
{
    return value(key).toString().startsWith(kScheme + QLatin1Char('$'));
}

bool verifySecret(const QString &key, const QString &candidate)
{
    const QStringList parts = value(key).toString().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (salt.isEmpty() || expected.size() != kKeyBytes)
        return false;
    return equalConstantTime(derive(candidate, salt, iterations), expected);
}

bool setSecret(const QString &key, const QString &plain)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    if (plain.isEmpty()) {
        settings.remove(key);
    } else {
        QByteArray salt(kSaltBytes, Qt::Uninitialized);
        // fillRange counts 32-bit words: 16 bytes are 4 words. A salt size that is not a multiple
        // of 4 would leave its last bytes uninitialized.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                              kSaltBytes / int(sizeof(quint32)));
        settings.setValue(key, hashSecret(plain, salt, kIterations));
    }
    // Writes now, so that status() covers this write; otherwise a file error would arise only
    // after the return.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace OrvConfig

/*
 * Checks the settings store at the level of its functions: plain values, the format of a hashed
 * secret, and the rules by which a candidate is accepted or refused. Cases write through setValue
 * or setSecret, then look both at what OrvConfig returns and at the bytes of configs.ini. The
 * store works on a path relative to the current directory, so init must switch to the temporary
 * folder before anything touches it.
 */
#include "config/configsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// "./configs.ini" and its hashed secrets. Every case works in a fresh
// working directory, so no case sees another's file.
class TestConfigSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesRoundTripInTheWorkingDirectory();
    void hashIsSaltedPbkdf2Sha256();
    void verifySecret_data();
    void verifySecret();
    void fileHoldsNoClearText();
    void eachStoreDrawsAFreshSalt();
    void emptySecretRemovesIt();
    void clearTextWrittenByHandIsNeverAccepted_data();
    void clearTextWrittenByHandIsNeverAccepted();

private:
    // Raw content of the settings file, empty when the file can't be opened. Cases that look for
    // the absence of a text should therefore first make sure there is content.
    QByteArray fileBytes() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

namespace {
const QString kKey = QStringLiteral("/secrets/records_password");
}

void TestConfigSettings::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestConfigSettings::cleanup()
{
    // Goes back first, then deletes the folder, so the process never stands in a directory that is
    // gone.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

QByteArray TestConfigSettings::fileBytes() const
{
    QFile file(m_dir->filePath(QStringLiteral("configs.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestConfigSettings::valuesRoundTripInTheWorkingDirectory()
{
    QCOMPARE(OrvConfig::filePath(), QStringLiteral("./configs.ini"));
    QVERIFY(!OrvConfig::contains(QStringLiteral("/server/update_url")));
    // A key that is absent yields the caller's default.
    QCOMPARE(OrvConfig::value(QStringLiteral("/server/update_url"), QStringLiteral("none")),
             QVariant(QStringLiteral("none")));

    OrvConfig::setValue(QStringLiteral("/server/update_url"), QStringLiteral("https://a.example"));
    QVERIFY(OrvConfig::contains(QStringLiteral("/server/update_url")));
    QCOMPARE(OrvConfig::value(QStringLiteral("/server/update_url")).toString(),
             QStringLiteral("https://a.example"));
    // The first part of the key becomes the section and the rest the name in it, so
    // "/server/update_url" is the line "update_url=" under "[server]".
    QVERIFY(fileBytes().contains("[server]"));
    QVERIFY(fileBytes().contains("update_url=https://a.example"));
}

void TestConfigSettings::hashIsSaltedPbkdf2Sha256()
{
    // PBKDF2-HMAC-SHA256("passwd", "salt", 1 round), the published test
    // vector, first 32 bytes.
    const QByteArray expected = QByteArray::fromHex(
        "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // A fixed salt and a single round make the result repeatable, which a secret stored through
    // setSecret is not.
    const QString stored = OrvConfig::hashSecret(QStringLiteral("passwd"), "salt", 1);
    const QStringList parts = stored.split(QLatin1Char('$'));
    // The text has four fields: scheme, rounds, salt and derived key. The last two are Base64,
    // whose alphabet has no "$", so the split can't cut through them.
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
    QCOMPARE(parts.at(1), QStringLiteral("1"));
    QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()), QByteArray("salt"));
    QCOMPARE(QByteArray::fromBase64(parts.at(3).toLatin1()), expected);

    // The same secret with another salt must give another text, which proves that the salt enters
    // the result.
    QVERIFY(OrvConfig::hashSecret(QStringLiteral("passwd"), "pepper", 1) != stored);
}

void TestConfigSettings::verifySecret_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("accepted");

    // The letter outside ASCII makes sure that storing and verifying encode the text in the same
    // way.
    QTest::newRow("the secret") << QStringLiteral("Gate-42 Ωmega") << true;
    QTest::newRow("other case") << QStringLiteral("gate-42 ωmega") << false;
    QTest::newRow("prefix") << QStringLiteral("Gate-42") << false;
    QTest::newRow("trailing blank") << QStringLiteral("Gate-42 Ωmega ") << false;
    QTest::newRow("empty") << QString() << false;
    // A marker, replaced in verifySecret by the real stored text, which is not known until the
    // secret has been hashed with its random salt.
    QTest::newRow("the stored hash itself") << QStringLiteral("<stored>") << false;
}

void TestConfigSettings::verifySecret()
{
    QFETCH(QString, candidate);
    QFETCH(bool, accepted);

    QVERIFY(!OrvConfig::hasSecret(kKey));
    // With nothing stored, even the right secret is refused: a missing entry never means open
    // access.
    QVERIFY(!OrvConfig::verifySecret(kKey, candidate));

    QVERIFY(OrvConfig::setSecret(kKey, QStringLiteral("Gate-42 Ωmega")));
    QVERIFY(OrvConfig::hasSecret(kKey));
    if (candidate == QLatin1String("<stored>"))
        candidate = OrvConfig::value(kKey).toString();
    QCOMPARE(OrvConfig::verifySecret(kKey, candidate), accepted);
}

void TestConfigSettings::fileHoldsNoClearText()
{
    const QString secret = QStringLiteral("Clear-Text-Never-7");
    QVERIFY(OrvConfig::setSecret(kKey, secret));
    const QByteArray bytes = fileBytes();
    QVERIFY(!bytes.isEmpty());
    QVERIFY(!bytes.contains(secret.toUtf8()));
    // Compared in lower case as well, so a copy that differs only in case would be found.
    QVERIFY(!bytes.toLower().contains(secret.toUtf8().toLower()));
    // Base64 is an encoding and not a hash, so the secret must not appear in that form either.
    QVERIFY(!bytes.contains(secret.toUtf8().toBase64()));
    QVERIFY(OrvConfig::value(kKey).toString().startsWith(QStringLiteral("pbkdf2-sha256$")));
}

void TestConfigSettings::eachStoreDrawsAFreshSalt()
{
    QVERIFY(OrvConfig::setSecret(kKey, QStringLiteral("same")));
    const QString first = OrvConfig::value(kKey).toString();
    QVERIFY(OrvConfig::setSecret(kKey, QStringLiteral("same")));
    const QString second = OrvConfig::value(kKey).toString();
    // Equal secrets give different stored texts, so the file doesn't reveal that two entries
    // match. The check below shows the newer one still verifies.
    QVERIFY(first != second);
    QVERIFY(OrvConfig::verifySecret(kKey, QStringLiteral("same")));
}

void TestConfigSettings::emptySecretRemovesIt()
{
    QVERIFY(OrvConfig::setSecret(kKey, QStringLiteral("1234")));
    QVERIFY(OrvConfig::verifySecret(kKey, QStringLiteral("1234")));

    // Storing an empty secret counts as success and deletes the entry, rather than storing the
    // hash of an empty text.
    QVERIFY(OrvConfig::setSecret(kKey, QString()));
    QVERIFY(!OrvConfig::hasSecret(kKey));
    QVERIFY(!OrvConfig::contains(kKey));
    QVERIFY(!OrvConfig::verifySecret(kKey, QStringLiteral("1234")));
    // An empty candidate must not match the entry that has just been removed.
    QVERIFY(!OrvConfig::verifySecret(kKey, QString()));
}

// Each row is a text that someone could type into the file, broken in a different way: no scheme,
// missing fields, no rounds, a key of one byte, or an empty salt.
void TestConfigSettings::clearTextWrittenByHandIsNeverAccepted_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("clear text") << QStringLiteral("1234");
    QTest::newRow("scheme only") << QStringLiteral("pbkdf2-sha256$1234");
    QTest::newRow("zero rounds") << QStringLiteral("pbkdf2-sha256$0$c2FsdA==$AAAA");
    QTest::newRow("short key")
        << QStringLiteral("pbkdf2-sha256$1$c2FsdA==$") + QString::fromLatin1(QByteArray("x").toBase64());
    // The key has the full 32 bytes here, so the empty salt is the only thing left to refuse.
    QTest::newRow("no salt") << QStringLiteral("pbkdf2-sha256$1$$")
                                    + QString::fromLatin1(QByteArray(32, 'x').toBase64());
}

void TestConfigSettings::clearTextWrittenByHandIsNeverAccepted()
{
    QFETCH(QString, stored);
    // Writes through setValue, which bypasses the hashing, to imitate an edit by hand.
    OrvConfig::setValue(kKey, stored);
    QVERIFY(!OrvConfig::verifySecret(kKey, QStringLiteral("1234")));
    // The stored text itself is tried too, so a fallback to plain comparison would be caught.
    QVERIFY(!OrvConfig::verifySecret(kKey, stored));
}

QTEST_GUILESS_MAIN(TestConfigSettings)
#include "tst_configsettings.moc"

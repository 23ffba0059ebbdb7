/*
 * Gives each test a fresh database file and a second connection to look into it. HOME is
 * redirected first, since DatabaseBarcode finds its file through it, and put back only after both
 * connections are closed. The query helpers all use the second connection, so they see what
 * reached the file.
 */
#include "databasefixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {
const char InspectorName[] = "inspector";
// Must equal the name DatabaseBarcode registers, or closeDatabase() would leave that connection
// behind.
const char DatabaseConnectionName[] = "Connect_to_BarcodeScanner";
} // namespace

ScopedHome::ScopedHome(const QString &home)
    : m_previous(qgetenv("HOME"))
{
    qputenv("HOME", home.toLocal8Bit());
}

ScopedHome::~ScopedHome()
{
    qputenv("HOME", m_previous);
}

DatabaseFixture::DatabaseFixture()
    : m_previousHome(qgetenv("HOME"))
{
    qputenv("HOME", m_home.path().toLocal8Bit());
    openDatabase();
}

DatabaseFixture::~DatabaseFixture()
{
    closeDatabase();
    qputenv("HOME", m_previousHome);
}

QString DatabaseFixture::filePath() const
{
    return m_home.path() + QStringLiteral("/KessarDatabase.db");
}

void DatabaseFixture::reopen()
{
    closeDatabase();
    openDatabase();
}

void DatabaseFixture::openDatabase()
{
    // Comes first, so that the file and its tables exist when the inspector connects.
    m_database = std::make_unique<DatabaseBarcode>();
    m_inspector = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                            QLatin1String(InspectorName));
    m_inspector.setDatabaseName(filePath());
    if (!m_inspector.open())
        qWarning() << "inspector cannot open" << filePath() << m_inspector.lastError().text();
}

void DatabaseFixture::closeDatabase()
{
    m_database.reset();
    m_inspector.close();
    // The member is a handle on the connection too; removeDatabase() warns about a connection in
    // use unless it is let go first.
    m_inspector = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(InspectorName));
    QSqlDatabase::removeDatabase(QLatin1String(DatabaseConnectionName));
}

void DatabaseFixture::execute(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_inspector);
    // A failure returns from this helper only; the calling test is marked failed but runs on.
    QVERIFY2(query.prepare(sql), qPrintable(sql + ": " + query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(sql + ": " + query.lastError().text()));
}

QVariantList DatabaseFixture::column(const QString &sql, const QVariantList &values)
{
    QVariantList result;
    QSqlQuery query(m_inspector);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        QTest::qFail(qPrintable(sql + ": " + query.lastError().text()), __FILE__, __LINE__);
        return result;
    }
    while (query.next())
        result << query.value(0);
    return result;
}

// Without a row the result is an invalid QVariant, which toInt() reads as 0.
QVariant DatabaseFixture::scalar(const QString &sql, const QVariantList &values)
{
    const QVariantList rows = column(sql, values);
    return rows.isEmpty() ? QVariant() : rows.first();
}

int DatabaseFixture::rowCount(const QString &table)
{
    // SQL cannot bind a table name as a value, so it is joined into the text.
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

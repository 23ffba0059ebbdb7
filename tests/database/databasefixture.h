#pragma once

#include "database/databasebarcode.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <memory>

// A records database on a real SQLite file in a fresh home directory, with a
// second connection on the same file through which tests look at what was
// really stored.
class DatabaseFixture
{
public:
    DatabaseFixture();
    ~DatabaseFixture();

    DatabaseFixture(const DatabaseFixture &) = delete;
    DatabaseFixture &operator=(const DatabaseFixture &) = delete;

    DatabaseBarcode &database() { return *m_database; }
    QString homePath() const { return m_home.path(); }
    QString filePath() const;

    // Closes DatabaseBarcode and opens it again on the same file, as a new
    // start of the application does.
    void reopen();

    // Runs `sql` on the inspecting connection; fails the test when it fails.
    void execute(const QString &sql, const QVariantList &values = {});
    // The first column of every row of `sql`.
    QVariantList column(const QString &sql, const QVariantList &values = {});
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    int rowCount(const QString &table);

private:
    void openDatabase();
    void closeDatabase();

    QTemporaryDir m_home;
    QByteArray m_previousHome;
    std::unique_ptr<DatabaseBarcode> m_database;
    QSqlDatabase m_inspector;
};

// Sets HOME for the lifetime of the object.
class ScopedHome
{
public:
    explicit ScopedHome(const QString &home);
    ~ScopedHome();

private:
    QByteArray m_previous;
};

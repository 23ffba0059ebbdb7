#pragma once

// The production rows the application's records database in HOME holds for
// one serial number, read through a connection of the test's own, as
// another program would see them.
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// -1 when the file cannot be read.
inline int productionRowsFor(const QString &snNumber)
{
    const QString connection = QStringLiteral("test-production-reader");
    int rows = -1;
    {
        QSqlDatabase records = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        records.setDatabaseName(QDir::home().filePath(QStringLiteral("KessarDatabase.db")));
        if (records.open()) {
            QSqlQuery query(records);
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM ProductionSNTable WHERE SNNumber = ?"));
            query.addBindValue(snNumber);
            if (query.exec() && query.next())
                rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

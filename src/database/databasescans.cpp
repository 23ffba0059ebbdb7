// Shipment registrations: single-row writes to BarcodeScanTable, and the
// maintenance operations that no window calls.

#include "database/databasebarcode.h"

#include "database/databaselogging.h"
#include "database/databaseschema.h"

#include <QSqlError>
#include <QSqlQuery>

// Registers, changes and deletes single shipment rows, and can drop a record table or log the
// table names found in the file. Each function first asks isUsable(), passing the text that
// introduces a failure, then runs one statement on m_database and returns false when it does not
// execute. insertOneData hands the error text back to its caller, while the other functions only
// log theirs. Values travel as bound parameters; the table name in dropTable() is the one part
// formatted into SQL, which is why it is checked against the schema first.
bool DatabaseBarcode::insertOneData(const QString &snNumber, const QString &product,
                                    const QString &seller, const QString &distributor,
                                    quint32 scanTime, const QString &scanner,
                                    const QString &contryRegin, const QString &noteContent,
                                    const QString &orderNumber, QString &errorText)
{
    // No query exists yet, so the text comes from the connection. errorText is written only on the
    // two failing paths and keeps its old content on success.
    if (!isUsable("插入数据失败")) {
        errorText = m_database.lastError().text();
        return false;
    }
    QSqlQuery query(m_database);
    // RepairRebackTimes and DeviceScrapped are not named here, so a new row takes their schema
    // default of 0.
    query.prepare(QStringLiteral("INSERT INTO BarcodeScanTable(SNNumber,Product,Seller,ScanTime,"
                                 "Distributor,Scanner,ContryRegin,NoteContent,OrderNumber) "
                                 "VALUES(?,?,?,?,?,?,?,?,?)"));
    // Bound in column order, which differs from the argument order.
    query.addBindValue(snNumber);
    query.addBindValue(product);
    query.addBindValue(seller);
    query.addBindValue(scanTime);
    query.addBindValue(distributor);
    query.addBindValue(scanner);
    query.addBindValue(contryRegin);
    query.addBindValue(noteContent);
    query.addBindValue(orderNumber);
    if (!query.exec()) {
        // The registration tab tells a repeated serial number by the
        // driver's "UNIQUE constraint failed" in this text.
        errorText = query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "插入数据成功";
    return true;
}

// The serial number selects the row and is never changed itself. A true result means that the
// statement ran: a serial number without a row changes nothing and still gives true.
bool DatabaseBarcode::updateScanData(const QString &snNumber, const QString &product,
                                     const QString &seller, const QString &distributor,
                                     quint32 scanTime, const QString &scanner,
                                     const QString &contryRegin, const QString &noteContent,
                                     const QString &orderNumber)
{
    if (!isUsable("更新数据失败,error="))
        return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE BarcodeScanTable SET Product = ?, Seller = ?,"
                                 " ScanTime = ?, Distributor = ?, Scanner = ?, ContryRegin = ?,"
                                 " NoteContent = ?, OrderNumber = ? WHERE SNNumber = ?"));
    query.addBindValue(product);
    query.addBindValue(seller);
    query.addBindValue(scanTime);
    query.addBindValue(distributor);
    query.addBindValue(scanner);
    query.addBindValue(contryRegin);
    query.addBindValue(noteContent);
    query.addBindValue(orderNumber);
    // Placeholders are filled by position, so the serial number comes last, for the WHERE clause.
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "更新数据失败,error=" << query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "更新数据成功";
    return true;
}

bool DatabaseBarcode::dropTable(const QString &tableName)
{
    // Only the record tables may go; the name is never taken as SQL text.
    if (!DatabaseSchema::isRecordTable(tableName)) {
        qCDebug(lcDatabase) << "删除表失败" << "不是记录表" << tableName;
        return false;
    }
    if (!isUsable("删除表失败"))
        return false;
    QSqlQuery query(m_database);
    // SQL parameters cannot stand for a table name, so it is put into the text. By now it equals
    // one of the schema's names exactly.
    const QString statement = QStringLiteral("DROP TABLE \"%1\"").arg(tableName);
    if (!query.exec(statement)) {
        qCDebug(lcDatabase) << "删除表失败" << query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "删除表成功";
    return true;
}

bool DatabaseBarcode::queryAllTable()
{
    if (!isUsable("查询所有表失败"))
        return false;
    QSqlQuery query(m_database);
    // The rows are read once from first to last, so Qt need not cache them.
    query.setForwardOnly(true);
    // Because some tables use AUTOINCREMENT, SQLite's own sqlite_sequence can appear in this list
    // beside the record tables.
    if (!query.exec(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        qCDebug(lcDatabase) << "查询所有表失败" << query.lastError().text();
        return false;
    }
    while (query.next())
        qCDebug(lcDatabase) << "==tableName==" << query.value(0).toString();
    qCDebug(lcDatabase) << "查询所有表成功";
    return true;
}

// Touches BarcodeScanTable alone; production and repair rows with the same serial number stay. As
// with the update, an unknown serial number still gives true.
bool DatabaseBarcode::deleteOneDataWithSNNumber(const QString &snNumber)
{
    if (!isUsable("删除数据失败"))
        return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("DELETE FROM BarcodeScanTable WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "删除数据失败" << query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "删除数据成功";
    return true;
}

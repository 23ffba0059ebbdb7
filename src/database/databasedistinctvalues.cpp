// The distinct non-empty values of the name columns of each table, which the
// records window offers as choices.

#include "database/databasebarcode.h"

#include "database/databaselogging.h"
#include "database/databaseschema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Reads the distinct non-empty values of one column into `values`. The
// column goes into the statement text, so it must be one of the table's own.
bool distinctValues(QSqlQuery *query, const DatabaseSchema::Table &table, const QString &column,
                    const char *successText, const char *failureText, QStringList *values)
{
    // Checked before the query object is touched, so a refused column leaves both the query and
    // `values` as they were.
    if (!table.hasColumn(column)) {
        qCDebug(lcDatabase) << failureText << "未知的列" << column << table.name;
        return false;
    }
    // The rows are read once from first to last, so the driver need not cache them. This has to be
    // set before exec to take effect.
    query->setForwardOnly(true);
    // There is no ORDER BY, so the choices arrive in whatever order SQLite produces them.
    if (!query->exec(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column, table.name))) {
        qCDebug(lcDatabase) << failureText << query->lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << successText;
    // Collected apart from `values`, so that the caller's list is replaced as a whole, and only
    // once the statement has run.
    QStringList found;
    while (query->next()) {
        const QString value = query->value(0).toString();
        // DISTINCT can return both a NULL and an empty text as separate rows; each becomes an
        // empty string here and is dropped.
        if (!value.isEmpty())
            found << value;
    }
    *values = found;
    return true;
}

} // namespace

bool DatabaseBarcode::selectTableInfo()
{
    TableInfoBean info;
    // With a closed database the queries are skipped, yet the signal below still goes out,
    // carrying empty lists.
    bool ok = isUsable("查询数据集失败");
    if (ok) {
        QSqlQuery query(m_database);
        // Every column is queried even after a failure, so the lists that
        // can be read still reach the window.
        ok = queryTableInfo(&info, &query, QStringLiteral("Seller")) && ok;
        // The call stands left of `&& ok` on purpose: with the operands swapped, a false `ok`
        // would skip the query. If Seller fails and Product succeeds, the result is false but the
        // Product list is filled.
        ok = queryTableInfo(&info, &query, QStringLiteral("Product")) && ok;
        ok = queryTableInfo(&info, &query, QStringLiteral("Distributor")) && ok;
        ok = queryTableInfo(&info, &query, QStringLiteral("ContryRegin")) && ok;
        ok = queryTableInfo(&info, &query, QStringLiteral("Scanner")) && ok;
        ok = queryTableInfo(&info, &query, QStringLiteral("OrderNumber")) && ok;
    }
    // Emitted on success and failure alike; only the return value tells a receiver's caller that
    // some list may be incomplete.
    emit returnTableInfoBean(info);
    return ok;
}

bool DatabaseBarcode::queryTableInfo(TableInfoBean *info, QSqlQuery *query,
                                     const QString &column)
{
    // Points into the caller's `info`, so distinctValues fills the matching field directly. It
    // stays null for a column that has no list in the structure, even if the table itself has such
    // a column.
    QStringList *list = nullptr;
    if (column == QLatin1String("Seller"))
        list = &info->Seller;
    else if (column == QLatin1String("Product"))
        list = &info->Product;
    else if (column == QLatin1String("Distributor"))
        list = &info->Distributor;
    else if (column == QLatin1String("ContryRegin"))
        list = &info->ContryRegin;
    else if (column == QLatin1String("Scanner"))
        list = &info->Scanner;
    else if (column == QLatin1String("OrderNumber"))
        list = &info->OrderNumber;
    if (!list) {
        qCDebug(lcDatabase) << "查询数据集失败" << "未知的列" << column;
        return false;
    }
    return distinctValues(query, DatabaseSchema::barcodeScanTable(), column, "查询数据集成功",
                          "查询数据集失败", list);
}

bool DatabaseBarcode::selectTableRepairInfo()
{
    TableRepairInfoBean info;
    bool ok = isUsable("查询维修数据集失败");
    if (ok) {
        // One query object serves all three statements in turn; each exec discards the previous
        // result, which distinctValues has read to the end by then.
        QSqlQuery query(m_database);
        ok = queryRepairTableInfo(&info, &query, QStringLiteral("RepairProduct")) && ok;
        ok = queryRepairTableInfo(&info, &query, QStringLiteral("RepairerName")) && ok;
        ok = queryRepairTableInfo(&info, &query, QStringLiteral("RepairCheckerName")) && ok;
    }
    // As with the shipment lists, a failed column arrives as an empty list beside those that were
    // read.
    emit returnTableRepairInfoBean(info);
    return ok;
}

bool DatabaseBarcode::queryRepairTableInfo(TableRepairInfoBean *info, QSqlQuery *query,
                                           const QString &column)
{
    QStringList *list = nullptr;
    if (column == QLatin1String("RepairProduct"))
        list = &info->RepairProduct;
    else if (column == QLatin1String("RepairerName"))
        list = &info->RepairerName;
    else if (column == QLatin1String("RepairCheckerName"))
        list = &info->RepairCheckerName;
    // Stops here because distinctValues writes through the pointer and must not be given null.
    if (!list) {
        qCDebug(lcDatabase) << "查询维修数据集失败" << "未知的列" << column;
        return false;
    }
    return distinctValues(query, DatabaseSchema::repairDeviceTable(), column,
                          "查询维修信息数据集成功", "查询维修数据集失败", list);
}

bool DatabaseBarcode::selectTableProductionInfo()
{
    TableProductionInfoBean info;
    bool ok = isUsable("查询生产数据集失败");
    if (ok) {
        // Lives only inside this block, so the query is released before the signal runs any
        // receiver.
        QSqlQuery query(m_database);
        ok = queryProductionTableInfo(&info, &query, QStringLiteral("Product")) && ok;
        ok = queryProductionTableInfo(&info, &query, QStringLiteral("Version")) && ok;
    }
    emit returnTableProductionInfoBean(info);
    return ok;
}

bool DatabaseBarcode::queryProductionTableInfo(TableProductionInfoBean *info, QSqlQuery *query,
                                               const QString &column)
{
    // "Product" is also a column of the shipment table. This method reads it from the production
    // table, so the two Product lists can differ.
    QStringList *list = nullptr;
    if (column == QLatin1String("Product"))
        list = &info->Product;
    else if (column == QLatin1String("Version"))
        list = &info->Version;
    if (!list) {
        qCDebug(lcDatabase) << "查询生产数据集失败" << "未知的列" << column;
        return false;
    }
    return distinctValues(query, DatabaseSchema::productionSNTable(), column,
                          "查询生产信息数据集成功", "查询生产数据集失败", list);
}

// Queries by condition: shipments, repairs (with their materials) and
// production records matching column values and an optional time range.

#include "database/databasebarcode.h"

#include "database/databasebarcode_p.h"
#include "database/databaselogging.h"
#include "database/databaseschema.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Everything that differs between the three kinds of query, so that one set of helpers can build
// and run them all. It keeps a reference to the table description, which must therefore outlive
// it.
struct QueryFamily
{
    const DatabaseSchema::Table &table;
    // This column and the order column enter the statement without the hasColumn check that the
    // keys get, so they must be fixed names of the table's own columns.
    QLatin1String rangeColumn;
    QLatin1String orderColumn;
};

QueryFamily scanFamily()
{
    return {DatabaseSchema::barcodeScanTable(), QLatin1String("ScanTime"),
            QLatin1String("ScanTime")};
}

// The range looks at completion time but the order follows the record number. A repair with a
// higher Id_R comes first even if it was completed earlier than the next one.
QueryFamily repairFamily()
{
    return {DatabaseSchema::repairDeviceTable(), QLatin1String("RepairCompletedDateTime"),
            QLatin1String("Id_R")};
}

// As with repairs, filtering goes by time and ordering by record number.
QueryFamily productionFamily()
{
    return {DatabaseSchema::productionSNTable(), QLatin1String("ProductionTime"),
            QLatin1String("Id_P")};
}

// Both ends belong to the range, as BETWEEN includes them; a start greater than the end matches no
// row.
struct TimeRange
{
    unsigned int start;
    unsigned int end;
};

// The column names go into the statement text, so each one must be a column
// of the family's table; the values are bound and may hold anything.
bool conditionIsValid(const QueryFamily &family, const QStringList &keys,
                      const QStringList &values, const char *failureText)
{
    // Only a shortage is refused. With two keys and three values, the third value is simply never
    // bound.
    if (values.size() < keys.size()) {
        qCDebug(lcDatabase) << failureText << "条件值少于条件列" << keys << values;
        return false;
    }
    for (const QString &key : keys) {
        if (!family.table.hasColumn(key)) {
            qCDebug(lcDatabase) << failureText << "未知的列" << key << family.table.name;
            return false;
        }
    }
    return true;
}

// For the keys Seller and Product with a range, the shipment family gives "WHERE Seller = ? AND
// Product = ? AND ScanTime BETWEEN ? AND ? ORDER BY ScanTime DESC". Without keys and range there
// is no WHERE, so the whole table is returned.
QString conditionStatement(const QueryFamily &family, const QStringList &keys,
                           const TimeRange *range)
{
    QStringList terms;
    for (const QString &key : keys)
        terms << key + QStringLiteral(" = ?");
    if (range)
        terms << family.rangeColumn + QStringLiteral(" BETWEEN ? AND ?");
    QString statement = QStringLiteral("SELECT * FROM ") + family.table.name;
    if (!terms.isEmpty())
        statement += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
    return statement + QStringLiteral(" ORDER BY ") + family.orderColumn + QStringLiteral(" DESC");
}

bool runCondition(QSqlQuery &query, const QueryFamily &family, const QStringList &keys,
                  const QStringList &values, const TimeRange *range, const char *successText,
                  const char *failureText)
{
    // Must precede the building of the statement, which inserts the keys as they are.
    if (!conditionIsValid(family, keys, values, failureText))
        return false;
    const QString statement = conditionStatement(family, keys, range);
    query.setForwardOnly(true);
    // A failed prepare skips the binding and exec and ends in the same error report as a failed
    // exec.
    bool ran = query.prepare(statement);
    if (ran) {
        // Placeholders are filled by position, so the order has to match conditionStatement: the
        // key values first, then start, then end.
        for (int i = 0; i < keys.size(); ++i) {
            // A null text would bind as NULL and match nothing, not even an
            // empty cell; the condition means the text as the user typed it.
            const QString &value = values.at(i);
            // The literal is empty but not null, so it is bound as a text and equals an empty
            // cell.
            query.addBindValue(value.isNull() ? QStringLiteral("") : value);
        }
        if (range) {
            query.addBindValue(range->start);
            query.addBindValue(range->end);
        }
        ran = query.exec();
    }
    if (!ran) {
        qCDebug(lcDatabase) << failureText << statement;
        qCDebug(lcDatabase) << failureText << query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << successText << statement;
    // The query now stands before its first row, which is where the decode methods start with
    // next().
    return true;
}

// Record numbers per material statement, well below SQLite's limit on
// bound parameters.
constexpr int MaterialBatchSize = 250;

// Columns are located by name once per query rather than once per cell.
int column(const QSqlRecord &record, const char *name)
{
    // Gives -1 for a missing column; the decode methods then read an empty text or 0 for it in
    // each row.
    return record.indexOf(QLatin1String(name));
}

} // namespace

bool DatabaseBarcode::selectQueryRule(const QStringList &keys, const QStringList &values)
{
    // A refused or failed query returns before decoding, so no signal is emitted and the latest
    // result is kept.
    if (!isUsable("查询任意条件语句失败"))
        return false;
    QSqlQuery query(m_database);
    if (!runCondition(query, scanFamily(), keys, values, nullptr, "查询任意条件语句成功=",
                      "查询任意条件语句失败"))
        return false;
    // Emits returnDataBean before this method returns. A query without matches emits an empty list
    // and still counts as success.
    decodeScanBean(&query);
    return true;
}

bool DatabaseBarcode::selectQueryRule(const QStringList &keys, const QStringList &values,
                                      unsigned int start, unsigned int end)
{
    if (!isUsable("查询时间段任意条件语句失败"))
        return false;
    QSqlQuery query(m_database);
    // Passed on by address; a null pointer in its place is what marks a query without a time
    // range.
    const TimeRange range{start, end};
    if (!runCondition(query, scanFamily(), keys, values, &range, "查询时间段任意条件语句成功=",
                      "查询时间段任意条件语句失败"))
        return false;
    decodeScanBean(&query);
    return true;
}

bool DatabaseBarcode::selectRepairQueryRule(const QStringList &keys, const QStringList &values)
{
    if (!isUsable("查询维修任意条件语句失败"))
        return false;
    QSqlQuery query(m_database);
    if (!runCondition(query, repairFamily(), keys, values, nullptr, "查询维修任意条件语句成功=",
                      "查询维修任意条件语句失败"))
        return false;
    // Runs a second query for the materials before the repairs are emitted, so receivers get both
    // together.
    decodeRepairInfoBean(&query);
    return true;
}

bool DatabaseBarcode::selectRepairQueryRule(const QStringList &keys, const QStringList &values,
                                            unsigned int start, unsigned int end)
{
    if (!isUsable("查询维修时间段任意条件语句失败"))
        return false;
    QSqlQuery query(m_database);
    const TimeRange range{start, end};
    if (!runCondition(query, repairFamily(), keys, values, &range,
                      "查询维修时间段任意条件语句成功=", "查询维修时间段任意条件语句失败"))
        return false;
    decodeRepairInfoBean(&query);
    return true;
}

bool DatabaseBarcode::selectProductionQueryRule(const QStringList &keys,
                                                const QStringList &values, bool flag)
{
    Q_UNUSED(flag)
    if (!isUsable("查询生产任意条件语句失败"))
        return false;
    QSqlQuery query(m_database);
    if (!runCondition(query, productionFamily(), keys, values, nullptr,
                      "查询生产任意条件语句成功=", "查询生产任意条件语句失败"))
        return false;
    decodeProductionBean(&query);
    return true;
}

bool DatabaseBarcode::selectProductionQueryRule(const QStringList &keys,
                                                const QStringList &values, unsigned int start,
                                                unsigned int end, bool flag)
{
    Q_UNUSED(flag)
    if (!isUsable("查询生产时间段任意条件语句失败"))
        return false;
    QSqlQuery query(m_database);
    const TimeRange range{start, end};
    if (!runCondition(query, productionFamily(), keys, values, &range,
                      "查询生产时间段任意条件语句成功=", "查询生产时间段任意条件语句失败"))
        return false;
    decodeProductionBean(&query);
    return true;
}

QList<ScanDataBean> DatabaseBarcode::decodeScanBean(QSqlQuery *query)
{
    // Drops the previous result at once, so the kept list never mixes rows of two queries.
    m_scanDataBeans.clear();
    // The column layout is known once the query has run, even before the first next() and for an
    // empty result.
    const QSqlRecord record = query->record();
    const int snNumber = column(record, "SNNumber");
    const int product = column(record, "Product");
    const int seller = column(record, "Seller");
    const int distributor = column(record, "Distributor");
    const int scanTime = column(record, "ScanTime");
    const int scanner = column(record, "Scanner");
    const int contryRegin = column(record, "ContryRegin");
    const int noteContent = column(record, "NoteContent");
    const int orderNumber = column(record, "OrderNumber");
    while (query->next()) {
        ScanDataBean bean;
        bean.SNNumber = query->value(snNumber).toString();
        bean.Product = query->value(product).toString();
        bean.Seller = query->value(seller).toString();
        bean.Distributor = query->value(distributor).toString();
        bean.ScanTime = query->value(scanTime).toUInt();
        bean.Scanner = query->value(scanner).toString();
        bean.ContryRegin = query->value(contryRegin).toString();
        bean.NoteContent = query->value(noteContent).toString();
        bean.OrderNumber = query->value(orderNumber).toString();
        qCDebug(lcDatabaseRows) << "==SNNumber==" << bean.SNNumber;
        qCDebug(lcDatabaseRows) << "==Product==" << bean.Product;
        qCDebug(lcDatabaseRows) << "==Seller==" << bean.Seller;
        qCDebug(lcDatabaseRows) << "==Distributor==" << bean.Distributor;
        // The cast changes the log text only: 2147483648 is logged as -2147483648, while the bean
        // keeps the unsigned value.
        qCDebug(lcDatabaseRows) << "==ScanTime==" << qint32(bean.ScanTime);
        qCDebug(lcDatabaseRows) << "==Scanner==" << bean.Scanner;
        qCDebug(lcDatabaseRows) << "==ContryRegin==" << bean.ContryRegin;
        qCDebug(lcDatabaseRows) << "==NoteContent==" << bean.NoteContent;
        qCDebug(lcDatabaseRows) << "==OrderNumber==" << bean.OrderNumber;
        m_scanDataBeans.append(bean);
    }
    emit returnDataBean(m_scanDataBeans);
    return m_scanDataBeans;
}

QList<ProductionBean> DatabaseBarcode::decodeProductionBean(QSqlQuery *query)
{
    // Each kind of record has its own kept list, so this leaves the latest shipment and repair
    // results alone.
    m_productionBeans.clear();
    const QSqlRecord record = query->record();
    const int snNumber = column(record, "SNNumber");
    const int product = column(record, "Product");
    const int version = column(record, "Version");
    const int productionTime = column(record, "ProductionTime");
    while (query->next()) {
        ProductionBean bean;
        bean.SNNumber = query->value(snNumber).toString();
        bean.Product = query->value(product).toString();
        bean.Version = query->value(version).toString();
        bean.ProductionTime = query->value(productionTime).toUInt();
        qCDebug(lcDatabaseRows) << "==SNNumber==" << bean.SNNumber;
        qCDebug(lcDatabaseRows) << "==Product==" << bean.Product;
        qCDebug(lcDatabaseRows) << "==Version==" << bean.Version;
        qCDebug(lcDatabaseRows) << "==ProductionTime==" << qint32(bean.ProductionTime);
        m_productionBeans.append(bean);
    }
    emit returnProductionBeans(m_productionBeans);
    return m_productionBeans;
}

QList<RepairInfoBean> DatabaseBarcode::decodeRepairInfoBean(QSqlQuery *query)
{
    m_repairInfoBeans.clear();
    // Looks up the positions once; read() then uses them for each row.
    const DatabaseRows::RepairColumns columns(query->record());
    while (query->next()) {
        const RepairInfoBean bean = columns.read(*query);
        qCDebug(lcDatabaseRows) << "==Id_R==" << qint32(bean.Id_R);
        qCDebug(lcDatabaseRows) << "==SNNumber==" << bean.SNNumber;
        qCDebug(lcDatabaseRows) << "==RepairProduct==" << bean.RepairProduct;
        qCDebug(lcDatabaseRows) << "==RepairGimbalComeFrom==" << bean.RepairGimbalComeFrom;
        qCDebug(lcDatabaseRows) << "==RepairTestState==" << bean.RepairTestState;
        qCDebug(lcDatabaseRows) << "==RepairerName==" << bean.RepairerName;
        qCDebug(lcDatabaseRows) << "==RepairCheckerName==" << bean.RepairCheckerName;
        qCDebug(lcDatabaseRows) << "==RepairProblem==" << bean.RepairProblem;
        qCDebug(lcDatabaseRows) << "==RepairContent==" << bean.RepairContent;
        qCDebug(lcDatabaseRows) << "==RepairReceivedDateTime==" << qint32(bean.RepairReceivedDateTime);
        qCDebug(lcDatabaseRows) << "==RepairCompletedDateTime==" << qint32(bean.RepairCompletedDateTime);
        qCDebug(lcDatabaseRows) << "==RepairPrice==" << bean.RepairPrice;
        qCDebug(lcDatabaseRows) << "==RepairWorkingTimeMinute==" << qint32(bean.RepairWorkingTimeMinute);
        m_repairInfoBeans.append(bean);
    }
    // This call emits returnRepairInfoBeans, so it has to come after the loop has collected all
    // repairs.
    queryMaterialsWithId_R(m_repairInfoBeans);
    return m_repairInfoBeans;
}

// Works in two passes: it first gathers material lines by record number, then builds one list per
// repair in the order of `repairs`. A failed batch yields empty lists for its repairs and does not
// change the return value.
bool DatabaseBarcode::queryMaterialsWithId_R(const QList<RepairInfoBean> &repairs)
{
    // The lines of many repairs are fetched a batch of record numbers at a
    // time: one statement per repair would cost more in statement overhead
    // than in the look-up itself once a query returns thousands of repairs.
    QHash<quint32, QList<RepairMaterial> > linesByRepair;
    // Remembered apart from the lines, so that a repair whose look-up failed can be told from one
    // without materials when logging.
    QSet<quint32> failedRepairs;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // For 600 repairs `first` takes the values 0, 250 and 500, with batches of 250, 250 and 100.
    for (int first = 0; first < repairs.size(); first += MaterialBatchSize) {
        const int count = qMin(MaterialBatchSize, repairs.size() - first);
        bool ran = false;
        // Callers can reach this method without passing isUsable, so the connection is checked
        // here; when it is closed, the whole batch is recorded as failed.
        if (m_database.isOpen()) {
            QStringList placeholders;
            for (int i = 0; i < count; ++i)
                placeholders << QStringLiteral("?");
            // Prepared anew for each batch because the number of placeholders has to equal
            // `count`, which may be smaller in the last one.
            ran = query.prepare(QLatin1String(DatabaseRows::SelectMaterials)
                                + QStringLiteral(" WHERE Id_R IN (%1)")
                                      .arg(placeholders.join(QLatin1Char(','))));
            for (int i = 0; ran && i < count; ++i)
                query.addBindValue(repairs.at(first + i).Id_R);
            ran = ran && query.exec();
        }
        if (!ran) {
            for (int i = 0; i < count; ++i)
                failedRepairs.insert(repairs.at(first + i).Id_R);
            // Goes on with the next batch, so one failure costs only the repairs in its own batch.
            continue;
        }
        while (query.next()) {
            const RepairMaterial material = DatabaseRows::materialFromRow(query);
            // The material holds its repair number signed and the repair holds it unsigned; the
            // cast gives both sides the same key type.
            linesByRepair[quint32(material.Id_R)].append(material);
        }
    }

    // A repair owns the lines written with its own completion time.
    QList<QList<RepairMaterial> > materialLists;
    materialLists.reserve(repairs.size());
    for (const RepairInfoBean &repair : repairs) {
        QList<RepairMaterial> materials;
        if (failedRepairs.contains(repair.Id_R)) {
            qCDebug(lcDatabase) << "查询维修物料失败22";
        } else {
            // value() returns an empty list for a repair without lines and adds no entry to the
            // hash.
            const QList<RepairMaterial> lines = linesByRepair.value(repair.Id_R);
            for (const RepairMaterial &line : lines) {
                // If repair 7 was completed at 2000, its line stamped 2000 is kept, while a line
                // of the same Id_R stamped 1500 is left out.
                if (line.RepairMaterialCompletedTime == repair.RepairCompletedDateTime)
                    materials.append(line);
            }
        }
        // Appended for failed repairs too, since receivers match the two lists by index: entry i
        // here belongs to repair i.
        materialLists.append(materials);
    }
    // Also emitted when `repairs` is empty; no statement runs then and both lists are empty.
    emit returnRepairInfoBeans(repairs, materialLists);
    return true;
}

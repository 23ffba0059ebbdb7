#include "database/databasebarcode.h"

#include "database/databasebarcode_p.h"
#include "database/databaselogging.h"
#include "database/databaseschema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char ConnectionName[] = "Connect_to_BarcodeScanner";
const char DatabaseFileName[] = "/KessarDatabase.db";

// How long a statement waits for another program (a second instance, a
// database browser) to let go of the file. Every statement runs on the GUI
// thread, inside a frame handler or at start-up: a longer wait freezes the
// window for as long, and the driver's own default of five seconds per
// statement held the first window back by almost a minute. A write
// transaction of another program usually ends within a few milliseconds; a
// production record that still finds the file locked is kept and retried.
constexpr int kLockWaitMs = 40;

// How soon a production record that could not be written is tried again
// when no device connects meanwhile.
constexpr int kProductionRetryMs = 2000;
} // namespace

DatabaseBarcode::DatabaseBarcode(QObject *parent)
    : DatabaseBarcode(Opening::Now, parent)
{
}

DatabaseBarcode::DatabaseBarcode(Opening opening, QObject *parent)
    : QObject(parent)
{
    m_productionRetry.setSingleShot(true);
    m_productionRetry.setInterval(kProductionRetryMs);
    connect(&m_productionRetry, &QTimer::timeout, this, &DatabaseBarcode::writePendingProduction);

    if (opening == Opening::Now)
        open();
    else
        m_openDeferred = true;
}

void DatabaseBarcode::openIfDeferred()
{
    if (m_openDeferred)
        open();
}

void DatabaseBarcode::open()
{
    m_openDeferred = false;
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                           QLatin1String(ConnectionName));
    const QString path = QDir::homePath() + QLatin1String(DatabaseFileName);
    m_database.setDatabaseName(path);
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockWaitMs));
    if (!m_database.open()) {
        // Every operation refuses to run from here on, so the records window
        // shows nothing and writes report failure; this line says why.
        qCDebug(lcDatabase) << "打开数据库失败" << path << m_database.lastError().text();
        return;
    }
    m_tablesComplete = createMissingTables();
}

DatabaseBarcode::~DatabaseBarcode()
{
    // A last chance for records that still wait; what cannot be written now
    // is named in the debug output, since it is lost with the process.
    if (!m_pendingProduction.isEmpty()) {
        writePendingProduction();
        for (const ProductionRecord &record : qAsConst(m_pendingProduction))
            qCDebug(lcDatabase) << "生产记录未能写入" << record.snNumber << record.version;
    }
    if (m_database.isOpen())
        m_database.close();
    if (m_openDeferred)
        return;
    // Drop the last handle before the name, so a later instance (a test, or a
    // controller made anew) registers the connection without a warning.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
}

bool DatabaseBarcode::isUsable(const char *operation) const
{
    // Opening a file put off until now is not a change a caller can see.
    const_cast<DatabaseBarcode *>(this)->openIfDeferred();
    if (m_database.isOpen())
        return true;
    qCDebug(lcDatabase) << operation << "数据库未打开" << m_database.databaseName()
                        << m_database.lastError().text();
    return false;
}

bool DatabaseBarcode::createMissingTables()
{
    // Only missing tables and indexes are made: a file written by an earlier
    // version keeps its tables and rows exactly as they are. The first
    // failure ends the attempt: the next statements would only wait on the
    // same lock again.
    QSqlQuery query(m_database);
    for (const DatabaseSchema::Table *table : DatabaseSchema::tables()) {
        if (!query.exec(table->createStatement())) {
            qCDebug(lcDatabase) << "创建表失败" << table->name << query.lastError().text();
            m_schemaError = query.lastError();
            return false;
        }
    }
    const QStringList indexes = DatabaseSchema::indexStatements();
    for (const QString &statement : indexes) {
        if (!query.exec(statement)) {
            qCDebug(lcDatabase) << "创建索引失败" << statement << query.lastError().text();
            m_schemaError = query.lastError();
            return false;
        }
    }
    // Statistics let the distinct-value lists skip through their indexes. A
    // sample of 400 rows per index costs a millisecond or two even on a
    // million rows; without them (a read-only file) the lists are only slower.
    if (!query.exec(QStringLiteral("PRAGMA analysis_limit = 400"))
        || !query.exec(QStringLiteral("ANALYZE")))
        qCDebug(lcDatabase) << "更新统计信息失败" << query.lastError().text();
    return true;
}

bool DatabaseBarcode::recoverConnection()
{
    openIfDeferred();
    if (!m_database.isOpen() && !m_database.open())
        return false;
    // Without its tables a statement fails for a reason that hides the real
    // one (a lock, a read-only file): that reason is reported instead.
    if (!m_tablesComplete)
        m_tablesComplete = createMissingTables();
    return m_tablesComplete;
}

QSqlError DatabaseBarcode::connectionError() const
{
    return m_database.isOpen() && !m_tablesComplete ? m_schemaError : m_database.lastError();
}

RepairMaterial DatabaseRows::materialFromRow(const QSqlQuery &query)
{
    // The positions 0 to 5 follow the column order of SelectMaterials; a change to that statement
    // has to be made here as well. The query must already stand on a row.
    RepairMaterial material;
    material.Id_M = query.value(0).toInt();
    material.RepairMaterialName = query.value(1).toString();
    material.RepairMaterialCount = query.value(2).toUInt();
    material.RepairMaterialPrice = query.value(3).toFloat();
    material.Id_R = query.value(4).toInt();
    material.RepairMaterialCompletedTime = query.value(5).toUInt();
    return material;
}

// indexOf gives -1 for a column that the query did not select. Reading position -1 yields an
// invalid value, so read() then fills that field with an empty text or 0.
DatabaseRows::RepairColumns::RepairColumns(const QSqlRecord &record)
    : idR(record.indexOf(QLatin1String("Id_R")))
    , snNumber(record.indexOf(QLatin1String("SNNumber")))
    , repairProduct(record.indexOf(QLatin1String("RepairProduct")))
    , comeFrom(record.indexOf(QLatin1String("RepairGimbalComeFrom")))
    , testState(record.indexOf(QLatin1String("RepairTestState")))
    , repairerName(record.indexOf(QLatin1String("RepairerName")))
    , checkerName(record.indexOf(QLatin1String("RepairCheckerName")))
    , problem(record.indexOf(QLatin1String("RepairProblem")))
    , content(record.indexOf(QLatin1String("RepairContent")))
    , received(record.indexOf(QLatin1String("RepairReceivedDateTime")))
    , completed(record.indexOf(QLatin1String("RepairCompletedDateTime")))
    , price(record.indexOf(QLatin1String("RepairPrice")))
    , minutes(record.indexOf(QLatin1String("RepairWorkingTimeMinute")))
{
}

// Reads the current row without moving the query, so the caller steps with next(). The positions
// hold only for a query with the same column layout as the record given to the constructor.
RepairInfoBean DatabaseRows::RepairColumns::read(const QSqlQuery &query) const
{
    RepairInfoBean bean;
    bean.Id_R = query.value(idR).toUInt();
    bean.SNNumber = query.value(snNumber).toString();
    bean.RepairProduct = query.value(repairProduct).toString();
    bean.RepairGimbalComeFrom = query.value(comeFrom).toString();
    bean.RepairTestState = query.value(testState).toString();
    bean.RepairerName = query.value(repairerName).toString();
    bean.RepairCheckerName = query.value(checkerName).toString();
    bean.RepairProblem = query.value(problem).toString();
    bean.RepairContent = query.value(content).toString();
    bean.RepairReceivedDateTime = query.value(received).toUInt();
    bean.RepairCompletedDateTime = query.value(completed).toUInt();
    bean.RepairPrice = query.value(price).toFloat();
    bean.RepairWorkingTimeMinute = query.value(minutes).toUInt();
    return bean;
}

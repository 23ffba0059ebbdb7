// Production records: one row per device the application has met, with the
// firmware version it reported last.

#include "database/databasebarcode.h"

#include "database/databaselogging.h"
#include "protocol/serialnumber.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The driver's own words ("database is locked", "attempt to write a readonly
// database"), without Qt's "Unable to fetch row" behind them.
QString reasonOf(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

} // namespace

bool DatabaseBarcode::insertProductionData(const QString &snNumber, const QString &version,
                                           const QString &product, quint32 productionTime,
                                           QString &errorText)
{
    if (!serialNumberSatisfiesRule(snNumber)) {
        errorText = QStringLiteral("不满足正则表达式，不予添加到数据库");
        qCDebug(lcDatabase) << errorText;
        return false;
    }
    if (!isUsable("插入一条新数据到生产表中失败")) {
        errorText = m_database.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "=snNumber=" << snNumber << "=version=" << version << "=product="
                        << product << "=productionTime=" << productionTime;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO ProductionSNTable(SNNumber,Version,Product,"
                                 "ProductionTime) VALUES(?,?,?,?)"));
    query.addBindValue(snNumber);
    query.addBindValue(version);
    query.addBindValue(product);
    query.addBindValue(productionTime);
    if (!query.exec()) {
        errorText = query.lastError().text();
        m_lastProductionError = query.lastError();
        return false;
    }
    qCDebug(lcDatabase) << "插入一条新数据到生产表中成功";
    return true;
}

bool DatabaseBarcode::updateDeviceVersion(const QString &snNumber, const QString &version,
                                          const QString &product)
{
    if (!serialNumberSatisfiesRule(snNumber)) {
        qCDebug(lcDatabase) << "snnumber不满足正则表达式，不予更新版本";
        return false;
    }
    // Records that wait go first, so the file receives them in the order
    // the devices reported.
    keepProductionRecord({snNumber, version, product});
    writePendingProduction();
    for (const ProductionRecord &waiting : qAsConst(m_pendingProduction)) {
        if (waiting.snNumber == snNumber)
            return false;
    }
    return true;
}

void DatabaseBarcode::keepProductionRecord(const ProductionRecord &record)
{
    // One waiting record per device: a later report of the same device
    // replaces the version it waits to write, so the file ends up as if
    // every report had been written in turn, and a device that reconnects
    // all day while the file is locked does not fill the memory.
    for (ProductionRecord &waiting : m_pendingProduction) {
        if (waiting.snNumber == record.snNumber) {
            waiting.version = record.version;
            waiting.product = record.product;
            return;
        }
    }
    m_pendingProduction.append(record);
}

void DatabaseBarcode::writePendingProduction()
{
    while (!m_pendingProduction.isEmpty()) {
        QString failure;
        if (!writeDeviceVersion(m_pendingProduction.constFirst(), &failure)) {
            qCDebug(lcDatabase) << "生产记录暂存于内存，稍后重试" << m_pendingProduction.size()
                                << failure;
            reportWriteFailure(failure);
            m_productionRetry.start();
            return;
        }
        m_pendingProduction.removeFirst();
    }
    m_productionRetry.stop();
    m_reportedFailure.clear();
}

void DatabaseBarcode::reportWriteFailure(const QString &reason)
{
    if (reason == m_reportedFailure)
        return;
    m_reportedFailure = reason;
    emit writeFailed(m_database.databaseName(), reason);
}

bool DatabaseBarcode::writeDeviceVersion(const ProductionRecord &record, QString *failure)
{
    const QString &snNumber = record.snNumber;
    const QString &version = record.version;
    if (!recoverConnection()) {
        *failure = reasonOf(connectionError());
        return false;
    }

    // This runs inside the serial handler on every connect, so the usual
    // case, a known device reporting the version it reported before, only
    // reads: a write would wait for the disk.
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT Version FROM ProductionSNTable WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    const bool lookupFailed = !query.exec();
    bool found = false;
    bool versionAlreadyStored = true;
    if (lookupFailed) {
        qCDebug(lcDatabase) << "查询单条失败";
        qCDebug(lcDatabase) << "==error==" << query.lastError().text();
    } else {
        while (query.next()) {
            found = true;
            if (query.value(0).toString() != version)
                versionAlreadyStored = false;
        }
    }

    bool inserted = false;
    if (lookupFailed) {
        // The look-up failed: whether the row exists is unknown, so add
        // nothing and let the update below decide.
    } else if (!found) {
        QString errorText;
        inserted = insertProductionData(snNumber, version, record.product,
                                        productionTimeOfSNNumber(snNumber), errorText);
        qCDebug(lcDatabase) << "insertProductionData--error=" << errorText;
        if (!inserted) {
            *failure = reasonOf(m_lastProductionError);
            return false;
        }
    } else {
        qCDebug(lcDatabase) << "说明该设备存在生产数据库当中";
        qCDebug(lcDatabase) << "时间字符串==" << decodeProductionTime(snNumber);
    }

    // A row just inserted already carries the version.
    if (inserted || (found && versionAlreadyStored)) {
        qCDebug(lcDatabase) << "更新生产表中的版本成功，version=" << version << "=snnumber="
                            << snNumber;
        return true;
    }

    query.finish();
    query.prepare(QStringLiteral("UPDATE ProductionSNTable SET Version = ? WHERE SNNumber = ?"));
    query.addBindValue(version);
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "更新版本失败" << query.lastError().text();
        *failure = reasonOf(query.lastError());
        return false;
    }
    if (query.numRowsAffected() <= 0) {
        qCDebug(lcDatabase) << "更新版本失败，生产表中没有该设备" << snNumber;
        *failure = QStringLiteral("no production row for %1").arg(snNumber);
        return false;
    }
    qCDebug(lcDatabase) << "更新生产表中的版本成功，version=" << version << "=snnumber="
                        << snNumber;
    return true;
}

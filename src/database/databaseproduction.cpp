// Production records: one row per device the application has met, with the
// firmware version it reported last.

#include "database/databasebarcode.h"

#include "database/databaselogging.h"
#include "protocol/serialnumber.h"

#include <QSqlError>
#include <QSqlQuery>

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
    if (!isUsable("更新版本失败"))
        return false;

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
        inserted = insertProductionData(snNumber, version, product,
                                        productionTimeOfSNNumber(snNumber), errorText);
        qCDebug(lcDatabase) << "insertProductionData--error=" << errorText;
        if (!inserted)
            return false;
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
        return false;
    }
    if (query.numRowsAffected() <= 0) {
        qCDebug(lcDatabase) << "更新版本失败，生产表中没有该设备" << snNumber;
        return false;
    }
    qCDebug(lcDatabase) << "更新生产表中的版本成功，version=" << version << "=snnumber="
                        << snNumber;
    return true;
}

// Repairs: the repair record with the shipment and production rows it needs,
// its materials, the checker's sign-off, the price, returns and scrapping.

#include "database/databasebarcode.h"

#include "database/databasebarcode_p.h"
#include "database/databaselogging.h"
#include "dialogs/dialogs.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The positions in the values list of insertRepairCompleteData.
enum RepairValue {
    // The order is that of the first eight columns in the INSERT of insertRepairCompleteData,
    // which binds the values in a plain loop. Moving a name here without moving its column would
    // put texts into the wrong columns without any error. RepairValueCount comes out as 8, the
    // exact size the list must have.
    SNNumberValue,
    RepairProductValue,
    RepairGimbalComeFromValue,
    RepairTestStateValue,
    RepairerNameValue,
    RepairCheckerNameValue,
    RepairProblemValue,
    RepairContentValue,
    RepairValueCount
};

} // namespace

// Works in three steps, shipment row, production row, repair, and a later step runs only if the
// earlier ones ended well. The statements run one by one without a transaction, so a failure in
// step 3 leaves the rows of steps 1 and 2 stored; a repeated call finds them and goes on from
// there. On success the repair is remembered in m_lastWrittenRepair, which
// insertRepairMaterialsData relies on.
bool DatabaseBarcode::insertRepairCompleteData(quint32 receivedTime, quint32 completedTime,
                                               float price, quint32 workingMinutes,
                                               const QStringList &keys,
                                               const QStringList &values)
{
    Q_UNUSED(keys) // the values are taken by their order alone
    if (values.size() != RepairValueCount) {
        qCDebug(lcDatabase) << "维修数据的项数不对" << values.size();
        return false;
    }
    if (!isUsable("插入到维修表中失败"))
        return false;
    // The size check above keeps these indexes in range; QList::at must not be called with a
    // position outside the list.
    const QString &snNumber = values.at(SNNumberValue);
    const QString &product = values.at(RepairProductValue);
    QSqlQuery query(m_database);
    // Must be set before the query is prepared. The results are only walked once with next(), so
    // the driver need not keep the rows for going back.
    query.setForwardOnly(true);

    // 1. A device that was never registered gets a shipment row, so that its
    //    returns and scrapping can be counted.
    query.prepare(QStringLiteral("SELECT SNNumber FROM BarcodeScanTable WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    bool shipped = false;
    if (!query.exec())
        qCDebug(lcDatabase) << "查询snnumber=" << snNumber << "失败";
    else
        shipped = query.next();
    // The same query object serves all the statements of this method, so each result is closed
    // before the next one is prepared.
    query.finish();
    if (!shipped) {
        query.prepare(QStringLiteral("INSERT INTO BarcodeScanTable(SNNumber,Product) VALUES (?,?)"));
        query.addBindValue(snNumber);
        query.addBindValue(product);
        if (!query.exec()) {
            qCDebug(lcDatabase) << "为维修数据新增出库表数据失败,error=" << query.lastError().text();
            return false;
        }
        qCDebug(lcDatabase) << "新增成功";
    }

    // 2. Likewise a production row, with the production time its serial
    //    number codes.
    query.prepare(QStringLiteral("SELECT SNNumber FROM ProductionSNTable WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "insert new productionSnTable item failure,error="
                            << query.lastError().text();
        return false;
    }
    const bool produced = query.next();
    query.finish();
    if (produced) {
        qCDebug(lcDatabase) << "Snnumber has exist in productionSnTable,no need to add";
    } else {
        qCDebug(lcDatabase) << "Snnumber has not exist in productionSnTable ,need add to it";
        query.prepare(QStringLiteral("INSERT INTO ProductionSNTable(SNNumber,Version,Product,"
                                     "ProductionTime) VALUES (?,?,?,?)"));
        query.addBindValue(snNumber);
        query.addBindValue(QStringLiteral(""));
        query.addBindValue(product);
        query.addBindValue(productionTimeOfSNNumber(snNumber));
        if (!query.exec()) {
            qCDebug(lcDatabase) << "insert new data to productionSNTable failure";
            return false;
        }
        qCDebug(lcDatabase) << "add new data to ProductionSNTable success";
    }

    // 3. The repair itself, addressed by serial number and received time:
    //    storing it again updates the stored row and keeps its sign-off.
    query.prepare(QStringLiteral("SELECT Id_R FROM RepairDeviceTable"
                                 " WHERE SNNumber = ? AND RepairReceivedDateTime = ?"));
    query.addBindValue(snNumber);
    query.addBindValue(receivedTime);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "查找数据库中的维修记录是否已存在失败" << query.lastError().text();
        return false;
    }
    // -1 stands for no stored repair. If several rows share the serial number and received time,
    // the largest number is kept: 4 and 9 give 9. The UPDATE below writes to all such rows; the
    // number only serves to remember the repair.
    qint64 storedId = -1;
    while (query.next())
        storedId = qMax(storedId, query.value(0).toLongLong());
    query.finish();

    // On this path the checker's name in the values list is not bound at all. A sign-off changes
    // only through updateRepairCheckerInfo once the repair exists.
    if (storedId >= 0) {
        query.prepare(QStringLiteral(
            "UPDATE RepairDeviceTable SET RepairProduct = ?, RepairGimbalComeFrom = ?,"
            " RepairTestState = ?, RepairerName = ?, RepairProblem = ?, RepairContent = ?,"
            " RepairCompletedDateTime = ?, RepairPrice = ?, RepairWorkingTimeMinute = ?"
            " WHERE SNNumber = ? AND RepairReceivedDateTime = ?"));
        // The placeholders are filled by position: nine values for SET in the order of its
        // columns, then the two for WHERE. A column added to SET needs its bind at the same place
        // here.
        query.addBindValue(product);
        query.addBindValue(values.at(RepairGimbalComeFromValue));
        query.addBindValue(values.at(RepairTestStateValue));
        query.addBindValue(values.at(RepairerNameValue));
        query.addBindValue(values.at(RepairProblemValue));
        query.addBindValue(values.at(RepairContentValue));
        query.addBindValue(completedTime);
        query.addBindValue(double(price)); // a float would be stored as text
        query.addBindValue(workingMinutes);
        query.addBindValue(snNumber);
        query.addBindValue(receivedTime);
        if (!query.exec()) {
            qCDebug(lcDatabase) << "更新维修记录失败,error=" << query.lastError().text();
            return false;
        }
        // Set only after the write has succeeded, and with the new completion time, since that is
        // the time insertRepairMaterialsData will look for.
        m_lastWrittenRepair = {snNumber, completedTime, storedId};
        qCDebug(lcDatabase) << "更新维修记录成功";
        return true;
    }

    query.prepare(QStringLiteral(
        "INSERT INTO RepairDeviceTable(SNNumber,RepairProduct,RepairGimbalComeFrom,"
        "RepairTestState,RepairerName,RepairCheckerName,RepairProblem,RepairContent,"
        "RepairReceivedDateTime,RepairCompletedDateTime,RepairPrice,RepairWorkingTimeMinute)"
        "VALUES(?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Fills the first eight of the twelve placeholders in RepairValue order; the four numbers
    // bound after the loop fill the rest.
    for (const QString &value : values)
        query.addBindValue(value);
    query.addBindValue(receivedTime);
    query.addBindValue(completedTime);
    query.addBindValue(double(price));
    query.addBindValue(workingMinutes);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "插入到维修表中失败" << query.lastError().text();
        return false;
    }
    // The new record number has to be read from this query before it is used for another
    // statement.
    m_lastWrittenRepair = {snNumber, completedTime, query.lastInsertId().toLongLong()};
    qCDebug(lcDatabase) << "维修表新增数据成功";
    return true;
}

// Finds the repair that materials belong to, by serial number and completion time. A result of -1
// means either that the query failed or that no repair matches; lookupFailed tells the two apart.
// It is written on every call, so it must not be null.
qint64 DatabaseBarcode::repairForMaterials(const QString &snNumber, quint32 completedTime,
                                           bool *lookupFailed) const
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT Id_R FROM RepairDeviceTable"
                                 " WHERE SNNumber = ? AND RepairCompletedDateTime = ?"));
    query.addBindValue(snNumber);
    query.addBindValue(completedTime);
    *lookupFailed = !query.exec();
    if (*lookupFailed) {
        qCDebug(lcDatabase) << "查询失败,error=" << query.lastError().text();
        return -1;
    }
    // Several repairs of a device may share a completion time. The one just
    // stored is meant; without it, the newest.
    const bool justWritten = m_lastWrittenRepair.snNumber == snNumber
        && m_lastWrittenRepair.completedTime == completedTime;
    // With matching repairs 5, 8 and 11, and 8 the one just stored, the loop returns 8 at once. If
    // the last stored repair has another serial number or time, or its number is not among the
    // rows, the result is 11. With no rows it stays -1.
    qint64 newest = -1;
    while (query.next()) {
        const qint64 idR = query.value(0).toLongLong();
        if (justWritten && idR == m_lastWrittenRepair.idR)
            return idR;
        newest = qMax(newest, idR);
    }
    return newest;
}

// The repair must be stored first, by insertRepairCompleteData with the same serial number and
// completion time, or no row is found and nothing is written. The list replaces the stored lines
// as a whole: an empty list removes them all and still returns true.
bool DatabaseBarcode::insertRepairMaterialsData(const QList<RepairMaterial> &materials,
                                                quint32 completedTime,
                                                const QString &snNumber)
{
    if (!isUsable("查询失败,error="))
        return false;
    bool lookupFailed = false;
    const qint64 idR = repairForMaterials(snNumber, completedTime, &lookupFailed);
    // Leaving here, before replaceMaterials, keeps the stored lines as they are when it is not
    // known which repair is meant.
    if (lookupFailed || idR < 0)
        return false;
    return replaceMaterials(idR, materials, completedTime);
}

bool DatabaseBarcode::replaceMaterials(qint64 idR, const QList<RepairMaterial> &materials,
                                       quint32 completedTime)
{
    // The old lines go and the new ones come together or not at all: a repair
    // must never be left with half its materials.
    const bool ownTransaction = !m_inRepairSave;
    if (ownTransaction && !m_database.transaction()) {
        qCDebug(lcDatabase) << "开启物料事务失败" << m_database.lastError().text();
        return false;
    }
    {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("DELETE FROM RepairDeviceMaterial WHERE Id_R = ?"));
        query.addBindValue(idR);
        if (!query.exec()) {
            qCDebug(lcDatabase) << "删除之前的物料数据失败了" << query.lastError().text();
            if (ownTransaction)
                m_database.rollback();
            return false;
        }
    }
    for (const RepairMaterial &material : materials) {
        // The line's own Id_M, Id_R and time are not used: it belongs to this
        // repair now and gets a new line number.
        if (!addOneMaterialData(material.RepairMaterialName, material.RepairMaterialCount,
                                material.RepairMaterialPrice, quint32(idR), completedTime)) {
            if (ownTransaction)
                m_database.rollback();
            return false;
        }
    }
    if (!ownTransaction)
        return true;
    if (!m_database.commit()) {
        qCDebug(lcDatabase) << "提交物料失败" << m_database.lastError().text();
        m_database.rollback();
        return false;
    }
    return true;
}

bool DatabaseBarcode::saveRepairWithMaterials(quint32 receivedTime, quint32 completedTime,
                                              quint32 workingMinutes, const QStringList &keys,
                                              const QStringList &values,
                                              const QList<RepairMaterial> &materials)
{
    if (values.isEmpty() || !isUsable("插入到维修表中失败"))
        return false;
    if (!m_database.transaction()) {
        qCDebug(lcDatabase) << "开启维修事务失败" << m_database.lastError().text();
        return false;
    }
    const QString snNumber = values.first();
    // A repairer's re-save must not wipe the manager's price.
    float price = 0.0f;
    bool ok = true;
    {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT RepairPrice FROM RepairDeviceTable"
                                     " WHERE SNNumber = ? AND RepairReceivedDateTime = ?"
                                     " ORDER BY Id_R DESC LIMIT 1"));
        query.addBindValue(snNumber);
        query.addBindValue(receivedTime);
        ok = query.exec();
        if (!ok)
            qCDebug(lcDatabase) << "查找数据库中的维修记录是否已存在失败" << query.lastError().text();
        else if (query.next())
            price = float(query.value(0).toDouble());
    }
    const WrittenRepair before = m_lastWrittenRepair;
    m_inRepairSave = true;
    ok = ok
        && insertRepairCompleteData(receivedTime, completedTime, price, workingMinutes, keys,
                                    values)
        && insertRepairMaterialsData(materials, completedTime, snNumber);
    m_inRepairSave = false;
    if (ok && m_database.commit())
        return true;
    qCDebug(lcDatabase) << "保存维修记录失败，已撤销" << m_database.lastError().text();
    m_database.rollback();
    m_lastWrittenRepair = before;
    return false;
}

// Adds a single line without touching the others of the repair. It opens no transaction itself,
// which lets replaceMaterials group many calls into one; called alone, the line is stored on its
// own.
bool DatabaseBarcode::addOneMaterialData(const QString &name, quint32 count, float unitPrice,
                                         quint32 idR, quint32 completedTime)
{
    if (!isUsable("插入一条物料失败,error="))
        return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO RepairDeviceMaterial (RepairMaterialName,"
                                 "RepairMaterialCount,RepairMaterialPrice,Id_R,"
                                 "RepairMaterialCompletedTime) VALUES(?,?,?,?,?)"));
    query.addBindValue(name);
    query.addBindValue(count);
    // Widened for the same reason as the price of the repair: a float would be stored as text.
    query.addBindValue(double(unitPrice));
    query.addBindValue(idR);
    query.addBindValue(completedTime);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "插入一条物料失败,error=" << query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "插入一条物料物料成功";
    return true;
}

// The repair and its materials reach the receiver through responseRepairInfo, not through the
// result. The result is true only if the signal was sent; a device without repairs gives false and
// no signal.
bool DatabaseBarcode::queryOneRepairInfo(const QString &snNumber)
{
    if (!isUsable("查询失败"))
        return false;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT * FROM RepairDeviceTable WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "查询失败" << query.lastError().text();
        return false;
    }
    // The newest repair is the one with the largest record number.
    const DatabaseRows::RepairColumns columns(query.record());
    RepairInfoBean newest;
    // A separate flag is needed because Id_R of an empty record is 0 and so cannot tell whether a
    // row was read. With the numbers 3, 7 and 5, row 3 is read as the first, 7 replaces it, and 5
    // is passed over without being read in full.
    bool found = false;
    while (query.next()) {
        // SELECT * promises no fixed positions to this code, so the position is taken from the
        // record of the executed query.
        const quint32 idR = query.value(columns.idR).toUInt();
        if (!found || idR > newest.Id_R) {
            newest = columns.read(query);
            found = true;
        }
    }
    query.finish();
    if (!found) {
        qCDebug(lcDatabase) << "数据库中没有该sn码的数据,snnumber" << snNumber;
        return false;
    }

    // Stays empty for a repair without materials, which is still sent.
    QList<RepairMaterial> materials;
    query.prepare(QLatin1String(DatabaseRows::SelectMaterials) + QLatin1String(" WHERE Id_R = ?"));
    query.addBindValue(newest.Id_R);
    if (query.exec()) {
        while (query.next())
            materials.append(DatabaseRows::materialFromRow(query));
    }
    // Directly connected receivers run inside this line, before the method returns.
    emit responseRepairInfo(newest, materials);
    return true;
}

bool DatabaseBarcode::cleanMaterialList()
{
    return false;
}

// Adds one to the return count of the shipment row: 2 becomes 3, and a count never set becomes 1.
// The device needs a row in BarcodeScanTable; insertRepairCompleteData makes sure there is one for
// a repaired device.
bool DatabaseBarcode::updateDeviceInfoReback(const QString &snNumber)
{
    if (!isUsable("查不到退货次数"))
        return false;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT RepairRebackTimes FROM BarcodeScanTable WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "查不到退货次数" << query.lastError().text();
        return false;
    }
    if (!query.next()) {
        // Nothing would be counted: say so rather than report a success.
        qCDebug(lcDatabase) << "查不到退货次数" << "出库表中没有该sn码" << snNumber;
        return false;
    }
    const int count = query.value(0).toInt(); // an empty count reads as 0
    query.finish();
    qCDebug(lcDatabase) << "查询到无理由退货次数" << count;

    query.prepare(QStringLiteral("UPDATE BarcodeScanTable SET RepairRebackTimes = ? WHERE SNNumber = ?"));
    query.addBindValue(count + 1);
    query.addBindValue(snNumber);
    // Qt reports -1 when the number of changed rows is unknown, so the test is for 0 or less, and
    // an unknown number counts as a failure.
    if (!query.exec() || query.numRowsAffected() <= 0) {
        qCDebug(lcDatabase) << "更新退回次数失败" << query.lastError().text();
        return false;
    }
    qCDebug(lcDatabase) << "更新退回次数成功,现在次数=" << count + 1;
    return true;
}

// Only sets the flag; the shipment row and its return count stay.
bool DatabaseBarcode::updateDeviceScrapped(const QString &snNumber)
{
    if (!isUsable("更新报废产品失败"))
        return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE BarcodeScanTable SET DeviceScrapped = 1 WHERE SNNumber = ?"));
    query.addBindValue(snNumber);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "更新报废产品失败" << query.lastError().text();
        return false;
    }
    // An UPDATE that matches no row is no error in SQL and exec() returns true. Only the number of
    // changed rows shows that the serial number is missing.
    if (query.numRowsAffected() <= 0) {
        qCDebug(lcDatabase) << "更新报废产品失败" << "出库表中没有该sn码" << snNumber;
        return false;
    }
    qCDebug(lcDatabase) << "成功更新报废产品";
    return true;
}

// Besides the sign-off messages, this also shows the failure message of updateRepairPrice.
void DatabaseBarcode::showSignOffBox(const QString &title, const QString &text) const
{
    OrvDialogs::information(nullptr, title, text);
}

// Finds the repair by serial number and received time, the same pair insertRepairCompleteData uses
// to recognise a stored one. The user gets a message box on success as well as on failure, so a
// caller need not show its own.
bool DatabaseBarcode::updateRepairCheckerInfo(const QString &snNumber, const QString &checkerName,
                                              quint32 receivedTime)
{
    // The outcome is carried in a flag instead of returning early, so that an unusable database, a
    // failed statement and a missing repair all reach the message box at the end.
    bool signedOff = isUsable("质量审核失败");
    if (signedOff) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("UPDATE RepairDeviceTable SET RepairCheckerName = ?"
                                     " WHERE SNNumber = ? AND RepairReceivedDateTime = ?"));
        query.addBindValue(checkerName);
        query.addBindValue(snNumber);
        query.addBindValue(receivedTime);
        signedOff = query.exec();
        if (!signedOff)
            qCDebug(lcDatabase) << "质量审核失败" << query.lastError().text();
        else if (query.numRowsAffected() <= 0) {
            // No repair was signed off: the checker must not be told it was.
            qCDebug(lcDatabase) << "质量审核失败" << "没有该维修记录" << snNumber << receivedTime;
            signedOff = false;
        }
    }
    if (signedOff)
        showSignOffBox(QStringLiteral("成功"), QStringLiteral("质量审核通过!"));
    else
        showSignOffBox(QStringLiteral("错误"),
                       QStringLiteral("未知错误，质量审核通过失败，请重启上位机!"));
    return signedOff;
}

// Works like updateRepairCheckerInfo, but a success is silent and only a failure opens a box. The
// price is not protected the way the sign-off is: storing the repair again with
// insertRepairCompleteData writes that call's price over this one.
bool DatabaseBarcode::updateRepairPrice(float price, const QString &snNumber,
                                        quint32 receivedTime)
{
    bool priced = isUsable("报价更新表失败,error=");
    if (priced) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("UPDATE RepairDeviceTable SET RepairPrice = ?"
                                     " WHERE SNNumber = ? AND RepairReceivedDateTime = ?"));
        query.addBindValue(double(price));
        query.addBindValue(snNumber);
        query.addBindValue(receivedTime);
        priced = query.exec();
        if (!priced)
            qCDebug(lcDatabase) << "报价更新表失败,error=" << query.lastError().text();
        else if (query.numRowsAffected() <= 0) {
            qCDebug(lcDatabase) << "报价更新表失败,error=" << "没有该维修记录" << snNumber
                                << receivedTime;
            priced = false;
        }
    }
    if (!priced)
        showSignOffBox(QStringLiteral("错误"), QStringLiteral("未知错误，报价失败!"));
    return priced;
}

// Goes from the largest Id_R to its serial number and lets queryOneRepairInfo load and send the
// record. That method picks the device's newest repair, which is the same one: if 15 is the
// largest number of all, it is also the largest of its own device.
bool DatabaseBarcode::selectLastRepairInfoToShow()
{
    if (!isUsable("查找Id_R失败"))
        return false;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT Max(Id_R) AS maxId from RepairDeviceTable"))) {
        qCDebug(lcDatabase) << "查找Id_R失败" << query.lastError().text();
        return false;
    }
    // Max without GROUP BY gives one row even for an empty table, with an empty value in it. An
    // empty table is therefore not caught here but by the lookup below, which finds no row for
    // number 0.
    if (!query.next()) {
        qCDebug(lcDatabase) << "没有找到最大Id_R";
        return false;
    }
    const int maxId = query.value(0).toInt(); // an empty table gives 0
    query.finish();
    qCDebug(lcDatabase) << "最大的Id_R=" << maxId;

    query.prepare(QStringLiteral("SELECT SNNumber FROM RepairDeviceTable WHERE Id_R = ?"));
    query.addBindValue(maxId);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "利用Id_R查询最新维修信息失败,error=" << query.lastError().text();
        return false;
    }
    if (!query.next())
        return false;
    const QString snNumber = query.value(0).toString();
    query.finish();
    qCDebug(lcDatabase) << "lastest snnumber=" << snNumber;
    queryOneRepairInfo(snNumber);
    return true;
}

// Deletes one line by its own number, outside any transaction of replaceMaterials. The changed
// rows are not counted, so a number that no row has also returns true. Since replaceMaterials
// gives the lines new numbers, an Id_M read before it ran no longer names the same line.
bool DatabaseBarcode::removeMaterial(int idM)
{
    if (!isUsable("删除失败，error="))
        return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("DELETE FROM RepairDeviceMaterial WHERE Id_M = ?"));
    query.addBindValue(idM);
    if (!query.exec()) {
        qCDebug(lcDatabase) << "删除失败，error=" << query.lastError().text();
        return false;
    }
    return true;
}

#pragma once

#include "database/databaserecords.h"
#include "database/productiontime.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSqlQuery;

// The production and repair records: shipped devices, produced devices with
// the firmware version they last reported, repairs and the materials each
// repair used, all in one SQLite file in the user's home directory.
//
// One instance serves the whole application; everyone else holds a plain
// pointer to it. Every operation runs on the GUI thread, reports success as
// a bool and hands rows back through a result signal that is emitted inside
// the call, so a receiver has stored the rows by the time the call returns.
class DatabaseBarcode : public QObject
{
    Q_OBJECT

public:
    // When the file is opened: at once, or by the first operation (the
    // application opens it once its window has shown its first frame).
    enum class Opening { Now, OnFirstUse };

    explicit DatabaseBarcode(QObject *parent = nullptr);
    explicit DatabaseBarcode(Opening opening, QObject *parent = nullptr);
    ~DatabaseBarcode() override;

    // Opens the file now if its opening was put off; does nothing otherwise.
    void openIfDeferred();

    // Queries by condition: every column named in `keys` must equal the value
    // at the same index of `values`; the range forms also keep the table's
    // time column within [start, end]. Newest first. The rows arrive through
    // returnDataBean, returnRepairInfoBeans and returnProductionBeans.
    bool selectQueryRule(const QStringList &keys, const QStringList &values);
    bool selectQueryRule(const QStringList &keys, const QStringList &values,
                         unsigned int start, unsigned int end);
    bool selectRepairQueryRule(const QStringList &keys, const QStringList &values);
    bool selectRepairQueryRule(const QStringList &keys, const QStringList &values,
                               unsigned int start, unsigned int end);
    // `flag` changes nothing; every caller passes false.
    bool selectProductionQueryRule(const QStringList &keys, const QStringList &values,
                                   bool flag);
    bool selectProductionQueryRule(const QStringList &keys, const QStringList &values,
                                   unsigned int start, unsigned int end, bool flag);

    // Turn the rows of a query that has just run into records, keep them as
    // the latest result and emit them.
    QList<ScanDataBean> decodeScanBean(QSqlQuery *query);
    QList<RepairInfoBean> decodeRepairInfoBean(QSqlQuery *query);
    QList<ProductionBean> decodeProductionBean(QSqlQuery *query);
    // Fetches the material lines of each repair and emits returnRepairInfoBeans.
    bool queryMaterialsWithId_R(const QList<RepairInfoBean> &repairs);

    // Production records. updateDeviceVersion runs on every connect of a
    // device with a well-formed serial number: it adds the device's row when
    // it is new and records the reported firmware version. A record that
    // cannot be written now (another program holds the file, the disk is
    // full or read-only) is kept in memory and written, in the order the
    // devices reported, at the next connect or by a retry a little later;
    // the call then returns false and writeFailed says why.
    bool insertProductionData(const QString &snNumber, const QString &version,
                              const QString &product, quint32 productionTime,
                              QString &errorText);
    bool updateDeviceVersion(const QString &snNumber, const QString &version,
                             const QString &product);
    // Production records still waiting to be written.
    int pendingProductionCount() const { return m_pendingProduction.size(); }

    // The distinct non-empty values of the name columns of each table, for
    // the records window's choice lists.
    bool selectTableInfo();
    bool queryTableInfo(TableInfoBean *info, QSqlQuery *query, const QString &column);
    bool selectTableRepairInfo();
    bool queryRepairTableInfo(TableRepairInfoBean *info, QSqlQuery *query,
                              const QString &column);
    bool selectTableProductionInfo();
    bool queryProductionTableInfo(TableProductionInfoBean *info, QSqlQuery *query,
                                  const QString &column);

    // Shipment registrations. insertOneData leaves `errorText` as it was on
    // success; on failure it holds the driver's text, which contains
    // "UNIQUE constraint failed" for a serial number stored before.
    bool insertOneData(const QString &snNumber, const QString &product, const QString &seller,
                       const QString &distributor, quint32 scanTime, const QString &scanner,
                       const QString &contryRegin, const QString &noteContent,
                       const QString &orderNumber, QString &errorText);
    bool updateScanData(const QString &snNumber, const QString &product, const QString &seller,
                        const QString &distributor, quint32 scanTime, const QString &scanner,
                        const QString &contryRegin, const QString &noteContent,
                        const QString &orderNumber);
    // Maintenance: only the four record tables can be dropped.
    bool dropTable(const QString &tableName);
    bool queryAllTable();
    bool deleteOneDataWithSNNumber(const QString &snNumber);

    // Repairs. `values` holds SNNumber, RepairProduct, RepairGimbalComeFrom,
    // RepairTestState, RepairerName, RepairCheckerName, RepairProblem and
    // RepairContent in that order; `keys` names them and is not consulted.
    bool insertRepairCompleteData(quint32 receivedTime, quint32 completedTime, float price,
                                  quint32 workingMinutes, const QStringList &keys,
                                  const QStringList &values);
    // Replaces the materials of the repair just stored for `snNumber` with
    // `completedTime`, all or nothing.
    bool insertRepairMaterialsData(const QList<RepairMaterial> &materials,
                                   quint32 completedTime, const QString &snNumber);
    bool addOneMaterialData(const QString &name, quint32 count, float unitPrice, quint32 idR,
                            quint32 completedTime);
    // Emits responseRepairInfo with the newest repair of `snNumber`.
    bool queryOneRepairInfo(const QString &snNumber);
    bool cleanMaterialList();
    bool updateDeviceInfoReback(const QString &snNumber);
    bool updateDeviceScrapped(const QString &snNumber);
    // The sign-off and the price show their outcome in a message box.
    bool updateRepairCheckerInfo(const QString &snNumber, const QString &checkerName,
                                 quint32 receivedTime);
    bool updateRepairPrice(float price, const QString &snNumber, quint32 receivedTime);
    bool selectLastRepairInfoToShow();
    bool removeMaterial(int idM);
    // The repair tab's save: the record and its materials in one transaction,
    // so a failed save leaves both as they were. The price stored for the
    // pair (serial number, received time) is kept; a new record gets 0.
    bool saveRepairWithMaterials(quint32 receivedTime, quint32 completedTime,
                                 quint32 workingMinutes, const QStringList &keys,
                                 const QStringList &values,
                                 const QList<RepairMaterial> &materials);

signals:
    // A production record could not be written to the file at `filePath`.
    // Emitted once for each cause in a row of failures, not for every
    // attempt; after a write succeeds, the next failure is announced again.
    void writeFailed(const QString &filePath, const QString &reason);

    void returnDataBean(QList<ScanDataBean> beans);
    void returnTableInfoBean(TableInfoBean info);
    void returnTableRepairInfoBean(TableRepairInfoBean info);
    void returnTableProductionInfoBean(TableProductionInfoBean info);
    void responseRepairInfo(RepairInfoBean info, QList<RepairMaterial> materials);
    void returnProductionBeans(QList<ProductionBean> beans);
    void returnRepairInfoBeans(QList<RepairInfoBean> beans,
                               QList<QList<RepairMaterial> > materials);

private:
    struct ProductionRecord
    {
        QString snNumber;
        QString version;
        QString product;
    };

    bool isUsable(const char *operation) const;
    bool createMissingTables();
    // Opens the file again and completes its tables when an earlier attempt
    // failed, so a record waiting in memory can still reach the file.
    bool recoverConnection();
    // Why recoverConnection failed: the file's error, or the statement that
    // could not complete its tables.
    QSqlError connectionError() const;
    bool writeDeviceVersion(const ProductionRecord &record, QString *failure);
    void keepProductionRecord(const ProductionRecord &record);
    void writePendingProduction();
    void reportWriteFailure(const QString &reason);
    qint64 repairForMaterials(const QString &snNumber, quint32 completedTime,
                              bool *lookupFailed) const;
    bool replaceMaterials(qint64 idR, const QList<RepairMaterial> &materials,
                          quint32 completedTime);
    void showSignOffBox(const QString &title, const QString &text) const;

    void open();

    QSqlDatabase m_database;
    bool m_openDeferred = false;
    bool m_tablesComplete = false;
    QSqlError m_schemaError;
    QList<ProductionRecord> m_pendingProduction;
    QTimer m_productionRetry;
    QString m_reportedFailure;
    QSqlError m_lastProductionError;
    QList<ScanDataBean> m_scanDataBeans;
    QList<ProductionBean> m_productionBeans;
    QList<RepairInfoBean> m_repairInfoBeans;

    // The repair that insertRepairCompleteData wrote last, so that its
    // materials go to that very row and not to an older repair that shares
    // the serial number and completion time.
    struct WrittenRepair
    {
        QString snNumber;
        quint32 completedTime = 0;
        qint64 idR = -1;
    };
    WrittenRepair m_lastWrittenRepair;
    // Set while saveRepairWithMaterials holds the transaction that the
    // material replacement would otherwise open itself.
    bool m_inRepairSave = false;
};

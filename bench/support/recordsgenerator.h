#pragma once

// Generated records files for the database and records-window benchmarks:
// the file is created as the application creates it (tables and indexes),
// then filled with rows whose values follow from their index, so a benchmark
// can name the rows it expects to find.
#include "benchdata.h"

#include "database/databasebarcode.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <functional>

namespace BenchData {

// The first generated moment; every generated time counts from it.
constexpr quint32 BaseTime = 1600000000u;

// The shipment order of scan `row`: a hundred scans per order.
inline QString orderNumber(int row) { return QStringLiteral("ORD%1").arg(row / 100); }
// The firmware version production row `row` was built with.
inline QString productionVersion(int row) { return QStringLiteral("V1.0.%1").arg(row % 10); }
// When repair `index` (from 0) was completed: a minute after the one before.
inline quint32 repairCompleted(int index) { return BaseTime + quint32(index) * 60u; }

// Writes generated rows into a records file in one transaction without
// syncing, through one prepared insert per table; commits when it goes away.
class RecordsGenerator
{
public:
    enum class ScanNotes { None, BoxNumbers };

    explicit RecordsGenerator(const QString &file)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        m_db.setDatabaseName(file);
        m_db.open();
        QSqlQuery pragma(m_db);
        if (!pragma.exec(QStringLiteral("PRAGMA synchronous = OFF")))
            std::fprintf(stderr, "PRAGMA synchronous: %s\n", qPrintable(pragma.lastError().text()));
        m_db.transaction();
        prepare(m_scan, "INSERT INTO BarcodeScanTable(SNNumber,Product,Seller,ScanTime,Distributor,"
                        "Scanner,ContryRegin,NoteContent,OrderNumber) VALUES(?,?,?,?,?,?,?,?,?)");
        prepare(m_production, "INSERT INTO ProductionSNTable(SNNumber,Version,Product,"
                              "ProductionTime) VALUES(?,?,?,?)");
        prepare(m_repair,
                "INSERT INTO RepairDeviceTable(Id_R,SNNumber,RepairProduct,RepairGimbalComeFrom,"
                "RepairTestState,RepairerName,RepairCheckerName,RepairProblem,RepairContent,"
                "RepairReceivedDateTime,RepairCompletedDateTime,RepairPrice,"
                "RepairWorkingTimeMinute) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        prepare(m_material, "INSERT INTO RepairDeviceMaterial(RepairMaterialName,"
                            "RepairMaterialCount,RepairMaterialPrice,Id_R,"
                            "RepairMaterialCompletedTime) VALUES(?,?,?,?,?)");
    }

    ~RecordsGenerator()
    {
        m_db.commit();
        m_scan = m_production = m_repair = m_material = QSqlQuery();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName());
    }

    RecordsGenerator(const RecordsGenerator &) = delete;
    RecordsGenerator &operator=(const RecordsGenerator &) = delete;

    // `rows` scans of the first serial numbers, a minute apart.
    void addScans(int rows, ScanNotes notes)
    {
        for (int i = 0; i < rows; ++i) {
            m_scan.bindValue(0, serialNumber(i));
            m_scan.bindValue(1, QStringLiteral("Product%1").arg(i % 3));
            m_scan.bindValue(2, QStringLiteral("Seller%1").arg(i % 20));
            m_scan.bindValue(3, BaseTime + quint32(i) * 60u);
            m_scan.bindValue(4, QStringLiteral("Distributor%1").arg(i % 50));
            m_scan.bindValue(5, QStringLiteral("Scanner%1").arg(i % 10));
            m_scan.bindValue(6, QStringLiteral("Country%1").arg(i % 30));
            m_scan.bindValue(7, notes == ScanNotes::BoxNumbers ? QStringLiteral("box %1").arg(i % 7)
                                                               : QString());
            m_scan.bindValue(8, orderNumber(i));
            m_scan.exec();
        }
    }

    // `rows` devices built a second apart, the first serial numbers.
    void addProductions(int rows)
    {
        for (int i = 0; i < rows; ++i) {
            m_production.bindValue(0, serialNumber(i));
            m_production.bindValue(1, productionVersion(i));
            m_production.bindValue(2, QStringLiteral("Product%1").arg(i % 3));
            m_production.bindValue(3, BaseTime + quint32(i));
            m_production.exec();
        }
    }

    // Repair `index` (from 0; its Id_R is index + 1) of `serial`, received an
    // hour before it was completed.
    void addRepair(int index, const QString &serial, const QString &checker)
    {
        const quint32 completed = repairCompleted(index);
        m_repair.bindValue(0, index + 1);
        m_repair.bindValue(1, serial);
        m_repair.bindValue(2, QStringLiteral("Product%1").arg(index % 3));
        m_repair.bindValue(3, QStringLiteral("customer"));
        m_repair.bindValue(4, QStringLiteral("dead"));
        m_repair.bindValue(5, QStringLiteral("Repairer%1").arg(index % 20));
        m_repair.bindValue(6, checker);
        m_repair.bindValue(7, QStringLiteral("no power"));
        m_repair.bindValue(8, QStringLiteral("new board"));
        m_repair.bindValue(9, completed - 3600u);
        m_repair.bindValue(10, completed);
        m_repair.bindValue(11, 12.5);
        m_repair.bindValue(12, 30);
        m_repair.exec();
    }

    // `rows` rows in each of the scan, production and repair tables, the
    // scans and devices of the first serial numbers; devices come back for
    // repair twice on average.
    void addRowsPerTable(int rows, ScanNotes notes)
    {
        addScans(rows, notes);
        addProductions(rows);
        for (int i = 0; i < rows; ++i)
            addRepair(i, serialNumber(i / 2), QStringLiteral("Checker%1").arg(i % 10));
    }

    // A material line of repair `index`, completed with it.
    void addMaterial(int index, const QString &name, int count, double price)
    {
        m_material.bindValue(0, name);
        m_material.bindValue(1, count);
        m_material.bindValue(2, price);
        m_material.bindValue(3, index + 1);
        m_material.bindValue(4, repairCompleted(index));
        m_material.exec();
    }

private:
    static QString connectionName() { return QStringLiteral("generator"); }

    void prepare(QSqlQuery &query, const char *sql)
    {
        query = QSqlQuery(m_db);
        if (!query.prepare(QString::fromLatin1(sql)))
            std::fprintf(stderr, "%s: %s\n", sql, qPrintable(query.lastError().text()));
    }

    QSqlDatabase m_db;
    QSqlQuery m_scan;
    QSqlQuery m_production;
    QSqlQuery m_repair;
    QSqlQuery m_material;
};

// Creates the records file in `home` as the application does on first start,
// fills it through `fill` and says on stderr what was generated (`what`) and
// how long it took. Leaves HOME pointing at `home`.
inline void createRecordsFile(const QString &home, const char *what,
                              const std::function<void(RecordsGenerator &)> &fill)
{
    QElapsedTimer timer;
    timer.start();
    qputenv("HOME", home.toLocal8Bit());
    { DatabaseBarcode creator; }
    QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
    {
        RecordsGenerator generator(home + QStringLiteral("/KessarDatabase.db"));
        fill(generator);
    }
    std::fprintf(stderr, "generated %s in %lld ms\n", what, timer.elapsed());
}

} // namespace BenchData

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The four tables of the records file, the single source of their names and
// columns: the constructor creates missing tables from it, and the query
// builders check the column names their callers pass against it.
namespace DatabaseSchema {

inline const char BarcodeScanTable[] = "BarcodeScanTable";
inline const char ProductionSNTable[] = "ProductionSNTable";
inline const char RepairDeviceTable[] = "RepairDeviceTable";
inline const char RepairDeviceMaterial[] = "RepairDeviceMaterial";

struct Column
{
    QString name;
    QString definition; // type and constraints, as in CREATE TABLE
};

struct Table
{
    QString name;
    QVector<Column> columns; // in column order

    bool hasColumn(const QString &column) const;
    QString createStatement() const;
};

const Table &barcodeScanTable();
const Table &productionSNTable();
const Table &repairDeviceTable();
const Table &repairDeviceMaterial();

// The four tables in creation order.
const QVector<const Table *> &tables();
bool isRecordTable(const QString &tableName);

// CREATE INDEX IF NOT EXISTS statements for the look-ups by serial number,
// by repair and by time range, which would otherwise scan a whole table.
QStringList indexStatements();

} // namespace DatabaseSchema

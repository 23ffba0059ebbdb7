#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The rows that travel between the records database and the records window.
// Plain values: every field carries the name of the column it holds, and a
// record made without values has empty texts, empty lists and zero numbers.

// One row of BarcodeScanTable, a shipped device (the return count and the
// scrapped flag are not carried).
struct ScanDataBean
{
    QString SNNumber;
    quint32 ScanTime = 0;
    QString Seller;
    QString Product;
    QString Distributor;
    QString ContryRegin;
    QString Scanner;
    QString NoteContent;
    QString OrderNumber;
};

// One row of ProductionSNTable without its key, a produced device.
struct ProductionBean
{
    QString SNNumber;
    QString Version;
    QString Product;
    quint32 ProductionTime = 0;
};

// One row of RepairDeviceTable, a repair.
struct RepairInfoBean
{
    quint32 Id_R = 0;
    QString SNNumber;
    QString RepairProduct;
    QString RepairGimbalComeFrom;
    QString RepairTestState;
    QString RepairerName;
    QString RepairCheckerName;
    QString RepairProblem;
    QString RepairContent;
    quint32 RepairReceivedDateTime = 0;
    quint32 RepairCompletedDateTime = 0;
    float RepairPrice = 0.0f;
    quint32 RepairWorkingTimeMinute = 0;
};

// One row of RepairDeviceMaterial, a material line of a repair. A line that
// is not stored yet has Id_M and Id_R 0.
struct RepairMaterial
{
    qint32 Id_M = 0;
    QString RepairMaterialName;
    quint32 RepairMaterialCount = 0;
    float RepairMaterialPrice = 0.0f; // unit price in yuan
    qint32 Id_R = 0;
    quint32 RepairMaterialCompletedTime = 0;
};

// The distinct non-empty values of the name columns of BarcodeScanTable.
struct TableInfoBean
{
    QStringList Seller;
    QStringList Product;
    QStringList Distributor;
    QStringList ContryRegin;
    QStringList Scanner;
    QStringList OrderNumber;
};

// The distinct non-empty values of the name columns of RepairDeviceTable.
struct TableRepairInfoBean
{
    QStringList RepairProduct;
    QStringList RepairerName;
    QStringList RepairCheckerName;
};

// The distinct non-empty values of the name columns of ProductionSNTable.
struct TableProductionInfoBean
{
    QStringList Product;
    QStringList Version;
};

// The result signals are delivered directly and need no registration; these
// declarations only let queued connections and QSignalSpy carry the records.
Q_DECLARE_METATYPE(ScanDataBean)
Q_DECLARE_METATYPE(ProductionBean)
Q_DECLARE_METATYPE(RepairInfoBean)
Q_DECLARE_METATYPE(RepairMaterial)
Q_DECLARE_METATYPE(TableInfoBean)
Q_DECLARE_METATYPE(TableRepairInfoBean)
Q_DECLARE_METATYPE(TableProductionInfoBean)

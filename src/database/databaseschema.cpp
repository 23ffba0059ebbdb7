#include "database/databaseschema.h"

namespace DatabaseSchema {

// The comparison is exact and case-sensitive, although SQLite itself ignores case in column names:
// "snnumber" is not found where "SNNumber" is.
bool Table::hasColumn(const QString &column) const
{
    for (const Column &c : columns) {
        if (c.name == column)
            return true;
    }
    return false;
}

// Joins each column's name and definition with a space and the columns with commas, for example
// "CREATE TABLE IF NOT EXISTS ProductionSNTable (Id_P INTEGER PRIMARY KEY AUTOINCREMENT, SNNumber
// TEXT, ...)". Because of IF NOT EXISTS, a table already in the file keeps its old columns: a
// column added to the schema does not reach it through this statement.
QString Table::createStatement() const
{
    QStringList definitions;
    for (const Column &c : columns)
        definitions << c.name + QLatin1Char(' ') + c.definition;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(name, definitions.join(QStringLiteral(", ")));
}

// Times, counts and keys are INTEGER so that equality and ranges compare
// numbers; a shipment's serial number is UNIQUE so that a second
// registration is refused with "UNIQUE constraint failed". AUTOINCREMENT keeps
// record numbers ascending and never hands out the number of a deleted row
// again, so a stale material line number cannot hit a newer line.

const Table &barcodeScanTable()
{
    // UNIQUE already gives SNNumber an index of its own, so indexStatements() has none for it. The
    // last two columns need their defaults because insertOneData() does not fill them.
    static const Table table{QLatin1String(BarcodeScanTable),
                             {{QStringLiteral("SNNumber"), QStringLiteral("TEXT UNIQUE")},
                              {QStringLiteral("Product"), QStringLiteral("TEXT")},
                              {QStringLiteral("Seller"), QStringLiteral("TEXT")},
                              {QStringLiteral("ScanTime"), QStringLiteral("INTEGER")},
                              {QStringLiteral("Distributor"), QStringLiteral("TEXT")},
                              {QStringLiteral("Scanner"), QStringLiteral("TEXT")},
                              {QStringLiteral("ContryRegin"), QStringLiteral("TEXT")},
                              {QStringLiteral("NoteContent"), QStringLiteral("TEXT")},
                              {QStringLiteral("OrderNumber"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairRebackTimes"), QStringLiteral("INTEGER DEFAULT 0")},
                              {QStringLiteral("DeviceScrapped"), QStringLiteral("INTEGER DEFAULT 0")}}};
    return table;
}

const Table &productionSNTable()
{
    // SNNumber is not unique here, so one device may have several production rows; Id_P tells them
    // apart.
    static const Table table{QLatin1String(ProductionSNTable),
                             {{QStringLiteral("Id_P"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")},
                              {QStringLiteral("SNNumber"), QStringLiteral("TEXT")},
                              {QStringLiteral("Version"), QStringLiteral("TEXT")},
                              {QStringLiteral("Product"), QStringLiteral("TEXT")},
                              {QStringLiteral("ProductionTime"), QStringLiteral("INTEGER")}}};
    return table;
}

const Table &repairDeviceTable()
{
    // A device may come in for repair more than once, so the serial number may repeat and Id_R
    // identifies the single repair.
    static const Table table{QLatin1String(RepairDeviceTable),
                             {{QStringLiteral("Id_R"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")},
                              {QStringLiteral("SNNumber"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairProduct"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairGimbalComeFrom"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairTestState"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairerName"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairCheckerName"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairProblem"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairContent"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairReceivedDateTime"), QStringLiteral("INTEGER")},
                              {QStringLiteral("RepairCompletedDateTime"), QStringLiteral("INTEGER")},
                              {QStringLiteral("RepairPrice"), QStringLiteral("REAL")},
                              {QStringLiteral("RepairWorkingTimeMinute"), QStringLiteral("INTEGER")}}};
    return table;
}

const Table &repairDeviceMaterial()
{
    // Id_R is a plain number without a foreign key clause. SQLite therefore neither checks that
    // such a repair exists nor removes the material lines when a repair row is deleted.
    static const Table table{QLatin1String(RepairDeviceMaterial),
                             {{QStringLiteral("Id_M"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")},
                              {QStringLiteral("RepairMaterialName"), QStringLiteral("TEXT")},
                              {QStringLiteral("RepairMaterialCount"), QStringLiteral("INTEGER")},
                              {QStringLiteral("RepairMaterialPrice"), QStringLiteral("REAL")},
                              {QStringLiteral("Id_R"), QStringLiteral("INTEGER")},
                              {QStringLiteral("RepairMaterialCompletedTime"), QStringLiteral("INTEGER")}}};
    return table;
}

const QVector<const Table *> &tables()
{
    // Storing addresses works because the tables are statics that are neither moved nor destroyed
    // while the program runs. Building this list also builds all of them.
    static const QVector<const Table *> all{&barcodeScanTable(), &productionSNTable(),
                                            &repairDeviceTable(), &repairDeviceMaterial()};
    return all;
}

// Matches the whole name and its case, so an empty name, "barcodescantable" and SQLite's internal
// tables all give false. dropTable() relies on this before it puts a name into SQL.
bool isRecordTable(const QString &tableName)
{
    for (const Table *table : tables()) {
        if (table->name == tableName)
            return true;
    }
    return false;
}

QStringList indexStatements()
{
    // None is unique: files of earlier versions may hold repeated values, and
    // an index that refused them would fail to build there.
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_ScanTime"
                       " ON BarcodeScanTable(ScanTime)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_OrderNumber"
                       " ON BarcodeScanTable(OrderNumber)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ProductionSNTable_SNNumber"
                       " ON ProductionSNTable(SNNumber)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ProductionSNTable_ProductionTime"
                       " ON ProductionSNTable(ProductionTime)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepairDeviceTable_SNNumber"
                       " ON RepairDeviceTable(SNNumber, RepairReceivedDateTime)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepairDeviceTable_CompletedDateTime"
                       " ON RepairDeviceTable(RepairCompletedDateTime)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepairDeviceMaterial_Id_R"
                       " ON RepairDeviceMaterial(Id_R, RepairMaterialCompletedTime)"),
        // The records window reloads the distinct names of these columns on
        // every tab switch; with an index (and its statistics) each list is
        // read by skipping from value to value instead of over every row.
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_Seller"
                       " ON BarcodeScanTable(Seller)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_Product"
                       " ON BarcodeScanTable(Product)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_Distributor"
                       " ON BarcodeScanTable(Distributor)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_ContryRegin"
                       " ON BarcodeScanTable(ContryRegin)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS BarcodeScanTable_Scanner"
                       " ON BarcodeScanTable(Scanner)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ProductionSNTable_Product"
                       " ON ProductionSNTable(Product)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ProductionSNTable_Version"
                       " ON ProductionSNTable(Version)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepairDeviceTable_RepairProduct"
                       " ON RepairDeviceTable(RepairProduct)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepairDeviceTable_RepairerName"
                       " ON RepairDeviceTable(RepairerName)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS RepairDeviceTable_RepairCheckerName"
                       " ON RepairDeviceTable(RepairCheckerName)"),
    };
}

} // namespace DatabaseSchema

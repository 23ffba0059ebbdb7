#pragma once

#include "database/databaserecords.h"

class QSqlQuery;
class QSqlRecord;

// Row reading shared by the operations of DatabaseBarcode.
namespace DatabaseRows {

// Selects the material columns in table order, so that each sits at a known
// place; callers append their WHERE clause.
inline const char SelectMaterials[] =
    "SELECT Id_M, RepairMaterialName, RepairMaterialCount, RepairMaterialPrice, Id_R,"
    " RepairMaterialCompletedTime FROM RepairDeviceMaterial";

// The current row of a query that began with SelectMaterials.
RepairMaterial materialFromRow(const QSqlQuery &query);

// Where the columns of RepairDeviceTable sit in a query's rows, found by
// name once per query rather than once per cell.
struct RepairColumns
{
    explicit RepairColumns(const QSqlRecord &record);
    RepairInfoBean read(const QSqlQuery &query) const;

    int idR, snNumber, repairProduct, comeFrom, testState, repairerName, checkerName, problem,
        content, received, completed, price, minutes;
};

} // namespace DatabaseRows

#include "records/querytablemodels.h"

#include "database/productiontime.h"
#include "records/money.h"
#include "records/tableheaders.h"
#include "records/textexport.h"

ProductionTableModel::ProductionTableModel(QObject *parent)
    : RecordTableModel(productionTableHeaders(), parent)
{
}

QString ProductionTableModel::text(const ProductionBean &r, int column) const
{
    switch (column) {
    case 1: return r.SNNumber;
    case 2: return r.Product;
    case 3: return r.Version;
    default: return decodeProductionTime(r.SNNumber);
    }
}

RepairTableModel::RepairTableModel(QObject *parent)
    : RecordTableModel(repairTableHeaders(), parent)
{
}

void RepairTableModel::setRecords(const QList<RepairInfoBean> &records,
                                  const QList<QList<RepairMaterial>> &materials)
{
    beginResetModel();
    replaceRecords(records);
    m_materials = materials;
    endResetModel();
}

QString RepairTableModel::text(const RepairInfoBean &r, int column) const
{
    switch (column) {
    case 1: return r.SNNumber;
    case 2: return r.RepairProduct;
    case 3: return r.RepairGimbalComeFrom;
    case 4: return r.RepairTestState;
    case 5: return r.RepairerName;
    case 6: return r.RepairCheckerName;
    case 7: return r.RepairProblem;
    case 8: return r.RepairContent;
    case 9: return RecordsExport::timeText(r.RepairReceivedDateTime);
    case 10: return RecordsExport::timeText(r.RepairCompletedDateTime);
    case 11: return RecordsMoney::text(r.RepairPrice) + QStringLiteral("(元)");
    default: return QStringLiteral("%1(分钟)").arg(r.RepairWorkingTimeMinute);
    }
}

QColor RepairTableModel::colour(const RepairInfoBean &r, int column) const
{
    if (column == 6 && r.RepairCheckerName == QStringLiteral("未检"))
        return QColor(255, 69, 0);
    return QColor();
}

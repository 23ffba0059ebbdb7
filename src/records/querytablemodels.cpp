#include "records/querytablemodels.h"

#include "database/productiontime.h"
#include "records/money.h"
#include "records/tableheaders.h"
#include "records/textexport.h"

#include <QColor>

namespace {

bool isCell(const QModelIndex &index, int rows, int columns)
{
    return index.isValid() && !index.parent().isValid() && index.row() < rows
        && index.column() < columns;
}

QVariant header(const QStringList &headers, int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headers.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}

} // namespace

ProductionTableModel::ProductionTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(productionTableHeaders())
{
}

void ProductionTableModel::setRecords(const QList<ProductionBean> &records)
{
    beginResetModel();
    m_records = records;
    endResetModel();
}

int ProductionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_records.size();
}

int ProductionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ProductionTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index, rowCount(), columnCount()))
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::ForegroundRole)
        return index.column() == 0 ? QVariant(QColor(255, 0, 0)) : QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    const ProductionBean &r = m_records.at(index.row());
    switch (index.column()) {
    case 0: return QString::number(index.row() + 1);
    case 1: return r.SNNumber;
    case 2: return r.Product;
    case 3: return r.Version;
    default: return decodeProductionTime(r.SNNumber);
    }
}

QVariant ProductionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return header(m_headers, section, orientation, role);
}

Qt::ItemFlags ProductionTableModel::flags(const QModelIndex &index) const
{
    if (!isCell(index, rowCount(), columnCount()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

RepairTableModel::RepairTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(repairTableHeaders())
{
}

void RepairTableModel::setRecords(const QList<RepairInfoBean> &records,
                                  const QList<QList<RepairMaterial>> &materials)
{
    beginResetModel();
    m_records = records;
    m_materials = materials;
    endResetModel();
}

int RepairTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_records.size();
}

int RepairTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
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

QVariant RepairTableModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index, rowCount(), columnCount()))
        return QVariant();
    const RepairInfoBean &r = m_records.at(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::ForegroundRole) {
        if (index.column() == 0)
            return QColor(255, 0, 0);
        if (index.column() == 6 && r.RepairCheckerName == QStringLiteral("未检"))
            return QColor(255, 69, 0);
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    return index.column() == 0 ? QString::number(index.row() + 1) : text(r, index.column());
}

QVariant RepairTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return header(m_headers, section, orientation, role);
}

Qt::ItemFlags RepairTableModel::flags(const QModelIndex &index) const
{
    if (!isCell(index, rowCount(), columnCount()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

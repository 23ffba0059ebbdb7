#include "records/scantablemodel.h"

#include "records/tableheaders.h"
#include "records/textexport.h"

#include <QColor>

ScanTableModel::ScanTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(scanTableHeaders())
{
}

void ScanTableModel::setRecords(const QList<ScanDataBean> &records)
{
    beginResetModel();
    m_records = records;
    endResetModel();
}

int ScanTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_records.size();
}

int ScanTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ScanTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const ScanDataBean &r = m_records.at(index.row());
        switch (index.column()) {
        case 0: return QString::number(index.row() + 1);
        case 1: return r.SNNumber;
        case 2: return RecordsExport::timeText(r.ScanTime);
        case 3: return r.OrderNumber;
        case 4: return r.Seller;
        case 5: return r.Product;
        case 6: return r.Distributor;
        case 7: return r.ContryRegin;
        case 8: return r.Scanner;
        case 9: return r.NoteContent;
        default: return QVariant();
        }
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        return index.column() == 0 ? QVariant(QColor(255, 0, 0)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ScanTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}

Qt::ItemFlags ScanTableModel::flags(const QModelIndex &index) const
{
    // Read-only: an edit could reach neither the database nor the export.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

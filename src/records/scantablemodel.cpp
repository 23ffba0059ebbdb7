#include "records/scantablemodel.h"

#include "records/tableheaders.h"
#include "records/textexport.h"

ScanTableModel::ScanTableModel(QObject *parent)
    : RecordTableModel(scanTableHeaders(), parent)
{
}

QVariant ScanTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return RecordTableModel::headerData(section, orientation, role);
}

QString ScanTableModel::text(const ScanDataBean &r, int column) const
{
    switch (column) {
    case 1: return r.SNNumber;
    case 2: return RecordsExport::timeText(r.ScanTime);
    case 3: return r.OrderNumber;
    case 4: return r.Seller;
    case 5: return r.Product;
    case 6: return r.Distributor;
    case 7: return r.ContryRegin;
    case 8: return r.Scanner;
    default: return r.NoteContent;
    }
}

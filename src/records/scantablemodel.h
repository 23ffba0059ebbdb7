#pragma once

#include "database/databaserecords.h"
#include "records/recordtablemodel.h"

// The outbound query's result table over the held shipment records.
class ScanTableModel : public RecordTableModel<ScanDataBean>
{
public:
    explicit ScanTableModel(QObject *parent = nullptr);

    // Row captions, and sections past the columns, keep Qt's numbering.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString text(const ScanDataBean &record, int column) const override;
};

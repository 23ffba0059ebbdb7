#pragma once

#include "database/databaserecords.h"

#include <QAbstractTableModel>
#include <QList>

// The outbound query's result table: a read-only view over the held list of
// shipment records. Texts are made when a view asks for them, so a million
// rows cost the list and nothing per cell. Column 0 numbers the rows from 1
// in red; every cell is centred.
class ScanTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ScanTableModel(QObject *parent = nullptr);

    void setRecords(const QList<ScanDataBean> &records);
    const QList<ScanDataBean> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<ScanDataBean> m_records;
    QStringList m_headers;
};

#pragma once

#include "database/databaserecords.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The production and repair query pages' result tables: read-only views over
// the held result lists. Texts are made when a view asks for them, so a
// million rows cost the list and nothing per cell. Column 0 numbers the rows
// from 1 in red; every cell is centred.
class ProductionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ProductionTableModel(QObject *parent = nullptr);

    void setRecords(const QList<ProductionBean> &records);
    const QList<ProductionBean> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<ProductionBean> m_records;
    QStringList m_headers;
};

// Repairs, with a checker's cell in orange while the repair awaits its check.
// The materials are held beside the repairs for the export.
class RepairTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RepairTableModel(QObject *parent = nullptr);

    void setRecords(const QList<RepairInfoBean> &records,
                    const QList<QList<RepairMaterial>> &materials);
    const QList<RepairInfoBean> &records() const { return m_records; }
    const QList<QList<RepairMaterial>> &materials() const { return m_materials; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QString text(const RepairInfoBean &r, int column) const;

    QList<RepairInfoBean> m_records;
    QList<QList<RepairMaterial>> m_materials;
    QStringList m_headers;
};

#pragma once

#include "database/databaserecords.h"
#include "records/recordtablemodel.h"

// The production query page's result table.
class ProductionTableModel : public RecordTableModel<ProductionBean>
{
public:
    explicit ProductionTableModel(QObject *parent = nullptr);

private:
    QString text(const ProductionBean &record, int column) const override;
};

// The repair query page's, with a checker's cell in orange while the repair
// awaits its check. The materials are held beside the repairs for the export.
class RepairTableModel : public RecordTableModel<RepairInfoBean>
{
public:
    explicit RepairTableModel(QObject *parent = nullptr);

    void setRecords(const QList<RepairInfoBean> &records,
                    const QList<QList<RepairMaterial>> &materials);
    const QList<QList<RepairMaterial>> &materials() const { return m_materials; }

private:
    QString text(const RepairInfoBean &record, int column) const override;
    QColor colour(const RepairInfoBean &record, int column) const override;

    QList<QList<RepairMaterial>> m_materials;
};

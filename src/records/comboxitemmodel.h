#pragma once

#include <QAbstractItemModel>
#include <QStringList>

// A flat one-column list model for combo boxes. Each row shows its position
// ("row=2,col=0"), not the stored text. The records window's own combo boxes
// hold their items themselves and do not use it.
class ComboxItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    ComboxItemModel();

    // Appends one string as a new last row.
    void addItems(const QString &text);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_items;
};

#include "records/comboxitemmodel.h"

ComboxItemModel::ComboxItemModel()
    : QAbstractItemModel(nullptr)
{
}

void ComboxItemModel::addItems(const QString &text)
{
    // Views and proxies learn of the row, so they never read past the end.
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(text);
    endInsertRows();
}

QModelIndex ComboxItemModel::index(int row, int column, const QModelIndex &parent) const
{
    // A flat list: rows hang only under the root, and only existing ones.
    if (parent.isValid() || row < 0 || row >= m_items.size() || column != 0)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ComboxItemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int ComboxItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int ComboxItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant ComboxItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    if (role == Qt::DisplayRole)
        return QStringLiteral("row=%1,col=%2").arg(index.row()).arg(index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

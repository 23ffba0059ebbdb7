#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

#include <utility>

// A query page's result table: a read-only view over the held list of
// records, one row each. Texts are made when a view asks for them, so a
// million rows cost the list and nothing per cell. Column 0 numbers the rows
// from 1 in red; every cell and caption is centred. A table of one kind of
// record gives its captions and says what its other columns show.
template <typename Record>
class RecordTableModel : public QAbstractTableModel
{
public:
    void setRecords(const QList<Record> &records)
    {
        beginResetModel();
        replaceRecords(records);
        endResetModel();
    }
    const QList<Record> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_records.size();
    }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_headers.size();
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!isCell(index))
            return QVariant();
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? QString::number(index.row() + 1)
                                       : text(m_records.at(index.row()), index.column());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::ForegroundRole: {
            const QColor colour = index.column() == 0
                ? QColor(255, 0, 0)
                : this->colour(m_records.at(index.row()), index.column());
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        default:
            return QVariant();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_headers.at(section);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QVariant();
    }

    // Read-only: an edit could reach neither the database nor the export.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return isCell(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

protected:
    RecordTableModel(QStringList headers, QObject *parent)
        : QAbstractTableModel(parent)
        , m_headers(std::move(headers))
    {
    }

    // For a table that holds more beside its records, inside its own reset.
    void replaceRecords(const QList<Record> &records) { m_records = records; }

    // A record's text in a column after the number.
    virtual QString text(const Record &record, int column) const = 0;
    // Its colour there; an invalid colour leaves the view's own.
    virtual QColor colour(const Record &, int) const { return QColor(); }

private:
    bool isCell(const QModelIndex &index) const
    {
        return index.isValid() && !index.parent().isValid() && index.row() < m_records.size()
            && index.column() < m_headers.size();
    }

    QList<Record> m_records;
    QStringList m_headers;
};

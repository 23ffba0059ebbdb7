/*
 * Keeps an ordered list of QObject pointers and presents it to views as a flat model, with a dirty
 * flag beside it. The insert and append forms all end in the list form of insert(), and removeAt()
 * disconnects an object before removeRows() erases its row. Changes to the set of rows are
 * bracketed by Qt's begin and end calls, so views stay in step. Removing a row does not delete its
 * object; the two delete methods do that through deleteLater().
 */
#include "qmlmodel/qmlobjectlistmodel.h"

#include <QDebug>
#include <QQmlEngine>

namespace {

// indexOfSignal() expects a normalized signature, so it is prepared once here.
const QByteArray kDirtySignal = QMetaObject::normalizedSignature("dirtyChanged(bool)");

// A string-based connect to a signal the object lacks fails with a runtime warning, so hook() and
// unhook() ask here first.
bool hasDirtySignal(const QObject *object)
{
    return object->metaObject()->indexOfSignal(kDirtySignal.constData()) != -1;
}

} // namespace

QmlObjectListModel::QmlObjectListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QmlObjectListModel::~QmlObjectListModel() = default;

bool QmlObjectListModel::isRowIndex(const QModelIndex &index) const
{
    // The model comparison rejects another model's index, whose row could happen to be in range
    // here.
    return index.isValid() && index.model() == this && index.column() == 0
           && index.row() < m_objects.size();
}

int QmlObjectListModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children.
    return parent.isValid() ? 0 : m_objects.size();
}

QVariant QmlObjectListModel::data(const QModelIndex &index, int role) const
{
    if (!isRowIndex(index))
        return QVariant();
    QObject *object = m_objects.at(index.row());
    if (role == ObjectRole)
        return QVariant::fromValue(object);
    if (role == TextRole)
        return object->objectName();
    return QVariant();
}

bool QmlObjectListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ObjectRole || !isRowIndex(index))
        return false;
    QObject *object = value.value<QObject *>();
    if (!object)
        return false;
    keepFromGarbageCollector(object);
    m_objects[index.row()] = object;
    // With no role list given, views reread both the object and its name.
    emit dataChanged(index, index);
    return true;
}

bool QmlObjectListModel::insertRows(int position, int rows, const QModelIndex &parent)
{
    // A row is an object: there is nothing to put into empty rows.
    Q_UNUSED(position)
    Q_UNUSED(rows)
    Q_UNUSED(parent)
    return false;
}

// Erases the pointers only; removeAt() is what also disconnects the object and marks the model
// dirty.
bool QmlObjectListModel::removeRows(int position, int rows, const QModelIndex &parent)
{
    if (parent.isValid())
        return false;
    const int size = m_objects.size();
    if (position < 0 || position >= size) {
        qWarning() << "Invalid position position:count" << position << size;
        return false;
    }
    if (rows < 1 || position + rows > size) {
        qWarning() << "Invalid rows position:rows:count" << position << rows << size;
        return false;
    }

    // The last row is inclusive here but exclusive in erase(): position 2 with 3 rows announces 2
    // to 4 and erases up to, not including, 5.
    beginRemoveRows(QModelIndex(), position, position + rows - 1);
    m_objects.erase(m_objects.begin() + position, m_objects.begin() + position + rows);
    endRemoveRows();
    emit countChanged(count());
    return true;
}

QHash<int, QByteArray> QmlObjectListModel::roleNames() const
{
    return { { ObjectRole, QByteArrayLiteral("object") }, { TextRole, QByteArrayLiteral("text") } };
}

int QmlObjectListModel::count() const
{
    return rowCount();
}

void QmlObjectListModel::setDirty(bool dirty)
{
    if (dirty == m_dirty)
        return;
    // Stored before the children are touched: a child's dirtyChanged(false) may come straight back
    // into _childDirtyChanged(), which would otherwise still announce true.
    m_dirty = dirty;
    if (!dirty) {
        for (QObject *object : qAsConst(m_objects)) {
            // Without this test, setProperty() would add a dynamic "dirty" property to objects
            // that have none.
            if (object->property("dirty").isValid())
                object->setProperty("dirty", false);
        }
    }
    emit dirtyChanged(m_dirty);
}

QObject *QmlObjectListModel::get(int index)
{
    return index >= 0 && index < m_objects.size() ? m_objects.at(index) : nullptr;
}

QObject *QmlObjectListModel::operator[](int index)
{
    return get(index);
}

const QObject *QmlObjectListModel::operator[](int index) const
{
    return index >= 0 && index < m_objects.size() ? m_objects.at(index) : nullptr;
}

void QmlObjectListModel::insert(int index, QObject *object)
{
    insert(index, QList<QObject *> { object });
}

void QmlObjectListModel::insert(int index, const QList<QObject *> &objects)
{
    // An index equal to the size is valid and appends.
    if (index < 0 || index > m_objects.size()) {
        qWarning() << "Invalid index index:count" << index << m_objects.size();
        return;
    }

    // Nulls are dropped first because the announced range must match the rows really added: three
    // pointers, one of them null, at index 2 announce rows 2 to 3.
    QList<QObject *> inserted;
    inserted.reserve(objects.size());
    for (QObject *object : objects) {
        if (object)
            inserted.append(object);
    }

    if (!inserted.isEmpty()) {
        beginInsertRows(QModelIndex(), index, index + inserted.size() - 1);
        for (int k = 0; k < inserted.size(); ++k) {
            QObject *object = inserted.at(k);
            keepFromGarbageCollector(object);
            hook(object);
            // Adding k keeps the given order; a fixed index would reverse it.
            m_objects.insert(index + k, object);
        }
        endInsertRows();
    }
    emit countChanged(count());
    markDirty();
}

void QmlObjectListModel::append(QObject *object)
{
    insert(m_objects.size(), object);
}

void QmlObjectListModel::append(const QList<QObject *> &objects)
{
    insert(m_objects.size(), objects);
}

QObject *QmlObjectListModel::removeAt(int index)
{
    if (index < 0 || index >= m_objects.size()) {
        qWarning() << "Invalid position position:count" << index << m_objects.size();
        return nullptr;
    }
    // The pointer is read before removeRows() erases it, since it is still needed for the return
    // value.
    QObject *object = m_objects.at(index);
    unhook(object);
    removeRows(index, 1);
    markDirty();
    return object;
}

void QmlObjectListModel::clear()
{
    // Each pass announces its own removal and new count. The objects stay alive, and their
    // pointers are not handed back.
    while (!m_objects.isEmpty())
        removeAt(0);
}

QList<QObject *> QmlObjectListModel::swapObjectList(const QList<QObject *> &objects)
{
    beginResetModel();
    // The copy keeps the old rows for the caller, who receives them undeleted.
    QList<QObject *> previous = m_objects;
    m_objects.clear();
    for (QObject *object : objects) {
        if (!object)
            continue;
        // Handed to QML through get() like any other row: the collector
        // must not take it.
        keepFromGarbageCollector(object);
        m_objects.append(object);
    }
    endResetModel();
    emit countChanged(count());
    return previous;
}

void QmlObjectListModel::clearAndDeleteContents()
{
    if (m_objects.isEmpty())
        return;

    beginResetModel();
    // The copy outlives m_objects.clear() and is unaffected if a handler of the signals below
    // changes the list.
    const QList<QObject *> objects = m_objects;
    // Disconnected now because the objects live on until their deferred deletion and could still
    // emit dirtyChanged.
    for (QObject *object : objects)
        unhook(object);
    m_objects.clear();
    endResetModel();
    emit countChanged(0);
    markDirty();

    // The views have been told; the objects go once the current event is
    // done with them.
    for (QObject *object : objects)
        object->deleteLater();
}

void QmlObjectListModel::deleteListAndContents()
{
    for (QObject *object : qAsConst(m_objects))
        object->deleteLater();
    // The model deletes itself too, so it must have been created with new and must not be used
    // afterwards.
    deleteLater();
}

void QmlObjectListModel::_childDirtyChanged(bool dirty)
{
    // One child turning clean says nothing about the others, so false never lowers the flag;
    // setDirty(false) does that. With the flag true, a child's false announces true again.
    m_dirty = m_dirty || dirty;
    emit dirtyChanged(m_dirty);
}

void QmlObjectListModel::keepFromGarbageCollector(QObject *object)
{
    // By default a parentless object that an invokable method returns to QML belongs to the
    // JavaScript engine, which could then destroy it while it is still a row here.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

void QmlObjectListModel::hook(QObject *object)
{
    if (hasDirtySignal(object))
        connect(object, SIGNAL(dirtyChanged(bool)), this, SLOT(_childDirtyChanged(bool)));
}

void QmlObjectListModel::unhook(QObject *object)
{
    if (hasDirtySignal(object))
        disconnect(object, SIGNAL(dirtyChanged(bool)), this, SLOT(_childDirtyChanged(bool)));
}

void QmlObjectListModel::markDirty()
{
    // Signals only the change from clean to dirty, so a run of insertions announces it once.
    if (m_dirty)
        return;
    m_dirty = true;
    emit dirtyChanged(true);
}

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>

// A list of QObjects for QML views: each row gives the object itself (role
// "object") and its object name (role "text"). The model does not own its
// objects; it only keeps QML's garbage collector away from them, and deletes
// them only when told to (clearAndDeleteContents, deleteListAndContents).
//
// The dirty flag says that the list, or one of its objects, changed since
// the flag was last cleared. An object takes part when its class has a
// signal dirtyChanged(bool).
//
// A bad index or range is reported as a warning and changes nothing.
class QmlObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool dirty READ dirty WRITE setDirty NOTIFY dirtyChanged)

public:
    static constexpr int ObjectRole = Qt::UserRole;
    static constexpr int TextRole = Qt::UserRole + 1;

    explicit QmlObjectListModel(QObject *parent = nullptr);
    ~QmlObjectListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Replaces the object of a row (ObjectRole only).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Rows cannot be made without objects: use insert() or append().
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    // Takes the rows out of the list without deleting their objects.
    bool removeRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;
    bool dirty() const { return m_dirty; }
    // Clearing the flag also clears the "dirty" property of every object
    // that has one.
    void setDirty(bool dirty);

    // The object at `index`, or null outside 0 to count - 1.
    Q_INVOKABLE QObject *get(int index);
    QObject *operator[](int index);
    const QObject *operator[](int index) const;

    // `index` may be 0 to count. Null objects are left out.
    void insert(int index, QObject *object);
    void insert(int index, const QList<QObject *> &objects);
    void append(QObject *object);
    void append(const QList<QObject *> &objects);
    // Takes the object out of the list and gives it back, not deleted; null
    // for an index outside the list.
    QObject *removeAt(int index);
    // Removes the objects one at a time from the front, without deleting
    // them.
    void clear();
    // Puts `objects` in place of the list in one reset and gives back the
    // previous list.
    QList<QObject *> swapObjectList(const QList<QObject *> &objects);
    // Empties the list in one reset; its objects are deleted once the views
    // have let go of them.
    void clearAndDeleteContents();
    // Deletes the objects and the model itself, later. Only for a model made
    // with new.
    void deleteListAndContents();

signals:
    void countChanged(int count);
    void dirtyChanged(bool dirtyChanged);

private slots:
    void _childDirtyChanged(bool dirty);

private:
    bool isRowIndex(const QModelIndex &index) const;
    // Gives the object to the application, so QML never deletes it.
    static void keepFromGarbageCollector(QObject *object);
    void hook(QObject *object);
    void unhook(QObject *object);
    // Sets the flag, announcing only a change.
    void markDirty();

    QList<QObject *> m_objects;
    bool m_dirty = false;
};

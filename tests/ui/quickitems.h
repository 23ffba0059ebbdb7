#pragma once

#include <QQuickItem>
#include <QString>

// Searches the visual tree below `item`, which also holds what views and
// repeaters create (list rows), for the item with the object name `name`.
inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

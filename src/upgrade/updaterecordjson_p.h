#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

// The update server's records share their keys: each is read as a JSON
// string, and a key that is missing or holds anything but a string gives
// the key's name followed by "_", so the page shows which field the server
// left out instead of an empty line.
namespace OrvUpdateRecordJson {

inline QString text(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString(key) + QLatin1Char('_');
}

} // namespace OrvUpdateRecordJson

/*
 * Turns the update server's firmware log, a JSON array, into one heap-allocated entry per element;
 * fromJson does all the work and fills the members itself, so the entries need no setters.
 */
#include "upgrade/gimbalupgradebean.h"

#include "upgrade/updaterecordjson_p.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

GimbalUpgradeBean::GimbalUpgradeBean() = default;

GimbalUpgradeBean::~GimbalUpgradeBean() = default;

QList<GimbalUpgradeBean *> GimbalUpgradeBean::fromJson(const QByteArray &json)
{
    QList<GimbalUpgradeBean *> entries;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse error and an answer that is not an array both end in the same empty list, so
    // takeUpgradeLog empties the shown log in either case.
    if (parseError.error != QJsonParseError::NoError) {
        qDebug() << "Json has some error!";
        return entries;
    }
    // The server answers a failed query with an object; only an array is
    // a log.
    if (!document.isArray())
        return entries;

    const QJsonArray array = document.array();
    entries.reserve(array.size());
    for (const QJsonValue &element : array) {
        // An element that is not an object reads as an empty one.
        const QJsonObject object = element.toObject();
        // Every element yields an entry, so [1, {}] gives two and the list is as long as the
        // array.
        auto *entry = new GimbalUpgradeBean;
        entry->m_title = OrvUpdateRecordJson::text(object, QLatin1String("title"));
        entry->m_description = OrvUpdateRecordJson::text(object, QLatin1String("description"));
        entry->m_fwUrl = OrvUpdateRecordJson::text(object, QLatin1String("fwUrl"));
        entry->m_created = OrvUpdateRecordJson::text(object, QLatin1String("created"));
        entry->m_version = OrvUpdateRecordJson::text(object, QLatin1String("version"));
        entries.append(entry);
    }
    return entries;
}

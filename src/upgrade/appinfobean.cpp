/*
 * Parses a release reply into a new record and holds the verdict that is set on it afterwards.
 * Parsing fills the text fields directly and emits no change signals, since nothing can be
 * connected to the record yet.
 */
#include "upgrade/appinfobean.h"

#include "upgrade/updaterecordjson_p.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

AppInfoBean::AppInfoBean(QObject *parent)
    : QObject(parent)
{
}

AppInfoBean::~AppInfoBean() = default;

void AppInfoBean::setHasNewApp(bool hasNewApp)
{
    m_hasNewApp = hasNewApp;
    // Emitted after the store, so a directly connected handler reads the new value.
    emit hasNewAppChanged();
}

AppInfoBean *AppInfoBean::fromJson(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qDebug() << "Json has some error!";
        return nullptr;
    }
    // A JSON array also parses without error but has no named fields.
    if (!document.isObject())
        return nullptr;

    const QJsonObject object = document.object();
    // A missing or non-string result reads as empty text and passes this test.
    if (object.value(QLatin1String("result")).toString() == QLatin1String("failed"))
        return nullptr;

    auto *record = new AppInfoBean;
    record->m_title = OrvUpdateRecordJson::text(object, QLatin1String("title"));
    record->m_description = OrvUpdateRecordJson::text(object, QLatin1String("description"));
    record->m_fwUrl = OrvUpdateRecordJson::text(object, QLatin1String("fwUrl"));
    record->m_created = OrvUpdateRecordJson::text(object, QLatin1String("created"));
    record->m_version = OrvUpdateRecordJson::text(object, QLatin1String("version"));
    return record;
}

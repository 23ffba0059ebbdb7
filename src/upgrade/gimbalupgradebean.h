#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// One entry of the connected device's firmware log, as the update server
// lists it. The upgrade page's log list shows it through the HTTP client's
// `upgradeBeans` model; its texts are set once, by fromJson, before anybody
// sees the entry.
class GimbalUpgradeBean : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString fwUrl READ fwUrl NOTIFY fwUrlChanged)
    Q_PROPERTY(QString created READ created NOTIFY createdChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    GimbalUpgradeBean();
    ~GimbalUpgradeBean() override;

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString fwUrl() const { return m_fwUrl; }
    QString created() const { return m_created; }
    QString version() const { return m_version; }

    // The firmware log in the server's order: one entry per object of a
    // JSON array. Anything else (the server's {"result": "failed"}, any
    // other object, text that is not JSON) gives an empty list. The caller
    // owns the entries, which have no parent.
    static QList<GimbalUpgradeBean *> fromJson(const QByteArray &json);

signals:
    void titleChanged();
    void descriptionChanged();
    void fwUrlChanged();
    void createdChanged();
    void versionChanged();

private:
    QString m_title { QLatin1String("") };
    QString m_description { QLatin1String("") };
    QString m_fwUrl { QLatin1String("") };
    QString m_created { QLatin1String("") };
    QString m_version { QLatin1String("") };
};

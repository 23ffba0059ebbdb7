#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The record of the application's latest release, as the update server
// reports it, with the verdict whether it differs from the running
// application. The main window's new-version dialog opens when `hasNewApp`
// becomes true and shows the description.
class AppInfoBean : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString fwUrl READ fwUrl NOTIFY fwUrlChanged)
    Q_PROPERTY(QString created READ created NOTIFY createdChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(bool hasNewApp READ hasNewApp NOTIFY hasNewAppChanged)

public:
    explicit AppInfoBean(QObject *parent = nullptr);
    ~AppInfoBean() override;

    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString fwUrl() const { return m_fwUrl; }
    QString created() const { return m_created; }
    QString version() const { return m_version; }

    bool hasNewApp() const { return m_hasNewApp; }
    // Stores the verdict and always announces it, also when it is unchanged.
    void setHasNewApp(bool hasNewApp);

    // The release record of one JSON object, or null when the text is not
    // JSON, is not an object, or is the server's {"result": "failed"}. The
    // caller owns the record, which has no parent.
    static AppInfoBean *fromJson(const QByteArray &json);

signals:
    void titleChanged();
    void descriptionChanged();
    void fwUrlChanged();
    void createdChanged();
    void versionChanged();
    void hasNewAppChanged();

private:
    QString m_title { QLatin1String("") };
    QString m_description { QLatin1String("") };
    QString m_fwUrl { QLatin1String("") };
    QString m_created { QLatin1String("") };
    QString m_version { QLatin1String("") };
    bool m_hasNewApp = false;
};

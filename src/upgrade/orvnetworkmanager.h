#pragma once

#include "qmlmodel/qmlobjectlistmodel.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class AppInfoBean;
class OrvGimbal;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

// The program's HTTP client. It downloads the connected device's firmware
// and hands the bytes on for the upgrade, reports the download's progress to
// the upgrade page, opens web pages in the desktop's browser, and can fetch
// the device's firmware log and the record of the application's latest
// release from the update server.
//
// Every reply is handled by its own handler and released when it is done.
// One firmware download runs at a time: asking again while one runs does
// nothing (the upgrade page's button offers to cancel it instead). Firmware
// travels only over HTTPS with the certificate checked (plain HTTP only from
// this computer's loopback), and every redirect target passes the same check
// before it is followed. Bodies are asked for uncompressed and never grow
// beyond what the firmware reader takes. Every request gives up when the
// server stops sending for the transfer time-out, and when it has not ended
// by the download deadline. A setting that is missing or cannot be used is
// reported by name, with how an administrator sets it.
class OrvNetworkManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    Q_PROPERTY(QString downloadProgressText READ downloadProgressText
                   NOTIFY downloadProgressChanged)
    Q_PROPERTY(QmlObjectListModel *upgradeBeans READ upgradeBeans NOTIFY upgradeBeansChanged)
    Q_PROPERTY(AppInfoBean *appInfoBean READ appInfoBean NOTIFY appInfoBeanChanged)
    Q_PROPERTY(QString hostAddress READ hostAddress NOTIFY hostAddressChanged)

public:
    // The largest body taken: the firmware reader's buffer.
    static const qint64 kMaxBodySize;

    explicit OrvNetworkManager(OrvGimbal *gimbal);
    ~OrvNetworkManager() override;

    // The fraction of the current download, 0 to 1.
    double downloadProgress() const { return m_downloadProgress; }
    // The fraction as the upgrade page shows it, such as "57.1%".
    QString downloadProgressText() const { return percentText(m_downloadProgress); }
    QmlObjectListModel *upgradeBeans() { return &m_upgradeBeans; }
    AppInfoBean *appInfoBean() const { return m_appInfoBean; }
    QString hostAddress() const { return m_hostAddress; }

    bool isDownloading() const { return !m_downloadReply.isNull(); }

    // The device type's path on the update server (such as "/ka420"); empty
    // for a type the device table does not know.
    static QString devicePath(int deviceType);
    // `fraction` taken to three decimals, as a percentage with at most one
    // decimal: 0.5714 gives "57.1%", 1 gives "100%".
    static QString percentText(double fraction);
    // Milliseconds without any byte after which a request is given up, and
    // the longest a request may take from start to end however steadily the
    // bytes come (OrvSettingKeys::NetworkTransferTimeoutMs and
    // NetworkDownloadDeadlineMs).
    static int transferTimeoutMs();
    static int downloadDeadlineMs();

    enum class SettingProblem { Missing, NotAWebAddress, NotSecure };
    // What the user is told about a site setting that stops a feature: the
    // key, what is wrong with it and the command that sets it.
    static QString settingProblemText(const QString &key, const QString &value,
                                      SettingProblem problem);

    // Downloads the connected device's firmware: the Ka420's from the
    // update server, the partner's devices' from the partner's site.
    Q_INVOKABLE void downloadDeviceFirmware();
    // The upgrade page's "Online Firmware" button: downloads the device's
    // firmware, or while a download runs, asks whether to cancel it.
    Q_INVOKABLE void requestDeviceFirmware();
    // Downloads the update server's base address followed by the URL's
    // text. Nothing is written to disk.
    Q_INVOKABLE void downloadFile(const QString &httpUrlString);
    Q_INVOKABLE void cancelDownload();
    // Downloads the update server's base address followed by `httpString`.
    Q_INVOKABLE void startGetRequest(const QString &httpString);
    // Opens an http or https address in the web browser; anything else is
    // refused.
    Q_INVOKABLE void openUrlWithBrowser(const QString &urlString);
    // Opens the address stored under one of the site's address keys
    // (OrvSettingKeys::AddressKeys); a missing or unusable one is reported
    // in a box instead.
    Q_INVOKABLE void openAddressSetting(const QString &key);
    Q_INVOKABLE void queryAllUpgradeLog();
    Q_INVOKABLE void queryAppNewVersion();

signals:
    void downloadProgressChanged();
    void downloadError();
    // The whole body of a download that finished without error.
    void downloadFinishedFirmware(const QByteArray &firmware);
    void upgradeBeansChanged();
    void appInfoBeanChanged();
    void hostAddressChanged();
    // A text for the toast; the application shows it for two seconds.
    void toastRequested(const QString &message);

private:
    enum class Query { FirmwareLog, AppVersion, Unknown };
    // Which addresses a request and each of its redirects may go to.
    enum class Destination { Firmware, Web };

    static bool isAllowed(const QUrl &from, const QUrl &to, Destination destination);
    QNetworkRequest requestFor(const QUrl &url) const;
    QNetworkReply *get(const QUrl &url, Destination destination);
    void followRedirect(QNetworkReply *reply, const QUrl &target, Destination destination);
    // `base` is the value of `key`; `urlText` the address made from it.
    void startDownload(const QString &key, const QString &base, const QString &urlText);
    void reportSettingProblem(const QString &key, const QString &value, SettingProblem problem);
    void startQuery(const QString &urlText, Query query);
    // Gives up a body beyond kMaxBodySize while it arrives.
    void httpReadyRead(QNetworkReply *reply);
    // The body of a reply that ended well (no error, a 2xx status, not too
    // large).
    static bool takeBody(QNetworkReply *reply, QByteArray *body);

    void httpFinished(QNetworkReply *reply);
    void queryInfoFinished(QNetworkReply *reply, Query query);
    void updateDataReadProgress(QNetworkReply *reply, qint64 bytesRead, qint64 totalBytes);
    void failDownload();
    void setDownloadProgress(double fraction);
    void takeUpgradeLog(const QByteArray &body);
    void takeAppVersion(const QByteArray &body);

    double m_downloadProgress = 0;
    std::unique_ptr<QNetworkAccessManager> m_access;
    QPointer<QNetworkReply> m_downloadReply;
    // A cancel question is open; a further click asks nothing more.
    bool m_cancelOffered = false;
    OrvGimbal *m_gimbal = nullptr;
    QmlObjectListModel m_upgradeBeans;
    AppInfoBean *m_appInfoBean = nullptr;
    QString m_hostAddress;
};

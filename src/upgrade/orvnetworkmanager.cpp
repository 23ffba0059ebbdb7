#include "upgrade/orvnetworkmanager.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "link/orvgimbal.h"
#include "protocol/devicetable.h"
#include "upgrade/appinfobean.h"
#include "upgrade/firmwarefile.h"
#include "upgrade/gimbalupgradebean.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <cmath>

const QString OrvNetworkManager::kTransferTimeoutKey =
    QStringLiteral("/config/network_transfer_timeout_ms");
const qint64 OrvNetworkManager::kMaxBodySize = OrvFirmwareFile::kMaxFileSize;

namespace {

const QString kHttp = QStringLiteral("http");
const QString kHttps = QStringLiteral("https");

QString setting(const char *key)
{
    return OrvConfig::value(QLatin1String(key)).toString();
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == kHttp || url.scheme() == kHttps)
           && !url.host().isEmpty();
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

// Firmware is written into the device: it must come from the server it
// claims to come from. Plain HTTP is left for a server on this computer,
// which is how the tests serve it.
bool isFirmwareAddress(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    return url.scheme() == kHttps || isLoopbackHost(url.host());
}

} // namespace

bool OrvNetworkManager::takeBody(QNetworkReply *reply, QByteArray *body)
{
    if (reply->error() != QNetworkReply::NoError)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300)
        return false;
    // The last bytes may come with the end of the reply, after the last
    // size check.
    if (reply->bytesAvailable() > kMaxBodySize)
        return false;
    *body = reply->readAll();
    return true;
}

OrvNetworkManager::OrvNetworkManager(OrvGimbal *gimbal)
    : m_access(std::make_unique<QNetworkAccessManager>())
    , m_gimbal(gimbal)
    , m_appInfoBean(new AppInfoBean)
    , m_hostAddress(setting(OrvSettingKeys::UpdateServerUrl))
{
}

OrvNetworkManager::~OrvNetworkManager()
{
    // Replies still under way end here, without reaching the handlers of a
    // client that is going away.
    const QList<QNetworkReply *> replies = m_access->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
    }
    m_access.reset();

    // The log entries and the release record were made for this client.
    qDeleteAll(m_upgradeBeans.swapObjectList({}));
    delete m_appInfoBean;
}

QString OrvNetworkManager::devicePath(int deviceType)
{
    const OrvDeviceModel *model = orvDeviceModel(deviceType);
    return model ? QString::fromLatin1(model->serverPath) : QString();
}

QString OrvNetworkManager::percentText(double fraction)
{
    if (!std::isfinite(fraction))
        fraction = 0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Thousandths of the whole are tenths of a percent.
    const int tenths = qRound(fraction * 1000);
    QString text = QString::number(tenths / 10);
    if (tenths % 10 != 0)
        text += QLatin1Char('.') + QString::number(tenths % 10);
    return text + QLatin1Char('%');
}

int OrvNetworkManager::transferTimeoutMs()
{
    bool ok = false;
    const int configured = OrvConfig::value(kTransferTimeoutKey).toInt(&ok);
    return ok && configured > 0 ? configured : kDefaultTransferTimeoutMs;
}

QNetworkRequest OrvNetworkManager::requestFor(const QUrl &url) const
{
    QNetworkRequest request(url);
    // A redirect may not leave HTTPS for plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs());
    return request;
}

QNetworkReply *OrvNetworkManager::get(const QUrl &url)
{
    qDebug() << "===URL==" << url.toDisplayString();
    QNetworkReply *reply = m_access->get(requestFor(url));
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { httpReadyRead(reply); });
    return reply;
}

void OrvNetworkManager::httpReadyRead(QNetworkReply *reply)
{
    // The body stays in the reply until it has finished; one beyond what
    // the firmware reader takes is given up as it arrives.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const qint64 size = qMax(reply->bytesAvailable(), announced);
    if (size <= kMaxBodySize)
        return;
    qDebug() << "answer too large, given up:" << size << "bytes, at most" << kMaxBodySize;
    // Ends the reply with an error, inside this call.
    reply->abort();
}

void OrvNetworkManager::downloadDeviceFirmware()
{
    const int type = m_gimbal ? m_gimbal->deviceType() : 0;
    if (type == kPartnerGimbalType)
        startDownload(setting(OrvSettingKeys::Rkm5FirmwareUrl));
    else if (type == kFocusMotorDeviceType)
        startDownload(setting(OrvSettingKeys::FocusFirmwareUrl));
    else
        startDownload(setting(OrvSettingKeys::UpdateServerUrl) + QLatin1String("/download")
                      + devicePath(type));
}

void OrvNetworkManager::downloadFile(const QString &httpUrlString)
{
    // Only the address is used: the firmware goes to the upgrade, never to
    // a file.
    startGetRequest(QUrl(httpUrlString).toString());
}

void OrvNetworkManager::cancelDownload()
{
    if (m_downloadReply)
        m_downloadReply->abort();
}

void OrvNetworkManager::startGetRequest(const QString &httpString)
{
    startDownload(setting(OrvSettingKeys::UpdateServerUrl) + httpString);
}

void OrvNetworkManager::startDownload(const QString &urlText)
{
    if (m_downloadReply) {
        qDebug() << "a firmware download is already running; the new request is ignored";
        return;
    }

    const QUrl url(urlText);
    if (!isFirmwareAddress(url)) {
        qDebug() << "firmware address refused (an https:// address is needed):"
                 << url.toDisplayString();
        failDownload();
        return;
    }

    QNetworkReply *reply = get(url);
    m_downloadReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 bytesRead, qint64 totalBytes) {
                updateDataReadProgress(reply, bytesRead, totalBytes);
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { httpFinished(reply); });
}

void OrvNetworkManager::httpFinished(QNetworkReply *reply)
{
    if (m_downloadReply == reply)
        m_downloadReply = nullptr;
    reply->deleteLater();

    QByteArray body;
    if (!takeBody(reply, &body)) {
        qDebug() << "firmware download failed:" << reply->errorString();
        failDownload();
        return;
    }
    emit downloadFinishedFirmware(body);
    setDownloadProgress(1);
}

void OrvNetworkManager::failDownload()
{
    emit toastRequested(tr("Network Error!"));
    emit downloadError();
    setDownloadProgress(0);
}

void OrvNetworkManager::updateDataReadProgress(QNetworkReply *reply, qint64 bytesRead,
                                               qint64 totalBytes)
{
    // Qt reports the end of a reply given up for its size too; it has been
    // handled.
    if (reply != m_downloadReply)
        return;
    qDebug() << "bytesRead=" << bytesRead;
    qDebug() << "totalBytes=" << totalBytes;
    // Without a size from the server (-1) or with none to fetch there is
    // nothing to measure the bytes against.
    setDownloadProgress(totalBytes > 0 ? double(bytesRead) / double(totalBytes) : 0.0);
}

void OrvNetworkManager::setDownloadProgress(double fraction)
{
    m_downloadProgress = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    emit downloadProgressChanged();
}

void OrvNetworkManager::openUrlWithBrowser(const QString &urlString)
{
    const QUrl url(urlString);
    if (!isWebAddress(url)) {
        qDebug() << "not an http or https address, not opened:" << url.toDisplayString();
        return;
    }
    QDesktopServices::openUrl(url);
}

void OrvNetworkManager::queryAllUpgradeLog()
{
    const QString path = devicePath(m_gimbal ? m_gimbal->deviceType() : 0);
    startQuery(setting(OrvSettingKeys::UpdateServerUrl) + QLatin1String("/v1/gimbal") + path,
               path.isEmpty() ? Query::Unknown : Query::FirmwareLog);
}

void OrvNetworkManager::queryAppNewVersion()
{
    startQuery(setting(OrvSettingKeys::UpdateServerUrl)
                   + QLatin1String("/v1/gimbal/OrvAssistant"),
               Query::AppVersion);
}

void OrvNetworkManager::startQuery(const QString &urlText, Query query)
{
    const QUrl url(urlText);
    if (!isWebAddress(url)) {
        qDebug() << "update server address missing or not http/https:" << url.toDisplayString();
        return;
    }
    QNetworkReply *reply = get(url);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, query] { queryInfoFinished(reply, query); });
}

void OrvNetworkManager::queryInfoFinished(QNetworkReply *reply, Query query)
{
    reply->deleteLater();
    QByteArray body;
    if (!takeBody(reply, &body)) {
        qDebug() << "update server query failed:" << reply->errorString();
        return;
    }
    switch (query) {
    case Query::FirmwareLog:
        takeUpgradeLog(body);
        break;
    case Query::AppVersion:
        takeAppVersion(body);
        break;
    case Query::Unknown:
        break;
    }
}

void OrvNetworkManager::takeUpgradeLog(const QByteArray &body)
{
    const QList<GimbalUpgradeBean *> entries = GimbalUpgradeBean::fromJson(body);

    QList<QObject *> previous;
    previous.reserve(m_upgradeBeans.count());
    for (int i = 0; i < m_upgradeBeans.count(); ++i)
        previous.append(m_upgradeBeans.get(i));

    m_upgradeBeans.clear();
    qDebug() << "固件日志条数==" << entries.size();
    for (GimbalUpgradeBean *entry : entries)
        m_upgradeBeans.append(entry);
    emit upgradeBeansChanged();

    // The views have let go of the old entries by now; they go once the
    // current event is done.
    for (QObject *entry : qAsConst(previous))
        entry->deleteLater();
}

void OrvNetworkManager::takeAppVersion(const QByteArray &body)
{
    AppInfoBean *record = AppInfoBean::fromJson(body);
    if (!record) {
        // A failed answer is a failed query: the page keeps what it shows.
        qDebug() << "no release record in the answer";
        return;
    }

    AppInfoBean *previous = m_appInfoBean;
    m_appInfoBean = record;
    emit appInfoBeanChanged();

    const QString appVersion = QCoreApplication::applicationVersion();
    record->setHasNewApp(record->version() != appVersion);
    qDebug() << "网络请求下来的最新版本：" << record->version() << "===实际应用版本=="
             << appVersion;

    if (previous)
        previous->deleteLater();
}

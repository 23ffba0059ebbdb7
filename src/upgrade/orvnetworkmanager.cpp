#include "upgrade/orvnetworkmanager.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "config/settingtable.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"
#include "protocol/devicetable.h"
#include "upgrade/appinfobean.h"
#include "upgrade/firmwarefile.h"
#include "upgrade/gimbalupgradebean.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

const qint64 OrvNetworkManager::kMaxBodySize = OrvFirmwareFile::kMaxFileSize;

namespace {

const QString kHttp = QStringLiteral("http");
const QString kHttps = QStringLiteral("https");

QString setting(const char *key)
{
    return OrvConfig::value(QLatin1String(key)).toString();
}

// A settings file that exists but cannot be read looks like one without
// the key; the administrator has to hear the difference.
bool settingsFileUnreadable()
{
    const QString path = OrvConfig::filePath();
    if (!QFileInfo::exists(path))
        return false;
    QFile file(path);
    return !file.open(QIODevice::ReadOnly);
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
    // Every request asks for the body as it is; a packed one would have to
    // be unpacked beyond the size limit before it could be checked.
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        qDebug() << "answer refused: content encoding" << encoding << "was not asked for";
        return false;
    }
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
    return OrvSettingTable::number(OrvSettingKeys::NetworkTransferTimeoutMs);
}

int OrvNetworkManager::downloadDeadlineMs()
{
    return OrvSettingTable::number(OrvSettingKeys::NetworkDownloadDeadlineMs);
}

QString OrvNetworkManager::settingProblemText(const QString &key, const QString &value,
                                              SettingProblem problem)
{
    QString what;
    switch (problem) {
    case SettingProblem::Missing:
        what = settingsFileUnreadable()
                   ? tr("The setting %1 cannot be read: %2 is not readable.")
                         .arg(key, OrvConfig::filePath())
                   : tr("The setting %1 is not set in %2.").arg(key, OrvConfig::filePath());
        break;
    case SettingProblem::NotAWebAddress:
        what = tr("The setting %1 holds \"%2\", which is not an http:// or https:// address.")
                   .arg(key, value);
        break;
    case SettingProblem::NotSecure:
        what = tr("The setting %1 holds \"%2\": firmware is downloaded only from an https:// "
                  "address (plain http:// only from this computer).")
                   .arg(key, value);
        break;
    }
    return what + QLatin1Char('\n')
           + tr("An administrator sets it from the application's folder with:\n"
                "OrvAssistant --set-setting %1=https://...")
                 .arg(key);
}

void OrvNetworkManager::reportSettingProblem(const QString &key, const QString &value,
                                             SettingProblem problem)
{
    qDebug() << "setting" << key << "cannot be used:" << value;
    OrvDialogs::Request request;
    request.kind = OrvDialogs::Kind::Warning;
    request.title = tr("Setting needed");
    request.text = settingProblemText(key, value, problem);
    OrvDialogs::askLater(request);
}

bool OrvNetworkManager::isAllowed(const QUrl &from, const QUrl &to, Destination destination)
{
    switch (destination) {
    case Destination::Firmware:
        return isFirmwareAddress(to);
    case Destination::Web:
        // Never from HTTPS down to plain HTTP.
        return isWebAddress(to) && !(from.scheme() == kHttps && to.scheme() == kHttp);
    }
    return false;
}

QNetworkRequest OrvNetworkManager::requestFor(const QUrl &url) const
{
    QNetworkRequest request(url);
    // Each redirect target is checked before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // Qt unpacks a compressed body whole before anyone can look at its
    // size; with an encoding of our own asked for, it leaves bodies alone.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(transferTimeoutMs());
    return request;
}

QNetworkReply *OrvNetworkManager::get(const QUrl &url, Destination destination)
{
    qDebug() << "===URL==" << url.toDisplayString();
    QNetworkReply *reply = m_access->get(requestFor(url));
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { httpReadyRead(reply); });
    connect(reply, &QNetworkReply::redirected, this, [this, reply, destination](const QUrl &to) {
        followRedirect(reply, to, destination);
    });

    // The transfer time-out ends a silent server; this ends one that keeps
    // sending a byte now and then.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        qDebug() << "request given up: not done by the download deadline of"
                 << downloadDeadlineMs() << "ms";
        reply->abort();
    });
    deadline->start(downloadDeadlineMs());
    return reply;
}

void OrvNetworkManager::followRedirect(QNetworkReply *reply, const QUrl &target,
                                       Destination destination)
{
    // Until the redirect is allowed, the reply's address is the one that
    // answered with it.
    const QUrl from = reply->url();
    const QUrl to = from.resolved(target);
    if (!isAllowed(from, to, destination)) {
        qDebug() << "redirect refused:" << from.toDisplayString() << "to" << to.toDisplayString();
        // Ends the reply with an error, inside this call.
        reply->abort();
        return;
    }
    emit reply->redirectAllowed();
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
    const char *key = type == kPartnerGimbalType      ? OrvSettingKeys::Rkm5FirmwareUrl
                      : type == kFocusMotorDeviceType ? OrvSettingKeys::FocusFirmwareUrl
                                                      : OrvSettingKeys::UpdateServerUrl;
    const QString base = setting(key);
    if (key == OrvSettingKeys::UpdateServerUrl)
        startDownload(QLatin1String(key), base,
                      base + QLatin1String("/download") + devicePath(type));
    else
        startDownload(QLatin1String(key), base, base);
}

void OrvNetworkManager::requestDeviceFirmware()
{
    if (!m_downloadReply) {
        downloadDeviceFirmware();
        return;
    }
    if (m_cancelOffered)
        return;
    m_cancelOffered = true;
    OrvDialogs::Request request;
    request.kind = OrvDialogs::Kind::Question;
    request.title = tr("Online Firmware");
    request.text = tr("The firmware is still downloading. Cancel the download?");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    const QPointer<QNetworkReply> asked = m_downloadReply;
    const QPointer<OrvNetworkManager> self(this);
    OrvDialogs::askLater(request, [self, asked](const OrvDialogs::Answer &answer) {
        if (!self)
            return;
        self->m_cancelOffered = false;
        // A download that ended while the box was open has nothing left
        // to cancel, and a newer one was not asked about.
        if (answer.button == QMessageBox::Yes && asked && asked == self->m_downloadReply)
            self->cancelDownload();
    });
}

void OrvNetworkManager::downloadFile(const QString &httpUrlString)
{
    // Only the address is used: the firmware goes to the upgrade, never to
    // a file.
    startGetRequest(QUrl(httpUrlString).toString());
}

void OrvNetworkManager::cancelDownload()
{
    if (!m_downloadReply)
        return;
    m_downloadReply->setProperty("cancelledByUser", true);
    m_downloadReply->abort();
}

void OrvNetworkManager::startGetRequest(const QString &httpString)
{
    const QString base = setting(OrvSettingKeys::UpdateServerUrl);
    startDownload(QLatin1String(OrvSettingKeys::UpdateServerUrl), base, base + httpString);
}

void OrvNetworkManager::startDownload(const QString &key, const QString &base,
                                      const QString &urlText)
{
    if (m_downloadReply) {
        qDebug() << "a firmware download is already running; the new request is ignored";
        return;
    }

    const QUrl url(urlText);
    if (!isFirmwareAddress(url)) {
        qDebug() << "firmware address refused (an https:// address is needed):"
                 << url.toDisplayString();
        const SettingProblem problem = base.trimmed().isEmpty() ? SettingProblem::Missing
                                       : isWebAddress(url)      ? SettingProblem::NotSecure
                                                                : SettingProblem::NotAWebAddress;
        reportSettingProblem(key, base, problem);
        emit downloadError();
        setDownloadProgress(0);
        return;
    }

    QNetworkReply *reply = get(url, Destination::Firmware);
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

    if (reply->property("cancelledByUser").toBool()) {
        // The user knows; no error toast for it.
        qDebug() << "firmware download cancelled";
        emit downloadError();
        setDownloadProgress(0);
        return;
    }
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

void OrvNetworkManager::openAddressSetting(const QString &key)
{
    const auto &known = OrvSettingKeys::AddressKeys;
    if (std::none_of(std::begin(known), std::end(known),
                     [&key](const char *name) { return key == QLatin1String(name); })) {
        qDebug() << "not an address setting, nothing opened:" << key;
        return;
    }
    const QString value = OrvConfig::value(key).toString();
    if (value.trimmed().isEmpty()) {
        reportSettingProblem(key, value, SettingProblem::Missing);
        return;
    }
    if (!isWebAddress(QUrl(value))) {
        reportSettingProblem(key, value, SettingProblem::NotAWebAddress);
        return;
    }
    openUrlWithBrowser(value);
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
    QNetworkReply *reply = get(url, Destination::Web);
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

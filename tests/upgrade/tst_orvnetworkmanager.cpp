// The HTTP client against loopback servers that play the update server and
// the partner's download site: which address each device downloads from,
// how every kind of failed download ends, the progress it reports, the
// firmware log and the release record it fetches, the redirects, packed
// bodies and trickles it refuses, the settings it reports when they are
// missing, and the addresses it lets the web browser open.

#include "dialogscript.h"
#include "httptestserver.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "link/orvgimbal.h"
#include "upgrade/appinfobean.h"
#include "upgrade/gimbalupgradebean.h"
#include "upgrade/orvnetworkmanager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using Fault = HttpTestServer::Fault;
using Response = HttpTestServer::Response;

// Lets whole server answers be columns of the test tables, for addColumn<Response>() and QFETCH.
// It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(HttpTestServer::Response)

namespace {

// Shown when a started download fails. A cancelled download and a faulty setting must not show it.
const QString kNetworkError = QStringLiteral("Network Error!");
const QString kKa420Path = QStringLiteral("/download/ka420");
// The partner's two paths are free choices of this test, because those settings hold complete
// addresses. For the Ka420 the setting holds only the server, and the client appends the path
// itself.
const QString kRkm5Path = QStringLiteral("/files/rk-m5/firmware.orv");
const QString kFocusPath = QStringLiteral("/files/lp-7c/firmware.orv");

// A pattern of 23 bytes starting at `seed`: with 'F', byte 23 is 'F' again. Since 23 does not
// divide the chunk sizes used here, a lost or repeated chunk shifts the pattern and the comparison
// fails.
QByteArray firmwareBytes(int size, char seed = 'F')
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

// Builds a firmware log with one entry for each version, in the given order; an empty list gives
// "[]". The versions go in unescaped, so they must not contain quotes or backslashes.
QByteArray logJson(const QStringList &versions)
{
    QByteArray json = "[";
    for (const QString &version : versions) {
        // More than the opening bracket means that an entry is already there and a comma is due.
        if (json.size() > 1)
            json += ',';
        json += R"({"title":"Log )" + version.toUtf8() + R"(","description":"d","fwUrl":"u",)"
                + R"("created":"2024-02-03T04:05:06Z","version":")" + version.toUtf8() + "\"}";
    }
    return json + "]";
}

// Every entry of the model must be a GimbalUpgradeBean, as the result of the cast is used
// directly.
QStringList versionsIn(QmlObjectListModel *model)
{
    QStringList versions;
    for (int i = 0; i < model->count(); ++i)
        versions << qobject_cast<GimbalUpgradeBean *>(model->get(i))->version();
    return versions;
}

// The client's debug lines while it lives, for waiting until a reply that
// changes nothing has been handled. Every line still reaches the handler
// that was there before (the test log, ignoreMessage).
class DebugLines
{
public:
    // Only one object may live at a time, because the handler is a plain function that finds its
    // object through s_current. The pointer is set before the handler is installed, so the first
    // line already has somewhere to go.
    DebugLines()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&DebugLines::handle);
    }
    ~DebugLines()
    {
        // The previous handler is back in place before the pointer is cleared; the other way
        // round, a line arriving in between would be dropped.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // A copy's destructor would take the handler away and clear s_current while the original was
    // still in use.
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    // Each line that begins with `start` adds one, so callers can check that something was logged
    // exactly once.
    int count(const QString &start) const
    {
        int found = 0;
        for (const QString &line : m_lines)
            found += line.startsWith(start);
        return found;
    }
    // Runs the event loop until `times` lines start with `start`.
    bool waitFor(const QString &start, int times = 1, int timeoutMs = 10000) const
    {
        // Lines count from the construction of the object, not from this call: if enough have
        // already come, it returns true at once.
        return QTest::qWaitFor([&] { return count(start) >= times; }, timeoutMs);
    }

private:
    // Static because Qt takes a plain function pointer as its message handler. Lines of every
    // message type are kept, not just debug ones.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_current) {
            s_current->m_lines << text;
            // Passing the line on is what lets ignoreMessage() still match it while this object is
            // installed.
            s_current->m_previous(type, context, text);
        }
    }

    static DebugLines *s_current;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

DebugLines *DebugLines::s_current = nullptr;

// These texts must match what the client logs. For a reply that changes nothing, the line is the
// only sign that it has been handled, so a changed wording makes the waits run out.
const QString kQueryFailed = QStringLiteral("update server query failed");
const QString kNoRecord = QStringLiteral("no release record in the answer");
// ignoreMessage() with a string compares the complete text, so unlike the two above this one
// cannot be just a beginning.
const QString kIgnored =
    QStringLiteral("a firmware download is already running; the new request is ignored");

// The address that the namespace test gives its own loopback device.
const char kNamespaceAddressVariable[] = "ORV_TEST_NAMESPACE_ADDRESS";
// The namespace script and the child's environment both use this value, so the address added to
// the loopback device is the one the child's second server listens on.
const QString kNamespaceAddress = QStringLiteral("10.200.0.1");

// Records what the desktop would have opened.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, "open", so it has to remain a slot with a single
    // QUrl parameter.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// For each data row init() builds two servers, a gimbal and a client, and cleanup() takes them
// down again. Cases steer the client through the settings, the gimbal's device type and the
// servers' routes, then read the outcome from the signal spies or the client's log lines.
class TestOrvNetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void devicePath_data();
    void devicePath();
    void percentText_data();
    void percentText();
    void timeLimitsComeFromTheSettings_data();
    void timeLimitsComeFromTheSettings();

    void downloadsFromTheDevicesAddress_data();
    void downloadsFromTheDevicesAddress();
    void downloadOutcome_data();
    void downloadOutcome();
    void refusesUnsafeFirmwareAddresses_data();
    void refusesUnsafeFirmwareAddresses();
    void secondRequestWhileDownloadingIsIgnored();
    void secondClickOffersToCancel_data();
    void secondClickOffersToCancel();
    void cancelEndsTheDownloadAsAFailure();
    void packedAnswersAreRefused_data();
    void packedAnswersAreRefused();
    void trickleEndsAtTheDeadline_data();
    void trickleEndsAtTheDeadline();
    void redirectToAnotherHostIsRefusedBeforeConnecting();
    void downloadFileDeletesNothing();
    void closingWithRequestsUnderWay();

    void firmwareLogFollowsTheDevice_data();
    void firmwareLogFollowsTheDevice();
    void firmwareLogAnswers_data();
    void firmwareLogAnswers();
    void newFirmwareLogReplacesTheOldAfterTellingQml();

    void newVersionDecision_data();
    void newVersionDecision();
    void releaseRecordKeptOnFailedAnswers_data();
    void releaseRecordKeptOnFailedAnswers();

    void browserOpensOnlyWebAddresses_data();
    void browserOpensOnlyWebAddresses();
    void addressSettingsSayWhatIsMissing_data();
    void addressSettingsSayWhatIsMissing();

private:
    // Replaces the client together with everything that listens to it; the gimbal must exist
    // already.
    void makeClient();
    // Waits until the current download has ended one way or the other.
    bool waitForDownloadEnd(int timeoutMs = 10000);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    // Plays the server for the Ka420's firmware, the firmware logs of all three devices and the
    // release record.
    std::unique_ptr<HttpTestServer> m_updateServer;
    // Serves only the firmware of device types 17 and 18.
    std::unique_ptr<HttpTestServer> m_partnerSite;
    // The client is given a plain pointer to this object, so it is created before the client and
    // released after it.
    std::unique_ptr<OrvGimbal> m_gimbal;
    std::unique_ptr<OrvNetworkManager> m_client;
    // The three spies count from makeClient() onwards. A case with more than one download has to
    // clear them or compare totals.
    std::unique_ptr<QSignalSpy> m_firmware;
    std::unique_ptr<QSignalSpy> m_errors;
    std::unique_ptr<QSignalSpy> m_toasts;
    // Progress as read at each change signal, so that values between start and end can be checked
    // as well.
    QList<double> m_progressSeen;
    QStringList m_progressTextsSeen;
};

void TestOrvNetworkManager::initTestCase()
{
    // newVersionDecision compares the served versions with this one, so its expectations depend on
    // the value.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
}

void TestOrvNetworkManager::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The directory changes before any setting is stored, so the case begins in an empty one.
    QVERIFY(QDir::setCurrent(m_dir->path()));

    m_updateServer = std::make_unique<HttpTestServer>();
    m_partnerSite = std::make_unique<HttpTestServer>();
    QVERIFY(m_updateServer->listen());
    QVERIFY(m_partnerSite->listen());
    // init() configures all three addresses, so a case about a missing or wrong one has to
    // overwrite it.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::UpdateServerUrl), m_updateServer->baseUrl());
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::Rkm5FirmwareUrl),
                        m_partnerSite->baseUrl() + kRkm5Path);
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::FocusFirmwareUrl),
                        m_partnerSite->baseUrl() + kFocusPath);

    m_gimbal = std::make_unique<OrvGimbal>();
    // Type 16, the Ka420, is the default here. Cases change it after the client has been made, so
    // the client must read it at each request and not keep it from its construction.
    m_gimbal->m_deviceType = 16;
    makeClient();
}

void TestOrvNetworkManager::makeClient()
{
    // Assigning destroys any previous client first, and its connections go with it. The spies have
    // to be made anew because each is tied to one sender.
    m_client = std::make_unique<OrvNetworkManager>(m_gimbal.get());
    m_firmware = std::make_unique<QSignalSpy>(m_client.get(),
                                              &OrvNetworkManager::downloadFinishedFirmware);
    m_errors = std::make_unique<QSignalSpy>(m_client.get(), &OrvNetworkManager::downloadError);
    m_toasts = std::make_unique<QSignalSpy>(m_client.get(), &OrvNetworkManager::toastRequested);
    m_progressSeen.clear();
    m_progressTextsSeen.clear();
    // The getters are read inside the signal because a later look would find only the final value.
    // This is how a NaN that appears briefly in mid-download is caught.
    connect(m_client.get(), &OrvNetworkManager::downloadProgressChanged, this, [this] {
        m_progressSeen << m_client->downloadProgress();
        m_progressTextsSeen << m_client->downloadProgressText();
    });
}

void TestOrvNetworkManager::cleanup()
{
    // Spies go first, then the client, then the gimbal it points to, and the servers last, so that
    // the client can close its connections while the other ends still exist.
    m_firmware.reset();
    m_errors.reset();
    m_toasts.reset();
    m_client.reset();
    m_gimbal.reset();
    m_updateServer.reset();
    m_partnerSite.reset();
    // Lets the released replies and records go before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

bool TestOrvNetworkManager::waitForDownloadEnd(int timeoutMs)
{
    // A failure reported before the call counts too, so a download refused at once returns
    // immediately. The end of an earlier download in the same case also satisfies it.
    return QTest::qWaitFor([this] { return m_firmware->count() + m_errors->count() > 0; },
                           timeoutMs);
}

void TestOrvNetworkManager::devicePath_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("path");

    QTest::newRow("Ka420") << 16 << QStringLiteral("/ka420");
    QTest::newRow("RK-M5") << 17 << QStringLiteral("/rk-m5");
    // The LP-7C's path is "/focus", so it cannot be derived from the name of the device.
    QTest::newRow("LP-7C") << 18 << QStringLiteral("/focus");
    // Types outside 16 to 18 give an empty path. Zero, both neighbours of the range and 255, the
    // largest value an unsigned char holds, stand for them.
    QTest::newRow("no device") << 0 << QString();
    QTest::newRow("just below") << 15 << QString();
    QTest::newRow("just above") << 19 << QString();
    QTest::newRow("largest") << 255 << QString();
}

void TestOrvNetworkManager::devicePath()
{
    QFETCH(int, deviceType);
    QFETCH(QString, path);
    QCOMPARE(OrvNetworkManager::devicePath(deviceType), path);
}

void TestOrvNetworkManager::percentText_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");

    QTest::newRow("start") << 0.0 << QStringLiteral("0%");
    // 0.0005 is 0.05 percent, which rounds up to 0.1 at one decimal.
    QTest::newRow("half a thousandth") << 0.0005 << QStringLiteral("0.1%");
    // In doubles 0.29 * 100 is slightly below 29, so cutting off instead of rounding would show
    // 28.9%. A whole percentage is written without ".0".
    QTest::newRow("whole percent") << 0.29 << QStringLiteral("29%");
    QTest::newRow("one decimal") << 0.5714 << QStringLiteral("57.1%");
    QTest::newRow("a third") << 1.0 / 3.0 << QStringLiteral("33.3%");
    QTest::newRow("done") << 1.0 << QStringLiteral("100%");
    QTest::newRow("not a number") << std::nan("") << QStringLiteral("0%");
    // Infinity counts as no usable value and gives 0%, whereas a finite fraction above 1, such as
    // 1.5, is held at 100%.
    QTest::newRow("infinity") << HUGE_VAL << QStringLiteral("0%");
    QTest::newRow("negative") << -0.25 << QStringLiteral("0%");
    QTest::newRow("beyond the whole") << 1.5 << QStringLiteral("100%");
}

void TestOrvNetworkManager::percentText()
{
    QFETCH(double, fraction);
    QFETCH(QString, text);
    QCOMPARE(OrvNetworkManager::percentText(fraction), text);
}

void TestOrvNetworkManager::timeLimitsComeFromTheSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("deadline");
    QTest::addColumn<int>("defaultMs");

    // The `deadline` column selects which of the two limits the row reads: false is the transfer
    // time-out, true the download deadline.
    QTest::newRow("transfer time-out")
        << QString::fromLatin1(OrvSettingKeys::NetworkTransferTimeoutMs) << false << 30000;
    QTest::newRow("download deadline")
        << QString::fromLatin1(OrvSettingKeys::NetworkDownloadDeadlineMs) << true << 180000;
}

void TestOrvNetworkManager::timeLimitsComeFromTheSettings()
{
    QFETCH(QString, key);
    QFETCH(bool, deadline);
    QFETCH(int, defaultMs);
    // Both functions are static and look the setting up at each call, so a changed value must show
    // at once without a new client.
    const auto limit = [deadline] {
        return deadline ? OrvNetworkManager::downloadDeadlineMs()
                        : OrvNetworkManager::transferTimeoutMs();
    };

    QCOMPARE(limit(), defaultMs);
    OrvConfig::setValue(key, 1500);
    QCOMPARE(limit(), 1500);
    // A text that is no number falls back to the default, just as a negative number does below.
    OrvConfig::setValue(key, QStringLiteral("soon"));
    QCOMPARE(limit(), defaultMs);
    OrvConfig::setValue(key, -5);
    QCOMPARE(limit(), defaultMs);
    // Zero falls back to the default too, so the setting cannot be used to switch a limit off; for
    // Qt's own transfer time-out, zero would mean none.
    OrvConfig::setValue(key, 0);
    QCOMPARE(limit(), defaultMs);
}

void TestOrvNetworkManager::downloadsFromTheDevicesAddress_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("fromPartner");
    QTest::addColumn<QString>("path");

    QTest::newRow("Ka420 from the update server") << 16 << false << kKa420Path;
    QTest::newRow("RK-M5 from the partner") << 17 << true << kRkm5Path;
    QTest::newRow("LP-7C from the partner") << 18 << true << kFocusPath;
    // An unknown type has an empty device path, which leaves "/download" with nothing after it.
    // The request is still sent.
    QTest::newRow("unknown device, bare download") << 0 << false << QStringLiteral("/download");
}

void TestOrvNetworkManager::downloadsFromTheDevicesAddress()
{
    QFETCH(int, deviceType);
    QFETCH(bool, fromPartner);
    QFETCH(QString, path);

    // Each device gets its own content: type 16 starts with 'G', 17 with 'H', 18 with 'I' and 0
    // with 'A'.
    const QByteArray firmware = firmwareBytes(4096, char('A' + deviceType % 10));
    HttpTestServer *serving = fromPartner ? m_partnerSite.get() : m_updateServer.get();
    HttpTestServer *other = fromPartner ? m_updateServer.get() : m_partnerSite.get();
    serving->serve(path, HttpTestServer::bytes(firmware));
    m_gimbal->m_deviceType = uchar(deviceType);

    m_client->downloadDeviceFirmware();
    QVERIFY(waitForDownloadEnd());

    QCOMPARE(serving->requests(), QStringList { path });
    // The other server must not have been asked at all, not even before the right one.
    QCOMPARE(other->requests(), QStringList());
    QCOMPARE(m_errors->count(), 0);
    QCOMPARE(m_firmware->count(), 1);
    // The signal's first argument carries the complete file.
    QCOMPARE(m_firmware->at(0).at(0).toByteArray(), firmware);
    QCOMPARE(m_client->downloadProgress(), 1.0);
    QCOMPARE(m_client->downloadProgressText(), QStringLiteral("100%"));
}

void TestOrvNetworkManager::downloadOutcome_data()
{
    QTest::addColumn<Response>("response");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("succeeds");

    const QByteArray firmware = firmwareBytes(64 * 1024);
    // Zero leaves the setting untouched, because downloadOutcome() stores only values above it.
    const int noTimeout = 0;

    QTest::newRow("plain answer") << HttpTestServer::bytes(firmware) << noTimeout << true;
    QTest::newRow("no Content-Length")
        << HttpTestServer::bytes(firmware, Fault::NoContentLength) << noTimeout << true;
    Response slow = HttpTestServer::bytes(firmware, Fault::SlowBody);
    // The 64 KiB body arrives in eight pieces, which gives the client several progress steps to
    // report.
    slow.chunkSize = 8 * 1024;
    QTest::newRow("slow body") << slow << noTimeout << true;
    QTest::newRow("redirect on the same server")
        << HttpTestServer::redirect("/real/ka420.orv") << noTimeout << true;
    // Whatever the server sends with 200 goes to the firmware reader,
    // which refuses what is no firmware file.
    QTest::newRow("html page with 200")
        << HttpTestServer::html("<html><body>Sign in first</body></html>") << noTimeout << true;
    // The limit is inclusive: a body of exactly kMaxBodySize passes, and the "oversized body" row
    // below shows that one byte more fails.
    QTest::newRow("exactly the largest file")
        << HttpTestServer::bytes(firmwareBytes(int(OrvNetworkManager::kMaxBodySize)))
        << noTimeout << true;

    QTest::newRow("404") << HttpTestServer::status(404) << noTimeout << false;
    QTest::newRow("500") << HttpTestServer::status(500) << noTimeout << false;
    QTest::newRow("reset mid-body") << HttpTestServer::bytes(firmware, Fault::ResetMidBody)
                                    << noTimeout << false;
    // The default transfer time-out of 30 seconds is longer than the 15 seconds downloadOutcome()
    // waits, so this row shortens it to 300 ms.
    QTest::newRow("stalled body, time-out")
        << HttpTestServer::bytes(firmware, Fault::StallMidBody) << 300 << false;
    QTest::newRow("oversized body")
        << HttpTestServer::bytes(firmwareBytes(int(OrvNetworkManager::kMaxBodySize) + 1))
        << noTimeout << false;
    // Here no header announces the size, so the excess can be noticed only by counting the bytes
    // as they arrive.
    QTest::newRow("oversized body without Content-Length")
        << HttpTestServer::bytes(firmwareBytes(int(OrvNetworkManager::kMaxBodySize) + 4096),
                                 Fault::NoContentLength)
        << noTimeout << false;
    QTest::newRow("redirect to another scheme")
        << HttpTestServer::redirect("ftp://127.0.0.1/ka420.orv") << noTimeout << false;
    // Nothing is served at the target, so the redirect is followed and the download fails there.
    QTest::newRow("redirect to a missing file")
        << HttpTestServer::redirect("/nothing/here.orv") << noTimeout << false;
}

void TestOrvNetworkManager::downloadOutcome()
{
    QFETCH(Response, response);
    QFETCH(int, timeoutMs);
    QFETCH(bool, succeeds);

    if (timeoutMs > 0)
        OrvConfig::setValue(QLatin1String(OrvSettingKeys::NetworkTransferTimeoutMs), timeoutMs);
    m_updateServer->serve(kKa420Path, response);
    const QByteArray redirected = firmwareBytes(2048, 'R');
    m_updateServer->serve(QStringLiteral("/real/ka420.orv"), HttpTestServer::bytes(redirected));
    // An answer with a location is a redirect, and then the file at its target is expected, not
    // the redirect's own body. The seed 'R' tells the two apart.
    const QByteArray expected = response.location.isEmpty() ? response.body : redirected;

    m_client->downloadDeviceFirmware();
    // The state has to change within the call, before any reply, because the refusal of a second
    // request depends on it.
    QVERIFY(m_client->isDownloading());
    QVERIFY(waitForDownloadEnd(15000));
    QVERIFY(!m_client->isDownloading());

    if (succeeds) {
        QCOMPARE(m_errors->count(), 0);
        QCOMPARE(m_toasts->count(), 0);
        QCOMPARE(m_firmware->count(), 1);
        QCOMPARE(m_firmware->at(0).at(0).toByteArray(), expected);
        QCOMPARE(m_client->downloadProgress(), 1.0);
    } else {
        QCOMPARE(m_firmware->count(), 0);
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_toasts->count(), 1);
        // The same text appears for each cause, whether error status, reset, time-out, size limit
        // or refused redirect.
        QCOMPARE(m_toasts->at(0).at(0).toString(), kNetworkError);
        // Progress returns to the start on failure, even after part of the body has arrived.
        QCOMPARE(m_client->downloadProgress(), 0.0);
        QCOMPARE(m_client->downloadProgressText(), QStringLiteral("0%"));
    }

    // Whatever the server said about the size, the page only ever saw
    // fractions from 0 to 1.
    QVERIFY(!m_progressSeen.isEmpty());
    // Qt reports a total of -1 when the size is unknown, and an empty start can make it 0 / 0.
    // Plain division would then give negative fractions or NaN.
    for (double seen : qAsConst(m_progressSeen))
        QVERIFY2(std::isfinite(seen) && seen >= 0 && seen <= 1, qPrintable(QString::number(seen)));
    for (const QString &text : qAsConst(m_progressTextsSeen)) {
        QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                     && !text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                     && !text.startsWith(QLatin1Char('-')),
                 qPrintable(text));
    }
}

void TestOrvNetworkManager::refusesUnsafeFirmwareAddresses_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("problem");

    // The three texts separate three decisions: the address is no web address, it is one but not
    // good enough for firmware, or there is none at all.
    const QString notWeb = QStringLiteral("which is not an http:// or https:// address");
    const QString notSecure = QStringLiteral("firmware is downloaded only from an https:// address");
    const QString missing = QStringLiteral("is not set in");
    // Plain HTTP is accepted for firmware only from this machine, which is why the loopback
    // servers of the other cases work while this host is refused.
    QTest::newRow("plain http to another host")
        << 17 << QStringLiteral("http://example.com/rk-m5.orv") << notSecure;
    QTest::newRow("ftp") << 17 << QStringLiteral("ftp://127.0.0.1/rk-m5.orv") << notWeb;
    QTest::newRow("local file") << 18 << QStringLiteral("file:///etc/passwd") << notWeb;
    // The scheme alone is not enough; without a host the address counts as no web address.
    QTest::newRow("https without a host") << 18 << QStringLiteral("https:///lp-7c.orv") << notWeb;
    QTest::newRow("not set") << 18 << QString() << missing;
    // Blank text is treated like a missing setting and not reported as a malformed address.
    QTest::newRow("only spaces") << 17 << QStringLiteral("   ") << missing;
    QTest::newRow("update server not set") << 16 << QString() << missing;
    QTest::newRow("update server over plain http elsewhere")
        << 16 << QStringLiteral("http://updates.example.com") << notSecure;
}

void TestOrvNetworkManager::refusesUnsafeFirmwareAddresses()
{
    QFETCH(int, deviceType);
    QFETCH(QString, address);
    QFETCH(QString, problem);

    // Follows the client's own choice of setting by device type: 17 and 18 have one each, and the
    // rest use the update server.
    const QString key = QLatin1String(deviceType == 17   ? OrvSettingKeys::Rkm5FirmwareUrl
                                      : deviceType == 18 ? OrvSettingKeys::FocusFirmwareUrl
                                                         : OrvSettingKeys::UpdateServerUrl);
    // Overwrites the working address from init(). Storing an empty text has to count as "not set".
    OrvConfig::setValue(key, address);
    m_gimbal->m_deviceType = uchar(deviceType);

    // The box names the setting, what is wrong with it, and the command
    // that mends it.
    DialogScript dialogs;
    dialogs.expectContaining(OrvDialogs::Kind::Warning, problem);
    // ignoreMessage() also demands that the line arrives: the case fails if the client refuses the
    // address without logging it.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^firmware address refused")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^setting")));
    m_client->downloadDeviceFirmware();

    // Refused at once, before any request.
    QVERIFY(!m_client->isDownloading());
    // No waiting here, since a refusal needs no network and must be complete when the call
    // returns.
    QCOMPARE(m_errors->count(), 1);
    QCOMPARE(m_firmware->count(), 0);
    QCOMPARE(m_client->downloadProgress(), 0.0);
    QVERIFY(dialogs.waitUntilDone());
    const QString text = dialogs.shown().at(0).text;
    QVERIFY2(text.contains(QStringLiteral("The setting ") + key), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("OrvAssistant --set-setting ") + key + QLatin1Char('=')),
             qPrintable(text));
    QCOMPARE(dialogs.shown().at(0).title, QStringLiteral("Setting needed"));
    // The box says it all; no "Network Error!" for a setting.
    QCOMPARE(m_toasts->count(), 0);
    // Connections are counted and not just requests, so even one that was opened and left unused
    // would be found.
    QCOMPARE(m_updateServer->connectionCount() + m_partnerSite->connectionCount(), 0);
}

void TestOrvNetworkManager::secondRequestWhileDownloadingIsIgnored()
{
    Response slow = HttpTestServer::bytes(firmwareBytes(16 * 1024), Fault::SlowBody);
    // Eight chunks at 40 ms intervals keep the download running for about 0.3 seconds, time enough
    // for the two extra requests.
    slow.chunkSize = 2048;
    slow.chunkIntervalMs = 40;
    m_updateServer->serve(kKa420Path, slow);

    m_client->downloadDeviceFirmware();
    // Waiting for the first request to arrive makes sure that the next two calls meet a download
    // that is really under way.
    QTRY_COMPARE(m_updateServer->requests().size(), 1);
    // Each refusal says so before anything is sent.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(kIgnored));
    // One ignoreMessage() covers one line, and two refusals follow, hence the second call.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(kIgnored));
    m_client->downloadDeviceFirmware();
    // The lower-level entry point has to refuse as well, even when it is given the path that is
    // already being fetched.
    m_client->startGetRequest(kKa420Path);
    QVERIFY(waitForDownloadEnd());

    QCOMPARE(m_updateServer->requests(), QStringList { kKa420Path });
    QCOMPARE(m_updateServer->connectionCount(), 1);
    QCOMPARE(m_firmware->count(), 1);
    QCOMPARE(m_errors->count(), 0);

    // Once it has ended, the next one starts.
    m_client->downloadDeviceFirmware();
    // Waits for a total of two, because waitForDownloadEnd() would return at once on account of
    // the first download.
    QTRY_COMPARE(m_firmware->count(), 2);
    QCOMPARE(m_updateServer->requests().size(), 2);
}

void TestOrvNetworkManager::secondClickOffersToCancel_data()
{
    QTest::addColumn<bool>("cancel");

    QTest::newRow("cancelled") << true;
    QTest::newRow("kept") << false;
}

void TestOrvNetworkManager::secondClickOffersToCancel()
{
    QFETCH(bool, cancel);

    const QByteArray firmware = firmwareBytes(16 * 1024);
    Response slow = HttpTestServer::bytes(firmware, Fault::SlowBody);
    // Sixteen chunks at 50 ms intervals take about 0.8 seconds, so the question is asked and
    // answered before the file is complete.
    slow.chunkSize = 1024;
    slow.chunkIntervalMs = 50;
    m_updateServer->serve(kKa420Path, slow);

    // The first click starts the download and asks nothing.
    DialogScript dialogs;
    m_client->requestDeviceFirmware();
    QVERIFY(m_client->isDownloading());
    QTRY_COMPARE(m_updateServer->requests().size(), 1);
    QVERIFY(dialogs.shown().isEmpty());

    // The answer is scripted before the second click, so that it is ready when the question opens.
    dialogs.expect(OrvDialogs::Kind::Question,
                   QStringLiteral("The firmware is still downloading. Cancel the download?"),
                   DialogScript::button(cancel ? QMessageBox::Yes : QMessageBox::No));
    m_client->requestDeviceFirmware();
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(dialogs.shown().at(0).buttons, QMessageBox::Yes | QMessageBox::No);

    QVERIFY(waitForDownloadEnd());
    // Neither answer may cause a second request: No lets the running download go on, and Yes only
    // ends it.
    QCOMPARE(m_updateServer->requests(), QStringList { kKa420Path });
    if (cancel) {
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_firmware->count(), 0);
        // A cancel by the user ends with downloadError, which resets the page, but without the
        // toast.
        QCOMPARE(m_toasts->count(), 0);
        QCOMPARE(m_client->downloadProgress(), 0.0);
    } else {
        QCOMPARE(m_errors->count(), 0);
        QCOMPARE(m_firmware->count(), 1);
        QCOMPARE(m_firmware->at(0).at(0).toByteArray(), firmware);
    }
    QVERIFY(!m_client->isDownloading());
}

void TestOrvNetworkManager::cancelEndsTheDownloadAsAFailure()
{
    // The stalled body keeps the download open for as long as the test needs, so the cancel cannot
    // come too late.
    m_updateServer->serve(kKa420Path,
                          HttpTestServer::bytes(firmwareBytes(64 * 1024), Fault::StallMidBody));
    m_client->downloadDeviceFirmware();
    // The server has the request and sends half of the body; the rest
    // never comes.
    QTRY_COMPARE(m_updateServer->requests().size(), 1);
    QVERIFY(m_client->isDownloading());
    m_client->cancelDownload();

    // The user asked for it: no error toast, but the page starts again.
    QCOMPARE(m_errors->count(), 1);
    QCOMPARE(m_toasts->count(), 0);
    QCOMPARE(m_firmware->count(), 0);
    QCOMPARE(m_client->downloadProgress(), 0.0);
    QVERIFY(!m_client->isDownloading());

    // Nothing to cancel any more.
    m_client->cancelDownload();
    QCOMPARE(m_errors->count(), 1);
}

void TestOrvNetworkManager::packedAnswersAreRefused_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QByteArray>("unpacked");

    QTest::newRow("firmware") << QStringLiteral("firmware") << firmwareBytes(64 * 1024);
    // 32 MiB that pack into some 32 KiB: far beyond the body limit once
    // unpacked, far below it as sent.
    QTest::newRow("firmware, packed beyond the limit")
        << QStringLiteral("firmware") << QByteArray(32 * 1024 * 1024, '\0');
    // Unpacked, this log and the release record below would be accepted, and 9.9.9 would count as
    // a new version. Unchanged state afterwards therefore means that they were refused before
    // being read.
    QTest::newRow("firmware log")
        << QStringLiteral("log") << logJson({ QStringLiteral("V9.9.9") });
    QTest::newRow("release record")
        << QStringLiteral("release") << QByteArray(R"({"version":"9.9.9","description":"d"})");
}

void TestOrvNetworkManager::packedAnswersAreRefused()
{
    QFETCH(QString, request);
    QFETCH(QByteArray, unpacked);

    const QString logPath = QStringLiteral("/v1/gimbal/ka420");
    const QString releasePath = QStringLiteral("/v1/gimbal/OrvAssistant");
    const Response packed = HttpTestServer::gzipped(unpacked);
    // Makes sure that the size limit cannot be what refuses the answer; only the encoding is left
    // as a reason.
    QVERIFY(packed.body.size() < OrvNetworkManager::kMaxBodySize);
    m_updateServer->serve(kKa420Path, packed);
    m_updateServer->serve(logPath, packed);
    m_updateServer->serve(releasePath, packed);
    // A QPointer turns null if the record is deleted, so a replaced record cannot go unnoticed.
    QPointer<AppInfoBean> record = m_client->appInfoBean();
    QSignalSpy logChanged(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);
    QSignalSpy recordChanged(m_client.get(), &OrvNetworkManager::appInfoBeanChanged);

    DebugLines lines;
    if (request == QLatin1String("firmware")) {
        m_client->downloadDeviceFirmware();
        QVERIFY(waitForDownloadEnd());
        QCOMPARE(m_firmware->count(), 0);
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_toasts->count(), 1);
        QCOMPARE(m_toasts->at(0).at(0).toString(), kNetworkError);
    } else if (request == QLatin1String("log")) {
        m_client->queryAllUpgradeLog();
        // A refused log emits no signal, so the test waits for the client's log line before it
        // checks that nothing changed.
        QVERIFY(lines.waitFor(kQueryFailed));
        QCOMPARE(logChanged.count(), 0);
        QCOMPARE(m_client->upgradeBeans()->count(), 0);
    } else {
        m_client->queryAppNewVersion();
        QVERIFY(lines.waitFor(kQueryFailed));
        QCOMPARE(recordChanged.count(), 0);
        QCOMPARE(m_client->appInfoBean(), record.data());
        QCOMPARE(record->hasNewApp(), false);
    }
    // The outcomes above would look the same after other failures; this line ties them to the
    // encoding.
    QCOMPARE(lines.count(QStringLiteral("answer refused: content encoding")), 1);

    // The client asked for the body as it is.
    QCOMPARE(m_updateServer->requestHeads().size(), 1);
    // Left alone, Qt asks for gzip itself and unpacks the answer unnoticed; an explicit
    // Accept-Encoding header turns both off. Header names ignore case, so the head is lowered
    // before it is searched.
    const QByteArray head = m_updateServer->requestHeads().at(0).toLower();
    QVERIFY2(head.contains("\r\naccept-encoding: identity"), head.constData());
    QVERIFY2(!head.contains("gzip"), head.constData());
}

void TestOrvNetworkManager::trickleEndsAtTheDeadline_data()
{
    QTest::addColumn<bool>("firmware");

    QTest::newRow("firmware") << true;
    QTest::newRow("firmware log") << false;
}

void TestOrvNetworkManager::trickleEndsAtTheDeadline()
{
    QFETCH(bool, firmware);

    // A byte every 20 ms keeps the transfer time-out from ever firing; the
    // whole would take over twenty minutes.
    Response trickle = HttpTestServer::bytes(firmwareBytes(64 * 1024), Fault::SlowBody);
    trickle.chunkSize = 1;
    trickle.chunkIntervalMs = 20;
    m_updateServer->serve(kKa420Path, trickle);
    m_updateServer->serve(QStringLiteral("/v1/gimbal/ka420"), trickle);
    // Five seconds of silence would be needed for the transfer time-out, while the deadline of 800
    // ms comes after some forty bytes. Only the deadline can end this request.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::NetworkTransferTimeoutMs), 5000);
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::NetworkDownloadDeadlineMs), 800);
    QSignalSpy logChanged(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);

    DebugLines lines;
    if (firmware) {
        m_client->downloadDeviceFirmware();
        QVERIFY(waitForDownloadEnd());
        QCOMPARE(m_firmware->count(), 0);
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_toasts->count(), 1);
        QCOMPARE(m_toasts->at(0).at(0).toString(), kNetworkError);
        QVERIFY(!m_client->isDownloading());
    } else {
        // The setting speaks of downloads, but the same deadline has to end log queries too.
        m_client->queryAllUpgradeLog();
        QVERIFY(lines.waitFor(kQueryFailed));
        QCOMPARE(logChanged.count(), 0);
    }
    // Both time limits end in the same signals, so the log line is what tells the deadline from
    // the transfer time-out.
    QCOMPARE(lines.count(QStringLiteral("request given up: not done by the download deadline")),
             1);
    QVERIFY(m_client->downloadProgress() < 1.0);
}

// Redirects to plain HTTP on an address that is not this machine's must be
// refused before any connection is made there. The case runs itself again
// in a network namespace of its own, whose loopback device also carries an
// address outside 127/8, so nothing can leave this machine whatever the
// client does.
void TestOrvNetworkManager::redirectToAnotherHostIsRefusedBeforeConnecting()
{
    // The variable decides which role the process plays: without it the program starts itself
    // again inside a namespace, with it the checks further down run.
    const QString address = qEnvironmentVariable(kNamespaceAddressVariable);
    if (address.isEmpty()) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kNamespaceAddressVariable), kNamespaceAddress);
        child.setProcessEnvironment(environment);
        // Brings unshare's own error text into `output`, where the skip condition below looks for
        // it.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Exit code 77 reports that the network could not be set up. A new namespace starts with
        // its loopback device down, so the script brings it up first. After `sh -c script`, "$0"
        // is this test program and "$@" the name of the case.
        const QString script = QStringLiteral(
            "command -v ip >/dev/null || exit 77; "
            "ip link set lo up && ip addr add %1/32 dev lo || exit 77; "
            "exec \"$0\" \"$@\"").arg(kNamespaceAddress);
        child.start(QStringLiteral("unshare"),
                    { QStringLiteral("-n"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                      QCoreApplication::applicationFilePath(),
                      QStringLiteral("redirectToAnotherHostIsRefusedBeforeConnecting") });
        // A system without unshare skips the case and does not fail it.
        if (!child.waitForStarted(10000))
            QSKIP("unshare is not available: no network namespace for this case");
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        // unshare itself reports 1 when the system does not permit it.
        if (child.exitCode() == 77
            || (child.exitCode() == 1 && output.startsWith("unshare: ")))
            QSKIP(qPrintable(QStringLiteral("no network namespace permitted here: ")
                             + QString::fromLocal8Bit(output.trimmed())));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        // QtTest also counts initTestCase and cleanupTestCase, which makes three. A child that
        // skipped the case would exit with 0 as well but report only two passed, so the exit code
        // is not enough.
        QVERIFY2(output.contains("Totals: 3 passed, 0 failed"), output.constData());
        // The parent ends here; all that follows runs only in the child.
        return;
    }

    // In the namespace: a second server on the other address.
    HttpTestServer elsewhere;
    QVERIFY(elsewhere.listen(QHostAddress(address)));
    const QByteArray target = elsewhere.baseUrl().toUtf8() + "/ka420.orv";
    QVERIFY(target.startsWith("http://" + address.toUtf8()));
    // The target really serves a firmware, so a client that followed the redirect would succeed
    // and be caught by the spies.
    elsewhere.serve(QStringLiteral("/ka420.orv"), HttpTestServer::bytes(firmwareBytes(2048)));
    elsewhere.serve(QStringLiteral("/log"), HttpTestServer::json(logJson({ QStringLiteral("V3") })));

    struct Case
    {
        const char *name;
        QList<QPair<QString, QByteArray>> hops; // path on this machine, where it sends on to
    };
    // The second case starts with a permitted hop, so the check has to be made again for each
    // redirect. In the third the target begins with "//" and takes its scheme, plain HTTP, from
    // the address that redirected.
    const QList<Case> cases {
        { "straight there", { { kKa420Path, target } } },
        { "after a redirect on this machine",
          { { kKa420Path, m_updateServer->baseUrl().toUtf8() + "/next" }, { "/next", target } } },
        { "as a path without a scheme",
          { { kKa420Path, "//" + target.mid(int(qstrlen("http://"))) } } },
    };
    for (const Case &c : cases) {
        m_updateServer->clearRoutes();
        m_updateServer->clearRequests();
        // waitForDownloadEnd() looks at totals, so without clearing the spies it would return at
        // once from the second case on.
        m_firmware->clear();
        m_errors->clear();
        m_toasts->clear();
        QStringList paths;
        for (const auto &hop : c.hops) {
            m_updateServer->serve(hop.first, HttpTestServer::redirect(hop.second));
            paths << hop.first;
        }

        DebugLines lines;
        m_client->downloadDeviceFirmware();
        QVERIFY2(waitForDownloadEnd(), c.name);
        QVERIFY2(lines.count(QStringLiteral("redirect refused:")) == 1, c.name);
        // Hops on this machine are followed in order up to the refused one.
        QCOMPARE(m_updateServer->requests(), paths);
        QCOMPARE(m_firmware->count(), 0);
        QCOMPARE(m_errors->count(), 1);
        QCOMPARE(m_toasts->count(), 1);
        // The central check: not even a connection was opened, let alone a request sent.
        QCOMPARE(elsewhere.connectionCount(), 0);
    }

    // The other server is there to be reached: the firmware log, which may
    // come over plain HTTP from anywhere, follows the same kind of
    // redirect to it.
    m_updateServer->serve(QStringLiteral("/v1/gimbal/ka420"),
                          HttpTestServer::redirect(elsewhere.baseUrl().toUtf8() + "/log"));
    QSignalSpy logChanged(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);
    // Proves that the zero counts above come from the refusal and not from an address nobody could
    // reach.
    m_client->queryAllUpgradeLog();
    QTRY_COMPARE(logChanged.count(), 1);
    QCOMPARE(versionsIn(m_client->upgradeBeans()), QStringList { QStringLiteral("V3") });
    QCOMPARE(elsewhere.requests(), QStringList { QStringLiteral("/log") });
}

void TestOrvNetworkManager::downloadFileDeletesNothing()
{
    // A file of the same name as the download in the working directory.
    QFile existing(QStringLiteral("ka420.orv"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    // Taken after the test's own file has been written, so any file the client adds or removes
    // makes the two listings differ.
    const QStringList before = QDir::current().entryList(QDir::Files);

    const QByteArray firmware = firmwareBytes(1024);
    m_updateServer->serve(QStringLiteral("/files/ka420.orv"), HttpTestServer::bytes(firmware));
    // Takes a path that is appended to the update server's address, independent of the connected
    // device.
    m_client->downloadFile(QStringLiteral("/files/ka420.orv"));
    QVERIFY(waitForDownloadEnd());

    QCOMPARE(m_updateServer->requests(), QStringList { QStringLiteral("/files/ka420.orv") });
    QCOMPARE(m_firmware->count(), 1);
    QCOMPARE(m_firmware->at(0).at(0).toByteArray(), firmware);
    // The download reaches the caller only as bytes in the signal; nothing is written to the
    // working directory.
    QCOMPARE(QDir::current().entryList(QDir::Files), before);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
}

void TestOrvNetworkManager::closingWithRequestsUnderWay()
{
    m_updateServer->serve(kKa420Path,
                          HttpTestServer::bytes(firmwareBytes(8192), Fault::StallMidBody));
    // Built in a lambda that is called on the spot, because the fault has to be added to a JSON
    // answer after it has been made.
    m_updateServer->serve(QStringLiteral("/v1/gimbal/ka420"), [] {
        Response stalled = HttpTestServer::json(logJson({ QStringLiteral("V1.0.0") }));
        stalled.fault = Fault::StallMidBody;
        return stalled;
    }());
    m_client->downloadDeviceFirmware();
    m_client->queryAllUpgradeLog();
    // Both requests must have reached the server, otherwise the client would be closed with
    // nothing under way.
    QTRY_COMPARE(m_updateServer->requests().size(), 2);

    QSignalSpy beans(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);
    // Destroys the client while two replies are half received. The spies are still connected at
    // that moment, so a failure emitted during destruction would be counted.
    m_client.reset();
    // Gives events left over from the aborted replies the chance to arrive after the client has
    // gone.
    QCoreApplication::processEvents();
    QCOMPARE(m_errors->count(), 0);
    QCOMPARE(beans.count(), 0);
}

void TestOrvNetworkManager::firmwareLogFollowsTheDevice_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("path");

    QTest::newRow("Ka420") << 16 << QStringLiteral("/v1/gimbal/ka420");
    QTest::newRow("RK-M5") << 17 << QStringLiteral("/v1/gimbal/rk-m5");
    QTest::newRow("LP-7C") << 18 << QStringLiteral("/v1/gimbal/focus");
}

void TestOrvNetworkManager::firmwareLogFollowsTheDevice()
{
    QFETCH(int, deviceType);
    QFETCH(QString, path);

    m_gimbal->m_deviceType = uchar(deviceType);
    // The path doubles as the version in the answer, so the list itself shows which log was
    // loaded.
    m_updateServer->serve(path, HttpTestServer::json(logJson({ path })));
    QSignalSpy changed(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);

    m_client->queryAllUpgradeLog();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(m_updateServer->requests(), QStringList { path });
    QCOMPARE(versionsIn(m_client->upgradeBeans()), QStringList { path });
    // The log comes from the update server even for devices 17 and 18, whose firmware comes from
    // the partner.
    QCOMPARE(m_partnerSite->requests(), QStringList());
}

void TestOrvNetworkManager::firmwareLogAnswers_data()
{
    QTest::addColumn<Response>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QStringList>("versions");

    // The entry that firmwareLogAnswers() loads before it serves the row's answer; failed replies
    // must leave it in place.
    const QStringList kept { QStringLiteral("V0.9.0") };
    QTest::newRow("array of two")
        << HttpTestServer::json(logJson({ QStringLiteral("V1.2.0"), QStringLiteral("V1.1.0") }))
        << true << QStringList { QStringLiteral("V1.2.0"), QStringLiteral("V1.1.0") };
    QTest::newRow("empty array") << HttpTestServer::json("[]") << true << QStringList();
    // A completed reply replaces the list whatever its body holds: a reported failure, broken JSON
    // or an HTML page all lead to an empty log. Only replies that fail as such, from the 404 row
    // on, keep the old entries.
    QTest::newRow("failed") << HttpTestServer::json(R"({"result":"failed"})") << true
                            << QStringList();
    QTest::newRow("invalid json") << HttpTestServer::json("[{\"version\":") << true
                                  << QStringList();
    QTest::newRow("html page with 200")
        << HttpTestServer::html("<html><body>Maintenance</body></html>") << true << QStringList();
    QTest::newRow("404") << HttpTestServer::status(404) << false << kept;
    QTest::newRow("500") << HttpTestServer::status(500) << false << kept;
    QTest::newRow("reset mid-body")
        << HttpTestServer::bytes(logJson({ QStringLiteral("V2.0.0") }).repeated(50),
                                 Fault::ResetMidBody)
        << false << kept;
    // Spaces between the brackets keep this a valid empty array, two bytes over the limit. If the
    // size were not checked, the list would be emptied and the row would fail.
    QByteArray huge = "[" + QByteArray(int(OrvNetworkManager::kMaxBodySize), ' ') + "]";
    QTest::newRow("oversized") << HttpTestServer::json(huge) << false << kept;
}

void TestOrvNetworkManager::firmwareLogAnswers()
{
    QFETCH(Response, answer);
    QFETCH(bool, replaced);
    QFETCH(QStringList, versions);

    const QString path = QStringLiteral("/v1/gimbal/ka420");
    m_updateServer->serve(path, HttpTestServer::json(logJson({ QStringLiteral("V0.9.0") })));
    QSignalSpy changed(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);
    // A first good answer fills the list, so that "kept" and "replaced by nothing" can be told
    // apart.
    m_client->queryAllUpgradeLog();
    QTRY_COMPARE(changed.count(), 1);

    m_updateServer->serve(path, answer);
    DebugLines lines;
    m_client->queryAllUpgradeLog();
    QTRY_COMPARE(m_updateServer->requests().size(), 2);
    // A replaced list announces itself by a signal; a kept one changes nothing, so there the log
    // line has to show that the reply was handled.
    if (replaced)
        QTRY_COMPARE(changed.count(), 2);
    else
        QVERIFY(lines.waitFor(kQueryFailed));

    QCOMPARE(changed.count(), replaced ? 2 : 1);
    QCOMPARE(versionsIn(m_client->upgradeBeans()), versions);
    // Queries for the log stay apart from the download: their failures raise neither its error
    // signal nor the toast.
    QCOMPARE(m_errors->count(), 0);
    QCOMPARE(m_toasts->count(), 0);
}

void TestOrvNetworkManager::newFirmwareLogReplacesTheOldAfterTellingQml()
{
    const QString path = QStringLiteral("/v1/gimbal/ka420");
    m_updateServer->serve(path, HttpTestServer::json(logJson({ QStringLiteral("V1.0.0"),
                                                               QStringLiteral("V0.9.0") })));
    QSignalSpy changed(m_client.get(), &OrvNetworkManager::upgradeBeansChanged);
    m_client->queryAllUpgradeLog();
    QTRY_COMPARE(changed.count(), 1);

    QmlObjectListModel *model = m_client->upgradeBeans();
    // QPointers follow the entries without owning them and turn null when they are deleted.
    QPointer<QObject> first = model->get(0);
    QPointer<QObject> second = model->get(1);
    QVERIFY(first && second);

    // While the model reports the change, the old entries still exist.
    bool oldAliveWhenTold = false;
    // Evaluated during the signal itself, when QML delegates may still read the old entries.
    connect(m_client.get(), &OrvNetworkManager::upgradeBeansChanged, this,
            [&] { oldAliveWhenTold = first && second; });
    QSignalSpy counts(model, &QmlObjectListModel::countChanged);

    m_updateServer->serve(path, HttpTestServer::json(logJson({ QStringLiteral("V1.1.0") })));
    m_client->queryAllUpgradeLog();
    QTRY_COMPARE(changed.count(), 2);

    QVERIFY(oldAliveWhenTold);
    // The model object stays the same and only its contents change, so views bound to it remain
    // valid.
    QCOMPARE(model, m_client->upgradeBeans());
    QCOMPARE(versionsIn(model), QStringList { QStringLiteral("V1.1.0") });
    // The two old entries are removed one at a time before the single new one is added.
    QCOMPARE(counts.count(), 3); // 1, 0, then 1 again
    QCOMPARE(counts.at(2).at(0).toInt(), 1);

    // The old entries were released for deferred deletion; this carries it out without returning
    // to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!second);
    QVERIFY(model->get(0));
}

void TestOrvNetworkManager::newVersionDecision_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("hasNewApp");

    QTest::newRow("same version") << QByteArray(R"({"version":"1.0.0","description":"d"})")
                                  << false;
    QTest::newRow("newer") << QByteArray(R"({"version":"1.0.1","description":"d"})") << true;
    // The decision is about being different, not about being higher: 0.9.9 against the running
    // 1.0.0 counts as new, and so does another spelling of the same number.
    QTest::newRow("older counts as new") << QByteArray(R"({"version":"0.9.9"})") << true;
    QTest::newRow("different spelling") << QByteArray(R"({"version":"V1.0.0"})") << true;
    QTest::newRow("empty") << QByteArray(R"({"version":""})") << true;
    // An absent version differs from 1.0.0 just as an empty one does.
    QTest::newRow("missing") << QByteArray(R"({"title":"t"})") << true;
    // A `result` other than "failed" does not stop the record from being read.
    QTest::newRow("other result") << QByteArray(R"({"result":"ok","version":"1.0.0"})") << false;
}

void TestOrvNetworkManager::newVersionDecision()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, hasNewApp);

    QPointer<AppInfoBean> previous = m_client->appInfoBean();
    QVERIFY(previous);
    // Before the first answer a client has a record already, and it reports no new version.
    QCOMPARE(previous->hasNewApp(), false);

    m_updateServer->serve(QStringLiteral("/v1/gimbal/OrvAssistant"), HttpTestServer::json(json));
    QSignalSpy recordChanged(m_client.get(), &OrvNetworkManager::appInfoBeanChanged);
    bool previousAliveWhenTold = false;
    // Listeners of the signal may still hold the old record, so it has to exist until they have
    // been told.
    connect(m_client.get(), &OrvNetworkManager::appInfoBeanChanged, this,
            [&] { previousAliveWhenTold = !previous.isNull(); });
    m_client->queryAppNewVersion();
    QTRY_COMPARE(recordChanged.count(), 1);

    QCOMPARE(m_updateServer->requests(), QStringList { QStringLiteral("/v1/gimbal/OrvAssistant") });
    AppInfoBean *record = m_client->appInfoBean();
    QVERIFY(record);
    // A new object is made for each answer. The old one is still alive here, so the two cannot
    // share an address by chance.
    QVERIFY(record != previous);
    QCOMPARE(record->hasNewApp(), hasNewApp);
    QVERIFY(previousAliveWhenTold);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!previous);
}

void TestOrvNetworkManager::releaseRecordKeptOnFailedAnswers_data()
{
    QTest::addColumn<Response>("answer");

    // Unlike the firmware log, a completed reply without a usable record changes nothing, so a
    // version found earlier stays on offer.
    QTest::newRow("failed") << HttpTestServer::json(R"({"result":"failed"})");
    // The version sits inside an array here, and only a plain object counts as a record.
    QTest::newRow("array") << HttpTestServer::json(R"([{"version":"2.0.0"}])");
    QTest::newRow("invalid json") << HttpTestServer::json(R"({"version":)");
    QTest::newRow("html page with 200") << HttpTestServer::html("<html></html>");
    QTest::newRow("404") << HttpTestServer::status(404);
    QTest::newRow("500") << HttpTestServer::status(500);
    QTest::newRow("reset mid-body")
        << HttpTestServer::bytes(QByteArray(R"({"version":"2.0.0","description":")")
                                     + QByteArray(20000, 'x') + "\"}",
                                 Fault::ResetMidBody);
}

void TestOrvNetworkManager::releaseRecordKeptOnFailedAnswers()
{
    QFETCH(Response, answer);

    m_updateServer->serve(QStringLiteral("/v1/gimbal/OrvAssistant"),
                          HttpTestServer::json(R"({"version":"2.0.0","description":"new"})"));
    QSignalSpy recordChanged(m_client.get(), &OrvNetworkManager::appInfoBeanChanged);
    // Starts from a record that reports a new version; a lost or replaced record would then be
    // visible.
    m_client->queryAppNewVersion();
    QTRY_COMPARE(recordChanged.count(), 1);
    AppInfoBean *record = m_client->appInfoBean();
    QCOMPARE(record->hasNewApp(), true);

    m_updateServer->serve(QStringLiteral("/v1/gimbal/OrvAssistant"), answer);
    // Watches the kept record itself, whose verdict must not be announced again by a failed query.
    QSignalSpy verdict(record, &AppInfoBean::hasNewAppChanged);
    DebugLines lines;
    m_client->queryAppNewVersion();
    QTRY_COMPARE(m_updateServer->requests().size(), 2);
    // Handled: either the reply failed or its body held no record.
    QVERIFY(QTest::qWaitFor([&] { return lines.count(kQueryFailed) + lines.count(kNoRecord) > 0; },
                            10000));

    QCOMPARE(recordChanged.count(), 1);
    // Neither the record nor its verdict may have signalled, so a page that shows the offer is not
    // disturbed.
    QCOMPARE(verdict.count(), 0);
    QCOMPARE(m_client->appInfoBean(), record);
    QCOMPARE(record->version(), QStringLiteral("2.0.0"));
    QCOMPARE(record->hasNewApp(), true);
}

void TestOrvNetworkManager::browserOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << QStringLiteral("https://example.com/manual.pdf") << true;
    QTest::newRow("http") << QStringLiteral("http://example.com/log.html") << true;
    // Schemes are compared without regard to case; QUrl lowers them when it parses the address.
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://example.com/") << true;
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/x") << false;
    QTest::newRow("mail") << QStringLiteral("mailto:someone@example.com") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    // Without a scheme this could be taken for a local file, so it is refused like the others.
    QTest::newRow("bare path") << QStringLiteral("/usr/bin/xterm") << false;
    QTest::newRow("no host") << QStringLiteral("https:///manual.pdf") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestOrvNetworkManager::browserOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    BrowserStandIn browser;
    const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"),
                                QStringLiteral("file"), QStringLiteral("ftp"),
                                QStringLiteral("mailto"), QStringLiteral("javascript") };
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &browser, "open");

    // For a refused address the client has to say so in its log; ignoreMessage() fails the case if
    // the line is missing.
    if (!opened)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^not an http")));
    m_client->openUrlWithBrowser(address);

    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    QCOMPARE(browser.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(browser.opened.at(0), QUrl(address));
}

void TestOrvNetworkManager::addressSettingsSayWhatIsMissing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("unreadableFile");
    QTest::addColumn<QString>("problem"); // empty: the browser opens it

    const QString manual = QLatin1String(OrvSettingKeys::ManualUrl);
    const QString log = QLatin1String(OrvSettingKeys::FirmwareLogUrl);
    QTest::newRow("manual") << manual << QStringLiteral("https://docs.example/manual.pdf") << false
                            << QString();
    QTest::newRow("firmware log") << log << QStringLiteral("https://docs.example/log.html")
                                  << false << QString();
    QTest::newRow("manual not set") << manual << QString() << false
                                    << QStringLiteral("is not set in");
    QTest::newRow("firmware log not set") << log << QString() << false
                                          << QStringLiteral("is not set in");
    QTest::newRow("not a web address") << log << QStringLiteral("file:///etc/passwd") << false
                                       << QStringLiteral("is not an http:// or https:// address");
    // A file that cannot be read must be reported as such and not as a setting nobody has made.
    QTest::newRow("settings file unreadable") << manual << QString() << true
                                              << QStringLiteral("cannot be read");
}

void TestOrvNetworkManager::addressSettingsSayWhatIsMissing()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, unreadableFile);
    QFETCH(QString, problem);

    // An empty value is not stored at all, so here "not set" means a missing key. In
    // refusesUnsafeFirmwareAddresses() it is an empty one.
    if (!value.isEmpty())
        OrvConfig::setValue(key, value);
    // init() has already written settings, so the file has to go before a folder can take its
    // name.
    if (unreadableFile) {
        // A folder where the file should be cannot be read, even by root.
        QFile::remove(OrvConfig::filePath());
        QVERIFY(QDir::current().mkdir(OrvConfig::filePath()));
    }

    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    DialogScript dialogs;
    if (!problem.isEmpty()) {
        dialogs.expectContaining(OrvDialogs::Kind::Warning, problem);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^setting")));
    }
    m_client->openAddressSetting(key);
    // With an empty script, as in the rows that open the browser, this has nothing to wait for and
    // must return true.
    QVERIFY(dialogs.waitUntilDone());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    if (problem.isEmpty()) {
        QCOMPARE(browser.opened, QList<QUrl> { QUrl(value) });
        // When the browser opens the address, no box may appear as well.
        QVERIFY(dialogs.shown().isEmpty());
        return;
    }
    QCOMPARE(browser.opened, QList<QUrl>());
    // Each problem text comes with the name of the setting and the command that sets it, up to the
    // equals sign where the value follows.
    const QString text = dialogs.shown().at(0).text;
    QVERIFY2(text.contains(QStringLiteral("The setting ") + key), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("OrvAssistant --set-setting ") + key + QLatin1Char('=')),
             qPrintable(text));
}

// Also the entry point of the child process in the namespace case, which passes that case's name
// as its only argument so that nothing else runs there.
QTEST_MAIN(TestOrvNetworkManager)

#include "tst_orvnetworkmanager.moc"

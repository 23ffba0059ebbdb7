// The connection and upgrade pages inside the main window, with the real
// controller, device state model, upgrade controller and HTTP client: what
// each device type shows, the download percentage, and a whole upgrade from
// a local file driven through the page's buttons against the emulated boot
// loader.

#include "quickitems.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/settingsmanager.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"
#include "protocol/devicetable.h"
#include "upgrade/orvnetworkmanager.h"
#include "upgrade/upgrademanager.h"

#include "bootloaderemulation.h"
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "twoboardgimbal.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// An HTTP server on the loopback that answers one request with a header
// announcing `total` bytes and then sends the body only as the test asks,
// so the download stands still at any fraction the test wants.
class TrickleServer : public QObject
{
public:
    explicit TrickleServer(qint64 total)
        : m_total(total)
    {
        // The newest connection replaces m_socket, so the class serves one client at a time.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this] { answerRequest(); });
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    bool headerSent() const { return m_headerSent; }
    // Since the request was read; -1 before.
    qint64 msSinceRequest() const
    {
        return m_sinceRequest.isValid() ? m_sinceRequest.elapsed() : -1;
    }

    // Needs a connected client, so call it only after headerSent() is true. The bytes add to those
    // already sent; keeping the sum within the announced total is up to the caller.
    void sendBody(qint64 bytes)
    {
        m_socket->write(QByteArray(int(bytes), '\x5A'));
        m_socket->flush();
    }

private:
    void answerRequest()
    {
        m_request += m_socket->readAll();
        if (m_headerSent || !m_request.contains("\r\n\r\n"))
            return;
        m_sinceRequest.start();
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                        "Connection: close\r\nContent-Length: "
                        + QByteArray::number(m_total) + "\r\n\r\n");
        m_socket->flush();
        m_headerSent = true;
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_request;
    qint64 m_total;
    bool m_headerSent = false;
    QElapsedTimer m_sinceRequest;
};

// Qt reports a reply's download progress at most once in this many
// milliseconds, counted from the request's start and from each report, and
// drops the reports in between: bytes that come sooner show only when more
// bytes follow.
constexpr qint64 kQtProgressReportIntervalMs = 100;

} // namespace

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void deviceTypeShapesThePages_data();
    void deviceTypeShapesThePages();
    void boardVersionUpdatesOnlyItsRow();
    void languageSwitchRelabelsInfoRows();
    void infoLabelsStayInTheirCells_data();
    void infoLabelsStayInTheirCells();
    void serverTextsArePlain();
    void downloadPercentText_data();
    void downloadPercentText();
    void upgradeFromLocalFileThroughButtons();

private:
    QQuickItem *item(const char *name) const;
    QQuickItem *itemIn(const char *parent, const char *name) const;
    QString text(QQuickItem *found) const;
    QString text(const char *name) const { return text(item(name)); }
    void setLink(bool connected, bool bootLoader);
    void setDeviceType(int type);
    void click(const char *name);

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    OrvGimbal *m_gimbal = nullptr;
    // The boxes each test expects; any other box fails it.
    std::unique_ptr<DialogScript> m_dialogs;
};

void TestPages::initTestCase()
{
    // The window opens without a box.
    DialogScript dialogs;
    orvApp()->_initQmlCommon();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(orvApp()->_initQmlAppEngine(m_engine.get()));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    QVERIFY(m_window);
    m_gimbal = gimbalController()->orvGimbal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPages::init()
{
    m_dialogs = std::make_unique<DialogScript>();
    m_gimbal->refreshGimbal();
    gimbalController()->settingsManager()->setLanguageId(SettingsManager::English);
}

void TestPages::cleanup()
{
    // Fails the test for an expected box that never opened.
    m_dialogs.reset();
}

void TestPages::cleanupTestCase()
{
    DialogScript dialogs;
    m_engine.reset();
}

QQuickItem *TestPages::item(const char *name) const
{
    // Looks at the visual tree only. Objects outside it, such as the detail dialog in
    // serverTextsArePlain(), need findChild().
    return findItem(m_window->contentItem(), QString::fromLatin1(name));
}

QQuickItem *TestPages::itemIn(const char *parent, const char *name) const
{
    // The version grids use the same cell names, "boardVersion0" for one, so the search has to
    // start inside the right parent. A missing parent gives null, as findItem() accepts a null
    // item.
    return findItem(item(parent), QString::fromLatin1(name));
}

QString TestPages::text(QQuickItem *found) const
{
    // A marker instead of an empty string, so a failed comparison tells a missing item from an
    // empty text.
    return found ? found->property("text").toString() : QStringLiteral("<missing>");
}

void TestPages::setLink(bool connected, bool bootLoader)
{
    // The QML notices the fields only through their signals. The connection flag goes first, so
    // the pages briefly see it together with the old boot flag.
    m_gimbal->m_isConnect = connected;
    emit m_gimbal->isConnectChanged(connected);
    m_gimbal->m_inBootLoaderMode = bootLoader;
    emit m_gimbal->inBootLoaderModeChanged();
}

void TestPages::setDeviceType(int type)
{
    // The type is stored in one byte, so values have to stay within 0 to 255.
    m_gimbal->m_deviceType = uchar(type);
    emit m_gimbal->deviceTypeChanged();
}

// A click as the user makes it, in the middle of the control.
void TestPages::click(const char *name)
{
    QQuickItem *target = item(name);
    QVERIFY2(target, name);
    // The click needs window coordinates, while the item knows only its own. An item of 100 by 40
    // placed at (20, 10) is clicked at (70, 30).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestPages::deviceTypeShapesThePages_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("serialShown");
    QTest::addColumn<bool>("focusMotor");

    QTest::newRow("16 maker's gimbal") << int(kMakerGimbalType) << "gimbal_product_420.png"
                                       << "BH68J8564" << false;
    QTest::newRow("17 partner's gimbal") << int(kPartnerGimbalType) << "gimbal_product_430.png"
                                         << "BH68J8564" << false;
    QTest::newRow("18 focus motor") << int(kFocusMotorDeviceType) << "focus_motor_product.png"
                                    << "CK79L9575" << true;
    QTest::newRow("other type") << 3 << "gimbal_product_420.png" << "BH68J8564" << false;
}

void TestPages::deviceTypeShapesThePages()
{
    QFETCH(int, deviceType);
    QFETCH(QString, picture);
    QFETCH(QString, serialShown);
    QFETCH(bool, focusMotor);

    // Both serial numbers are set to different values, so the one shown tells which the device
    // type selected.
    m_gimbal->m_snNumber = QStringLiteral("BH68J8564");
    emit m_gimbal->snNumberChanged();
    m_gimbal->m_focusSNNumber = QStringLiteral("CK79L9575");
    emit m_gimbal->focusSNNumberChanged();
    // The GCU version is checked twice on the upgrade page: it fills row 0 of a gimbal's software
    // grid and the single row of the focus motor.
    m_gimbal->m_gcuVersionSoft = QStringLiteral("V1.4.7");
    emit m_gimbal->GcuVersionSoftChanged();
    setDeviceType(deviceType);

    // The connection page: picture, serial number and the matching tips.
    setLink(true, false);
    QVERIFY(item("connectPageId")->isVisible());
    QVERIFY(item("productGimbal")->property("source").toUrl().toString().endsWith(picture));
    QCOMPARE(text("serialNumber"), serialShown);
    QVERIFY(item("serialNumber")->isVisible());
    // The two tip blocks exclude each other, so each row checks one as shown and the other as
    // hidden.
    QCOMPARE(item("upgradeFocusMotorRect")->isVisible(), focusMotor);
    QCOMPARE(item("upgradeGimbalRect")->isVisible(), !focusMotor);
    if (focusMotor) {
        QCOMPARE(text("focusMotorTip2"),
                 QStringLiteral("1.  Press and hold the Power Button on the Motor Unit for 3 "
                                "seconds.\nThe Motor Status Indicator will change from green "
                                "color into light blue color, which indicates the \"Upgrade "
                                "Mode\"."));
    } else {
        QCOMPARE(text("gimbalTip0"), QStringLiteral("Firmware Upgrade Procedures:"));
    }
    // Long tips wrap inside the tab instead of running past it.
    QQuickItem *tips = item("deviceUpgradeTips");
    QQuickItem *lastTip = item(focusMotor ? "focusMotorTip1" : "gimbalTip4");
    // A width of 0 would also fit inside the tab, so the tip must have some width as well.
    QVERIFY(lastTip->width() > 0 && lastTip->width() <= tips->width());

    // The upgrade page: seven-row grids for a gimbal, one "FFM" row for the
    // focus motor.
    setLink(true, true);
    QVERIFY(item("upgradePageId")->isVisible());
    QQuickItem *grids = item("upgradeInfoContent");
    QVERIFY(grids);
    // Waits until there is exactly one child, so the lookups below cannot land in the content of
    // another device type.
    QTRY_VERIFY(grids->childItems().size() == 1);
    if (focusMotor) {
        QCOMPARE(text(itemIn("upgradeInfoContent", "softwareRectBoard")), QStringLiteral("FFM"));
        QCOMPARE(text(itemIn("upgradeInfoContent", "softwareRectVersion")),
                 QStringLiteral("V1.4.7"));
        // The layout of the other kind of device must be absent and not just hidden.
        QVERIFY(!itemIn("upgradeInfoContent", "softwareRectGrid"));
    } else {
        QQuickItem *grid = itemIn("upgradeInfoContent", "softwareRectGrid");
        QVERIFY(grid);
        // The model's row count is there at once, while the cells come later. Seven rows have the
        // indexes 0 to 6, so the wait below is for the last one.
        QCOMPARE(grid->property("count").toInt(), 7);
        // The grid makes its cells when it is next laid out.
        QTRY_COMPARE(text(findItem(grid, QStringLiteral("boardName6"))), QStringLiteral("FFW"));
        QCOMPARE(text(findItem(grid, QStringLiteral("boardVersion0"))), QStringLiteral("V1.4.7"));
        QVERIFY(!itemIn("upgradeInfoContent", "softwareRectVersion"));
    }
}

void TestPages::boardVersionUpdatesOnlyItsRow()
{
    setDeviceType(kMakerGimbalType);
    setLink(true, true);
    QQuickItem *grid = itemIn("upgradeInfoContent", "hardwareRectGrid");
    QVERIFY(grid);
    QObject *model = qvariant_cast<QObject *>(grid->property("model"));
    QVERIFY(model);
    QSignalSpy changes(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));

    m_gimbal->m_pitVersionHard = QStringLiteral("V3.0.1");
    emit m_gimbal->PitVersionHardChanged();

    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).value<QModelIndex>().row(), 2);
    QTRY_VERIFY(findItem(grid, QStringLiteral("boardVersion2")));
    QQuickItem *pit = findItem(grid, QStringLiteral("boardVersion2"));
    QCOMPARE(text(pit), QStringLiteral("V3.0.1"));
    QCOMPARE(pit->property("colorText").toString(), QStringLiteral("white"));
    // A board without a version stands out in red.
    QQuickItem *imu = findItem(grid, QStringLiteral("boardVersion1"));
    QCOMPARE(text(imu), QStringLiteral("V0.0.0"));
    QCOMPARE(imu->property("colorText").toString(), QStringLiteral("red"));
}

void TestPages::languageSwitchRelabelsInfoRows()
{
    setLink(true, true);
    m_gimbal->setVersion(QStringLiteral("V2.3.4"));
    QCOMPARE(text("gimbalModelInfoName"), QStringLiteral("Model:"));
    QCOMPARE(text("loadFirmwareDateInfoName"), QStringLiteral("Firmware Data:"));
    QCOMPARE(text("workingModeInfo"), QStringLiteral("Upgrade Mode"));

    gimbalController()->settingsManager()->setLanguageId(SettingsManager::SimplifiedChinese);
    QCOMPARE(text("gimbalModelInfoName"), QStringLiteral("云台类型："));
    QCOMPARE(text("currentVersionInfoName"), QStringLiteral("当前版本："));
    QCOMPARE(text("workingModeInfoName"), QStringLiteral("工作模式："));
    // Here the value is translated along with its label, while the version below must stay as it
    // is.
    QCOMPARE(text("workingModeInfo"), QStringLiteral("升级模式"));
    QCOMPARE(text("currentVersionInfo"), QStringLiteral("V2.3.4"));
    // The button keeps its caption in a property of its own, `textStr`, so the text() helper does
    // not fit.
    QCOMPARE(item("startUpgradeBtnId")->property("textStr").toString(), QStringLiteral("开始升级"));
}

void TestPages::infoLabelsStayInTheirCells_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileVersion");
    QTest::addColumn<bool>("cutShort"); // the version's label has no room left

    for (const char *language : { "en_US", "ja_JP", "zh_CN", "zh_TW", "zh_HK" })
        QTest::newRow(language) << QString::fromLatin1(language) << "V3.4.5" << false;
    // A value that leaves the label only its own cell: the label elides.
    QTest::newRow("ja_JP, wide value")
        << "ja_JP" << "V3.4.5-20240315-release-candidate" << true;
}

// Every label of the device box paints inside its own cell, never over its
// value, whatever the language; a label that fits keeps the 150-wide cell.
void TestPages::infoLabelsStayInTheirCells()
{
    QFETCH(QString, language);
    QFETCH(QString, fileVersion);
    QFETCH(bool, cutShort);

    setDeviceType(kMakerGimbalType);
    setLink(true, true);
    m_gimbal->setVersion(QStringLiteral("V1.2.67"));
    m_gimbal->setLoadFirmwareVersion(fileVersion);
    m_gimbal->setLoadFirmwareStyle(QStringLiteral("Develop firmware"));
    m_gimbal->setLoadFirmwareDate(QStringLiteral("2024-03-15 09:30:00"));
    orvApp()->setLanguage(language);

    int checked = 0;
    for (const char *row : { "gimbalModelInfo", "currentVersionInfo", "loadFirmwareVersionInfo",
                             "loadFirmwareTypeInfo", "loadFirmwareDateInfo", "workingModeInfo" }) {
        QQuickItem *label = item(qPrintable(QLatin1String(row) + QLatin1String("Name")));
        QQuickItem *value = item(row);
        QVERIFY2(label && value, row);
        QQuickItem *painted = findItem(label, QStringLiteral("txContent"));
        QVERIFY(painted);
        const QString whole = text(label);
        QVERIFY2(!whole.isEmpty(), row);
        const qreal paintedWidth = painted->property("contentWidth").toReal();
        const QString where = QStringLiteral("%1 \"%2\": paints %3 in a cell of %4, value at %5")
                                  .arg(QLatin1String(row), whole)
                                  .arg(paintedWidth)
                                  .arg(label->width())
                                  .arg(value->x());
        QVERIFY2(painted->x() + paintedWidth <= label->width() + 0.5, qPrintable(where));
        QVERIFY2(label->x() + label->width() <= value->x(), qPrintable(where));
        QCOMPARE(painted->property("lineCount").toInt(), 1);
        if (label->implicitWidth() <= 150)
            QVERIFY2(qFuzzyCompare(label->width(), 150.0), qPrintable(where));
        // A label cut short says so, for its tool tip.
        QCOMPARE(label->property("truncated").toBool(),
                 label->implicitWidth() > label->width() + 0.5);
        if (qstrcmp(row, "loadFirmwareVersionInfo") == 0)
            QCOMPARE(label->property("truncated").toBool(), cutShort);
        ++checked;
    }
    QCOMPARE(checked, 6);

    // The version panels' titles stay inside their panels too.
    for (const char *panel : { "hardwareRect", "softwareRect", "fileVersionRect" }) {
        QQuickItem *box = itemIn("upgradeInfoContent", panel);
        QQuickItem *title = itemIn("upgradeInfoContent",
                                   qPrintable(QLatin1String(panel) + QLatin1String("Title")));
        QVERIFY2(box && title, panel);
        const QRectF inBox = title->mapRectToItem(box, title->boundingRect());
        QVERIFY2(inBox.left() >= 0 && inBox.right() <= box->width(),
                 qPrintable(QStringLiteral("%1 \"%2\" spans %3..%4 of %5")
                                .arg(QLatin1String(panel), text(title))
                                .arg(inBox.left())
                                .arg(inBox.right())
                                .arg(box->width())));
    }

    // Pointing at a label cut short shows its whole text.
    if (cutShort) {
        QQuickItem *label = item("loadFirmwareVersionInfoName");
        const QString whole = text(label);
        const auto shownElsewhere = [&] {
            std::function<bool(QQuickItem *)> search = [&](QQuickItem *at) {
                if (at == label || !at->isVisible())
                    return false;
                if (at->property("text").toString() == whole)
                    return true;
                const QList<QQuickItem *> children = at->childItems();
                return std::any_of(children.begin(), children.end(), search);
            };
            return search(m_window->contentItem());
        };
        QVERIFY(!shownElsewhere());
        const QPointF centre = label->mapToScene(QPointF(label->width() / 2, label->height() / 2));
        QTest::mouseMove(m_window, centre.toPoint());
        QTRY_VERIFY(shownElsewhere());
        QTest::mouseMove(m_window, QPoint(1, m_window->height() - 1));
        QTRY_VERIFY(!shownElsewhere());
    }
}

// Titles and descriptions come from the update server: markup in them is
// shown as the characters it is made of.
void TestPages::serverTextsArePlain()
{
    QQuickItem *page = item("upgradePageId");
    QVERIFY(page);
    QObject *detail = page->findChild<QObject *>(QStringLiteral("dialogDetail"));
    QVERIFY(detail);
    // Functions written in QML take their arguments as QVariant, so a plain QString argument would
    // not match.
    QVERIFY(QMetaObject::invokeMethod(detail, "setDescription",
                                      Q_ARG(QVariant, QStringLiteral("<b>bold</b>"))));
    QObject *description = page->findChild<QObject *>(QStringLiteral("descriptionId"));
    QVERIFY(description);
    // This is the check that matters for markup: the text property returns the same characters
    // whether or not they are rendered as rich text.
    QCOMPARE(description->property("textFormat").toInt(), int(Qt::PlainText));
    QCOMPARE(description->property("text").toString(), QStringLiteral("<b>bold</b>"));
    QObject *version = page->findChild<QObject *>(QStringLiteral("detailVersionTx"));
    QCOMPARE(version->property("textFormat").toInt(), int(Qt::PlainText));
}

void TestPages::downloadPercentText_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<QString>("shown");

    QTest::newRow("0") << qint64(10000) << qint64(0) << "0%";
    // 5 of 10000 bytes are 0.05 %, which is rounded up to one decimal and not cut off to 0.
    QTest::newRow("0.0005") << qint64(10000) << qint64(5) << "0.1%";
    // In floating point 0.29 * 100 falls just below 29, so cutting off digits would show 28.9 %.
    QTest::newRow("0.29") << qint64(100) << qint64(29) << "29%";
    QTest::newRow("0.5714") << qint64(10000) << qint64(5714) << "57.1%";
    QTest::newRow("1/3") << qint64(3) << qint64(1) << "33.3%";
    // Whole percentages are shown without a decimal, here and in the rows for 0 and 0.29.
    QTest::newRow("1") << qint64(2048) << qint64(2048) << "100%";
}

void TestPages::downloadPercentText()
{
    QFETCH(qint64, total);
    QFETCH(qint64, received);
    QFETCH(QString, shown);

    TrickleServer server(total);
    QVERIFY(server.listen());
    OrvConfig::setValue(QString::fromLatin1(OrvSettingKeys::UpdateServerUrl), server.baseUrl());
    setDeviceType(kMakerGimbalType);
    setLink(true, true);
    OrvNetworkManager *network = gimbalController()->networkManager();
    QCOMPARE(text("downloadProgressText"), QStringLiteral("0%"));

    network->downloadDeviceFirmware();
    QTRY_VERIFY(server.headerSent());
    // The header brings no report, so the body is reported once Qt's interval
    // has run from the request's start; the request was on its way before
    // the server read it.
    QTRY_VERIFY(server.msSinceRequest() > kQtProgressReportIntervalMs);
    if (received > 0)
        server.sendBody(received);
    // A whole body is taken as the firmware file, which this filler is not.
    if (received == total) {
        m_dialogs->expect(OrvDialogs::Kind::Information,
                          QStringLiteral("Incorrect file content, there is no valid header "
                                         "information in the file!"));
    }
    const double fraction = double(received) / double(total);
    QTRY_COMPARE(network->downloadProgress(), fraction);
    QCOMPARE(text("downloadProgressText"), shown);
    QCOMPARE(item("downloadProgressBar")->property("position").toDouble(), fraction);
    QVERIFY(m_dialogs->waitUntilDone());

    // A download given up starts the next one from nothing; a finished one
    // stays full.
    network->cancelDownload();
    QTRY_VERIFY(!network->isDownloading());
    OrvConfig::setValue(QString::fromLatin1(OrvSettingKeys::UpdateServerUrl), QString());
    QTRY_COMPARE(text("downloadProgressText"),
                 received < total ? QStringLiteral("0%") : QStringLiteral("100%"));
}

void TestPages::upgradeFromLocalFileThroughButtons()
{
    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("ttyUSB0"));
    device.identity().workingMode = 1;
    device.identity().deviceType = kMakerGimbalType;
    EmulatedBootloader *bootloader = EmulatedBootloader::of(device);
    QVERIFY(bootloader);
    TwoBoardGimbal::setUp(*bootloader);
    QVERIFY2(device.plugIn(fixture.pathOf(QStringLiteral("ttyUSB0"))),
             qPrintable(device.errorString()));

    // Found, identified and shown in boot-loader mode; the page asks the
    // boot loader for its boards, and says that five of them are missing
    // before it shows what runs on the other two.
    m_dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("Several boards are missing"));
    QTRY_VERIFY_WITH_TIMEOUT(item("upgradePageId")->isVisible(), 6000);
    QVERIFY(m_dialogs->waitUntilDone(6000));
    QQuickItem *hardware = itemIn("upgradeInfoContent", "hardwareRectGrid");
    QQuickItem *software = itemIn("upgradeInfoContent", "softwareRectGrid");
    QQuickItem *files = itemIn("upgradeInfoContent", "fileVersionRectGrid");
    QVERIFY(hardware && software && files);
    QTRY_COMPARE_WITH_TIMEOUT(text(findItem(hardware, QStringLiteral("boardVersion2"))),
                              QStringLiteral("V1.0.3"), 6000);
    QCOMPARE(text(findItem(hardware, QStringLiteral("boardVersion0"))), QStringLiteral("V1.0.1"));
    QTRY_COMPARE(text(findItem(software, QStringLiteral("boardVersion2"))), QStringLiteral("V1.1.3"));
    QVERIFY(item("loadFirmwareBtnId")->isEnabled());
    QVERIFY(!item("startUpgradeBtnId")->isEnabled());

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ka420.orv"));
    QVERIFY(TwoBoardGimbal::writePackage(file));

    // The file is taken without a word.
    m_dialogs->expect(OrvDialogs::Kind::OpenFile, QString(),
                      DialogScript::accepted(file));
    click("loadFirmwareBtnId");
    QVERIFY(m_dialogs->waitUntilDone());
    QTRY_VERIFY(item("startUpgradeBtnId")->isEnabled());
    QCOMPARE(text("loadFirmwareVersionInfo"), QStringLiteral("V3.4.5"));
    QCOMPARE(text("loadFirmwareTypeInfo"), QStringLiteral("Develop firmware"));
    QCOMPARE(text("loadFirmwareDateInfo"), m_gimbal->loadFirmwareDate());
    QCOMPARE(text(findItem(files, QStringLiteral("boardVersion0"))), QStringLiteral("V2.1.0"));
    QCOMPARE(text(findItem(files, QStringLiteral("boardVersion2"))), QStringLiteral("V2.1.2"));

    QSignalSpy progress(m_gimbal, &OrvGimbal::upgradeProgressValueChanged);
    click("startUpgradeBtnId");
    QVERIFY(!item("loadFirmwareBtnId")->isEnabled());
    QVERIFY(!item("startUpgradeBtnId")->isEnabled());
    m_dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("Successfully Installed!"));
    QVERIFY(m_dialogs->waitUntilDone(30000));

    // The bar went through the blocks to full.
    QVERIFY(progress.count() > 2);
    QQuickItem *bar = itemIn("upgradeInfoContent", "upgradePbId");
    QCOMPARE(bar->property("value").toInt(), 100);
    QCOMPARE(text(itemIn("upgradeInfoContent", "upgradeProgressText")), QStringLiteral("100%"));
    QCOMPARE(text("currentVersionInfo"), QStringLiteral("V3.4.5"));
    QCOMPARE(text(findItem(software, QStringLiteral("boardVersion0"))), QStringLiteral("V2.1.0"));
    QCOMPARE(text(findItem(software, QStringLiteral("boardVersion2"))), QStringLiteral("V2.1.2"));
    QTRY_VERIFY(item("startUpgradeBtnId")->isEnabled());
    QCOMPARE(bootloader->image(2), TwoBoardGimbal::image(2));
}

int main(int argc, char **argv)
{
    // Created before the test object and destroyed after it, since the tests reach the controller
    // through it.
    OrvApplication application(argc, argv);
    TestPages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pages.moc"

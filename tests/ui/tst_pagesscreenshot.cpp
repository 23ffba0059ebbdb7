// The connection page with a Ka420 in normal mode, the upgrade page with a
// firmware file loaded in each language, and the upgrade page halfway
// through an upgrade, as they are drawn on a real (virtual) X display,
// compared with reference pictures: a missing product picture, boxes in
// place of glyphs, a label painted over its value or a broken layout
// changes more pixels, or one spot more strongly, than the tolerance.
//
// Everything shown is fixed: the emulated device's serial date and
// versions, and the firmware file's date, versions and image sizes, so the
// boot loader that falls silent after a set number of blocks freezes the
// bar at the same percentage on every run.
//
// To renew the references after an intended change of the look, run the
// test with ORV_SCREENSHOT_OUTPUT set to a directory, look at the pictures
// it writes there, and copy them to tests/ui/reference.

#include "quickitems.h"
#include "imagedifference.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/settingsmanager.h"
#include "app/theme/fontsubstitutions.h"
#include "config/configsettings.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"
#include "protocol/devicetable.h"

#include "bootloaderemulation.h"
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "twoboardgimbal.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The boot loader stops answering after this many block commands: with two
// boards of TwoBoardGimbal::kImageBytes each the bar stands well inside the
// first half.
constexpr int kBlocksBeforeSilence = 5;

} // namespace

class TestPagesScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void connectPage();
    void upgradePageInEachLanguage_data();
    void upgradePageInEachLanguage();
    void upgradePageMidway();

private:
    QQuickItem *item(const char *name) const;
    QString text(QQuickItem *found) const;
    void click(const char *name);
    // Plugs in a Ka420 boot loader with two boards and loads a firmware
    // file for them from `folder` through the page's button.
    void loadFileIntoBootLoader(EmulatorFixture &fixture, const QTemporaryDir &folder,
                                int muteAfterBlocks, EmulatedBootloader *&bootloader);
    void compareWithReference(const QString &reference);

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    // The boxes each test expects; any other box fails it.
    std::unique_ptr<DialogScript> m_dialogs;
};

void TestPagesScreenshot::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");

    // The silent boot loader must keep the upgrade standing where it
    // stopped for as long as the test looks at it.
    OrvConfig::setValue(QStringLiteral("/config/upgrade_reply_timeout_ms"), 600000);
    // The window opens without a box.
    DialogScript dialogs;
    installFontSubstitutions();
    orvApp()->_initQmlCommon();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(orvApp()->_initQmlAppEngine(m_engine.get()));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    QVERIFY(m_window);
    m_window->resize(980, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPagesScreenshot::init()
{
    m_dialogs = std::make_unique<DialogScript>();
    gimbalController()->orvGimbal()->refreshGimbal();
    // Each case starts in English, with the header's choice showing it.
    QObject *languageBox = m_window->findChild<QObject *>(QStringLiteral("selectLanguageCb"));
    QVERIFY(languageBox);
    languageBox->setProperty("currentIndex", int(SettingsManager::English));
    gimbalController()->settingsManager()->setLanguageId(SettingsManager::English);
}

void TestPagesScreenshot::cleanup()
{
    // Fails the test for an expected box that never opened.
    m_dialogs.reset();
}

void TestPagesScreenshot::cleanupTestCase()
{
    DialogScript dialogs;
    m_engine.reset();
}

QQuickItem *TestPagesScreenshot::item(const char *name) const
{
    return findItem(m_window->contentItem(), QString::fromLatin1(name));
}

QString TestPagesScreenshot::text(QQuickItem *found) const
{
    return found ? found->property("text").toString() : QStringLiteral("<missing>");
}

// A click as the user makes it, in the middle of the control.
void TestPagesScreenshot::click(const char *name)
{
    QQuickItem *target = item(name);
    QVERIFY2(target, name);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestPagesScreenshot::compareWithReference(const QString &reference)
{
    const QString mismatch = screenshotMismatch(grabSettled(m_window),
                                                QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPagesScreenshot::connectPage()
{
    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("ttyUSB0"));
    device.identity().workingMode = 2;
    device.identity().deviceType = kMakerGimbalType;
    QVERIFY2(device.plugIn(fixture.pathOf(QStringLiteral("ttyUSB0"))),
             qPrintable(device.errorString()));

    // Found, identified and shown with its serial number in normal mode.
    QTRY_VERIFY_WITH_TIMEOUT(item("connectPageId") && item("connectPageId")->isVisible(), 6000);
    QTRY_VERIFY_WITH_TIMEOUT(!text(item("serialNumber")).isEmpty()
                                 && item("serialNumber")->isVisible(),
                             6000);
    QVERIFY(item("productGimbal")->property("source").toUrl().toString().endsWith(
        QStringLiteral("gimbal_product_420.png")));
    QVERIFY(item("upgradeGimbalRect")->isVisible());
    QCOMPARE(text(item("deviceSerialPortId")), fixture.pathOf(QStringLiteral("ttyUSB0")));

    // The terminal lives in a temporary directory whose name changes every
    // run; the picture shows the name a real cable gets. Only the label is
    // rewritten: the link watches its port by the name the device holds.
    item("deviceSerialPortId")->setProperty("text", QStringLiteral("/dev/ttyUSB0"));

    compareWithReference(QStringLiteral("connect_en.png"));
}

void TestPagesScreenshot::loadFileIntoBootLoader(EmulatorFixture &fixture,
                                                 const QTemporaryDir &folder,
                                                 int muteAfterBlocks,
                                                 EmulatedBootloader *&bootloader)
{
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("ttyUSB0"));
    device.identity().workingMode = 1;
    device.identity().deviceType = kMakerGimbalType;
    bootloader = EmulatedBootloader::of(device);
    QVERIFY(bootloader);
    TwoBoardGimbal::setUp(*bootloader);
    bootloader->faults.muteAfterBlocks = muteAfterBlocks;
    QVERIFY2(device.plugIn(fixture.pathOf(QStringLiteral("ttyUSB0"))),
             qPrintable(device.errorString()));

    // Five of the gimbal's boards are missing, and the page says so first.
    m_dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("Several boards are missing"));
    QTRY_VERIFY_WITH_TIMEOUT(item("upgradePageId") && item("upgradePageId")->isVisible(), 6000);
    QVERIFY(m_dialogs->waitUntilDone(6000));
    QQuickItem *content = item("upgradeInfoContent");
    QVERIFY(content);
    QQuickItem *hardware = findItem(content, QStringLiteral("hardwareRectGrid"));
    QVERIFY(hardware);
    QTRY_COMPARE_WITH_TIMEOUT(text(findItem(hardware, QStringLiteral("boardVersion2"))),
                              QStringLiteral("V1.0.3"), 6000);

    const QString file = folder.filePath(QStringLiteral("ka420.orv"));
    QVERIFY(TwoBoardGimbal::writePackage(file));

    m_dialogs->expect(OrvDialogs::Kind::OpenFile, QString(),
                      DialogScript::accepted(file));
    click("loadFirmwareBtnId");
    QVERIFY(m_dialogs->waitUntilDone());
    QTRY_VERIFY(item("startUpgradeBtnId")->isEnabled());
    QCOMPARE(text(item("loadFirmwareVersionInfo")), QStringLiteral("V3.4.5"));
}

void TestPagesScreenshot::upgradePageInEachLanguage_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("locale"); // empty: the one the choice loads
    QTest::addColumn<QString>("reference");

    QTest::newRow("en") << int(SettingsManager::English) << "" << "upgrade_en.png";
    QTest::newRow("ja_JP") << int(SettingsManager::Japanese) << "" << "upgrade_ja_JP.png";
    QTest::newRow("zh_CN") << int(SettingsManager::SimplifiedChinese) << ""
                           << "upgrade_zh_CN.png";
    QTest::newRow("zh_TW") << int(SettingsManager::TraditionalChinese) << ""
                           << "upgrade_zh_TW.png";
    // Hong Kong's translation comes from the system's locale only; the
    // choice in the header shows its family.
    QTest::newRow("zh_HK") << int(SettingsManager::TraditionalChinese) << "zh_HK"
                           << "upgrade_zh_HK.png";
}

// The boards, the loaded file and every label of the device box, each whole
// and beside its value.
void TestPagesScreenshot::upgradePageInEachLanguage()
{
    QFETCH(int, languageId);
    QFETCH(QString, locale);
    QFETCH(QString, reference);

    EmulatorFixture fixture;
    QTemporaryDir folder;
    EmulatedBootloader *bootloader = nullptr;
    loadFileIntoBootLoader(fixture, folder, -1, bootloader);
    if (QTest::currentTestFailed())
        return;

    // Picked in the header, as a user picks it.
    QObject *languageBox = m_window->findChild<QObject *>(QStringLiteral("selectLanguageCb"));
    QVERIFY(languageBox);
    languageBox->setProperty("currentIndex", languageId);
    QCOMPARE(int(gimbalController()->settingsManager()->languageId()), languageId);
    if (!locale.isEmpty())
        orvApp()->setLanguage(locale);

    compareWithReference(reference);
}

void TestPagesScreenshot::upgradePageMidway()
{
    EmulatorFixture fixture;
    QTemporaryDir folder;
    EmulatedBootloader *bootloader = nullptr;
    loadFileIntoBootLoader(fixture, folder, kBlocksBeforeSilence, bootloader);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *content = item("upgradeInfoContent");
    QVERIFY(content);

    click("startUpgradeBtnId");
    QTRY_VERIFY_WITH_TIMEOUT(bootloader->blockCommands() > kBlocksBeforeSilence, 10000);
    QQuickItem *bar = findItem(content, QStringLiteral("upgradePbId"));
    QVERIFY(bar);
    const int frozen = bar->property("value").toInt();
    QVERIFY2(frozen > 0 && frozen < 100, qPrintable(QString::number(frozen)));
    QVERIFY(!item("startUpgradeBtnId")->isEnabled());

    const QImage shot = grabSettled(m_window);
    // Still frozen where it was: the picture shows one moment, not a race.
    QCOMPARE(bar->property("value").toInt(), frozen);
    const QString mismatch = screenshotMismatch(shot, QStringLiteral(ORV_REFERENCE_DIR),
                                                QStringLiteral("upgrade_midway_en.png"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

int main(int argc, char **argv)
{
    prepareScreenshotRendering();
    OrvApplication application(argc, argv);
    TestPagesScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagesscreenshot.moc"

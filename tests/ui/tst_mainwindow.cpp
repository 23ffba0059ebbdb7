/*
 * Drives the real main window through its whole surface: pages, menu bar, dialogs, languages and
 * size limits. initTestCase() loads the window once and records what exists at that moment; the
 * tests then share this window, the controller and the gimbal object. init() puts link and
 * language back before each test, but menus and pages already made are not unmade, so the order of
 * the tests matters. Most tests write device state straight into the gimbal object, while
 * pluggedDeviceDrivesThePages() goes through an emulated device and the handshake.
 */
#include "quickitems.h"

#include "qmlwarnings.h"
#include "windowmenus.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/settingsmanager.h"
#include "protocol/devicetable.h"
#include "toast/stoast.h"
#include "engineering/parameterswindow.h"
#include "engineering/paramtoolsdialog.h"
#include "engineering/toolsdialog.h"
#include "link/orvgimbal.h"

#include "commandfamilies.h"
#include "dialogscript.h"
#include "emulatorfixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointer>
#include <QtTest>

#include <memory>

// The main window as the program loads it ("qrc:/qml/main.qml" through the
// application object), with the real controller and device state model.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this before every test function and again before every data row, so rows don't
    // inherit each other's link state.
    void init();
    void cleanupTestCase();

    void loadsWithoutComplaints();
    void startMakesOnlyWhatItShows();
    void pagesLoadOnTheirOwn_data();
    void pagesLoadOnTheirOwn();
    void pageFollowsTheLink_data();
    void pageFollowsTheLink();
    void linkLostReturnsToWelcome();
    void pluggedDeviceDrivesThePages_data();
    void pluggedDeviceDrivesThePages();
    void connectPageShowsTheDevice_data();
    void connectPageShowsTheDevice();
    void upgradePageShowsTheDevice();
    // QtTest runs the slots in the order they are declared. This one has to stay ahead of the
    // other tests that touch the menu bar, because it checks that the menus do not exist yet.
    void pointerOverTheBarMakesTheMenus();
    void keyboardOpensTheFirstMenuAndTriggersAnItem();
    void keyboardMovesBetweenMenusAndEscapeCloses();
    void menusShowWhatTheBuildAllows();
    void calibrationInBootLoaderOnlyToasts();
    void calibrationInNormalModeOpensAFreshWindow();
    void parameterToolsOnlyInNormalModeAndKept();
    void commandToolsMadeOnceAndKept();
    void languageSwitchRetranslates();
    void userPicksALanguage_data();
    void userPicksALanguage();
    void hiddenItemsStayHidden_data();
    void hiddenItemsStayHidden();
    void windowSizeLimits();

private:
    QQuickItem *item(const char *name) const;
    // Whether the item exists and is shown: pages and footer items are made
    // when first needed, so an item not yet made counts as hidden.
    bool shown(const char *name) const;
    QObject *object(const char *name) const;
    void setLink(bool connected, bool bootLoader);
    QString text(const char *name) const;
    // The titles the menu bar shows, from the left.
    QStringList menuTitles() const;
    // Opens the menu bar's menu titled `title` and returns its item `name`.
    QObject *menuItem(const QString &title, const char *name);
    // Gives the menu bar the keyboard (no key of its own does that).
    void focusMenuBar();

    // Filled once in initTestCase() and judged in loadsWithoutComplaints(), so a complaint fails a
    // test of its own and does not stop the others.
    QStringList m_loadWarnings;
    // What the window had made when its first frame was shown.
    QStringList m_madeAtStart;
    // Also the yardstick for pointerOverTheBarMakesTheMenus(), where the titles must survive the
    // change from plain titles to real menus.
    QStringList m_titlesAtStart;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to the engine and is gone once m_engine is reset.
    QQuickWindow *m_window = nullptr;
    OrvGimbal *m_gimbal = nullptr;
};

namespace {

// Pictures are judged by their own tests; here only the QML counts.
QStringList withoutMissingPictures(const QStringList &warnings)
{
    // With the picture folder built into the resources, a picture that cannot be opened is a real
    // complaint, and nothing is filtered. Without it, only the warnings about files under
    // qrc:/images/ are dropped.
    if (QFileInfo(QStringLiteral(":/images/Resource")).isDir())
        return warnings;
    QStringList kept;
    for (const QString &warning : warnings) {
        if (!warning.contains(QLatin1String("Cannot open: qrc:/images/")))
            kept << warning;
    }
    return kept;
}

// Reads the first label found inside the shared toast object. The object outlives a single toast,
// so the text tells what was set last, not whether a toast is on the screen now.
QString toastText()
{
    const QList<QLabel *> labels = SingleTonSToast::getInstance()->findChildren<QLabel *>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

} // namespace

void TestMainWindow::initTestCase()
{
    orvApp()->_initQmlCommon();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    {
        // The collector lives only in this block, so the list holds what loading the main file
        // caused and nothing from later steps.
        QmlWarningCollector warnings;
        QVERIFY(orvApp()->_initQmlAppEngine(m_engine.get()));
        m_loadWarnings = withoutMissingPictures(warnings.warnings());
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    QVERIFY(m_window);
    QCOMPARE(m_window->objectName(), QStringLiteral("rootWindow"));
    QVERIFY(gimbalController());
    m_gimbal = gimbalController()->orvGimbal();
    QVERIFY(m_gimbal);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Has to happen before any test runs, since the tests themselves cause these objects to be
    // made. The search goes by object name, so an object that exists but is hidden counts as made.
    for (const char *name : {"welcomeConnectContainer", "connectPageId", "upgradePageId",
                             "pellorContentRow", "appUpdateDialogId", "connectStateTx",
                             "tipsDriver", "downloadDriver", "welcome_user_center",
                             "welcome_setting", "windowManufactoryMenu", "windowHelpMenu",
                             "windowToolsMenu", "calibrationAndParameterItem",
                             "productionRecordsItem", "driverDocumentItem", "manualDocumentItem",
                             "commandToolsItem", "parameterToolsItem"}) {
        if (object(name))
            m_madeAtStart << QString::fromLatin1(name);
    }
    m_titlesAtStart = menuTitles();
}

void TestMainWindow::init()
{
    // The tests rely on this to start disconnected and in English; linkLostReturnsToWelcome()
    // checks that the same call brings the welcome page back.
    m_gimbal->refreshGimbal();
    gimbalController()->settingsManager()->setLanguageId(SettingsManager::English);
}

void TestMainWindow::cleanupTestCase()
{
    // Destroys the window while the application object still exists, as QML objects need it for
    // their teardown.
    m_engine.reset();
}

// Two trees are searched. The visual tree holds rows made by views and repeaters, which need not
// be QObject children of the window; the object tree holds items that are not placed in the scene
// at the moment, such as those of a closed menu.
QQuickItem *TestMainWindow::item(const char *name) const
{
    const QString wanted = QString::fromLatin1(name);
    if (QQuickItem *found = findItem(m_window->contentItem(), wanted))
        return found;
    return m_window->findChild<QQuickItem *>(wanted);
}

// isVisible() takes the parents into account, so an item inside a hidden page is not shown even if
// its own flag was never cleared.
bool TestMainWindow::shown(const char *name) const
{
    const QQuickItem *found = item(name);
    return found && found->isVisible();
}

// Unlike item(), this also finds objects that are not visual items, such as the menus. It sees
// only QObject descendants of the window.
QObject *TestMainWindow::object(const char *name) const
{
    return m_window->findChild<QObject *>(QString::fromLatin1(name));
}

// A name that is not found and an empty text both give an empty string. The callers compare with
// the text they expect, so a missing item still fails them.
QString TestMainWindow::text(const char *name) const
{
    QObject *found = item(name);
    if (!found)
        found = object(name);
    return found ? found->property("text").toString() : QString();
}

QStringList TestMainWindow::menuTitles() const
{
    QStringList titles;
    // A missing entry keeps its place as an empty title, so a comparison fails at the right
    // position instead of crashing.
    for (const QQuickItem *entry : windowMenuBarEntries(m_window))
        titles << (entry ? entry->property("text").toString() : QString());
    return titles;
}

// Null when the menu did not open or has no such item; the callers check the result before they
// use it.
QObject *TestMainWindow::menuItem(const QString &title, const char *name)
{
    QObject *opened = openWindowMenu(m_window, title);
    if (!opened)
        return nullptr;
    return opened->findChild<QObject *>(QString::fromLatin1(name));
}

void TestMainWindow::focusMenuBar()
{
    QQuickItem *bar = windowMenuBar(m_window);
    QVERIFY(bar);
    // The callers send key presses to the window right afterwards, and those reach the bar only
    // when it really holds the focus. Hence the wait.
    bar->forceActiveFocus();
    QTRY_VERIFY(bar->hasActiveFocus());
}

// Written the way the handshake writes it: the connection flag first.
void TestMainWindow::setLink(bool connected, bool bootLoader)
{
    // The fields are written directly and each signal is emitted by hand, as the bindings learn of
    // a change only through it. The pages therefore see both steps: going from disconnected in
    // normal mode to (true, true), they are first told of a connection in normal mode and only
    // then of the boot loader.
    m_gimbal->m_isConnect = connected;
    emit m_gimbal->isConnectChanged(connected);
    m_gimbal->m_inBootLoaderMode = bootLoader;
    emit m_gimbal->inBootLoaderModeChanged();
}

void TestMainWindow::loadsWithoutComplaints()
{
    QVERIFY2(m_loadWarnings.isEmpty(), qPrintable(m_loadWarnings.join('\n')));
}

void TestMainWindow::startMakesOnlyWhatItShows()
{
    // Without a device the first frame shows the welcome page: the device
    // pages, the new-version dialog and the items of other builds (the shop
    // row, the connection state, the driver notice, the account entries) are
    // made only when first needed. The menu bar shows its titles; its menus
    // wait for the pointer or the keyboard.
    QCOMPARE(m_madeAtStart, QStringList{QStringLiteral("welcomeConnectContainer")});
    // Two titles although three menus exist later: "Tools" is left out in the user build, as
    // menusShowWhatTheBuildAllows() checks.
    QCOMPARE(m_titlesAtStart, (QStringList{QStringLiteral("Product"), QStringLiteral("Help")}));
}

void TestMainWindow::pagesLoadOnTheirOwn_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("ConnectPage") << "qrc:/qml/Controls/ConnectPage.qml";
    QTest::newRow("UpgradePage") << "qrc:/qml/Controls/UpgradePage.qml";
}

void TestMainWindow::pagesLoadOnTheirOwn()
{
    QFETCH(QString, page);
    // Made before the component, so it catches complaints from compiling the file as well as from
    // creating the object.
    QmlWarningCollector warnings;
    QQmlComponent component(m_engine.get(), QUrl(page));
    // create() hands over an object without a parent, so the pointer has to delete it. On failure
    // it is null and the component's error text becomes the test's message.
    std::unique_ptr<QObject> created(component.create());
    QVERIFY2(created, qPrintable(component.errorString()));
    const QStringList complaints = withoutMissingPictures(warnings.warnings());
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
}

void TestMainWindow::pageFollowsTheLink_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("bootLoader");
    QTest::addColumn<QString>("page");

    QTest::newRow("disconnected") << false << false << "welcomeConnectContainer";
    // The boot-loader flag alone must not bring up the upgrade page; the connection decides first.
    QTest::newRow("disconnected, boot flag left") << false << true << "welcomeConnectContainer";
    QTest::newRow("normal mode") << true << false << "connectPageId";
    QTest::newRow("boot-loader mode") << true << true << "upgradePageId";
}

void TestMainWindow::pageFollowsTheLink()
{
    QFETCH(bool, connected);
    QFETCH(bool, bootLoader);
    QFETCH(QString, page);

    setLink(connected, bootLoader);
    // Checks the pages in both directions: the expected one must be shown and the other two must
    // not. For "normal mode" the comparison reads true == true for connectPageId and false ==
    // false for the others.
    for (const char *name : {"welcomeConnectContainer", "connectPageId", "upgradePageId"})
        QVERIFY2(shown(name) == (page == QLatin1String(name)), name);
    // Header and footer stay whatever the page.
    QVERIFY(object("headerId") && qobject_cast<QQuickItem *>(object("headerId"))->isVisible());
    QVERIFY(object("footerId") && qobject_cast<QQuickItem *>(object("footerId"))->isVisible());
}

void TestMainWindow::linkLostReturnsToWelcome()
{
    setLink(true, true);
    // Without this check the test could pass on a window that had never left the welcome page.
    QVERIFY(shown("upgradePageId"));
    m_gimbal->refreshGimbal();
    QVERIFY(shown("welcomeConnectContainer"));
    QVERIFY(!shown("upgradePageId"));
    QVERIFY(!shown("connectPageId"));
}

void TestMainWindow::pluggedDeviceDrivesThePages_data()
{
    QTest::addColumn<int>("workingMode");
    QTest::addColumn<QString>("page");

    // The numbers are what the device reports as its working mode in the handshake: 2 leads to the
    // connect page, 1 to the upgrade page.
    QTest::newRow("normal mode") << 2 << "connectPageId";
    QTest::newRow("boot-loader mode") << 1 << "upgradePageId";
}

void TestMainWindow::pluggedDeviceDrivesThePages()
{
    QFETCH(int, workingMode);
    QFETCH(QString, page);

    // Local to the test, so each row starts with a fresh device and leaves none behind for the
    // next.
    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("ttyUSB0"));
    // Installed before plugging in, so the device can answer as soon as the link finds it.
    installCommandFamilies(device);
    device.identity().workingMode = quint8(workingMode);
    QVERIFY2(device.plugIn(fixture.pathOf(QStringLiteral("ttyUSB0"))),
             qPrintable(device.errorString()));

    // Found by the link's own search, identified by the handshake.
    QTRY_VERIFY_WITH_TIMEOUT(m_gimbal->isConnect(), 5000);
    // The page may follow a little after the connection flag, because setLink()'s order applies
    // here too: connection first, mode second. The byte array is built anew on each try and lives
    // until the end of the expression.
    QTRY_VERIFY(shown(page.toLatin1().constData()));
    QVERIFY(!shown("welcomeConnectContainer"));

    // The cable is pulled: the welcome page returns.
    device.unplug();
    // Noticing the loss takes the link some time, so this waits up to five seconds. The two checks
    // after it need no wait of their own, as the pages change together.
    QTRY_VERIFY_WITH_TIMEOUT(shown("welcomeConnectContainer"), 5000);
    QVERIFY(!shown("connectPageId"));
    QVERIFY(!shown("upgradePageId"));
}

void TestMainWindow::connectPageShowsTheDevice_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("serialShown");
    QTest::addColumn<QString>("picture");

    // Both serial numbers are set in every row, so the expected one shows which of them the page
    // chose for the type. Type 5 stands for a type the program does not know: it gets the gimbal's
    // serial number and the same picture as the first row.
    QTest::newRow("maker's gimbal") << int(kMakerGimbalType) << "BH68J8564"
                                    << "gimbal_product_420.png";
    QTest::newRow("partner's gimbal") << int(kPartnerGimbalType) << "BH68J8564"
                                      << "gimbal_product_430.png";
    QTest::newRow("focus motor") << int(kFocusMotorDeviceType) << "CK79L9575"
                                 << "focus_motor_product.png";
    QTest::newRow("unknown device") << 5 << "BH68J8564" << "gimbal_product_420.png";
}

void TestMainWindow::connectPageShowsTheDevice()
{
    QFETCH(int, deviceType);
    QFETCH(QString, serialShown);
    QFETCH(QString, picture);

    setLink(true, false);
    m_gimbal->m_gimbalStyle = QStringLiteral("RK-M5");
    emit m_gimbal->gimbalStyleChanged();
    m_gimbal->m_gimbalSerialPort = QStringLiteral("/dev/ttyUSB0");
    emit m_gimbal->gimbalSerialPortChanged();
    m_gimbal->setVersion(QStringLiteral("V1.0.9"));
    m_gimbal->m_snNumber = QStringLiteral("BH68J8564");
    emit m_gimbal->snNumberChanged();
    m_gimbal->m_focusSNNumber = QStringLiteral("CK79L9575");
    emit m_gimbal->focusSNNumberChanged();
    // Set last, when both serial numbers are already in place, so the page has to choose again on
    // the change of type alone.
    m_gimbal->m_deviceType = uchar(deviceType);
    emit m_gimbal->deviceTypeChanged();

    // No waiting is needed: the signals above are delivered directly in this thread, and the
    // bindings have been evaluated when emit returns.
    QCOMPARE(text("deviceStyleId"), QStringLiteral("RK-M5"));
    QCOMPARE(text("deviceSerialPortId"), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(text("deviceVersionId"), QStringLiteral("V1.0.9"));
    QCOMPARE(text("workingMode"), QStringLiteral("Normal Mode"));
    QCOMPARE(text("serialNumber"), serialShown);
    QVERIFY(shown("serialNumber"));
    QVERIFY(object("productGimbal")->property("source").toUrl().toString().endsWith(picture));
}

void TestMainWindow::upgradePageShowsTheDevice()
{
    setLink(true, true);
    m_gimbal->setVersion(QStringLiteral("V2.3.4"));
    // English shows the boot loader as the upgrade mode.
    QCOMPARE(text("workingModeInfo"), QStringLiteral("Upgrade Mode"));
    QCOMPARE(text("currentVersionInfo"), QStringLiteral("V2.3.4"));
    // Compared with the gimbal's own value, since this test sets no style itself.
    QCOMPARE(text("gimbalModelInfo"), m_gimbal->gimbalStyle());
}

void TestMainWindow::pointerOverTheBarMakesTheMenus()
{
    // The pointer comes straight onto the "Help" title: the menus take the
    // titles' places under it, unchanged, and none opens.
    QVERIFY(!object("windowHelpMenu"));
    // The index counts the entries from the left: 0 is "Product", 1 is "Help".
    pointAtWindowMenuBar(m_window, 1);
    QTRY_VERIFY(object("windowHelpMenu"));
    QCOMPARE(menuTitles(), m_titlesAtStart);
    // Fetched only now, because the menus' entries have replaced the plain titles; pointers taken
    // earlier would refer to the replaced ones.
    const QList<QQuickItem *> entries = windowMenuBarEntries(m_window);
    QCOMPARE(entries.size(), 2);
    for (const char *menu : {"windowManufactoryMenu", "windowHelpMenu", "windowToolsMenu"})
        QVERIFY2(!object(menu)->property("visible").toBool(), menu);

    // The entries now under the pointer follow it.
    pointAtWindowMenuBar(m_window, 0);
    QTRY_VERIFY(entries.at(0)->property("highlighted").toBool());
    pointAtWindowMenuBar(m_window, 1);
    QTRY_VERIFY(entries.at(1)->property("highlighted").toBool());
    QVERIFY(!entries.at(0)->property("highlighted").toBool());
    // The middle of the bottom edge, well away from the bar, so the highlight has to go out.
    QTest::mouseMove(m_window, QPoint(m_window->width() / 2, m_window->height() - 2));
    QTRY_VERIFY(!entries.at(1)->property("highlighted").toBool());
    QVERIFY(!object("windowHelpMenu")->property("visible").toBool());
}

void TestMainWindow::keyboardOpensTheFirstMenuAndTriggersAnItem()
{
    // The first menu ever opened, from the keyboard: the bar takes the
    // keyboard, Right highlights "Product", Down opens it on its first item.
    focusMenuBar();
    QTest::keyClick(m_window, Qt::Key_Right);
    QTest::keyClick(m_window, Qt::Key_Down);
    QObject *menu = object("windowManufactoryMenu");
    QVERIFY(menu);
    // `opened` turns true only when the opening transition is over, and `visible` turns false only
    // when the closing one is. So the tests wait for `opened` after opening and for `visible`
    // after closing.
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(menu->property("currentIndex").toInt(), 0);
    auto *first = qobject_cast<QQuickItem *>(object("calibrationAndParameterItem"));
    auto *records = qobject_cast<QQuickItem *>(object("productionRecordsItem"));
    QVERIFY(first && records);
    QVERIFY(first->hasActiveFocus());
    // Opened at its full size: both items lie inside it.
    const qreal menuHeight = menu->property("height").toReal();
    // Fails with the measured height as its message, for example when the menu was sized before
    // its items were.
    QVERIFY2(menuHeight >= first->height() + records->height(), qPrintable(QString::number(menuHeight)));
    QVERIFY(records->height() > 0);

    // Down and Enter trigger "Production Records": the records password is
    // not set, so a box says how an administrator sets one.
    DialogScript dialogs;
    // The expectation has to stand before Return is pressed, because the box is answered by the
    // script and not by a person.
    dialogs.expectContaining(OrvDialogs::Kind::Information,
                             QStringLiteral("--set-secret records-password"));
    QTest::keyClick(m_window, Qt::Key_Down);
    QCOMPARE(menu->property("currentIndex").toInt(), 1);
    QVERIFY(records->hasActiveFocus());
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(dialogs.waitUntilDone());
    QTRY_VERIFY(!menu->property("visible").toBool());
    // Without the password the box is all that happens; the records window must not be made.
    QVERIFY(!gimbalController()->barcodeWindow());
}

void TestMainWindow::keyboardMovesBetweenMenusAndEscapeCloses()
{
    focusMenuBar();
    QTest::keyClick(m_window, Qt::Key_Right);
    QTest::keyClick(m_window, Qt::Key_Down);
    QObject *product = object("windowManufactoryMenu");
    QObject *help = object("windowHelpMenu");
    QVERIFY(product && help);
    QTRY_VERIFY(product->property("opened").toBool());

    // Right in an open menu opens the next one; Left comes back.
    QTest::keyClick(m_window, Qt::Key_Right);
    // Waiting for the next menu to be open is enough: by then the one before must already be gone,
    // and that is checked without a wait.
    QTRY_VERIFY(help->property("opened").toBool());
    QVERIFY(!product->property("visible").toBool());
    QTest::keyClick(m_window, Qt::Key_Left);
    QTRY_VERIFY(product->property("opened").toBool());
    QVERIFY(!help->property("visible").toBool());

    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!product->property("visible").toBool());
    QVERIFY(!help->property("visible").toBool());
}

void TestMainWindow::menusShowWhatTheBuildAllows()
{
    // A precondition: the titles expected below hold only for the user build.
    QVERIFY(gimbalController()->isUserAppUI());
    // The "Tools" menu is out of the bar while the user build is on, before
    // the menus are made and after.
    pointAtWindowMenuBar(m_window);
    QTRY_VERIFY(object("windowHelpMenu"));
    const QStringList expectedTitles = {QStringLiteral("Product"), QStringLiteral("Help")};
    QCOMPARE(menuTitles(), expectedTitles);
    QStringList titles;
    // Reads the title from the menu behind each entry, not from the entry's text, so an entry that
    // is bound to the wrong menu is noticed.
    for (const QQuickItem *entry : windowMenuBarEntries(m_window))
        titles << entry->property("menu").value<QObject *>()->property("title").toString();
    QCOMPARE(titles, expectedTitles);

    QObject *help = openWindowMenu(m_window, QStringLiteral("Help"));
    QVERIFY(help);
    // Absent, or made and hidden.
    QObject *driver = help->findChild<QObject *>(QStringLiteral("driverDocumentItem"));
    QVERIFY(!driver || !driver->property("visible").toBool());
    QCOMPARE(text("manualDocumentItem"), QStringLiteral("How to install the firmware"));
    // Closed and waited for, so the next test does not start with a menu that is still open or
    // fading out.
    QVERIFY(QMetaObject::invokeMethod(help, "close"));
    QTRY_VERIFY(!help->property("visible").toBool());
}

void TestMainWindow::calibrationInBootLoaderOnlyToasts()
{
    setLink(true, true);
    QObject *entry = menuItem(QStringLiteral("Product"), "calibrationAndParameterItem");
    QVERIFY(entry);
    // Emits the item's signal directly, so its handler runs as if the item had been chosen, with
    // no mouse position or transition to depend on.
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    QCOMPARE(toastText(), QStringLiteral("Only 'Normal Mode' can Open!"));
}

void TestMainWindow::calibrationInNormalModeOpensAFreshWindow()
{
    setLink(true, false);
    QObject *entry = menuItem(QStringLiteral("Product"), "calibrationAndParameterItem");
    QVERIFY(entry);
    // Holds only while no earlier test has opened this window; the boot-loader test before it must
    // have been turned away with a toast.
    QVERIFY(!gimbalController()->parametersWindow());
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    QPointer<QWidget> first = gimbalController()->parametersWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    // The QPointer clears itself when its window is destroyed. As no event loop runs between the
    // two triggers, the old window must be deleted at once, not by deleteLater().
    QVERIFY(!first);
    QVERIFY(gimbalController()->parametersWindow()->isVisible());
}

void TestMainWindow::parameterToolsOnlyInNormalModeAndKept()
{
    // Out of the bar in the user build, but made with the other menus.
    pointAtWindowMenuBar(m_window);
    QTRY_VERIFY(object("parameterToolsItem"));
    // Taken by name and triggered directly, since no title in the bar leads to it in this build.
    QObject *entry = object("parameterToolsItem");
    setLink(true, true);
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    QCOMPARE(toastText(), QStringLiteral("Only 'Normal Mode' can Open!"));
    // The refusal is tried first, while no dialog exists, so a null pointer here proves that
    // nothing was made.
    QVERIFY(!gimbalController()->paramToolsDialog());

    setLink(true, false);
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    QPointer<QWidget> dialog = gimbalController()->paramToolsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    dialog->close();
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    // The same address after closing means the dialog was only hidden. This is the opposite of the
    // calibration window, which is replaced on each call.
    QCOMPARE(gimbalController()->paramToolsDialog(), dialog.data());
    QVERIFY(dialog->isVisible());
}

void TestMainWindow::commandToolsMadeOnceAndKept()
{
    pointAtWindowMenuBar(m_window);
    QTRY_VERIFY(object("commandToolsItem"));
    QObject *entry = object("commandToolsItem");
    // In any device state: the console only watches the link.
    setLink(true, true);
    // Tried in boot-loader mode, where the parameter tools refuse to open.
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    QPointer<QWidget> console = gimbalController()->toolsDialog();
    QVERIFY(console);
    QVERIFY(console->isVisible());
    console->close();
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
    // Closing must not delete the console: the second trigger shows the same object again.
    QCOMPARE(gimbalController()->toolsDialog(), console.data());
    QVERIFY(console->isVisible());
}

void TestMainWindow::languageSwitchRetranslates()
{
    SettingsManager *settings = gimbalController()->settingsManager();
    QCOMPARE(menuTitles(), (QStringList{QStringLiteral("Product"), QStringLiteral("Help")}));
    QCOMPARE(text("appVersionNameId"), QStringLiteral("Version:"));

    settings->setLanguageId(SettingsManager::SimplifiedChinese);
    // Read straight after the switch, so the retranslation has to be finished when setLanguageId()
    // returns.
    QCOMPARE(menuTitles(), (QStringList{QStringLiteral("产品"), QStringLiteral("帮助")}));
    // The menus' items, made from their own file, keep the window's texts.
    pointAtWindowMenuBar(m_window);
    QTRY_VERIFY(object("productionRecordsItem"));
    QCOMPARE(menuTitles(), (QStringList{QStringLiteral("产品"), QStringLiteral("帮助")}));
    QCOMPARE(text("productionRecordsItem"), QStringLiteral("生产记录"));
    QCOMPARE(text("commandToolsItem"), QStringLiteral("命令工具"));
    QCOMPARE(text("appVersionNameId"), QStringLiteral("版本："));
    // The box still says English: a language set through the settings does not move the box's own
    // selection. userPicksALanguage() covers the other direction.
    QCOMPARE(object("selectLanguageCb")->property("displayText").toString(),
             QStringLiteral("English"));
    // The version itself is not a translated text.
    QCOMPARE(text("appVersionId"), QStringLiteral("V1.0.8"));

    settings->setLanguageId(SettingsManager::Japanese);
    // value(0) gives an empty string for an empty list, so a bar without titles fails the
    // comparison instead of running out of range.
    QCOMPARE(menuTitles().value(0), QStringLiteral("プロダクト"));
    QCOMPARE(text("appVersionNameId"), QStringLiteral("バージョン："));

    settings->setLanguageId(SettingsManager::English);
    QCOMPARE(menuTitles().value(0), QStringLiteral("Product"));
}

void TestMainWindow::userPicksALanguage_data()
{
    // The index serves twice, as the row in the box and as the language id the settings must
    // report.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("product");

    QTest::newRow("简体中文") << 0 << QStringLiteral("简体中文") << QStringLiteral("产品");
    QTest::newRow("繁體中文") << 1 << QStringLiteral("繁體中文") << QStringLiteral("產品");
    QTest::newRow("日本語") << 3 << QStringLiteral("日本語") << QStringLiteral("プロダクト");
}

void TestMainWindow::userPicksALanguage()
{
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QString, product);

    QObject *box = object("selectLanguageCb");
    QVERIFY(box);
    // The start language (English in the test's C locale) was applied.
    QCOMPARE(box->property("currentIndex").toInt(), int(SettingsManager::English));
    QVERIFY(!box->property("firstEnter").toBool());

    // Changing the property stands in for a click on a row; the settings and the menu titles must
    // follow from it alone.
    box->setProperty("currentIndex", index);
    QCOMPARE(int(gimbalController()->settingsManager()->languageId()), index);
    QCOMPARE(box->property("displayText").toString(), shown);
    QCOMPARE(menuTitles().value(0), product);

    // Put back through the box, because init() resets only the settings and the box does not
    // follow them. The next row would otherwise fail its check of the starting index.
    box->setProperty("currentIndex", int(SettingsManager::English));
    QCOMPARE(menuTitles().value(0), QStringLiteral("Product"));
}

void TestMainWindow::hiddenItemsStayHidden_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : {"pellorContentRow", "connectStateTx", "tipsDriver", "downloadDriver",
                             "welcome_user_center", "welcome_setting"})
        QTest::newRow(name) << QByteArray(name);
}

void TestMainWindow::hiddenItemsStayHidden()
{
    QFETCH(QByteArray, name);
    // Absent, or made and hidden.
    QQuickItem *hidden = item(name.constData());
    // An item that was never made passes. Only one that exists has to prove that it is hidden.
    if (!hidden)
        return;
    QVERIFY(!hidden->isVisible());
    QVERIFY(!hidden->property("visible").toBool());
}

void TestMainWindow::windowSizeLimits()
{
    QCOMPARE(m_window->minimumWidth(), 620);
    QCOMPARE(m_window->minimumHeight(), 580);

    // On a small screen 88 % of its height is less than the minimum.
    gimbalController()->setScreenHeight(600);
    // 88 % of 600 is 528, below the minimum height of 580, so the minimum wins and the two limits
    // never cross.
    QCOMPARE(m_window->maximumHeight(), 580);
    gimbalController()->setScreenHeight(1000);
    // 88 % of 1000 is 880, which is above the minimum and is used as it is.
    QCOMPARE(m_window->maximumHeight(), 880);
    QVERIFY(m_window->maximumWidth() >= 16777215 / 2);
}

int main(int argc, char **argv)
{
    // Hover as on a desktop with a mouse; the offscreen platform has it off.
    qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
    OrvApplication application(argc, argv);
    // Declared after the application, so it is destroyed before it, together with whatever it
    // still holds.
    TestMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "config/settingkeys.h"
#include "toast/stoast.h"
#include "config/configsettings.h"
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "postedevents.h"
#include "protocol/utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QStringList messages;

// Collects the text of Qt's messages, QML warnings included, for as long as it is installed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

// The application controller: the object graph it builds and owns, its
// properties, the toast it shows for QML, and its life inside the QML
// engine that creates and destroys it.
class TestGimbalController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsTheObjectGraph();
    void accessorFollowsTheControllersLife();
    void screenSizeWritesAlwaysAnnounce_data();
    void screenSizeWritesAlwaysAnnounce();
    void toastMessageShowsForTwoSeconds();
    void addressSettingRevealsOnlyAddresses_data();
    void addressSettingRevealsOnlyAddresses();
    void initUpgradeWiresDownloadsOnce();
    void refusedPortIsReportedOncePerPort();
    void engineOwnsTheControllerAndRetranslates();

private:
    // Each case has a working directory, and so a "./configs.ini", of its own.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Where the process stood before the case, restored by cleanup.
    QString m_previousDir;
};

void TestGimbalController::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestGimbalController::cleanup()
{
    // Runs after the case's local controller is gone, so the folder isn't removed while that
    // controller still exists.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestGimbalController::buildsTheObjectGraph()
{
    GimbalController controller;
    QCOMPARE(gimbalController(), &controller);
    QVERIFY(controller.orvGimbal());
    QVERIFY(controller.settingsManager());
    QVERIFY(controller.visualManager());
    QVERIFY(getPackInstance());
    QVERIFY(controller.isUserAppUI());
    QCOMPARE(controller.getSystemTag(), 1);
    QCOMPARE(controller.appName(), QCoreApplication::applicationName());
    QCOMPARE(controller.settingsManager()->languageId(), uchar(SettingsManager::English));

    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(controller.screenWidth(), desktop.width());
    QCOMPARE(controller.screenHeight(), desktop.height());

    // The records database opens its file in the home directory once the
    // start is finished, not before the window's first frame.
    const QString file = QDir::home().filePath(QStringLiteral("KessarDatabase.db"));
    QFile::remove(file);
    QVERIFY(!QFileInfo::exists(file));
    controller.finishStartUp();
    QVERIFY(QFileInfo::exists(file));
}

void TestGimbalController::accessorFollowsTheControllersLife()
{
    // Fails if an earlier case left a controller alive.
    QVERIFY(!gimbalController());
    // Declared outside the block so that the pointer can be compared after the first controller
    // has been destroyed.
    Utils *mirror = nullptr;
    {
        GimbalController first;
        QCOMPARE(gimbalController(), &first);
        mirror = getPackInstance();
        QVERIFY(mirror);
    }
    QVERIFY(!gimbalController());
    // The frame mirror is process-wide: a later controller keeps it.
    GimbalController second;
    QCOMPARE(getPackInstance(), mirror);
    QCOMPARE(gimbalController(), &second);
}

// One row for each property, since width and height have to follow the same rule.
void TestGimbalController::screenSizeWritesAlwaysAnnounce_data()
{
    QTest::addColumn<bool>("width");
    QTest::newRow("width") << true;
    QTest::newRow("height") << false;
}

void TestGimbalController::screenSizeWritesAlwaysAnnounce()
{
    QFETCH(bool, width);
    GimbalController controller;
    const char *property = width ? "screenWidth" : "screenHeight";
    // Both signals have the same member-pointer type, so one expression can choose between them.
    QSignalSpy announced(&controller, width ? &GimbalController::screenWidthChanged
                                            : &GimbalController::screenHeightChanged);
    const int current = controller.property(property).toInt();
    // Writes the value the property already has. This write must announce itself too, which is why
    // two writes give a count of 2 below.
    QVERIFY(controller.setProperty(property, current));
    QVERIFY(controller.setProperty(property, 1024));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(controller.property(property).toInt(), 1024);
}

void TestGimbalController::toastMessageShowsForTwoSeconds()
{
    GimbalController controller;
    QVERIFY(QMetaObject::invokeMethod(&controller, "toastMessage",
                                      Q_ARG(QString, QStringLiteral("Only Normal Mode"))));
    SToast *toast = SingleTonSToast::getInstance();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->duration(), 2000);
    QCOMPARE(toast->findChild<QLabel *>()->text(), QStringLiteral("Only Normal Mode"));
    // Two seconds and a 300 ms fade, with room for the fade to run slowly
    // on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 2000 + 300 + 3000);
}

// The last three keys are settings as well, but not addresses meant for QML, so they must read as
// empty even when they hold a value.
void TestGimbalController::addressSettingRevealsOnlyAddresses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("revealed");

    QTest::newRow("manual") << QString::fromLatin1(OrvSettingKeys::ManualUrl) << true;
    QTest::newRow("firmware log") << QString::fromLatin1(OrvSettingKeys::FirmwareLogUrl) << true;
    QTest::newRow("contact page") << QString::fromLatin1(OrvSettingKeys::ContactUrl) << true;
    QTest::newRow("records password")
        << QString::fromLatin1(OrvSettingKeys::RecordsPassword) << false;
    QTest::newRow("guard word") << QString::fromLatin1(OrvSettingKeys::FocusGuardWord) << false;
    QTest::newRow("firmware folder") << QStringLiteral("/config/orvane_loadfirmwares_path")
                                     << false;
}

void TestGimbalController::addressSettingRevealsOnlyAddresses()
{
    QFETCH(QString, key);
    QFETCH(bool, revealed);

    GimbalController controller;
    // Nothing is stored yet, so every key gives an empty text.
    QVERIFY(controller.addressSetting(key).isEmpty());
    // Each key gets a well-formed address, even those that stay hidden. The refusal can then only
    // come from the key and not from the look of the value.
    const QString value = QStringLiteral("https://docs.example.com/%1").arg(QTest::currentDataTag());
    OrvConfig::setValue(key, value);
    QCOMPARE(controller.addressSetting(key), revealed ? value : QString());
}

void TestGimbalController::initUpgradeWiresDownloadsOnce()
{
    GimbalController controller;
    QVERIFY(controller.upgradeManager());
    QCOMPARE(controller.property("upgradeManager").value<QObject *>(),
             static_cast<QObject *>(controller.upgradeManager()));

    // A download that is no firmware file gets one refusal box per delivery;
    // the script fails the test at any box it does not expect.
    const QString refusal = QStringLiteral(
        "Incorrect file content, there is no valid header information in the file!");
    const QByteArray download("not a firmware file");
    {
        // Not wired before the upgrade page asks for it.
        DialogScript dialogs;
        emit controller.networkManager()->downloadFinishedFirmware(download);
        QVERIFY(handlePostedEvents());
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Shown twice, wired once: the file is read once.
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, refusal);
    controller.initUpgrade();
    controller.initUpgrade();
    emit controller.networkManager()->downloadFinishedFirmware(download);
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(handlePostedEvents());
    QCOMPARE(dialogs.shown().size(), 1);
}

void TestGimbalController::refusedPortIsReportedOncePerPort()
{
    // Files nobody, not even root, may open for writing: to the link they
    // are ports whose access is refused.
    const QStringList forbidden{ QStringLiteral("/proc/sys/kernel/osrelease"),
                                 QStringLiteral("/proc/sys/kernel/ostype") };
    for (const QString &path : forbidden) {
        QFile probe(path);
        if (!QFile::exists(path) || probe.open(QIODevice::ReadWrite))
            QSKIP("no file here refuses write access");
    }
    EmulatorFixture ports;
    for (const QString &path : forbidden)
        ports.declarePath(path);

    DialogScript dialogs;
    for (const QString &path : forbidden) {
        dialogs.expectContaining(OrvDialogs::Kind::Warning,
                                 QStringLiteral("The serial port %1 cannot be opened").arg(path));
    }
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    struct RestoreHandler {
        QtMessageHandler handler;
        ~RestoreHandler() { qInstallMessageHandler(handler); }
    } restore{ previous };

    GimbalController controller;
    QVERIFY(dialogs.waitUntilDone());
    for (const OrvDialogs::Request &box : dialogs.shown()) {
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY(box.text.contains(QStringLiteral("dialout")));
    }

    // The search keeps coming back to both ports; the user is not told again.
    const auto attempts = [] {
        return messages.filter(QStringLiteral("cannot open serial port")).size();
    };
    const int attemptsSoFar = attempts();
    QTRY_VERIFY_WITH_TIMEOUT(attempts() >= attemptsSoFar + 2 * forbidden.size(), 5000);
    QVERIFY(handlePostedEvents());
    QCOMPARE(dialogs.shown().size(), forbidden.size());
}

void TestGimbalController::engineOwnsTheControllerAndRetranslates()
{
    // Held by pointer so that the case can destroy the engine at a chosen moment and watch what
    // goes with it.
    auto engine = std::make_unique<QQmlApplicationEngine>();
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const bool loaded = orvApp()->_initQmlAppEngine(engine.get());
    // Restored before the first check, since a failing check leaves the function at once.
    qInstallMessageHandler(previous);
    QVERIFY(loaded);
    QCOMPARE(engine->rootObjects().size(), 1);
    // The first language arrives while the window is being created; the
    // window's bindings are re-evaluated after it is complete, not inside.
    QVERIFY2(messages.filter(QStringLiteral("Binding loop")).isEmpty(),
             qPrintable(messages.join(QLatin1Char('\n'))));
    QCOMPARE(engine->rootObjects().first()->property("earlyText").toString(),
             QStringLiteral("English probe"));

    // The engine made this controller while loading, so the accessor is the way to reach it from
    // here.
    GimbalController *controller = gimbalController();
    QVERIFY(controller);
    QObject *label = engine->rootObjects().first()->findChild<QObject *>(
        QStringLiteral("probeLabel"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("English probe"));

    // A switch of language re-evaluates the texts on screen at once.
    controller->settingsManager()->setLanguageId(SettingsManager::Japanese);
    // Read without running the event loop, so the new text must be in place when setLanguageId
    // returns.
    QCOMPARE(label->property("text").toString(), QStringLiteral("日本語プローブ"));

    // A QPointer becomes null when its object is destroyed, so these show what the engine's end
    // takes with it.
    QPointer<GimbalController> watched(controller);
    QPointer<OrvGimbal> gimbal(controller->orvGimbal());
    // Destroying the engine must destroy the controller, and with it the device model. The raw
    // pointers controller and label are not to be used after this.
    engine.reset();
    QVERIFY(watched.isNull());
    QVERIFY(gimbal.isNull());
    QVERIFY(!gimbalController());
}

// Written out instead of using a Qt Test macro, because the cases need OrvApplication itself:
// engineOwnsTheControllerAndRetranslates calls orvApp().
int main(int argc, char *argv[])
{
    OrvApplication application(argc, argv);
    // Done once, before any case loads QML.
    application._initQmlCommon();
    TestGimbalController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gimbalcontroller.moc"

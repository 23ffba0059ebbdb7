// The HTTP client in its place in the program: created by the application
// controller with the shared device model and offered to QML as the
// controller's `networkManager`, its failure toast shown, its firmware log
// read by a QML view, the application's own version set for the new-version
// check, and a firmware downloaded from the update server written into the
// emulated device. Its types' QML registrations are checked with all the
// others in tst_qmlregistrations.

#include "bootloaderemulation.h"
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "httptestserver.h"
#include "orvfilewriter.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "protocol/devicetable.h"
#include "toast/stoast.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "upgrade/appinfobean.h"
#include "upgrade/orvnetworkmanager.h"
#include "upgrade/upgrademanager.h"

#include <QDir>
#include <QLabel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each case runs between init() and cleanup() in a temporary directory of its own.
// missingSettingIsExplained depends on that: it expects no update server to be configured although
// failedDownloadShowsTheToast, which runs before it, stored one.
class TestOrvNetworkController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void applicationVersionIsTheProjects();
    void controllerOffersTheClient();
    void failedDownloadShowsTheToast();
    void missingSettingIsExplained();
    void qmlViewShowsTheFirmwareLog();
    void onlineFirmwareUpgradesTheDevice();

private:
    // Returns null when the snippet does not compile or cannot be created, with the reasons
    // appended to `errors` if the caller passed it. The engine must outlive the returned object,
    // so callers declare it first.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml,
                                    QString *errors = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

std::unique_ptr<QObject> TestOrvNetworkController::create(QQmlEngine &engine,
                                                          const QByteArray &qml, QString *errors)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/snippet.qml")));
    std::unique_ptr<QObject> object(component.create());
    // Read after create(), so that errors from creating the object are collected along with those
    // from compiling it.
    if (errors) {
        for (const QQmlError &error : component.errors())
            *errors += error.toString() + QLatin1Char('\n');
    }
    return object;
}

void TestOrvNetworkController::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestOrvNetworkController::cleanup()
{
    // No event loop runs between cases, so objects given to deleteLater() would linger. They are
    // destroyed here while the case's directory is still the current one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The process steps out of the temporary directory before m_dir.reset() deletes it.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestOrvNetworkController::applicationVersionIsTheProjects()
{
    // Checked first because two empty strings would satisfy the comparison below.
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(ORV_APP_VERSION));
}

void TestOrvNetworkController::controllerOffersTheClient()
{
    QQmlEngine engine;
    QString errors;
    // The bindings are evaluated while the object is created, so a missing type, property or
    // singleton shows up as an error text or as a wrong value below. Declaring `client` with its
    // own type also makes the snippet depend on that type being registered.
    auto reader = create(engine,
                         "import QtQml 2.0\nimport GimbalController 1.0\n"
                         "QtObject {\n"
                         "  property OrvNetworkManager client: GimbalController.networkManager\n"
                         "  property QtObject beans: client.upgradeBeans\n"
                         "  property int entries: client.upgradeBeans.count\n"
                         "  property string progress: client.downloadProgressText\n"
                         "  property bool hasNewApp: client.appInfoBean.hasNewApp\n"
                         "}",
                         &errors);
    QVERIFY2(reader, qPrintable(errors));

    GimbalController *controller = gimbalController();
    QVERIFY(controller);
    OrvNetworkManager *client = controller->networkManager();
    QVERIFY(client);
    // Comparing addresses proves that QML holds the controller's own client and model, not other
    // instances of the same types.
    QCOMPARE(reader->property("client").value<QObject *>(), client);
    QCOMPARE(reader->property("beans").value<QObject *>(), client->upgradeBeans());
    QCOMPARE(reader->property("entries").toInt(), 0);
    QCOMPARE(reader->property("progress").toString(), QStringLiteral("0%"));
    QCOMPARE(reader->property("hasNewApp").toBool(), false);
}

void TestOrvNetworkController::failedDownloadShowsTheToast()
{
    // The update server has no firmware for the Ka420: 404.
    HttpTestServer server;
    QVERIFY(server.listen());
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::UpdateServerUrl), server.baseUrl());
    GimbalController controller;
    // Set before the download because the client derives the request path from the device type;
    // this one gives /download/ka420.
    controller.orvGimbal()->m_deviceType = kMakerGimbalType;
    QSignalSpy failed(controller.networkManager(), &OrvNetworkManager::downloadError);

    controller.networkManager()->downloadDeviceFirmware();

    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(server.requests(), QStringList { QStringLiteral("/download/ka420") });
    // The toast is one object for the whole process, so it is fetched from the singleton and not
    // from the controller. QTRY_COMPARE notices the failure shortly after it happens, while the
    // toast is still up.
    SToast *toast = SingleTonSToast::getInstance();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->duration(), 2000);
    QCOMPARE(toast->findChild<QLabel *>()->text(), QStringLiteral("Network Error!"));
}

void TestOrvNetworkController::missingSettingIsExplained()
{
    // No update server configured: the Ka420's download cannot start, and
    // the box says which setting to set and how.
    GimbalController controller;
    controller.orvGimbal()->m_deviceType = kMakerGimbalType;
    QSignalSpy failed(controller.networkManager(), &OrvNetworkManager::downloadError);
    QSignalSpy toasts(controller.networkManager(), &OrvNetworkManager::toastRequested);
    DialogScript dialogs;
    // The expected text ends at the equals sign, where the user's own address would follow. The
    // script is filled before the request because the refusal happens inside that call.
    dialogs.expectContaining(OrvDialogs::Kind::Warning,
                             QStringLiteral("OrvAssistant --set-setting /server/update_url="));

    controller.networkManager()->requestDeviceFirmware();

    // Compared without waiting: a download that cannot start must report its failure before
    // requestDeviceFirmware() returns.
    QCOMPARE(failed.count(), 1);
    QVERIFY(dialogs.waitUntilDone());
    // The box, not "Network Error!".
    QCOMPARE(toasts.count(), 0);
}

void TestOrvNetworkController::qmlViewShowsTheFirmwareLog()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::UpdateServerUrl), server.baseUrl());
    // The second entry has no `created` on purpose, to show what a missing field looks like in the
    // view.
    server.serve(QStringLiteral("/v1/gimbal/focus"),
                 HttpTestServer::json(R"([{"title":"Smoother","version":"V2.1.0","created":"2024-03-01T08:00:00Z"},
                                          {"title":"First","version":"V2.0.0"}])"));

    GimbalController controller;
    controller.orvGimbal()->m_deviceType = kFocusMotorDeviceType;
    QQmlEngine engine;
    // The name has to be in the context before the view is created, since the view's bindings look
    // it up then.
    engine.rootContext()->setContextProperty(QStringLiteral("client"),
                                             controller.networkManager());
    QString errors;
    auto view = create(engine,
                       "import QtQml 2.12\nimport QtQml.Models 2.12\n"
                       "Instantiator {\n"
                       "  model: client.upgradeBeans\n"
                       "  delegate: QtObject {\n"
                       "    property string line: object.version + ' ' + object.title + ' '\n"
                       "                          + object.created.split('T')[0]\n"
                       "  }\n"
                       "}",
                       &errors);
    QVERIFY2(view, qPrintable(errors));
    QCOMPARE(view->property("count").toInt(), 0);

    controller.networkManager()->queryAllUpgradeLog();
    // The view was built on an empty model, so reaching two delegates proves that the model
    // announces its new entries to QML.
    QTRY_COMPARE(view->property("count").toInt(), 2);

    QStringList lines;
    for (int i = 0; i < 2; ++i) {
        QObject *delegate = nullptr;
        // Instantiator has no public C++ class, so its objectAt() is called by name through the
        // meta-object.
        QVERIFY(QMetaObject::invokeMethod(view.get(), "objectAt", Q_RETURN_ARG(QObject *, delegate),
                                          Q_ARG(int, i)));
        lines << delegate->property("line").toString();
    }
    // Splitting at "T" turns 2024-03-01T08:00:00Z into 2024-03-01. The second entry shows the
    // record's default text, created_, which has no capital T and so stays whole.
    QCOMPARE(lines, (QStringList { QStringLiteral("V2.1.0 Smoother 2024-03-01"),
                                   QStringLiteral("V2.0.0 First created_") }));
    // The view goes while the engine and the client that its bindings read still exist.
    view.reset();
}

// What the README shows: a package made with the package writer, served by
// the local update server, fetched with "Online Firmware" and written board
// by board into the emulated boot loader, which rebuilds the same images.
void TestOrvNetworkController::onlineFirmwareUpgradesTheDevice()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("ttyUSB0"));
    device.identity().workingMode = 1;
    device.identity().deviceType = kMakerGimbalType;
    EmulatedBootloader *bootloader = EmulatedBootloader::of(device);
    QVERIFY(bootloader);
    // Every board is there; the package brings two of them.
    bootloader->boardMask = 0x7F;
    // Identity and board mask are filled in before this, so the host cannot see a half-configured
    // device.
    QVERIFY2(device.plugIn(emulators.pathOf(QStringLiteral("ttyUSB0"))),
             qPrintable(device.errorString()));

    OrvPackage package;
    package.type = QStringLiteral("fw_use");
    package.deviceCode = firmwareCodeOf(kMakerGimbalType);
    package.date = QStringLiteral("20261219000000");
    package.packageVersion = 1002068;
    QByteArray images[2];
    for (int i = 0; i < 2; ++i) {
        // The list index and the board number differ: images[0] belongs to board 0 and images[1]
        // to board 2.
        const int board = i * 2;
        images[i] = QByteArray(3 * 2048, Qt::Uninitialized);
        // The term k * 31 repeats every 256 bytes, so by itself it would make the three 2048-byte
        // blocks equal. Adding 7 per block and 101 per board tells them apart: board 0's blocks
        // begin with 0, 7 and 14, board 2's first with 202. A swapped or repeated block then fails
        // the final comparison.
        for (int k = 0; k < images[i].size(); ++k)
            images[i][k] = char((k * 31 + k / 2048 * 7 + board * 101) & 0xFF);
        package.images << OrvBoardImage { board, images[i], 1002068u + quint32(board),
                                          0xC0DE0000u + quint32(board), 0 };
    }
    QString error;
    // An empty result means that the package could not be built; `error` then says why.
    const QByteArray file = buildOrvFile(package, &error);
    QVERIFY2(!file.isEmpty(), qPrintable(error));

    HttpTestServer server;
    QVERIFY(server.listen());
    server.serve(QStringLiteral("/download/ka420"), HttpTestServer::bytes(file));
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::UpdateServerUrl), server.baseUrl());

    DialogScript dialogs;
    GimbalController controller;
    OrvGimbal *gimbal = controller.orvGimbal();
    // Nothing here opens a port: the controller has to find the emulated device and connect by
    // itself.
    QTRY_VERIFY_WITH_TIMEOUT(gimbal->isConnect(), 6000);
    QCOMPARE(int(gimbal->deviceType()), 16);
    // The upgrade page's first showing.
    controller.initUpgrade();
    QSignalSpy boards(gimbal, &OrvGimbal::GcuVersionHardChanged);
    controller.upgradeManager()->resetUpgrade();
    // wait() accepts only signals that arrive while it runs, so the board versions must come from
    // the event loop after resetUpgrade() has returned.
    QVERIFY(boards.wait(6000));

    controller.networkManager()->requestDeviceFirmware();
    // The test does not hand the file over; the upgrade manager becomes ready only if the finished
    // download reaches it through the controller.
    QTRY_VERIFY_WITH_TIMEOUT(controller.upgradeManager()->canStartUpgrade(), 10000);
    QCOMPARE(server.requests(), QStringList { QStringLiteral("/download/ka420") });
    QCOMPARE(controller.networkManager()->downloadProgress(), 1.0);

    dialogs.expectContaining(OrvDialogs::Kind::Information, QStringLiteral("Success"));
    controller.upgradeManager()->startUpgrade();
    QVERIFY(dialogs.waitUntilDone(60000));

    QCOMPARE(bootloader->image(0), images[0]);
    QCOMPARE(bootloader->image(2), images[1]);
    // With both images right, a count of two shows that the boards missing from the package were
    // left alone.
    QCOMPARE(bootloader->acceptedBoards().size(), 2);
}

// QTEST_MAIN would create a plain application object. The cases need the program's own, with its
// version and its QML set-up in place before the first of them runs.
int main(int argc, char *argv[])
{
    OrvApplication application(argc, argv);
    application._initQmlCommon();
    TestOrvNetworkController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvnetworkcontroller.moc"

#include "app/orvapplication.h"

#include "app/gimbalcontroller.h"
#include "qmlmodel/qmlobjectlistmodel.h"
#include "app/settingsmanager.h"
#include "engineering/parametersmanager.h"
#include "link/orvgimbal.h"
#include "link/visualdevicemanager.h"
#include "upgrade/appinfobean.h"
#include "upgrade/gimbalupgradebean.h"
#include "upgrade/orvnetworkmanager.h"
#include "upgrade/upgrademanager.h"

#include "app/theme/carriedfonts.h"
#include "app/theme/fontsubstitutions.h"
#include "app/theme/screenpalette.h"
#include "app/theme/screentoolscontroller.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

OrvApplication *s_application = nullptr;

// QML reports this text when a document tries to create one of the types registered as
// uncreatable.
const QString kUncreatableReason = QStringLiteral("Reference only");

// The window's first frame is drawn before the controller opens what that
// frame does not need. frameSwapped comes from the render thread when there
// is one: queued, the controller is called on the GUI thread.
void finishStartUpAfterFirstFrame(QQmlApplicationEngine *engine)
{
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    GimbalController *controller = gimbalController();
    if (!window || !controller)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, controller,
        [connection, controller] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = QMetaObject::Connection();
            controller->finishStartUp();
        },
        Qt::QueuedConnection);
}

} // namespace

OrvApplication *orvApp()
{
    return s_application;
}

OrvApplication::OrvApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_translator(new QTranslator)
{
    s_application = this;
    // The new-version check compares the update server's release with this.
    setApplicationVersion(versionText());

    registerCarriedFonts();
    // Lets the family names the QML and the toast ask for find these fonts.
    installFontSubstitutions();
}

QString OrvApplication::versionText()
{
    return QStringLiteral(ORV_APP_VERSION);
}

OrvApplication::~OrvApplication()
{
    // Done here, while the QApplication base still exists, because the translator may still be
    // installed in it.
    delete m_translator;
    m_translator = nullptr;
    if (s_application == this)
        s_application = nullptr;
}

void OrvApplication::_initQmlCommon()
{
    qmlRegisterType<ScreenPalette>("OrvScreenToolsController", 1, 0, "ScreenPalette");
    qmlRegisterUncreatableType<OrvGimbal>("GimbalController", 1, 0, "OrvGimbal",
                                          kUncreatableReason);
    qmlRegisterUncreatableType<UpgradeManager>("GimbalController", 1, 0, "UpgradeManager",
                                               kUncreatableReason);
    qmlRegisterUncreatableType<ParametersManager>("GimbalController", 1, 0, "ParametersManager",
                                                  kUncreatableReason);
    qmlRegisterUncreatableType<OrvNetworkManager>("GimbalController", 1, 0, "OrvNetworkManager",
                                                  kUncreatableReason);
    qmlRegisterUncreatableType<SettingsManager>("GimbalController", 1, 0, "SettingsManager",
                                                kUncreatableReason);
    qmlRegisterUncreatableType<VisualDeviceManager>("GimbalController", 1, 0,
                                                    "VisualDeviceManager", kUncreatableReason);
    qmlRegisterUncreatableType<GimbalUpgradeBean>("GimbalController", 1, 0, "GimbalUpgradeBean",
                                                  kUncreatableReason);
    qmlRegisterUncreatableType<QmlObjectListModel>("GimbalController", 1, 0,
                                                   "QmlObjectListModel", kUncreatableReason);
    qmlRegisterUncreatableType<AppInfoBean>("GimbalController", 1, 0, "AppInfoBean",
                                            kUncreatableReason);
    qmlRegisterSingletonType<GimbalController>("GimbalController", 1, 0, "GimbalController",
                                               &OrvApplication::createGimbalControllerFactory);
    qmlRegisterSingletonType<ScreenToolsController>(
        "OrvScreenToolsController", 1, 0, "ScreenToolsController",
        &OrvApplication::screenToolsControllerSingletonFactory);
}

bool OrvApplication::_initQmlAppEngine(QQmlApplicationEngine *engine)
{
    engine->addImportPath(QCoreApplication::applicationDirPath()
                          + QStringLiteral("/macOSXLib/qml"));
    // The controller is made first: its settings load the language, so the
    // main window is created translated and nothing is translated again.
    const int controllerType = qmlTypeId("GimbalController", 1, 0, "GimbalController");
    if (controllerType < 0 || !engine->singletonInstance<GimbalController *>(controllerType))
        return false;
    // From here on a language switch retranslates through this engine.
    m_engine = engine;
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine->rootObjects().isEmpty())
        return false;
    finishStartUpAfterFirstFrame(engine);
    return true;
}

void OrvApplication::setLanguage(const QString &localeName)
{
    qDebug() << "System reported locale:" << localeName;
    const QString path = QStringLiteral(":/languages/OrvaneToolsLanguage_%1.qm").arg(localeName);
    qDebug() << "翻译路径:" << path;

    // Loaded into a fresh translator so that a file that fails to load
    // leaves the current language whole; each translator is installed once.
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(path)) {
        qDebug() << "==载入语言文件失败===";
        return;
    }

    QTranslator *previous = m_translator;
    m_translator = loaded.release();
    installTranslator(m_translator);
    removeTranslator(previous);
    delete previous;

    if (m_engine)
        m_engine->retranslate();
    qDebug() << "==成功载入语言文件===";
}

// The QML engine owns the object a singleton factory returns and deletes it when the engine is
// destroyed. The controller must therefore not be deleted elsewhere.
QObject *OrvApplication::createGimbalControllerFactory(QQmlEngine *, QJSEngine *)
{
    return new GimbalController;
}

QObject *OrvApplication::screenToolsControllerSingletonFactory(QQmlEngine *, QJSEngine *)
{
    return new ScreenToolsController;
}

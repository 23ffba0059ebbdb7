#include "app/gimbalcontroller.h"

#include "config/settingkeys.h"
#include "toast/stoast.h"
#include "config/configsettings.h"
#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "engineering/parameterswindow.h"
#include "engineering/paramtoolsdialog.h"
#include "engineering/toolsdialog.h"
#include "records/barcodewindow.h"
#include "link/connectserial.h"
#include "protocol/utils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSerialPort>

// The online check is the one Qt offers in this version; its successor
// arrives only with Qt 6.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>

namespace {

GimbalController *s_controller = nullptr;

} // namespace

GimbalController *gimbalController()
{
    return s_controller;
}

GimbalController::GimbalController(QObject *parent)
    : QObject(parent)
{
    s_controller = this;

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        setScreenWidth(desktop.width());
        setScreenHeight(desktop.height());
    }

    // The frame mirror is process-wide and outlives every controller.
    if (!getPackInstance())
        new Utils;

    // Opened by its first operation, or once the window's first frame is
    // shown (finishStartUp), whichever comes first.
    m_database = new DatabaseBarcode(DatabaseBarcode::Opening::OnFirstUse);
    // A production record that cannot be written waits in memory; the user
    // hears of it once per cause. Queued: the failure is met inside frame
    // delivery, and the toast comes after it.
    connect(m_database, &DatabaseBarcode::writeFailed, this,
            [this](const QString &filePath, const QString &reason) {
                toastMessage(tr("Could not write the records database %1: %2. The record is "
                                "kept and written again later.")
                                 .arg(filePath, reason));
            },
            Qt::QueuedConnection);
    m_gimbal = new OrvGimbal;
    m_port = new QSerialPort;
    m_serialLink = new ConnectSerial(m_port, m_gimbal, m_database);
    connect(m_serialLink, &ConnectSerial::portOpenFailed, this,
            &GimbalController::reportPortOpenFailure);
    m_upgradeManager = new UpgradeManager(m_port, m_gimbal);
    m_paramManager = new ParametersManager(m_port, m_gimbal);
    m_visualManager = new VisualDeviceManager(m_port, m_gimbal);
    // Chooses the language from the system's country and loads it, so the
    // main window shows its first frame already translated.
    m_settingsManager = new SettingsManager;

    m_serialLink->startDetectDeviceTimer();
}

GimbalController::~GimbalController()
{
    delete m_parametersWindow;
    delete m_paramToolsDialog;
    delete m_toolsDialog;
    // The records window reads the device model and the database.
    delete m_barcodeWindow;
    delete m_gimbal;
    // Deleting the port closes it; the link neither closes nor deletes it.
    delete m_port;
    delete m_serialLink;
    delete m_upgradeManager;
    delete m_networkManager;
    delete m_paramManager;
    delete m_visualManager;
    delete m_settingsManager;
    delete m_configurationManager;
    // Last: the link and the windows use the database until they are gone.
    delete m_database;

    if (s_controller == this)
        s_controller = nullptr;
}

QT_WARNING_POP

QString GimbalController::appName() const
{
    return QCoreApplication::applicationName();
}

void GimbalController::setScreenWidth(int width)
{
    m_screenWidth = width;
    emit screenWidthChanged();
}

void GimbalController::setScreenHeight(int height)
{
    m_screenHeight = height;
    emit screenHeightChanged();
}

void GimbalController::finishStartUp()
{
    m_database->openIfDeferred();
}

OrvNetworkManager *GimbalController::networkManager()
{
    if (!m_networkManager) {
        m_networkManager = new OrvNetworkManager(m_gimbal);
        connect(m_networkManager, &OrvNetworkManager::toastRequested, this,
                &GimbalController::toastMessage);
        // Queued: the first use can be a QML binding's own read.
        QMetaObject::invokeMethod(this, &GimbalController::networkManagerChanged,
                                  Qt::QueuedConnection);
    }
    return m_networkManager;
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
bool GimbalController::isOnline()
{
    if (!m_configurationManager)
        m_configurationManager = new QNetworkConfigurationManager;
    return m_configurationManager->isOnline();
}
QT_WARNING_POP

void GimbalController::initUpgrade()
{
    connect(m_serialLink, &ConnectSerial::receiveOneMsg, m_upgradeManager,
            &UpgradeManager::receiveNormalCmd, Qt::UniqueConnection);
    connect(networkManager(), &OrvNetworkManager::downloadFinishedFirmware, m_upgradeManager,
            &UpgradeManager::receiveFirmwareBytes, Qt::UniqueConnection);
}

void GimbalController::initParamManger()
{
    connect(m_serialLink, &ConnectSerial::receiveOneMsg, m_paramManager,
            &ParametersManager::receiveCmdMsg, Qt::UniqueConnection);
}

void GimbalController::showCalibrationAndParamWindow()
{
    if (m_parametersWindow) {
        m_parametersWindow->close();
        delete m_parametersWindow;
        m_parametersWindow = nullptr;
    }
    m_parametersWindow = new ParametersWindow(m_port, m_gimbal, m_isUserAppUI,
                                              [this](const QString &text) { toastMessage(text); });
    connect(m_serialLink, &ConnectSerial::receiveOneMsg, m_parametersWindow,
            &ParametersWindow::receiveMsg);
    connect(m_gimbal, &OrvGimbal::isConnectChanged, m_parametersWindow,
            &ParametersWindow::connectedChanged);
    m_parametersWindow->show();
}

void GimbalController::showParameterTools()
{
    if (!m_paramToolsDialog) {
        m_paramToolsDialog = new ParamToolsDialog(m_port, m_gimbal);
        connect(m_serialLink, &ConnectSerial::receiveOneMsg, m_paramToolsDialog,
                &ParamToolsDialog::receiveMsg);
        connect(m_gimbal, &OrvGimbal::isConnectChanged, m_paramToolsDialog,
                &ParamToolsDialog::connectedChanged);
    }
    m_paramToolsDialog->show();
    m_paramToolsDialog->raise();
}

void GimbalController::showCommandTools()
{
    if (!m_toolsDialog) {
        m_toolsDialog = new ToolsDialog(m_port, [this](const QString &text) { toastMessage(text); });
        connect(m_serialLink, &ConnectSerial::receiveOneMsg, m_toolsDialog,
                &ToolsDialog::receiveMsg);
        connect(m_gimbal, &OrvGimbal::isConnectChanged, m_toolsDialog,
                &ToolsDialog::connectedChanged);
    }
    m_toolsDialog->show();
    m_toolsDialog->raise();
}

void GimbalController::refreshQueryInfoAndConnect()
{
    m_serialLink->startDetectDeviceTimer();
}

void GimbalController::reportPortOpenFailure(const QString &portName,
                                             QSerialPort::SerialPortError reason,
                                             const QString &reasonText)
{
    // Busy or missing ports are part of searching; only a refused access
    // needs the user, and once per port is enough. The box opens after the
    // link's timer tick: a modal box inside it would stop the search.
    if (reason != QSerialPort::PermissionError || m_reportedAccessProblems.contains(portName))
        return;
    m_reportedAccessProblems.insert(portName);
    OrvDialogs::Request request;
    request.kind = OrvDialogs::Kind::Warning;
    request.title = tr("Error");
    request.text = tr("The serial port %1 cannot be opened: %2.\n"
                      "Another program may be using it, or your account may lack access to "
                      "serial ports. On Linux, add yourself to the dialout group "
                      "(sudo usermod -aG dialout $USER) and log in again.")
                       .arg(portName, reasonText);
    OrvDialogs::askLater(request);
}

void GimbalController::showBarcodeWindow()
{
    const QString key = QLatin1String(OrvSettingKeys::RecordsPassword);
    if (!OrvConfig::hasSecret(key)) {
        OrvDialogs::information(
            nullptr, tr("错误"),
            tr("记录窗口的密码尚未设置。请管理员在终端运行"
               " \"OrvAssistant --set-secret records-password\" 设置密码。"));
        return;
    }
    bool ok = false;
    const QString password = OrvDialogs::getText(nullptr, tr("密码"), tr("输入密码:"),
                                                 QLineEdit::Password, QString(), &ok);
    if (!ok)
        return;
    if (password.isEmpty() || !OrvConfig::verifySecret(key, password)) {
        OrvDialogs::information(nullptr, tr("错误"),
                                tr("密码错误!无权进入，请联系App研发人员获取权限。"));
        return;
    }
    if (!m_barcodeWindow)
        m_barcodeWindow = new BarcodeWindow(m_database, m_gimbal, m_port);
    m_barcodeWindow->show();
    m_barcodeWindow->raise();
    m_barcodeWindow->activateWindow();
}

void GimbalController::toastMessage(const QString &msg)
{
    SingleTonSToast::getInstance()->setMessageVDuration(msg, 2000);
}

QString GimbalController::addressSetting(const QString &key) const
{
    for (const char *known : OrvSettingKeys::AddressKeys) {
        if (key == QLatin1String(known))
            return OrvConfig::value(key).toString();
    }
    return QString();
}

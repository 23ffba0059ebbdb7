#pragma once

#include "app/settingsmanager.h"
#include "engineering/parametersmanager.h"
#include "link/orvgimbal.h"
#include "link/visualdevicemanager.h"
#include "upgrade/orvnetworkmanager.h"
#include "upgrade/upgrademanager.h"

#include <QObject>
#include <QSerialPort>
#include <QSet>
#include <QString>

class BarcodeWindow;
class ConnectSerial;
class DatabaseBarcode;
class ParametersWindow;
class ParamToolsDialog;
class ToolsDialog;
class QNetworkConfigurationManager;

// The hub between the QML main window and the rest of the program, offered
// to QML as the singleton "GimbalController". It builds and owns the
// long-lived objects (device state, serial port and link, records database,
// settings) and starts looking for a device as soon as it exists. The HTTP
// client and the online check are made when first used.
class GimbalController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(OrvGimbal *orvGimbal READ orvGimbal NOTIFY orvGimbalChanged)
    Q_PROPERTY(bool isUserAppUI READ isUserAppUI NOTIFY isUserAppUIChanged)
    Q_PROPERTY(UpgradeManager *upgradeManager READ upgradeManager NOTIFY upgradeManagerChanged)
    Q_PROPERTY(ParametersManager *paramManager READ paramManager NOTIFY paramManagerChanged)
    Q_PROPERTY(OrvNetworkManager *networkManager READ networkManager NOTIFY networkManagerChanged)
    Q_PROPERTY(SettingsManager *settingsManager READ settingsManager NOTIFY settingsManagerChanged)
    Q_PROPERTY(VisualDeviceManager *visualManager READ visualManager NOTIFY visualManagerChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
    Q_PROPERTY(int screenWidth READ screenWidth WRITE setScreenWidth NOTIFY screenWidthChanged)
    Q_PROPERTY(int screenHeight READ screenHeight WRITE setScreenHeight NOTIFY screenHeightChanged)

public:
    explicit GimbalController(QObject *parent = nullptr);
    ~GimbalController() override;

    QString appName() const;
    OrvGimbal *orvGimbal() const { return m_gimbal; }
    bool isUserAppUI() const { return m_isUserAppUI; }
    UpgradeManager *upgradeManager() const { return m_upgradeManager; }
    ParametersManager *paramManager() const { return m_paramManager; }
    // The telemetry window of the last opening, or null before the first.
    ParametersWindow *parametersWindow() const { return m_parametersWindow; }
    ParamToolsDialog *paramToolsDialog() const { return m_paramToolsDialog; }
    ToolsDialog *toolsDialog() const { return m_toolsDialog; }
    // Made on first use, after the first frame: QML hears of it through
    // networkManagerChanged, which follows through the event loop.
    OrvNetworkManager *networkManager();
    SettingsManager *settingsManager() const { return m_settingsManager; }
    VisualDeviceManager *visualManager() const { return m_visualManager; }
    // The records database that the link and the records window share.
    DatabaseBarcode *database() const { return m_database; }
    // Asked of the system on first use.
    bool isOnline();

    int screenWidth() const { return m_screenWidth; }
    void setScreenWidth(int width);
    int screenHeight() const { return m_screenHeight; }
    void setScreenHeight(int height);

    // Opens what the first frame did not need: the records database.
    void finishStartUp();

    // Wires the upgrade controller to the serial link's frames and to the
    // HTTP client's downloaded firmware; the upgrade page calls it when it is
    // first shown. A second call adds nothing, so no frame is handled twice.
    Q_INVOKABLE void initUpgrade();
    // Lets the calibration and focus-motor manager hear the device's replies;
    // the connection page calls it when it is first shown. Like initUpgrade,
    // a second call adds nothing.
    Q_INVOKABLE void initParamManger();
    // Closes the port, resets the device state and searches again.
    Q_INVOKABLE void refreshQueryInfoAndConnect();
    // Closes the telemetry window of the last opening, if any, and opens a
    // new one wired to the link: every opening starts afresh.
    Q_INVOKABLE void showCalibrationAndParamWindow();
    // Shows the parameter-table dialog, made on first use and then kept.
    Q_INVOKABLE void showParameterTools();
    // Shows the command console, made on first use and then kept.
    Q_INVOKABLE void showCommandTools();
    // Shows `msg` in the toast for two seconds.
    Q_INVOKABLE void toastMessage(const QString &msg);
    // Asks for the records password and opens the records window (created
    // once, raised when already open). While no password is set, a box says
    // how an administrator sets one.
    Q_INVOKABLE void showBarcodeWindow();
    BarcodeWindow *barcodeWindow() const { return m_barcodeWindow; }
    // 1 on every system this build supports; the main window shows its
    // driver-installation items only for 2.
    Q_INVOKABLE int getSystemTag() const { return 1; }
    // The configured address under `key` (one of the address keys of
    // config/settingkeys.h), for the links the main window opens; empty when
    // it is not set. Never reveals anything but an address.
    Q_INVOKABLE QString addressSetting(const QString &key) const;

signals:
    void orvGimbalChanged();
    void isUserAppUIChanged();
    void upgradeManagerChanged();
    void paramManagerChanged();
    void networkManagerChanged();
    void settingsManagerChanged();
    void visualManagerChanged();
    void isOnlineChanged();
    void screenWidthChanged();
    void screenHeightChanged();

private:
    void reportPortOpenFailure(const QString &portName, QSerialPort::SerialPortError reason,
                               const QString &reasonText);

    OrvGimbal *m_gimbal = nullptr;
    // Only the engineering edition shows the engineering menus and tabs.
#ifdef ORV_ENGINEERING_EDITION
    bool m_isUserAppUI = false;
#else
    bool m_isUserAppUI = true;
#endif
    ConnectSerial *m_serialLink = nullptr;
    UpgradeManager *m_upgradeManager = nullptr;
    ParametersManager *m_paramManager = nullptr;
    ParametersWindow *m_parametersWindow = nullptr;
    ParamToolsDialog *m_paramToolsDialog = nullptr;
    ToolsDialog *m_toolsDialog = nullptr;
    OrvNetworkManager *m_networkManager = nullptr;
    SettingsManager *m_settingsManager = nullptr;
    VisualDeviceManager *m_visualManager = nullptr;
    QSerialPort *m_port = nullptr;
    QNetworkConfigurationManager *m_configurationManager = nullptr;
    DatabaseBarcode *m_database = nullptr;
    BarcodeWindow *m_barcodeWindow = nullptr;
    int m_screenWidth = 1280;
    int m_screenHeight = 720;
    // Ports whose access problem the user has already been told about.
    QSet<QString> m_reportedAccessProblems;
};

// The one controller, or null before QML has created it and after exit.
GimbalController *gimbalController();

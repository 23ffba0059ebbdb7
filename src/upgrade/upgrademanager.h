#pragma once

#include "protocol/protocoltypes.h"
#include "upgrade/firmwarerecords.h"
#include "upgrade/upgradetypes.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class OrvGimbal;
class QSerialPort;
class SerialBootloaderWoker;

// The upgrade page's side of a firmware upgrade. It owns the boot-loader
// worker, turns the page's actions (show, choose a local file, start) into
// worker events, offers the two flags that enable the page's buttons, and
// turns the worker's reports into properties of the device model and into
// message boxes.
//
// Every box is opened once the current event has been handled: most reports
// arrive inside the delivery of a device frame, and a modal box opened there
// would hold up serial input until the device sent more.
class UpgradeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canLoadFirmware READ canLoadFirmware NOTIFY canLoadFirmwareChanged)
    Q_PROPERTY(bool canStartUpgrade READ canStartUpgrade NOTIFY canStartUpgradeChanged)

public:
    UpgradeManager(QSerialPort *port, OrvGimbal *gimbal);
    ~UpgradeManager() override;

    bool canLoadFirmware() const { return m_canLoadFirmware; }
    bool canStartUpgrade() const { return m_canStartUpgrade; }
    const SerialBootloaderWoker &worker() const { return *m_worker; }

    // Each time the upgrade page is shown: loading on, start off, and the
    // boot loader is asked for its boards.
    Q_INVOKABLE void resetUpgrade();
    // The "Local Firmware" button: the file dialog, opened in the folder of
    // the last chosen file.
    Q_INVOKABLE void loadFirmware();
    // The "Start Upgrade" button: both buttons off until the upgrade ends.
    Q_INVOKABLE void startUpgrade();

    // Shows the versions that the file holds for each board.
    void file_info_show(const FileFWInformation &file);

signals:
    void sendUpgradeEvent(Upgrade_Event event, QString arg);
    void receiveNormalCmdSignal(Camera_Cmd_Message_Typedef msg);
    void canStartUpgradeChanged();
    void canLoadFirmwareChanged();

public slots:
    void receiveUpgradeState(Upgrade_State upgradeState, QString arg, uint argInt);
    void receiveFirmwareFileInfo(QString firmwareInfoMessage, QString firmwareDate,
                                 bool isSuccess);
    void board_info_show(const GimbalInformation &gimbalInfo);
    void receiveNormalCmd(const Camera_Cmd_Message_Typedef &msg);
    void receiveFirmwareBytes(const QByteArray &qbytes);

private:
    void setCanLoadFirmware(bool can);
    void setCanStartUpgrade(bool can);
    void setUpgradeProgress(int percent);
    void setBoardHardVersions(const GimbalInformation &info);
    void setBoardSoftVersions(const GimbalInformation &info);
    void clearLoadedFile();
    void showMessageLater(const QString &title, const QString &text,
                          std::function<void()> afterClose = {});

    std::unique_ptr<SerialBootloaderWoker> m_worker;
    QSerialPort *m_port;
    // Guarded: a box closed after the device model has gone must not write it.
    QPointer<OrvGimbal> m_gimbal;
    bool m_canLoadFirmware = false;
    bool m_canStartUpgrade = false;
};

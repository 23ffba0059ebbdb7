#include "upgrade/upgrademanager.h"

#include "config/configsettings.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"
#include "upgrade/serialbootloaderwoker.h"

#include <QDebug>

namespace {

using VersionKind = OrvGimbal::VersionKind;
static_assert(OrvGimbal::kBoardCount == kGimbalBoardCount, "the device model keeps every board");

// The boards that must all be there: gcu, imu, pit, roll, yaw and ccu. The
// ffw board (bit 6) is an accessory that may be absent.
constexpr u8 kRequiredBoardsMask = 0x3F;

// What the device model shows while no file is loaded.
const QString kNoFileValue = QStringLiteral("--.--.--");

// Qt reads the pattern from inside the parentheses, so the dialog offers *.orv files.
const QString kFirmwareFilter = QStringLiteral("File Suffix(*.orv)");

} // namespace

UpgradeManager::UpgradeManager(QSerialPort *port, OrvGimbal *gimbal)
    : QObject(nullptr)
    , m_worker(std::make_unique<SerialBootloaderWoker>(port, gimbal))
    , m_port(port)
    , m_gimbal(gimbal)
{
    // With the default connection type, an emit from the thread both objects live in runs the
    // worker's slot before it returns. A report can therefore arrive while the requesting method
    // is still running.
    connect(this, &UpgradeManager::sendUpgradeEvent, m_worker.get(),
            &SerialBootloaderWoker::receiveUpgradeEvent);
    connect(m_worker.get(), &SerialBootloaderWoker::update_state_ui_msg, this,
            &UpgradeManager::receiveUpgradeState);
    connect(m_worker.get(), &SerialBootloaderWoker::sendFirmwareFileType, this,
            &UpgradeManager::receiveFirmwareFileInfo);
}

// Destroying the unique_ptr needs the complete worker type, which is included here.
UpgradeManager::~UpgradeManager() = default;

void UpgradeManager::setCanLoadFirmware(bool can)
{
    m_canLoadFirmware = can;
    emit canLoadFirmwareChanged();
}

void UpgradeManager::setCanStartUpgrade(bool can)
{
    m_canStartUpgrade = can;
    emit canStartUpgradeChanged();
}

void UpgradeManager::setUpgradeProgress(int percent)
{
    if (!m_gimbal)
        return;
    m_gimbal->assign(&OrvGimbal::m_upgradeProgressValue, &OrvGimbal::upgradeProgressValueChanged,
                     percent);
}

// Queues an information box and returns at once; afterClose, which may be empty, runs when the box
// has been answered. Code that must wait for the user belongs in afterClose, not after the call.
void UpgradeManager::showMessageLater(const QString &title, const QString &text,
                                      std::function<void()> afterClose)
{
    OrvDialogs::Request request;
    request.kind = OrvDialogs::Kind::Information;
    request.title = title;
    request.text = text;
    QPointer<UpgradeManager> self(this);
    OrvDialogs::askLater(request, [self, afterClose = std::move(afterClose)](const OrvDialogs::Answer &) {
        // The manager may be destroyed while the box is open. Callers capture a bare this in
        // afterClose, so this check is what keeps those captures valid; the second test avoids
        // calling an empty std::function, which would throw.
        if (self && afterClose)
            afterClose();
    });
}

// ---------------------------------------------------------------------------
// Requests of the upgrade page

void UpgradeManager::resetUpgrade()
{
    setCanStartUpgrade(false);
    setCanLoadFirmware(true);
    // The boards' answer comes later, as UPGRADE_STATE_INFO_RECEIVED.
    emit sendUpgradeEvent(UPGRADE_EVENT_GET_INFO, QString());
    emit sendUpgradeEvent(UPGRADE_EVENT_IDLE, QString());
}

// Only asks the worker to load. The outcome comes back through receiveUpgradeState or
// receiveFirmwareFileInfo.
void UpgradeManager::loadFirmware()
{
    // The worker stores the chosen file's folder under the same key.
    const QString folder =
        OrvConfig::value(SerialBootloaderWoker::kFirmwarePathKey, QStringLiteral(".")).toString();
    const QString path =
        OrvDialogs::getOpenFileName(nullptr, tr("Select Upgrade File"), folder, kFirmwareFilter);
    // Without a path no event goes out, so the worker is not asked to replace the file it holds.
    if (path.isEmpty())
        return;
    emit sendUpgradeEvent(UPGRADE_EVENT_LOAD_FILE, path);
}

void UpgradeManager::startUpgrade()
{
    // Both flags are cleared before the event is sent. A start that fails at once may report back
    // during the emit and set them again; clearing them afterwards would undo that and leave both
    // buttons off.
    setCanStartUpgrade(false);
    setCanLoadFirmware(false);
    emit sendUpgradeEvent(UPGRADE_EVENT_START, QString());
}

// ---------------------------------------------------------------------------
// Frames and downloaded files

void UpgradeManager::receiveNormalCmd(const Camera_Cmd_Message_Typedef &msg)
{
    // Frames are passed on unfiltered; the worker decides whether one answers its outstanding
    // command.
    m_worker->receiveMsg(msg);
}

void UpgradeManager::receiveFirmwareBytes(const QByteArray &qbytes)
{
    m_worker->networkFirmware(qbytes);
}

// ---------------------------------------------------------------------------
// Reports of the worker

void UpgradeManager::receiveUpgradeState(Upgrade_State upgradeState, QString arg, uint argInt)
{
    switch (upgradeState) {
    case UPGRADE_STATE_INFO_RECEIVED:
        // Passes a copy, so the display works from a snapshot even if a signal emitted on the way
        // makes the worker change its record.
        board_info_show(GimbalInformation(m_worker->gimbalInformation()));
        break;
    case UPGRADE_STATE_FILE_LOADED:
        file_info_show(FileFWInformation(m_worker->fileFWInformation()));
        setUpgradeProgress(0);
        setCanStartUpgrade(true);
        break;
    case UPGRADE_STATE_SEND_BLOCK:
        setUpgradeProgress(int(argInt));
        break;
    case UPGRADE_STATE_SUCCESS: {
        // In this state arg carries the device's final version text and argInt the progress value.
        setUpgradeProgress(int(argInt));
        setCanStartUpgrade(true);
        setCanLoadFirmware(true);
        // The device's new version is shown once the user has read the news.
        const QString finalVersion = arg;
        // The model pointer is tested when the box closes, not now, since the box can stay open
        // for any length of time.
        showMessageLater(tr("Message"), tr("Upgrade Success!"), [this, finalVersion] {
            if (m_gimbal)
                m_gimbal->setVersion(finalVersion);
        });
        break;
    }
    case UPGRADE_STATE_FAILED:
        // Every failure, whatever ended the upgrade (a rejected board, a
        // device that stopped answering, a closed port, nothing to send),
        // gives both buttons back with the worker's own words.
        setUpgradeProgress(0);
        setCanStartUpgrade(true);
        setCanLoadFirmware(true);
        showMessageLater(tr("Message"), arg);
        break;
    default:
        break;
    }
}

// The first argument has two meanings: the error text when isSuccess is false, otherwise a short
// token for the kind of firmware.
void UpgradeManager::receiveFirmwareFileInfo(QString firmwareInfoMessage, QString firmwareDate,
                                             bool isSuccess)
{
    if (!isSuccess) {
        // A refused file has replaced the loaded one in the worker, which
        // then holds nothing to send: nothing may still offer it. A file
        // refused because an upgrade is running leaves that upgrade's file.
        if (!m_worker->isUpgrading()) {
            clearLoadedFile();
            setCanStartUpgrade(false);
        }
        showMessageLater(tr("Error"), firmwareInfoMessage);
        return;
    }
    if (!m_gimbal)
        return;
    // The tokens are matched exactly; any other text leaves the displayed style unchanged.
    if (firmwareInfoMessage == QLatin1String("fw_dev"))
        m_gimbal->setLoadFirmwareStyle(tr("Dev firmware"));
    else if (firmwareInfoMessage == QLatin1String("fw_use"))
        m_gimbal->setLoadFirmwareStyle(tr("User firmware"));
    if (!firmwareDate.isEmpty())
        m_gimbal->setLoadFirmwareDate(firmwareDate);
}

void UpgradeManager::clearLoadedFile()
{
    if (!m_gimbal)
        return;
    file_info_show(FileFWInformation());
    m_gimbal->setLoadFirmwareVersion(kNoFileValue);
    m_gimbal->setLoadFirmwareStyle(kNoFileValue);
    m_gimbal->setLoadFirmwareDate(kNoFileValue);
    m_gimbal->assign(&OrvGimbal::m_fileExistTag, &OrvGimbal::fileExistTagChanged, uchar(0));
}

void UpgradeManager::board_info_show(const GimbalInformation &gimbalInfo)
{
    qDebug() << "版本信息查到";
    setCanLoadFirmware(true);
    if (!m_gimbal)
        return;

    switch (m_gimbal->deviceType()) {
    case kMakerGimbalType:
    case kPartnerGimbalType:
        setBoardHardVersions(gimbalInfo);
        if ((gimbalInfo.boardExistMask & kRequiredBoardsMask) != kRequiredBoardsMask) {
            // The running versions follow once the user has seen the warning.
            const GimbalInformation info = gimbalInfo;
            showMessageLater(tr("Error"), tr("Several boards are missing"),
                             [this, info] { setBoardSoftVersions(info); });
        } else {
            setBoardSoftVersions(gimbalInfo);
        }
        break;
    case kFocusMotorDeviceType: {
        // The motor's one board shows as board 0.
        const QPair<QString, QString> &focus = gimbalInfo.boardVersions[kFocusMotorIndex];
        m_gimbal->setBoardVersion(ORV_BOARD_GCU, VersionKind::Hard, focus.first);
        m_gimbal->setBoardVersion(ORV_BOARD_GCU, VersionKind::Soft, focus.second);
        break;
    }
    default:
        break;
    }
}

void UpgradeManager::setBoardHardVersions(const GimbalInformation &info)
{
    if (!m_gimbal)
        return;
    for (int board = 0; board < kGimbalBoardCount; ++board)
        m_gimbal->setBoardVersion(board, VersionKind::Hard, info.boardVersions[board].first);
}

void UpgradeManager::setBoardSoftVersions(const GimbalInformation &info)
{
    if (!m_gimbal)
        return;
    for (int board = 0; board < kGimbalBoardCount; ++board)
        m_gimbal->setBoardVersion(board, VersionKind::Soft, info.boardVersions[board].second);
}

void UpgradeManager::file_info_show(const FileFWInformation &file)
{
    if (!m_gimbal)
        return;
    if (m_gimbal->deviceType() == kFocusMotorDeviceType) {
        m_gimbal->setBoardVersion(ORV_BOARD_GCU, VersionKind::File,
                                  file.versionTexts[kFocusMotorIndex]);
        return;
    }
    for (int board = 0; board < kGimbalBoardCount; ++board)
        m_gimbal->setBoardVersion(board, VersionKind::File, file.versionTexts[board]);
}

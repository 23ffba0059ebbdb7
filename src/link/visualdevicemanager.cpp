#include "link/visualdevicemanager.h"

#include "link/orvgimbal.h"
#include "protocol/devicetable.h"
#include "protocol/utils.h"

namespace {

// The imaginary device: the partner's gimbal RK-M5, in a category that adds
// no brand to its name.
constexpr uchar kSimulatedCategory = 16;
constexpr uchar kSimulatedDeviceType = kPartnerGimbalType;

} // namespace

VisualDeviceManager::VisualDeviceManager(QSerialPort *port, OrvGimbal *gimbal)
    : m_gimbal(gimbal)
    , m_port(port)
{
}

VisualDeviceManager::~VisualDeviceManager() = default;

void VisualDeviceManager::connectWithVisualDevice()
{
    initVisualDevice();
}

void VisualDeviceManager::initVisualDevice()
{
    if (!m_gimbal)
        return;
    OrvGimbal &gimbal = *m_gimbal;

    // The connect reply's identity, in the order the handshake writes it.
    gimbal.m_isConnect = true;
    emit gimbal.isConnectChanged(true);
    gimbal.m_gimbalSerialPort = QStringLiteral("COM4");
    emit gimbal.gimbalSerialPortChanged();
    gimbal.m_inBootLoaderMode = true;
    emit gimbal.inBootLoaderModeChanged();
    gimbal.m_snNumber = QStringLiteral("BH68J8564");
    emit gimbal.snNumberChanged();
    gimbal.setVersion(QStringLiteral("V1.0.9"));
    gimbal.m_deviceType = kSimulatedDeviceType;
    emit gimbal.deviceTypeChanged();
    gimbal.m_gimbalStyle = Utils::gimbalStyleName(kSimulatedCategory, kSimulatedDeviceType);
    emit gimbal.gimbalStyleChanged();

    // The boot loader's board versions; like the device's own report they
    // carry no "V".
    const QString hardware = QStringLiteral("1.0.0");
    gimbal.m_gcuVersionHard = hardware;
    emit gimbal.GcuVersionHardChanged();
    gimbal.m_imuVersionHard = hardware;
    emit gimbal.ImuVersionHardChanged();
    gimbal.m_pitVersionHard = hardware;
    emit gimbal.PitVersionHardChanged();
    gimbal.m_rollVersionHard = hardware;
    emit gimbal.RollVersionHardChanged();
    gimbal.m_yawVersionHard = hardware;
    emit gimbal.YawVersionHardChanged();
    gimbal.m_ccuVersionHard = hardware;
    emit gimbal.CcuVersionHardChanged();
    gimbal.m_ffwVersionHard = hardware;
    emit gimbal.FfwVersionHardChanged();

    gimbal.m_gcuVersionSoft = QStringLiteral("1.0.10");
    emit gimbal.GcuVersionSoftChanged();
    gimbal.m_imuVersionSoft = QStringLiteral("1.0.3");
    emit gimbal.ImuVersionSoftChanged();
    gimbal.m_pitVersionSoft = QStringLiteral("1.0.3");
    emit gimbal.PitVersionSoftChanged();
    gimbal.m_rollVersionSoft = QStringLiteral("1.0.6");
    emit gimbal.RollVersionSoftChanged();
    gimbal.m_yawVersionSoft = QStringLiteral("1.0.6");
    emit gimbal.YawVersionSoftChanged();
    gimbal.m_ccuVersionSoft = QStringLiteral("1.0.8");
    emit gimbal.CcuVersionSoftChanged();
    gimbal.m_ffwVersionSoft = QStringLiteral("1.0.6");
    emit gimbal.FfwVersionSoftChanged();
}

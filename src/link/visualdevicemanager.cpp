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

// Callable by name through Qt's meta-object system; initVisualDevice() does the work.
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
    gimbal.assign(&OrvGimbal::m_isConnect, &OrvGimbal::isConnectChanged, true);
    gimbal.assign(&OrvGimbal::m_gimbalSerialPort, &OrvGimbal::gimbalSerialPortChanged,
                  QStringLiteral("COM4"));
    gimbal.assign(&OrvGimbal::m_inBootLoaderMode, &OrvGimbal::inBootLoaderModeChanged, true);
    gimbal.assign(&OrvGimbal::m_snNumber, &OrvGimbal::snNumberChanged,
                  QStringLiteral("BH68J8564"));
    gimbal.setVersion(QStringLiteral("V1.0.9"));
    gimbal.assign(&OrvGimbal::m_deviceType, &OrvGimbal::deviceTypeChanged, kSimulatedDeviceType);
    gimbal.assign(&OrvGimbal::m_gimbalStyle, &OrvGimbal::gimbalStyleChanged,
                  Utils::gimbalStyleName(kSimulatedCategory, kSimulatedDeviceType));

    // The boot loader's board versions by board id; like the device's own
    // report they carry no "V".
    const QString softVersions[OrvGimbal::kBoardCount] = {
        QStringLiteral("1.0.10"), QStringLiteral("1.0.3"), QStringLiteral("1.0.3"),
        QStringLiteral("1.0.6"),  QStringLiteral("1.0.6"), QStringLiteral("1.0.8"),
        QStringLiteral("1.0.6"),
    };
    for (int board = 0; board < OrvGimbal::kBoardCount; ++board)
        gimbal.setBoardVersion(board, OrvGimbal::VersionKind::Hard, QStringLiteral("1.0.0"));
    for (int board = 0; board < OrvGimbal::kBoardCount; ++board)
        gimbal.setBoardVersion(board, OrvGimbal::VersionKind::Soft, softVersions[board]);
}

#include "link/serialportlister.h"

#include "link/declaredserialports.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSerialPortInfo>

#include <chrono>

namespace {

// Where device nodes of serial ports appear on the platforms we run on.
const char kDeviceDirectory[] = "/dev";

QList<SerialPortIdentity> listSystemPorts()
{
    QList<SerialPortIdentity> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortIdentity port;
        port.portName = info.portName();
        port.hasVendorIdentifier = info.hasVendorIdentifier();
        port.vendorIdentifier = info.vendorIdentifier();
        port.hasProductIdentifier = info.hasProductIdentifier();
        port.productIdentifier = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemSerialPortLister::Sources SystemSerialPortLister::systemSources()
{
    return { QLatin1String(kDeviceDirectory), listSystemPorts, monotonicMs };
}

SystemSerialPortLister::SystemSerialPortLister(Sources sources)
    : m_sources(std::move(sources))
    , m_deviceDirectoryWatcher(std::make_unique<QFileSystemWatcher>())
{
    if (m_deviceDirectoryWatcher->addPath(m_sources.deviceDirectory)) {
        QObject::connect(m_deviceDirectoryWatcher.get(), &QFileSystemWatcher::directoryChanged,
                         m_deviceDirectoryWatcher.get(), [this] {
                             m_deviceChangedAtMs = m_sources.clockMs();
                             m_deviceChanged = true;
                             m_changeUnlisted = true;
                         });
    } else {
        m_deviceDirectoryWatcher.reset();
    }
}

// Defined here because deleting the watcher needs its complete type, which the header only
// forward-declares.
SystemSerialPortLister::~SystemSerialPortLister() = default;

QList<SerialPortIdentity> SystemSerialPortLister::systemPorts() const
{
    const qint64 now = m_sources.clockMs();
    const bool listFresh = m_listed && now - m_listedAtMs <= kRefreshMs;
    // A change counts until it has settled, and in any case until the system
    // has been asked once after it, however late that comes.
    const bool devicesChanged = m_changeUnlisted
        || (m_deviceChanged && now - m_deviceChangedAtMs <= kSettleMs);
    if (m_deviceDirectoryWatcher && listFresh && !devicesChanged)
        return m_systemPorts;

    m_systemPorts = m_sources.systemPorts();
    m_listedAtMs = now;
    m_listed = true;
    m_changeUnlisted = false;
    return m_systemPorts;
}

QList<SerialPortIdentity> SystemSerialPortLister::availablePorts() const
{
    // This is a copy, so the declared ports appended below never enter the cached system list.
    QList<SerialPortIdentity> ports = systemPorts();
    const QList<DeclaredSerialPort> declared = declaredSerialPortsFromEnvironment();
    for (const DeclaredSerialPort &entry : declared) {
        // A declared port is present exactly while its path exists: that is
        // how an unplugged pseudo-terminal disappears from the list.
        if (!QFileInfo::exists(entry.path))
            continue;
        SerialPortIdentity port;
        port.portName = entry.path;
        port.hasVendorIdentifier = true;
        port.vendorIdentifier = entry.vendorIdentifier;
        port.hasProductIdentifier = true;
        port.productIdentifier = entry.productIdentifier;
        port.declaredByUser = true;
        ports.append(port);
    }
    return ports;
}

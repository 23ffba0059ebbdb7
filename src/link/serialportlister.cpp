/*
 * Joins the system's port list, which is cached, with the declared ports, which are looked up
 * afresh on each call. A watcher on the device directory restarts one timer, a read of the
 * system's list restarts another, and systemPorts() weighs both to choose between the cache and a
 * new read.
 */
#include "link/serialportlister.h"

#include "link/declaredserialports.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSerialPortInfo>

namespace {

// Where device nodes of serial ports appear on the platforms we run on.
const char kDeviceDirectory[] = "/dev";

} // namespace

SystemSerialPortLister::SystemSerialPortLister()
    : m_deviceDirectoryWatcher(std::make_unique<QFileSystemWatcher>())
{
    if (m_deviceDirectoryWatcher->addPath(QLatin1String(kDeviceDirectory))) {
        // The watcher is also the context object, so the connection ends with it and the captured
        // `this` is not called once the lister is gone.
        QObject::connect(m_deviceDirectoryWatcher.get(), &QFileSystemWatcher::directoryChanged,
                         m_deviceDirectoryWatcher.get(), [this] { m_sinceDeviceChange.start(); });
    } else {
        // systemPorts() takes a null watcher to mean that changes go unseen and skips the cache.
        m_deviceDirectoryWatcher.reset();
    }
}

// Defined here because deleting the watcher needs its complete type, which the header only
// forward-declares.
SystemSerialPortLister::~SystemSerialPortLister() = default;

QList<SerialPortIdentity> SystemSerialPortLister::systemPorts() const
{
    const bool listFresh = m_sinceListed.isValid() && !m_sinceListed.hasExpired(kRefreshMs);
    // An invalid timer means no change was seen yet. After a change at 0 ms, a call at 2900 ms
    // still reads anew; that list then serves until 12900 ms unless another change arrives.
    const bool devicesSettling = m_sinceDeviceChange.isValid()
        && !m_sinceDeviceChange.hasExpired(kSettleMs);
    if (m_deviceDirectoryWatcher && listFresh && !devicesSettling)
        return m_systemPorts;

    m_systemPorts.clear();
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortIdentity port;
        port.portName = info.portName();
        port.hasVendorIdentifier = info.hasVendorIdentifier();
        port.vendorIdentifier = info.vendorIdentifier();
        port.hasProductIdentifier = info.hasProductIdentifier();
        port.productIdentifier = info.productIdentifier();
        m_systemPorts.append(port);
    }
    m_sinceListed.start();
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

#pragma once

#include "link/serialportfilter.h"

#include <QElapsedTimer>
#include <QList>

#include <memory>

class QFileSystemWatcher;

// The ports a device may sit behind, as the link sees them: the ports the
// operating system lists, followed by the ports declared in
// ORV_EXTRA_SERIAL_PORTS whose path exists. `portName` of each entry is what
// QSerialPort::setPortName takes and what QSerialPort::portName gives back
// once the port is open, so a listed entry can be compared with the open port.
class SerialPortLister
{
public:
    virtual ~SerialPortLister() = default;
    virtual QList<SerialPortIdentity> availablePorts() const = 0;
};

// QSerialPortInfo::availablePorts() plus the declared ports.
//
// Asking the system costs milliseconds (on Linux udev walks every terminal
// device), far too much five times a second for an application that mostly
// waits. The system's list is therefore kept and asked again only when the
// device directory has changed (a device node came or went), for a few
// seconds after such a change while the new node's USB details settle, and
// every ten seconds in case a change went unnoticed. Where the directory
// cannot be watched, the system is asked every time.
class SystemSerialPortLister : public SerialPortLister
{
public:
    static constexpr int kSettleMs = 3000;
    static constexpr int kRefreshMs = 10000;

    SystemSerialPortLister();
    ~SystemSerialPortLister() override;

    QList<SerialPortIdentity> availablePorts() const override;

private:
    QList<SerialPortIdentity> systemPorts() const;

    std::unique_ptr<QFileSystemWatcher> m_deviceDirectoryWatcher;
    mutable QList<SerialPortIdentity> m_systemPorts;
    mutable QElapsedTimer m_sinceListed;
    QElapsedTimer m_sinceDeviceChange;
};

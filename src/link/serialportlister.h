#pragma once

#include "link/serialportfilter.h"

#include <QList>
#include <QString>

#include <functional>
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

    // What the lister watches, asks and times itself by. The system's own
    // are the default; a test hands in a directory, a list and a clock of
    // its own.
    struct Sources {
        QString deviceDirectory;
        std::function<QList<SerialPortIdentity>()> systemPorts;
        std::function<qint64()> clockMs; // monotonic, in milliseconds
    };
    static Sources systemSources();

    explicit SystemSerialPortLister(Sources sources = systemSources());
    ~SystemSerialPortLister() override;

    QList<SerialPortIdentity> availablePorts() const override;

    // False where the device directory cannot be watched.
    bool watchesDeviceDirectory() const { return m_deviceDirectoryWatcher != nullptr; }

private:
    QList<SerialPortIdentity> systemPorts() const;

    Sources m_sources;
    std::unique_ptr<QFileSystemWatcher> m_deviceDirectoryWatcher;
    mutable QList<SerialPortIdentity> m_systemPorts;
    mutable qint64 m_listedAtMs = 0;
    mutable bool m_listed = false;
    qint64 m_deviceChangedAtMs = 0;
    bool m_deviceChanged = false;
    // A change the system has not been asked about since.
    mutable bool m_changeUnlisted = false;
};

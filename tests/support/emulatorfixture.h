#pragma once

#include "emulatordevice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Emulated devices on pseudo-terminals in a temporary directory, declared to
// the serial link through ORV_EXTRA_SERIAL_PORTS in the order they were added
// (the order in which the link lists them). Fixtures alive together declare
// all their devices, the newest fixture's first; the variable's earlier value
// comes back when the last fixture goes away.
class EmulatorFixture
{
public:
    static constexpr quint16 kMakerVendor = 0x04D9;
    static constexpr quint16 kMakerProduct = 0xB534;

    EmulatorFixture();
    ~EmulatorFixture();

    EmulatorFixture(const EmulatorFixture &) = delete;
    EmulatorFixture &operator=(const EmulatorFixture &) = delete;

    // A new device whose terminal will appear at dir/name once plugged in.
    // It is declared at once; it is listed only while plugged in.
    EmulatorDevice &addDevice(const QString &name, quint16 vendor = kMakerVendor,
                              quint16 product = kMakerProduct);
    // Declares a path that is no emulator (a file, a device node) with ids.
    void declarePath(const QString &path, quint16 vendor = kMakerVendor,
                     quint16 product = kMakerProduct);

    QString pathOf(const QString &name) const;
    QString directory() const { return m_dir.path(); }

private:
    void publishDeclarations();

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<EmulatorDevice>> m_devices;
    QStringList m_declarations;
};

// Waits, while the event loop runs, until the device has received a frame
// with this command and function id; true when it did within the time.
bool waitForFrame(const EmulatorDevice &device, quint8 cmd, quint8 function, int timeoutMs = 2000);

// How many frames with this command and function id the device has received.
int countFrames(const EmulatorDevice &device, quint8 cmd, quint8 function);

// Open file descriptors of this process (entries of /proc/self/fd).
int openFileDescriptorCount();

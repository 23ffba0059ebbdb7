#pragma once

#include <QString>
#include <QtGlobal>

// Which operating system's port names the USB filter judges. The filter is a
// pure function of its inputs so that both tables can be checked on any host.
enum class SerialPlatform {
    MacOS, // every USB serial device is listed twice, as tty.* and cu.*
    Linux  // USB bridges are ttyUSB*, CDC-ACM devices ttyACM*
};

// The platform this build runs on.
SerialPlatform currentSerialPlatform();

// What the filter needs to know about one listed port.
struct SerialPortIdentity {
    QString portName;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
    // Named in ORV_EXTRA_SERIAL_PORTS: the user vouches for the path, so the
    // name rules do not apply, only the USB identifiers.
    bool declaredByUser = false;
};

// True when the port belongs to one of the supported devices: both USB
// identifiers present, forming one of the two known vendor/product pairs,
// and a port name the platform uses for such a device.
bool isSupportedSerialPort(const SerialPortIdentity &port, SerialPlatform platform);

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Ports that the system does not list (a pseudo-terminal standing in for a
// device, an adapter behind an unusual driver) can be declared in the
// environment variable ORV_EXTRA_SERIAL_PORTS as a semicolon-separated list
// of PATH=VVVV:PPPP, the USB vendor and product identifiers in hexadecimal,
// for example "/tmp/emu/gimbal=04D9:B534".
struct DeclaredSerialPort {
    QString path;
    quint16 vendorIdentifier = 0;
    quint16 productIdentifier = 0;

    bool operator==(const DeclaredSerialPort &other) const
    {
        return path == other.path && vendorIdentifier == other.vendorIdentifier
            && productIdentifier == other.productIdentifier;
    }
};

inline constexpr char kExtraSerialPortsVariable[] = "ORV_EXTRA_SERIAL_PORTS";

// Parses the variable's text. An entry that is not of the form above is
// skipped with a debug line; the others are kept in their order.
QList<DeclaredSerialPort> parseDeclaredSerialPorts(const QString &text);

// The ports the environment declares now.
QList<DeclaredSerialPort> declaredSerialPortsFromEnvironment();

#pragma once

#include "database/databasebarcode.h"
#include "link/connectserial.h"
#include "link/orvgimbal.h"
#include "protocol/utils.h"

#include <QAbstractEventDispatcher>
#include <QSerialPort>
#include <QStringList>

// The objects the application controller wires together for the serial link:
// the frame mirror, the device model, the one port, the records database (the
// process's one instance, in the test's private HOME) and the link. `signalsSeen` records the device
// model's identity signals in the order they were emitted.
struct LinkFixture {
    Utils mirror;
    OrvGimbal gimbal;
    QSerialPort port;
    ConnectSerial link;
    QStringList signalsSeen;

    explicit LinkFixture(DatabaseBarcode *database)
        : link(&port, &gimbal, database)
    {
        auto record = [this](const char *name) {
            return [this, name] { signalsSeen << QLatin1String(name); };
        };
        QObject::connect(&gimbal, &OrvGimbal::isConnectChanged, record("isConnect"));
        QObject::connect(&gimbal, &OrvGimbal::gimbalSerialPortChanged, record("gimbalSerialPort"));
        QObject::connect(&gimbal, &OrvGimbal::inBootLoaderModeChanged, record("inBootLoaderMode"));
        QObject::connect(&gimbal, &OrvGimbal::gimbalStyleChanged, record("gimbalStyle"));
        QObject::connect(&gimbal, &OrvGimbal::deviceTypeChanged, record("deviceType"));
        QObject::connect(&gimbal, &OrvGimbal::versionChanged, record("version"));
        QObject::connect(&gimbal, &OrvGimbal::snNumberChanged, record("snNumber"));
        QObject::connect(&gimbal, &OrvGimbal::focusSNNumberChanged, record("focusSNNumber"));
    }

    // Timers the link has registered with the event loop right now.
    int runningTimers() const
    {
        return QAbstractEventDispatcher::instance()->registeredTimers(
                                                        const_cast<ConnectSerial *>(&link))
            .size();
    }
};

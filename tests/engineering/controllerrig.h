#pragma once

#include "emulatorfixture.h"

#include "app/gimbalcontroller.h"
#include "link/orvgimbal.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The application's own controller with an emulated Ka420 plugged in over a
// pseudo-terminal, in a working directory of its own (the controller reads
// ./configs.ini there).
struct ControllerRig {
    QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("ka420"));
    std::unique_ptr<GimbalController> controller;

    ~ControllerRig()
    {
        controller.reset();
        QDir::setCurrent(previousDir);
    }

    bool plugIn() { return device.plugIn(emulators.pathOf(QStringLiteral("ka420"))); }

    // Makes the controller and waits until the handshake is over, the
    // serial number's answer included, so that nothing of it is still on its
    // way; then forgets what the device has received, so a test counts only
    // its own frames.
    bool start()
    {
        if (!QDir::setCurrent(dir.path()) || !plugIn())
            return false;
        controller = std::make_unique<GimbalController>();
        const OrvGimbal *gimbal = controller->orvGimbal();
        if (!QTest::qWaitFor([gimbal] { return gimbal->isConnect() && !gimbal->snNumber().isEmpty(); },
                             5000))
            return false;
        device.clearReceivedFrames();
        return true;
    }
};

#pragma once

#include "emulatorfixture.h"
#include "linkfixture.h"

#include "emulatedmonitor.h"
#include "emulatorframe.h"

#include <QPair>
#include <QTest>
#include <QTimer>

// One emulated device on a pseudo-terminal and the serial link the
// application builds for it (frame mirror, device model, port, link and the
// process's records database). `delivered` lists every frame the link has
// delivered as (command, function); `mirrored` every frame the application
// built for the device, sent or not.
struct EngineeringRig {
    EmulatorFixture emulators;
    EmulatorDevice &device;
    LinkFixture link;
    QList<QPair<int, int>> delivered;
    QList<QByteArray> mirrored;
    // True while the link delivers a frame, from its first receiver after
    // the link's own to the receiver closeDelivery() connects.
    bool inDelivery = false;

    explicit EngineeringRig(DatabaseBarcode *database, quint8 type = 16, quint8 mode = 2)
        : device(emulators.addDevice(QStringLiteral("dev")))
        , link(database)
    {
        device.identity().deviceType = type;
        device.identity().category = type == 18 ? 2 : 17;
        device.identity().workingMode = mode;
        QObject::connect(&link.link, &ConnectSerial::receiveOneMsg,
                         [this](Camera_Cmd_Message_Typedef msg) {
                             inDelivery = true;
                             delivered << qMakePair(int(msg.cmd), msg.len ? int(msg.data[0]) : -1);
                         });
        QObject::connect(&link.mirror, &Utils::sendCmdMessage,
                         [this](const QByteArray &frame) { mirrored << frame; });
    }

    // Connect after the receivers under test.
    void closeDelivery()
    {
        QObject::connect(&link.link, &ConnectSerial::receiveOneMsg,
                         [this](Camera_Cmd_Message_Typedef) { inDelivery = false; });
    }

    OrvGimbal &gimbal() { return link.gimbal; }
    QSerialPort &port() { return link.port; }
    EmulatedMonitor &monitor() { return *EmulatedMonitor::of(device); }

    // Plugs the device in and waits for the handshake.
    bool connectDevice(int timeoutMs = 4000)
    {
        link.link.startDetectDeviceTimer();
        if (!device.plugIn(emulators.pathOf(QStringLiteral("dev"))))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!link.gimbal.isConnect() && clock.elapsed() < timeoutMs)
            QTest::qWait(10);
        if (!link.gimbal.isConnect())
            return false;
        // The handshake ends with the serial-number query; once its answer
        // is in, nothing more of the handshake is on its way.
        const bool focus = device.identity().isFocusMotor();
        const QPair<int, int> answer = focus ? qMakePair(0x15, 0x0F) : qMakePair(0x14, 0x08);
        while (!delivered.contains(answer) && clock.elapsed() < timeoutMs)
            QTest::qWait(5);
        return delivered.contains(answer);
    }

    // Waits until the link has delivered a frame (command, function) more
    // than `seenBefore` times.
    bool waitForDelivered(int cmd, int function, int seenBefore = 0, int timeoutMs = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (delivered.count(qMakePair(cmd, function)) <= seenBefore
               && clock.elapsed() < timeoutMs)
            QTest::qWait(5);
        return delivered.count(qMakePair(cmd, function)) > seenBefore;
    }

    int mirroredCount(const QByteArray &frame) const { return mirrored.count(frame); }
};

// Runs the event loop until everything posted so far for "after the current
// event" has run (boxes opened through askLater among it).
inline bool flushPostedEvents()
{
    bool flushed = false;
    QTimer::singleShot(0, [&flushed] { flushed = true; });
    QElapsedTimer clock;
    clock.start();
    while (!flushed && clock.elapsed() < 2000)
        QTest::qWait(1);
    return flushed;
}

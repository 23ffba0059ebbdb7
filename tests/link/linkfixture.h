#pragma once

#include "database/databasebarcode.h"
#include "emulatordevice.h"
#include "emulatorframe.h"
#include "link/connectserial.h"
#include "link/orvgimbal.h"
#include "link/serialportlister.h"
#include "protocol/utils.h"

#include <QAbstractEventDispatcher>
#include <QList>
#include <QPair>
#include <QSerialPort>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// The system's port lister, counting how often the link asks it. Every
// detection and watch tick asks once, so a grown count is the proof that
// ticks have passed. `beforeListing`, when set, runs at each request, inside
// the link's tick.
class CountingPortLister : public SerialPortLister
{
public:
    CountingPortLister(int *count, std::function<void()> *beforeListing)
        : m_count(count)
        , m_beforeListing(beforeListing)
    {
    }

    QList<SerialPortIdentity> availablePorts() const override
    {
        ++*m_count;
        if (*m_beforeListing)
            (*m_beforeListing)();
        return m_system.availablePorts();
    }

private:
    SystemSerialPortLister m_system;
    int *m_count;
    std::function<void()> *m_beforeListing;
};

// The objects the application controller wires together for the serial link:
// the frame mirror, the device model, the one port, the records database (the
// process's one instance, in the test's private HOME) and the link.
// `signalsSeen` records the device model's identity signals in the order they
// were emitted, `framesSeen` the command and function id of every frame the
// link delivered, as a receiver connected after the link's own sees them.
struct LinkFixture {
    // A command id that neither the application nor the emulated device uses:
    // frames of it only mark a point in the byte stream.
    static constexpr quint8 kMarkerCommand = 0x7E;

    Utils mirror;
    OrvGimbal gimbal;
    QSerialPort port;
    int listings = 0;
    std::function<void()> beforeListing;
    ConnectSerial link;
    QStringList signalsSeen;
    QList<QPair<quint8, quint8>> framesSeen;

    explicit LinkFixture(DatabaseBarcode *database)
        : link(&port, &gimbal, database,
               std::make_unique<CountingPortLister>(&listings, &beforeListing))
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
        QObject::connect(&link, &ConnectSerial::receiveOneMsg,
                         [this](const Camera_Cmd_Message_Typedef &msg) {
                             framesSeen.append(qMakePair(quint8(msg.cmd), quint8(msg.func)));
                         });
    }

    // Starts the search, plugs the emulated gimbal in at `path` and waits
    // until the link is connected and has its serial number: the handshake is
    // over and nothing more is on its way.
    bool connectTo(EmulatorDevice &device, const QString &path)
    {
        link.startDetectDeviceTimer();
        return device.plugIn(path) && QTest::qWaitFor([this] {
                   return gimbal.isConnect() && !gimbal.snNumber().isEmpty();
               });
    }

    // Timers the link has registered with the event loop right now.
    int runningTimers() const
    {
        return QAbstractEventDispatcher::instance()->registeredTimers(
                                                        const_cast<ConnectSerial *>(&link))
            .size();
    }

    int framesOf(quint8 cmd) const
    {
        int count = 0;
        for (const auto &frame : framesSeen)
            count += frame.first == cmd ? 1 : 0;
        return count;
    }

    // Waits until the link has passed `ticks` more detection or watch ticks.
    bool waitForTicks(int ticks)
    {
        const int target = listings + ticks;
        return QTest::qWaitFor([this, target] { return listings >= target; },
                               4 * ticks * ConnectSerial::kWatchIntervalMs);
    }

    // Sends a marker frame from the device and waits until the link has
    // delivered it: every byte the device wrote before it has been handled.
    bool linkHasReadAll(EmulatorDevice &device)
    {
        const int before = framesOf(kMarkerCommand);
        return device.writeRaw(deviceFrameBytes(kMarkerCommand, QByteArray(1, '\x01')))
            && QTest::qWaitFor([this, before] { return framesOf(kMarkerCommand) > before; });
    }

    // Writes a marker frame to the port and waits until the device has received
    // it: everything the link wrote before it has reached the device.
    bool deviceHasReceivedAll(const EmulatorDevice &device)
    {
        const auto markers = [&device] {
            int count = 0;
            for (const EmulatorFrame &frame : device.receivedFrames())
                count += frame.cmd == kMarkerCommand ? 1 : 0;
            return count;
        };
        const int before = markers();
        return port.write(hostFrameBytes(kMarkerCommand, QByteArray(1, '\x01'))) > 0
            && QTest::qWaitFor([&markers, before] { return markers() > before; });
    }
};

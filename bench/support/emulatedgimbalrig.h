#pragma once

// The application's serial link with its neighbours on this thread, and one
// emulated gimbal declared to it on a thread of its own, like a device on its
// own hardware: the emulator's work is not the application's.
#include "emulatordevice.h"

#include "database/databasebarcode.h"
#include "link/connectserial.h"
#include "link/declaredserialports.h"
#include "link/orvgimbal.h"
#include "protocol/utils.h"

#include <QDir>
#include <QMetaObject>
#include <QObject>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace BenchData {

struct EmulatedGimbalRig {
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("ka420"));
    Utils mirror;
    OrvGimbal gimbal;
    QSerialPort port;
    DatabaseBarcode database;
    std::unique_ptr<ConnectSerial> link;
    QThread deviceThread;
    QObject *deviceContext = nullptr;
    // Made, used and deleted on the device's thread only.
    EmulatorDevice *device = nullptr;

    // The device is made but not plugged in; the link waits for startLink().
    EmulatedGimbalRig()
    {
        qputenv(kExtraSerialPortsVariable, (path + QStringLiteral("=04D9:B534")).toLocal8Bit());
        deviceThread.start();
        deviceContext = new QObject;
        deviceContext->moveToThread(&deviceThread);
        onDevice([this] { device = new EmulatorDevice; });
    }

    ~EmulatedGimbalRig() { shutDown(); }

    EmulatedGimbalRig(const EmulatedGimbalRig &) = delete;
    EmulatedGimbalRig &operator=(const EmulatedGimbalRig &) = delete;

    void startLink()
    {
        link = std::make_unique<ConnectSerial>(&port, &gimbal, &database);
        link->startDetectDeviceTimer();
    }

    bool deviceRunning() const { return deviceContext != nullptr; }

    // Deletes the device and ends its thread; called before the application
    // object goes away.
    void shutDown()
    {
        if (!deviceRunning())
            return;
        onDevice([this] {
            delete device;
            device = nullptr;
        });
        delete deviceContext;
        deviceContext = nullptr;
        deviceThread.quit();
        deviceThread.wait();
    }

    // Runs `work` on the device's thread and waits for it.
    template<typename Work>
    void onDevice(Work work)
    {
        QMetaObject::invokeMethod(deviceContext, work, Qt::BlockingQueuedConnection);
    }
};

} // namespace BenchData

#pragma once

// The objects an upgrade runs through in the application, wired the same
// way: the emulated device on a pseudo-terminal, the real serial link with
// its QSerialPort, the device model and the boot-loader worker, which hears
// every frame the link parses. Every report of the worker is recorded.

#include "bootloaderemulation.h"
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "orvfilewriter.h"

#include "link/connectserial.h"
#include "link/orvgimbal.h"
#include "protocol/utils.h"
#include "upgrade/serialbootloaderwoker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QSerialPort>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

struct WorkerReport
{
    int state;
    QString text;
    uint value;
};

struct FileVerdict
{
    QString message;
    QString date;
    bool accepted;
};

class UpgradeRig
{
public:
    static constexpr int kConnected = 6000; // ms: a detection tick and a handshake, generously
    static constexpr int kFinished = 20000; // ms: a small upgrade, unpaced

    explicit UpgradeRig(quint8 deviceType, quint8 boardMask = 0x7F)
        : device(emulators.addDevice(QStringLiteral("device")))
        , bootloader(EmulatedBootloader::of(device))
    {
        device.identity().workingMode = 1;
        device.identity().deviceType = deviceType;
        bootloader->boardMask = boardMask;
        QObject::connect(&link, &ConnectSerial::receiveOneMsg, &worker,
                         [this](Camera_Cmd_Message_Typedef msg) {
                             if (msg.cmd == 0x00 && msg.len > 0)
                                 ++m_deliveredReplies[msg.data[0]];
                             worker.receiveMsg(msg);
                         });
        QObject::connect(&worker, &SerialBootloaderWoker::update_state_ui_msg, &worker,
                         [this](Upgrade_State state, const QString &text, uint value) {
                             reports.append({ int(state), text, value });
                         });
        QObject::connect(&worker, &SerialBootloaderWoker::sendFirmwareFileType, &worker,
                         [this](const QString &message, const QString &date, bool accepted) {
                             verdicts.append({ message, date, accepted });
                         });
        // Short enough that a silent device fails a case quickly, long
        // enough that a sanitized build on a busy machine always answers.
        worker.setReplyTimeoutMs(2000);
    }

    ~UpgradeRig()
    {
        // The device goes back to this thread before the fixture ends it.
        if (device.thread() != QThread::currentThread()) {
            QThread *home = QThread::currentThread();
            onDevice([this, home] {
                device.unplug();
                device.moveToThread(home);
            });
            m_deviceThread.quit();
            m_deviceThread.wait();
        }
    }

    // Lets the device answer from a thread of its own, as real hardware
    // does: it then replies even while this thread is busy. Call it before
    // connectAndGetInfo; from then on reach the device through onDevice.
    void runDeviceOnItsOwnThread()
    {
        m_deviceThread.start();
        device.moveToThread(&m_deviceThread);
    }

    // Runs `action` on the device's thread and waits for it.
    void onDevice(const std::function<void()> &action) const
    {
        if (device.thread() == QThread::currentThread())
            action();
        else
            QMetaObject::invokeMethod(&device, action, Qt::BlockingQueuedConnection);
    }

    // Runs the event loop until `done` holds, looking after every batch of
    // events. Unlike QTest::qWaitFor it never sleeps between batches, so the
    // worker meets the device's replies as quickly as the application would.
    template<typename Done>
    static bool waitUntil(Done done, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        QTimer wake; // bounds each wait for events, so the deadline is seen
        wake.start(20);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    // Command-0 frames the link has delivered to the worker, by function id
    // (0 connect, 1 to 4 the boot loader's replies).
    int deliveredReplies(quint8 function) const { return m_deliveredReplies.value(function); }

    // Asks for the boards and waits for the answer: every command sent
    // before has reached the device, and every reply sent before it has been
    // delivered, once this returns true.
    bool roundTrip()
    {
        const int before = deliveredReplies(0x01);
        worker.receiveUpgradeEvent(UPGRADE_EVENT_GET_INFO, QString());
        return waitUntil([&] { return deliveredReplies(0x01) > before; }, kConnected);
    }

    // Plugs the device in, lets the link find it and asks for its boards,
    // as the upgrade page does when it is shown.
    bool connectAndGetInfo()
    {
        bool pluggedIn = false;
        onDevice([&] { pluggedIn = device.plugIn(emulators.pathOf(QStringLiteral("device"))); });
        if (!pluggedIn)
            return false;
        link.startDetectDeviceTimer();
        if (!QTest::qWaitFor([this] { return gimbal.isConnect(); }, kConnected))
            return false;
        worker.receiveUpgradeEvent(UPGRADE_EVENT_GET_INFO, QString());
        worker.receiveUpgradeEvent(UPGRADE_EVENT_IDLE, QString());
        return waitUntil([this] { return hasReport(UPGRADE_STATE_INFO_RECEIVED); }, kConnected);
    }

    bool load(const OrvPackage &package)
    {
        const QByteArray bytes = buildOrvFile(package);
        if (bytes.isEmpty())
            return false;
        const int before = verdicts.size();
        worker.networkFirmware(bytes);
        return verdicts.size() == before + 1 && verdicts.last().accepted
            && worker.state() == UPGRADE_STATE_FILE_LOADED;
    }

    void clearRecords()
    {
        reports.clear();
        verdicts.clear();
        onDevice([this] {
            device.clearReceivedFrames();
            bootloader->clearStorage();
        });
    }

    // Starts and waits for success or failure; returns the final state.
    int startAndWait(int timeoutMs = kFinished)
    {
        worker.receiveUpgradeEvent(UPGRADE_EVENT_START, QString());
        waitUntil([this] { return finalReport() != nullptr; }, timeoutMs);
        const WorkerReport *last = finalReport();
        return last ? last->state : -1;
    }

    const WorkerReport *finalReport() const
    {
        for (const WorkerReport &report : reports) {
            if (report.state == UPGRADE_STATE_SUCCESS || report.state == UPGRADE_STATE_FAILED)
                return &report;
        }
        return nullptr;
    }

    bool hasReport(int state) const
    {
        for (const WorkerReport &report : reports) {
            if (report.state == state)
                return true;
        }
        return false;
    }

    QList<uint> progressValues() const
    {
        QList<uint> values;
        for (const WorkerReport &report : reports) {
            if (report.state == UPGRADE_STATE_SEND_BLOCK)
                values << report.value;
        }
        return values;
    }

    // The boot-loader commands the device received with this function id.
    QList<EmulatorFrame> commands(quint8 function) const
    {
        QList<EmulatorFrame> received;
        onDevice([&] { received = device.receivedFrames(); });
        QList<EmulatorFrame> frames;
        for (const EmulatorFrame &frame : received) {
            if (frame.cmd == 0x00 && frame.function() == function)
                frames << frame;
        }
        return frames;
    }

    // No box may open: there is none in an upgrade without its controller.
    DialogScript dialogs;
    EmulatorFixture emulators;
    EmulatorDevice &device;
    EmulatedBootloader *bootloader;
    Utils mirror;
    OrvGimbal gimbal;
    QSerialPort port;
    ConnectSerial link { &port, &gimbal, nullptr };
    SerialBootloaderWoker worker { &port, &gimbal };
    QList<WorkerReport> reports;
    QList<FileVerdict> verdicts;

private:
    QMap<quint8, int> m_deliveredReplies;
    QThread m_deviceThread;
};

// An image whose every block differs from every other, so a block written at
// the wrong place or twice shows in the rebuilt image.
inline QByteArray patternImage(int units, int seed)
{
    QByteArray image(units * 2048, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 256 * 13 + seed * 31) & 0xFF);
    return image;
}

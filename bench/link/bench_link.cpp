// The serial link against the emulated device on a pseudo-terminal:
// - time from the terminal's appearance to isConnect (goal: 250 ms),
// - time from its disappearance to the reset of the device model (600 ms),
// - CPU used while searching with no device and while connected and idle,
//   in percent of one core (goal: under 1 %).
// Run through tests/support/run-isolated.sh (scripts/run-bench.sh does), so
// the records database lands in a private HOME.

#include "database/databasebarcode.h"
#include "emulatordevice.h"
#include "link/connectserial.h"
#include "link/declaredserialports.h"
#include "link/orvgimbal.h"
#include "protocol/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

// The link with its neighbours, and one emulated gimbal declared to it.
struct LinkBench {
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("ka420"));
    Utils mirror;
    OrvGimbal gimbal;
    QSerialPort port;
    DatabaseBarcode database;
    std::unique_ptr<ConnectSerial> link;
    EmulatorDevice device;

    LinkBench()
    {
        qputenv(kExtraSerialPortsVariable, (path + QStringLiteral("=04D9:B534")).toLocal8Bit());
        link = std::make_unique<ConnectSerial>(&port, &gimbal, &database);
        link->startDetectDeviceTimer();
    }
};

LinkBench &bench()
{
    static LinkBench instance;
    return instance;
}

// Runs the event loop, sleeping while nothing happens, until `done` or the
// time is up; false when the time ran out.
template<typename Predicate>
bool runUntil(Predicate done, int timeoutMs = 5000)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_FoundAfterPlugIn(benchmark::State &state)
{
    LinkBench &b = bench();
    for (auto _ : state) {
        b.device.unplug();
        if (!runUntil([&] { return !b.gimbal.isConnect() && b.link->isDetecting(); })) {
            state.SkipWithError("the link did not drop the device");
            break;
        }
        // Plug in at a random moment of the detection tick.
        QThread::msleep(quint64(std::rand() % ConnectSerial::kDetectionIntervalMs));
        QElapsedTimer clock;
        clock.start();
        b.device.plugIn(b.path);
        if (!runUntil([&] { return b.gimbal.isConnect(); })) {
            state.SkipWithError("the device was not found");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_FoundAfterPlugIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LostAfterUnplug(benchmark::State &state)
{
    LinkBench &b = bench();
    for (auto _ : state) {
        b.device.plugIn(b.path);
        if (!runUntil([&] { return b.gimbal.isConnect(); })) {
            state.SkipWithError("the device was not found");
            break;
        }
        QThread::msleep(quint64(std::rand() % ConnectSerial::kWatchIntervalMs));
        QElapsedTimer clock;
        clock.start();
        b.device.unplug();
        if (!runUntil([&] { return !b.gimbal.isConnect(); })) {
            state.SkipWithError("the link did not notice the unplug");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_LostAfterUnplug)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// CPU over a few seconds of the real event loop, as percent of one core.
void measureIdleCpu(benchmark::State &state, bool connected)
{
    LinkBench &b = bench();
    if (connected) {
        b.device.plugIn(b.path);
        runUntil([&] { return b.gimbal.isConnect(); });
    } else {
        b.device.unplug();
        runUntil([&] { return !b.gimbal.isConnect(); });
    }
    double percent = 0;
    for (auto _ : state) {
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        runUntil([] { return false; }, 3000);
        percent = 100.0 * (cpuSeconds() - cpuBefore) / (clock.nsecsElapsed() / 1e9);
    }
    if (connected != b.gimbal.isConnect())
        state.SkipWithError("the link changed state while idle");
    state.counters["core_percent"] = percent;
}

void BM_CpuSearchingWithoutDevice(benchmark::State &state)
{
    measureIdleCpu(state, false);
}
BENCHMARK(BM_CpuSearchingWithoutDevice)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CpuConnectedIdle(benchmark::State &state)
{
    measureIdleCpu(state, true);
}
BENCHMARK(BM_CpuConnectedIdle)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The link writes a debug line per tick and frame; keep them out of the
    // figures and the terminal.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench().device.unplug();
    return 0;
}

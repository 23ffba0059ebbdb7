// The serial link against the emulated device on a pseudo-terminal:
// - time from the terminal's appearance to isConnect (goal: 250 ms),
// - time from its disappearance to the reset of the device model (600 ms),
// - CPU used while searching with no device and while connected and idle,
//   in percent of one core (goal: under 1 %): the application's share. The
//   emulated device runs on a thread of its own, whose CPU time is taken out
//   of the process's and reported beside it.
// Run through tests/support/run-isolated.sh (scripts/run-bench.sh does), so
// the records database lands in a private HOME.

#include "benchdata.h"
#include "emulatedgimbalrig.h"
#include "eventloop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>

namespace {

using BenchData::cpuSeconds;
using BenchData::runUntil;

// The device starts unplugged; each benchmark plugs it in or pulls it out.
struct LinkBench : BenchData::EmulatedGimbalRig {
    LinkBench() { startLink(); }

    ~LinkBench() { shutDown(); }

    // Pulls the device out, then deletes it and ends its thread.
    void shutDown()
    {
        if (!deviceRunning())
            return;
        unplug();
        EmulatedGimbalRig::shutDown();
    }

    void plugIn()
    {
        onDevice([this] { device->plugIn(path); });
    }

    void unplug()
    {
        onDevice([this] { device->unplug(); });
    }

    double deviceCpuSeconds()
    {
        double seconds = 0;
        onDevice([&seconds] { seconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID); });
        return seconds;
    }
};

LinkBench &bench()
{
    static LinkBench instance;
    return instance;
}

void BM_FoundAfterPlugIn(benchmark::State &state)
{
    LinkBench &b = bench();
    for (auto _ : state) {
        b.unplug();
        if (!runUntil([&] { return !b.gimbal.isConnect() && b.link->isDetecting(); })) {
            state.SkipWithError("the link did not drop the device");
            break;
        }
        // Plug in at a random moment of the detection tick.
        QThread::msleep(quint64(std::rand() % ConnectSerial::kDetectionIntervalMs));
        QElapsedTimer clock;
        clock.start();
        b.plugIn();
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
        b.plugIn();
        if (!runUntil([&] { return b.gimbal.isConnect(); })) {
            state.SkipWithError("the device was not found");
            break;
        }
        QThread::msleep(quint64(std::rand() % ConnectSerial::kWatchIntervalMs));
        QElapsedTimer clock;
        clock.start();
        b.unplug();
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
        b.plugIn();
        runUntil([&] { return b.gimbal.isConnect(); });
    } else {
        b.unplug();
        runUntil([&] { return !b.gimbal.isConnect(); });
    }
    double application = 0;
    double device = 0;
    for (auto _ : state) {
        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double deviceBefore = b.deviceCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        BenchData::runFor(3000);
        const double deviceSpent = b.deviceCpuSeconds() - deviceBefore;
        const double processSpent = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        const double wall = clock.nsecsElapsed() / 1e9;
        application = 100.0 * (processSpent - deviceSpent) / wall;
        device = 100.0 * deviceSpent / wall;
    }
    if (connected != b.gimbal.isConnect())
        state.SkipWithError("the link changed state while idle");
    // The application's share; the emulated device's beside it.
    state.counters["core_percent"] = application;
    state.counters["device_core_percent"] = device;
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
    bench().shutDown();
    return 0;
}

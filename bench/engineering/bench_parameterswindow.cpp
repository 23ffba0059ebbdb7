// The telemetry window fed by the emulated gimbal's monitor stream (92-byte
// frames; 125 a second fill the 115200-baud wire) over a pseudo-terminal, at
// 25, 50 and 125 reports a second, with the window shown and hidden:
// - GUI-thread CPU per report, and in percent of one core,
// - delay from a report being handed to the terminal to its labels being set
//   (95th percentile),
// - reports shown versus sent.
// Goals: every report shown at 125/s, delay under 8 ms, under 20 % of a core
// at 50/s shown, under 2 % at 125/s hidden. The emulator runs in a thread of
// its own, so its work is not counted. Run it under xvfb-run for a real
// window system (scripts/run-bench.sh does).

#include "benchdata.h"
#include "emulatedgimbalrig.h"
#include "emulatedmonitor.h"
#include "eventloop.h"

#include "engineering/parameterswindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

using BenchData::runFor;
using BenchData::runUntil;
using Clock = std::chrono::steady_clock;

constexpr int kMaxReports = 1 << 16;

// The gimbal plugged in from the start, its monitor reports numbered, and
// the moment each report is handed to the terminal kept.
struct WindowBench : BenchData::EmulatedGimbalRig {
    std::vector<std::atomic<qint64>> queuedAt = std::vector<std::atomic<qint64>>(kMaxReports);

    WindowBench()
    {
        onDevice([this] {
            EmulatedMonitor *monitor = EmulatedMonitor::of(*device);
            monitor->state().sequenceInVersion = true;
            monitor->onReportQueued = [this](quint32 sequence) {
                queuedAt[sequence % kMaxReports] = Clock::now().time_since_epoch().count();
            };
            device->plugIn(path);
        });
        startLink();
    }

    // The device goes first: its reports write into queuedAt.
    ~WindowBench() { shutDown(); }
};

WindowBench &bench()
{
    static WindowBench instance;
    return instance;
}

void BM_MonitorStream(benchmark::State &state)
{
    const int rate = int(state.range(0));
    const bool shown = state.range(1) != 0;
    WindowBench &b = bench();
    if (!runUntil([&] { return b.gimbal.isConnect(); })) {
        state.SkipWithError("the emulated gimbal was not found");
        return;
    }
    b.onDevice([&] {
        EmulatedMonitor::of(*b.device)->stop();
        EmulatedMonitor::of(*b.device)->setRate(rate);
    });

    ParametersWindow window(&b.port, &b.gimbal, true, [](const QString &) {});
    QObject::connect(b.link.get(), &ConnectSerial::receiveOneMsg, &window,
                     &ParametersWindow::receiveMsg);
    std::vector<double> delaysMs;
    delaysMs.reserve(kMaxReports);
    int shownReports = 0;
    // After the window: the labels of this report are set by now.
    QObject::connect(b.link.get(), &ConnectSerial::receiveOneMsg, &window,
                     [&](Camera_Cmd_Message_Typedef msg) {
                         if (msg.cmd != 0x0B || msg.data[0] != 0x01)
                             return;
                         const qint64 now = Clock::now().time_since_epoch().count();
                         const quint32 sequence = window.monitor().param_version;
                         const qint64 queued = b.queuedAt[sequence % kMaxReports];
                         delaysMs.push_back((now - queued) / 1e6);
                         ++shownReports;
                     });
    if (shown)
        window.show();
    // The window's own switch-on starts the stream.
    if (!runUntil([&] { return shownReports > rate; })) {
        state.SkipWithError("no reports arrived");
        return;
    }

    int sentBefore = 0;
    b.onDevice([&] { sentBefore = EmulatedMonitor::of(*b.device)->reportsSent(); });
    const int shownBefore = shownReports;
    delaysMs.clear();
    double cpu = 0;
    for (auto _ : state) {
        const double before = BenchData::cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        runFor(3000);
        cpu = BenchData::cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
    }
    int sent = 0;
    b.onDevice([&] {
        sent = EmulatedMonitor::of(*b.device)->reportsSent();
        EmulatedMonitor::of(*b.device)->stop();
    });
    // Let the last reports in flight arrive.
    runFor(200);
    sent -= sentBefore;
    const int seen = shownReports - shownBefore;
    std::sort(delaysMs.begin(), delaysMs.end());
    const double p95 = delaysMs.empty() ? 0 : delaysMs[size_t(delaysMs.size() * 0.95)];
    state.counters["sent"] = sent;
    state.counters["shown"] = seen;
    state.counters["cpu_ms_per_report"] = seen ? 1000.0 * cpu / seen : 0;
    state.counters["core_percent"] = 100.0 * cpu / 3.0;
    state.counters["delay_p95_ms"] = p95;
}
BENCHMARK(BM_MonitorStream)
    ->ArgNames({ "rate", "shown" })
    ->Args({ 25, 1 })->Args({ 50, 1 })->Args({ 125, 1 })
    ->Args({ 25, 0 })->Args({ 50, 0 })->Args({ 125, 0 })
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The link writes a debug line per frame; keep them out of the figures.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

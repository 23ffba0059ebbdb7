// The command console fed monitor reports as the wire carries them at its
// limit (92-byte frames, 125 a second), its frame log at the line cap:
// - GUI-thread time per logged line once the log is at its cap (goal: under
//   1 ms), in batches of 450,000 lines, an hour of reports,
// - resident memory at ten points spread over each batch (goal: flat once at
//   the cap): the lowest and highest reading and their spread,
// - saving a full log (goal: under 1 s).
// The reports are handed to the console directly, as the link delivers them,
// so only the console's own work is counted: recording each line, and the
// batches that show them (the last one waited for inside the timed loop).

#include "benchdata.h"
#include "engineering/consoletext.h"
#include "engineering/toolsdialog.h"
#include "protocol/utils.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kReportPayload = 86; // 92-byte frame: header, command, length, payload, check

constexpr int kBatchLines = 450000;
constexpr int kRssReadings = 10;

Camera_Cmd_Message_Typedef report(int n)
{
    Camera_Cmd_Message_Typedef msg {};
    msg.cmd = 0x0B;
    msg.len = kReportPayload;
    msg.data[0] = 0x01;
    for (int i = 1; i < kReportPayload; ++i)
        msg.data[i] = u8(n + i);
    msg.crc_data[0] = msg.cmd;
    msg.crc_data[1] = u8(msg.len);
    msg.crc_data[2] = u8(msg.len >> 8);
    std::memcpy(msg.crc_data + 3, msg.data, kReportPayload);
    msg.crc = u8(n);
    return msg;
}

// Runs the event loop until every line handed to the console is shown.
void showPending(const ToolsDialog &console)
{
    while (console.pendingLineCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_ConsoleAtCap(benchmark::State &state)
{
    Utils mirror;
    ToolsDialog console(nullptr, [](const QString &) {});
    console.show();
    const int cap = console.lineCap();
    int n = 0;
    // Fill to the cap first: the goal is the cost once there.
    for (; n < cap * 2; ++n)
        console.receiveMsg(report(n));
    showPending(console);
    // Readings at the end of each tenth of the batch; the first is taken
    // once the log has been at its cap for 45,000 lines.
    const int readingEvery = kBatchLines / kRssReadings;
    long minKiB = 0;
    long maxKiB = 0;
    int readings = 0;
    int line = 0;
    for (auto _ : state) {
        console.receiveMsg(report(n++));
        if ((n & 1023) == 0)
            QCoreApplication::processEvents();
        if (++line == kBatchLines)
            showPending(console);
        if (line % readingEvery == 0) {
            const long kib = BenchData::residentKilobytes();
            minKiB = readings == 0 ? kib : std::min(minKiB, kib);
            maxKiB = std::max(maxKiB, kib);
            ++readings;
        }
    }
    state.counters["cap"] = cap;
    state.counters["rss_readings"] = readings;
    state.counters["rss_min_KiB"] = double(minKiB);
    state.counters["rss_max_KiB"] = double(maxKiB);
    state.counters["rss_spread_KiB"] = double(maxKiB - minKiB);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsoleAtCap)->Unit(benchmark::kMicrosecond)->Iterations(kBatchLines);

void BM_SaveFullLog(benchmark::State &state)
{
    Utils mirror;
    ToolsDialog console(nullptr, [](const QString &) {});
    for (int n = 0; n < console.lineCap() * 2; ++n)
        console.receiveMsg(report(n));
    showPending(console);
    auto *log = console.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QTemporaryDir dir;
    int i = 0;
    for (auto _ : state) {
        QString error;
        const QString path = dir.filePath(QStringLiteral("log-%1.txt").arg(i++));
        if (!ConsoleText::appendLogFile(path, log->toPlainText(), &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["lines"] = log->document()->blockCount();
}
BENCHMARK(BM_SaveFullLog)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

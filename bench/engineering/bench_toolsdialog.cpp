// The command console fed monitor reports as the wire carries them at its
// limit (92-byte frames, 125 a second), its frame log at the line cap:
// - GUI-thread time per logged line once the log is at its cap (goal: under
//   1 ms), in batches of 450,000 lines, an hour of reports,
// - resident memory after each batch (goal: flat once at the cap),
// - saving a full log (goal: under 1 s).
// The reports are handed to the console directly, as the link delivers them,
// so only the console's own work is counted.

#include "engineering/consoletext.h"
#include "engineering/toolsdialog.h"
#include "protocol/utils.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <cstring>
#include <unistd.h>

namespace {

constexpr int kReportPayload = 86; // 92-byte frame: header, command, length, payload, check

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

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
    const long startKiB = residentKiB();
    for (auto _ : state) {
        console.receiveMsg(report(n++));
        if ((n & 1023) == 0)
            QCoreApplication::processEvents();
    }
    state.counters["cap"] = cap;
    state.counters["rss_start_KiB"] = double(startKiB);
    state.counters["rss_end_KiB"] = double(residentKiB());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsoleAtCap)->Unit(benchmark::kMicrosecond)->Iterations(450000);

void BM_SaveFullLog(benchmark::State &state)
{
    Utils mirror;
    ToolsDialog console(nullptr, [](const QString &) {});
    for (int n = 0; n < console.lineCap() * 2; ++n)
        console.receiveMsg(report(n));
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

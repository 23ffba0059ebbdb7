// Whole-process start-up of OrvAssistant against a minimal Qt Quick Controls 2
// program built the same way: the time from starting the process to its
// first frame, and its resident memory after two seconds of idling. Both
// programs report their first frame with the line "First frame shown" when
// ORV_EXIT_AFTER_FIRST_FRAME is set; the figures to watch are the ratios.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct Measurement {
    bool ok = false;
    double firstFrameMsec = 0;
    double residentKb = 0;
    QString failure;
};

double residentKbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// Starts `program`, waits for its first frame and, when `idleMsec` is
// positive, reads its resident memory after that much idling.
Measurement measure(const QString &program, int idleMsec)
{
    Measurement result;
    QTemporaryDir workingDir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Stays up a while beyond the memory reading, then leaves on its own.
    environment.insert(QStringLiteral("ORV_EXIT_AFTER_FIRST_FRAME"),
                       QString::number(idleMsec > 0 ? idleMsec + 1000 : 1));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);

    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray output;
    while (!output.contains("First frame shown")) {
        if (!process.waitForReadyRead(30000)) {
            result.failure = QStringLiteral("no first frame from %1: %2")
                                 .arg(program, QString::fromLocal8Bit(output.right(400)));
            process.kill();
            process.waitForFinished();
            return result;
        }
        output += process.readAll();
    }
    result.firstFrameMsec = clock.nsecsElapsed() / 1e6;

    if (idleMsec > 0) {
        QThread::msleep(idleMsec);
        result.residentKb = residentKbOf(process.processId());
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        result.failure = QStringLiteral("%1 did not exit cleanly").arg(program);
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.ok = true;
    return result;
}

void startupToFirstFrame(benchmark::State &state)
{
    double orvTotal = 0;
    double minimalTotal = 0;
    for (auto _ : state) {
        const Measurement minimal = measure(QStringLiteral(MINIMAL_QUICK_PROGRAM), 0);
        const Measurement orv = measure(QStringLiteral(ORV_ASSISTANT_PROGRAM), 0);
        if (!minimal.ok || !orv.ok) {
            state.SkipWithError(qPrintable(minimal.ok ? orv.failure : minimal.failure));
            return;
        }
        state.SetIterationTime(orv.firstFrameMsec / 1000.0);
        orvTotal += orv.firstFrameMsec;
        minimalTotal += minimal.firstFrameMsec;
    }
    const double runs = double(state.iterations());
    state.counters["orv_ms"] = orvTotal / runs;
    state.counters["minimal_ms"] = minimalTotal / runs;
    state.counters["ratio"] = orvTotal / minimalTotal;
}

void idleResidentMemory(benchmark::State &state)
{
    double orvTotal = 0;
    double minimalTotal = 0;
    for (auto _ : state) {
        const Measurement minimal = measure(QStringLiteral(MINIMAL_QUICK_PROGRAM), 2000);
        const Measurement orv = measure(QStringLiteral(ORV_ASSISTANT_PROGRAM), 2000);
        if (!minimal.ok || !orv.ok || orv.residentKb <= 0 || minimal.residentKb <= 0) {
            state.SkipWithError(qPrintable(!minimal.ok ? minimal.failure
                                           : !orv.ok   ? orv.failure
                                                       : QStringLiteral("no VmRSS reading")));
            return;
        }
        state.SetIterationTime(2.0);
        orvTotal += orv.residentKb;
        minimalTotal += minimal.residentKb;
    }
    const double runs = double(state.iterations());
    state.counters["orv_rss_kb"] = orvTotal / runs;
    state.counters["minimal_rss_kb"] = minimalTotal / runs;
    state.counters["ratio"] = orvTotal / minimalTotal;
}

} // namespace

BENCHMARK(startupToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(idleResidentMemory)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

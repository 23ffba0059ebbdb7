// Whole-process start-up of OrvAssistant against a minimal Qt Quick Controls 2
// program built the same way: the time from starting the process to its
// first frame, and its resident memory after two seconds of idling. Both
// programs report their first frame with the line "First frame shown" when
// ORV_EXIT_AFTER_FIRST_FRAME is set.
//
// The two programs start in turn, so each pair shares the machine's state of
// the moment; the figures to watch are the medians of the pairs' ratios.
// Three settings: offscreen with the software renderer and a warm QML cache,
// the same with a cold cache for every start, and under X (xvfb-run) with
// the default OpenGL renderer. ORV_BENCH_RUNS sets the number of pairs.
#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

constexpr int kDefaultPairs = 31;
constexpr int kIdleMsec = 2000;

enum class Setting { SoftwareWarm, SoftwareCold, OpenGl };

struct Measurement {
    bool ok = false;
    double firstFrameMsec = 0;
    double residentKb = 0;
    QString failure;
};

int pairCount()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("ORV_BENCH_RUNS", &ok);
    return ok && runs > 0 ? runs : kDefaultPairs;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QProcessEnvironment environmentFor(Setting setting, const QString &cacheDir, int idleMsec)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (setting == Setting::OpenGl) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    } else {
        // Without a display: given one, the offscreen platform would also
        // open it for OpenGL contexts.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDir);
    // Stays up a while beyond the memory reading, then leaves on its own.
    environment.insert(QStringLiteral("ORV_EXIT_AFTER_FIRST_FRAME"),
                       QString::number(idleMsec > 0 ? idleMsec + 1000 : 1));
    return environment;
}

// Starts `program`, waits for its first frame and, when `idleMsec` is
// positive, reads its resident memory after that much idling.
Measurement measure(const QString &program, const QProcessEnvironment &environment,
                    int idleMsec)
{
    Measurement result;
    QTemporaryDir workingDir;
    QProcess process;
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
        result.residentKb = BenchData::residentKilobytes(QString::number(process.processId()));
    }
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        result.failure = QStringLiteral("%1 did not exit cleanly").arg(program);
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.ok = !idleMsec || result.residentKb > 0;
    if (!result.ok)
        result.failure = QStringLiteral("no VmRSS reading");
    return result;
}

void startup(benchmark::State &state, Setting setting)
{
    if (setting == Setting::OpenGl && qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run the benchmark under xvfb-run");
        return;
    }
    // Memory is read in the warm settings only: a cold start's caches are
    // written, not read, and say nothing about the idle window.
    const int idleMsec = setting == Setting::SoftwareCold ? 0 : kIdleMsec;
    QTemporaryDir sharedCache;
    // A warm cache: both programs have started once before the pairs.
    if (setting != Setting::SoftwareCold) {
        for (const char *program : {MINIMAL_QUICK_PROGRAM, ORV_ASSISTANT_PROGRAM})
            measure(QString::fromLatin1(program),
                    environmentFor(setting, sharedCache.path(), 0), 0);
    }

    std::vector<double> orvMsec, minimalMsec, timeRatios, orvKb, minimalKb, memoryRatios;
    for (auto _ : state) {
        // A cold start gets a cache of its own, empty.
        QTemporaryDir minimalColdCache;
        QTemporaryDir orvColdCache;
        const auto cacheFor = [&](const QTemporaryDir &cold) {
            return setting == Setting::SoftwareCold ? cold.path() : sharedCache.path();
        };
        const Measurement minimal =
            measure(QStringLiteral(MINIMAL_QUICK_PROGRAM),
                    environmentFor(setting, cacheFor(minimalColdCache), idleMsec), idleMsec);
        const Measurement orv =
            measure(QStringLiteral(ORV_ASSISTANT_PROGRAM),
                    environmentFor(setting, cacheFor(orvColdCache), idleMsec), idleMsec);
        if (!minimal.ok || !orv.ok) {
            state.SkipWithError(qPrintable(minimal.ok ? orv.failure : minimal.failure));
            return;
        }
        state.SetIterationTime(orv.firstFrameMsec / 1000.0);
        orvMsec.push_back(orv.firstFrameMsec);
        minimalMsec.push_back(minimal.firstFrameMsec);
        timeRatios.push_back(orv.firstFrameMsec / minimal.firstFrameMsec);
        if (idleMsec > 0) {
            orvKb.push_back(orv.residentKb);
            minimalKb.push_back(minimal.residentKb);
            memoryRatios.push_back(orv.residentKb / minimal.residentKb);
        }
    }
    state.counters["orv_ms"] = median(orvMsec);
    state.counters["minimal_ms"] = median(minimalMsec);
    state.counters["time_ratio"] = median(timeRatios);
    if (!memoryRatios.empty()) {
        state.counters["orv_rss_kb"] = median(orvKb);
        state.counters["minimal_rss_kb"] = median(minimalKb);
        state.counters["rss_ratio"] = median(memoryRatios);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int pairs = pairCount();
    const struct {
        const char *name;
        Setting setting;
    } settings[] = {
        {"startupSoftwareWarmCache", Setting::SoftwareWarm},
        {"startupSoftwareColdCache", Setting::SoftwareCold},
        {"startupOpenGlWarmCache", Setting::OpenGl},
    };
    for (const auto &entry : settings) {
        const Setting setting = entry.setting;
        benchmark::RegisterBenchmark(entry.name,
                                     [setting](benchmark::State &state) {
                                         startup(state, setting);
                                     })
            ->UseManualTime()
            ->Iterations(pairs)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

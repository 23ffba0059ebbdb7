#pragma once

// The records window over a generated records file, and the measurements the
// records-window benchmarks take of it the same way: a query's time and the
// memory it adds, an export's time and file size, and latency percentiles.
#include "recordsgenerator.h"

#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "records/barcodewindow.h"
#include "records/recordsclock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BenchData {

// One generated file and one window at a time: the database has one
// connection name.
class RecordsWindowRig
{
public:
    enum class Shown { No, Yes };

    // The window over a new file in a new HOME, written by `fill`; the same
    // window again while `what`, which names what the file holds, is the same.
    BarcodeWindow &open(const std::string &what, Shown shown,
                        const std::function<void(RecordsGenerator &)> &fill)
    {
        if (m_window && m_what == what)
            return *m_window;
        close();
        m_home = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(m_home->path());
        createRecordsFile(m_home->path(), what.c_str(), fill);
        m_database = std::make_unique<DatabaseBarcode>();
        m_window = std::make_unique<BarcodeWindow>(m_database.get(), nullptr, nullptr);
        if (shown == Shown::Yes)
            m_window->show();
        m_what = what;
        return *m_window;
    }

    template <typename T>
    T *widget(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }

    void close()
    {
        m_window.reset();
        m_database.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
        m_home.reset();
        m_what.clear();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<DatabaseBarcode> m_database;
    std::unique_ptr<BarcodeWindow> m_window;
    std::string m_what;
};

inline RecordsWindowRig &recordsWindowRig()
{
    static RecordsWindowRig instance;
    return instance;
}

// The database's debug lines would measure the terminal, not the window;
// warnings still show.
inline void hideDebugLines()
{
    QLoggingCategory::setFilterRules(QStringLiteral("orv.database.debug=false"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

// Times one click of the query button `query` per iteration, each after
// `dropHeld` has emptied the list the last one left, and reports the most
// resident memory one query added (MB_added).
inline void timeQueries(benchmark::State &state, QPushButton *query,
                        const std::function<void()> &dropHeld)
{
    long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dropHeld();
        const long before = residentKilobytes();
        state.ResumeTiming();
        query->click();
        QCoreApplication::processEvents(); // the view lays out its rows
        state.PauseTiming();
        // The first query starts from nothing held anywhere; later ones
        // replace a list the database still shares.
        added = std::max(added, residentKilobytes() - before);
        state.ResumeTiming();
    }
    state.counters["MB_added"] = double(added) / 1024.0;
}

// Times `exportOnce` per iteration, its boxes answered with the text format
// and a new folder, and reports the size of the file written (MB_file).
inline void timeExports(benchmark::State &state, const std::function<void()> &exportOnce)
{
    QTemporaryDir out;
    const QString directory = out.path();
    OrvDialogs::setResponder([directory](const OrvDialogs::Request &r) {
        OrvDialogs::Answer a;
        a.text = r.kind == OrvDialogs::Kind::ItemChoice ? QStringLiteral("文本txt类型") : directory;
        return a;
    });
    int n = 0;
    for (auto _ : state) {
        // A new second each time, so every export writes a file of its own.
        RecordsClock::setNow(QDateTime::fromSecsSinceEpoch(BaseTime + quint32(n++)));
        exportOnce();
    }
    OrvDialogs::setResponder({});
    RecordsClock::setNow(QDateTime());
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(directory).entryInfoList(QDir::Files))
        bytes = file.size();
    state.counters["MB_file"] = double(bytes) / (1024.0 * 1024.0);
}

// The median and 99th percentile of `ms` (median_ms, p99_ms).
inline void reportLatencies(benchmark::State &state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
}

} // namespace BenchData

// The records window on generated files of 100,000 and 1,000,000 rows per
// table: a switch of the outer tab (the three choice lists reload), the
// outbound query of every row into its table (time and memory added), the
// export of that list, and one scan with 50,000 history lines (median and
// 99th percentile over many scans).

#include "recordswindowrig.h"

#include "records/barcodewindow.h"
#include "records/querysnnumbercontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using BenchData::RecordsGenerator;

BenchData::RecordsWindowRig &rig() { return BenchData::recordsWindowRig(); }

BarcodeWindow &openWindow(int rows)
{
    return rig().open(std::to_string(rows) + " rows per table",
                      BenchData::RecordsWindowRig::Shown::No,
                      [rows](RecordsGenerator &generator) {
                          generator.addRowsPerTable(rows, RecordsGenerator::ScanNotes::BoxNumbers);
                      });
}

void tabSwitch(benchmark::State &state, int rows)
{
    openWindow(rows);
    auto *tabs = rig().widget<QTabWidget>("tabWidget");
    int index = 0;
    for (auto _ : state)
        tabs->setCurrentIndex(index++ % 2);
}

void queryEveryRow(benchmark::State &state, int rows)
{
    openWindow(rows);
    // Runs first on a fresh window, so nothing has queried the shipments yet.
    BenchData::timeQueries(state, rig().widget<QPushButton>("query_condition_pushButton"), [rows] {
        openWindow(rows).queryController()->receiveScanDataBeans({});
    });
    if (openWindow(rows).queryController()->heldResult().size() != rows)
        state.SkipWithError("the query did not list every row");
}

void exportEveryRow(benchmark::State &state, int rows)
{
    BarcodeWindow &window = openWindow(rows);
    if (window.queryController()->heldResult().size() != rows)
        rig().widget<QPushButton>("query_condition_pushButton")->click();
    BenchData::timeExports(state, [&window] { window.queryController()->directExport(); });
}

// Scans of new serial numbers with 50,000 history lines already shown.
void scanWithLongHistory(benchmark::State &state, int rows)
{
    openWindow(rows);
    auto *history = rig().widget<QTextBrowser>("history_textBrowser");
    auto *edit = rig().widget<QLineEdit>("barcodeEdit");
    rig().widget<QLineEdit>("ScannerInput")->setText(QStringLiteral("Bench"));
    rig().widget<QLineEdit>("order_number_lineEdit")->setText(QStringLiteral("ORD-BENCH"));
    history->clear();
    QString filler;
    for (int i = 0; i < 50000; ++i)
        filler += QStringLiteral("时间 12:00:00: AA60A4040 录入成功\n");
    history->setPlainText(filler);
    std::vector<double> ms;
    int next = rows + 17;
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(BenchData::serialNumber(next++));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(edit, Qt::Key_Return);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    BenchData::reportLatencies(state, std::move(ms));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchData::hideDebugLines();
    benchmark::Initialize(&argc, argv);
    using Case = void (*)(benchmark::State &, int);
    const struct { const char *name; Case run; int iterations; } cases[] = {
        {"tabSwitch", tabSwitch, 0},
        {"queryEveryRow", queryEveryRow, 3},
        {"exportEveryRow", exportEveryRow, 3},
        {"scanWithLongHistory", scanWithLongHistory, 300},
    };
    for (const int rows : {100000, 1000000}) {
        for (const auto &c : cases) {
            const std::string name = std::string(c.name) + "/rows:" + std::to_string(rows);
            auto *b = benchmark::RegisterBenchmark(name.c_str(), c.run, rows)
                          ->Unit(benchmark::kMillisecond)
                          ->UseRealTime();
            if (c.iterations)
                b->Iterations(c.iterations);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    rig().close();
    return 0;
}

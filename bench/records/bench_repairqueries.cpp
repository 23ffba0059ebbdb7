// The production and repair query pages and the repair tab on generated
// files: the production query of every row into its table (time and memory
// added), repair queries of 10,000 and 100,000 repairs with two materials
// each, the production and repair exports, and the ninth serial-number
// character of the repair tab until its form is filled.

#include "recordswindowrig.h"

#include "records/barcodewindow.h"
#include "records/productionqueryinfocontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using BenchData::RecordsGenerator;

// `devices` production rows; `repairs` repairs of distinct devices, each with
// two material lines.
void fillTables(RecordsGenerator &generator, int devices, int repairs)
{
    generator.addProductions(devices);
    for (int i = 0; i < repairs; ++i) {
        // Indexes divisible by 4 get 未检 as their checker and the others one of the names Checker1
        // to Checker9: repair 5 gets Checker5, repair 8 gets 未检.
        const QString checker =
            i % 4 ? QStringLiteral("Checker%1").arg(i % 10) : QStringLiteral("未检");
        generator.addRepair(i, BenchData::serialNumber(i), checker);
        for (int m = 0; m < 2; ++m) {
            const QString material = m ? QStringLiteral("motor") : QStringLiteral("battery");
            // Both calls pass the repair's own index, which the generator turns into the same Id_R
            // that addRepair stored. Each repair thus has one battery at 0.1 and two motors at
            // 1.1.
            generator.addMaterial(i, material, m + 1, 0.1 + m);
        }
    }
}

BenchData::RecordsWindowRig &rig() { return BenchData::recordsWindowRig(); }

BarcodeWindow &openWindow(int devices, int repairs)
{
    // This text is also the key by which the rig recognises its current window: while it stays the
    // same, the fill below is not run again. Both counts must therefore appear in it.
    return rig().open(std::to_string(devices) + " devices, " + std::to_string(repairs) + " repairs",
                      BenchData::RecordsWindowRig::Shown::Yes,
                      [devices, repairs](RecordsGenerator &generator) {
                          fillTables(generator, devices, repairs);
                      });
}

void productionQuery(benchmark::State &state, int devices)
{
    BarcodeWindow &window = openWindow(devices, 1000);
    // The callback hands the controller an empty list while timing is paused, so each timed click
    // starts with no production rows listed.
    BenchData::timeQueries(state, rig().widget<QPushButton>("pro_query_condition_pushButton"),
                           [&window] {
                               window.productionQueryController()->onReceiveProductionBeans({});
                           });
    if (window.productionQueryController()->productionRecords().size() != devices)
        state.SkipWithError("the query did not list every device");
}

void repairQuery(benchmark::State &state, int repairs)
{
    // Serial numbers start at index 0 in both tables, so with 10,000 repairs only the first 1,000
    // have a production row.
    BarcodeWindow &window = openWindow(1000, repairs);
    auto *button = rig().widget<QPushButton>("repair_query_condition_pushButton");
    for (auto _ : state) {
        button->click();
        // Events the click leaves in the queue are handled inside the timed loop and count towards
        // the query.
        QCoreApplication::processEvents();
    }
    if (window.productionQueryController()->repairRecords().size() != repairs)
        state.SkipWithError("the query did not list every repair");
}

void exportOf(benchmark::State &state, int devices, int repairs, const char *queryButton,
              const char *exportButton)
{
    openWindow(devices, repairs);
    OrvDialogs::setResponder({});
    // The list is queried once before the timed loop, so the figure covers the export alone.
    rig().widget<QPushButton>(queryButton)->click();
    BenchData::timeExports(state, [exportButton] {
        rig().widget<QPushButton>(exportButton)->click();
    });
}

void productionExport(benchmark::State &state, int devices)
{
    exportOf(state, devices, 1000, "pro_query_condition_pushButton",
             "pro_query_exportData_pushButton");
}

void repairExport(benchmark::State &state, int repairs)
{
    exportOf(state, 1000, repairs, "repair_query_condition_pushButton",
             "repair_query_export_data_pushButton");
}

// The ninth character of a serial number with a stored repair, typed, until
// the form shows that repair.
void ninthCharacter(benchmark::State &state, int repairs)
{
    openWindow(1000, repairs);
    auto *edit = rig().widget<QLineEdit>("repairBarcodeEdit");
    std::vector<double> ms;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // 7919 shares no factor with 100,000, so the 200 iterations type 200 different serial
        // numbers, spread over the table: index 0, then 7,919, then 15,838. The modulo keeps each
        // within the stored repairs.
        const QString sn = BenchData::serialNumber((next++ * 7919) % repairs);
        edit->setText(sn.left(8));
        state.ResumeTiming();
        // The benchmark's own clock gives only a mean; this one keeps a sample per keystroke for
        // the percentiles.
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(edit, sn.right(1));
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    // addRepair stores this text for every repair, so the field must show it whichever serial
    // number came last.
    if (rig().widget<QLineEdit>("repairComeFromEdit")->text() != QLatin1String("customer"))
        state.SkipWithError("the form was not filled");
    BenchData::reportLatencies(state, std::move(ms));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchData::hideDebugLines();
    benchmark::Initialize(&argc, argv);
    using Case = void (*)(benchmark::State &, int);
    // Cases that share a file stand next to each other, because the rig holds one at a time: these
    // six generate three files.
    const struct { const char *name; Case run; int size; int iterations; } cases[] = {
        {"productionQuery/devices", productionQuery, 1000000, 3},
        {"productionExport/devices", productionExport, 1000000, 3},
        {"repairQuery/repairs", repairQuery, 10000, 10},
        {"repairQuery/repairs", repairQuery, 100000, 3},
        {"repairExport/repairs", repairExport, 100000, 3},
        {"ninthCharacter/repairs", ninthCharacter, 100000, 200},
    };
    for (const auto &c : cases) {
        const std::string name = std::string(c.name) + ":" + std::to_string(c.size);
        benchmark::RegisterBenchmark(name.c_str(), c.run, c.size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(c.iterations);
    }
    benchmark::RunSpecifiedBenchmarks();
    // The rig is a static object that outlives main's locals, so its window has to be destroyed
    // here, while the QApplication still exists.
    rig().close();
    return 0;
}

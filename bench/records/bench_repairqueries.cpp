// The production and repair query pages and the repair tab on generated
// files: the production query of every row into its table (time and memory
// added), repair queries of 10,000 and 100,000 repairs with two materials
// each, the production and repair exports, and the ninth serial-number
// character of the repair tab until its form is filled.

#include "benchdata.h"

#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "records/barcodewindow.h"
#include "records/productionqueryinfocontroller.h"
#include "records/recordsclock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr quint32 BaseTime = 1600000000u;

// `devices` production rows; `repairs` repairs of distinct devices, each with
// two material lines.
void fillTables(const QString &file, int devices, int repairs)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("generator"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO ProductionSNTable(SNNumber,Version,Product,"
                                     "ProductionTime) VALUES(?,?,?,?)"));
        for (int i = 0; i < devices; ++i) {
            query.bindValue(0, BenchData::serialNumber(i));
            query.bindValue(1, QStringLiteral("V1.0.%1").arg(i % 10));
            query.bindValue(2, QStringLiteral("Product%1").arg(i % 3));
            query.bindValue(3, BaseTime + quint32(i));
            query.exec();
        }
        QSqlQuery material(db);
        material.prepare(QStringLiteral(
            "INSERT INTO RepairDeviceMaterial(RepairMaterialName,RepairMaterialCount,"
            "RepairMaterialPrice,Id_R,RepairMaterialCompletedTime) VALUES(?,?,?,?,?)"));
        query.prepare(QStringLiteral(
            "INSERT INTO RepairDeviceTable(Id_R,SNNumber,RepairProduct,RepairGimbalComeFrom,"
            "RepairTestState,RepairerName,RepairCheckerName,RepairProblem,RepairContent,"
            "RepairReceivedDateTime,RepairCompletedDateTime,RepairPrice,RepairWorkingTimeMinute)"
            "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < repairs; ++i) {
            const quint32 completed = BaseTime + quint32(i) * 60u;
            query.bindValue(0, i + 1);
            query.bindValue(1, BenchData::serialNumber(i));
            query.bindValue(2, QStringLiteral("Product%1").arg(i % 3));
            query.bindValue(3, QStringLiteral("customer"));
            query.bindValue(4, QStringLiteral("dead"));
            query.bindValue(5, QStringLiteral("Repairer%1").arg(i % 20));
            query.bindValue(6, i % 4 ? QStringLiteral("Checker%1").arg(i % 10) : QStringLiteral("未检"));
            query.bindValue(7, QStringLiteral("no power"));
            query.bindValue(8, QStringLiteral("new board"));
            query.bindValue(9, completed - 3600u);
            query.bindValue(10, completed);
            query.bindValue(11, 12.5);
            query.bindValue(12, 30);
            query.exec();
            for (int m = 0; m < 2; ++m) {
                material.bindValue(0, m ? QStringLiteral("motor") : QStringLiteral("battery"));
                material.bindValue(1, m + 1);
                material.bindValue(2, 0.1 + m);
                material.bindValue(3, i + 1);
                material.bindValue(4, completed);
                material.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generator"));
}

// One generated file and one window at a time.
class Rig
{
public:
    BarcodeWindow &open(int devices, int repairs)
    {
        if (m_window && m_devices == devices && m_repairs == repairs)
            return *m_window;
        close();
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_home->path().toLocal8Bit());
        QDir::setCurrent(m_home->path());
        { DatabaseBarcode creator; }
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
        QElapsedTimer timer;
        timer.start();
        fillTables(m_home->path() + QStringLiteral("/KessarDatabase.db"), devices, repairs);
        std::fprintf(stderr, "generated %d devices, %d repairs in %lld ms\n", devices, repairs,
                     timer.elapsed());
        m_database = std::make_unique<DatabaseBarcode>();
        m_window = std::make_unique<BarcodeWindow>(m_database.get(), nullptr, nullptr);
        m_window->show();
        m_devices = devices;
        m_repairs = repairs;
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
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<DatabaseBarcode> m_database;
    std::unique_ptr<BarcodeWindow> m_window;
    int m_devices = 0;
    int m_repairs = 0;
};

Rig &rig()
{
    static Rig instance;
    return instance;
}

void answerExports(const QString &directory)
{
    OrvDialogs::setResponder([directory](const OrvDialogs::Request &r) {
        OrvDialogs::Answer a;
        a.text = r.kind == OrvDialogs::Kind::ItemChoice ? QStringLiteral("文本txt类型") : directory;
        return a;
    });
}

void productionQuery(benchmark::State &state, int devices)
{
    BarcodeWindow &window = rig().open(devices, 1000);
    auto *button = rig().widget<QPushButton>("pro_query_condition_pushButton");
    long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.productionQueryController()->onReceiveProductionBeans({});
        const long before = BenchData::residentKilobytes();
        state.ResumeTiming();
        button->click();
        QCoreApplication::processEvents(); // the view lays out its rows
        state.PauseTiming();
        added = std::max(added, BenchData::residentKilobytes() - before);
        state.ResumeTiming();
    }
    if (window.productionQueryController()->productionRecords().size() != devices)
        state.SkipWithError("the query did not list every device");
    state.counters["MB_added"] = double(added) / 1024.0;
}

void repairQuery(benchmark::State &state, int repairs)
{
    BarcodeWindow &window = rig().open(1000, repairs);
    auto *button = rig().widget<QPushButton>("repair_query_condition_pushButton");
    for (auto _ : state) {
        button->click();
        QCoreApplication::processEvents();
    }
    if (window.productionQueryController()->repairRecords().size() != repairs)
        state.SkipWithError("the query did not list every repair");
}

void exportOf(benchmark::State &state, int devices, int repairs, const char *queryButton,
              const char *exportButton)
{
    rig().open(devices, repairs);
    OrvDialogs::setResponder({});
    rig().widget<QPushButton>(queryButton)->click();
    QTemporaryDir out;
    answerExports(out.path());
    int n = 0;
    for (auto _ : state) {
        // A new second each time, so every export writes a file of its own.
        RecordsClock::setNow(QDateTime::fromSecsSinceEpoch(BaseTime + quint32(n++)));
        rig().widget<QPushButton>(exportButton)->click();
    }
    OrvDialogs::setResponder({});
    RecordsClock::setNow(QDateTime());
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(out.path()).entryInfoList(QDir::Files))
        bytes = file.size();
    state.counters["MB_file"] = double(bytes) / (1024.0 * 1024.0);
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
    rig().open(1000, repairs);
    auto *edit = rig().widget<QLineEdit>("repairBarcodeEdit");
    std::vector<double> ms;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString sn = BenchData::serialNumber((next++ * 7919) % repairs);
        edit->setText(sn.left(8));
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(edit, sn.right(1));
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (rig().widget<QLineEdit>("repairComeFromEdit")->text() != QLatin1String("customer"))
        state.SkipWithError("the form was not filled");
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orv.database.debug=false"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    benchmark::Initialize(&argc, argv);
    using Case = void (*)(benchmark::State &, int);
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
    rig().close();
    return 0;
}

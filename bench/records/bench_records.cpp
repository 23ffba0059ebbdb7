// The records window on generated files of 100,000 and 1,000,000 rows per
// table: a switch of the outer tab (the three choice lists reload), the
// outbound query of every row into its table (time and memory added), the
// export of that list, and one scan with 50,000 history lines (median and
// 99th percentile over many scans).

#include "benchdata.h"

#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "records/barcodewindow.h"
#include "records/querysnnumbercontroller.h"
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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr quint32 BaseTime = 1600000000u;

void fillTables(const QString &file, int rows)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("generator"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        db.transaction();
        query.prepare(QStringLiteral(
            "INSERT INTO BarcodeScanTable(SNNumber,Product,Seller,ScanTime,Distributor,Scanner,"
            "ContryRegin,NoteContent,OrderNumber) VALUES(?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < rows; ++i) {
            query.bindValue(0, BenchData::serialNumber(i));
            query.bindValue(1, QStringLiteral("Product%1").arg(i % 3));
            query.bindValue(2, QStringLiteral("Seller%1").arg(i % 20));
            query.bindValue(3, BaseTime + quint32(i) * 60u);
            query.bindValue(4, QStringLiteral("Distributor%1").arg(i % 50));
            query.bindValue(5, QStringLiteral("Scanner%1").arg(i % 10));
            query.bindValue(6, QStringLiteral("Country%1").arg(i % 30));
            query.bindValue(7, QStringLiteral("box %1").arg(i % 7));
            query.bindValue(8, QStringLiteral("ORD%1").arg(i / 100));
            query.exec();
        }
        query.prepare(QStringLiteral("INSERT INTO ProductionSNTable(SNNumber,Version,Product,"
                                     "ProductionTime) VALUES(?,?,?,?)"));
        for (int i = 0; i < rows; ++i) {
            query.bindValue(0, BenchData::serialNumber(i));
            query.bindValue(1, QStringLiteral("V1.0.%1").arg(i % 10));
            query.bindValue(2, QStringLiteral("Product%1").arg(i % 3));
            query.bindValue(3, BaseTime + quint32(i));
            query.exec();
        }
        query.prepare(QStringLiteral(
            "INSERT INTO RepairDeviceTable(SNNumber,RepairProduct,RepairGimbalComeFrom,"
            "RepairTestState,RepairerName,RepairCheckerName,RepairProblem,RepairContent,"
            "RepairReceivedDateTime,RepairCompletedDateTime,RepairPrice,RepairWorkingTimeMinute)"
            "VALUES(?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < rows; ++i) {
            query.bindValue(0, BenchData::serialNumber(i / 2));
            query.bindValue(1, QStringLiteral("Product%1").arg(i % 3));
            query.bindValue(2, QStringLiteral("customer"));
            query.bindValue(3, QStringLiteral("dead"));
            query.bindValue(4, QStringLiteral("Repairer%1").arg(i % 20));
            query.bindValue(5, QStringLiteral("Checker%1").arg(i % 10));
            query.bindValue(6, QStringLiteral("no power"));
            query.bindValue(7, QStringLiteral("new board"));
            query.bindValue(8, BaseTime + quint32(i) * 60u - 3600u);
            query.bindValue(9, BaseTime + quint32(i) * 60u);
            query.bindValue(10, 12.5);
            query.bindValue(11, 30);
            query.exec();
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
    BarcodeWindow &open(int rows)
    {
        if (m_window && m_rows == rows)
            return *m_window;
        m_window.reset();
        m_database.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_home->path().toLocal8Bit());
        QDir::setCurrent(m_home->path());
        { DatabaseBarcode creator; }
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
        QElapsedTimer timer;
        timer.start();
        fillTables(m_home->path() + QStringLiteral("/KessarDatabase.db"), rows);
        std::fprintf(stderr, "generated %d rows per table in %lld ms\n", rows, timer.elapsed());
        m_database = std::make_unique<DatabaseBarcode>();
        m_window = std::make_unique<BarcodeWindow>(m_database.get(), nullptr, nullptr);
        m_rows = rows;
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
    int m_rows = 0;
};

Rig &rig()
{
    static Rig instance;
    return instance;
}

void tabSwitch(benchmark::State &state, int rows)
{
    rig().open(rows);
    auto *tabs = rig().widget<QTabWidget>("tabWidget");
    int index = 0;
    for (auto _ : state)
        tabs->setCurrentIndex(index++ % 2);
}

void queryEveryRow(benchmark::State &state, int rows)
{
    rig().open(rows);
    // Runs first on a fresh window, so nothing has queried the shipments yet.
    auto *button = rig().widget<QPushButton>("query_condition_pushButton");
    long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig().open(rows).queryController()->receiveScanDataBeans({});
        const long before = BenchData::residentKilobytes();
        state.ResumeTiming();
        button->click();
        QCoreApplication::processEvents(); // the view lays out its rows
        state.PauseTiming();
        // The first query starts from nothing held anywhere; later ones
        // replace a list the database still shares.
        added = std::max(added, BenchData::residentKilobytes() - before);
        state.ResumeTiming();
    }
    if (rig().open(rows).queryController()->heldResult().size() != rows)
        state.SkipWithError("the query did not list every row");
    state.counters["MB_added"] = double(added) / 1024.0;
}

void exportEveryRow(benchmark::State &state, int rows)
{
    BarcodeWindow &window = rig().open(rows);
    if (window.queryController()->heldResult().size() != rows)
        rig().widget<QPushButton>("query_condition_pushButton")->click();
    QTemporaryDir out;
    OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
        OrvDialogs::Answer a;
        a.text = r.kind == OrvDialogs::Kind::ItemChoice ? QStringLiteral("文本txt类型") : out.path();
        return a;
    });
    int n = 0;
    for (auto _ : state) {
        // A new second each time, so every export writes a file of its own.
        RecordsClock::setNow(QDateTime::fromSecsSinceEpoch(BaseTime + quint32(n++)));
        window.queryController()->directExport();
    }
    OrvDialogs::setResponder({});
    RecordsClock::setNow(QDateTime());
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(out.path()).entryInfoList(QDir::Files))
        bytes = file.size();
    state.counters["MB_file"] = double(bytes) / (1024.0 * 1024.0);
}

// Scans of new serial numbers with 50,000 history lines already shown.
void scanWithLongHistory(benchmark::State &state, int rows)
{
    rig().open(rows);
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

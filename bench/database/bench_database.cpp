// The records database on generated files of 100,000 and 1,000,000 rows per
// table: the call the serial handler makes on every connect, the choice lists
// the window reloads on every tab switch, a repair query of 10,000 repairs
// with their materials and a shipment query by order number, each with the
// indexes in place and with them dropped.

#include "recordsgenerator.h"

#include "database/databasebarcode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int RepairsInRange = 10000;

bool run(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

// Every table with one row per index; each repair has one material line.
void fillTables(BenchData::RecordsGenerator &generator, int rows)
{
    generator.addRowsPerTable(rows, BenchData::RecordsGenerator::ScanNotes::None);
    for (int i = 0; i < rows; ++i)
        generator.addMaterial(i, QStringLiteral("Material%1").arg(i % 100), 1 + i % 4, 3.5);
}

void dropIndexes(const QString &file)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("dropper"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery query(db);
        QStringList names;
        // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY constraints have no sql text
        // and cannot be dropped, so they are left out and stay in the "no-index" files too.
        run(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"
                                  " AND sql IS NOT NULL"));
        // The names are collected first because the same query object runs the DROP statements,
        // which replaces its result set; SQLite also refuses to drop an index while a read is in
        // progress.
        while (query.next())
            names << query.value(0).toString();
        for (const QString &name : names)
            run(query, QStringLiteral("DROP INDEX \"%1\"").arg(name));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dropper"));
}

// The generated files, made once per size and process, and the one open
// database (there is one connection name, so one instance at a time).
class Fixtures
{
public:
    DatabaseBarcode &open(int rows, bool indexed)
    {
        if (m_open && m_openRows == rows && m_openIndexed == indexed)
            return *m_open;
        m_open.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));

        Size &size = m_sizes[rows];
        if (!size.indexed) {
            size.indexed = std::make_unique<QTemporaryDir>();
            const std::string what = std::to_string(rows) + " rows per table";
            BenchData::createRecordsFile(size.indexed->path(), what.c_str(),
                                         [rows](BenchData::RecordsGenerator &generator) {
                                             fillTables(generator, rows);
                                         });
        }
        QString home = size.indexed->path();
        if (!indexed) {
            if (!size.unindexed) {
                size.unindexed = std::make_unique<QTemporaryDir>();
                QFile::copy(home + QStringLiteral("/KessarDatabase.db"),
                            size.unindexed->path() + QStringLiteral("/KessarDatabase.db"));
            }
            home = size.unindexed->path();
        }
        qputenv("HOME", home.toLocal8Bit());
        m_open = std::make_unique<DatabaseBarcode>();
        if (!indexed) // the constructor puts missing indexes back
            dropIndexes(home + QStringLiteral("/KessarDatabase.db"));
        // The generator wrote without syncing; flush its pages now, or the
        // first measured write would wait for all of them.
        ::sync();
        m_openRows = rows;
        m_openIndexed = indexed;
        return *m_open;
    }

    // Order matters: the instance and its connection release the files before clearing the map
    // deletes the temporary directories.
    void close()
    {
        m_open.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
        m_sizes.clear();
    }

private:
    struct Size
    {
        std::unique_ptr<QTemporaryDir> indexed;
        std::unique_ptr<QTemporaryDir> unindexed;
    };
    std::map<int, Size> m_sizes;
    std::unique_ptr<DatabaseBarcode> m_open;
    // This and the next field mean something only while m_open is set.
    int m_openRows = 0;
    bool m_openIndexed = true;
};

Fixtures &fixtures()
{
    static Fixtures instance;
    return instance;
}

// A known device reconnecting with the version it reported before: the
// common case on every connect.
void updateDeviceVersionUnchanged(benchmark::State &state, int rows, bool indexed)
{
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    int i = 0;
    for (auto _ : state) {
        const int row = (i++ * 7919) % rows;
        if (!db.updateDeviceVersion(BenchData::serialNumber(row), BenchData::productionVersion(row), QStringLiteral("Product0")))
            state.SkipWithError("updateDeviceVersion failed");
    }
}

// A known device that reports a new firmware version: the row is written.
void updateDeviceVersionChanged(benchmark::State &state, int rows, bool indexed)
{
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    int i = 0;
    for (auto _ : state) {
        const QString v = QStringLiteral("V9.9.%1").arg(i++ % 2);
        if (!db.updateDeviceVersion(BenchData::serialNumber(12345 % rows), v, QStringLiteral("Product0")))
            state.SkipWithError("updateDeviceVersion failed");
    }
}

void selectTableInfo(benchmark::State &state, int rows, bool indexed)
{
    // Opening happens outside the timed loop. The library may call this function several times to
    // settle the iteration count, and later calls get the instance already open.
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.selectTableInfo());
}

void selectTableRepairInfo(benchmark::State &state, int rows, bool indexed)
{
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.selectTableRepairInfo());
}

void selectTableProductionInfo(benchmark::State &state, int rows, bool indexed)
{
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.selectTableProductionInfo());
}

// The repairs completed within a range that holds 10,000 of them.
void repairQuery(benchmark::State &state, int rows, bool indexed)
{
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    int repairs = 0;
    int materials = 0;
    const auto connection = QObject::connect(
        &db, &DatabaseBarcode::returnRepairInfoBeans,
        [&](const QList<RepairInfoBean> &r, const QList<QList<RepairMaterial> > &m) {
            repairs = r.size();
            materials = 0;
            for (const QList<RepairMaterial> &list : m)
                materials += list.size();
        });
    const quint32 start = BenchData::repairCompleted(rows / 2);
    const quint32 end = start + quint32(RepairsInRange - 1) * 60u;
    for (auto _ : state)
        db.selectRepairQueryRule({}, {}, start, end);
    QObject::disconnect(connection);
    if (repairs != RepairsInRange || materials != RepairsInRange)
        state.SkipWithError("wrong number of repairs or materials");
    state.counters["repairs"] = repairs;
}

void shipmentsByOrderNumber(benchmark::State &state, int rows, bool indexed)
{
    DatabaseBarcode &db = fixtures().open(rows, indexed);
    int shipments = 0;
    const auto connection = QObject::connect(&db, &DatabaseBarcode::returnDataBean,
                                             [&](const QList<ScanDataBean> &beans) {
                                                 shipments = beans.size();
                                             });
    const QStringList value{BenchData::orderNumber(rows / 3)};
    for (auto _ : state)
        db.selectQueryRule({QStringLiteral("OrderNumber")}, value);
    QObject::disconnect(connection);
    if (shipments != 100)
        state.SkipWithError("wrong number of shipments");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The outcome lines would measure the terminal, not the database.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.database.debug=false"));
    benchmark::Initialize(&argc, argv);

    using Case = void (*)(benchmark::State &, int, bool);
    // One shared signature lets the loops below register every case for both sizes and both index
    // states, 28 benchmarks in all.
    const struct { const char *name; Case run; } cases[] = {
        {"updateDeviceVersion/unchanged", updateDeviceVersionUnchanged},
        {"updateDeviceVersion/changed", updateDeviceVersionChanged},
        {"selectTableInfo", selectTableInfo},
        {"selectTableRepairInfo", selectTableRepairInfo},
        {"selectTableProductionInfo", selectTableProductionInfo},
        {"selectRepairQueryRule/10000repairs", repairQuery},
        {"selectQueryRule/OrderNumber", shipmentsByOrderNumber},
    };
    // Grouped by file, so that each file is opened (and its indexes dropped)
    // once.
    for (const int rows : {100000, 1000000}) {
        for (const bool indexed : {true, false}) {
            for (const auto &c : cases) {
                const std::string name = std::string(c.name) + "/rows:" + std::to_string(rows)
                    + (indexed ? "/indexed" : "/no-index");
                // The trailing arguments are stored and passed on after the state. Wall time is
                // used because CPU time would leave out waiting for the disk.
                benchmark::RegisterBenchmark(name.c_str(), c.run, rows, indexed)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    // Done here because the static fixtures would otherwise be destroyed after main returns, when
    // the application object is already gone.
    fixtures().close();
    return 0;
}

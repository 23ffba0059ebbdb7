/*
 * Runs the condition queries of DatabaseBarcode against known rows and compares the serial numbers
 * that come back, in order. Most tests are data-driven: a _data function supplies keys, values and
 * perhaps a range, and the test function passes them to the query and collects what the signal
 * delivers. Keys and values are paired by position. An accepted query emits once even if nothing
 * matches, while a refused one returns false and emits nothing. Repairs arrive with a second list
 * that holds the materials of the repair at the same index.
 */
#include "databasefixture.h"

#include "database/databaselogging.h"

#include <QtTest>

#include <optional>

// Queries by condition: values that look like SQL, ranges inclusive at both
// ends, newest first, repairs with exactly their own materials.
class TestDatabaseQueries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shipmentConditions_data();
    void shipmentConditions();
    void shipmentRanges_data();
    void shipmentRanges();
    void refusedConditions_data();
    void refusedConditions();
    void productionConditions_data();
    void productionConditions();
    void repairsComeWithTheirMaterials();
    void repairRangesAndKeys_data();
    void repairRangesAndKeys();
    void manyRepairsKeepTheirMaterials();
    void rowLinesAreOffByDefault();

private:
    QStringList shipmentsFound(const QStringList &keys, const QStringList &values,
                               std::optional<QPair<uint, uint> > range = std::nullopt);
    void storeRepair(const QString &sn, quint32 received, quint32 completed,
                     const QString &repairer, const QList<RepairMaterial> &materials);

    std::unique_ptr<DatabaseFixture> m_fixture;
};

// Stores four shipments with the times 100, 200, 300 and 400. They are inserted in that order, so
// newest first means AD, AC, AB, AA whether rows are ordered by time or by record number.
void TestDatabaseQueries::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    DatabaseBarcode &db = m_fixture->database();
    QString error;
    // Values that quote, match patterns or name columns must match only
    // themselves.
    QVERIFY(db.insertOneData("AA98A9999", "Ka420", "50%", "d1", 100, "sc1", "cn",
                             "", "O'Brien \"1\"", error));
    // "5000" is what the pattern "50%" would also match, so this row shows up if a seller is
    // compared with LIKE. Its order number is the name of another column.
    QVERIFY(db.insertOneData("AB98A9999", "RK-M5", "5000", "d2", 200, "sc2", "de",
                             "", "Seller", error));
    // The order number equals its own column's name, the case in which a misread value would match
    // every row.
    QVERIFY(db.insertOneData("AC98A9999", "Ka420", "50%", "d3", 300, "sc1", "cn",
                             "", "OrderNumber", error));
    // Pasted between single quotes into SQL, this seller would close the string and add a
    // condition that is always true.
    QVERIFY(db.insertOneData("AD98A9999", "LP-7C", "x' OR '1'='1", "d4", 400, "sc2", "us",
                             "", "o4", error));
}

void TestDatabaseQueries::cleanup()
{
    m_fixture.reset();
}

// Runs one shipment query, with the range overload if a range is given, and returns the serial
// numbers in the order received.
QStringList TestDatabaseQueries::shipmentsFound(const QStringList &keys,
                                                const QStringList &values,
                                                std::optional<QPair<uint, uint> > range)
{
    QStringList found;
    int emitted = 0;
    // The connection is kept so that it can be ended below. The lambda refers to locals of this
    // function, and a later query would otherwise write to them after they are gone.
    const auto connection = connect(&m_fixture->database(), &DatabaseBarcode::returnDataBean,
                                    [&](const QList<ScanDataBean> &beans) {
                                        ++emitted;
                                        for (const ScanDataBean &bean : beans)
                                            found << bean.SNNumber;
                                    });
    const bool ran = range ? m_fixture->database().selectQueryRule(keys, values, range->first,
                                                                   range->second)
                           : m_fixture->database().selectQueryRule(keys, values);
    disconnect(connection);
    // A refused query or a wrong number of signals returns a text such as "ran=0", "emitted=0" in
    // place of serial numbers. The caller's comparison then fails and shows why, and an empty list
    // can only mean that the query answered without rows.
    if (!ran || emitted != 1)
        return {"ran=" + QString::number(ran), "emitted=" + QString::number(emitted)};
    return found;
}

void TestDatabaseQueries::shipmentConditions_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("no condition: every row, newest first")
        << QStringList() << QStringList()
        << QStringList{"AD98A9999", "AC98A9999", "AB98A9999", "AA98A9999"};
    QTest::newRow("serial number") << QStringList{"SNNumber"} << QStringList{"AB98A9999"}
                                   << QStringList{"AB98A9999"};
    // Read as a pattern, "50%" would also find AB98A9999 with its seller "5000".
    QTest::newRow("percent sign is no pattern")
        << QStringList{"Seller"} << QStringList{"50%"} << QStringList{"AC98A9999", "AA98A9999"};
    // As a pattern this would match all four rows.
    QTest::newRow("a lone percent sign matches nothing")
        << QStringList{"Seller"} << QStringList{"%"} << QStringList();
    QTest::newRow("quotes") << QStringList{"OrderNumber"} << QStringList{"O'Brien \"1\""}
                            << QStringList{"AA98A9999"};
    // SQLite can take a double-quoted text for a column name. The condition would then compare
    // OrderNumber with the Seller column, which are equal in none of the rows, and the result
    // would be empty.
    QTest::newRow("value naming another column")
        << QStringList{"OrderNumber"} << QStringList{"Seller"} << QStringList{"AB98A9999"};
    // Here the same mistake would compare the column with itself and return all four rows instead
    // of one.
    QTest::newRow("value naming its own column")
        << QStringList{"OrderNumber"} << QStringList{"OrderNumber"} << QStringList{"AC98A9999"};
    QTest::newRow("value that would widen the condition")
        << QStringList{"Seller"} << QStringList{"x' OR '1'='1"} << QStringList{"AD98A9999"};
    QTest::newRow("two columns joined by AND")
        << QStringList{"Seller", "Product"} << QStringList{"50%", "Ka420"}
        << (QStringList() << "AC98A9999" << "AA98A9999");
    // Both conditions must hold at once, and no seller is "50%" and "5000" together. If the second
    // key replaced the first, AB98A9999 would be found.
    QTest::newRow("the same column twice") << QStringList{"Seller", "Seller"}
                                           << QStringList{"50%", "5000"} << QStringList();
    // The helper insists on exactly one signal, so this row also checks that an empty answer is
    // sent.
    QTest::newRow("no match still answers") << QStringList{"SNNumber"}
                                            << QStringList{"ZZ98A9999"} << QStringList();
    // Surplus values are accepted, whereas too few are refused, as refusedConditions shows.
    QTest::newRow("values beyond the keys are not used")
        << QStringList{"Seller"} << QStringList{"5000", "unused"} << QStringList{"AB98A9999"};
}

void TestDatabaseQueries::shipmentConditions()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    QFETCH(QStringList, found);
    QCOMPARE(shipmentsFound(keys, values), found);
}

void TestDatabaseQueries::shipmentRanges_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    // The rows must stream unsigned literals such as 100u, because QtTest requires the type of
    // each value to match its column exactly.
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<QStringList>("found");

    // The stored times 100 and 300 lie exactly on the bounds, so an exclusive comparison at either
    // end would lose a row.
    QTest::newRow("both ends included") << QStringList() << QStringList() << 100u << 300u
                                        << QStringList{"AC98A9999", "AB98A9999", "AA98A9999"};
    QTest::newRow("start equal to end") << QStringList() << QStringList() << 200u << 200u
                                        << QStringList{"AB98A9999"};
    // 201 and 299 lie just inside the gap between the stored times 200 and 300.
    QTest::newRow("between two rows") << QStringList() << QStringList() << 201u << 299u
                                      << QStringList();
    // A reversed range is neither swapped nor refused; the query succeeds with no rows.
    QTest::newRow("start after end") << QStringList() << QStringList() << 300u << 100u
                                     << QStringList();
    // The upper bound exceeds a signed 32-bit integer. Turned into -1 on its way to the database,
    // it would match nothing.
    QTest::newRow("the whole u32 range")
        << QStringList() << QStringList() << 0u << 4294967295u
        << QStringList{"AD98A9999", "AC98A9999", "AB98A9999", "AA98A9999"};
    // "50%" belongs to the rows at 100 and 300, and a start of 101 leaves out the first of them.
    QTest::newRow("range and condition") << QStringList{"Seller"} << QStringList{"50%"} << 101u
                                         << 400u << QStringList{"AC98A9999"};
}

void TestDatabaseQueries::shipmentRanges()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(QStringList, found);
    QCOMPARE(shipmentsFound(keys, values, qMakePair(start, end)), found);
}

// Builds the same four bad inputs for each of the three query families, with the family name in
// the row title to tell them apart.
void TestDatabaseQueries::refusedConditions_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");

    const QStringList families{"shipment", "repair", "production"};
    for (const QString &family : families) {
        QTest::addRow("%s: unknown column", qPrintable(family))
            << family << QStringList{"NoSuchColumn"} << QStringList{"x"};
        // Pasted in front of "= ?", this key would read "SNNumber = SNNumber OR SNNumber = ?" and
        // match every row that has a serial number.
        QTest::addRow("%s: SQL in a column name", qPrintable(family))
            << family << QStringList{"SNNumber = SNNumber OR SNNumber"} << QStringList{"x"};
        // The name is a real column, but of a different table, so checking it against one common
        // list of columns would not be enough.
        QTest::addRow("%s: column of another table", qPrintable(family))
            << family << QStringList{family == "shipment" ? "RepairerName" : "Seller"}
            << QStringList{"x"};
        // Both keys are valid here, so the missing second value is the reason for the refusal.
        QTest::addRow("%s: fewer values than keys", qPrintable(family))
            << family << QStringList{"SNNumber", "SNNumber"} << QStringList{"AA98A9999"};
    }
}

void TestDatabaseQueries::refusedConditions()
{
    QFETCH(QString, family);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);

    DatabaseBarcode &db = m_fixture->database();
    int emitted = 0;
    // The lambdas take no arguments, which Qt allows for slots that need fewer than the signal
    // sends. One counter serves all three signals, so an answer through the wrong one would be
    // noticed too.
    connect(&db, &DatabaseBarcode::returnDataBean, [&] { ++emitted; });
    connect(&db, &DatabaseBarcode::returnRepairInfoBeans, [&] { ++emitted; });
    connect(&db, &DatabaseBarcode::returnProductionBeans, [&] { ++emitted; });
    if (family == "shipment") {
        QVERIFY(!db.selectQueryRule(keys, values));
        // The range 0 to 1000 covers all the stored shipments, so the refusal comes from the keys
        // and not from an empty range.
        QVERIFY(!db.selectQueryRule(keys, values, 0, 1000));
    } else if (family == "repair") {
        QVERIFY(!db.selectRepairQueryRule(keys, values));
        QVERIFY(!db.selectRepairQueryRule(keys, values, 0, 1000));
    } else {
        QVERIFY(!db.selectProductionQueryRule(keys, values, false));
        QVERIFY(!db.selectProductionQueryRule(keys, values, 0, 1000, false));
    }
    // Silence sets a refusal apart from a query without matches, which does emit an empty list.
    QCOMPARE(emitted, 0);
}

void TestDatabaseQueries::productionConditions_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    // Selects the overload with a range. Where it is false, start and end are just fillers.
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<QStringList>("found");

    // Rows are listed by record number, newest first, whatever their times.
    QTest::newRow("all") << QStringList() << QStringList() << false << 0u << 0u
                         << QStringList{"CC98A9999", "CB98A9999", "CA98A9999"};
    QTest::newRow("version") << QStringList{"Version"} << QStringList{"V1.0.0"} << false << 0u
                             << 0u << QStringList{"CC98A9999", "CA98A9999"};
    QTest::newRow("version and product")
        << QStringList{"Version", "Product"} << QStringList{"V1.0.0", "Ka420"} << false << 0u
        << 0u << QStringList{"CA98A9999"};
    // Both rows sit on a bound, at 1000 and 2000. CB comes first as the later record although its
    // time is the smaller one.
    QTest::newRow("range inclusive") << QStringList() << QStringList() << true << 1000u << 2000u
                                     << QStringList{"CB98A9999", "CA98A9999"};
    // CC has the right version but the time 3000, and CB is in range with another version, so both
    // conditions are needed to leave CA alone.
    QTest::newRow("range and version") << QStringList{"Version"} << QStringList{"V1.0.0"}
                                       << true << 500u << 2000u << QStringList{"CA98A9999"};
}

void TestDatabaseQueries::productionConditions()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    QFETCH(bool, ranged);
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(QStringList, found);

    // The times are deliberately out of step with the insertion order: CA has 2000, CB 1000 and CC
    // 3000. Ordering by time would give CC, CA, CB, while ordering by record number gives CC, CB,
    // CA.
    m_fixture->execute("INSERT INTO ProductionSNTable(SNNumber, Version, Product, ProductionTime)"
                       " VALUES ('CA98A9999', 'V1.0.0', 'Ka420', 2000),"
                       " ('CB98A9999', 'V1.0.1', 'Ka420', 1000),"
                       " ('CC98A9999', 'V1.0.0', 'RK-M5', 3000)");
    QStringList received;
    int emitted = 0;
    connect(&m_fixture->database(), &DatabaseBarcode::returnProductionBeans,
            [&](const QList<ProductionBean> &beans) {
                ++emitted;
                for (const ProductionBean &bean : beans)
                    received << bean.SNNumber;
                // Every expected list of this test ends with CA98A9999, so the other fields are
                // checked in each run that returns the right rows. A failing QCOMPARE leaves just
                // the lambda, but the test is still marked as failed.
                if (!beans.isEmpty() && beans.last().SNNumber == "CA98A9999") {
                    QCOMPARE(beans.last().Version, QStringLiteral("V1.0.0"));
                    QCOMPARE(beans.last().Product, QStringLiteral("Ka420"));
                    QCOMPARE(beans.last().ProductionTime, 2000u);
                }
            });
    const bool ran = ranged
        ? m_fixture->database().selectProductionQueryRule(keys, values, start, end, false)
        : m_fixture->database().selectProductionQueryRule(keys, values, false);
    QVERIFY(ran);
    // Checked before the rows, because a list built from two answers would be misleading.
    QCOMPARE(emitted, 1);
    QCOMPARE(received, found);
}

// Stores a repair and then its materials. The second call is given the serial number and
// completion time but no record number, so the repair is written first. A failing QVERIFY returns
// from this helper alone, and the calling test goes on.
void TestDatabaseQueries::storeRepair(const QString &sn, quint32 received, quint32 completed,
                                      const QString &repairer,
                                      const QList<RepairMaterial> &materials)
{
    // The eight texts go by position: serial number, product, origin, test state, repairer,
    // checker, problem and content. repairsComeWithTheirMaterials checks each of them.
    QVERIFY(m_fixture->database().insertRepairCompleteData(
        received, completed, 12.5f, 30, {},
        {sn, "Ka420", "customer", "broken", repairer, "checker", "noise", "motor"}));
    QVERIFY(m_fixture->database().insertRepairMaterialsData(materials, completed, sn));
}

// Fills in just what a caller supplies for a new line. The record numbers and the completion time
// are checked on the lines that are read back.
static RepairMaterial material(const QString &name, quint32 count, float price)
{
    RepairMaterial m;
    m.RepairMaterialName = name;
    m.RepairMaterialCount = count;
    m.RepairMaterialPrice = price;
    return m;
}

void TestDatabaseQueries::repairsComeWithTheirMaterials()
{
    storeRepair("DA98A9999", 10, 100, "ann", {material("motor", 1, 45.5f),
                                              material("screw", 4, 0.25f)});
    // A repair without materials sits between two that have some, so a skipped entry would shift
    // the materials of its neighbours.
    storeRepair("DB98A9999", 20, 200, "bob", {});
    storeRepair("DC98A9999", 30, 300, "ann", {material("cable", 2, 3.0f)});
    // A line of the first repair written with another completion time does
    // not belong to it.
    m_fixture->execute("INSERT INTO RepairDeviceMaterial(RepairMaterialName, RepairMaterialCount,"
                       " RepairMaterialPrice, Id_R, RepairMaterialCompletedTime)"
                       " SELECT 'stale', 1, 1.0, Id_R, 99 FROM RepairDeviceTable"
                       " WHERE SNNumber = 'DA98A9999'");

    // Declared outside the lambda and replaced on each signal, so the second query below can show
    // that old results do not linger.
    QList<RepairInfoBean> repairs;
    QList<QList<RepairMaterial> > materials;
    int emitted = 0;
    connect(&m_fixture->database(), &DatabaseBarcode::returnRepairInfoBeans,
            [&](const QList<RepairInfoBean> &r, const QList<QList<RepairMaterial> > &m) {
                ++emitted;
                repairs = r;
                materials = m;
            });
    // Without keys all three repairs are returned.
    QVERIFY(m_fixture->database().selectRepairQueryRule({}, {}));
    QCOMPARE(emitted, 1);
    QCOMPARE(repairs.size(), 3);
    QCOMPARE(materials.size(), 3);
    QCOMPARE(repairs.at(0).SNNumber, QStringLiteral("DC98A9999"));
    QCOMPARE(repairs.at(1).SNNumber, QStringLiteral("DB98A9999"));
    QCOMPARE(repairs.at(2).SNNumber, QStringLiteral("DA98A9999"));
    QVERIFY(repairs.at(0).Id_R > repairs.at(1).Id_R && repairs.at(1).Id_R > repairs.at(2).Id_R);

    // Newest first puts the repair that was stored first at index 2.
    const RepairInfoBean &first = repairs.at(2);
    QCOMPARE(first.RepairProduct, QStringLiteral("Ka420"));
    QCOMPARE(first.RepairGimbalComeFrom, QStringLiteral("customer"));
    QCOMPARE(first.RepairTestState, QStringLiteral("broken"));
    QCOMPARE(first.RepairerName, QStringLiteral("ann"));
    QCOMPARE(first.RepairCheckerName, QStringLiteral("checker"));
    QCOMPARE(first.RepairProblem, QStringLiteral("noise"));
    QCOMPARE(first.RepairContent, QStringLiteral("motor"));
    QCOMPARE(first.RepairReceivedDateTime, 10u);
    QCOMPARE(first.RepairCompletedDateTime, 100u);
    QCOMPARE(first.RepairPrice, 12.5f);
    QCOMPARE(first.RepairWorkingTimeMinute, 30u);

    QCOMPARE(materials.at(0).size(), 1);
    // A repair without materials has an empty list at its index, not a missing one.
    QCOMPARE(materials.at(1).size(), 0);
    // Two lines and not three: the 'stale' line has this repair's Id_R but the completion time 99
    // instead of 100. A line belongs to a repair only if both agree.
    QCOMPARE(materials.at(2).size(), 2);
    QStringList names;
    for (const RepairMaterial &m : materials.at(2)) {
        names << m.RepairMaterialName;
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(quint32(m.Id_R), first.Id_R);
        QCOMPARE(m.RepairMaterialCompletedTime, 100u);
    }
    // The order of lines within a repair is not part of the test.
    names.sort();
    QCOMPARE(names, (QStringList{"motor", "screw"}));
    const RepairMaterial &cable = materials.at(0).first();
    QCOMPARE(cable.RepairMaterialCount, 2u);
    QCOMPARE(cable.RepairMaterialPrice, 3.0f);
    QVERIFY(cable.Id_M > 0);

    // Nothing matched: two empty lists.
    QVERIFY(m_fixture->database().selectRepairQueryRule({"SNNumber"}, {"ZZ98A9999"}));
    // Counts on from the first query, so the second one has answered once as well.
    QCOMPARE(emitted, 2);
    QVERIFY(repairs.isEmpty());
    QVERIFY(materials.isEmpty());
}

void TestDatabaseQueries::repairRangesAndKeys_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("repairer") << QStringList{"RepairerName"} << QStringList{"ann"} << false << 0u
                              << 0u << QStringList{"DC98A9999", "DA98A9999"};
    QTest::newRow("completion range inclusive") << QStringList() << QStringList() << true
                                                << 100u << 200u
                                                << QStringList{"DB98A9999", "DA98A9999"};
    // The received times are 10, 20 and 30, so filtering on the wrong column would return all
    // three repairs here.
    QTest::newRow("received time is not the range")
        << QStringList() << QStringList() << true << 10u << 30u << QStringList();
    // Start and end both equal the completion time of DC98A9999; the other repair by "ann",
    // completed at 100, falls outside.
    QTest::newRow("repairer within range") << QStringList{"RepairerName"} << QStringList{"ann"}
                                           << true << 300u << 300u << QStringList{"DC98A9999"};
}

void TestDatabaseQueries::repairRangesAndKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    QFETCH(bool, ranged);
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(QStringList, found);

    // Stored without materials, since this test is about which repairs are found and in what
    // order.
    storeRepair("DA98A9999", 10, 100, "ann", {});
    storeRepair("DB98A9999", 20, 200, "bob", {});
    storeRepair("DC98A9999", 30, 300, "ann", {});
    QStringList received;
    connect(&m_fixture->database(), &DatabaseBarcode::returnRepairInfoBeans,
            [&](const QList<RepairInfoBean> &repairs, const QList<QList<RepairMaterial> > &m) {
                // The materials list must have an entry per repair even though all the entries are
                // empty.
                QCOMPARE(m.size(), repairs.size());
                for (const RepairInfoBean &repair : repairs)
                    received << repair.SNNumber;
            });
    QVERIFY(ranged ? m_fixture->database().selectRepairQueryRule(keys, values, start, end)
                   : m_fixture->database().selectRepairQueryRule(keys, values));
    QCOMPARE(received, found);
}

void TestDatabaseQueries::manyRepairsKeepTheirMaterials()
{
    // More repairs than the material look-up fetches at once: repair i owns
    // i % 3 lines, and one stray line with another completion time.
    const int repairs = 1234;
    // The recursive query counts i from 1 to 1234. As the table starts empty, SQLite numbers the
    // rows the same way, so Id_R equals i, and the next insert and the final checks depend on
    // that.
    m_fixture->execute(QStringLiteral(
        "INSERT INTO RepairDeviceTable(SNNumber, RepairCompletedDateTime)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " SELECT 'S' || i, i FROM n").arg(repairs));
    // The first SELECT gives a line to repairs with a remainder of 1 or 2, and the second gives
    // another to those with 2: repair 4 gets one, repair 5 two and repair 6 none. The stray line
    // of repair i carries the time i + 1, which is the completion time of the next repair.
    // Matching by time alone would therefore hand the stray of repair 5 to repair 6.
    m_fixture->execute(QStringLiteral(
        "INSERT INTO RepairDeviceMaterial(RepairMaterialName, Id_R, RepairMaterialCompletedTime)"
        " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " SELECT 'line', i, i FROM n WHERE i % 3 >= 1"
        " UNION ALL SELECT 'line', i, i FROM n WHERE i % 3 = 2"
        " UNION ALL SELECT 'stray', i, i + 1 FROM n").arg(repairs));

    QList<RepairInfoBean> received;
    QList<QList<RepairMaterial> > materials;
    connect(&m_fixture->database(), &DatabaseBarcode::returnRepairInfoBeans,
            [&](const QList<RepairInfoBean> &r, const QList<QList<RepairMaterial> > &m) {
                received = r;
                materials = m;
            });
    QVERIFY(m_fixture->database().selectRepairQueryRule({}, {}));
    QCOMPARE(received.size(), repairs);
    QCOMPARE(materials.size(), repairs);
    for (int i = 0; i < repairs; ++i) {
        const quint32 idR = received.at(i).Id_R;
        // Index 0 holds repair 1234 and index 1233 holds repair 1. A gap or a changed order where
        // one fetched group meets the next would show here.
        QCOMPARE(idR, quint32(repairs - i));
        // The remainder is the number of proper lines: repair 1234 leaves 1 and so has one line.
        // An extra stray would raise the count.
        QCOMPARE(materials.at(i).size(), int(idR % 3));
        for (const RepairMaterial &line : materials.at(i)) {
            // The right count is not enough, since lines swapped between two repairs with the same
            // remainder would pass it.
            QCOMPARE(quint32(line.Id_R), idR);
            QCOMPARE(line.RepairMaterialName, QStringLiteral("line"));
        }
    }
}

void TestDatabaseQueries::rowLinesAreOffByDefault()
{
    // A query of thousands of rows would otherwise write a line per cell.
    QVERIFY(!lcDatabaseRows().isDebugEnabled());
    // The general category does write debug messages, so the row category is off by its own
    // setting and not because debug output is disabled altogether. Logging rules set from outside,
    // such as QT_LOGGING_RULES, can change either result.
    QVERIFY(lcDatabase().isDebugEnabled());
}

QTEST_MAIN(TestDatabaseQueries)
#include "tst_databasequeries.moc"

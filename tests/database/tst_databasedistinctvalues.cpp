/*
 * Fills the tables by hand, runs the three select calls of DatabaseBarcode and checks the value
 * lists they produce. The lists do not come back as return values: each call emits one bean by
 * signal, so a case connects a lambda first and calls second. The bean has arrived by the time the
 * call returns, and the case compares it at once. The bool result only tells whether all columns
 * could be read.
 */
#include "databasefixture.h"

#include <QtTest>

// The distinct non-empty values that the records window offers as choices.
class TestDatabaseDistinctValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each case and cleanup() after it, also after a failed one, so rows
    // and connections do not pass from one case to the next.
    void init() { m_fixture = std::make_unique<DatabaseFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void emptyTablesGiveEmptyLists();
    void shipmentValuesStandOnce();
    void repairAndProductionValues();
    void failedColumnLeavesOnlyItsListEmpty();
    void deletedValuesAreGoneNextTime();

private:
    // The order inside a list is not promised, so lists of several values are sorted before they
    // are compared. The argument is a copy and the bean stays as received. The sort is
    // case-sensitive: "South" comes before "north" because 'S' (83) is below 'n' (110).
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    std::unique_ptr<DatabaseFixture> m_fixture;
};

void TestDatabaseDistinctValues::emptyTablesGiveEmptyLists()
{
    DatabaseBarcode &db = m_fixture->database();
    int emitted = 0;
    // Starts true and would stay true if no signal came, which is why the emissions are counted as
    // well.
    bool allEmpty = true;
    connect(&db, &DatabaseBarcode::returnTableInfoBean, [&](const TableInfoBean &i) {
        ++emitted;
        allEmpty = allEmpty && i.Seller.isEmpty() && i.Product.isEmpty()
            && i.Distributor.isEmpty() && i.ContryRegin.isEmpty() && i.Scanner.isEmpty()
            && i.OrderNumber.isEmpty();
    });
    connect(&db, &DatabaseBarcode::returnTableRepairInfoBean, [&](const TableRepairInfoBean &i) {
        ++emitted;
        allEmpty = allEmpty && i.RepairProduct.isEmpty() && i.RepairerName.isEmpty()
            && i.RepairCheckerName.isEmpty();
    });
    connect(&db, &DatabaseBarcode::returnTableProductionInfoBean,
            [&](const TableProductionInfoBean &i) {
                ++emitted;
                allEmpty = allEmpty && i.Product.isEmpty() && i.Version.isEmpty();
            });
    // An empty table is a success, not a failure: the call returns true and still emits its bean.
    QVERIFY(db.selectTableInfo());
    QVERIFY(db.selectTableRepairInfo());
    QVERIFY(db.selectTableProductionInfo());
    QCOMPARE(emitted, 3);
    QVERIFY(allEmpty);
}

void TestDatabaseDistinctValues::shipmentValuesStandOnce()
{
    // Each column mixes repeats with gaps. Distributor holds 'shop', NULL, '' and NULL, which
    // leaves one choice; Seller holds 'north' twice beside 'South' and 'south', which leaves
    // three.
    m_fixture->execute(
        "INSERT INTO BarcodeScanTable(SNNumber, Seller, Product, Distributor, ContryRegin,"
        " Scanner, OrderNumber) VALUES"
        " ('AA98A9999', 'north', 'Ka420', 'shop', 'cn', 'li', 'o1'),"
        " ('AB98A9999', 'north', 'Ka420', NULL, 'cn', 'li', 'o1'),"
        " ('AC98A9999', 'South', 'RK-M5', '', 'de', ' ', 'o2'),"
        " ('AD98A9999', 'south', NULL, NULL, NULL, NULL, NULL)");
    TableInfoBean info;
    connect(&m_fixture->database(), &DatabaseBarcode::returnTableInfoBean,
            [&](const TableInfoBean &i) { info = i; });
    QVERIFY(m_fixture->database().selectTableInfo());
    // Neither sorted, trimmed nor case-folded.
    QCOMPARE(sorted(info.Seller), (QStringList{"South", "north", "south"}));
    QCOMPARE(sorted(info.Product), (QStringList{"Ka420", "RK-M5"}));
    QCOMPARE(info.Distributor, QStringList{"shop"});
    QCOMPARE(sorted(info.ContryRegin), (QStringList{"cn", "de"}));
    // The lone space of the third row is kept as a value; only NULL and the empty string are left
    // out.
    QCOMPARE(sorted(info.Scanner), (QStringList{" ", "li"}));
    QCOMPARE(sorted(info.OrderNumber), (QStringList{"o1", "o2"}));
}

void TestDatabaseDistinctValues::repairAndProductionValues()
{
    // The checker column holds NULL, '' and 'carl', so one name remains, while 'ann' stands in two
    // rows and must be listed once.
    m_fixture->execute("INSERT INTO RepairDeviceTable(SNNumber, RepairProduct, RepairerName,"
                       " RepairCheckerName) VALUES ('A', 'Ka420', 'ann', NULL),"
                       " ('B', 'Ka420', 'bob', ''), ('C', 'LP-7C', 'ann', 'carl')");
    m_fixture->execute("INSERT INTO ProductionSNTable(SNNumber, Version, Product) VALUES"
                       " ('A', 'V1.0.0', 'Ka420'), ('B', '', 'Ka420'), ('C', 'V1.0.1', NULL)");
    TableRepairInfoBean repair;
    TableProductionInfoBean production;
    connect(&m_fixture->database(), &DatabaseBarcode::returnTableRepairInfoBean,
            [&](const TableRepairInfoBean &i) { repair = i; });
    connect(&m_fixture->database(), &DatabaseBarcode::returnTableProductionInfoBean,
            [&](const TableProductionInfoBean &i) { production = i; });
    QVERIFY(m_fixture->database().selectTableRepairInfo());
    QVERIFY(m_fixture->database().selectTableProductionInfo());
    QCOMPARE(sorted(repair.RepairProduct), (QStringList{"Ka420", "LP-7C"}));
    QCOMPARE(sorted(repair.RepairerName), (QStringList{"ann", "bob"}));
    QCOMPARE(repair.RepairCheckerName, QStringList{"carl"});
    // Row B has no version but still counts for Product, so a gap in one column does not drop the
    // row from the others.
    QCOMPARE(production.Product, QStringList{"Ka420"});
    QCOMPARE(sorted(production.Version), (QStringList{"V1.0.0", "V1.0.1"}));
}

void TestDatabaseDistinctValues::failedColumnLeavesOnlyItsListEmpty()
{
    // A file whose repair table lacks the checker column.
    m_fixture->execute("INSERT INTO RepairDeviceTable(SNNumber, RepairProduct, RepairerName,"
                       " RepairCheckerName) VALUES ('A', 'Ka420', 'ann', 'carl')");
    // SQLite refuses to drop a column that an index still uses, so the index has to go first.
    m_fixture->execute("DROP INDEX RepairDeviceTable_RepairCheckerName");
    m_fixture->execute("ALTER TABLE RepairDeviceTable DROP COLUMN RepairCheckerName");
    TableRepairInfoBean repair;
    int emitted = 0;
    connect(&m_fixture->database(), &DatabaseBarcode::returnTableRepairInfoBean,
            [&](const TableRepairInfoBean &i) {
                ++emitted;
                repair = i;
            });
    // The call reports the failure, yet the bean is emitted once with the two columns that could
    // be read.
    QVERIFY(!m_fixture->database().selectTableRepairInfo());
    QCOMPARE(emitted, 1);
    QCOMPARE(repair.RepairProduct, QStringList{"Ka420"});
    QCOMPARE(repair.RepairerName, QStringList{"ann"});
    QVERIFY(repair.RepairCheckerName.isEmpty());
}

void TestDatabaseDistinctValues::deletedValuesAreGoneNextTime()
{
    QString error;
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertOneData("AA98A9999", "Ka420", "north", "", 1, "", "", "", "", error));
    QVERIFY(db.insertOneData("AB98A9999", "Ka420", "south", "", 1, "", "", "", "", error));
    QList<TableInfoBean> received;
    // Keeps each bean in turn, so that the answers before and after the deletion can be compared.
    connect(&db, &DatabaseBarcode::returnTableInfoBean,
            [&](const TableInfoBean &i) { received << i; });
    QVERIFY(db.selectTableInfo());
    QVERIFY(db.selectTableInfo());
    QVERIFY(db.deleteOneDataWithSNNumber("AB98A9999"));
    QVERIFY(db.selectTableInfo());
    QCOMPARE(received.size(), 3);
    // Two calls without a change between them must agree; lists carried over from the first call
    // would show up here as repeats.
    QCOMPARE(sorted(received.at(0).Seller), sorted(received.at(1).Seller));
    QCOMPARE(received.at(2).Seller, QStringList{"north"});
    // Both devices were of this product, so the value outlives the deletion of one of them, while
    // 'south' had a single row and is gone.
    QCOMPARE(received.at(2).Product, QStringList{"Ka420"});
}

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// after it.
QTEST_MAIN(TestDatabaseDistinctValues)
#include "tst_databasedistinctvalues.moc"

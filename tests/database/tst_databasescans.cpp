/*
 * Writes shipment registrations through DatabaseBarcode and checks them by raw SQL or through the
 * returnDataBean signal. insertOneData() creates a row, updateScanData() and
 * deleteOneDataWithSNNumber() act on the row with a given serial number, and dropTable() removes
 * whole tables by name. Every test function and data row starts with a new fixture, so the row
 * counts can be exact.
 */
#include "databasefixture.h"

#include <QSqlQuery>
#include <QtTest>

// Shipment registrations: what is stored where, overwriting a registration,
// and the maintenance operations.
class TestDatabaseScans : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DatabaseFixture>(); }
    // Releases the fixture here instead of leaving it to the next init(), so the old one is gone
    // before a new one is built.
    void cleanup() { m_fixture.reset(); }

    void storesEachValueInItsColumn();
    void valuesReadBackUnchanged_data();
    void valuesReadBackUnchanged();
    void updateOverwritesTheRegistrationOnly();
    void unknownSerialNumberChangesNothing();
    void dropTableTakesOnlyRecordTables_data();
    void dropTableTakesOnlyRecordTables();
    void queryAllTableListsTables();

private:
    std::unique_ptr<DatabaseFixture> m_fixture;
};

// Every argument has a different text, so two swapped columns cannot go unnoticed. The time stands
// between distributor and scanner in the call but after the seller in the query.
void TestDatabaseScans::storesEachValueInItsColumn()
{
    QString error;
    // Arguments: SN, product, seller, distributor, time, scanner, country,
    // note, order.
    QVERIFY(m_fixture->database().insertOneData("CF84H7792", "product", "seller", "distributor",
                                                1234, "scanner", "country", "note", "order",
                                                error));
    QSqlQuery query(QSqlDatabase::database("inspector"));
    QVERIFY(query.exec("SELECT SNNumber, Product, Seller, ScanTime, Distributor, Scanner,"
                       " ContryRegin, NoteContent, OrderNumber, RepairRebackTimes,"
                       " DeviceScrapped FROM BarcodeScanTable"));
    QVERIFY(query.next());
    QStringList row;
    for (int i = 0; i < 11; ++i)
        row << query.value(i).toString();
    // The last two columns are not arguments: the return count and the scrapped mark of a new
    // registration start at 0.
    QCOMPARE(row, (QStringList{"CF84H7792", "product", "seller", "1234", "distributor",
                               "scanner", "country", "note", "order", "0", "0"}));
    // As text, "1234" looks the same whether a number or a string was stored, so the storage type
    // is checked on its own.
    QCOMPARE(m_fixture->scalar("SELECT typeof(ScanTime) FROM BarcodeScanTable").toString(),
             QStringLiteral("integer"));
}

void TestDatabaseScans::valuesReadBackUnchanged_data()
{
    QTest::addColumn<quint32>("scanTime");
    QTest::addColumn<QString>("text");
    QTest::newRow("time 0") << 0u << "plain";
    // This is 2^32 - 1. A signed 32-bit step on the way, whose limit is 2147483647, would turn it
    // into -1.
    QTest::newRow("largest time") << 4294967295u << "plain";
    // Quotes would end a literal early if values were pasted into the SQL text.
    QTest::newRow("double quotes") << 7u << "say \"cheese\"";
    // QString::arg() would take a %1 inside a value for a place marker and fill it with the next
    // argument.
    QTest::newRow("percent sign and digits") << 8u << "100%1 %2";
    QTest::newRow("single quote") << 9u << "it's";
}

void TestDatabaseScans::valuesReadBackUnchanged()
{
    QFETCH(quint32, scanTime);
    QFETCH(QString, text);
    QString error;
    // The same text goes into all seven text columns, so one row tests each of them.
    QVERIFY(m_fixture->database().insertOneData("CF84H7792", text, text, text, scanTime, text,
                                                text, text, text, error));
    QList<ScanDataBean> beans;
    // The result comes by signal, not as a return value. The list is read straight after the call
    // with no event loop in between, so it has to be emitted before selectQueryRule() returns.
    connect(&m_fixture->database(), &DatabaseBarcode::returnDataBean,
            [&](const QList<ScanDataBean> &b) { beans = b; });
    // Two parallel lists: the first names the columns, the second gives the value for each.
    QVERIFY(m_fixture->database().selectQueryRule({"SNNumber"}, {"CF84H7792"}));
    // Guards first(), which must not be called on an empty list; a failure here leaves the test.
    QCOMPARE(beans.size(), 1);
    const ScanDataBean &bean = beans.first();
    QCOMPARE(bean.ScanTime, scanTime);
    QCOMPARE(bean.Product, text);
    QCOMPARE(bean.Seller, text);
    QCOMPARE(bean.Distributor, text);
    QCOMPARE(bean.Scanner, text);
    QCOMPARE(bean.ContryRegin, text);
    QCOMPARE(bean.NoteContent, text);
    QCOMPARE(bean.OrderNumber, text);
}

void TestDatabaseScans::updateOverwritesTheRegistrationOnly()
{
    DatabaseBarcode &db = m_fixture->database();
    QString error;
    QVERIFY(db.insertOneData("CF84H7792", "p", "s", "d", 1, "sc", "c", "n", "o", error));
    QVERIFY(db.insertOneData("DK79N5095", "p", "s", "d", 1, "sc", "c", "n", "o", error));
    // Set by hand to values other than the initial 0, so that a reset by the update would show.
    m_fixture->execute("UPDATE BarcodeScanTable SET RepairRebackTimes = 3, DeviceScrapped = 1"
                       " WHERE SNNumber = 'CF84H7792'");
    QVERIFY(db.updateScanData("CF84H7792", "P2", "S2", "D2", 99, "SC2", "C2", "N2", "O2"));

    QSqlQuery query(QSqlDatabase::database("inspector"));
    QVERIFY(query.exec("SELECT SNNumber, Product, Seller, ScanTime, Distributor, Scanner,"
                       " ContryRegin, NoteContent, OrderNumber, RepairRebackTimes,"
                       " DeviceScrapped FROM BarcodeScanTable ORDER BY SNNumber"));
    QStringList rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < 11; ++i)
            row << query.value(i).toString();
        rows << row.join('|');
    }
    // The first row takes all eight new values but keeps 3 and 1, so correcting a registration
    // loses no repair history. The second row shows that no other device is touched.
    QCOMPARE(rows, (QStringList{"CF84H7792|P2|S2|99|D2|SC2|C2|N2|O2|3|1",
                                "DK79N5095|p|s|1|d|sc|c|n|o|0|0"}));
}

void TestDatabaseScans::unknownSerialNumberChangesNothing()
{
    DatabaseBarcode &db = m_fixture->database();
    QString error;
    QVERIFY(db.insertOneData("CF84H7792", "p", "s", "d", 1, "sc", "c", "n", "o", error));
    // Matching no row counts as success here and for the deletion. updateDeviceScrapped() and
    // updateDeviceInfoReback() differ: they return false for an unknown device.
    QVERIFY(db.updateScanData("ZZ98A9999", "P2", "S2", "D2", 99, "SC2", "C2", "N2", "O2"));
    QVERIFY(db.deleteOneDataWithSNNumber("ZZ98A9999"));
    QCOMPARE(m_fixture->rowCount("BarcodeScanTable"), 1);
    QCOMPARE(m_fixture->scalar("SELECT Product FROM BarcodeScanTable").toString(),
             QStringLiteral("p"));
    QVERIFY(db.deleteOneDataWithSNNumber("CF84H7792"));
    QCOMPARE(m_fixture->rowCount("BarcodeScanTable"), 0);
}

void TestDatabaseScans::dropTableTakesOnlyRecordTables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("BarcodeScanTable") << "BarcodeScanTable" << true;
    QTest::newRow("ProductionSNTable") << "ProductionSNTable" << true;
    QTest::newRow("RepairDeviceTable") << "RepairDeviceTable" << true;
    QTest::newRow("RepairDeviceMaterial") << "RepairDeviceMaterial" << true;
    // The test creates this table first, so the refusal is due to its name and not to its absence.
    QTest::newRow("another table") << "Keepsake" << false;
    QTest::newRow("the schema") << "sqlite_master" << false;
    // Put between double quotes, this name would close the identifier and add a second DROP. It
    // equals no record table's name as a whole, so it is refused.
    QTest::newRow("a statement in the name")
        << "BarcodeScanTable\"; DROP TABLE \"RepairDeviceTable" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDatabaseScans::dropTableTakesOnlyRecordTables()
{
    QFETCH(QString, name);
    QFETCH(bool, dropped);
    m_fixture->execute("CREATE TABLE Keepsake (x)");
    // Only the difference is compared, so the test does not depend on how many tables the schema
    // has.
    const int before = m_fixture->scalar(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt();
    QCOMPARE(m_fixture->database().dropTable(name), dropped);
    const int after = m_fixture->scalar(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt();
    // Exactly one table may go. The refused names, the one with two table names included, must
    // leave the count as it was.
    QCOMPARE(after, dropped ? before - 1 : before);
    if (dropped) {
        QCOMPARE(m_fixture->scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = ?", {name})
                     .toInt(), 0);
        // Once gone it cannot be dropped again.
        QVERIFY(!m_fixture->database().dropTable(name));
    }
}

void TestDatabaseScans::queryAllTableListsTables()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.queryAllTable());
    for (const char *table : {"BarcodeScanTable", "ProductionSNTable", "RepairDeviceTable",
                              "RepairDeviceMaterial"})
        QVERIFY(db.dropTable(table));
    // Having dropped the four record tables is no reason to fail; only the return value is
    // checked.
    QVERIFY(db.queryAllTable());
}

QTEST_MAIN(TestDatabaseScans)
#include "tst_databasescans.moc"

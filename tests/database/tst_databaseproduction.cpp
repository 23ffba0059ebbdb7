/*
 * Checks how DatabaseBarcode keeps its production table. updateDeviceVersion adds a row for an
 * unknown serial number and otherwise changes the version, while insertProductionData adds a row
 * without looking for an earlier one. Both refuse a malformed serial number. The tests read the
 * stored rows back through the fixture, and use triggers that abort writes to provoke failures or
 * to prove that no write took place.
 */
#include "databasefixture.h"

#include <QtTest>

// Production records: one row per device the serial link reports, with the
// production time its serial number codes and the version it reported last.
class TestDatabaseProduction : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, not just once per test function. The data-driven tests rely
    // on this when they read or count rows without naming a serial number.
    void init() { m_fixture = std::make_unique<DatabaseFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void firstReportAddsRowLaterReportsOnlyVersion();
    void productionTimeIsCoded_data();
    void productionTimeIsCoded();
    void malformedSerialNumbersAreRefused_data();
    void malformedSerialNumbersAreRefused();
    void insertDoesNotLookForExistingRows();
    void failedInsertIsReported();
    void unchangedVersionWritesNothing();
    void everyRowOfTheSerialNumberGetsTheVersion();

private:
    QVariantList productionRow(const QString &sn);
    std::unique_ptr<DatabaseFixture> m_fixture;
};

// Returns version, product and production time in that order, each from its own query. Use it for
// a serial number stored once: with duplicates, nothing here ties the three values to the same
// row.
QVariantList TestDatabaseProduction::productionRow(const QString &sn)
{
    return {m_fixture->scalar("SELECT Version FROM ProductionSNTable WHERE SNNumber = ?", {sn}),
            m_fixture->scalar("SELECT Product FROM ProductionSNTable WHERE SNNumber = ?", {sn}),
            m_fixture->scalar("SELECT ProductionTime FROM ProductionSNTable WHERE SNNumber = ?",
                              {sn})};
}

void TestDatabaseProduction::firstReportAddsRowLaterReportsOnlyVersion()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.updateDeviceVersion("CF84H7792", "V1.2.3", "Ka420"));
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 1);
    QCOMPARE(productionRow("CF84H7792"),
             (QVariantList{"V1.2.3", "Ka420", qlonglong(1592205727)}));

    // Reports a different product on purpose: the version changes, while the product and
    // production time of the first report stay.
    QVERIFY(db.updateDeviceVersion("CF84H7792", "V1.3.0", "RK-M5"));
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 1);
    QCOMPARE(productionRow("CF84H7792"),
             (QVariantList{"V1.3.0", "Ka420", qlonglong(1592205727)}));

    QVERIFY(db.updateDeviceVersion("DK79N5095", "V2.0.0", "LP-7C"));
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 2);
    // Newer devices get larger record numbers.
    QCOMPARE(m_fixture->scalar("SELECT SNNumber FROM ProductionSNTable ORDER BY Id_P DESC")
                 .toString(),
             QStringLiteral("DK79N5095"));
}

void TestDatabaseProduction::productionTimeIsCoded_data()
{
    QTest::addColumn<QString>("sn");
    // A 64-bit type, because 4294967295 does not fit in a signed 32-bit integer.
    QTest::addColumn<qlonglong>("stored");
    QTest::newRow("a real moment") << "DK79N5095" << qlonglong(1637416144);
    // A serial number can match the pattern and still code an impossible date. The row is added
    // all the same, with 4294967295, the largest unsigned 32-bit value, as its time.
    QTest::newRow("day 39, allowed by the rule") << "AA60A9999" << qlonglong(4294967295u);
    QTest::newRow("30 February") << "CB69A9999" << qlonglong(4294967295u);
}

void TestDatabaseProduction::productionTimeIsCoded()
{
    QFETCH(QString, sn);
    QFETCH(qlonglong, stored);
    QVERIFY(m_fixture->database().updateDeviceVersion(sn, "V1.0.0", "Ka420"));
    // The query needs no condition, since the table holds just the row added above.
    QCOMPARE(m_fixture->scalar("SELECT ProductionTime FROM ProductionSNTable").toLongLong(),
             stored);
}

void TestDatabaseProduction::malformedSerialNumbersAreRefused_data()
{
    QTest::addColumn<QString>("sn");
    // Most rows here change the accepted CF84H7792 in one respect, so a refusal points to a single
    // part of the pattern.
    QTest::newRow("lower-case letter") << "cF84H7792";
    QTest::newRow("eight characters") << "CF84H779";
    QTest::newRow("ten characters") << "CF84H77920";
    QTest::newRow("M in position 2") << "CM84H7792";
    QTest::newRow("3 in position 3") << "CF34H7792";
    QTest::newRow("empty") << "";
}

void TestDatabaseProduction::malformedSerialNumbersAreRefused()
{
    QFETCH(QString, sn);
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(!db.updateDeviceVersion(sn, "V1.0.0", "Ka420"));
    QString error;
    // The direct insert must check the serial number as well, and it also gives a reason, which is
    // compared word for word.
    QVERIFY(!db.insertProductionData(sn, "V1.0.0", "Ka420", 1, error));
    QCOMPARE(error, QStringLiteral("不满足正则表达式，不予添加到数据库"));
    // Checked after both calls, so neither of them may have left a row behind.
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 0);
}

void TestDatabaseProduction::insertDoesNotLookForExistingRows()
{
    DatabaseBarcode &db = m_fixture->database();
    // Starts with a text of its own to show that a successful insert leaves the caller's error
    // string untouched.
    QString error = "kept";
    QVERIFY(db.insertProductionData("CF84H7792", "V1", "Ka420", 5, error));
    QVERIFY(db.insertProductionData("CF84H7792", "V2", "Ka420", 6, error));
    QCOMPARE(error, QStringLiteral("kept"));
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 2);
}

void TestDatabaseProduction::failedInsertIsReported()
{
    // RAISE(ABORT) makes every insert into this table fail with a known text, which stands in for
    // a real database error.
    m_fixture->execute("CREATE TRIGGER refuse BEFORE INSERT ON ProductionSNTable"
                       " BEGIN SELECT RAISE(ABORT, 'disk on strike'); END");
    QString error;
    QVERIFY(!m_fixture->database().insertProductionData("CF84H7792", "V1", "Ka420", 5, error));
    // Looks for the text within the message, since the database driver may add words around it.
    QVERIFY2(error.contains("disk on strike"), qPrintable(error));

    // The version of a device whose row could not be added was not recorded.
    QVERIFY(!m_fixture->database().updateDeviceVersion("CF84H7792", "V1", "Ka420"));
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 0);
}

void TestDatabaseProduction::unchangedVersionWritesNothing()
{
    DatabaseBarcode &db = m_fixture->database();
    // The row must exist before the trigger is created, so that the later calls take the update
    // path.
    QVERIFY(db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    // Any write from here on would fail: a reconnect with the same version
    // must not need one.
    m_fixture->execute("CREATE TRIGGER frozen BEFORE UPDATE ON ProductionSNTable"
                       " BEGIN SELECT RAISE(ABORT, 'frozen'); END");
    QVERIFY(db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    // Proves that the trigger does stop updates; without this, the success just above would not
    // show that no write was tried.
    QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.1", "Ka420"));
    // The refused update leaves the old version in place.
    QCOMPARE(productionRow("CF84H7792").first().toString(), QStringLiteral("V1.0.0"));
}

void TestDatabaseProduction::everyRowOfTheSerialNumberGetsTheVersion()
{
    // Files of earlier versions may hold a device twice.
    m_fixture->execute("INSERT INTO ProductionSNTable(SNNumber, Version, Product, ProductionTime)"
                       " VALUES ('CF84H7792', 'V1', 'Ka420', 1), ('CF84H7792', 'V2', 'Ka420', 1)");
    // The rows start with V1 and V2, so changing just one of them would leave a mixed result.
    QVERIFY(m_fixture->database().updateDeviceVersion("CF84H7792", "V3", "Ka420"));
    QCOMPARE(m_fixture->column("SELECT Version FROM ProductionSNTable"),
             (QVariantList{"V3", "V3"}));
}

QTEST_MAIN(TestDatabaseProduction)
#include "tst_databaseproduction.moc"

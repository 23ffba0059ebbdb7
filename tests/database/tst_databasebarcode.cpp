/*
 * Runs DatabaseBarcode against real SQLite files and compares its answers with what the file
 * holds. Tests of stored content use a DatabaseFixture and look through its second connection;
 * those about opening, closing or failing point HOME at a directory of their own before they
 * construct a DatabaseBarcode, because construction already opens the file there. Qt keeps
 * connections in a process-wide table by name, so handles and queries have to go out of scope
 * before their name is removed.
 */
#include "databasefixture.h"

#include "dialogscript.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The connection, the four tables and what happens when the file cannot be
// opened.
class TestDatabaseBarcode : public QObject
{
    Q_OBJECT

private slots:
    void createsTablesWithTheirColumns_data();
    void createsTablesWithTheirColumns();
    void indexesServeTheLookUps_data();
    void indexesServeTheLookUps();
    void connectionIsNamedAndClosedAtExit();
    void keepsTablesOfEarlierFiles();
    void shipmentSerialNumberIsUnique();
    void repairFlowRowReadsBackEmpty();
    void unopenableDatabaseRefusesEverything_data();
    void unopenableDatabaseRefusesEverything();
};

// Each row gives the complete column list of one table. Spelling and order both count, since the
// test compares whole lists: a column added, renamed or moved in the schema has to be changed here
// too.
void TestDatabaseBarcode::createsTablesWithTheirColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("BarcodeScanTable")
        << "BarcodeScanTable"
        << QStringList{"SNNumber", "Product", "Seller", "ScanTime", "Distributor", "Scanner",
                       "ContryRegin", "NoteContent", "OrderNumber", "RepairRebackTimes",
                       "DeviceScrapped"};
    QTest::newRow("ProductionSNTable")
        << "ProductionSNTable"
        << QStringList{"Id_P", "SNNumber", "Version", "Product", "ProductionTime"};
    QTest::newRow("RepairDeviceTable")
        << "RepairDeviceTable"
        << QStringList{"Id_R", "SNNumber", "RepairProduct", "RepairGimbalComeFrom",
                       "RepairTestState", "RepairerName", "RepairCheckerName", "RepairProblem",
                       "RepairContent", "RepairReceivedDateTime", "RepairCompletedDateTime",
                       "RepairPrice", "RepairWorkingTimeMinute"};
    QTest::newRow("RepairDeviceMaterial")
        << "RepairDeviceMaterial"
        << QStringList{"Id_M", "RepairMaterialName", "RepairMaterialCount",
                       "RepairMaterialPrice", "Id_R", "RepairMaterialCompletedTime"};
}

void TestDatabaseBarcode::createsTablesWithTheirColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);

    DatabaseFixture fixture;
    QVERIFY(QFile::exists(fixture.homePath() + "/KessarDatabase.db"));
    QStringList found;
    const QVariantList names = fixture.column(
        "SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
    for (const QVariant &name : names)
        found << name.toString();
    QCOMPARE(found, columns);
}

// The columns are those an index must start with, in this order. Further columns behind them are
// allowed.
void TestDatabaseBarcode::indexesServeTheLookUps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("leadingColumns");

    QTest::newRow("production by serial number") << "ProductionSNTable" << QStringList{"SNNumber"};
    QTest::newRow("repairs by serial number") << "RepairDeviceTable" << QStringList{"SNNumber"};
    QTest::newRow("materials by repair")
        << "RepairDeviceMaterial" << QStringList{"Id_R", "RepairMaterialCompletedTime"};
    QTest::newRow("shipments by scan time") << "BarcodeScanTable" << QStringList{"ScanTime"};
    QTest::newRow("shipments by serial number") << "BarcodeScanTable" << QStringList{"SNNumber"};
}

// Walks through all indexes of the table and accepts it when at least one begins with the wanted
// columns. The list also contains the indexes SQLite creates by itself for UNIQUE constraints, so
// such a constraint on SNNumber counts as serving that look-up.
void TestDatabaseBarcode::indexesServeTheLookUps()
{
    QFETCH(QString, table);
    QFETCH(QStringList, leadingColumns);

    DatabaseFixture fixture;
    bool served = false;
    const QVariantList indexes = fixture.column("SELECT name FROM pragma_index_list(?)", {table});
    for (const QVariant &index : indexes) {
        QStringList columns;
        const QVariantList names = fixture.column(
            "SELECT name FROM pragma_index_info(?) ORDER BY seqno", {index});
        for (const QVariant &name : names)
            columns << name.toString();
        // SQLite can use an index for a look-up only from its first column on, hence the
        // comparison of prefixes. For Id_R and RepairMaterialCompletedTime the first two columns
        // are taken: an index on the same two in reverse order does not match, nor does one on
        // Id_R alone, where mid() returns a single name.
        if (columns.mid(0, leadingColumns.size()) == leadingColumns)
            served = true;
    }
    QVERIFY2(served, qPrintable(leadingColumns.join(',')));

    // Only the shipment serial number is unique; an index that refused
    // repeated values would break files of earlier versions.
    QCOMPARE(fixture.scalar("SELECT COUNT(*) FROM pragma_index_list(?) WHERE \"unique\" = 1"
                            " AND origin = 'c'", {table}).toInt(), 0);
}

void TestDatabaseBarcode::connectionIsNamedAndClosedAtExit()
{
    QTemporaryDir home;
    ScopedHome scopedHome(home.path());
    {
        DatabaseBarcode database;
        // The second argument keeps database() from opening the connection itself, so isOpen()
        // reports what DatabaseBarcode did. This handle is declared after the owner and therefore
        // released before the owner's destructor runs; a handle still held at that point would
        // make Qt warn that the connection is in use.
        QSqlDatabase connection = QSqlDatabase::database("Connect_to_BarcodeScanner", false);
        QVERIFY(connection.isOpen());
        QCOMPARE(connection.driverName(), QStringLiteral("QSQLITE"));
        QCOMPARE(connection.databaseName(), home.path() + "/KessarDatabase.db");
    }
    // Gone with its owner, so the next instance registers it afresh instead
    // of warning about a duplicate connection name.
    QVERIFY(!QSqlDatabase::contains("Connect_to_BarcodeScanner"));
    // A message handler is a plain function pointer, so the lambda below cannot capture anything
    // and reaches the list only because it is static. Being static, it also keeps its content
    // between calls and is emptied first.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    {
        DatabaseBarcode again;
        QVERIFY(QSqlDatabase::database("Connect_to_BarcodeScanner", false).isOpen());
    }
    qInstallMessageHandler(previous);
    // Only the text about duplicate names counts; other warnings caught meanwhile do not fail the
    // test.
    QVERIFY2(warnings.filter("duplicate connection name").isEmpty(),
             qPrintable(warnings.join('\n')));
}

// Builds an older file by hand, lets DatabaseBarcode open and write to it, then reads it through a
// third connection. The additional column Legacy reveals whether the shipment table was kept or
// created anew, since a new one would have neither the column nor its value.
void TestDatabaseBarcode::keepsTablesOfEarlierFiles()
{
    QTemporaryDir home;
    {
        // A file of an earlier version: its own shipment table and a row.
        QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "old");
        old.setDatabaseName(home.path() + "/KessarDatabase.db");
        QVERIFY(old.open());
        QSqlQuery query(old);
        QVERIFY(query.exec("CREATE TABLE BarcodeScanTable (SNNumber TEXT UNIQUE, Product TEXT,"
                           " Seller TEXT, ScanTime INTEGER, Distributor TEXT, Scanner TEXT,"
                           " ContryRegin TEXT, NoteContent TEXT, OrderNumber TEXT,"
                           " RepairRebackTimes INTEGER, DeviceScrapped INTEGER, Legacy TEXT)"));
        QVERIFY(query.exec("INSERT INTO BarcodeScanTable(SNNumber, Legacy) VALUES"
                           " ('CF84H7792', 'kept')"));
    }
    // The handle and the query ended with the block above, so nothing uses the connection any more
    // and the file is released before DatabaseBarcode opens it.
    QSqlDatabase::removeDatabase("old");

    ScopedHome scopedHome(home.path());
    {
        DatabaseBarcode database;
        QString error;
        QVERIFY(database.insertOneData("DK79N5095", "Ka420", "s", "d", 7, "sc", "c", "n", "o",
                                       error));
        // The repair is for the serial number that is already in the old shipment table, so it
        // adds a row to the repairs but none to the shipments.
        QVERIFY(database.insertRepairCompleteData(1, 2, 3.5f, 4, {},
                                                  {"CF84H7792", "Ka420", "a", "b", "c", "d",
                                                   "e", "f"}));
    }
    QSqlDatabase::removeDatabase("Connect_to_BarcodeScanner");

    QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
    check.setDatabaseName(home.path() + "/KessarDatabase.db");
    QVERIFY(check.open());
    {
        QSqlQuery query(check);
        QVERIFY(query.exec("SELECT Legacy FROM BarcodeScanTable WHERE SNNumber = 'CF84H7792'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("kept"));
        QVERIFY(query.exec("SELECT COUNT(*) FROM BarcodeScanTable"));
        QVERIFY(query.next());
        // One row from the old file plus the one for DK79N5095 makes 2. The repair brought no
        // third, and a table created anew would have held fewer.
        QCOMPARE(query.value(0).toInt(), 2);
        QVERIFY(query.exec("SELECT COUNT(*) FROM RepairDeviceTable"));
        QVERIFY(query.next());
        // The old file had no repair table, so this row also shows that missing tables are added
        // beside the existing one.
        QCOMPARE(query.value(0).toInt(), 1);
    }
    check.close();
    // Assigning an empty handle drops the last reference to the connection, which removeDatabase()
    // needs in order not to warn.
    check = QSqlDatabase();
    QSqlDatabase::removeDatabase("check");
}

void TestDatabaseBarcode::shipmentSerialNumberIsUnique()
{
    DatabaseFixture fixture;
    // Filled beforehand to show that a successful insert leaves the caller's message alone; only a
    // failure writes to it.
    QString error = "earlier message";
    QVERIFY(fixture.database().insertOneData("CF84H7792", "Ka420", "seller", "dist", 100,
                                             "scanner", "cn", "note", "order", error));
    QCOMPARE(error, QStringLiteral("earlier message"));

    QVERIFY(!fixture.database().insertOneData("CF84H7792", "RK-M5", "other", "other", 200,
                                              "other", "other", "other", "other", error));
    QVERIFY2(error.contains("UNIQUE constraint failed"), qPrintable(error));
    QCOMPARE(fixture.rowCount("BarcodeScanTable"), 1);
    // The refused insert carried the product RK-M5, so finding Ka420 shows that the first row was
    // neither replaced nor updated.
    QCOMPARE(fixture.scalar("SELECT Product FROM BarcodeScanTable").toString(),
             QStringLiteral("Ka420"));

    // The same holds below the application: the table itself refuses it.
    QSqlQuery raw(QSqlDatabase::database("inspector"));
    QVERIFY(!raw.exec("INSERT INTO BarcodeScanTable(SNNumber) VALUES ('CF84H7792')"));
    QVERIFY(raw.lastError().text().contains("UNIQUE constraint failed"));
}

// Completing a repair for a serial number without a shipment creates the shipment row as well,
// with just the serial number and product known. The test reads that row back through the normal
// query, where the remaining fields have to arrive as empty strings and zero.
void TestDatabaseBarcode::repairFlowRowReadsBackEmpty()
{
    DatabaseFixture fixture;
    QVERIFY(fixture.database().insertRepairCompleteData(10, 20, 1.0f, 5, {},
                                                        {"CF84H7792", "Ka420", "", "", "", "",
                                                         "", ""}));
    QList<ScanDataBean> received;
    // The query hands its result over by signal. Sender and receiver share a thread, so the lambda
    // has run by the time selectQueryRule() returns and the list can be checked right away.
    connect(&fixture.database(), &DatabaseBarcode::returnDataBean,
            [&](const QList<ScanDataBean> &beans) { received = beans; });
    QVERIFY(fixture.database().selectQueryRule({"SNNumber"}, {"CF84H7792"}));
    QCOMPARE(received.size(), 1);
    const ScanDataBean &bean = received.first();
    QCOMPARE(bean.Product, QStringLiteral("Ka420"));
    QCOMPARE(bean.ScanTime, 0u);
    QVERIFY(bean.Seller.isEmpty() && bean.Distributor.isEmpty() && bean.Scanner.isEmpty()
            && bean.ContryRegin.isEmpty() && bean.NoteContent.isEmpty()
            && bean.OrderNumber.isEmpty());
    QCOMPARE(fixture.scalar("SELECT RepairRebackTimes FROM BarcodeScanTable").toInt(), 0);
    QCOMPARE(fixture.scalar("SELECT DeviceScrapped FROM BarcodeScanTable").toInt(), 0);
}

void TestDatabaseBarcode::unopenableDatabaseRefusesEverything_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("home is a file") << "file";
    QTest::newRow("home does not exist") << "missing";
    QTest::newRow("home is not writable") << "readonly";
}

// With no open database, every operation has to return false without crashing or emitting results.
// The obstacle is put in place before HOME is changed and the object constructed. In the "missing"
// case neither branch applies and the path simply stays absent.
void TestDatabaseBarcode::unopenableDatabaseRefusesEverything()
{
    QFETCH(QString, obstacle);
    QTemporaryDir scratch;
    QString home = scratch.path() + "/home";
    if (obstacle == "file") {
        QFile file(home);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (obstacle == "readonly") {
        // Permission bits do not stop root, so the database would open and the test would have
        // nothing to show.
        if (geteuid() == 0)
            QSKIP("root writes into read-only directories");
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
    }
    ScopedHome scopedHome(home);

    // The path and the driver's reason are in the log.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("打开数据库失败.*" + QRegularExpression::escape(home)
                                            + "/KessarDatabase.db.*\\S"));
    // Construction succeeds even though opening fails; the object stays usable and refuses each
    // call. The expected log line has to be announced before this, as it is written during
    // construction.
    auto database = std::make_unique<DatabaseBarcode>();
    QVERIFY(!QSqlDatabase::database("Connect_to_BarcodeScanner", false).isOpen());

    // Must stay at zero: a refused query may not send an empty result either, since a receiver
    // could not tell it from a search without matches.
    int resultSignals = 0;
    connect(database.get(), &DatabaseBarcode::returnDataBean, [&] { ++resultSignals; });
    connect(database.get(), &DatabaseBarcode::returnProductionBeans, [&] { ++resultSignals; });
    connect(database.get(), &DatabaseBarcode::returnRepairInfoBeans, [&] { ++resultSignals; });
    connect(database.get(), &DatabaseBarcode::responseRepairInfo, [&] { ++resultSignals; });
    // Both sign-off operations tell the user that they failed; nothing else
    // opens a box.
    auto dialogs = std::make_unique<DialogScript>();
    // The first text belongs to the quality sign-off in updateRepairCheckerInfo(), the second to
    // the quotation in updateRepairPrice(), in the order in which they are called below.
    dialogs->expect(OrvDialogs::Kind::Information,
                    QStringLiteral("未知错误，质量审核通过失败，请重启上位机!"));
    dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("未知错误，报价失败!"));

    DatabaseBarcode &db = *database;
    QString error;
    const QStringList repair{"CF84H7792", "Ka420", "", "", "", "", "", ""};
    QVERIFY(!db.selectQueryRule({}, {}));
    QVERIFY(!db.selectQueryRule({}, {}, 0, 100));
    QVERIFY(!db.selectRepairQueryRule({}, {}));
    QVERIFY(!db.selectRepairQueryRule({}, {}, 0, 100));
    QVERIFY(!db.selectProductionQueryRule({}, {}, false));
    QVERIFY(!db.selectProductionQueryRule({}, {}, 0, 100, false));
    QVERIFY(!db.insertProductionData("CF84H7792", "V1.0.0", "Ka420", 1, error));
    QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    QVERIFY(!db.insertOneData("CF84H7792", "", "", "", 0, "", "", "", "", error));
    QVERIFY(!db.updateScanData("CF84H7792", "", "", "", 0, "", "", "", ""));
    QVERIFY(!db.dropTable("BarcodeScanTable"));
    QVERIFY(!db.queryAllTable());
    QVERIFY(!db.deleteOneDataWithSNNumber("CF84H7792"));
    QVERIFY(!db.insertRepairCompleteData(1, 2, 3.0f, 4, {}, repair));
    // One default material is passed so that the refusal cannot be put down to an empty list.
    QVERIFY(!db.insertRepairMaterialsData({RepairMaterial()}, 2, "CF84H7792"));
    QVERIFY(!db.addOneMaterialData("screw", 1, 1.0f, 1, 2));
    QVERIFY(!db.queryOneRepairInfo("CF84H7792"));
    QVERIFY(!db.updateDeviceInfoReback("CF84H7792"));
    QVERIFY(!db.updateDeviceScrapped("CF84H7792"));
    QVERIFY(!db.updateRepairCheckerInfo("CF84H7792", "checker", 1));
    QVERIFY(!db.updateRepairPrice(9.5f, "CF84H7792", 1));
    QVERIFY(!db.selectLastRepairInfoToShow());
    QVERIFY(!db.removeMaterial(1));
    QVERIFY(!db.cleanMaterialList());
    QCOMPARE(resultSignals, 0);

    // The choice lists still arrive, empty, so the window clears its boxes.
    int emptyLists = 0;
    connect(database.get(), &DatabaseBarcode::returnTableInfoBean, [&](const TableInfoBean &i) {
        // The condition adds 1 when the lists are empty and 0 otherwise. Three calls below with
        // one signal each give 3; a missing signal or a filled list leaves the sum short.
        emptyLists += i.Seller.isEmpty() && i.Product.isEmpty() && i.OrderNumber.isEmpty();
    });
    connect(database.get(), &DatabaseBarcode::returnTableRepairInfoBean,
            [&](const TableRepairInfoBean &i) { emptyLists += i.RepairerName.isEmpty(); });
    connect(database.get(), &DatabaseBarcode::returnTableProductionInfoBean,
            [&](const TableProductionInfoBean &i) { emptyLists += i.Version.isEmpty(); });
    QVERIFY(!db.selectTableInfo());
    QVERIFY(!db.selectTableRepairInfo());
    QVERIFY(!db.selectTableProductionInfo());
    QCOMPARE(emptyLists, 3);

    // Both boxes have to be through before their titles are read, as at(1) requires two entries.
    QVERIFY(dialogs->waitUntilDone());
    QCOMPARE(dialogs->shown().at(0).title, QStringLiteral("错误"));
    QCOMPARE(dialogs->shown().at(1).title, QStringLiteral("错误"));
    dialogs.reset();

    database.reset();
    QSqlDatabase::removeDatabase("Connect_to_BarcodeScanner");
    // Gives the owner write access back before the temporary directory deletes its tree at the end
    // of the test.
    if (obstacle == "readonly")
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(TestDatabaseBarcode)
#include "tst_databasebarcode.moc"

/*
 * Drives the repair calls of DatabaseBarcode and mostly reads the tables back with SQL of its own,
 * so that a wrong write is not hidden by an equally wrong read. A repair is stored by
 * insertRepairCompleteData(); insertRepairMaterialsData() then finds it by serial number and
 * completion time and ties the parts to its Id_R. Sign-off and price find the repair by serial
 * number and received time instead. Message boxes are met by DialogScript, so a case names the box
 * it expects before it makes the call that opens it.
 */
#include "databasefixture.h"

#include "dialogscript.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Repairs: the rows a repair needs, its materials replaced all or nothing,
// sign-off, price, returns and scrapping.
class TestDatabaseRepairs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDeviceGetsShipmentProductionAndRepairRows();
    void storingAgainUpdatesTheSameRepair();
    void newestRepairIsReadBack();
    void materialsBelongToTheirRepair();
    void materialsGoToTheRepairJustWritten();
    void materialsNeedAMatchingRepair();
    void replacementIsAllOrNothing_data();
    void replacementIsAllOrNothing();
    void valuesListMustHoldEightTexts_data();
    void valuesListMustHoldEightTexts();
    void returnsAreCounted();
    void scrappingMarksTheShipment();
    void signOff();
    void price();
    void removeMaterial();
    void lastRepairOfTheTable();

private:
    // The order is fixed, as the values carry no names: serial number, product, where the device
    // came from, test state, repairer, checker, problem, content. The first entry decides which
    // device the repair belongs to.
    QStringList repairValues(const QString &sn, const QString &checker = "placeholder") const
    {
        return {sn, "Ka420", "customer", "dead", "ann", checker, "no power", "new board"};
    }
    // Sets only what a user would enter. The ids and the completion time are left alone, because
    // the stored line gets them from the repair it is added to.
    static RepairMaterial material(const QString &name, quint32 count, float price)
    {
        RepairMaterial m;
        m.RepairMaterialName = name;
        m.RepairMaterialCount = count;
        m.RepairMaterialPrice = price;
        return m;
    }
    // The argument is a whole WHERE clause or an empty string, since it is pasted between the
    // table name and ORDER BY. Sorting by Id_M gives the names in the order in which they were
    // inserted.
    QStringList materialNames(const QString &where);

    std::unique_ptr<DatabaseFixture> m_fixture;
    // Stands in for the user: a box that a case does not expect fails it.
    std::unique_ptr<DialogScript> m_dialogs;
};

void TestDatabaseRepairs::init()
{
    m_fixture = std::make_unique<DatabaseFixture>();
    m_dialogs = std::make_unique<DialogScript>();
}

void TestDatabaseRepairs::cleanup()
{
    // Reverse order of init(): the script is taken down while the fixture still exists.
    m_dialogs.reset();
    m_fixture.reset();
}

QStringList TestDatabaseRepairs::materialNames(const QString &where)
{
    QStringList names;
    const QVariantList rows = m_fixture->column(
        "SELECT RepairMaterialName FROM RepairDeviceMaterial " + where + " ORDER BY Id_M");
    for (const QVariant &row : rows)
        names << row.toString();
    return names;
}

void TestDatabaseRepairs::newDeviceGetsShipmentProductionAndRepairRows()
{
    // The numbers are received time, completion time, price and working minutes. The list after
    // them stays empty in all these cases; materials are stored by a call of their own.
    QVERIFY(m_fixture->database().insertRepairCompleteData(1000, 2000, 12.5f, 45, {},
                                                           repairValues("CF84H7792")));
    // A connection apart from the one under test, so it sees only what has been committed.
    QSqlQuery query(QSqlDatabase::database("inspector"));
    QVERIFY(query.exec("SELECT SNNumber, Product, Seller, ScanTime FROM BarcodeScanTable"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("CF84H7792"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("Ka420"));
    // The shipment row is there only so that the device is known: it has no seller and no scan
    // time, and these stay NULL instead of turning into empty text or zero.
    QVERIFY(query.value(2).isNull() && query.value(3).isNull());

    // The type is asked for as well because toString() gives an empty string for NULL and for ''
    // alike.
    QVERIFY(query.exec("SELECT Version, typeof(Version), Product, ProductionTime"
                       " FROM ProductionSNTable"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QString());
    QCOMPARE(query.value(1).toString(), QStringLiteral("text")); // empty, not NULL
    QCOMPARE(query.value(2).toString(), QStringLiteral("Ka420"));
    // A fixed number that does not depend on the received and completion times passed above.
    QCOMPARE(query.value(3).toLongLong(), 1592205727LL);

    // Columns are listed in the order of repairValues(), followed by the numbers, so that the row
    // can be compared as one list. The type of the price is among them, since the text "12.5"
    // alone would not show whether a number was stored.
    QVERIFY(query.exec("SELECT SNNumber, RepairProduct, RepairGimbalComeFrom, RepairTestState,"
                       " RepairerName, RepairCheckerName, RepairProblem, RepairContent,"
                       " RepairReceivedDateTime, RepairCompletedDateTime, RepairPrice,"
                       " typeof(RepairPrice), RepairWorkingTimeMinute FROM RepairDeviceTable"));
    QVERIFY(query.next());
    QStringList row;
    for (int i = 0; i < 13; ++i)
        row << query.value(i).toString();
    QCOMPARE(row, (QStringList{"CF84H7792", "Ka420", "customer", "dead", "ann", "placeholder",
                               "no power", "new board", "1000", "2000", "12.5", "real", "45"}));
    // One call makes exactly one repair row.
    QVERIFY(!query.next());

    // A second repair of the same device adds neither shipment nor
    // production row.
    QVERIFY(m_fixture->database().insertRepairCompleteData(3000, 4000, 1.0f, 5, {},
                                                           repairValues("CF84H7792")));
    // The received time is now 3000 instead of 1000, which makes this another repair: the repair
    // table grows to two rows, while the shipment and production rows are found and left at one
    // each.
    QCOMPARE(m_fixture->rowCount("BarcodeScanTable"), 1);
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 1);
    QCOMPARE(m_fixture->rowCount("RepairDeviceTable"), 2);
}

// A repair is recognised by its device and received time. The second store keeps 1000 and changes
// everything else, even the completion time from 2000 to 2500, and must overwrite the row instead
// of adding one.
void TestDatabaseRepairs::storingAgainUpdatesTheSameRepair()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 12.5f, 45, {}, repairValues("CF84H7792")));
    // Has to come before the call, because the box opens while updateRepairCheckerInfo() is still
    // running.
    m_dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("质量审核通过!"));
    QVERIFY(db.updateRepairCheckerInfo("CF84H7792", "carl", 1000));
    QVERIFY(db.insertRepairCompleteData(1000, 2500, 20.25f, 50, {},
                                        {"CF84H7792", "RK-M5", "dealer", "wet", "bob",
                                         "placeholder", "water", "dried"}));
    QCOMPARE(m_fixture->rowCount("RepairDeviceTable"), 1);
    QSqlQuery query(QSqlDatabase::database("inspector"));
    QVERIFY(query.exec("SELECT RepairProduct, RepairGimbalComeFrom, RepairTestState,"
                       " RepairerName, RepairCheckerName, RepairProblem, RepairContent,"
                       " RepairReceivedDateTime, RepairCompletedDateTime, RepairPrice,"
                       " RepairWorkingTimeMinute FROM RepairDeviceTable"));
    QVERIFY(query.next());
    QStringList row;
    for (int i = 0; i < 11; ++i)
        row << query.value(i).toString();
    // All fields carry the new values except the checker: "placeholder" was passed, but "carl"
    // stays, so storing a repair again does not undo its sign-off.
    QCOMPARE(row, (QStringList{"RK-M5", "dealer", "wet", "bob", "carl", "water", "dried",
                               "1000", "2500", "20.25", "50"}));
}

void TestDatabaseRepairs::newestRepairIsReadBack()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    // The time given here must be the completion time of the repair above, or no repair is found.
    QVERIFY(db.insertRepairMaterialsData({material("old", 1, 1.0f)}, 2000, "CF84H7792"));
    QVERIFY(db.insertRepairCompleteData(3000, 4000, 2.5f, 2, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("motor", 2, 7.5f)}, 4000, "CF84H7792"));
    // A line stored with another completion time still belongs to the repair.
    m_fixture->execute("UPDATE RepairDeviceMaterial SET RepairMaterialCompletedTime = 1"
                       " WHERE RepairMaterialName = 'motor'");

    // Set only around the call below. The lambda copies it, so delivered becomes true only if the
    // signal comes before queryOneRepairInfo() returns; one delivered later through the event loop
    // would not count.
    bool inside = false;
    bool delivered = false;
    RepairInfoBean info;
    QList<RepairMaterial> materials;
    connect(&db, &DatabaseBarcode::responseRepairInfo,
            [&](const RepairInfoBean &i, const QList<RepairMaterial> &m) {
                delivered = inside;
                info = i;
                materials = m;
            });
    inside = true;
    QVERIFY(db.queryOneRepairInfo("CF84H7792"));
    inside = false;
    QVERIFY(delivered);
    QCOMPARE(info.RepairReceivedDateTime, 3000u);
    QCOMPARE(info.RepairCompletedDateTime, 4000u);
    QCOMPARE(info.RepairPrice, 2.5f);
    // Both repairs belong to one device; the later one, with the highest Id_R, is the one
    // reported.
    QCOMPARE(info.Id_R, m_fixture->scalar("SELECT MAX(Id_R) FROM RepairDeviceTable").toUInt());
    // "old" hangs on the first repair and must not be mixed in, although it has the same serial
    // number.
    QCOMPARE(materials.size(), 1);
    QCOMPARE(materials.first().RepairMaterialName, QStringLiteral("motor"));
    QCOMPARE(materials.first().RepairMaterialCount, 2u);
    QCOMPARE(materials.first().RepairMaterialPrice, 7.5f);
    // The changed time comes back as stored. It differs from the 4000 of the repair, so the line
    // was found through Id_R and not through the time.
    QCOMPARE(materials.first().RepairMaterialCompletedTime, 1u);
    QCOMPARE(quint32(materials.first().Id_R), info.Id_R);

    delivered = false;
    QVERIFY(!db.queryOneRepairInfo("DK79N5095"));
    QVERIFY(!delivered);
}

void TestDatabaseRepairs::materialsBelongToTheirRepair()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    // The id is given by the database, so it is read back instead of assumed.
    const qlonglong idR = m_fixture->scalar("SELECT Id_R FROM RepairDeviceTable").toLongLong();
    // Carries ids and a time that belong to no stored repair. All three must be replaced on
    // storing: Id_R by that of the repair found, the time by 2000, and Id_M by a new one.
    RepairMaterial stray = material("screw", 4, 0.25f);
    stray.Id_M = 77;
    stray.Id_R = 555;
    stray.RepairMaterialCompletedTime = 9;
    QVERIFY(db.insertRepairMaterialsData({material("motor", 1, 45.5f), stray}, 2000,
                                         "CF84H7792"));
    // Two lines, so the stray one was filed under the right repair together with "motor".
    QCOMPARE(m_fixture->scalar("SELECT COUNT(*) FROM RepairDeviceMaterial WHERE Id_R = ?"
                               " AND RepairMaterialCompletedTime = 2000", {idR}).toInt(), 2);
    QCOMPARE(m_fixture->scalar("SELECT COUNT(*) FROM RepairDeviceMaterial WHERE Id_M = 77")
                 .toInt(), 0);
    QCOMPARE(m_fixture->scalar("SELECT RepairMaterialPrice FROM RepairDeviceMaterial"
                               " WHERE RepairMaterialName = 'screw'").toDouble(), 0.25);
    QCOMPARE(m_fixture->scalar("SELECT typeof(RepairMaterialPrice) FROM RepairDeviceMaterial"
                               " LIMIT 1").toString(), QStringLiteral("real"));

    // The set is replaced whole, and an empty list clears it.
    QVERIFY(db.insertRepairMaterialsData({material("cable", 1, 3.0f)}, 2000, "CF84H7792"));
    QCOMPARE(materialNames(""), QStringList{"cable"});
    QVERIFY(db.insertRepairMaterialsData({}, 2000, "CF84H7792"));
    QCOMPARE(m_fixture->rowCount("RepairDeviceMaterial"), 0);
}

void TestDatabaseRepairs::materialsGoToTheRepairJustWritten()
{
    // Two repairs of one device that were completed in the same second.
    DatabaseBarcode &db = m_fixture->database();
    // With the same serial number and the completion time 5000 on both repairs, the search by
    // these two finds two rows. What decides then is which repair was stored last, so the
    // materials call has to follow directly on its repair.
    QVERIFY(db.insertRepairCompleteData(1000, 5000, 1.0f, 1, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("first", 1, 1.0f)}, 5000, "CF84H7792"));
    QVERIFY(db.insertRepairCompleteData(2000, 5000, 1.0f, 1, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("second", 1, 1.0f)}, 5000, "CF84H7792"));
    // The two repairs differ in their received time only, so that is what picks them out here.
    QCOMPARE(materialNames("WHERE Id_R = (SELECT Id_R FROM RepairDeviceTable"
                           " WHERE RepairReceivedDateTime = 1000)"), QStringList{"first"});
    QCOMPARE(materialNames("WHERE Id_R = (SELECT Id_R FROM RepairDeviceTable"
                           " WHERE RepairReceivedDateTime = 2000)"), QStringList{"second"});

    // Storing the first repair again and then its materials reaches it.
    QVERIFY(db.insertRepairCompleteData(1000, 5000, 1.0f, 1, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("first again", 1, 1.0f)}, 5000,
                                         "CF84H7792"));
    QCOMPARE(materialNames("WHERE Id_R = (SELECT Id_R FROM RepairDeviceTable"
                           " WHERE RepairReceivedDateTime = 1000)"), QStringList{"first again"});
    // The parts of the other repair are untouched, so the replacement is limited to one Id_R and
    // does not clear the whole device.
    QCOMPARE(materialNames("WHERE Id_R = (SELECT Id_R FROM RepairDeviceTable"
                           " WHERE RepairReceivedDateTime = 2000)"), QStringList{"second"});
}

void TestDatabaseRepairs::materialsNeedAMatchingRepair()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("motor", 1, 1.0f)}, 2000, "CF84H7792"));
    // One second off the completion time is no match, and neither is the right time with another
    // serial number.
    QVERIFY(!db.insertRepairMaterialsData({material("other", 1, 1.0f)}, 2001, "CF84H7792"));
    QVERIFY(!db.insertRepairMaterialsData({material("other", 1, 1.0f)}, 2000, "DK79N5095"));
    // A call that finds no repair must not have cleared anything on the way: the old line is still
    // there and "other" was not added.
    QCOMPARE(materialNames(""), QStringList{"motor"});
}

// Replacing means deleting the old lines and inserting the new ones. Each row breaks one of these
// steps with a trigger; ABORT undoes only the failing statement and leaves an open transaction
// open, so the rest has to be rolled back by the code under test.
void TestDatabaseRepairs::replacementIsAllOrNothing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("one insert fails")
        << "CREATE TRIGGER refuse BEFORE INSERT ON RepairDeviceMaterial"
           " WHEN NEW.RepairMaterialName = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    QTest::newRow("the deletion fails")
        << "CREATE TRIGGER keep BEFORE DELETE ON RepairDeviceMaterial"
           " BEGIN SELECT RAISE(ABORT, 'kept'); END";
}

void TestDatabaseRepairs::replacementIsAllOrNothing()
{
    QFETCH(QString, trigger);
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("motor", 1, 1.0f), material("screw", 2, 0.5f)},
                                         2000, "CF84H7792"));
    // Created only now, so that the two lines above could still be stored.
    m_fixture->execute(trigger);
    // With the insert trigger "good" is accepted and "bad" refused, so by then there is something
    // to take back. "late" stands after the failure and must not get in either.
    QVERIFY(!db.insertRepairMaterialsData({material("good", 1, 1.0f), material("bad", 1, 1.0f),
                                           material("late", 1, 1.0f)},
                                          2000, "CF84H7792"));
    QCOMPARE(materialNames(""), (QStringList{"motor", "screw"}));

    // The connection is left usable: no transaction stays open.
    m_fixture->execute("DROP TRIGGER " + trigger.section(' ', 2, 2));
    QVERIFY(db.insertRepairMaterialsData({material("good", 1, 1.0f)}, 2000, "CF84H7792"));
    QCOMPARE(materialNames(""), QStringList{"good"});
}

// The lists are one short of eight, one over, and empty. The serial number is present in two of
// them, so it is the length that gets them refused.
void TestDatabaseRepairs::valuesListMustHoldEightTexts_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::newRow("empty") << QStringList();
    QTest::newRow("seven") << QStringList{"CF84H7792", "a", "b", "c", "d", "e", "f"};
    QTest::newRow("nine") << QStringList{"CF84H7792", "a", "b", "c", "d", "e", "f", "g", "h"};
}

void TestDatabaseRepairs::valuesListMustHoldEightTexts()
{
    QFETCH(QStringList, values);
    // A refused list must leave no trace: one call can write to three tables, and none of them may
    // have gained a row.
    QVERIFY(!m_fixture->database().insertRepairCompleteData(1, 2, 3.0f, 4, {}, values));
    QCOMPARE(m_fixture->rowCount("BarcodeScanTable"), 0);
    QCOMPARE(m_fixture->rowCount("ProductionSNTable"), 0);
    QCOMPARE(m_fixture->rowCount("RepairDeviceTable"), 0);
}

void TestDatabaseRepairs::returnsAreCounted()
{
    DatabaseBarcode &db = m_fixture->database();
    // The counter starts as NULL, and in SQL NULL + 1 is NULL again. Two returns give 2 only if
    // NULL is counted as zero.
    m_fixture->execute("INSERT INTO BarcodeScanTable(SNNumber, RepairRebackTimes)"
                       " VALUES ('CF84H7792', NULL)");
    QVERIFY(db.updateDeviceInfoReback("CF84H7792"));
    QVERIFY(db.updateDeviceInfoReback("CF84H7792"));
    QCOMPARE(m_fixture->scalar("SELECT RepairRebackTimes FROM BarcodeScanTable").toInt(), 2);

    // Nothing to count for a device that was never registered.
    QVERIFY(!db.updateDeviceInfoReback("DK79N5095"));
    // An unknown device does not get a shipment row made for it here, unlike when a repair is
    // stored.
    QCOMPARE(m_fixture->rowCount("BarcodeScanTable"), 1);
}

void TestDatabaseRepairs::scrappingMarksTheShipment()
{
    DatabaseBarcode &db = m_fixture->database();
    QString error;
    QVERIFY(db.insertOneData("CF84H7792", "Ka420", "", "", 1, "", "", "", "", error));
    QVERIFY(db.insertOneData("DK79N5095", "Ka420", "", "", 1, "", "", "", "", error));
    QVERIFY(db.updateDeviceScrapped("CF84H7792"));
    // Sorted by serial number, CF84H7792 comes first with 1; the second device keeps 0, so the
    // update is limited to one row.
    QCOMPARE(m_fixture->column("SELECT DeviceScrapped FROM BarcodeScanTable ORDER BY SNNumber"),
             (QVariantList{1, 0}));
    // No row matches, and that is reported as a failure.
    QVERIFY(!db.updateDeviceScrapped("AA98A9999"));
}

void TestDatabaseRepairs::signOff()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    m_dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("质量审核通过!"));
    QVERIFY(db.updateRepairCheckerInfo("CF84H7792", "carl", 1000));
    // Replaces the "placeholder" that was stored with the repair.
    QCOMPARE(m_fixture->scalar("SELECT RepairCheckerName FROM RepairDeviceTable").toString(),
             QStringLiteral("carl"));
    // The box is shown before the call returns, with no parent window.
    QVERIFY(m_dialogs->isDone());
    QCOMPARE(m_dialogs->shown().at(0).parent, nullptr);
    QCOMPARE(m_dialogs->shown().at(0).title, QStringLiteral("成功"));

    // A repair that is not stored cannot be signed off.
    m_dialogs->expect(OrvDialogs::Kind::Information,
                      QStringLiteral("未知错误，质量审核通过失败，请重启上位机!"));
    // The device is right, but it has no repair received at 999, only one at 1000. The user is
    // told by a box with another title, and the name "dan" goes nowhere.
    QVERIFY(!db.updateRepairCheckerInfo("CF84H7792", "dan", 999));
    QVERIFY(m_dialogs->isDone());
    QCOMPARE(m_dialogs->shown().at(1).title, QStringLiteral("错误"));
    QCOMPARE(m_fixture->scalar("SELECT RepairCheckerName FROM RepairDeviceTable").toString(),
             QStringLiteral("carl"));
}

void TestDatabaseRepairs::price()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    // A price that is stored opens no box: the script fails on any.
    QVERIFY(db.updateRepairPrice(99.75f, "CF84H7792", 1000));
    // 99.75 has an exact binary form, so the float passed in and the double read back are equal.
    QCOMPARE(m_fixture->scalar("SELECT RepairPrice FROM RepairDeviceTable").toDouble(), 99.75);

    m_dialogs->expect(OrvDialogs::Kind::Information, QStringLiteral("未知错误，报价失败!"));
    // The received time would fit, but the device has no repair. The call returns false after
    // showing its box, and the price stored for the other device stays.
    QVERIFY(!db.updateRepairPrice(5.0f, "DK79N5095", 1000));
    QVERIFY(m_dialogs->isDone());
    QCOMPARE(m_dialogs->shown().at(0).title, QStringLiteral("错误"));
    QCOMPARE(m_fixture->scalar("SELECT RepairPrice FROM RepairDeviceTable").toDouble(), 99.75);
}

void TestDatabaseRepairs::removeMaterial()
{
    DatabaseBarcode &db = m_fixture->database();
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    QVERIFY(db.insertRepairMaterialsData({material("motor", 1, 1.0f), material("screw", 2, 0.5f)},
                                         2000, "CF84H7792"));
    // No line has the id 0. Removing nothing still counts as success, and both lines stay.
    QVERIFY(db.removeMaterial(0));
    QCOMPARE(m_fixture->rowCount("RepairDeviceMaterial"), 2);
    // Ids are handed out by the database, so the line is looked up by name before it is removed by
    // id.
    const int screw = m_fixture->scalar("SELECT Id_M FROM RepairDeviceMaterial"
                                        " WHERE RepairMaterialName = 'screw'").toInt();
    QVERIFY(db.removeMaterial(screw));
    QCOMPARE(materialNames(""), QStringList{"motor"});
    QVERIFY(!db.cleanMaterialList());
}

void TestDatabaseRepairs::lastRepairOfTheTable()
{
    DatabaseBarcode &db = m_fixture->database();
    QStringList shown;
    connect(&db, &DatabaseBarcode::responseRepairInfo,
            [&](const RepairInfoBean &info) { shown << info.SNNumber; });
    // With no repair stored there is nothing to show: the call returns false, and the comparison
    // at the end proves that it emitted nothing.
    QVERIFY(!db.selectLastRepairInfoToShow());
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("CF84H7792")));
    // Both repairs carry the same times, so only the order in which they were stored can tell
    // which is the last.
    QVERIFY(db.insertRepairCompleteData(1000, 2000, 1.0f, 1, {}, repairValues("DK79N5095")));
    QVERIFY(db.selectLastRepairInfoToShow());
    QCOMPARE(shown, QStringList{"DK79N5095"});
}

QTEST_MAIN(TestDatabaseRepairs)
#include "tst_databaserepairs.moc"

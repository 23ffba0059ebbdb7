/*
 * Seeds four devices into a database, drives two pages of the records window through their named
 * widgets, and compares the tables with fixed numbers or with a count made by separate SQL. The
 * rows are always in place before the window opens. Tests that pick from a combo box switch to tab
 * 3 first, since choose() can only take what is listed. Times hang on kNow, so ranges give the
 * same counts on each run. Tests about kept rows run a plain query first, so that rows which stay
 * can be told from a table that was never filled.
 */
#include "dialogscript.h"
#include "recordsrig.h"
#include "records/productionqueryinfocontroller.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

// The production and repair query pages on a real SQLite file: conditions
// and ranges against an independent count, lookups by serial number, refused
// input, failed queries, and the choice lists over a tab switch.
class TestProductionQuery : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and after each data row, so settings left in the
    // working directory by one window don't reach the next.
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }

    void productionConditions_data();
    void productionConditions();
    void repairConditions_data();
    void repairConditions();
    void lookupBySerialNumber_data();
    void lookupBySerialNumber();
    void startAfterEndIsRefusedAndTheTableStays();
    void endLeftAloneFollowsTheClock();
    void failedQueryKeepsRowsAndSaysSo();
    void choicesAreKeptOverATabSwitch();
    void resultCellsAreReadOnlyAndUncheckedRepairsStandOut();
    void resultModelsAreProperFlatModels();
};

namespace {

const quint32 kNow = 1588514709; // the rig's clock, 2020/05/03 14:05:09 UTC

// Both tables get the same four serial numbers, and one time per device serves as production time
// and as repair completion, so a range selects the same devices on both pages. The ages are one
// hour, two days, five days and one minute: a three-day range keeps three of the four. The tests
// further down hold literal counts of 4 and 3 that depend on these rows.
void seed(DatabaseFixture &db)
{
    const struct {
        const char *sn;
        const char *product;
        const char *version;
        quint32 time;
        const char *repairer;
    } devices[] = {
        {"CE82O6954", "Ka420", "V1.0.0", kNow - 3600, "李四"},
        {"CE82O6955", "Ka420", "V1.0.1", kNow - 86400 * 2, "王五"},
        {"DF71P5843", "Ka430", "V1.0.0", kNow - 86400 * 5, "王五"},
        {"DF71P5844", "Tessel Prime", "V2.0.0", kNow - 60, "李四"},
    };
    for (const auto &d : devices) {
        db.execute("INSERT INTO ProductionSNTable(SNNumber, Version, Product, ProductionTime)"
                   " VALUES (?, ?, ?, ?)",
                   {QString::fromLatin1(d.sn), QString::fromLatin1(d.version),
                    QString::fromLatin1(d.product), d.time});
        // The checker follows from the age: a repair completed less than a day before kNow is
        // stored as 未检. That covers the one-hour and the one-minute device, and the other two get
        // a checker's name. The repairer goes through fromUtf8 because it is Chinese text, which
        // fromLatin1 would turn into one character per byte.
        db.execute("INSERT INTO RepairDeviceTable(SNNumber, RepairProduct, RepairerName,"
                   " RepairCheckerName, RepairReceivedDateTime, RepairCompletedDateTime,"
                   " RepairPrice, RepairWorkingTimeMinute) VALUES (?, ?, ?, ?, 0, ?, 0, 0)",
                   {QString::fromLatin1(d.sn), QString::fromLatin1(d.product),
                    QString::fromUtf8(d.repairer),
                    d.time > kNow - 86400 ? QStringLiteral("未检") : QStringLiteral("赵六"),
                    d.time});
    }
}

void click(RecordsRig &rig, const char *name)
{
    QTest::mouseClick(rig.widget<QPushButton>(name), Qt::LeftButton);
}

// Picks the value by its text, so the order of the list doesn't matter. For a value the list
// lacks, findText() gives -1, the box is left without a selection and the comparison fails.
// QCOMPARE returns from this helper only: the test is marked as failed, but the caller runs on.
void choose(RecordsRig &rig, const char *check, const char *combo, const QString &value)
{
    rig.widget<QCheckBox>(check)->setChecked(true);
    auto *box = rig.widget<QComboBox>(combo);
    box->setCurrentIndex(box->findText(value));
    QCOMPARE(box->currentText(), value);
}

// Counts through the view's own model, so it measures what the page shows and not what the
// controller holds.
int rows(RecordsRig &rig, const char *view)
{
    return rig.widget<QTableView>(view)->model()->rowCount();
}

// Runs both pages' queries as they stand, the boxes they open answered, so
// that each table holds what its page finds.
void queryBothPages(RecordsRig &rig)
{
    // The script lives only as long as this function, so a caller can set up its own expectations
    // afterwards without a second script beside it.
    DialogScript dialogs;
    click(rig, "pro_query_condition_pushButton");
    click(rig, "repair_query_condition_pushButton");
}

// One condition of a query page: the value to choose (empty: left unticked),
// the widgets' name on the page ("<page>_<name>_checkBox" and
// "<page>_<name>_comboBox"), and the column it narrows.
struct Condition {
    // A reference, so the string has to outlive the condition. The tests meet this by building the
    // list inside the call from their own local strings.
    const QString &value;
    const char *name;
    const char *column;
};

// Ticks the page's conditions and, for `rangeDays` > 0, the range of the
// last `rangeDays` days over `timeColumn`. Returns the same conditions as an
// SQL condition with its values, for an independent count.
QString tickConditions(RecordsRig &rig, const QByteArray &page,
                       std::initializer_list<Condition> conditions, const char *timeColumn,
                       int rangeDays, QVariantList &values)
{
    // Starting from a condition that is true for every row lets each part be appended with a
    // leading AND, and the statement stays valid when nothing is ticked. A product with a range of
    // three days gives "1 AND Product = ? AND ProductionTime BETWEEN ? AND ?".
    QString where = QStringLiteral("1");
    for (const Condition &c : conditions) {
        if (c.value.isEmpty())
            continue;
        const QByteArray name = page + '_' + c.name;
        const QByteArray check = name + "_checkBox";
        const QByteArray combo = name + "_comboBox";
        choose(rig, check.constData(), combo.constData(), c.value);
        where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(c.column));
        // The question marks are bound by position, so values must be added in the order in which
        // their parts join the condition: the choices first, then the two ends of the range.
        values << c.value;
    }
    if (rangeDays) {
        const QByteArray check = page + "_dataTime_checkBox";
        const QByteArray start = page + "_start_dateTimeEdit";
        rig.widget<QCheckBox>(check.constData())->setChecked(true);
        // Only the start is set; the end editor is left at the rig's clock, which is why the count
        // takes kNow as its upper bound. For three days the start is 1588514709 - 259200 =
        // 1588255509, and BETWEEN includes both ends.
        rig.widget<QDateTimeEdit>(start.constData())
            ->setDateTime(QDateTime::fromSecsSinceEpoch(kNow - 86400 * rangeDays));
        where += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(QLatin1String(timeColumn));
        values << kNow - 86400 * rangeDays << kNow;
    }
    return where;
}

} // namespace

void TestProductionQuery::productionConditions_data()
{
    // Over the seeded devices these rows find 4, 2, 2, 1, 3 and 2 records, in this order. Each row
    // with a condition finds fewer than four, so a page that ignored its conditions would be
    // caught.
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("rangeDays"); // 0: no range
    QTest::newRow("everything") << QString() << QString() << 0;
    QTest::newRow("product") << "Ka420" << QString() << 0;
    QTest::newRow("version") << QString() << "V1.0.0" << 0;
    QTest::newRow("product and version") << "Ka420" << "V1.0.0" << 0;
    QTest::newRow("three days") << QString() << QString() << 3;
    QTest::newRow("product in three days") << "Ka420" << QString() << 3;
}

void TestProductionQuery::productionConditions()
{
    QFETCH(QString, product);
    QFETCH(QString, version);
    QFETCH(int, rangeDays);
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(3); // reloads the lists
    QVariantList values;
    const QString where = tickConditions(
        rig, "pro_query", {{product, "product", "Product"}, {version, "version", "Version"}},
        "ProductionTime", rangeDays, values);
    DialogScript dialogs;
    click(rig, "pro_query_condition_pushButton");
    // The database counts for itself with the same conditions, so the expected number moves along
    // when the seed changes.
    const int expected = rig.db.scalar("SELECT COUNT(*) FROM ProductionSNTable WHERE " + where, values).toInt();
    // A table that was never filled has no rows either, so an expected count of zero would let a
    // query that did nothing pass.
    QVERIFY(expected > 0);
    QCOMPARE(rows(rig, "pro_query_tableView"), expected);
    // The list behind the view is checked as well, so a difference between controller and table is
    // noticed.
    QCOMPARE(rig.window->productionQueryController()->productionRecords().size(), expected);
}

void TestProductionQuery::repairConditions_data()
{
    // Over the seed these rows find 4, 2, 2, 2 and 1 repairs. The last one combines three limits:
    // of the two devices with that product, the one from an hour ago is 未检 and drops out, and the
    // two-day-old one remains.
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("repairer");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<int>("rangeDays");
    QTest::newRow("everything") << QString() << QString() << QString() << 0;
    QTest::newRow("product") << "Ka420" << QString() << QString() << 0;
    QTest::newRow("repairer") << QString() << "王五" << QString() << 0;
    QTest::newRow("not yet checked") << QString() << QString() << "未检" << 0;
    QTest::newRow("product and checker in three days") << "Ka420" << QString() << "赵六" << 3;
}

void TestProductionQuery::repairConditions()
{
    QFETCH(QString, product);
    QFETCH(QString, repairer);
    QFETCH(QString, checker);
    QFETCH(int, rangeDays);
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(3);
    QVariantList values;
    const QString where = tickConditions(rig, "repair_query",
                                         {{product, "product", "RepairProduct"},
                                          {repairer, "repairer", "RepairerName"},
                                          {checker, "checker", "RepairCheckerName"}},
                                         "RepairCompletedDateTime", rangeDays, values);
    DialogScript dialogs;
    click(rig, "repair_query_condition_pushButton");
    const int expected = rig.db.scalar("SELECT COUNT(*) FROM RepairDeviceTable WHERE " + where, values).toInt();
    QVERIFY(expected > 0);
    QCOMPARE(rows(rig, "repair_query_tableView"), expected);
}

void TestProductionQuery::lookupBySerialNumber_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box"); // empty: the lookup runs
    QTest::addColumn<int>("rowsAfter");
    // Both pages go through the same four cases, eight rows in all. A complete number replaces
    // what the table shows, by one row or by none, while refused input opens a box and leaves the
    // four earlier rows.
    for (const char *page : {"pro", "repair"}) {
        const QByteArray p(page);
        // The pages spell their widgets differently, LineEdit against lineEdit and sn against SN,
        // and object names are case-sensitive, so they are written out in full. The comparison
        // goes through the QByteArray because two plain char pointers would compare addresses, not
        // text.
        const QByteArray field = p == "pro" ? "pro_query_inputSN_LineEdit" : "repair_query_inputSN_lineEdit";
        const QByteArray button = p == "pro" ? "pro_query_sn_info_pushButton" : "repair_query_SN_pushButton";
        const QByteArray view = p + "_query_tableView";
        QTest::addRow("%s, found", page) << field << button << view << "CE82O6954" << QString() << 1;
        QTest::addRow("%s, none", page) << field << button << view << "CE82O6999" << QString() << 0;
        QTest::addRow("%s, partial", page) << field << button << view << "CE82" << "序列号格式不正确（9位，字母大写）。" << 4;
        QTest::addRow("%s, empty", page) << field << button << view << "" << "请输入序列号。" << 4;
    }
}

void TestProductionQuery::lookupBySerialNumber()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, view);
    QFETCH(QString, text);
    QFETCH(QString, box);
    QFETCH(int, rowsAfter);
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    queryBothPages(rig);
    // Four rows before the lookup keep the outcomes apart: 1 for found, 0 for none, 4 for a table
    // left as it was.
    QCOMPARE(rows(rig, view.constData()), 4);
    rig.widget<QLineEdit>(field.constData())->setText(text);
    DialogScript dialogs;
    // The expectation has to stand before the click, because the box is opened and answered while
    // the click is being handled.
    if (!box.isEmpty())
        dialogs.expect(OrvDialogs::Kind::Information, box);
    click(rig, button.constData());
    QVERIFY(dialogs.isDone());
    QCOMPARE(rows(rig, view.constData()), rowsAfter);
}

void TestProductionQuery::startAfterEndIsRefusedAndTheTableStays()
{
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    {
        // A first query without a range fills the table. Its script ends with the block, before
        // the one with an expectation begins.
        DialogScript dialogs;
        click(rig, "pro_query_condition_pushButton");
    }
    rig.widget<QCheckBox>("pro_query_dataTime_checkBox")->setChecked(true);
    // The start lies an hour after kNow while the end is left at the clock, so the range is
    // reversed.
    rig.widget<QDateTimeEdit>("pro_query_start_dateTimeEdit")
        ->setDateTime(QDateTime::fromSecsSinceEpoch(kNow + 3600));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("开始时间晚于结束时间，未查询。"));
    click(rig, "pro_query_condition_pushButton");
    QVERIFY(dialogs.isDone());
    QCOMPARE(rows(rig, "pro_query_tableView"), 4);
}

void TestProductionQuery::endLeftAloneFollowsTheClock()
{
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    auto *end = rig.widget<QDateTimeEdit>("repair_query_end_dateTimeEdit");
    QCOMPARE(end->dateTime(), RecordsRig::startMoment());
    // A repair finished after the window opened is found without touching the end.
    RecordsClock::setNow(RecordsRig::startMoment().addSecs(7200));
    // Finished an hour after the window opened and an hour before the new present, so it falls
    // into the range only if the end has moved along with the clock.
    rig.db.execute("INSERT INTO RepairDeviceTable(SNNumber, RepairCompletedDateTime) VALUES ('EG63Q4732', ?)",
                   {kNow + 3600});
    rig.widget<QCheckBox>("repair_query_dataTime_checkBox")->setChecked(true);
    DialogScript dialogs;
    click(rig, "repair_query_condition_pushButton");
    QCOMPARE(end->dateTime(), RecordsRig::startMoment().addSecs(7200));
    // The new repair and three seeded ones: the five-day-old one lies before the start that the
    // page offers by itself.
    QCOMPARE(rows(rig, "repair_query_tableView"), 4);
    // An end the user chose stays.
    end->setDateTime(RecordsRig::startMoment());
    // With the end back at the opening moment, the repair finished an hour later drops out and
    // three remain. The chosen end also survives the query, although the clock still stands two
    // hours ahead.
    click(rig, "repair_query_condition_pushButton");
    QCOMPARE(end->dateTime(), RecordsRig::startMoment());
    QCOMPARE(rows(rig, "repair_query_tableView"), 3);
}

void TestProductionQuery::failedQueryKeepsRowsAndSaysSo()
{
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    queryBothPages(rig);
    // Once the tables are renamed, the pages ask for names that don't exist, and SQLite reports an
    // error instead of an empty result. The two must be kept apart: a lookup that finds nothing
    // empties the table, a failed query doesn't.
    rig.db.execute("ALTER TABLE ProductionSNTable RENAME TO ProductionSNTableAway");
    rig.db.execute("ALTER TABLE RepairDeviceTable RENAME TO RepairDeviceTableAway");
    DialogScript dialogs;
    // Each page reports its own failure, so the same text is expected twice, once per click.
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("查询失败，表格仍显示上一次的结果。"))
        .expect(OrvDialogs::Kind::Information, QStringLiteral("查询失败，表格仍显示上一次的结果。"));
    click(rig, "pro_query_condition_pushButton");
    click(rig, "repair_query_condition_pushButton");
    QVERIFY(dialogs.isDone());
    QCOMPARE(rows(rig, "pro_query_tableView"), 4);
    QCOMPARE(rows(rig, "repair_query_tableView"), 4);
    QCOMPARE(rig.window->productionQueryController()->repairRecords().size(), 4);
    rig.db.execute("ALTER TABLE ProductionSNTableAway RENAME TO ProductionSNTable");
    rig.db.execute("ALTER TABLE RepairDeviceTableAway RENAME TO RepairDeviceTable");
}

void TestProductionQuery::choicesAreKeptOverATabSwitch()
{
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    auto *tabs = rig.widget<QTabWidget>("tabWidget");
    tabs->setCurrentIndex(3);
    auto *product = rig.widget<QComboBox>("pro_query_product_comboBox");
    auto *checker = rig.widget<QComboBox>("repair_query_checker_comboBox");
    product->setCurrentIndex(product->findText(QStringLiteral("Tessel Prime")));
    checker->setCurrentIndex(checker->findText(QStringLiteral("赵六")));
    // A combo box that is filled afresh selects its first item, so a choice at index 0 would look
    // kept even if it had been lost. A later index is therefore demanded, unless the list has just
    // one entry.
    QVERIFY(product->currentIndex() > 0 || product->count() == 1);
    // The new product must turn up after the second switch, which proves that the list was read
    // again and that the choice survived a real reload. The choice is compared by text, as its
    // index may shift.
    rig.db.execute("INSERT INTO ProductionSNTable(SNNumber, Product) VALUES ('AA60A4040', 'Aardvark')");
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(3);
    QCOMPARE(product->currentText(), QStringLiteral("Tessel Prime"));
    QVERIFY(product->findText(QStringLiteral("Aardvark")) >= 0);
    QCOMPARE(checker->currentText(), QStringLiteral("赵六"));
}

void TestProductionQuery::resultCellsAreReadOnlyAndUncheckedRepairsStandOut()
{
    RecordsRig rig;
    seed(rig.db);
    // The trailing space gives one checker text that only resembles 未检.
    rig.db.execute("UPDATE RepairDeviceTable SET RepairCheckerName = '未检 ' WHERE SNNumber = 'DF71P5843'");
    rig.open();
    DialogScript dialogs;
    click(rig, "pro_query_condition_pushButton");
    click(rig, "repair_query_condition_pushButton");
    for (const char *name : {"pro_query_tableView", "repair_query_tableView"}) {
        QAbstractItemModel *model = rig.widget<QTableView>(name)->model();
        for (int column = 0; column < model->columnCount(); ++column)
            QVERIFY(!(model->flags(model->index(0, column)) & Qt::ItemIsEditable));
        // Column 0 numbers the rows from 1, in red on both pages.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    }
    QAbstractItemModel *repairs = rig.widget<QTableView>("repair_query_tableView")->model();
    // Goes by the text shown in column 6: exactly 未检 must have the warning colour, and any other
    // text must return an invalid variant, which leaves the colour to the view.
    for (int row = 0; row < repairs->rowCount(); ++row) {
        const QString checker = repairs->index(row, 6).data().toString();
        const QVariant colour = repairs->index(row, 6).data(Qt::ForegroundRole);
        if (checker == QStringLiteral("未检"))
            QCOMPARE(colour.value<QColor>(), QColor(255, 69, 0));
        else
            QVERIFY2(!colour.isValid(), qPrintable(checker));
    }
    QCOMPARE(rig.widget<QTableView>("repair_query_tableView")->columnWidth(0), 60);
}

void TestProductionQuery::resultModelsAreProperFlatModels()
{
    RecordsRig rig;
    seed(rig.db);
    rig.open();
    // The testers are attached before the first query, so they watch the models while rows come
    // and go, and in this mode a broken model rule fails the test. Declared after the rig, they
    // are destroyed before it.
    QAbstractItemModelTester production(rig.widget<QTableView>("pro_query_tableView")->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester repairs(rig.widget<QTableView>("repair_query_tableView")->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    DialogScript dialogs;
    click(rig, "pro_query_condition_pushButton");
    click(rig, "repair_query_condition_pushButton");
    // A complete but unknown number takes the repair model from four rows to none, so the tester
    // sees it shrink as well as grow.
    rig.widget<QLineEdit>("repair_query_inputSN_lineEdit")->setText(QStringLiteral("CE82O6999"));
    click(rig, "repair_query_SN_pushButton");
    QCOMPARE(rows(rig, "repair_query_tableView"), 0);
    QAbstractItemModel *model = rig.widget<QTableView>("pro_query_tableView")->model();
    // Four rows have the indexes 0 to 3, so 4 is just past the end. Cells of a flat model have no
    // children, so an index below a valid cell must be invalid too.
    QVERIFY(!model->index(4, 0).isValid());
    QVERIFY(!model->index(0, 0, model->index(0, 0)).isValid());
}

QTEST_MAIN(TestProductionQuery)
#include "tst_productionquery.moc"

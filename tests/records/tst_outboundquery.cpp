/*
 * Exercises the outbound query tab through a RecordsRig, which supplies the database, the window
 * and a settable clock. A typical case stores shipments, opens the window, sets fields by object
 * name, clicks a button and compares the table, the count label and the controller's held result.
 * Expected message boxes are scripted before the click that raises them. Two things outlive a rig,
 * the clipboard and configs.ini in the working directory, so they are reset between cases.
 */
#include "dialogscript.h"
#include "recordsrig.h"
#include "records/querysnnumbercontroller.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>

// The outbound query tab on a real SQLite file: the paste and the two
// lookups, condition queries with their table and count, failures, the
// choice lists through a refill, and the query start in "./configs.ini".
class TestOutboundQuery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. A configs.ini left behind
    // would give the next window a stored query start instead of the default one.
    void cleanup()
    {
        QFile::remove(QStringLiteral("configs.ini"));
        QApplication::clipboard()->clear();
    }

    void paste_data();
    void paste();
    void productionDateLookup_data();
    void productionDateLookup();
    void shipmentOfOneSerialNumber();
    void conditionQueries_data();
    void conditionQueries();
    void tableIsNumberedRedAndReadOnly();
    void failedQueryKeepsThePreviousResult();
    void startAfterEndRunsNothing();
    void endFollowsTheClockUntilTheUserSetsIt();
    void choicesSurviveARefillWhileListed();
    void queryStartRoundTrip_data();
    void queryStartRoundTrip();
    void queryStartInAnotherZone();
};

namespace {

const quint32 kNow = 1588514709; // the rig's clock, 3 May 2020 14:05:09 UTC

// Inserts one shipment in which serial number, time, seller and order vary, while the other values
// are fixed. QVERIFY2 returns from this helper and not from the calling test, so after a failed
// insert the case is marked as failed but keeps running.
void store(DatabaseFixture &db, const QString &sn, quint32 time, const QString &seller,
           const QString &order = QStringLiteral("PO-1001"))
{
    QString error;
    QVERIFY2(db.database().insertOneData(sn, QStringLiteral("Ka420"), seller,
                                         QStringLiteral("消费者"), time, QStringLiteral("Lin"),
                                         QStringLiteral("中国"), QString(), order, error),
             qPrintable(error));
}

// Reads one column from top to bottom as displayed text, so both the content and the row order are
// compared. The tests use column 0 for the row number, 1 for the serial number and 2 for the
// shipment time.
QStringList column(QTableView *view, int column)
{
    QStringList values;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        values << view->model()->index(row, column).data().toString();
    return values;
}

void click(RecordsRig &rig, const char *button)
{
    QTest::mouseClick(rig.widget<QPushButton>(button), Qt::LeftButton);
}

} // namespace

// Spaces are removed before the length is checked: "  CF84 H7792 " leaves nine characters and is
// accepted. The paste does not check case, which is left to the lookup, and an empty clipboard is
// passed over without a message.
void TestOutboundQuery::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("refused");
    QTest::newRow("split and padded") << QStringLiteral("  CF84 H7792 ")
                                      << QStringLiteral("CF84H7792") << false;
    QTest::newRow("ten characters") << QStringLiteral("CF84H77921") << QString() << true;
    QTest::newRow("lower case is pasted") << QStringLiteral("cf84h7792")
                                          << QStringLiteral("cf84h7792") << false;
    QTest::newRow("empty clipboard") << QString() << QString() << false;
}

void TestOutboundQuery::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    QFETCH(bool, refused);
    RecordsRig rig;
    rig.open();
    QApplication::clipboard()->setText(clipboard);
    DialogScript dialogs;
    if (refused)
        dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("剪贴板中不是9位序列号，未粘贴。"));
    click(rig, "pushButton_paste_sn_number");
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(rig.widget<QLineEdit>("lineEdit_input_sn_number")->text(), field);
}

// The label pads neither month nor hour ("2020/6/15 7:22:07"), unlike the shipment times in the
// table. Each refused row expects the dashed placeholder along with its message, and an empty
// field has a message of its own.
void TestOutboundQuery::productionDateLookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("well formed") << QStringLiteral("CF84H7792")
                                 << QStringLiteral("2020/6/15 7:22:07") << QString();
    // Nine characters that break the rule would decode to "2050/34/87 34:99:99"-like
    // nonsense; they are refused instead.
    QTest::newRow("lower case") << QStringLiteral("cf84h7792") << QStringLiteral("-- . -- . --")
                                << QStringLiteral("序列号格式不正确（9位，字母大写）。");
    QTest::newRow("out of range fields") << QStringLiteral("aZ00Z0000")
                                         << QStringLiteral("-- . -- . --")
                                         << QStringLiteral("序列号格式不正确（9位，字母大写）。");
    QTest::newRow("empty") << QString() << QStringLiteral("-- . -- . --")
                           << QStringLiteral("请输入序列号。");
}

void TestOutboundQuery::productionDateLookup()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, box);
    RecordsRig rig;
    rig.open();
    auto *edit = rig.widget<QLineEdit>("lineEdit_input_sn_number");
    edit->setText(text); // as a paste puts it, past the validator
    DialogScript dialogs;
    if (!box.isEmpty())
        dialogs.expect(OrvDialogs::Kind::Information, box);
    click(rig, "pushButton_search_product_create_date");
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(rig.widget<QLabel>("label_product_create_date")->text(), label);

    // Enter gives the same answer for a well-formed number and nothing else.
    if (box.isEmpty()) {
        // Emptied so that the button's answer cannot pass for the one given by Enter.
        rig.widget<QLabel>("label_product_create_date")->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(rig.widget<QLabel>("label_product_create_date")->text(), label);
    } else {
        QTest::keyClick(edit, Qt::Key_Return);
        // The script still listens with nothing left to expect, so a box raised by Enter would be
        // counted here.
        QCOMPARE(dialogs.unexpectedCount(), 0);
    }
}

void TestOutboundQuery::shipmentOfOneSerialNumber()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("CF84H7792"), kNow, QStringLiteral("Vantor"));
    // A second number that differs in its last character shows that the lookup filters, and does
    // not list the whole table.
    store(rig.db, QStringLiteral("CF84H7793"), kNow, QStringLiteral("Vantor"));
    rig.open();
    // The spaces around the number are ignored by the lookup. The time expected below is kNow read
    // as UTC.
    rig.widget<QLineEdit>("lineEdit_input_sn_number")->setText(QStringLiteral(" CF84H7792 "));
    click(rig, "date_outBound_pushbutton");
    auto *view = rig.widget<QTableView>("query_tableView");
    QCOMPARE(column(view, 1), QStringList{"CF84H7792"});
    QCOMPARE(column(view, 2), QStringList{"2020/05/03 14:05:09"});
    QCOMPARE(rig.widget<QLabel>("output_count_label")->text(), QStringLiteral("1"));

    // A malformed number runs no query: the table keeps its row.
    rig.widget<QLineEdit>("lineEdit_input_sn_number")->setText(QStringLiteral("CF84 H779"));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QString());
    click(rig, "date_outBound_pushbutton");
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(column(view, 1), QStringList{"CF84H7792"});
}

void TestOutboundQuery::conditionQueries_data()
{
    QTest::addColumn<QStringList>("ticked");   // check boxes
    QTest::addColumn<QStringList>("choices");  // combo box, text, alternating
    QTest::addColumn<bool>("range");
    QTest::addColumn<QStringList>("expected"); // serial numbers, newest first

    // Ticked conditions are combined with AND, and an unticked box leaves its condition out. The
    // serial numbers rise with the shipment time in the test's rows, so newest first means 4043
    // down to 4040.
    QTest::newRow("nothing ticked lists every row")
        << QStringList() << QStringList() << false
        << QStringList{"AA60A4043", "AA60A4042", "AA60A4041", "AA60A4040"};
    QTest::newRow("one seller")
        << QStringList{"query_seller_checkBox"}
        << QStringList{"query_seller_comboBox", "Quillan"} << false
        << QStringList{"AA60A4043", "AA60A4041"};
    QTest::newRow("seller and order")
        << QStringList{"query_seller_checkBox", "query_orderNumber_checkBox"}
        << QStringList{"query_seller_comboBox", "Quillan", "query_orderNumber_comboBox", "PO-2"}
        << false << QStringList{"AA60A4043"};
    // Both ends of the range are inclusive: start and end are set to the exact times of 4041 and
    // 4042, and both rows are expected.
    QTest::newRow("range only") << QStringList{"query_dataTime_checkBox"} << QStringList() << true
                                << QStringList{"AA60A4042", "AA60A4041"};
    // The date edits count only while their box is ticked.
    QTest::newRow("range shown, not ticked") << QStringList() << QStringList() << true
                                             << QStringList{"AA60A4043", "AA60A4042",
                                                            "AA60A4041", "AA60A4040"};
    // Vantor and PO-2 both occur in the table but not in the same row, so joining the conditions
    // with OR would give three rows here instead of none.
    QTest::newRow("nothing matches")
        << QStringList{"query_seller_checkBox", "query_orderNumber_checkBox"}
        << QStringList{"query_seller_comboBox", "Vantor", "query_orderNumber_comboBox", "PO-2"}
        << false << QStringList();
}

void TestOutboundQuery::conditionQueries()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, choices);
    QFETCH(bool, range);
    QFETCH(QStringList, expected);
    RecordsRig rig;
    // Stored before the window opens, because a combo box that is not editable can select with
    // setCurrentText only a text it already lists.
    store(rig.db, QStringLiteral("AA60A4040"), kNow - 3 * 86400, QStringLiteral("Vantor"));
    store(rig.db, QStringLiteral("AA60A4041"), kNow - 2 * 86400, QStringLiteral("Quillan"));
    store(rig.db, QStringLiteral("AA60A4042"), kNow - 86400, QStringLiteral("Vantor"));
    store(rig.db, QStringLiteral("AA60A4043"), kNow, QStringLiteral("Quillan"),
          QStringLiteral("PO-2"));
    rig.open();
    // open() returns the window, so the boxes can be looked up by the QString names from the data
    // row.
    for (const QString &box : ticked)
        rig.open().findChild<QCheckBox *>(box)->setChecked(true);
    for (int i = 0; i + 1 < choices.size(); i += 2)
        rig.open().findChild<QComboBox *>(choices[i])->setCurrentText(choices[i + 1]);
    if (range) {
        rig.widget<QDateTimeEdit>("start_dateTimeEdit")
            ->setDateTime(QDateTime::fromSecsSinceEpoch(kNow - 2 * 86400));
        rig.widget<QDateTimeEdit>("end_dateTimeEdit")
            ->setDateTime(QDateTime::fromSecsSinceEpoch(kNow - 86400));
    }
    // A text that no query produces, so the count must have been written by this click. That
    // matters most when the result is empty and the label has to read 0.
    rig.widget<QLabel>("output_count_label")->setText(QStringLiteral("stale"));
    click(rig, "query_condition_pushButton");
    auto *view = rig.widget<QTableView>("query_tableView");
    QCOMPARE(column(view, 1), expected);
    QCOMPARE(rig.widget<QLabel>("output_count_label")->text(), QString::number(expected.size()));
    // The controller's copy of the result must match the table in size, not just the label.
    QCOMPARE(rig.window->queryController()->heldResult().size(), expected.size());
}

void TestOutboundQuery::tableIsNumberedRedAndReadOnly()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), kNow - 60, QStringLiteral("Vantor"));
    store(rig.db, QStringLiteral("AA60A4041"), kNow, QStringLiteral("Vantor"));
    rig.open();
    QAbstractItemModel *model = rig.widget<QTableView>("query_tableView")->model();
    // Attached before the query, so the tester watches the model while the rows come in and
    // reports a broken model rule as a test failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    click(rig, "query_condition_pushButton");
    QCOMPARE(model->columnCount(), 10);
    QCOMPARE(model->headerData(9, Qt::Horizontal).toString(), QStringLiteral("备注"));
    // The numbers follow the displayed order: the newest shipment, AA60A4041, gets 1.
    QCOMPARE(column(rig.widget<QTableView>("query_tableView"), 0), (QStringList{"1", "2"}));
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(model->index(1, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    for (int c = 0; c < model->columnCount(); ++c)
        QVERIFY(!(model->flags(model->index(0, c)) & Qt::ItemIsEditable));
    // Besides the missing editable flag, a direct write to the model has to be turned down as
    // well, since setData can be called without a view.
    QVERIFY(!model->setData(model->index(0, 4), QStringLiteral("edited")));
    QVERIFY(!rig.widget<QTableView>("query_tableView")->verticalHeader()->isVisible());
    QCOMPARE(rig.widget<QTableView>("query_tableView")->contextMenuPolicy(),
             Qt::CustomContextMenu);
}

void TestOutboundQuery::failedQueryKeepsThePreviousResult()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), kNow, QStringLiteral("Vantor"));
    rig.open();
    click(rig, "query_condition_pushButton");
    // Renaming the table makes the next SELECT fail while the connection stays open. The first
    // query has already put one row in the table, so there is an earlier result to keep.
    rig.db.execute(QStringLiteral("ALTER TABLE BarcodeScanTable RENAME TO Elsewhere"));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information,
                   QStringLiteral("查询失败，表格仍显示上一次的结果。"));
    click(rig, "query_condition_pushButton");
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(column(rig.widget<QTableView>("query_tableView"), 1), QStringList{"AA60A4040"});
    QCOMPARE(rig.widget<QLabel>("output_count_label")->text(), QStringLiteral("1"));
    QCOMPARE(rig.window->queryController()->heldResult().size(), 1);
}

// A reversed range would match no row even if the query ran, so the message is what tells the
// refusal from an empty result. The empty table also shows that opening the window does not run a
// query.
void TestOutboundQuery::startAfterEndRunsNothing()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), kNow, QStringLiteral("Vantor"));
    rig.open();
    rig.widget<QCheckBox>("query_dataTime_checkBox")->setChecked(true);
    rig.widget<QDateTimeEdit>("start_dateTimeEdit")
        ->setDateTime(QDateTime::fromSecsSinceEpoch(kNow + 86400));
    rig.widget<QDateTimeEdit>("end_dateTimeEdit")->setDateTime(QDateTime::fromSecsSinceEpoch(kNow));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("开始时间晚于结束时间，未查询。"));
    click(rig, "query_condition_pushButton");
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(rig.widget<QTableView>("query_tableView")->model()->rowCount(), 0);
}

void TestOutboundQuery::endFollowsTheClockUntilTheUserSetsIt()
{
    RecordsRig rig;
    rig.open();
    auto *end = rig.widget<QDateTimeEdit>("end_dateTimeEdit");
    QCOMPARE(end->dateTime(), RecordsRig::startMoment());
    // The end moves when a query is started, not by itself: the clock goes on by an hour, and the
    // edit is compared after the click.
    RecordsClock::setNow(RecordsRig::startMoment().addSecs(3600));
    click(rig, "query_condition_pushButton");
    QCOMPARE(end->dateTime(), RecordsRig::startMoment().addSecs(3600));

    const QDateTime chosen(QDate(2020, 5, 1), QTime(8, 0));
    // A setDateTime from the test counts as the user's choice. From here on the clock may advance,
    // but the query leaves the end at 1 May 08:00.
    end->setDateTime(chosen);
    RecordsClock::setNow(RecordsRig::startMoment().addSecs(7200));
    click(rig, "query_condition_pushButton");
    QCOMPARE(end->dateTime(), chosen);
}

void TestOutboundQuery::choicesSurviveARefillWhileListed()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), kNow, QStringLiteral("Vantor"));
    store(rig.db, QStringLiteral("AA60A4041"), kNow, QStringLiteral("Quillan"));
    rig.open();
    auto *seller = rig.widget<QComboBox>("query_seller_comboBox");
    seller->setCurrentText(QStringLiteral("Quillan"));
    // Makes sure that Quillan was really selected without fixing the order of the list: either the
    // index is past the first item, or the first item is Quillan.
    QVERIFY(seller->currentIndex() > 0 || seller->itemText(0) == QStringLiteral("Quillan"));
    // Changing tabs refills the choice lists. The selection has to be restored by its text, since
    // positions can shift when the values in the table change.
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
    QCOMPARE(seller->currentText(), QStringLiteral("Quillan"));

    // Once the value is gone from the table, the first one is current.
    rig.db.execute(QStringLiteral("DELETE FROM BarcodeScanTable WHERE Seller = 'Quillan'"));
    // This single change of tab is enough to refill the list, even though the query tab is the one
    // being left.
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
    QCOMPARE(seller->currentText(), QStringLiteral("Vantor"));
}

void TestOutboundQuery::queryStartRoundTrip_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: the key is absent
    QTest::addColumn<QDateTime>("shown");
    // Without a stored value the start lies 60000 seconds, or 16 h 40 min, before the clock. With
    // the rig's clock at 14:05:09 on 3 May that is 21:25:09 on 2 May.
    QTest::newRow("absent") << QVariant() << RecordsRig::startMoment().addSecs(-60000);
    QTest::newRow("1 March 2020")
        << QVariant(uint(QDateTime(QDate(2020, 3, 1), QTime(0, 0)).toSecsSinceEpoch()))
        << QDateTime(QDate(2020, 3, 1), QTime(0, 0));
    // Values below the minimum are raised to 1 August 2018, midnight local time. Text that is not
    // a number ends at the same minimum.
    QTest::newRow("before the range") << QVariant(0u) << QDateTime(QDate(2018, 8, 1), QTime(0, 0));
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon"))
                                  << QDateTime(QDate(2018, 8, 1), QTime(0, 0));
}

void TestOutboundQuery::queryStartRoundTrip()
{
    QFETCH(QVariant, stored);
    QFETCH(QDateTime, shown);
    if (stored.isValid())
        QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("LAST_QUERY_START_TIME"), stored);
    {
        RecordsRig rig;
        rig.open();
        QCOMPARE(rig.widget<QDateTimeEdit>("start_dateTimeEdit")->dateTime(), shown);
        rig.window->close();
    }
    // What was shown is what was stored, and what the next run shows.
    QCOMPARE(QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
                 .value(QStringLiteral("LAST_QUERY_START_TIME"))
                 .toUInt(),
             uint(shown.toSecsSinceEpoch()));
    RecordsRig rig;
    rig.open();
    QCOMPARE(rig.widget<QDateTimeEdit>("start_dateTimeEdit")->dateTime(), shown);
}

void TestOutboundQuery::queryStartInAnotherZone()
{
    // The local zone is fixed per process: the case runs again in a child
    // with Shanghai's time, where local midnight is 16:00 UTC the day before.
    if (qEnvironmentVariableIsSet("ORV_QUERY_ZONE_CHILD")) {
        RecordsRig rig;
        rig.open();
        // Local midnight in Shanghai, UTC+8, is 28800 seconds before midnight UTC: 1583020800 -
        // 28800 = 1582992000. A value stored from the displayed digits as if they were UTC would
        // be off by those eight hours.
        rig.widget<QDateTimeEdit>("start_dateTimeEdit")
            ->setDateTime(QDateTime(QDate(2020, 3, 1), QTime(0, 0)));
        rig.window->close();
        QCOMPARE(QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("LAST_QUERY_START_TIME"))
                     .toUInt(),
                 1582992000u); // 2020-02-29 16:00:00 UTC
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Shanghai"));
    env.insert(QStringLiteral("ORV_QUERY_ZONE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The function name as argument limits the child to this one test. The child inherits the
    // working directory and so uses the same configs.ini, but the parent opens no window in this
    // case.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("queryStartInAnotherZone")});
    QVERIFY(child.waitForFinished(60000));
    // A Qt Test program exits with 0 when no test failed. The merged channels carry the child's
    // output into the message, which would otherwise be lost.
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());
}

// The generated main also handles the command line, which the child run depends on to select its
// test function.
QTEST_MAIN(TestOutboundQuery)
#include "tst_outboundquery.moc"

/*
 * Drives the repair tab the way its user would: widgets are found by object name, filled and
 * clicked, and the outcome is read back with SQL, from the widgets or from the controller. Each
 * test builds its own Tab, which opens a RecordsRig and brings up the repair page, and most go on
 * with fill() and save() to get a stored record that the form holds. Expected message boxes are
 * announced to a DialogScript before the click that raises them. The buttons check their codes
 * against hashes in the settings, so init() stores three codes before each test and cleanup()
 * removes the file again.
 */
#include "dialogscript.h"
#include "recordsrig.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "records/orvinputdialog.h"
#include "records/pairgimbalcontroller.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

// The repair tab on a real SQLite file: the save with its materials, the
// checker's sign-off and the manager's price on the record the form holds,
// the three codes, loading by serial number, and unsaved input.
namespace {

using Kind = OrvDialogs::Kind;

// Both numbers have nine characters, the length at which typing starts a lookup. The expected
// messages further down spell them out as text, so a change here has to be repeated there.
const QString kSN = QStringLiteral("CE82O6954");
const QString kOtherSN = QStringLiteral("DF71P5843");
// The three codes must stay different from one another: the "check, wrong" row enters the
// repairer's code in the checker's field and expects a refusal.
const QString kRepairerCode = QStringLiteral("1234");
const QString kCheckerCode = QStringLiteral("5678");
const QString kManagerCode = QStringLiteral("135790");

// Stores a code as the secret check reads it, hashed with one round: the
// application's own round count would cost seconds per test here.
void storeCode(const char *key, const QString &code)
{
    // Opens the file that OrvConfig itself names, so verifySecret and hasSecret look at what is
    // written here.
    QSettings settings(OrvConfig::filePath(), QSettings::IniFormat);
    // An empty code removes the key instead of storing a hash of nothing. codeButtons() uses this
    // to get a role without a code, and checks with hasSecret that the key counts as absent.
    if (code.isEmpty())
        settings.remove(QLatin1String(key));
    else
        settings.setValue(QLatin1String(key), OrvConfig::hashSecret(code, "h17-salt", 1));
    // Writes the change to disk now instead of leaving it to the event loop or the destructor.
    settings.sync();
}

// Gives the three roles their codes. It runs from init(), so a failure of the check at its end
// also keeps the test function from running.
void setCodes()
{
    storeCode(OrvSettingKeys::RepairerCode, kRepairerCode);
    storeCode(OrvSettingKeys::CheckerCode, kCheckerCode);
    storeCode(OrvSettingKeys::ManagerCode, kManagerCode);
    // Shows that a hash made with a single round is accepted, so a code refused later points to
    // the tab and not to this setup.
    QVERIFY(OrvConfig::verifySecret(QLatin1String(OrvSettingKeys::ManagerCode), kManagerCode));
}

// The order matters to callers: mid(1) leaves just the motor and mid(0, 1) just the battery. Both
// prices can be held exactly as float, so no rounding enters the comparisons.
QList<RepairMaterial> twoMaterials()
{
    RepairMaterial battery;
    battery.RepairMaterialName = QStringLiteral("18650电池");
    battery.RepairMaterialCount = 2;
    battery.RepairMaterialPrice = 12.5f;
    RepairMaterial motor;
    motor.RepairMaterialName = QStringLiteral("俯仰电机");
    motor.RepairMaterialCount = 1;
    motor.RepairMaterialPrice = 80.0f;
    return {battery, motor};
}

} // namespace

class TestRepairTab : public QObject
{
    Q_OBJECT

private slots:
    // Starts without a settings file, because a run that broke off before cleanup() may have left
    // one with other keys in it.
    void init()
    {
        QFile::remove(QStringLiteral("configs.ini"));
        setCodes();
    }
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }

    void saveOfANewDeviceStoresThreeRowsAndTheMaterials();
    void reSaveKeepsTheSignOffAndThePrice();
    void failedSaveLeavesRecordAndMaterialsAsTheyWere();
    void newestRepairOfTheSerialNumberIsLoaded();
    void loadedModelMissingFromTheListIsAddedAndKept();
    void ninthCharacterLoadsOnceAndCompletedNumberWithoutRecordClears();
    void codeButtons_data();
    void codeButtons();
    void codesAreEmptiedOnLeavingTheTabAndOnHiding();
    void checkAndPriceActOnlyOnTheHeldRecord();
    void prices_data();
    void prices();
    void workTimeMustBeAWholeNumber();
    void badInputOnTheOtherButtons_data();
    void badInputOnTheOtherButtons();
    void unsavedInputIsAskedAbout_data();
    void unsavedInputIsAskedAbout();
    void materialTableIsReadOnlyWithComputedTotals();
    void readWithoutADeviceSaysSoAndChangesNothing();

private:
    // The opened rig with shortcuts for the repair page. It is a local of the test, so window and
    // database last until the test function ends and nothing carries over to the next data row.
    struct Tab {
        RecordsRig rig;
        // Points to the controller that belongs to the rig's window; Tab does not own it, and it
        // must not be used after the rig is gone.
        PairGimbalController *controller = nullptr;
        Tab()
        {
            rig.open();
            controller = rig.window->repairController();
            // The repair page has index 2. The test for leaving the tab relies on starting here
            // and moves on to index 3.
            rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
        }
        QLineEdit *edit(const char *name) { return rig.widget<QLineEdit>(name); }
        void click(const char *name) { QTest::mouseClick(rig.widget<QPushButton>(name), Qt::LeftButton); }
        // The repairer's form, as setText writes it (not typed input).
        void fill(const QString &sn, const QDateTime &received,
                  const QList<RepairMaterial> &materials = twoMaterials())
        {
            // setText emits textChanged but not textEdited. Tests that need a user's typing call
            // keyClicks afterwards.
            edit("repairBarcodeEdit")->setText(sn);
            edit("repairComeFromEdit")->setText(QStringLiteral("张三"));
            edit("repairerNameEdit")->setText(QStringLiteral("李四"));
            edit("repairworkingTime_lineEdit")->setText(QStringLiteral("45"));
            rig.widget<QDateTimeEdit>("repair_receive_device_dateTimeEdit")->setDateTime(received);
            rig.widget<QTextEdit>("pair_needOrProblem_textEdit")->setPlainText(QStringLiteral("不开机"));
            // Materials enter through the dialog's list, because the table on the page is
            // read-only. The default list holds two lines.
            controller->materialDialog()->setMaterialList(materials);
        }
        // Enters the code, presses save and checks that the given box appeared. The failure tests
        // pass their own message as box. A failed check in here returns from save() alone, and the
        // calling test goes on to its next line.
        void save(const QString &code = kRepairerCode,
                  const QString &box = QStringLiteral("新增/更新维修记录成功"))
        {
            DialogScript dialogs;
            // The box has to be announced first, since the click below is what brings it up.
            dialogs.expect(Kind::Information, box);
            // The code is entered anew for each save because the tab empties the field after a
            // press, whether the code was accepted or refused.
            edit("repairRepairerVerification_lineEdit")->setText(code);
            click("repair_success_pushButton");
            QVERIFY(dialogs.isDone());
        }
        // Looks the number up with the checker's button, which makes its record the one the form
        // holds. Use it just for numbers with a stored repair; the others raise a box.
        void load(const QString &sn)
        {
            edit("repairBarcodeCheckerFindSNEdit")->setText(sn);
            // Nothing is announced to this script: a lookup that finds its record is expected to
            // raise no dialog.
            DialogScript dialogs;
            click("repair_query_pairedInfo_pushButton");
            QVERIFY(dialogs.isDone());
        }
    };
    // The received time, together with the serial number, tells one repair from another: saving
    // the same pair again updates the row, while another date adds a row. It has no milliseconds
    // because the database stores whole seconds.
    static QDateTime received() { return QDateTime(QDate(2020, 5, 1), QTime(9, 30, 0)); }
};

// Follows one save through the tables: the scanned device, its production entry, the repair record
// and its two material lines.
void TestRepairTab::saveOfANewDeviceStoresThreeRowsAndTheMaterials()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    DatabaseFixture &db = tab.rig.db;
    // fill() does not choose a model, so this product is what the tab supplies on its own.
    QCOMPARE(db.scalar("SELECT Product FROM BarcodeScanTable WHERE SNNumber = ?", {kSN}).toString(),
             QStringLiteral("Ka420"));
    // A NULL and an empty text both read back equal to QString(), so the check holds for either.
    QCOMPARE(db.scalar("SELECT Version FROM ProductionSNTable WHERE SNNumber = ?", {kSN}).toString(),
             QString());
    QCOMPARE(db.rowCount("RepairDeviceTable"), 1);
    // The mark for a repair that nobody has checked yet; the sign-off later replaces it with the
    // checker's name.
    QCOMPARE(db.scalar("SELECT RepairCheckerName FROM RepairDeviceTable").toString(),
             QStringLiteral("未检"));
    // Both sides are seconds since the epoch, so the comparison does not depend on the time zone
    // of the machine.
    QCOMPARE(db.scalar("SELECT RepairReceivedDateTime FROM RepairDeviceTable").toLongLong(),
             received().toSecsSinceEpoch());
    // The completion time is the moment of the save, taken from the records clock, which stands at
    // startMoment() in the rig. That makes an exact comparison possible.
    QCOMPARE(db.scalar("SELECT RepairCompletedDateTime FROM RepairDeviceTable").toLongLong(),
             RecordsRig::startMoment().toSecsSinceEpoch());
    QCOMPARE(db.scalar("SELECT RepairWorkingTimeMinute FROM RepairDeviceTable").toInt(), 45);
    // Ordered by the row id, so the list also shows that the lines were written in the order of
    // the dialog.
    QCOMPARE(db.column("SELECT RepairMaterialName FROM RepairDeviceMaterial ORDER BY Id_M"),
             QVariantList({QStringLiteral("18650电池"), QStringLiteral("俯仰电机")}));
    QVERIFY(tab.edit("repairRepairerVerification_lineEdit")->text().isEmpty());
    // The form keeps what it showed, and the table still shows what was stored.
    QCOMPARE(tab.edit("repairComeFromEdit")->text(), QStringLiteral("张三"));
    QCOMPARE(tab.controller->materials().size(), 2);
}

// Saves, signs off, sets a price and saves again. The second save writes the repairer's fields to
// the same row and must leave the checker's name and the price alone, although neither is part of
// the repairer's input.
void TestRepairTab::reSaveKeepsTheSignOffAndThePrice()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();

    tab.edit("repairCheckerNameEdit")->setText(QStringLiteral("王五"));
    tab.edit("repairCheckerVerification_lineEdit")->setText(kCheckerCode);
    // The sign-off goes to the record with this number and is accepted because the save above left
    // that record in the form; no lookup is needed in between.
    tab.edit("repairBarcodeCheckerFindSNEdit")->setText(kSN);
    {
        // The inner block ends this script before the next one is created, so that two scripts are
        // not active at once.
        DialogScript dialogs;
        dialogs.expect(Kind::Information, QStringLiteral("质量审核通过!"));
        tab.click("repair_check_pass_pushButton");
    }
    tab.edit("repair_total_price_lineEdit")->setText(QStringLiteral("12.5"));
    tab.edit("repair_manager_verificationCode_lineEdit")->setText(kManagerCode);
    {
        DialogScript dialogs;
        dialogs.expect(Kind::Information, QStringLiteral("报价提交成功!"));
        tab.click("update_price_pushButton");
    }

    // The repairer changes the work and saves the same pair again.
    tab.rig.widget<QTextEdit>("pair_detail_textEdit")->setPlainText(QStringLiteral("换电机"));
    // Leaves the motor alone in the list. One stored material at the end, where there were two,
    // shows that a save replaces the old lines and does not add to them.
    tab.controller->materialDialog()->setMaterialList(twoMaterials().mid(1));
    tab.save();

    DatabaseFixture &db = tab.rig.db;
    // Serial number and received date are unchanged, so the save has to find the existing row; a
    // second row would mean it had inserted instead.
    QCOMPARE(db.rowCount("RepairDeviceTable"), 1);
    QCOMPARE(db.scalar("SELECT RepairCheckerName FROM RepairDeviceTable").toString(),
             QStringLiteral("王五"));
    QCOMPARE(db.scalar("SELECT RepairPrice FROM RepairDeviceTable").toDouble(), 12.5);
    QCOMPARE(db.scalar("SELECT RepairContent FROM RepairDeviceTable").toString(),
             QStringLiteral("换电机"));
    QCOMPARE(db.column("SELECT RepairMaterialName FROM RepairDeviceMaterial"),
             QVariantList({QStringLiteral("俯仰电机")}));
}

// Checks that the save is one transaction: when its last step fails, the earlier steps are undone
// too, both for a record that exists and for a new device.
void TestRepairTab::failedSaveLeavesRecordAndMaterialsAsTheyWere()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    // Taken before the failing save, to be compared with the stored value after it.
    const QVariant completedBefore = tab.rig.db.scalar("SELECT RepairCompletedDateTime FROM RepairDeviceTable");

    // A trigger makes every material insert fail, after the record's update
    // has already run inside the save.
    tab.rig.db.execute("CREATE TRIGGER refuse BEFORE INSERT ON RepairDeviceMaterial"
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Moves the clock ten minutes on. Without this a completion time that was wrongly written
    // would equal the old one, and the comparison below would notice nothing.
    RecordsClock::setNow(RecordsRig::startMoment().addSecs(600));
    // Differs from the 45 minutes stored by the first save, so a surviving update would show.
    tab.edit("repairworkingTime_lineEdit")->setText(QStringLiteral("99"));
    tab.save(kRepairerCode, QStringLiteral("新增维修记录失败.请联系开发人员。"));

    DatabaseFixture &db = tab.rig.db;
    QCOMPARE(db.scalar("SELECT RepairWorkingTimeMinute FROM RepairDeviceTable").toInt(), 45);
    QCOMPARE(db.scalar("SELECT RepairCompletedDateTime FROM RepairDeviceTable"), completedBefore);
    // The two lines of the first save must still be there, even if the failing save had already
    // removed them to make room for the new list.
    QCOMPARE(db.rowCount("RepairDeviceMaterial"), 2);

    // A new device whose save fails leaves no repair row behind either.
    tab.fill(kOtherSN, received());
    // The trigger is still in place, so this save fails at the same step.
    tab.save(kRepairerCode, QStringLiteral("新增维修记录失败.请联系开发人员。"));
    // Neither the repair record nor the scan row may remain. A scan row left alone would make the
    // device look registered although its save was reported as failed.
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM RepairDeviceTable WHERE SNNumber = ?", {kOtherSN}).toInt(), 0);
    QCOMPARE(db.scalar("SELECT COUNT(*) FROM BarcodeScanTable WHERE SNNumber = ?", {kOtherSN}).toInt(), 0);
}

// Stores two repairs of one device, received a day apart, and expects typing the number to bring
// back the later one as a whole: sender, date and materials.
void TestRepairTab::newestRepairOfTheSerialNumberIsLoaded()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    // The later date makes this a second record, and the single material tells its list from that
    // of the first.
    tab.fill(kSN, received().addDays(1), twoMaterials().mid(0, 1));
    tab.edit("repairComeFromEdit")->setText(QStringLiteral("赵六"));
    tab.save();
    QCOMPARE(tab.rig.db.rowCount("RepairDeviceTable"), 2);

    // Emptied by code, not by typing, so this does not count as unsaved input and no question
    // interrupts the loading below.
    tab.edit("repairBarcodeEdit")->clear();
    tab.edit("repairComeFromEdit")->clear();
    // Sends the nine characters as key presses; the last one completes the number and triggers the
    // load.
    QTest::keyClicks(tab.edit("repairBarcodeEdit"), kSN);
    QCOMPARE(tab.edit("repairComeFromEdit")->text(), QStringLiteral("赵六"));
    QCOMPARE(tab.rig.widget<QDateTimeEdit>("repair_receive_device_dateTimeEdit")->dateTime(),
             received().addDays(1));
    // One line, not two or three: the materials belong to the loaded record and are not collected
    // over the repairs of the device.
    QCOMPARE(tab.controller->materials().size(), 1);
    // Values filled in by a load are not the user's input, even though the number itself was
    // typed.
    QVERIFY(!tab.controller->hasUnsavedInput());
}

// A stored record may carry a model that the list does not offer. Loading has to add it to the
// box, because otherwise the next save would overwrite the stored model with another one.
void TestRepairTab::loadedModelMissingFromTheListIsAddedAndKept()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    // Written straight to the table, since the form could not choose a model that is not in its
    // list.
    tab.rig.db.execute("UPDATE RepairDeviceTable SET RepairProduct = 'Halden X'");
    tab.load(kSN);
    auto *combo = tab.rig.widget<QComboBox>("repair_product_comboBox");
    QCOMPARE(combo->currentText(), QStringLiteral("Halden X"));
    // The same pair is saved, so the single row is updated and the query below reads the row that
    // was loaded.
    tab.save();
    QCOMPARE(tab.rig.db.scalar("SELECT RepairProduct FROM RepairDeviceTable").toString(),
             QStringLiteral("Halden X"));
    // Only for this run: the settings' list is not written.
    QVERIFY(!QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
                 .value(QStringLiteral("PRODUCT_NAME_LIST")).toStringList()
                 .contains(QStringLiteral("Halden X")));
}

// Walks through the typed number step by step: eight characters do nothing, the ninth loads,
// taking one away keeps the form, and a complete number without a record clears the details.
void TestRepairTab::ninthCharacterLoadsOnceAndCompletedNumberWithoutRecordClears()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    // Both fields are emptied so that a sender seen later can come from the lookup alone.
    tab.edit("repairBarcodeEdit")->clear();
    tab.edit("repairComeFromEdit")->clear();

    QTest::keyClicks(tab.edit("repairBarcodeEdit"), kSN.left(8));
    QVERIFY(tab.edit("repairComeFromEdit")->text().isEmpty());
    // left(8) typed "CE82O695"; this adds the final "4" and completes the number.
    QTest::keyClicks(tab.edit("repairBarcodeEdit"), kSN.right(1));
    QCOMPARE(tab.edit("repairComeFromEdit")->text(), QStringLiteral("张三"));
    // Removing a character leaves the record in the form.
    QTest::keyClick(tab.edit("repairBarcodeEdit"), Qt::Key_Backspace);
    QCOMPARE(tab.edit("repairComeFromEdit")->text(), QStringLiteral("张三"));

    // A complete number without a record clears the details but not the
    // names, the model or the received date.
    tab.edit("repairBarcodeEdit")->clear();
    QTest::keyClicks(tab.edit("repairBarcodeEdit"), kOtherSN);
    QVERIFY(tab.edit("repairComeFromEdit")->text().isEmpty());
    QVERIFY(tab.rig.widget<QTextEdit>("pair_needOrProblem_textEdit")->toPlainText().isEmpty());
    QVERIFY(tab.controller->materials().isEmpty());
    QCOMPARE(tab.edit("repairerNameEdit")->text(), QStringLiteral("李四"));
}

// Five buttons, each pressed with the right code, with a wrong one and with none stored. The
// columns after the box describe the database afterwards; a refused press must leave them as the
// first save did.
void TestRepairTab::codeButtons_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("code");
    // For the "unset" rows this is the name of the secret, not the whole message; codeButtons()
    // puts "--set-secret " in front and looks for that part in the box.
    QTest::addColumn<QString>("box");
    // Two just for the accepted save, because codeButtons() changes the received date before that
    // button is pressed. The other buttons do not add records.
    QTest::addColumn<int>("repairRows");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("scrapped");
    QTest::addColumn<int>("rebacks");

    // QTestLib stores a plain string literal as QString, so the names meant for the two QByteArray
    // columns must be QByteArray objects, or QFETCH would stop on the type.
    const QByteArray save = "repair_success_pushButton";
    const QByteArray scrap = "repair_failure_pushButton";
    const QByteArray reback = "repair_no_reason_reback_pushButton";
    const QByteArray check = "repair_check_pass_pushButton";
    const QByteArray price = "update_price_pushButton";
    const QByteArray repairer = "repairRepairerVerification_lineEdit";
    const QByteArray checker = "repairCheckerVerification_lineEdit";
    const QByteArray manager = "repair_manager_verificationCode_lineEdit";
    const QString wrongRepairer = QStringLiteral("维修者验证码错误！！请4位填写正确的验证码");
    // A marker, not a code to type: codeButtons() removes the stored code when it meets this
    // value.
    const QString unset = QStringLiteral("UNSET");

    QTest::newRow("save, right") << save << repairer << kRepairerCode
                                 << "新增/更新维修记录成功" << 2 << "未检" << 0.0 << 0 << 0;
    QTest::newRow("save, wrong") << save << repairer << "4321" << wrongRepairer << 1 << "未检"
                                 << 0.0 << 0 << 0;
    QTest::newRow("save, unset") << save << repairer << unset << "repairer-code" << 1 << "未检"
                                 << 0.0 << 0 << 0;
    QTest::newRow("scrap, right") << scrap << repairer << kRepairerCode
                                  << "已将 CE82O6954 标记为报废。" << 1 << "未检" << 0.0 << 1 << 0;
    QTest::newRow("scrap, wrong") << scrap << repairer << "0000" << wrongRepairer << 1 << "未检"
                                  << 0.0 << 0 << 0;
    QTest::newRow("scrap, unset") << scrap << repairer << unset << "repairer-code" << 1 << "未检"
                                  << 0.0 << 0 << 0;
    QTest::newRow("reback, right") << reback << repairer << kRepairerCode
                                   << "已为 CE82O6954 记录一次七天无理由退货。" << 1 << "未检"
                                   << 0.0 << 0 << 1;
    // The right digits in another order must be refused as well.
    QTest::newRow("reback, wrong") << reback << repairer << "1243" << wrongRepairer << 1
                                   << "未检" << 0.0 << 0 << 0;
    QTest::newRow("reback, unset") << reback << repairer << unset << "repairer-code" << 1
                                   << "未检" << 0.0 << 0 << 0;
    QTest::newRow("check, right") << check << checker << kCheckerCode << "质量审核通过!" << 1
                                  << "王五" << 0.0 << 0 << 0;
    // The repairer's code is valid, but for another role; it must not sign off a repair.
    QTest::newRow("check, wrong") << check << checker << kRepairerCode
                                  << "验证码错误，请重新输入4位验证码" << 1 << "未检" << 0.0
                                  << 0 << 0;
    QTest::newRow("check, unset") << check << checker << unset << "checker-code" << 1 << "未检"
                                  << 0.0 << 0 << 0;
    QTest::newRow("price, right") << price << manager << kManagerCode << "报价提交成功!" << 1
                                  << "未检" << 12.5 << 0 << 0;
    // Differs from the manager's code in the last digit alone.
    QTest::newRow("price, wrong") << price << manager << "135791" << "身份验证码不正确" << 1
                                  << "未检" << 0.0 << 0 << 0;
    QTest::newRow("price, unset") << price << manager << unset << "manager-code" << 1 << "未检"
                                  << 0.0 << 0 << 0;
}

// Starts with a saved record, fills in what the five buttons could need, then presses the one
// under test. What varies is therefore the button and the code, not some missing input.
void TestRepairTab::codeButtons()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, field);
    QFETCH(QString, code);
    QFETCH(QString, box);
    QFETCH(int, repairRows);
    QFETCH(QString, checker);
    QFETCH(double, price);
    QFETCH(int, scrapped);
    QFETCH(int, rebacks);

    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    if (button == "repair_success_pushButton") {
        // A second receipt date, so that an accepted save adds a row.
        tab.rig.widget<QDateTimeEdit>("repair_receive_device_dateTimeEdit")
            ->setDateTime(received().addDays(2));
    } else {
        // The other buttons act on a record looked up by its number, so the form gets it that way.
        tab.load(kSN);
    }
    tab.edit("repairCheckerNameEdit")->setText(QStringLiteral("王五"));
    tab.edit("repairBarcodeCheckerFindSNEdit")->setText(kSN);
    tab.edit("repair_total_price_lineEdit")->setText(QStringLiteral("12.5"));

    const bool unset = code == QLatin1String("UNSET");
    if (unset) {
        // The code field tells which role the row is about, and with it which key to remove.
        const char *key = field == "repairRepairerVerification_lineEdit" ? OrvSettingKeys::RepairerCode
            : field == "repairCheckerVerification_lineEdit"              ? OrvSettingKeys::CheckerCode
                                                                         : OrvSettingKeys::ManagerCode;
        // Removed here and not earlier, because the save at the start of the test still needs the
        // repairer's code.
        storeCode(key, QString());
        QVERIFY(!OrvConfig::hasSecret(QLatin1String(key)));
        // Equal to the repairer's usual code, so for that role the refusal comes from the missing
        // secret and not from a wrong entry.
        code = QStringLiteral("1234");
    }
    tab.edit(field.constData())->setText(code);
    {
        DialogScript dialogs;
        if (unset)
            dialogs.expectContaining(Kind::Information, QStringLiteral("--set-secret ") + box);
        else
            dialogs.expect(Kind::Information, box);
        tab.click(button.constData());
        QVERIFY(dialogs.isDone());
    }
    // Holds for accepted and refused codes alike, so that no code stays behind for the next person
    // at the screen.
    QVERIFY2(tab.edit(field.constData())->text().isEmpty(), "the code stays in its field");

    DatabaseFixture &db = tab.rig.db;
    QCOMPARE(db.rowCount("RepairDeviceTable"), repairRows);
    // Takes the oldest record. After an accepted save there are two, and the first must be
    // unchanged.
    QCOMPARE(db.scalar("SELECT RepairCheckerName FROM RepairDeviceTable ORDER BY Id_R LIMIT 1").toString(), checker);
    QCOMPARE(db.scalar("SELECT RepairPrice FROM RepairDeviceTable ORDER BY Id_R LIMIT 1").toDouble(), price);
    // NULL counts as 0, so a device that was not scrapped or returned passes whether the column is
    // empty or zero.
    QCOMPARE(db.scalar("SELECT IFNULL(DeviceScrapped, 0) FROM BarcodeScanTable").toInt(), scrapped);
    QCOMPARE(db.scalar("SELECT IFNULL(RepairRebackTimes, 0) FROM BarcodeScanTable").toInt(), rebacks);
}

// The codes have to go in two situations: when another page is chosen and when the window is
// hidden. Each is checked with all three fields filled.
void TestRepairTab::codesAreEmptiedOnLeavingTheTabAndOnHiding()
{
    Tab tab;
    const char *fields[] = {"repairRepairerVerification_lineEdit",
                            "repairCheckerVerification_lineEdit",
                            "repair_manager_verificationCode_lineEdit"};
    for (const char *f : fields)
        tab.edit(f)->setText(QStringLiteral("1234"));
    tab.rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(3);
    for (const char *f : fields)
        QVERIFY2(tab.edit(f)->text().isEmpty(), f);

    // The window has to be visible first, or closing it would hide nothing. Page 3 is still the
    // current one, so the fields must be emptied even while their own page is not in front.
    tab.rig.window->show();
    for (const char *f : fields)
        tab.edit(f)->setText(QStringLiteral("1234"));
    tab.rig.window->close();
    QVERIFY(!tab.rig.window->isVisible());
    for (const char *f : fields)
        QVERIFY2(tab.edit(f)->text().isEmpty(), f);
}

// Sign-off and price belong to the record that the form has loaded or saved. A number typed into
// the checker's field or a changed date must not redirect them to another record.
void TestRepairTab::checkAndPriceActOnlyOnTheHeldRecord()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    // Another device with a stored repair, never loaded into the form.
    tab.rig.db.execute("INSERT INTO RepairDeviceTable(SNNumber, RepairCheckerName,"
                       " RepairReceivedDateTime, RepairPrice) VALUES (?, '未检', ?, 0)",
                       {kOtherSN, quint32(received().toSecsSinceEpoch())});

    const QString lookUpFirst = QStringLiteral("请先查询或保存序列号 DF71P5843 的维修记录，再提交。");
    tab.edit("repairCheckerNameEdit")->setText(QStringLiteral("王五"));
    tab.edit("repairCheckerVerification_lineEdit")->setText(kCheckerCode);
    // A valid number with a stored repair, but not the held one: the tab has to ask for a lookup
    // instead of signing off a record that the checker has not seen.
    tab.edit("repairBarcodeCheckerFindSNEdit")->setText(kOtherSN);
    {
        DialogScript dialogs;
        dialogs.expect(Kind::Information, lookUpFirst);
        tab.click("repair_check_pass_pushButton");
    }
    QCOMPARE(tab.rig.db.scalar("SELECT RepairCheckerName FROM RepairDeviceTable WHERE SNNumber = ?", {kOtherSN}).toString(),
             QStringLiteral("未检"));

    // The price goes to the held record's pair, whatever date the form shows now.
    tab.rig.widget<QDateTimeEdit>("repair_receive_device_dateTimeEdit")->setDateTime(received().addDays(5));
    // The checker's field still shows the other device at this point; the price must go to the
    // held record all the same.
    tab.edit("repair_total_price_lineEdit")->setText(QStringLiteral("30"));
    tab.edit("repair_manager_verificationCode_lineEdit")->setText(kManagerCode);
    {
        DialogScript dialogs;
        dialogs.expect(Kind::Information, QStringLiteral("报价提交成功!"));
        tab.click("update_price_pushButton");
    }
    // Asked for by serial number, since the table holds a repair of each device by now.
    QCOMPARE(tab.rig.db.scalar("SELECT RepairPrice FROM RepairDeviceTable WHERE SNNumber = ?", {kSN}).toDouble(), 30.0);
}

void TestRepairTab::prices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("12.5") << "12.5" << true;
    // The lower limit: a repair may be free of charge.
    QTest::newRow("0") << "0" << true;
    // The decimal sign is a point. A comma is refused and not read as 12 or 125.
    QTest::newRow("decimal comma") << "12,5" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("negative") << "-1" << false;
    // A valid double, but above the largest float, about 3.4e38, where it would turn into
    // infinity.
    QTest::newRow("infinite as float") << "1e39" << false;
    QTest::newRow("empty") << "" << false;
}

void TestRepairTab::prices()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    // A price that no row enters. If a refused entry were stored as 0, the difference would show,
    // which it would not with the initial price of 0.
    tab.rig.db.execute("UPDATE RepairDeviceTable SET RepairPrice = 7");
    tab.edit("repair_total_price_lineEdit")->setText(text);
    tab.edit("repair_manager_verificationCode_lineEdit")->setText(kManagerCode);
    DialogScript dialogs;
    dialogs.expect(Kind::Information, accepted ? QStringLiteral("报价提交成功!")
                                               : QStringLiteral("报价失败,价格请输入数字"));
    tab.click("update_price_pushButton");
    // An accepted text must arrive as its own value, for example 12.5; a refused one leaves the 7.
    QCOMPARE(tab.rig.db.scalar("SELECT RepairPrice FROM RepairDeviceTable").toDouble(),
             accepted ? text.toDouble() : 7.0);
    // The entry stays in either case, so a refused price can be corrected in place.
    QCOMPARE(tab.edit("repair_total_price_lineEdit")->text(), text);
}

// Tries the save with no working time and then with one that is not purely a number. Neither
// attempt may store a record.
void TestRepairTab::workTimeMustBeAWholeNumber()
{
    Tab tab;
    tab.fill(kSN, received());
    tab.edit("repairworkingTime_lineEdit")->clear();
    {
        DialogScript dialogs; // an empty field turns red and says nothing
        // The right code, so that the empty field is the one thing that can stop the save.
        tab.edit("repairRepairerVerification_lineEdit")->setText(kRepairerCode);
        tab.click("repair_success_pushButton");
    }
    QVERIFY(tab.edit("repairworkingTime_lineEdit")->styleSheet().contains("#40FF0000"));
    // Starts with a usable number, but the text as a whole has to convert; the 90 must not be
    // taken from it.
    tab.edit("repairworkingTime_lineEdit")->setText(QStringLiteral("90 min"));
    tab.save(kRepairerCode, QStringLiteral("工时填写数字"));
    QCOMPARE(tab.rig.db.rowCount("RepairDeviceTable"), 0);
}

// Rows with an empty, an incomplete and an unknown number, each with the button that must refuse
// it. The number goes into the field that this button reads: the checker's for the lookup, the
// repairer's for the rest.
void TestRepairTab::badInputOnTheOtherButtons_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("box");
    QTest::newRow("lookup, empty") << QByteArray("repairBarcodeCheckerFindSNEdit") << ""
                                   << QByteArray("repair_query_pairedInfo_pushButton") << "请输入要查询的序列号。";
    QTest::newRow("lookup, partial") << QByteArray("repairBarcodeCheckerFindSNEdit") << "CE82"
                                     << QByteArray("repair_query_pairedInfo_pushButton") << "请确定sn码是否正确";
    // A complete number passes the length check, so this row reaches the search itself and gets
    // the message that names the device.
    QTest::newRow("lookup, no record") << QByteArray("repairBarcodeCheckerFindSNEdit") << kOtherSN
                                       << QByteArray("repair_query_pairedInfo_pushButton")
                                       << "没有序列号 DF71P5843 的维修记录。";
    QTest::newRow("export, partial") << QByteArray("repairBarcodeEdit") << "CE82"
                                     << QByteArray("repair_export_single_excelOrTxt_pushbutton") << "产品编码输入错误！！";
    QTest::newRow("export, no record") << QByteArray("repairBarcodeEdit") << kOtherSN
                                       << QByteArray("repair_export_single_excelOrTxt_pushbutton")
                                       << "没有序列号 DF71P5843 的维修记录，未导出。";
    QTest::newRow("scrap, partial") << QByteArray("repairBarcodeEdit") << "CE82"
                                    << QByteArray("repair_failure_pushButton") << "产品编码输入错误！！";
    QTest::newRow("reback, partial") << QByteArray("repairBarcodeEdit") << "CE82"
                                     << QByteArray("repair_no_reason_reback_pushButton") << "产品编码输入错误！！";
}

// Nothing is saved here, so the database has no repair to find. After the box the form must look
// as before, so that the user can correct the number and go on.
void TestRepairTab::badInputOnTheOtherButtons()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, button);
    QFETCH(QString, box);
    Tab tab;
    tab.edit(field.constData())->setText(text);
    // Stands for the rest of the form: a handler that cleared or reloaded it before refusing would
    // change this text.
    tab.edit("repairComeFromEdit")->setText(QStringLiteral("张三"));
    // Scrapping and returning ask for the code, so the right one is entered to leave the number as
    // the reason for the refusal.
    tab.edit("repairRepairerVerification_lineEdit")->setText(kRepairerCode);
    DialogScript dialogs;
    dialogs.expect(Kind::Information, box);
    tab.click(button.constData());
    QVERIFY(dialogs.isDone());
    QCOMPARE(tab.edit(field.constData())->text(), text);
    QCOMPARE(tab.edit("repairComeFromEdit")->text(), QStringLiteral("张三"));
}

// Four ways of losing typed input, each answered once with Discard and once with Cancel, which
// makes eight rows.
void TestRepairTab::unsavedInputIsAskedAbout_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("discard");
    for (const char *trigger : {"ninth character", "checker's lookup", "export", "close"}) {
        QTest::addRow("%s, discard", trigger) << QString::fromLatin1(trigger) << true;
        QTest::addRow("%s, keep", trigger) << QString::fromLatin1(trigger) << false;
    }
}

// Stores a record, types over the sender and then does something that would replace or drop the
// typing. The tab has to ask first; the answer decides whether the stored values come back or the
// typed ones stay.
void TestRepairTab::unsavedInputIsAskedAbout()
{
    QFETCH(QString, trigger);
    QFETCH(bool, discard);
    const QString exportDir = QDir::current().absoluteFilePath(QStringLiteral("exports"));
    QDir().mkpath(exportDir);
    Tab tab;
    tab.fill(kSN, received());
    tab.save();
    tab.rig.window->show();

    const bool exporting = trigger == QLatin1String("export");
    // The export needs the whole number. The other cases get eight characters, so that the ninth
    // can be typed as one of the triggers.
    tab.edit("repairBarcodeEdit")->setText(exporting ? kSN : kSN.left(8));
    tab.edit("repairComeFromEdit")->clear();
    // Typed as key presses, because text set by the program does not count as the user's input.
    QTest::keyClicks(tab.edit("repairComeFromEdit"), QStringLiteral("typed"));
    QVERIFY(tab.controller->hasUnsavedInput());

    DialogScript dialogs;
    // The text of the question is left open by the empty string; what counts is that it is asked
    // and which button answers it.
    dialogs.expect(Kind::Question, QString(),
                   DialogScript::button(discard ? QMessageBox::Discard : QMessageBox::Cancel));
    if (trigger == QLatin1String("ninth character")) {
        QTest::keyClicks(tab.edit("repairBarcodeEdit"), kSN.right(1));
    } else if (trigger == QLatin1String("checker's lookup")) {
        tab.edit("repairBarcodeCheckerFindSNEdit")->setText(kSN);
        tab.click("repair_query_pairedInfo_pushButton");
    } else if (trigger == QLatin1String("export")) {
        // Both dialogs follow whichever answer was given: Cancel keeps the typing in the form but
        // does not call off the export.
        dialogs.expect(Kind::ItemChoice, QString(), DialogScript::accepted(QStringLiteral("文本txt类型")))
            .expect(Kind::ExistingDirectory, QString(), DialogScript::accepted(exportDir));
        tab.click("repair_export_single_excelOrTxt_pushbutton");
    } else {
        tab.rig.window->close();
    }
    QVERIFY(dialogs.isDone());
    // Discard brings back the stored sender, except on closing, where the form ends up empty.
    // Cancel leaves "typed" in the field.
    QCOMPARE(tab.edit("repairComeFromEdit")->text(),
             discard ? (trigger == QLatin1String("close") ? QString() : QStringLiteral("张三"))
                     : QStringLiteral("typed"));
    QCOMPARE(tab.controller->hasUnsavedInput(), !discard);
    // Cancel has to keep the window open, as otherwise the typing would be lost in spite of the
    // answer.
    if (trigger == QLatin1String("close"))
        QCOMPARE(tab.rig.window->isVisible(), !discard);
    // One file with either answer.
    if (trigger == QLatin1String("export"))
        QCOMPARE(QDir(exportDir).entryList(QDir::Files).size(), 1);
    // The next export row counts the files in the same directory, so it must not find this one.
    QDir(exportDir).removeRecursively();
}

// Gives the dialog two lines and reads them through the model that the page's table view uses.
void TestRepairTab::materialTableIsReadOnlyWithComputedTotals()
{
    Tab tab;
    RepairMaterial line;
    line.RepairMaterialName = QStringLiteral("云台臂");
    line.RepairMaterialCount = 3;
    line.RepairMaterialPrice = 12.5f;
    // A copy with another count and a price large enough to change the way it is written.
    RepairMaterial big = line;
    big.RepairMaterialCount = 1;
    big.RepairMaterialPrice = 1234567.0f;
    tab.controller->materialDialog()->setMaterialList({line, big});
    auto *view = tab.rig.widget<QTableView>("pair_matiarial_list_tableView");
    QAbstractItemModel *model = view->model();
    QCOMPARE(model->rowCount(), 2);
    // Count times price: 3 * 12.5 = 37.5.
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("37.5"));
    // Prices are shown with six significant digits, so 1234567 appears in exponent form.
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1.23457e+06"));
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    for (int column = 0; column < 5; ++column)
        QVERIFY(!(model->flags(model->index(0, column)) & Qt::ItemIsEditable));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("合计"));
}

// Without a connected device the read button reports that no serial number came, and the number
// already typed must not be overwritten or emptied.
void TestRepairTab::readWithoutADeviceSaysSoAndChangesNothing()
{
    Tab tab;
    tab.edit("repairBarcodeEdit")->setText(QStringLiteral("CE82"));
    DialogScript dialogs;
    dialogs.expectContaining(Kind::Information, QStringLiteral("没有报告序列号"));
    tab.click("read_current_device_sn_pushButton");
    QVERIFY(dialogs.isDone());
    QCOMPARE(tab.edit("repairBarcodeEdit")->text(), QStringLiteral("CE82"));
}

// The tab consists of widgets, so the test needs the application object that QTEST_MAIN creates.
// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRepairTab)
#include "tst_repairtab.moc"

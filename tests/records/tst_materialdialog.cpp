/*
 * Drives the repair material dialog by object name: a test puts text in its line edits, clicks a
 * button, then reads back the material list, the total label or the recorded signals. The local
 * Dialog struct pairs a fresh database with a fresh dialog, so no list or row carries over between
 * data rows. Where a message box is expected, a DialogScript has to be set up before the click
 * that raises it. Most checks stay in memory; one compares the list with the stored table.
 */
#include "databasefixture.h"
#include "dialogscript.h"
#include "records/orvinputdialog.h"
#include "signalrecorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The material dialog through its widgets: what the count field lets through,
// the refusals of the add button, the total while typing, and deletion by
// line number, which changes the list only.
class TestMaterialDialog : public QObject
{
    Q_OBJECT

private slots:
    void countFieldTakesOneToThreeDigitsWithoutLeadingZero_data();
    void countFieldTakesOneToThreeDigitsWithoutLeadingZero();
    void addRefusals_data();
    void addRefusals();
    void addAppendsANewLineAndKeepsTheFields();
    void totalFollowsTheFields_data();
    void totalFollowsTheFields();
    void deletions_data();
    void deletions();
    void deletingALoadedLineLeavesTheStoredRowsUntilTheSave();
    void formTitleAndSize();

private:
    // The order of the members matters: the dialog is built with a pointer to the fixture's
    // database, so db must be constructed first and, since members are destroyed in reverse,
    // outlive the dialog.
    struct Dialog {
        DatabaseFixture db;
        OrvInputDialog dialog{&db.database()};
        // findChild gives null when no child has this object name, and the callers use the result
        // at once, so renaming a widget in the form crashes the test instead of failing a
        // comparison.
        QLineEdit *edit(const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name)); }
        void click(const char *name)
        {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        }
        // setText does not consult a field's validator, so texts that could not be typed, such as
        // "nan" or an empty count, still reach the handler behind the add button.
        void add(const QString &name, const QString &count, const QString &price)
        {
            edit("repair_dialog_material_name_lineEdit")->setText(name);
            edit("repair_dialog_material_count_lineEdit_2")->setText(count);
            edit("repair_dialog_material_everyPrice_lineEdit_3")->setText(price);
            click("repair_dialog_add_pushButton");
        }
        QStringList names() const
        {
            QStringList result;
            for (const RepairMaterial &m : dialog.materials())
                result << m.RepairMaterialName;
            return result;
        }
    };
};

// The texts are judged key by key. For "1234" the first three digits fill the field and the 4 is
// dropped; for "05" the 0 is dropped while the field is empty, and the 5 is then a valid first
// digit.
void TestMaterialDialog::countFieldTakesOneToThreeDigitsWithoutLeadingZero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("single digit") << "4" << "4";
    QTest::newRow("three digits") << "999" << "999";
    QTest::newRow("fourth digit refused") << "1234" << "123";
    QTest::newRow("leading zero refused") << "05" << "5";
    QTest::newRow("letters refused") << "1a2" << "12";
    QTest::newRow("sign refused") << "-3" << "3";
}

void TestMaterialDialog::countFieldTakesOneToThreeDigitsWithoutLeadingZero()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Dialog d;
    // keyClicks rather than setText, because key events pass through the validator and setText
    // would not.
    QTest::keyClicks(d.edit("repair_dialog_material_count_lineEdit_2"), typed);
    QCOMPARE(d.edit("repair_dialog_material_count_lineEdit_2")->text(), shown);
}

void TestMaterialDialog::addRefusals_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("box");
    const QString badCount = QStringLiteral("请确认数量为数字。");
    const QString badPrice = QStringLiteral("请确认单价为数字。");
    QTest::newRow("no count") << "" << "3" << badCount;
    QTest::newRow("no price") << "2" << "" << badPrice;
    QTest::newRow("decimal comma") << "2" << "1,5" << badPrice;
    QTest::newRow("nan") << "2" << "nan" << badPrice;
    QTest::newRow("inf") << "2" << "inf" << badPrice;
    // The last two rows test the float range, whose top is about 3.4e38. 1e39 is a finite double
    // but too large as a float; 3e38 fits by itself, yet 999 times it is about 3e41, so the price
    // is refused for the sake of the total.
    QTest::newRow("negative") << "2" << "-1" << badPrice;
    QTest::newRow("infinite as float") << "2" << "1e39" << badPrice;
    QTest::newRow("total overflows") << "999" << "3e38" << badPrice;
}

void TestMaterialDialog::addRefusals()
{
    QFETCH(QString, count);
    QFETCH(QString, price);
    QFETCH(QString, box);
    Dialog d;
    // The recorder starts before the click, so a list sent in spite of the refusal would be
    // counted.
    SignalRecorder sent(&d.dialog);
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, box);
    d.add(QStringLiteral("电池"), count, price);
    // Checked before shown().first() is read, which needs at least one box to have been shown.
    QVERIFY(dialogs.isDone());
    QCOMPARE(dialogs.shown().first().parent, &d.dialog);
    QVERIFY(d.dialog.materials().isEmpty());
    QCOMPARE(sent.names.count(QStringLiteral("sendMaterialList")), 0);
}

// Pins two inputs that are accepted: a price of 0 and an empty name. The list is sent once per
// added line, hence 2, and a new line has Id_M 0, unlike a line loaded from a stored row.
void TestMaterialDialog::addAppendsANewLineAndKeepsTheFields()
{
    Dialog d;
    SignalRecorder sent(&d.dialog);
    d.add(QStringLiteral("电池"), QStringLiteral("4"), QStringLiteral("0"));
    d.add(QString(), QStringLiteral("3"), QStringLiteral("12.5"));
    QCOMPARE(d.names(), QStringList({QStringLiteral("电池"), QString()}));
    const RepairMaterial &second = d.dialog.materials().at(1);
    QCOMPARE(second.RepairMaterialCount, 3u);
    QCOMPARE(second.RepairMaterialPrice, 12.5f);
    QCOMPARE(second.Id_M, 0);
    QCOMPARE(sent.names.count(QStringLiteral("sendMaterialList")), 2);
    QCOMPARE(d.edit("repair_dialog_material_everyPrice_lineEdit_3")->text(), QStringLiteral("12.5"));
}

void TestMaterialDialog::totalFollowsTheFields_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");
    QTest::newRow("3 x 12.5") << "3" << "12.5" << "37.5";
    QTest::newRow("price cleared") << "3" << "" << "0";
    // The label shows six significant digits: 999 x 1234.56 is 1233325.44 and appears as
    // 1.23333e+06. The same rounding hides the binary error of 3 x 0.1 in the next row.
    QTest::newRow("large") << "999" << "1234.56" << "1.23333e+06";
    QTest::newRow("three tenths") << "3" << "0.1" << "0.3";
    QTest::newRow("nan") << "3" << "nan" << "0";
    QTest::newRow("overflow") << "999" << "3e38" << "0";
}

void TestMaterialDialog::totalFollowsTheFields()
{
    QFETCH(QString, count);
    QFETCH(QString, price);
    QFETCH(QString, total);
    Dialog d;
    d.edit("repair_dialog_material_count_lineEdit_2")->setText(count);
    // The price of 7 gives a total other than 0 first, 21 for a count of 3. Without it the "price
    // cleared" row would set an empty field to empty, which emits no textChanged, and would not
    // show that clearing resets the total.
    d.edit("repair_dialog_material_everyPrice_lineEdit_3")->setText(QStringLiteral("7"));
    d.edit("repair_dialog_material_everyPrice_lineEdit_3")->setText(price);
    QCOMPARE(d.dialog.findChild<QLabel *>(QStringLiteral("repair_dialog_totalPrice_label_5"))->text(),
             total);
}

// Line numbers count from 1, so number 10 is index 9. The twelve-line rows cover two-digit
// numbers, the last line and one past it. In refused rows "left" holds the full list, so the
// comparison proves that nothing was removed.
void TestMaterialDialog::deletions_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("left"); // empty with a message expected: unchanged
    QTest::addColumn<bool>("refused");
    QStringList three = {"m1", "m2", "m3"};
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("m%1").arg(i);
    QTest::newRow("1 of 3") << 3 << "1" << QStringList({"m2", "m3"}) << false;
    QStringList without10 = twelve;
    without10.removeAt(9);
    QTest::newRow("10 of 12") << 12 << "10" << without10 << false;
    QTest::newRow("12 of 12") << 12 << "12" << QStringList(twelve.mid(0, 11)) << false;
    QTest::newRow("13 of 12") << 12 << "13" << twelve << true;
    QTest::newRow("0") << 3 << "0" << three << true;
    QTest::newRow("text") << 3 << "二" << three << true;
    QTest::newRow("empty") << 3 << "" << three << true;
}

void TestMaterialDialog::deletions()
{
    QFETCH(int, lines);
    QFETCH(QString, number);
    QFETCH(QStringList, left);
    QFETCH(bool, refused);
    Dialog d;
    QList<RepairMaterial> list;
    for (int i = 1; i <= lines; ++i) {
        RepairMaterial m;
        m.RepairMaterialName = QStringLiteral("m%1").arg(i);
        m.RepairMaterialCount = 1;
        list << m;
    }
    d.dialog.setMaterialList(list);
    // Created after setMaterialList, so that whatever loading the list may emit stays out of the
    // count below.
    SignalRecorder sent(&d.dialog);
    d.edit("delete_material_number_lineEdit")->setText(number);
    DialogScript dialogs;
    // The box has to name the valid range for the current list, "1 到 3" for three lines. In the
    // other rows nothing is expected.
    if (refused)
        dialogs.expectContaining(OrvDialogs::Kind::Information, QStringLiteral("1 到 %1").arg(lines));
    d.click("delete_material_number_pushButton");
    QVERIFY(dialogs.isDone());
    QCOMPARE(d.names(), left);
    QCOMPARE(sent.names.count(QStringLiteral("sendMaterialList")), refused ? 0 : 1);
}

void TestMaterialDialog::deletingALoadedLineLeavesTheStoredRowsUntilTheSave()
{
    Dialog d;
    d.db.execute("INSERT INTO RepairDeviceMaterial(Id_M, RepairMaterialName, RepairMaterialCount,"
                 " RepairMaterialPrice, Id_R, RepairMaterialCompletedTime) VALUES (7, 'm1', 1, 2, 1, 0)");
    RepairMaterial stored;
    stored.Id_M = 7;
    stored.RepairMaterialName = QStringLiteral("m1");
    // The dialog is handed the line with the same Id_M as the inserted row, so a deletion that
    // went through to the database would have a row to hit.
    d.dialog.setMaterialList({stored});
    d.edit("delete_material_number_lineEdit")->setText(QStringLiteral("1"));
    d.click("delete_material_number_pushButton");
    QVERIFY(d.dialog.materials().isEmpty());
    QCOMPARE(d.db.rowCount("RepairDeviceMaterial"), 1);
}

void TestMaterialDialog::formTitleAndSize()
{
    Dialog d;
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(d.dialog.size(), QSize(372, 270));
}

// The main function creates the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMaterialDialog)
#include "tst_materialdialog.moc"

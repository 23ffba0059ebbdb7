/*
 * Types serial numbers into the registration tab and checks what follows: history lines and their
 * colours, the count, the lock, and the rows in SQLite. One data table drives the common scan
 * cases through scans(), and smaller tests take those that need a moved clock, a second window or
 * a settings file written beforehand. Tests that scan fill in the entries first, because a
 * complete scan locks them. The clock stands at 14:05:09 until a test moves it, so expected lines
 * can hold literal times.
 */
#include "dialogscript.h"
#include "recordsrig.h"
#include "records/recordbarcodecontroller.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

// The outbound registration tab on a real SQLite file: scans with their
// history lines, colours, count, lock and stored rows; the count's reset; the
// name lists and last entries in "./configs.ini".
class TestRegistration : public QObject
{
    Q_OBJECT

private slots:
    // The windows of all tests share this one file in the working directory. It is removed after
    // each function and data row, so the next one starts from the default lists.
    // settingsRoundTrip() is not disturbed, as both of its windows run within one row.
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }

    void scans_data();
    void scans();
    void inputMethodTextIsRefused();
    void firstScanLocksTheEntries();
    void clearingTheCountRestartsTheRange();
    void addedNamesAreNotDoubled();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void defaultsRemovedByHandComeBackAfterStoredRows();
    void unknownLastSellerLeavesTheFirstItem();
};

namespace {

// Both numbers have the complete form: two letters, two digits, a letter and four digits. Several
// rows of scans_data() break this form on purpose.
const QString A = QStringLiteral("CF84H7792");
const QString B = QStringLiteral("AA60A4040");
const QString kHint = QStringLiteral("<数据库中已经录入过,若要更新信息，请在扫码框旁边勾选☑️>");
const QString kAdded = QStringLiteral("<数据库中之前没有该设备信息，新添加一条数据成功>");
const quint32 kEarlierDay = 1588377600; // 2 May 2020 00:00 UTC

// The time is written out, so this fits only scans made before a test moves the clock.
QString ok(const QString &sn)
{
    return QStringLiteral("时间 14:05:09: ") + sn + QStringLiteral(" 录入成功");
}

// A repeat line says nothing about the database. That comes on the line after it, as the hint or
// as the message about the update.
QString repeat(const QString &sn)
{
    return QStringLiteral("重复 14:05:09: ") + sn;
}

} // namespace

void TestRegistration::scans_data()
{
    // A row says what is stored beforehand, what is entered and typed, and what must come of it.
    // The colours hold one letter per history line: in these rows g falls on repeats, r on
    // refusals and failures, n on the rest. "locked" is the state of the lock after the last scan.
    QTest::addColumn<QStringList>("storedBefore");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("scanner");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("box");        // the one box expected, or empty
    QTest::addColumn<QStringList>("lines");  // a line ending in "*" need only begin so
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");   // stored serial numbers
    QTest::addColumn<bool>("locked");

    const QString name = QStringLiteral("Lin");
    const QString order = QStringLiteral("PO-1001");
    QTest::newRow("new") << QStringList() << QString() << false << name << order
                         << QStringList{A} << QString() << QStringList{ok(A)} << "n" << 1
                         << QStringList{A} << true;
    QTest::newRow("two new") << QStringList() << QString() << false << name << order
                             << QStringList{A, B} << QString() << QStringList{ok(A), ok(B)}
                             << "nn" << 2 << QStringList{A, B} << true;
    // The second scan of a number adds two lines but is neither counted nor stored again, so two
    // scans leave a count of 1 and one row.
    QTest::newRow("repeated in the run")
        << QStringList() << QString() << false << name << order << QStringList{A, A} << QString()
        << QStringList{ok(A), repeat(A), kHint} << "ngn" << 1 << QStringList{A} << true;
    // With the update ticked, each scan gets a second line about the database: added for the
    // first, updated for the second. The count still ends at 1, because the number was already
    // counted in this run.
    QTest::newRow("repeated, update ticked")
        << QStringList() << QString() << true << name << order << QStringList{A, A} << QString()
        << QStringList{ok(A), kAdded, repeat(A),
                       QStringLiteral("<数据库中的SN码=%1的信息已更新>").arg(A)}
        << "nngn" << 1 << QStringList{A} << true;
    // Stored before this run but not yet scanned in it, so the hint comes without a repeat line.
    // The count stays 0, yet the entries lock: the lock follows a complete scan, not a stored one.
    QTest::newRow("stored earlier")
        << QStringList{A} << QString() << false << name << order << QStringList{A} << QString()
        << QStringList{kHint} << "n" << 0 << QStringList{A} << true;
    // Here a number stored earlier does count, because the update writes it anew.
    QTest::newRow("stored earlier, update ticked")
        << QStringList{A} << QString() << true << name << order << QStringList{A} << QString()
        << QStringList{ok(A), QStringLiteral("<数据库中的SN码=%1的信息已更新>").arg(A)} << "nn"
        << 1 << QStringList{A} << true;
    // The trigger aborts each UPDATE on the table, which produces a real database error without a
    // special path in the window. The failed update isn't counted, and the row from before stays.
    QTest::newRow("stored earlier, update fails")
        << QStringList{A}
        << QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON BarcodeScanTable "
                          "BEGIN SELECT RAISE(ABORT, 'read only'); END")
        << true << name << order << QStringList{A} << QString()
        << QStringList{QStringLiteral("<数据库中的SN码=%1的信息更新失败>").arg(A)} << "r" << 0
        << QStringList{A} << true;
    QTest::newRow("new, update ticked")
        << QStringList() << QString() << true << name << order << QStringList{A} << QString()
        << QStringList{ok(A), kAdded} << "nn" << 1 << QStringList{A} << true;
    // The database's text is outside text: it shows as it is, never as markup.
    QTest::newRow("insert fails")
        << QStringList()
        << QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BarcodeScanTable "
                          "BEGIN SELECT RAISE(ABORT, '<b>disk</b> full'); END")
        << false << name << order << QStringList{A} << QString()
        << QStringList{QStringLiteral("时间 14:05:09: CF84H7792 录入失败：<b>disk</b> full*")}
        << "r" << 0 << QStringList() << true;
    // Without a registrar the scan ends at the box: no history line, no row and no lock, so the
    // missing name can still be filled in.
    QTest::newRow("no registrar")
        << QStringList() << QString() << false << QString() << order << QStringList{A}
        << QStringLiteral("错误！请填写扫描者或者领货者姓名，再继续操作!") << QStringList()
        << "" << 0 << QStringList() << false;
    // Three characters are refused here and four are accepted in the next row, which pins the
    // limit from both sides.
    QTest::newRow("order of three")
        << QStringList() << QString() << false << name << QStringLiteral("P01")
        << QStringList{A} << QStringLiteral("错误！请填入正确订单号！") << QStringList() << ""
        << 0 << QStringList() << false;
    QTest::newRow("order of four")
        << QStringList() << QString() << false << name << QStringLiteral("P012")
        << QStringList{A} << QString() << QStringList{ok(A)} << "n" << 1 << QStringList{A}
        << true;
    // The message repeats what was typed, and the entries stay open because no complete number
    // arrived.
    QTest::newRow("incomplete number")
        << QStringList() << QString() << false << name << order
        << QStringList{QStringLiteral("CF84")} << QString()
        << QStringList{QStringLiteral("时间 14:05:09: CF84 不是完整的序列号，未录入")} << "r" << 0
        << QStringList() << false;
    // None of the nine characters gets into the field, so the second line names an empty number,
    // hence its two spaces in a row. The refused characters share a single line.
    QTest::newRow("lower case")
        << QStringList() << QString() << false << name << order << QStringList{A.toLower()}
        << QString()
        << QStringList{QStringLiteral("时间 14:05:09: 输入被拒绝*"),
                       QStringLiteral("时间 14:05:09:  不是完整的序列号，未录入")}
        << "rr" << 0 << QStringList() << false;
    // The field drops what it refuses and keeps the rest. Of CZ84H7792 it takes C, refuses Z, 8
    // and 4, takes H, 7 and 7, and refuses 9 and 2. That leaves CH77, which is too short.
    QTest::newRow("wrong barcode")
        << QStringList() << QString() << false << name << order
        << QStringList{QStringLiteral("CZ84H7792")} << QString()
        << QStringList{QStringLiteral("时间 14:05:09: 输入被拒绝*"),
                       QStringLiteral("时间 14:05:09: CH77 不是完整的序列号，未录入")}
        << "rr" << 0 << QStringList() << false;
}

void TestRegistration::scans()
{
    QFETCH(QStringList, storedBefore);
    QFETCH(QString, trigger);
    QFETCH(bool, update);
    QFETCH(QString, scanner);
    QFETCH(QString, order);
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    QFETCH(QStringList, lines);
    QFETCH(QString, colours);
    QFETCH(int, count);
    QFETCH(QStringList, rows);
    QFETCH(bool, locked);

    RecordsRig rig;
    // These rows go in through the database class and not through the scan field, so the numbers
    // are in the table but unknown to this run.
    for (const QString &sn : storedBefore) {
        QString error;
        QVERIFY(rig.db.database().insertOneData(sn, "Ka420", "Vantor", "消费者", kEarlierDay,
                                                "Old", "", "", "PO-0001", error));
    }
    // Set up after the earlier rows, because a trigger on INSERT would refuse those as well.
    if (!trigger.isEmpty())
        rig.db.execute(trigger);
    rig.open();
    rig.widget<QCheckBox>("update_data_checkBox")->setChecked(update);
    rig.fillRegistration(scanner, order);

    DialogScript dialogs;
    if (!box.isEmpty())
        dialogs.expect(OrvDialogs::Kind::Information, box);
    for (const QString &text : typed)
        rig.scan(text);
    QVERIFY(dialogs.waitUntilDone());

    const QStringList shown = rig.historyLines();
    // A difference in size ends the test here, so the loop can't index past the end of the shorter
    // list.
    QCOMPARE(shown.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        // The star is a mark of the data table and not part of the line: chopped(1) takes it off,
        // and the rest must be a prefix. It serves where the end of a line isn't fixed here, such
        // as after the database's error text.
        if (lines[i].endsWith(QLatin1Char('*')))
            QVERIFY2(shown[i].startsWith(lines[i].chopped(1)), qPrintable(shown[i]));
        else
            QCOMPARE(shown[i], lines[i]);
    }
    QCOMPARE(rig.historyColours(), colours);
    QCOMPARE(rig.widget<QLabel>("product_count")->text(), QString::number(count));
    // The label and the controller's number are compared separately, so a label that isn't
    // refreshed is noticed.
    QCOMPARE(rig.window->recordController()->scanCount(), count);
    QCOMPARE(rig.widget<QCheckBox>("infoLock_checkBox")->isChecked(), locked);

    // Sorting by rowid gives the order of insertion, which is how the expected rows are listed.
    QStringList stored;
    for (const QVariant &v :
         rig.db.column(QStringLiteral("SELECT SNNumber FROM BarcodeScanTable ORDER BY rowid")))
        stored << v.toString();
    QCOMPARE(stored, rows);
    // Whatever happened, what was typed stays, selected for the next scan.
    auto *edit = rig.widget<QLineEdit>("barcodeEdit");
    // If the selected text equals the whole text, everything is selected and the first key of the
    // next scan replaces it. Where all characters were refused, both are empty.
    QCOMPARE(edit->selectedText(), edit->text());
    // A counted scan starts the export range at the time it stored.
    if (count > 0) {
        // A is typed in each counted case, so its row can be checked for all of them. The stored
        // time must be 1588514709, also where the row was written with kEarlierDay before.
        const quint32 now = RecordsRig::startMoment().toSecsSinceEpoch();
        QCOMPARE(rig.window->recordController()->firstScanTime(), now);
        QCOMPARE(rig.db.scalar(QStringLiteral("SELECT ScanTime FROM BarcodeScanTable WHERE "
                                              "SNNumber = ?"),
                               {A}).toUInt(),
                 now);
    } else {
        // Zero means that no range has begun. It stays zero after a scan that failed or brought
        // only the hint.
        QCOMPARE(rig.window->recordController()->firstScanTime(), 0u);
    }
}

void TestRegistration::inputMethodTextIsRefused()
{
    // A scanner left in a Chinese input mode delivers full-width characters
    // through the input method, not as key presses.
    RecordsRig rig;
    rig.open();
    rig.fillRegistration();
    auto *edit = rig.widget<QLineEdit>("barcodeEdit");
    edit->setFocus();
    // The characters arrive as a commit string, so no key press carries them and a check of key
    // presses alone would miss them. The full-width Ｃ is a different character from the ASCII C.
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("ＣＦ８４"));
    QCoreApplication::sendEvent(edit, &event);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(rig.historyColours(), QStringLiteral("r"));
    // For an empty history value(0) gives an empty string, so the check fails where an index would
    // read past the end.
    QVERIFY(rig.historyLines().value(0).contains(QStringLiteral("输入被拒绝")));
    QCOMPARE(rig.db.rowCount(QStringLiteral("BarcodeScanTable")), 0);
}

void TestRegistration::firstScanLocksTheEntries()
{
    RecordsRig rig;
    rig.open();
    rig.fillRegistration();
    rig.scan(A);
    auto *lock = rig.widget<QCheckBox>("infoLock_checkBox");
    QVERIFY(lock->isChecked());
    // The caption names what the next click does: unlock while the entries are locked, lock while
    // they are open.
    QCOMPARE(lock->text(), QStringLiteral("解锁信息"));
    for (const char *name :
         {"seller_comboBox", "productmodel_comboBox", "distributor_comboBox", "contryReginEdit",
          "ScannerInput", "noteEdit", "seller_add_pushButton", "distrubutor__add_pushbutton",
          "product_add_pushButton", "order_number_lineEdit"})
        QVERIFY2(!rig.widget(name)->isEnabled(), name);
    // Scanning has to go on under the lock, so the scan field, the update choice, the reset and
    // the export stay usable.
    for (const char *name : {"barcodeEdit", "update_data_checkBox", "clear_count", "export_excel"})
        QVERIFY2(rig.widget(name)->isEnabled(), name);
    lock->setChecked(false);
    QCOMPARE(lock->text(), QStringLiteral("锁定信息"));
    QVERIFY(rig.widget("ScannerInput")->isEnabled());
}

void TestRegistration::clearingTheCountRestartsTheRange()
{
    RecordsRig rig;
    rig.open();
    rig.fillRegistration();
    rig.scan(A);
    const quint32 first = rig.window->recordController()->firstScanTime();

    // One minute later, so that the reset line reads 14:06:09 and can be told from the scan at
    // 14:05:09.
    RecordsClock::setNow(RecordsRig::startMoment().addSecs(60));
    QTest::mouseClick(rig.widget<QPushButton>("clear_count"), Qt::LeftButton);
    QCOMPARE(rig.widget<QLabel>("product_count")->text(), QStringLiteral("0"));
    QCOMPARE(rig.historyLines().last(), QStringLiteral("时间 14:06:09==>此处清零了一次"));
    QCOMPARE(rig.historyColours().back(), QLatin1Char('r'));

    rig.scan(A); // already in this run: neither counted nor a new range
    // The reset sets the count to 0 but doesn't forget the numbers seen in this run, so A is still
    // a repeat. The start of the range keeps its old value until a scan is counted again.
    QCOMPARE(rig.window->recordController()->scanCount(), 0);
    QCOMPARE(rig.window->recordController()->firstScanTime(), first);

    RecordsClock::setNow(RecordsRig::startMoment().addSecs(120));
    rig.scan(B);
    QCOMPARE(rig.window->recordController()->scanCount(), 1);
    // The first counted scan after the reset begins the new range: 1588514709 + 120 = 1588514829.
    // The moment of the reset itself, at + 60, plays no part.
    QCOMPARE(rig.window->recordController()->firstScanTime(), first + 120);
}

void TestRegistration::addedNamesAreNotDoubled()
{
    RecordsRig rig;
    rig.open();
    auto *seller = rig.widget<QComboBox>("seller_comboBox");
    const int before = seller->count();
    DialogScript dialogs;
    // Four answers for the four clicks below, used in order: a name already in the list, a new
    // one, a cancelled prompt, and an accepted prompt with no text. Only the second may add an
    // entry.
    dialogs.expect(OrvDialogs::Kind::TextInput, QStringLiteral("销售方:(例如：Kessar智能科技)"),
                   DialogScript::accepted(QStringLiteral("Vantor")))
        .expect(OrvDialogs::Kind::TextInput, QString(),
                DialogScript::accepted(QStringLiteral("新客户 Ltd")))
        .expect(OrvDialogs::Kind::TextInput, QString(), DialogScript::cancelled())
        .expect(OrvDialogs::Kind::TextInput, QString(), DialogScript::accepted(QString()));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(rig.widget<QPushButton>("seller_add_pushButton"), Qt::LeftButton);
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(seller->count(), before + 1);
    // The new name is selected at once, and neither the cancelled nor the empty answer changes
    // that.
    QCOMPARE(seller->currentText(), QStringLiteral("新客户 Ltd"));
    QCOMPARE(seller->findText(QStringLiteral("Vantor")), 0);
}

void TestRegistration::settingsRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ascii") << QStringLiteral("Ka420 Pro");
    // A CJK character followed by hex digits must not run into one escape.
    QTest::newRow("cjk then hex digits") << QStringLiteral("中国ab12");
    QTest::newRow("cjk then digits") << QStringLiteral("东京7F 分店");
    QTest::newRow("empty") << QString();
}

void TestRegistration::settingsRoundTrip()
{
    QFETCH(QString, name);
    {
        // The first window lives only in this block, so the second one learns the values from the
        // settings file and not from a window that is still open.
        RecordsRig rig;
        rig.open();
        DialogScript dialogs;
        if (!name.isEmpty()) {
            dialogs.expect(OrvDialogs::Kind::TextInput, QString(), DialogScript::accepted(name));
            QTest::mouseClick(rig.widget<QPushButton>("product_add_pushButton"), Qt::LeftButton);
            QVERIFY(dialogs.waitUntilDone());
        }
        rig.widget<QLineEdit>("contryReginEdit")->setText(name);
        rig.widget<QLineEdit>("ScannerInput")->setText(name);
        // With an empty name the note is " note", so that row also shows that a leading space
        // survives the file.
        rig.widget<QLineEdit>("noteEdit")->setText(name + QStringLiteral(" note"));
        rig.window->close();
    }
    RecordsRig rig;
    rig.open();
    QCOMPARE(rig.widget<QLineEdit>("contryReginEdit")->text(), name);
    QCOMPARE(rig.widget<QLineEdit>("ScannerInput")->text(), name);
    QCOMPARE(rig.widget<QLineEdit>("noteEdit")->text(), name + QStringLiteral(" note"));
    auto *product = rig.widget<QComboBox>("productmodel_comboBox");
    // Without an added product the list has its four defaults and one of them is selected. An
    // added name makes five, and it is selected again in the new window.
    QCOMPARE(product->currentText(), name.isEmpty() ? QStringLiteral("Ka420") : name);
    QCOMPARE(product->count(), name.isEmpty() ? 4 : 5);
}

void TestRegistration::defaultsRemovedByHandComeBackAfterStoredRows()
{
    {
        // The block destroys the QSettings object, which writes pending changes to the file,
        // before the window opens and reads it.
        QSettings settings(QStringLiteral("configs.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("SELLER_NAME_LIST"),
                          QStringList{QStringLiteral("Own Shop"), QStringLiteral("Quillan")});
    }
    RecordsRig rig;
    rig.open();
    auto *seller = rig.widget<QComboBox>("seller_comboBox");
    QStringList items;
    for (int i = 0; i < seller->count(); ++i)
        items << seller->itemText(i);
    // The stored names come first, in their stored order, followed by the three defaults that the
    // file lacked, and no name appears twice. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(items, (QStringList{"Own Shop", "Quillan", "Vantor", "Merrow电子商务",
                                 "Kessar智能科技"}));
    // Defaults: the last seller is the maker's own shop.
    QCOMPARE(seller->currentText(), QStringLiteral("Kessar智能科技"));
    QCOMPARE(rig.widget<QComboBox>("distributor_comboBox")->currentText(),
             QStringLiteral("消费者"));
}

void TestRegistration::unknownLastSellerLeavesTheFirstItem()
{
    // The unnamed object is destroyed at the end of the statement, so the value is written before
    // the window opens.
    QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("LAST_SELLER_NAME"), QStringLiteral("Gone Ltd"));
    RecordsRig rig;
    rig.open();
    // A name that isn't in the list has no index, and selecting -1 would leave the box blank. The
    // first item must be selected instead.
    QCOMPARE(rig.widget<QComboBox>("seller_comboBox")->currentIndex(), 0);
}

QTEST_MAIN(TestRegistration)
#include "tst_registration.moc"

/*
 * Drives the read button of the repair tab against emulated devices and checks what reaches the
 * form, the message boxes and the database. Each test builds the same chain: an EmulatorFixture
 * supplies the devices, a RecordsRig owns the window and its database, and a LinkFixture works on
 * that same database. The rig is given the link's gimbal before open() is called. Connecting takes
 * time, so a test first waits for the link to reach a given state and then clicks. Expected
 * dialogs are queued on a DialogScript before the click that raises them.
 */
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "linkfixture.h"
#include "recordsrig.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "records/pairgimbalcontroller.h"

#include <QPushButton>
#include <QTabWidget>

// "读取" against emulated devices on pseudo-terminals, with the real link, a
// real QSerialPort and the records window on a real SQLite file: only a
// serial number reported over the current connection is taken.
class TestRepairDevice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, so settings left in
    // configs.ini in the working directory do not reach the next one.
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }

    void readTakesOnlyTheCurrentConnectionsNumber();
    void unansweredOrMalformedNumberIsNotTaken_data();
    void unansweredOrMalformedNumberIsNotTaken();
    void readAsksBeforeReplacingUnsavedInput_data();
    void readAsksBeforeReplacingUnsavedInput();
};

namespace {

constexpr int kFound = 4000; // ms: plenty for detection and the handshake
// Matched as a part of the message, so the words around it may change.
const QString kNoNumber = QStringLiteral("没有报告序列号");

void click(RecordsRig &rig, const char *name)
{
    QTest::mouseClick(rig.widget<QPushButton>(name), Qt::LeftButton);
}

// Without expectedBox no dialog is queued, for reads that should go through silently. A failing
// QVERIFY here leaves only this helper; the calling test carries on with its own checks.
void pressRead(RecordsRig &rig, const QString &expectedBox = QString())
{
    DialogScript dialogs;
    if (!expectedBox.isEmpty())
        dialogs.expectContaining(OrvDialogs::Kind::Information, expectedBox);
    click(rig, "read_current_device_sn_pushButton");
    QVERIFY(dialogs.isDone());
}

} // namespace

void TestRepairDevice::readTakesOnlyTheCurrentConnectionsNumber()
{
    EmulatorFixture emulators;
    EmulatorDevice &focus = emulators.addDevice(QStringLiteral("focus"));
    focus.identity().deviceType = 18;
    focus.identity().category = 2;
    focus.identity().serialDate = QByteArray::fromHex("2b0c01170000"); // ZL98X9999
    EmulatorDevice &gimbal = emulators.addDevice(QStringLiteral("gimbal"));
    gimbal.identity().serialDate = QByteArray::fromHex("14051003041a"); // another date

    RecordsRig rig;
    LinkFixture f(&rig.db.database());
    rig.gimbal = &f.gimbal;
    rig.open();
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
    auto *sn = rig.widget<QLineEdit>("repairBarcodeEdit");

    // The focus motor reports its number: "读取" takes it.
    f.link.startDetectDeviceTimer();
    // Detection is already running when the device appears, so the running scan has to find it.
    QVERIFY(focus.plugIn(emulators.pathOf(QStringLiteral("focus"))));
    // QTRY keeps the event loop turning while it polls; a plain comparison would look before the
    // reply could be handled.
    QTRY_COMPARE_WITH_TIMEOUT(f.gimbal.focusSNNumber(), QStringLiteral("ZL98X9999"), kFound);
    pressRead(rig);
    QCOMPARE(sn->text(), QStringLiteral("ZL98X9999"));

    // Unplugged, its number outlives the link but is not taken again.
    sn->clear();
    focus.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!f.gimbal.isConnect(), kFound);
    // The old number must still be held here. Only then does the empty field below show that the
    // lost connection, and not a missing number, stops the read.
    QCOMPARE(f.gimbal.focusSNNumber(), QStringLiteral("ZL98X9999"));
    pressRead(rig, kNoNumber);
    QVERIFY(sn->text().isEmpty());

    // A gimbal of another date: its own number, not the stale one.
    QVERIFY(gimbal.plugIn(emulators.pathOf(QStringLiteral("gimbal"))));
    // The link can be connected while the number is still empty, so both are awaited.
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect() && !f.gimbal.snNumber().isEmpty(), kFound);
    // Kept as a copy, because the checks after unplugging need it as well.
    const QString gimbalNumber = f.gimbal.snNumber();
    QVERIFY(gimbalNumber != QStringLiteral("ZL98X9999"));
    pressRead(rig);
    QCOMPARE(sn->text(), gimbalNumber);
    // The link recorded the device it met.
    QCOMPARE(rig.db.scalar("SELECT COUNT(*) FROM ProductionSNTable WHERE SNNumber = ?", {gimbalNumber}).toInt(), 1);

    // Unplugged between reading and saving: the form still holds the number.
    gimbal.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!f.gimbal.isConnect(), kFound);
    // The code typed into the verification field below is the one hashed here, so this has to
    // precede the save. The temporary QSettings is destroyed at the end of the statement, which
    // writes the value to the file.
    QSettings(OrvConfig::filePath(), QSettings::IniFormat)
        .setValue(QLatin1String(OrvSettingKeys::RepairerCode), OrvConfig::hashSecret(QStringLiteral("1234"), "s", 1));
    rig.widget<QLineEdit>("repairComeFromEdit")->setText(QStringLiteral("张三"));
    rig.widget<QLineEdit>("repairerNameEdit")->setText(QStringLiteral("李四"));
    rig.widget<QLineEdit>("repairworkingTime_lineEdit")->setText(QStringLiteral("30"));
    rig.widget<QLineEdit>("repairRepairerVerification_lineEdit")->setText(QStringLiteral("1234"));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("新增/更新维修记录成功"));
    click(rig, "repair_success_pushButton");
    QVERIFY(dialogs.isDone());
    QCOMPARE(rig.db.scalar("SELECT SNNumber FROM RepairDeviceTable").toString(), gimbalNumber);
}

void TestRepairDevice::unansweredOrMalformedNumberIsNotTaken_data()
{
    QTest::addColumn<bool>("withheld");
    QTest::addColumn<QByteArray>("date");
    // Both rows end with a connected link that has no number: one device never reports it, the
    // other reports an impossible date. The dates differ in the third byte alone, 0x11 against
    // 0x5f, which is 95.
    QTest::newRow("reply withheld") << true << QByteArray::fromHex("14051103041a");
    QTest::newRow("day byte 95") << false << QByteArray::fromHex("14055f03041a");
}

void TestRepairDevice::unansweredOrMalformedNumberIsNotTaken()
{
    QFETCH(bool, withheld);
    QFETCH(QByteArray, date);
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("gimbal"));
    device.identity().serialDate = date;
    device.faults().withholdSerialNumber = withheld;

    RecordsRig rig;
    LinkFixture f(&rig.db.database());
    rig.gimbal = &f.gimbal;
    rig.open();
    // With a number already in the field, the last check can tell "left alone" from "cleared".
    rig.widget<QLineEdit>("repairBarcodeEdit")->setText(QStringLiteral("CE82"));

    f.link.startDetectDeviceTimer();
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("gimbal"))));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    // Right after connecting, an empty number would prove nothing. The test therefore waits for a
    // frame at the device and then until the link has read all the answers.
    QVERIFY(waitForFrame(device, 0x14, 0x08, kFound));
    // Whatever the device answered has been handled once a later frame is.
    QVERIFY(f.linkHasReadAll(device));
    QVERIFY(f.gimbal.snNumber().isEmpty());

    pressRead(rig, kNoNumber);
    QCOMPARE(rig.widget<QLineEdit>("repairBarcodeEdit")->text(), QStringLiteral("CE82"));
}

void TestRepairDevice::readAsksBeforeReplacingUnsavedInput_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("discard") << true;
    QTest::newRow("keep") << false;
}

void TestRepairDevice::readAsksBeforeReplacingUnsavedInput()
{
    QFETCH(bool, discard);
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("gimbal"));
    RecordsRig rig;
    LinkFixture f(&rig.db.database());
    rig.gimbal = &f.gimbal;
    rig.open();
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("gimbal"))));

    auto *sn = rig.widget<QLineEdit>("repairBarcodeEdit");
    sn->setText(QStringLiteral("DF71P5843"));
    // Sent as key events because setText() emits no textEdited() and leaves isModified() false;
    // this text has to count as the user's own input.
    QTest::keyClicks(rig.widget<QLineEdit>("repairComeFromEdit"), QStringLiteral("typed"));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Question, QString(),
                   DialogScript::button(discard ? QMessageBox::Discard : QMessageBox::Cancel));
    click(rig, "read_current_device_sn_pushButton");
    QVERIFY(dialogs.isDone());
    // Discard replaces the whole form: the number becomes the device's and the typed text is gone.
    // Cancel keeps DF71P5843 and "typed", so nothing may change before the question is answered.
    QCOMPARE(sn->text(), discard ? f.gimbal.snNumber() : QStringLiteral("DF71P5843"));
    QCOMPARE(rig.widget<QLineEdit>("repairComeFromEdit")->text(),
             discard ? QString() : QStringLiteral("typed"));
}

// The Q_OBJECT class is declared in a .cpp, so its moc output is included below; without it the
// class has no meta-object and the test does not link.
QTEST_MAIN(TestRepairDevice)
#include "tst_repairdevice.moc"

#include "emulatorfixture.h"
#include "linkfixture.h"
#include "recordsrig.h"
#include "database/productiontime.h"
#include "dialogs/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

// The records window beside the live serial link: while an export's
// directory dialog is open (its event loop running), a device plugged in on a
// pseudo-terminal is still found and recorded, the window adds nothing to the
// link's traffic, and the device's serial number pasted into the query tab
// gives its production date.
class TestRecordsWithDevice : public QObject
{
    Q_OBJECT

private slots:
    void deviceIsRecordedWhileAnExportDialogWaits();
};

void TestRecordsWithDevice::deviceIsRecordedWhileAnExportDialogWaits()
{
    RecordsRig rig;
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(&rig.db.database());
    rig.window = std::make_unique<BarcodeWindow>(&rig.db.database(), &f.gimbal, &f.port);
    f.link.startDetectDeviceTimer();

    QTemporaryDir out;
    QString connectedDuringDialog;
    OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
        OrvDialogs::Answer a;
        if (r.kind == OrvDialogs::Kind::ItemChoice) {
            a.text = QStringLiteral("文本txt类型");
        } else if (r.kind == OrvDialogs::Kind::ExistingDirectory) {
            // The user looks for a folder; meanwhile the device is plugged in.
            if (device.plugIn(emulators.pathOf(QStringLiteral("dev"))))
                (void)QTest::qWaitFor([&] { return !f.gimbal.snNumber().isEmpty(); }, 10000);
            connectedDuringDialog = f.gimbal.snNumber();
            a.text = out.path();
        } else {
            a.accepted = false;
        }
        return a;
    });
    QTest::mouseClick(rig.widget<QPushButton>("export_query_data_pushButton"), Qt::LeftButton);
    OrvDialogs::setResponder({});

    const QString sn = QStringLiteral("CE82O6954"); // the emulator's date bytes
    QCOMPARE(connectedDuringDialog, sn);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 1);
    QCOMPARE(rig.db.scalar(QStringLiteral("SELECT COUNT(*) FROM ProductionSNTable WHERE "
                                          "SNNumber = ?"),
                           {sn}).toInt(),
             1);
    // Only the link spoke to the device: its connect and serial-number commands.
    for (const EmulatorFrame &frame : device.receivedFrames())
        QVERIFY2(frame.cmd == 0x00 || frame.cmd == 0x14, qPrintable(QString::number(frame.cmd)));

    QApplication::clipboard()->setText(f.gimbal.snNumber());
    QTest::mouseClick(rig.widget<QPushButton>("pushButton_paste_sn_number"), Qt::LeftButton);
    QTest::mouseClick(rig.widget<QPushButton>("pushButton_search_product_create_date"),
                      Qt::LeftButton);
    QCOMPARE(rig.widget<QLabel>("label_product_create_date")->text(),
             QStringLiteral("2020/5/17 14:30:45"));
    QCOMPARE(decodeProductionTime(sn), QStringLiteral("2020/5/17 14:30:45"));
    rig.window.reset();
}

QTEST_MAIN(TestRecordsWithDevice)
#include "tst_recordswithdevice.moc"

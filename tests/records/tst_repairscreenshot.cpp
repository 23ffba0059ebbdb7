/*
 * Draws the records windows in fixed states and compares each picture with a stored one.
 * pictures_data() crosses two languages with six scenes; pictures() sets the language, fills a new
 * database, opens the window, brings the scene about and grabs either the window or the material
 * dialog. A scene's name selects the branch that sets it up and also forms part of the reference
 * file's name, so renaming a scene means renaming its pictures. The same holds for data: changing
 * a row or a typed value changes what is drawn.
 */
#include "imagedifference.h"
#include "recordsrig.h"

#include "app/orvapplication.h"
#include "app/theme/fontsubstitutions.h"
#include "records/orvinputdialog.h"
#include "records/pairgimbalcontroller.h"

#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

// The repair tab (empty and filled), both query pages with results and both
// pages of the material dialog, drawn on a virtual X display in English and
// Japanese and compared with reference pictures. Renew the references as for
// the other records pictures: run with ORV_SCREENSHOT_OUTPUT set, look at the
// pictures written there, copy them to tests/ui/reference.
class TestRepairScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictures_data();
    void pictures();
};

void TestRepairScreenshot::initTestCase()
{
    // A QSKIP in initTestCase() skips all the test functions, so no picture is compared on another
    // platform, where drawing would differ.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");
    // Done once, before the first window is built, so that each picture uses the same fonts.
    installFontSubstitutions();
}

void TestRepairScreenshot::pictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scene");
    // Gives 2 x 6 = 12 rows with names such as "repair_empty, en".
    for (const char *language : {"en", "ja_JP"}) {
        for (const char *scene : {"repair_empty", "repair_filled", "production_query",
                                  "repair_query", "material_add", "material_delete"})
            QTest::addRow("%s, %s", scene, language) << QString::fromLatin1(language)
                                                     << QString::fromLatin1(scene);
    }
}

void TestRepairScreenshot::pictures()
{
    QFETCH(QString, language);
    QFETCH(QString, scene);
    orvApp()->setLanguage(language); // the forms are translated when they are built

    RecordsRig rig;
    // All scenes get the same rows, repair_empty too: its form is blank because no number is
    // entered, not because the tables are.
    rig.db.execute("INSERT INTO ProductionSNTable(SNNumber, Version, Product, ProductionTime)"
                   " VALUES ('CE82O6954', 'V1.2.67', 'Ka420', 1588500000),"
                   " ('DF71P5843', 'V1.2.60', 'Ka430', 1588400000)");
    rig.db.execute("INSERT INTO RepairDeviceTable(SNNumber, RepairProduct, RepairGimbalComeFrom,"
                   " RepairTestState, RepairerName, RepairCheckerName, RepairProblem, RepairContent,"
                   " RepairReceivedDateTime, RepairCompletedDateTime, RepairPrice,"
                   " RepairWorkingTimeMinute) VALUES ('CE82O6954', 'Ka420', '张三', '外壳破损',"
                   " '李四', '未检', '不开机', '换电池', 1588325400, 1588500000, 12.5, 45),"
                   " ('DF71P5843', 'Ka430', '王五', '正常', '李四', '赵六', '抖动', '校准',"
                   " 1588225400, 1588400000, 0, 20)");
    BarcodeWindow &window = rig.open();
    // The material scenes change this to the dialog further down.
    QWidget *shown = &window;
    auto *tabs = rig.widget<QTabWidget>("tabWidget");
    OrvInputDialog *dialog = window.repairController()->materialDialog();
    QList<RepairMaterial> lines;
    // The first element spells out the tuple type; the second is a bare braced list and is
    // converted to it.
    for (const auto &[name, count, price] :
         {std::tuple<const char *, quint32, float>{"18650电池", 2, 12.5f}, {"俯仰电机", 1, 80.0f}}) {
        RepairMaterial m;
        m.RepairMaterialName = QString::fromUtf8(name);
        m.RepairMaterialCount = count;
        m.RepairMaterialPrice = price;
        lines << m;
    }

    // "repair_query" also starts with "repair_" but belongs to the query tab, so it is kept out
    // here and falls to the next branch.
    if (scene.startsWith(QLatin1String("repair_")) && scene != QLatin1String("repair_query")) {
        tabs->setCurrentIndex(2);
        if (scene == QLatin1String("repair_filled")) {
            // Entering the number loads the stored record, so it comes first; otherwise the load
            // could overwrite the values set below, such as the checker 赵六 in place of the stored
            // 未检.
            rig.widget<QLineEdit>("repairBarcodeEdit")->setText(QStringLiteral("CE82O6954"));
            dialog->setMaterialList(lines);
            rig.widget<QLineEdit>("repairCheckerNameEdit")->setText(QStringLiteral("赵六"));
            rig.widget<QLineEdit>("repair_total_price_lineEdit")->setText(QStringLiteral("12.5"));
        }
    } else if (scene.endsWith(QLatin1String("_query"))) {
        tabs->setCurrentIndex(3);
        // One flag picks both the button and the inner page, so the page shown is the one that was
        // queried.
        const bool production = scene == QLatin1String("production_query");
        QTest::mouseClick(rig.widget<QPushButton>(production ? "pro_query_condition_pushButton"
                                                             : "repair_query_condition_pushButton"),
                          Qt::LeftButton);
        rig.widget<QTabWidget>("tabWidget_2")->setCurrentIndex(production ? 0 : 1);
    } else {
        dialog->setMaterialList(lines);
        // Looked up from the dialog, since the main window has a tabWidget of the same name.
        auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        pages->setCurrentIndex(scene == QLatin1String("material_add") ? 0 : 1);
        if (scene == QLatin1String("material_add")) {
            dialog->findChild<QLineEdit *>(QStringLiteral("repair_dialog_material_name_lineEdit"))
                ->setText(QStringLiteral("云台臂"));
            dialog->findChild<QLineEdit *>(QStringLiteral("repair_dialog_material_count_lineEdit_2"))
                ->setText(QStringLiteral("3"));
            dialog->findChild<QLineEdit *>(QStringLiteral("repair_dialog_material_everyPrice_lineEdit_3"))
                ->setText(QStringLiteral("12.5"));
        } else {
            dialog->findChild<QLineEdit *>(QStringLiteral("delete_material_number_lineEdit"))
                ->setText(QStringLiteral("2"));
        }
        shown = dialog;
    }

    const QImage shot = grabShown(shown);
    QVERIFY(!shot.isNull());
    // Scene repair_empty in ja_JP gives records_repair_empty_ja_JP.png.
    const QString reference = QStringLiteral("records_%1_%2.png").arg(scene, language);
    // Empty when the pictures agree; otherwise the text becomes the failure message.
    const QString mismatch =
        screenshotMismatch(shot, QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (shown == dialog)
        dialog->hide();
}

// Written by hand because orvApp() needs an OrvApplication, while QTEST_MAIN would create a plain
// QApplication. It has to exist before any widget does.
int main(int argc, char **argv)
{
    OrvApplication application(argc, argv);
    TestRepairScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_repairscreenshot.moc"

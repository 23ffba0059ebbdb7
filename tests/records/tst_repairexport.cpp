/*
 * Checks the tab-separated text written for repair and production records, first from the writers
 * alone and then through the window's buttons. The writer tests pass beans to RecordsExport
 * through written(), which collects the bytes in memory, and compare them with texts put together
 * from constants. The button tests insert rows into the rig's database, have the window load or
 * query them, click export and read the file back from a temporary directory. The values in
 * repair(), kRecordCells and the row inserted for the repair tab are the same, so they have to be
 * changed together.
 */
#include "dialogscript.h"
#include "recordsrig.h"
#include "textexportscript.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "records/repairexport.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

// The repair ("维修表单-") and production ("生产日志-") files byte for byte
// against hand-written texts, and both written from the window's buttons.
class TestRepairExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }

    void repairFile_data();
    void repairFile();
    void productionFile();
    void repairTabExportsTheStoredRecordThenShowsIt();
    void repairQueryPageExportsTheHeldResult();
    void productionPageExportsTheHeldResult();
    void unopenableFileIsReported();
};

namespace {

// Thirteen record captions, then six groups of five material captions, 43 in all, each followed by
// a tab, even the last. The number of groups is fixed, so the cells of a seventh material run on
// past the captions.
const QByteArray kCaptions =
    "序号\t序列号\t产品类型\t维修来源\t收到时云台状况\t维修者\t质量审核\t用户要求/描述\t维修内容\t"
    "收到机器的时间\t维修完成时间\t维修参考定价\t维修工时/(分钟)\t"
    "序号\t物料名称\t数量\t单价\t合计\t序号\t物料名称\t数量\t单价\t合计\t"
    "序号\t物料名称\t数量\t单价\t合计\t序号\t物料名称\t数量\t单价\t合计\t"
    "序号\t物料名称\t数量\t单价\t合计\t序号\t物料名称\t数量\t单价\t合计\t\n";

// Each call gives the same Id_R, so a test with several records can show that the number at the
// start of a line is the position in the list and not the id.
RepairInfoBean repair(const QString &sn, float price = 12.5f)
{
    RepairInfoBean r;
    r.Id_R = 1;
    r.SNNumber = sn;
    r.RepairProduct = QStringLiteral("Ka420");
    r.RepairGimbalComeFrom = QStringLiteral("张三");
    r.RepairTestState = QStringLiteral("外壳破损");
    r.RepairerName = QStringLiteral("李四");
    r.RepairCheckerName = QStringLiteral("未检");
    r.RepairProblem = QStringLiteral("不开机");
    r.RepairContent = QStringLiteral("换电池");
    r.RepairReceivedDateTime = 1588325400;  // 2020/05/01 09:30:00 UTC
    r.RepairCompletedDateTime = 1588514709; // 2020/05/03 14:05:09 UTC
    r.RepairPrice = price;
    r.RepairWorkingTimeMinute = 45;
    return r;
}

// All cells of a repair() record after its line number. It begins with the tab behind that number
// and ends with the tab before the first material, so tests put the number in front and add either
// material cells or a line end.
const QByteArray kRecordCells = "\tCE82O6954\tKa420\t张三\t外壳破损\t李四\t未检\t不开机\t换电池\t"
                                "2020/05/01 09:30:00\t2020/05/03 14:05:09\t12.5(元)\t45(分钟)\t";

RepairMaterial material(const QString &name, quint32 count, float unitPrice)
{
    RepairMaterial m;
    // Not a value that any expected text contains: materials are numbered from 1 within their
    // record, so an id written by mistake would show up as 99.
    m.Id_M = 99;
    m.RepairMaterialName = name;
    m.RepairMaterialCount = count;
    m.RepairMaterialPrice = unitPrice;
    return m;
}

// Runs a writer on a stream over a byte array and returns exactly what it wrote. The callback
// finishes before this returns, so callers may capture their locals by reference.
QByteArray written(const std::function<void(QTextStream &)> &write)
{
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    // Qt 5 streams use the locale's codec by default, which would make the Chinese text depend on
    // the machine; the expected bytes are UTF-8.
    out.setCodec("UTF-8");
    write(out);
    // The stream buffers its output, and its destructor would flush only after the return value
    // has been made.
    out.flush();
    return bytes;
}

} // namespace

void TestRepairExport::repairFile_data()
{
    QTest::addColumn<QList<RepairInfoBean>>("repairs");
    QTest::addColumn<QList<QList<RepairMaterial>>>("materials");
    QTest::addColumn<QByteArray>("expected");

    const QString sn = QStringLiteral("CE82O6954");
    QTest::newRow("no records: captions only") << QList<RepairInfoBean>()
                                               << QList<QList<RepairMaterial>>() << kCaptions;
    // The inner braces are one empty material list for the one record. In the next row the outer
    // list itself is empty, so the writer has to cope with a record that has no entry at its
    // index. Both give the same line, which keeps its trailing tab.
    QTest::newRow("no materials") << QList<RepairInfoBean>{repair(sn)}
                                  << QList<QList<RepairMaterial>>{{}}
                                  << kCaptions + "1" + kRecordCells + "\n";
    QTest::newRow("missing material entry counts as none")
        << QList<RepairInfoBean>{repair(sn)} << QList<QList<RepairMaterial>>()
        << kCaptions + "1" + kRecordCells + "\n";
    // The fifth cell of a material is count times unit price: 2 x 0.1 gives 0.2 and 3 x 0.1 gives
    // 0.3. The float rounding error of 0.1f must not show in the text. After the last material
    // comes the line end without a tab.
    QTest::newRow("two materials")
        << QList<RepairInfoBean>{repair(sn)}
        << QList<QList<RepairMaterial>>{{material(QStringLiteral("电池"), 2, 0.1f),
                                         material(QStringLiteral("电机"), 3, 0.1f)}}
        << kCaptions + "1" + kRecordCells + "1\t电池\t2\t0.1(元)\t0.2(元)\t2\t电机\t3\t0.1(元)\t0.3(元)\n";

    QList<RepairMaterial> seven;
    QByteArray sevenCells;
    // Builds the input and the expected cells side by side. With a count of 1 the total equals the
    // unit price, so i = 2 gives the cells 2, m2, 1, 2(元), 2(元). A tab joins the materials and the
    // seventh ends the line.
    for (int i = 1; i <= 7; ++i) {
        seven << material(QStringLiteral("m%1").arg(i), 1, float(i));
        sevenCells += QByteArray::number(i) + "\tm" + QByteArray::number(i) + "\t1\t"
            + QByteArray::number(i) + "(元)\t" + QByteArray::number(i) + "(元)"
            + (i < 7 ? "\t" : "\n");
    }
    QTest::newRow("seven materials") << QList<RepairInfoBean>{repair(sn)}
                                     << QList<QList<RepairMaterial>>{seven}
                                     << kCaptions + "1" + kRecordCells + sevenCells;

    // Only the middle record has a material, so a shift between the two lists would put it on the
    // wrong line. Each "\n" in the expected text closes one record and the digit after it opens
    // the next.
    QTest::newRow("three records, numbered, captions once")
        << QList<RepairInfoBean>{repair(sn), repair(sn), repair(sn)}
        << QList<QList<RepairMaterial>>{{}, {material(QStringLiteral("x"), 1, 1)}, {}}
        << kCaptions + "1" + kRecordCells + "\n2" + kRecordCells + "1\tx\t1\t1(元)\t1(元)\n3"
               + kRecordCells + "\n";

    RepairInfoBean money = repair(sn, 0);
    RepairInfoBean million = repair(sn, 1000000);
    RepairInfoBean zeroTimes = repair(sn);
    zeroTimes.RepairReceivedDateTime = 0;
    zeroTimes.RepairCompletedDateTime = 0;
    // replace() changes the array it is called on, so each record below works on its own copy and
    // the replacements do not add up.
    QByteArray cells = kRecordCells;
    // Amounts appear with six significant digits, the default of QTextStream: 1000000 becomes
    // 1e+06 and 3 x 1000000 becomes 3e+06, while 999999 would still be written in full. A price of
    // 0 and a time of 0 are written out as values, not left blank.
    QTest::newRow("price 0, one million, time 0")
        << QList<RepairInfoBean>{money, million, zeroTimes}
        << QList<QList<RepairMaterial>>{{}, {material(QStringLiteral("y"), 3, 1000000)}, {}}
        << kCaptions + "1" + QByteArray(cells).replace("12.5(元)", "0(元)") + "\n2"
               + QByteArray(cells).replace("12.5(元)", "1e+06(元)")
               + "1\ty\t3\t1e+06(元)\t3e+06(元)\n3"
               + QByteArray(cells)
                     .replace("2020/05/01 09:30:00", "1970/01/01 00:00:00")
                     .replace("2020/05/03 14:05:09", "1970/01/01 00:00:00")
               + "\n";

    // A tab or line break inside a field would split the row, and the fields differ in how they
    // avoid it. In the number, product, source, both names and the material name each such
    // character becomes a space, so "电\t池\n" ends with one. In the test state, problem and content
    // it is dropped: "不\t开\n机" becomes 不开机.
    RepairInfoBean control = repair(sn);
    control.SNNumber = QStringLiteral("CE82\tO6954");
    control.RepairProduct = QStringLiteral("Ka\n420");
    control.RepairGimbalComeFrom = QStringLiteral("张\r三");
    control.RepairTestState = QStringLiteral("外壳\r\n破损");
    control.RepairerName = QStringLiteral("李\t四");
    control.RepairCheckerName = QStringLiteral("未\n检");
    control.RepairProblem = QStringLiteral("不\t开\n机");
    control.RepairContent = QStringLiteral("换\r电池\n");
    QTest::newRow("control characters in every field")
        << QList<RepairInfoBean>{control}
        << QList<QList<RepairMaterial>>{{material(QStringLiteral("电\t池\n"), 1, 2)}}
        << kCaptions
               + "1\tCE82 O6954\tKa 420\t张 三\t外壳破损\t李 四\t未 检\t不开机\t换电池\t"
                 "2020/05/01 09:30:00\t2020/05/03 14:05:09\t12.5(元)\t45(分钟)\t"
                 "1\t电 池 \t1\t2(元)\t2(元)\n";
}

void TestRepairExport::repairFile()
{
    QFETCH(QList<RepairInfoBean>, repairs);
    QFETCH(QList<QList<RepairMaterial>>, materials);
    QFETCH(QByteArray, expected);
    const QByteArray text = written(
        [&](QTextStream &out) { RecordsExport::writeRepairs(out, repairs, materials); });
    QCOMPARE(text, expected);
}

void TestRepairExport::productionFile()
{
    ProductionBean a;
    a.SNNumber = QStringLiteral("CE82O6954");
    a.Product = QStringLiteral("Ka420");
    a.Version = QStringLiteral("V1.2.3");
    a.ProductionTime = 1588514709;
    // Version and time stay unset here and must still fill their columns, as an empty cell and as
    // 1970/01/01 00:00:00. The tab in the number and the line break in the product become spaces.
    ProductionBean b;
    b.SNNumber = QStringLiteral("DF71\tP5843");
    b.Product = QStringLiteral("Tessel\nPrime");
    // The caption line has no tab before its line end, while the record lines do.
    const QByteArray caption = "序号\t序列号\t产品类型\t版本\t生产时间\n";
    QCOMPARE(written([](QTextStream &out) { RecordsExport::writeProduction(out, {}); }), caption);
    QCOMPARE(written([&](QTextStream &out) { RecordsExport::writeProduction(out, {a, b}); }),
             caption + "1\tCE82O6954\tKa420\tV1.2.3\t2020/05/03 14:05:09\t\n"
                       "2\tDF71 P5843\tTessel Prime\t\t1970/01/01 00:00:00\t\n");
}

void TestRepairExport::repairTabExportsTheStoredRecordThenShowsIt()
{
    QTemporaryDir out;
    RecordsRig rig;
    rig.open();
    rig.db.execute("INSERT INTO RepairDeviceTable(SNNumber, RepairProduct, RepairGimbalComeFrom,"
                   " RepairTestState, RepairerName, RepairCheckerName, RepairProblem, RepairContent,"
                   " RepairReceivedDateTime, RepairCompletedDateTime, RepairPrice,"
                   " RepairWorkingTimeMinute) VALUES ('CE82O6954', 'Ka420', '张三', '外壳破损',"
                   " '李四', '未检', '不开机', '换电池', 1588325400, 1588514709, 12.5, 45)");
    // The database assigns the id, and the material row needs it to belong to this repair.
    const QVariant idR = rig.db.scalar("SELECT Id_R FROM RepairDeviceTable");
    rig.db.execute("INSERT INTO RepairDeviceMaterial(RepairMaterialName, RepairMaterialCount,"
                   " RepairMaterialPrice, Id_R, RepairMaterialCompletedTime) VALUES ('电池', 2, 0.1, ?, 0)",
                   {idR});
    auto *sn = rig.widget<QLineEdit>("repairBarcodeEdit");
    {
        // Setting the number loads it; the export then reads it again.
        QSignalBlocker quiet(sn);
        // Blocked signals keep the window from noticing the new number, so the other fields stay
        // unfilled. The block ends the guard before the click, and signals flow again.
        sn->setText(QStringLiteral("CE82O6954"));
    }
    DialogScript dialogs;
    // Queued before the click, since the export has finished, dialogs included, by the time the
    // click returns.
    expectTextExport(dialogs, out.path());
    QTest::mouseClick(rig.widget<QPushButton>("repair_export_single_excelOrTxt_pushbutton"),
                      Qt::LeftButton);
    QVERIFY(dialogs.isDone());
    QCOMPARE(readAll(out.filePath(QStringLiteral("维修表单-20200503_140509.txt"))),
             kCaptions + "1" + kRecordCells + "1\t电池\t2\t0.1(元)\t0.2(元)\n");
    // Nothing loaded the record when the number was set, so this name can only have come in
    // through the export.
    QCOMPARE(rig.widget<QLineEdit>("repairComeFromEdit")->text(), QStringLiteral("张三"));
}

void TestRepairExport::repairQueryPageExportsTheHeldResult()
{
    QTemporaryDir out;
    RecordsRig rig;
    rig.open();
    for (const char *sn : {"CE82O6954", "DF71P5843"})
        rig.db.execute("INSERT INTO RepairDeviceTable(SNNumber, RepairCheckerName,"
                       " RepairReceivedDateTime, RepairCompletedDateTime, RepairPrice,"
                       " RepairWorkingTimeMinute) VALUES (?, '未检', 0, 0, 0, 0)",
                       {QString::fromLatin1(sn)});
    {
        // This script ends with the block, before the expectations of the export are queued on
        // another one.
        DialogScript dialogs;
        QTest::mouseClick(rig.widget<QPushButton>("repair_query_condition_pushButton"), Qt::LeftButton);
    }
    // Rows stored after the query are not in the held result.
    rig.db.execute("DELETE FROM RepairDeviceTable");
    DialogScript dialogs;
    expectTextExport(dialogs, out.path());
    QTest::mouseClick(rig.widget<QPushButton>("repair_query_export_data_pushButton"), Qt::LeftButton);
    QVERIFY(dialogs.isDone());
    // Both times of these records are 0 and yet the name carries 20200503_140509, so the stamp in
    // the file name does not come from the records.
    const QByteArray text = readAll(out.filePath(QStringLiteral("维修表单-20200503_140509.txt")));
    QVERIFY2(text.startsWith(kCaptions), text.constData());
    // The caption line and one line for each of the two records. The checks below leave the order
    // of the records open.
    QCOMPARE(text.count('\n'), 3);
    QVERIFY(text.contains("\tCE82O6954\t"));
    QVERIFY(text.contains("\tDF71P5843\t"));
}

void TestRepairExport::productionPageExportsTheHeldResult()
{
    QTemporaryDir out;
    RecordsRig rig;
    rig.open();
    rig.db.execute("INSERT INTO ProductionSNTable(SNNumber, Version, Product, ProductionTime)"
                   " VALUES ('CE82O6954', 'V1.2.3', 'Ka420', 1588514709)");
    {
        // The export writes the result the page holds, so the query has to be clicked first.
        DialogScript dialogs;
        QTest::mouseClick(rig.widget<QPushButton>("pro_query_condition_pushButton"), Qt::LeftButton);
    }
    DialogScript dialogs;
    expectTextExport(dialogs, out.path());
    QTest::mouseClick(rig.widget<QPushButton>("pro_query_exportData_pushButton"), Qt::LeftButton);
    QVERIFY(dialogs.isDone());
    QCOMPARE(readAll(out.filePath(QStringLiteral("生产日志-20200503_140509.txt"))),
             QByteArray("序号\t序列号\t产品类型\t版本\t生产时间\n"
                        "1\tCE82O6954\tKa420\tV1.2.3\t2020/05/03 14:05:09\t\n"));
}

void TestRepairExport::unopenableFileIsReported()
{
    QTemporaryDir out;
    // A directory with exactly the name of the target file makes opening it for writing fail, even
    // for a user whom file permissions would not stop.
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("维修表单-20200503_140509.txt")));
    RecordsRig rig;
    DialogScript dialogs;
    expectTextExport(dialogs, out.path());
    dialogs.expect(OrvDialogs::Kind::Warning, QStringLiteral("保存失败"));
    // Opening fails before any record matters, so empty lists are enough. The warning is queued
    // after the export's own dialogs because it comes last.
    QCOMPARE(RecordsExport::exportRepairs("ProductionQueryInfoController", {}, {}),
             RecordsExport::Outcome::Failed);
    QVERIFY(dialogs.isDone());
}

QTEST_MAIN(TestRepairExport)
#include "tst_repairexport.moc"

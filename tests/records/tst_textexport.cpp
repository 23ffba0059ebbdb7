#include "dialogscript.h"
#include "recordsrig.h"
#include "textexportscript.h"
#include "records/querysnnumbercontroller.h"
#include "records/recordbarcodecontroller.h"
#include "records/textexport.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The text exports: the questions they ask, the "条码日志-" file byte for
// byte from both tabs, and what a refused, cancelled or failed export leaves.
class TestTextExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }

    void cellFlattensLineBreaksAndTabs_data();
    void cellFlattensLineBreaksAndTabs();
    void queryTabWritesTheHeldList_data();
    void queryTabWritesTheHeldList();
    void twoExportsInOneSecondShareTheFile();
    void cancelledOrRefusedExportsWriteNothing_data();
    void cancelledOrRefusedExportsWriteNothing();
    void unopenableFileIsReported_data();
    void unopenableFileIsReported();
    void failedWriteLeavesTheFileAsItWas();
    void registrationExportsThisRunFromItsOwnRequest();
    void registrationExportBeforeAnyScanWritesEveryRow();
    void failedRegistrationQueryExportsNothing();
};

namespace {

const quint32 kNow = 1588514709; // 3 May 2020 14:05:09 UTC, the rig's clock
const QByteArray kHeader = "序号\t序列号\t出库时间\t订单号\t领货方\t产品型号\t客户\t国家/地区\t录入员\t备注\n";
const QString kFileName = QStringLiteral("条码日志-20200503_140509.txt");

void store(DatabaseFixture &db, const QString &sn, quint32 time, const QString &note = QString(),
           const QString &seller = QStringLiteral("Vantor"))
{
    QString error;
    QVERIFY2(db.database().insertOneData(sn, QStringLiteral("Ka420"), seller,
                                         QStringLiteral("消费者"), time, QStringLiteral("Lin"),
                                         QStringLiteral("中国"), note, QStringLiteral("PO-1001"),
                                         error),
             qPrintable(error));
}

void runQueryOfEverything(RecordsRig &rig)
{
    QTest::mouseClick(rig.widget<QPushButton>("query_condition_pushButton"), Qt::LeftButton);
}

} // namespace

void TestTextExport::cellFlattensLineBreaksAndTabs_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << QStringLiteral("Ka420") << QStringLiteral("Ka420");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb") << QStringLiteral("a  b");
    QTest::newRow("lf at ends") << QStringLiteral("\nab\n") << QStringLiteral(" ab ");
    QTest::newRow("quotes and cjk") << QStringLiteral("\"中国\" 'x'")
                                    << QStringLiteral("\"中国\" 'x'");
}

void TestTextExport::cellFlattensLineBreaksAndTabs()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(RecordsExport::cell(value), written);
}

void TestTextExport::queryTabWritesTheHeldList_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << 0 << kHeader;
    QTest::newRow("three rows")
        << 3
        << kHeader
               + "\n1\tAA60A4042\t2020/05/03 14:05:09\tPO-1001\t\"Q\" Shop\tKa420\t消费者\t中国\tLin"
                 "\t日本 向け\t\n"
                 "\n2\tAA60A4041\t2020/05/03 14:04:09\tPO-1001\tVantor\tKa420\t消费者\t中国\tLin"
                 "\ttwo  lines\t\n"
                 "\n3\tAA60A4040\t2020/05/03 14:03:09\tPO-1001\tVantor\tKa420\t消费者\t中国\tLin"
                 "\ta b\t\n";
}

void TestTextExport::queryTabWritesTheHeldList()
{
    QFETCH(int, rows);
    QFETCH(QByteArray, expected);
    RecordsRig rig;
    if (rows) {
        store(rig.db, QStringLiteral("AA60A4040"), kNow - 120, QStringLiteral("a\tb"));
        store(rig.db, QStringLiteral("AA60A4041"), kNow - 60, QStringLiteral("two\r\nlines"));
        store(rig.db, QStringLiteral("AA60A4042"), kNow, QStringLiteral("日本 向け"),
              QStringLiteral("\"Q\" Shop"));
    }
    rig.open();
    runQueryOfEverything(rig);

    QTemporaryDir out;
    DialogScript dialogs;
    dialogs.setObserver([](const OrvDialogs::Request &r) {
        if (r.kind == OrvDialogs::Kind::ItemChoice) {
            QCOMPARE(r.title, QStringLiteral("导出文件类型"));
            QCOMPARE(r.items, (QStringList{"文本txt类型", "表格Excel类型"}));
            QCOMPARE(r.currentItem, 0);
            QVERIFY(!r.editable);
        } else if (r.kind == OrvDialogs::Kind::ExistingDirectory) {
            QCOMPARE(r.title, QStringLiteral("选择保存条码日志目录"));
            QCOMPARE(r.initialText, QStringLiteral("/home"));
            QCOMPARE(r.fileOptions,
                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        }
    });
    expectTextExport(dialogs, out.path());
    QTest::mouseClick(rig.widget<QPushButton>("export_query_data_pushButton"), Qt::LeftButton);
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{kFileName});
    QCOMPARE(readAll(out.filePath(kFileName)), expected);
}

void TestTextExport::twoExportsInOneSecondShareTheFile()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), kNow);
    rig.open();
    runQueryOfEverything(rig);
    QTemporaryDir out;
    DialogScript dialogs;
    expectTextExport(dialogs, out.path());
    expectTextExport(dialogs, out.path());
    rig.window->queryController()->directExport();
    rig.window->queryController()->directExport();
    QVERIFY(dialogs.waitUntilDone());
    const QByteArray one = kHeader
        + "\n1\tAA60A4040\t2020/05/03 14:05:09\tPO-1001\tVantor\tKa420\t消费者\t中国\tLin\t\t\n";
    QCOMPARE(readAll(out.filePath(kFileName)), one + one);
}

void TestTextExport::cancelledOrRefusedExportsWriteNothing_data()
{
    QTest::addColumn<bool>("typeChosen");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("directoryChosen");
    QTest::newRow("type cancelled") << false << QString() << false;
    QTest::newRow("empty type") << true << QString() << false;
    QTest::newRow("directory cancelled") << true << QStringLiteral("文本txt类型") << false;
    QTest::newRow("excel") << true << QStringLiteral("表格Excel类型") << true;
    QTest::newRow("excel, directory cancelled") << true << QStringLiteral("表格Excel类型") << false;
}

void TestTextExport::cancelledOrRefusedExportsWriteNothing()
{
    QFETCH(bool, typeChosen);
    QFETCH(QString, type);
    QFETCH(bool, directoryChosen);
    QTemporaryDir out;
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::ItemChoice, QString(),
                   typeChosen ? DialogScript::accepted(type) : DialogScript::cancelled());
    if (typeChosen && !type.isEmpty())
        dialogs.expect(OrvDialogs::Kind::ExistingDirectory, QString(),
                       directoryChosen ? DialogScript::accepted(out.path())
                                       : DialogScript::cancelled());
    const bool excel = type == QStringLiteral("表格Excel类型");
    if (excel)
        dialogs.expect(OrvDialogs::Kind::Information,
                       QStringLiteral("该系统不支持Excel格式导出，请选择txt格式导出"));
    bool written = false;
    const auto outcome = RecordsExport::run("QuerySnNumberController", QStringLiteral("t"),
                                            QStringLiteral("条码日志-"),
                                            [&](QTextStream &) { written = true; });
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(outcome, excel ? RecordsExport::Outcome::ExcelRefused
                            : RecordsExport::Outcome::Cancelled);
    QVERIFY(!written);
    QVERIFY(QDir(out.path()).isEmpty());
}

void TestTextExport::unopenableFileIsReported_data()
{
    QTest::addColumn<bool>("missingDirectory");
    QTest::newRow("vanished directory") << true;
    QTest::newRow("a directory of that name") << false;
}

void TestTextExport::unopenableFileIsReported()
{
    QFETCH(bool, missingDirectory);
    QTemporaryDir out;
    const QString directory = missingDirectory ? out.filePath(QStringLiteral("gone")) : out.path();
    if (!missingDirectory)
        QVERIFY(QDir(out.path()).mkdir(kFileName));
    RecordsRig rig;
    DialogScript dialogs;
    expectTextExport(dialogs, directory);
    dialogs.expect(OrvDialogs::Kind::Warning, QStringLiteral("保存失败"));
    dialogs.setObserver([](const OrvDialogs::Request &r) {
        if (r.kind == OrvDialogs::Kind::Warning) {
            QCOMPARE(r.title, QStringLiteral("错误"));
            QCOMPARE(r.buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        }
    });
    QCOMPARE(RecordsExport::exportScans("QuerySnNumberController", {}),
             RecordsExport::Outcome::Failed);
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(!QFileInfo(directory + QLatin1Char('/') + kFileName).isFile());
}

void TestTextExport::failedWriteLeavesTheFileAsItWas()
{
    // A file-size limit makes the write fail part way; the child process
    // carries the limit so the test runner keeps its own.
    RecordsClock::setNow(RecordsRig::startMoment());
    QTemporaryDir out;
    const QString path = out.filePath(kFileName);
    {
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("earlier export\n");
    }
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        int steps = 0;
        bool warned = false;
        OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
            OrvDialogs::Answer a;
            if (r.kind == OrvDialogs::Kind::ItemChoice)
                a.text = QStringLiteral("文本txt类型");
            else if (r.kind == OrvDialogs::Kind::ExistingDirectory)
                a.text = out.path();
            else
                warned = r.kind == OrvDialogs::Kind::Warning && r.text == QStringLiteral("保存失败");
            ++steps;
            return a;
        });
        QList<ScanDataBean> many;
        for (int i = 0; i < 50; ++i)
            many.append(ScanDataBean{QStringLiteral("AA60A4040"), kNow, "s", "p", "d", "c", "w",
                                     "n", "o"});
        const auto outcome = RecordsExport::exportScans("QuerySnNumberController", many);
        _exit(outcome == RecordsExport::Outcome::Failed && warned && steps == 3 ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(path), QByteArray("earlier export\n"));
}

void TestTextExport::registrationExportsThisRunFromItsOwnRequest()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), kNow - 3600); // an earlier run's
    rig.open();
    rig.fillRegistration();
    rig.scan(QStringLiteral("CF84H7792"));
    RecordsClock::setNow(RecordsRig::startMoment().addSecs(5));
    rig.scan(QStringLiteral("CF84H7793"));

    QTemporaryDir out;
    DialogScript dialogs;
    expectTextExport(dialogs, out.path());
    QTest::mouseClick(rig.widget<QPushButton>("export_excel"), Qt::LeftButton);
    QVERIFY(dialogs.waitUntilDone());
    const QString name = QStringLiteral("条码日志-20200503_140514.txt");
    QCOMPARE(readAll(out.filePath(name)),
             kHeader
                 + "\n1\tCF84H7793\t2020/05/03 14:05:14\tPO-1001\tKessar智能科技\tKa420\t消费者\t\t"
                   "Lin\t\t\n"
                   "\n2\tCF84H7792\t2020/05/03 14:05:09\tPO-1001\tKessar智能科技\tKa420\t消费者\t\t"
                   "Lin\t\t\n");
    // The same list reached the query tab, whose export then writes it too.
    QCOMPARE(rig.window->queryController()->heldResult().size(), 2);
}

void TestTextExport::registrationExportBeforeAnyScanWritesEveryRow()
{
    RecordsRig rig;
    store(rig.db, QStringLiteral("AA60A4040"), 1);
    store(rig.db, QStringLiteral("AA60A4041"), kNow - 3600);
    rig.open();
    QTemporaryDir out;
    DialogScript dialogs;
    expectTextExport(dialogs, out.path());
    QTest::mouseClick(rig.widget<QPushButton>("export_excel"), Qt::LeftButton);
    QVERIFY(dialogs.waitUntilDone());
    const QByteArray text = readAll(out.filePath(kFileName));
    QCOMPARE(text.count('\n'), 1 + 2 * 2);
    QVERIFY(text.contains("\n2\tAA60A4040\t1970/01/01 00:00:01\t"));
}

void TestTextExport::failedRegistrationQueryExportsNothing()
{
    RecordsRig rig;
    rig.open();
    rig.db.execute(QStringLiteral("ALTER TABLE BarcodeScanTable RENAME TO Elsewhere"));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("查询本次出库记录失败，未导出。"));
    QTest::mouseClick(rig.widget<QPushButton>("export_excel"), Qt::LeftButton);
    QVERIFY(dialogs.waitUntilDone());

    // Nothing stays pending: the next list from the query tab exports nothing.
    rig.db.execute(QStringLiteral("ALTER TABLE Elsewhere RENAME TO BarcodeScanTable"));
    runQueryOfEverything(rig);
    QVERIFY(dialogs.isDone());
    QCOMPARE(dialogs.unexpectedCount(), 0);
}

QTEST_MAIN(TestTextExport)
#include "tst_textexport.moc"

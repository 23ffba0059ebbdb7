#include "dialogscript.h"
#include "recordsrig.h"
#include "records/comboxitemmodel.h"
#include "records/tableheaders.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDir>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>

// The records window's form, its routing of results to the tab controllers,
// its refresh on tab switches, closing and destruction; the caption lists and
// the combo-box list model.
class TestBarcodeWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(QStringLiteral("configs.ini")); }
    void cleanupTestCase() { m_formRig.reset(); }

    void formHasEveryNamedWidget_data();
    void formHasEveryNamedWidget();
    void formSettingsThatBehaviourNeeds();
    void opensOnTheQueryTabWithListsLoaded();
    void buildingRunsNoTabSwitch();
    void tabSwitchReloadsTheLists();
    void bothTabsOfferTheStoredProductsThenTheBuiltInOnes();
    void closingHidesSavesAndKeepsState();
    void unwritableSettingsAreReportedOnce();
    void destroyingLeavesTheDatabaseUsable();
    void clearLogEmptiesOnlyTheHistory();
    void captionListsAreFixedAndFresh();
    void comboxItemModelIsAProperFlatModel();

private:
    // One untouched window serves every row of the form inventory.
    std::unique_ptr<RecordsRig> m_formRig;
};

void TestBarcodeWindow::formHasEveryNamedWidget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    const struct {
        const char *name;
        const char *className;
        const char *text;
    } rows[] = {
        {"tabWidget", "QTabWidget", ""},
        {"register_tab", "QWidget", ""},
        {"groupBox", "QGroupBox", "带有 * 号条目必须输入"},
        {"order_number_lineEdit", "QLineEdit", ""},
        {"barcodeEdit", "QLineEdit", ""},
        {"update_data_checkBox", "QCheckBox", "修改更新数据"},
        {"seller_comboBox", "QComboBox", ""},
        {"seller_add_pushButton", "QPushButton", "+"},
        {"productmodel_comboBox", "QComboBox", ""},
        {"product_add_pushButton", "QPushButton", "+"},
        {"distributor_comboBox", "QComboBox", ""},
        {"distrubutor__add_pushbutton", "QPushButton", "+"},
        {"contryReginEdit", "QLineEdit", ""},
        {"ScannerInput", "QLineEdit", ""},
        {"noteEdit", "QLineEdit", ""},
        {"infoLock_checkBox", "QCheckBox", "锁定信息"},
        {"line", "QFrame", ""},
        {"export_excel", "QPushButton", "导出到Excel"},
        {"groupBox_2", "QGroupBox", "统计"},
        {"product_count", "QLabel", "0"},
        {"label_8", "QLabel", "总数量:"},
        {"clear_count", "QPushButton", "清零"},
        {"scrollArea", "QScrollArea", ""},
        {"history_textBrowser", "QTextBrowser", ""},
        {"clear_log_pushButton", "QPushButton", "清空"},
        {"query_tab", "QWidget", ""},
        {"groupBox_3", "QGroupBox", "（注意序列码字母都是大写）"},
        {"groupBox_search_create_date", "QGroupBox", "生产日期查询"},
        {"lineEdit_input_sn_number", "QLineEdit", ""},
        {"pushButton_paste_sn_number", "QPushButton", "粘贴"},
        {"label_product_create_date", "QLabel", "-- . -- . --"},
        {"pushButton_search_product_create_date", "QPushButton", "查询生产日期"},
        {"date_outBound_pushbutton", "QPushButton", "查询出库日期"},
        {"groupBox_4", "QGroupBox", " 选择查询记录条件(都不勾选查询所有)"},
        {"query_dataTime_checkBox", "QCheckBox", ""},
        {"start_dateTimeEdit", "QDateTimeEdit", ""},
        {"end_dateTimeEdit", "QDateTimeEdit", ""},
        {"query_orderNumber_checkBox", "QCheckBox", "订单号"},
        {"query_seller_checkBox", "QCheckBox", "领货方"},
        {"query_product_checkBox", "QCheckBox", "产品型号"},
        {"query_dirstributor_checkBox", "QCheckBox", "客户"},
        {"query_contry_checkBox", "QCheckBox", "国家/地区"},
        {"query_scanner_checkBox", "QCheckBox", "录入员"},
        {"query_orderNumber_comboBox", "QComboBox", ""},
        {"query_seller_comboBox", "QComboBox", ""},
        {"query_product_comboBox", "QComboBox", ""},
        {"query_distributor_comboBox", "QComboBox", ""},
        {"query_contryRegin_comboBox", "QComboBox", ""},
        {"query_scanner_comboBox", "QComboBox", ""},
        {"query_condition_pushButton", "QPushButton", "开始查询"},
        {"export_query_data_pushButton", "QPushButton", " 导出数据"},
        {"output_count_label", "QLabel", "0"},
        {"query_tableView", "QTableView", ""},
        {"tab", "QWidget", ""},
        {"groupBox_5", "QGroupBox", "基本信息（维修填写）"},
        {"repairBarcodeEdit", "QLineEdit", ""},
        {"read_current_device_sn_pushButton", "QPushButton", " 读取"},
        {"repair_product_comboBox", "QComboBox", ""},
        {"repair_state_description_textEdit", "QTextEdit", ""},
        {"repairComeFromEdit", "QLineEdit", ""},
        {"repair_receive_device_dateTimeEdit", "QDateTimeEdit", ""},
        {"groupBox_6", "QGroupBox", "维修信息（维修填写，若是7天无理由退货，则不用填写）"},
        {"pair_needOrProblem_textEdit", "QTextEdit", ""},
        {"pair_detail_textEdit", "QTextEdit", ""},
        {"pair_add_matiarial_pushButton", "QPushButton", "+ 添加物料"},
        {"pair_matiarial_list_tableView", "QTableView", ""},
        {"repairworkingTime_lineEdit", "QLineEdit", ""},
        {"groupBox_7", "QGroupBox", "维修填写"},
        {"repairerNameEdit", "QLineEdit", ""},
        {"repairRepairerVerification_lineEdit", "QLineEdit", ""},
        {"repair_success_pushButton", "QPushButton", "新增/更新维修完成"},
        {"repair_failure_pushButton", "QPushButton", "报废（无法维修）"},
        {"repair_no_reason_reback_pushButton", "QPushButton", "七天无理由退货"},
        {"groupBox_9", "QGroupBox", "质检填写"},
        {"repairCheckerNameEdit", "QLineEdit", ""},
        {"repairCheckerVerification_lineEdit", "QLineEdit", ""},
        {"repairBarcodeCheckerFindSNEdit", "QLineEdit", ""},
        {"repair_query_pairedInfo_pushButton", "QPushButton", "查询维修信息"},
        {"repair_check_pass_pushButton", "QPushButton", "质检通过"},
        {"groupBox_10", "QGroupBox", "经理/主管选填"},
        {"repair_total_price_lineEdit", "QLineEdit", ""},
        {"repair_manager_verificationCode_lineEdit", "QLineEdit", ""},
        {"update_price_pushButton", "QPushButton", "报价提交"},
        {"repair_export_single_excelOrTxt_pushbutton", "QPushButton", "导出表单"},
        {"tab_2", "QWidget", ""},
        {"tabWidget_2", "QTabWidget", ""},
        {"tab_3", "QWidget", ""},
        {"tab_4", "QWidget", ""},
        {"groupBox_8", "QGroupBox", " 选择查询记录条件(都不勾选查询所有)"},
        {"groupBox_11", "QGroupBox", " 选择查询记录条件(都不勾选查询所有)"},
        {"pro_query_inputSN_LineEdit", "QLineEdit", ""},
        {"repair_query_inputSN_lineEdit", "QLineEdit", ""},
        {"pro_query_sn_info_pushButton", "QPushButton", "查询该SN码生产信息"},
        {"repair_query_SN_pushButton", "QPushButton", "查询该SN码维修信息"},
        {"line_3", "QFrame", ""},
        {"line_2", "QFrame", ""},
        {"pro_query_dataTime_checkBox", "QCheckBox", ""},
        {"repair_query_dataTime_checkBox", "QCheckBox", ""},
        {"pro_query_start_dateTimeEdit", "QDateTimeEdit", ""},
        {"repair_query_start_dateTimeEdit", "QDateTimeEdit", ""},
        {"pro_query_end_dateTimeEdit", "QDateTimeEdit", ""},
        {"repair_query_end_dateTimeEdit", "QDateTimeEdit", ""},
        {"pro_query_product_checkBox", "QCheckBox", "产品型号"},
        {"pro_query_product_comboBox", "QComboBox", ""},
        {"repair_query_product_checkBox", "QCheckBox", "产品型号"},
        {"repair_query_product_comboBox", "QComboBox", ""},
        {"repair_query_repairer_checkBox", "QCheckBox", "维修员"},
        {"repair_query_repairer_comboBox", "QComboBox", ""},
        {"pro_query_version_checkBox", "QCheckBox", "版本"},
        {"pro_query_version_comboBox", "QComboBox", ""},
        {"repair_query_checker_checkBox", "QCheckBox", "质检员"},
        {"repair_query_checker_comboBox", "QComboBox", ""},
        {"pro_query_condition_pushButton", "QPushButton", "开始查询"},
        {"repair_query_condition_pushButton", "QPushButton", "开始查询"},
        {"pro_query_exportData_pushButton", "QPushButton", "导出数据"},
        {"repair_query_export_data_pushButton", "QPushButton", "导出数据"},
        {"pro_query_tableView", "QTableView", ""},
        {"repair_query_tableView", "QTableView", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << QString::fromLatin1(row.className)
                                << QString::fromUtf8(row.text);
}

void TestBarcodeWindow::formHasEveryNamedWidget()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    if (!m_formRig)
        m_formRig = std::make_unique<RecordsRig>();
    QWidget *w = m_formRig->open().findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // The widget's caption: a button's or label's text, a group's title.
    QString shown;
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        shown = button->text();
    else if (auto *label = qobject_cast<QLabel *>(w))
        shown = label->text();
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        shown = group->title();
    else
        return;
    QCOMPARE(shown, text);
}

void TestBarcodeWindow::formSettingsThatBehaviourNeeds()
{
    RecordsRig rig;
    BarcodeWindow &window = rig.open();
    QCOMPARE(window.windowTitle(), QStringLiteral(" 出库登记"));
    QCOMPARE(window.size(), QSize(948, 564));
    QVERIFY(window.isWindow());

    for (const char *name : {"repairerNameEdit", "repairCheckerNameEdit"})
        QCOMPARE(rig.widget<QLineEdit>(name)->maxLength(), 12);
    for (const char *name :
         {"repairRepairerVerification_lineEdit", "repairCheckerVerification_lineEdit"}) {
        QCOMPARE(rig.widget<QLineEdit>(name)->maxLength(), 4);
        QCOMPARE(rig.widget<QLineEdit>(name)->echoMode(), QLineEdit::Password);
    }
    auto *manager = rig.widget<QLineEdit>("repair_manager_verificationCode_lineEdit");
    QCOMPARE(manager->echoMode(), QLineEdit::Password);
    QVERIFY(manager->maxLength() > 6);

    const QDateTime queryFloor(QDate(2018, 8, 1), QTime(0, 0));
    for (const char *name : {"start_dateTimeEdit", "pro_query_start_dateTimeEdit",
                             "repair_query_start_dateTimeEdit", "end_dateTimeEdit",
                             "pro_query_end_dateTimeEdit", "repair_query_end_dateTimeEdit"}) {
        auto *edit = rig.widget<QDateTimeEdit>(name);
        QCOMPARE(edit->minimumDateTime(), queryFloor);
        QCOMPARE(edit->maximumDate(), QDate(2058, 1, 1));
        QVERIFY(edit->calendarPopup());
        // Dates outside the range are refused by the edit itself.
        edit->setDateTime(QDateTime(QDate(2017, 1, 1), QTime(0, 0)));
        QCOMPARE(edit->dateTime(), queryFloor);
        edit->setDateTime(QDateTime(QDate(2059, 1, 1), QTime(0, 0)));
        QCOMPARE(edit->date(), QDate(2058, 1, 1));
    }
    auto *receive = rig.widget<QDateTimeEdit>("repair_receive_device_dateTimeEdit");
    QCOMPARE(receive->minimumDateTime(), QDateTime(QDate(2019, 1, 1), QTime(0, 0)));
    QCOMPARE(receive->maximumDateTime(), QDateTime(QDate(2059, 1, 1), QTime(23, 59, 59)));
    QVERIFY(!receive->calendarPopup());
}

void TestBarcodeWindow::opensOnTheQueryTabWithListsLoaded()
{
    RecordsRig rig;
    rig.db.execute(QStringLiteral("INSERT INTO BarcodeScanTable(SNNumber, Product, Seller, "
                                  "ScanTime, Distributor, Scanner, ContryRegin, NoteContent, "
                                  "OrderNumber) VALUES('CF84H7792', 'Ka430', 'Novel Shop', 1, "
                                  "'Agent', 'Wu', '中国', '', 'PO-77')"));
    QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("LAST_SELLER_NAME"), QStringLiteral("Novel Shop"));

    rig.open();
    QCOMPARE(rig.widget<QTabWidget>("tabWidget")->currentIndex(), 1);
    QCOMPARE(rig.widget<QTabWidget>("tabWidget_2")->currentIndex(), 0);
    // Both controllers had the shipment table's values before the window showed.
    QCOMPARE(rig.widget<QComboBox>("query_orderNumber_comboBox")->currentText(),
             QStringLiteral("PO-77"));
    QCOMPARE(rig.widget<QComboBox>("query_contryRegin_comboBox")->currentText(),
             QStringLiteral("中国"));
    auto *seller = rig.widget<QComboBox>("seller_comboBox");
    QCOMPARE(seller->itemText(seller->count() - 1), QStringLiteral("Novel Shop"));
    QCOMPARE(seller->currentText(), QStringLiteral("Novel Shop"));
}

namespace {

QStringList *s_debugLines = nullptr;

void collectDebugLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (s_debugLines)
        s_debugLines->append(text);
}

} // namespace

void TestBarcodeWindow::buildingRunsNoTabSwitch()
{
    // Setting the start tabs comes before the slots are connected, so the
    // only slots that run are the three combo-box ones, with their lines.
    QStringList lines;
    s_debugLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(collectDebugLine);
    {
        RecordsRig rig;
        rig.open();
    }
    qInstallMessageHandler(previous);
    s_debugLines = nullptr;
    QVERIFY(lines.filter(QStringLiteral("获取信息")).isEmpty());
    QVERIFY(!lines.filter(QStringLiteral("当前销售方====")).isEmpty());
    QVERIFY(!lines.filter(QStringLiteral("当前产品型号====")).isEmpty());
    QVERIFY(!lines.filter(QStringLiteral("当前客户====")).isEmpty());
}

void TestBarcodeWindow::bothTabsOfferTheStoredProductsThenTheBuiltInOnes()
{
    QSettings(QStringLiteral("configs.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("PRODUCT_NAME_LIST"),
                  QStringList{QStringLiteral("Halden X"), QStringLiteral("Ka430")});
    RecordsRig rig;
    rig.open();
    const QStringList expected{QStringLiteral("Halden X"), QStringLiteral("Ka430"),
                               QStringLiteral("Ka420"), QStringLiteral("Devod Ozovi"),
                               QStringLiteral("Tessel Prime")};
    for (const char *name : {"productmodel_comboBox", "repair_product_comboBox"}) {
        auto *combo = rig.widget<QComboBox>(name);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, expected);
    }
}

void TestBarcodeWindow::tabSwitchReloadsTheLists()
{
    RecordsRig rig;
    rig.open();
    auto *product = rig.widget<QComboBox>("productmodel_comboBox");
    product->setCurrentText(QStringLiteral("Ka430"));
    rig.db.execute(QStringLiteral("INSERT INTO BarcodeScanTable(SNNumber, Product, Seller, "
                                  "ScanTime, Distributor, Scanner, ContryRegin, NoteContent, "
                                  "OrderNumber) VALUES('CF84H7792', 'Ka999', 'S', 1, 'D', 'Wu', "
                                  "'', '', 'PO-77')"));
    QTest::ignoreMessage(QtDebugMsg, "获取信息成功");
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
    QCOMPARE(rig.widget<QComboBox>("query_product_comboBox")->currentText(),
             QStringLiteral("Ka999"));
    QVERIFY(product->findText(QStringLiteral("Ka999")) >= 0);
    // The registration box got its remembered choice back after the merge.
    QCOMPARE(product->currentText(), QStringLiteral("Ka430"));

    // A switch of the inner tab runs nothing.
    rig.db.execute(QStringLiteral("UPDATE BarcodeScanTable SET Product = 'Ka000'"));
    rig.widget<QTabWidget>("tabWidget_2")->setCurrentIndex(1);
    QCOMPARE(product->findText(QStringLiteral("Ka000")), -1);
}

void TestBarcodeWindow::closingHidesSavesAndKeepsState()
{
    RecordsRig rig;
    BarcodeWindow &window = rig.open();
    window.show();
    rig.widget<QLineEdit>("ScannerInput")->setText(QStringLiteral("Zhao"));
    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QSettings settings(QStringLiteral("configs.ini"), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("LAST_SCANNER_NAME")).toString(),
             QStringLiteral("Zhao"));
    QVERIFY(settings.contains(QStringLiteral("LAST_QUERY_START_TIME")));

    window.show();
    QCOMPARE(rig.widget<QTabWidget>("tabWidget")->currentIndex(), 2);
    QCOMPARE(rig.widget<QLineEdit>("ScannerInput")->text(), QStringLiteral("Zhao"));
}

void TestBarcodeWindow::unwritableSettingsAreReportedOnce()
{
    // A directory where the settings file should be: every write fails.
    QVERIFY(QDir().mkdir(QStringLiteral("configs.ini")));
    RecordsRig rig;
    BarcodeWindow &window = rig.open();
    {
        DialogScript dialogs;
        dialogs.expectContaining(OrvDialogs::Kind::Information, QStringLiteral("configs.ini"));
        window.show();
        window.close();
        QVERIFY(dialogs.waitUntilDone());
    }
    DialogScript dialogs;
    window.show();
    window.close();
    // The report is made after the close returns; let that moment pass.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.shown().size(), 0);
    QVERIFY(QDir().rmdir(QStringLiteral("configs.ini")));
}

void TestBarcodeWindow::destroyingLeavesTheDatabaseUsable()
{
    RecordsRig rig;
    rig.open();
    rig.window.reset();
    QString error;
    QVERIFY(rig.db.database().insertOneData(QStringLiteral("CF84H7792"), "p", "s", "d", 1, "w",
                                            "", "", "PO-1", error));
    QCOMPARE(rig.db.rowCount(QStringLiteral("BarcodeScanTable")), 1);
}

void TestBarcodeWindow::clearLogEmptiesOnlyTheHistory()
{
    RecordsRig rig;
    rig.fillRegistration();
    rig.scan(QStringLiteral("CF84H7792"));
    QCOMPARE(rig.historyLines().size(), 1);
    QTest::mouseClick(rig.widget<QPushButton>("clear_log_pushButton"), Qt::LeftButton);
    QVERIFY(rig.historyLines().isEmpty());
    QCOMPARE(rig.widget<QLabel>("product_count")->text(), QStringLiteral("1"));
    // The serial number is still part of the run: a second scan repeats it.
    rig.scan(QStringLiteral("CF84H7792"));
    QVERIFY(rig.historyLines().value(0).startsWith(QStringLiteral("重复")));
}

void TestBarcodeWindow::captionListsAreFixedAndFresh()
{
    QCOMPARE(scanTableHeaders(),
             (QStringList{"序号", "序列号", "出库时间", "订单号", "领货方", "产品型号", "客户",
                          "国家/地区", "录入员", "备注"}));
    QCOMPARE(materialTableHeaders(), (QStringList{"序号", "物料名称", "数量", "单价", "合计"}));
    QCOMPARE(repairTableHeaders().size(), 13);
    QCOMPARE(repairTableHeaders().last(), QStringLiteral("维修工时/(分钟)"));
    QCOMPARE(productionTableHeaders(),
             (QStringList{"序号", "序列号", "产品类型", "版本", "生产时间"}));
    QStringList changed = scanTableHeaders();
    changed[0] = QStringLiteral("x");
    QCOMPARE(scanTableHeaders().first(), QStringLiteral("序号"));
}

void TestBarcodeWindow::comboxItemModelIsAProperFlatModel()
{
    ComboxItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    for (const char *text : {"a", "b", "c"})
        model.addItems(QString::fromLatin1(text));
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("row=2,col=0"));
    QCOMPARE(model.index(2, 0).data(Qt::TextAlignmentRole).toInt(), 129);
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(0, 0, model.index(1, 0)).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

QTEST_MAIN(TestBarcodeWindow)
#include "tst_barcodewindow.moc"

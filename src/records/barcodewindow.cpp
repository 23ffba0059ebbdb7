/*
 * Builds the records window and connects its form and the database with four controllers that do
 * the work. setupUi connects the form's signals by name to the on_... slots here, many of which
 * just pass the call on. In the other direction, a select call on the database is answered by a
 * return signal, whose slot hands the bean to the controllers concerned. The controllers share one
 * form and one database, so they are created after setupUi and deleted before the form structure.
 */
#include "records/barcodewindow.h"

#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "records/pairgimbalcontroller.h"
#include "records/productionqueryinfocontroller.h"
#include "records/querysnnumbercontroller.h"
#include "records/recordbarcodecontroller.h"
#include "ui_barcodewindow.h"

#include <QCloseEvent>
#include <QDebug>

BarcodeWindow::BarcodeWindow(DatabaseBarcode *database, OrvGimbal *gimbal, QSerialPort *port)
    : QWidget(nullptr)
    , ui(new Ui::BarcodeWindow)
{
    ui->setupUi(this);
    m_port = port;
    m_database = database;
    m_gimbal = gimbal;

    // The controllers get a null parent, so the destructor has to delete them.
    // PairGimbalController already fills widgets in its constructor, which is why setupUi must
    // have run by now.
    m_recordController = new RecordBarcodeController(ui, m_database, nullptr);
    m_queryController = new QuerySnNumberController(ui, m_database, nullptr);
    m_pairController = new PairGimbalController(ui, m_database, m_gimbal, nullptr);
    m_productionQueryController = new ProductionQueryInfoController(ui, m_database, nullptr);

    connect(m_database, SIGNAL(returnDataBean(QList<ScanDataBean>)), this,
            SLOT(receiveScanDataBeans(QList<ScanDataBean>)));
    connect(m_database, SIGNAL(returnTableInfoBean(TableInfoBean)), this,
            SLOT(onQueryTableInfoReceived(TableInfoBean)));
    connect(m_database, SIGNAL(returnTableRepairInfoBean(TableRepairInfoBean)), this,
            SLOT(onQueryTableRepairInfoReceived(TableRepairInfoBean)));
    connect(m_database, SIGNAL(returnTableProductionInfoBean(TableProductionInfoBean)), this,
            SLOT(onQueryTableProductionInfoReceived(TableProductionInfoBean)));

    // Asked for once the controllers and connections exist: an answer sent earlier would find no
    // receiver and be lost until the next tab switch.
    m_database->selectTableInfo();
    m_database->selectTableRepairInfo();
    m_database->selectTableProductionInfo();
}

// The controllers go first because they work through the pointers held in ui. Deleting ui frees
// that structure, not the widgets, which are children of the window and go with it afterwards.
BarcodeWindow::~BarcodeWindow()
{
    delete m_recordController;
    delete m_queryController;
    delete m_pairController;
    delete m_productionQueryController;
    delete ui;
}

// Runs only if the pair controller's event filter let the Close event through: when the repairer
// keeps unsaved input, the filter swallows the event, nothing is saved here and the window stays
// open.
void BarcodeWindow::closeEvent(QCloseEvent *event)
{
    bool saved = m_recordController->onWindowClosed();
    // The call stands left of && so that the second controller saves its entries even when the
    // first failed. False and then true still gives false, a failure to report.
    saved = m_queryController->onWindowClosed() && saved;
    // Said once a run: the worker closes this window many times a day.
    if (!saved && !m_settingsFailureReported) {
        m_settingsFailureReported = true;
        OrvDialogs::Request box;
        box.title = tr("错误");
        box.text = tr("无法写入设置文件 configs.ini，本次的名称和输入不会保留到下次启动。");
        OrvDialogs::askLater(box);
    }
    QWidget::closeEvent(event);
}

void BarcodeWindow::on_productmodel_comboBox_currentTextChanged(const QString &arg1)
{
    qDebug() << "当前产品型号====" << arg1;
    // setupUi has already connected this slot, so a combo box changed while the controllers are
    // being constructed can call it with m_recordController still null; such a change is dropped.
    if (m_recordController)
        m_recordController->on_productmodel_comboBox_currentTextChanged(arg1);
}

void BarcodeWindow::on_seller_comboBox_currentTextChanged(const QString &arg1)
{
    qDebug() << "当前销售方====" << arg1;
    if (m_recordController)
        m_recordController->on_seller_comboBox_currentTextChanged(arg1);
}

void BarcodeWindow::on_distributor_comboBox_currentTextChanged(const QString &arg1)
{
    qDebug() << "当前客户====" << arg1;
    if (m_recordController)
        m_recordController->on_distributor_comboBox_currentTextChanged(arg1);
}

void BarcodeWindow::receiveScanDataBeans(QList<ScanDataBean> scanDataBeans)
{
    if (m_recordController)
        m_recordController->receiveScanDataBeans(scanDataBeans);
    if (m_queryController)
        m_queryController->receiveScanDataBeans(scanDataBeans);
}

void BarcodeWindow::on_tabWidget_currentChanged(int)
{
    // Saved before the lists are asked for again, because the answer to selectTableInfo also
    // reaches the record controller. The two later selects run whether or not the first succeeded.
    m_recordController->saveVariantState();
    if (m_database->selectTableInfo())
        qDebug() << "获取信息成功";
    else
        qDebug() << "获取信息失败";
    m_database->selectTableRepairInfo();
    m_database->selectTableProductionInfo();
}

void BarcodeWindow::onQueryTableInfoReceived(TableInfoBean info)
{
    if (m_queryController)
        m_queryController->onQueryTableInfoReceived(info);
    if (m_recordController)
        m_recordController->onQueryTableInfoReceived(info);
}

void BarcodeWindow::onQueryTableRepairInfoReceived(TableRepairInfoBean info)
{
    if (m_productionQueryController)
        m_productionQueryController->onQueryTableRepairInfoReceived(info);
}

void BarcodeWindow::onQueryTableProductionInfoReceived(TableProductionInfoBean info)
{
    if (m_productionQueryController)
        m_productionQueryController->onQueryTableProductionInfoReceived(info);
}

// Defines a slot without arguments that calls the controller's method of the same name. One name
// thus ties together the widget in the form, the slot declared in the header and the controller's
// method. Renaming a method alone breaks the build; renaming the widget alone leaves its button
// without effect.
#define FORWARD(controller, name)                                                              \
    void BarcodeWindow::name()                                                                 \
    {                                                                                          \
        if (controller)                                                                        \
            controller->name();                                                                \
    }
// The same for a check box's stateChanged(int), whose argument is a Qt::CheckState value: 0 for
// unchecked, 2 for checked.
#define FORWARD_STATE(controller, name)                                                        \
    void BarcodeWindow::name(int arg1)                                                         \
    {                                                                                          \
        if (controller)                                                                        \
            controller->name(arg1);                                                            \
    }

FORWARD(m_recordController, on_clear_count_clicked)
FORWARD(m_recordController, on_export_excel_clicked)
FORWARD(m_recordController, on_seller_add_pushButton_clicked)
FORWARD(m_recordController, on_product_add_pushButton_clicked)
FORWARD(m_recordController, on_distrubutor__add_pushbutton_clicked)
FORWARD_STATE(m_recordController, on_infoLock_checkBox_stateChanged)
FORWARD_STATE(m_recordController, on_update_data_checkBox_stateChanged)
FORWARD(m_queryController, on_pushButton_paste_sn_number_clicked)
FORWARD(m_queryController, on_pushButton_search_product_create_date_clicked)
FORWARD(m_queryController, on_query_condition_pushButton_clicked)
FORWARD(m_queryController, on_date_outBound_pushbutton_clicked)
FORWARD(m_queryController, on_export_query_data_pushButton_clicked)

FORWARD(m_pairController, on_pair_add_matiarial_pushButton_clicked)
FORWARD(m_pairController, on_repair_success_pushButton_clicked)
FORWARD(m_pairController, on_repair_failure_pushButton_clicked)
FORWARD(m_pairController, on_repair_no_reason_reback_pushButton_clicked)
FORWARD(m_pairController, on_repair_check_pass_pushButton_clicked)
FORWARD(m_pairController, on_repair_query_pairedInfo_pushButton_clicked)
FORWARD(m_pairController, on_read_current_device_sn_pushButton_clicked)
FORWARD(m_pairController, on_repair_export_single_excelOrTxt_pushbutton_clicked)
FORWARD(m_pairController, on_update_price_pushButton_clicked)
FORWARD(m_productionQueryController, on_pro_query_condition_pushButton_clicked)
FORWARD(m_productionQueryController, on_repair_query_condition_pushButton_clicked)
FORWARD(m_productionQueryController, on_repair_query_export_data_pushButton_clicked)
FORWARD(m_productionQueryController, on_repair_query_SN_pushButton_clicked)
FORWARD(m_productionQueryController, on_pro_query_sn_info_pushButton_clicked)
FORWARD(m_productionQueryController, on_pro_query_exportData_pushButton_clicked)

void BarcodeWindow::on_repairBarcodeEdit_textChanged(const QString &text)
{
    if (m_pairController)
        m_pairController->on_repairBarcodeEdit_textChanged(text);
}

#undef FORWARD
#undef FORWARD_STATE

void BarcodeWindow::on_clear_log_pushButton_clicked()
{
    ui->history_textBrowser->clear();
}

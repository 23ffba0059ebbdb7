#include "records/productionqueryinfocontroller.h"

#include "database/databasebarcode.h"
#include "records/comboboxrefill.h"
#include "records/querytablemodels.h"
#include "records/repairexport.h"
#include "records/serialnumberfield.h"
#include "ui_barcodewindow.h"

#include <QDebug>
#include <QHeaderView>

ProductionQueryInfoController::ProductionQueryInfoController(Ui::BarcodeWindow *form,
                                                             DatabaseBarcode *database,
                                                             QObject *parent)
    : QObject(parent)
    , ui(form)
    , m_database(database)
    , m_proRange(ui->pro_query_start_dateTimeEdit, ui->pro_query_end_dateTimeEdit, this)
    , m_repairRange(ui->repair_query_start_dateTimeEdit, ui->repair_query_end_dateTimeEdit, this)
{
    connect(m_database, &DatabaseBarcode::returnProductionBeans, this,
            &ProductionQueryInfoController::onReceiveProductionBeans);
    connect(m_database, &DatabaseBarcode::returnRepairInfoBeans, this,
            &ProductionQueryInfoController::onReceiveRepairInfoBeans);
    initView();
}

ProductionQueryInfoController::~ProductionQueryInfoController()
{
    delete m_productionModel;
    delete m_repairModel;
}

const QList<ProductionBean> &ProductionQueryInfoController::productionRecords() const
{
    return m_productionModel->records();
}

const QList<RepairInfoBean> &ProductionQueryInfoController::repairRecords() const
{
    return m_repairModel->records();
}

void ProductionQueryInfoController::initView()
{
    acceptOnlySerialNumbers(ui->pro_query_inputSN_LineEdit);
    connect(ui->pro_query_inputSN_LineEdit, &QLineEdit::returnPressed, this,
            &ProductionQueryInfoController::onProQueryInputCompleted);
    acceptOnlySerialNumbers(ui->repair_query_inputSN_lineEdit);
    connect(ui->repair_query_inputSN_lineEdit, &QLineEdit::returnPressed, this,
            &ProductionQueryInfoController::onRepairQueryInputCompleted);

    m_productionModel = new ProductionTableModel(nullptr);
    m_repairModel = new RepairTableModel(nullptr);
    ui->pro_query_tableView->setModel(m_productionModel);
    ui->repair_query_tableView->setModel(m_repairModel);
    applyViewSettings();

    // Each range starts three days before its end.
    ui->pro_query_start_dateTimeEdit->setDateTime(
        ui->pro_query_end_dateTimeEdit->dateTime().addSecs(-259200));
    ui->repair_query_start_dateTimeEdit->setDateTime(
        ui->repair_query_end_dateTimeEdit->dateTime().addSecs(-259200));
}

void ProductionQueryInfoController::applyViewSettings()
{
    for (QTableView *view : {ui->pro_query_tableView, ui->repair_query_tableView}) {
        view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        view->verticalHeader()->hide();
        view->setWordWrap(true);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    ui->pro_query_tableView->setColumnWidth(0, 50);
    ui->repair_query_tableView->setColumnWidth(0, m_repairResultSeen ? 60 : 50);
}

void ProductionQueryInfoController::onProQueryInputCompleted()
{
    const QString sn =
        QueryPage::serialNumberToLookUp(ui->pro_query_inputSN_LineEdit->text().trimmed());
    if (sn.isEmpty())
        return;
    QueryPage::run([&] {
        return m_database->selectProductionQueryRule({QStringLiteral("SNNumber")}, {sn}, false);
    });
}

void ProductionQueryInfoController::onRepairQueryInputCompleted()
{
    const QString sn =
        QueryPage::serialNumberToLookUp(ui->repair_query_inputSN_lineEdit->text().trimmed());
    if (sn.isEmpty())
        return;
    QueryPage::run([&] {
        return m_database->selectRepairQueryRule({QStringLiteral("SNNumber")}, {sn});
    });
}

void ProductionQueryInfoController::on_pro_query_sn_info_pushButton_clicked()
{
    onProQueryInputCompleted();
}

void ProductionQueryInfoController::on_repair_query_SN_pushButton_clicked()
{
    onRepairQueryInputCompleted();
}

void ProductionQueryInfoController::on_pro_query_condition_pushButton_clicked()
{
    QStringList keys;
    QStringList values;
    if (ui->pro_query_version_checkBox->isChecked()) {
        keys << QStringLiteral("Version");
        values << ui->pro_query_version_comboBox->currentText();
    }
    if (ui->pro_query_product_checkBox->isChecked()) {
        keys << QStringLiteral("Product");
        values << ui->pro_query_product_comboBox->currentText();
    }
    quint32 from = 0;
    quint32 to = 0;
    const bool ranged = ui->pro_query_dataTime_checkBox->isChecked();
    m_proRange.followNow();
    if (ranged && !m_proRange.seconds(&from, &to))
        return;
    QueryPage::run([&] {
        return ranged ? m_database->selectProductionQueryRule(keys, values, from, to, false)
                      : m_database->selectProductionQueryRule(keys, values, false);
    });
}

void ProductionQueryInfoController::on_repair_query_condition_pushButton_clicked()
{
    QStringList keys;
    QStringList values;
    const struct {
        QCheckBox *check;
        QComboBox *value;
        const char *column;
    } conditions[] = {
        {ui->repair_query_product_checkBox, ui->repair_query_product_comboBox, "RepairProduct"},
        {ui->repair_query_repairer_checkBox, ui->repair_query_repairer_comboBox, "RepairerName"},
        {ui->repair_query_checker_checkBox, ui->repair_query_checker_comboBox, "RepairCheckerName"},
    };
    for (const auto &c : conditions) {
        if (c.check->isChecked()) {
            keys << QLatin1String(c.column);
            values << c.value->currentText();
        }
    }
    quint32 from = 0;
    quint32 to = 0;
    const bool ranged = ui->repair_query_dataTime_checkBox->isChecked();
    m_repairRange.followNow();
    if (ranged && !m_repairRange.seconds(&from, &to))
        return;
    QueryPage::run([&] {
        return ranged ? m_database->selectRepairQueryRule(keys, values, from, to)
                      : m_database->selectRepairQueryRule(keys, values);
    });
}

void ProductionQueryInfoController::onReceiveProductionBeans(QList<ProductionBean> productionBeans)
{
    qDebug() << "生产总数据条数" << productionBeans.size();
    m_productionModel->setRecords(productionBeans);
    applyViewSettings();
}

void ProductionQueryInfoController::onReceiveRepairInfoBeans(
    QList<RepairInfoBean> repairInfoBeans, QList<QList<RepairMaterial>> materialsList)
{
    qDebug() << "维修总数据条数" << repairInfoBeans.size();
    m_repairModel->setRecords(repairInfoBeans, materialsList);
    m_repairResultSeen = true;
    applyViewSettings();
}

void ProductionQueryInfoController::onQueryTableRepairInfoReceived(TableRepairInfoBean info)
{
    refillComboBox(ui->repair_query_product_comboBox, info.RepairProduct);
    refillComboBox(ui->repair_query_repairer_comboBox, info.RepairerName);
    refillComboBox(ui->repair_query_checker_comboBox, info.RepairCheckerName);
}

void ProductionQueryInfoController::onQueryTableProductionInfoReceived(TableProductionInfoBean info)
{
    refillComboBox(ui->pro_query_product_comboBox, info.Product);
    refillComboBox(ui->pro_query_version_comboBox, info.Version);
}

void ProductionQueryInfoController::on_pro_query_exportData_pushButton_clicked()
{
    RecordsExport::exportProduction("ProductionQueryInfoController",
                                    m_productionModel->records());
}

void ProductionQueryInfoController::on_repair_query_export_data_pushButton_clicked()
{
    RecordsExport::exportRepairs("ProductionQueryInfoController", m_repairModel->records(),
                                 m_repairModel->materials());
}

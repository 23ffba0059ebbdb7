#include "records/querysnnumbercontroller.h"

#include "config/configsettings.h"
#include "database/databasebarcode.h"
#include "database/productiontime.h"
#include "dialogs/dialogs.h"
#include "records/comboboxrefill.h"
#include "records/recordsclock.h"
#include "records/scantablemodel.h"
#include "records/serialnumberfield.h"
#include "records/textexport.h"
#include "ui_barcodewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QHeaderView>
#include <QSettings>

namespace {

const QString kQueryStart = QStringLiteral("LAST_QUERY_START_TIME");
QString withoutSpaces(const QString &text)
{
    QString result = text.trimmed();
    result.remove(QLatin1Char(' '));
    return result;
}

} // namespace

QuerySnNumberController::QuerySnNumberController(Ui::BarcodeWindow *ui,
                                                 DatabaseBarcode *database, QObject *parent)
    : QObject(parent)
    , ui(ui)
    , database(database)
    , m_range(ui->start_dateTimeEdit, ui->end_dateTimeEdit, this)
{
    initData();
    initView();
}

QuerySnNumberController::~QuerySnNumberController()
{
    delete m_model;
}

const QList<ScanDataBean> &QuerySnNumberController::heldResult() const
{
    return m_model->records();
}

void QuerySnNumberController::initData()
{
    QSettings settings(OrvConfig::filePath(), QSettings::IniFormat);
    m_queryStart = settings.value(kQueryStart, RecordsClock::nowSeconds() - 60000u).toUInt();
}

void QuerySnNumberController::initView()
{
    acceptOnlySerialNumbers(ui->lineEdit_input_sn_number);
    connect(ui->lineEdit_input_sn_number, &QLineEdit::returnPressed, this,
            &QuerySnNumberController::onSearchInputCompleted);

    // Labels show what they are given as text, never as markup.
    ui->label_product_create_date->setTextFormat(Qt::PlainText);
    ui->output_count_label->setTextFormat(Qt::PlainText);

    m_model = new ScanTableModel(nullptr);
    ui->query_tableView->setModel(m_model);
    applyViewSettings();

    ui->start_dateTimeEdit->setDateTime(QDateTime::fromSecsSinceEpoch(m_queryStart));
}

void QuerySnNumberController::applyViewSettings()
{
    QTableView *view = ui->query_tableView;
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setColumnWidth(0, 60);
    view->setColumnWidth(2, 150);
    view->verticalHeader()->hide();
    view->setWordWrap(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
}

void QuerySnNumberController::on_pushButton_paste_sn_number_clicked()
{
    const QString pasted = QApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    const QString text = withoutSpaces(pasted);
    if (text.size() != 9) {
        OrvDialogs::information(nullptr, tr("错误"), tr("剪贴板中不是9位序列号，未粘贴。"));
        return;
    }
    ui->lineEdit_input_sn_number->setText(text);
}

QString QuerySnNumberController::lookupSerialNumber() const
{
    return QueryPage::serialNumberToLookUp(withoutSpaces(ui->lineEdit_input_sn_number->text()));
}

void QuerySnNumberController::onSearchInputCompleted()
{
    const QString sn = lookupSerialNumber();
    if (!sn.isEmpty())
        ui->label_product_create_date->setText(decodeProductionTime(sn));
}

void QuerySnNumberController::on_pushButton_search_product_create_date_clicked()
{
    onSearchInputCompleted();
}

void QuerySnNumberController::on_date_outBound_pushbutton_clicked()
{
    const QString sn = lookupSerialNumber();
    if (sn.isEmpty())
        return;
    QueryPage::run([&] {
        return database->selectQueryRule({QStringLiteral("SNNumber")}, {sn});
    });
}

void QuerySnNumberController::on_query_condition_pushButton_clicked()
{
    struct Condition {
        QCheckBox *check;
        QComboBox *value;
        const char *column;
    };
    const Condition conditions[] = {
        {ui->query_orderNumber_checkBox, ui->query_orderNumber_comboBox, "OrderNumber"},
        {ui->query_seller_checkBox, ui->query_seller_comboBox, "Seller"},
        {ui->query_product_checkBox, ui->query_product_comboBox, "Product"},
        {ui->query_dirstributor_checkBox, ui->query_distributor_comboBox, "Distributor"},
        {ui->query_contry_checkBox, ui->query_contryRegin_comboBox, "ContryRegin"},
        {ui->query_scanner_checkBox, ui->query_scanner_comboBox, "Scanner"},
    };
    QStringList columns;
    QStringList values;
    for (const Condition &c : conditions) {
        if (c.check->isChecked()) {
            columns << QLatin1String(c.column);
            values << c.value->currentText();
        }
    }

    m_range.followNow();
    if (!ui->query_dataTime_checkBox->isChecked()) {
        QueryPage::run([&] { return database->selectQueryRule(columns, values); });
        return;
    }
    quint32 from = 0;
    quint32 to = 0;
    if (!m_range.seconds(&from, &to))
        return;
    QueryPage::run([&] { return database->selectQueryRule(columns, values, from, to); });
}

void QuerySnNumberController::on_export_query_data_pushButton_clicked()
{
    directExport();
}

void QuerySnNumberController::directExport()
{
    RecordsExport::exportScans("QuerySnNumberController", m_model->records());
}

void QuerySnNumberController::receiveScanDataBeans(const QList<ScanDataBean> &list)
{
    qDebug() << "出库总数据条数" << list.size();
    m_model->setRecords(list);
    ui->output_count_label->setText(QString::number(list.size()));
    applyViewSettings();
}

void QuerySnNumberController::onQueryTableInfoReceived(const TableInfoBean &info)
{
    refillComboBox(ui->query_orderNumber_comboBox, info.OrderNumber);
    refillComboBox(ui->query_seller_comboBox, info.Seller);
    refillComboBox(ui->query_product_comboBox, info.Product);
    refillComboBox(ui->query_distributor_comboBox, info.Distributor);
    refillComboBox(ui->query_contryRegin_comboBox, info.ContryRegin);
    refillComboBox(ui->query_scanner_comboBox, info.Scanner);
}

bool QuerySnNumberController::onWindowClosed()
{
    QSettings settings(OrvConfig::filePath(), QSettings::IniFormat);
    settings.setValue(kQueryStart,
                      static_cast<quint32>(ui->start_dateTimeEdit->dateTime().toSecsSinceEpoch()));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#include "records/recordbarcodecontroller.h"

#include "config/configsettings.h"
#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "records/productnames.h"
#include "records/recordsclock.h"
#include "records/serialnumberfield.h"
#include "records/textexport.h"
#include "ui_barcodewindow.h"

#include <QDebug>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// Keys of "./configs.ini" this tab reads and writes (the product names:
// RecordsProductNames).
const QString kSellerList = QStringLiteral("SELLER_NAME_LIST");
const QString kDistributorList = QStringLiteral("DISTRIBUTOR_NAME_LIST");
const QString kLastSeller = QStringLiteral("LAST_SELLER_NAME");
const QString kLastProduct = QStringLiteral("LAST_PRODUCT_NAME");
const QString kLastDistributor = QStringLiteral("LAST_DISTRIBUTOR_NAME");
const QString kLastContryRegin = QStringLiteral("LAST_CONTRYREGIN_NAME");
const QString kLastScanner = QStringLiteral("LAST_SCANNER_NAME");
const QString kLastNote = QStringLiteral("LAST_NOTE_CONTENT");

const QColor kGrey(150, 150, 150);
const QColor kRed(254, 0, 0);

void appendMissing(QStringList *list, const QStringList &defaults)
{
    for (const QString &name : defaults) {
        if (!list->contains(name))
            list->append(name);
    }
}

QString linePrefix(const QDateTime &now)
{
    return now.toString(QStringLiteral("时间 hh:mm:ss: "));
}

} // namespace

RecordBarcodeController::RecordBarcodeController(Ui::BarcodeWindow *ui, DatabaseBarcode *database,
                                                 QObject *parent)
    : QObject(parent)
    , ui(ui)
    , database(database)
{
    initData();
    initView();
}

void RecordBarcodeController::initData()
{
    QSettings settings(OrvConfig::filePath(), QSettings::IniFormat);
    m_sellerNameList = settings.value(kSellerList).toStringList();
    m_productNameList = RecordsProductNames::load(settings);
    m_distributorNameList = settings.value(kDistributorList).toStringList();
    appendMissing(&m_sellerNameList, {QStringLiteral("Vantor"), QStringLiteral("Quillan"),
                                      QStringLiteral("Merrow电子商务"),
                                      QStringLiteral("Kessar智能科技")});
    appendMissing(&m_distributorNameList, {QStringLiteral("消费者"), QStringLiteral("其他")});

    m_lastInputs.contryRegin = settings.value(kLastContryRegin, QString()).toString();
    m_lastInputs.scanner = settings.value(kLastScanner, QString()).toString();
    m_lastInputs.note = settings.value(kLastNote, QString()).toString();
    m_lastInputs.product = settings.value(kLastProduct, QStringLiteral("Ka420")).toString();
    m_lastInputs.seller = settings.value(kLastSeller, QStringLiteral("Kessar智能科技")).toString();
    m_lastInputs.distributor
        = settings.value(kLastDistributor, QStringLiteral("消费者")).toString();
    m_infoLocked = false;
    m_updateExisting = false;
}

void RecordBarcodeController::initView()
{
    ui->seller_comboBox->addItems(m_sellerNameList);
    ui->productmodel_comboBox->addItems(m_productNameList);
    ui->distributor_comboBox->addItems(m_distributorNameList);

    ui->product_count->setTextFormat(Qt::PlainText);
    ui->contryReginEdit->setText(m_lastInputs.contryRegin);
    ui->ScannerInput->setText(m_lastInputs.scanner);
    ui->noteEdit->setText(m_lastInputs.note);

    ui->barcodeEdit->setToolTip(
        QStringLiteral("必须在英文输入法下输入，回车键(Enter)确定，为了避免出错，请锁定信息."));
    ui->barcodeEdit->setMaxLength(9);
    acceptOnlySerialNumbers(ui->barcodeEdit);
    connect(ui->barcodeEdit, &QLineEdit::returnPressed, this,
            &RecordBarcodeController::onBarcodeCompleted);
    connect(ui->barcodeEdit, &QLineEdit::inputRejected, this,
            &RecordBarcodeController::onInputRejected);
    ui->barcodeEdit->installEventFilter(this);

    ui->noteEdit->setPlaceholderText(QStringLiteral("(选填)例如：这个订单能赚一个亿！"));
    ui->ScannerInput->setPlaceholderText(QStringLiteral("填写销售人员或者录入者姓名"));
    ui->contryReginEdit->setPlaceholderText(QStringLiteral("(选填)例如：中国"));
    ui->barcodeEdit->setPlaceholderText(QStringLiteral("请输入或者用扫码枪扫描"));

    ui->infoLock_checkBox->setToolTip(
        QStringLiteral("锁定信息是为了在扫描录入时，避免误操作修改了其他内容"));
    ui->clear_count->setToolTip(QStringLiteral("清零后，将从0开始重新计数"));
    ui->history_textBrowser->setToolTip(QStringLiteral(
        "每次录入，将在此处显示时间与条码内容的历史记录；重复条码会显示为灰色，且总数不会增加"));
    ui->contryReginEdit->setToolTip(
        QStringLiteral("选填内容，不知道可以不填写或者填写'待定'"));
}

void RecordBarcodeController::appendHistory(const QList<Fragment> &fragments)
{
    // Lines are inserted as text with a colour, never parsed as markup, so a
    // database error, a name or a pasted text shows exactly as it is.
    QTextDocument *document = ui->history_textBrowser->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    for (const Fragment &fragment : fragments) {
        QTextCharFormat format;
        if (fragment.colour.isValid())
            format.setForeground(fragment.colour);
        cursor.insertText(fragment.text, format);
    }
    ui->history_textBrowser->verticalScrollBar()->setValue(
        ui->history_textBrowser->verticalScrollBar()->maximum());
    m_lastLineIsRefusal = false;
}

void RecordBarcodeController::appendHistory(const QString &text, const QColor &colour)
{
    appendHistory(QList<Fragment>{{text, colour}});
}

void RecordBarcodeController::refuseScan(const QString &text)
{
    appendHistory(text, kRed);
    ui->barcodeEdit->selectAll();
}

void RecordBarcodeController::onInputRejected()
{
    if (m_lastLineIsRefusal)
        return;
    appendHistory(linePrefix(RecordsClock::now())
                      + tr("输入被拒绝：序列号只由大写字母和数字组成，请使用英文输入法"),
                  kRed);
    m_lastLineIsRefusal = true;
}

bool RecordBarcodeController::eventFilter(QObject *watched, QEvent *event)
{
    // The validator swallows Enter on an incomplete number without a sign;
    // the worker must see that the scan was not taken.
    if (watched == ui->barcodeEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !ui->barcodeEdit->hasAcceptableInput()) {
            refuseScan(linePrefix(RecordsClock::now())
                       + tr("%1 不是完整的序列号，未录入").arg(ui->barcodeEdit->text()));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RecordBarcodeController::countScan(const QString &sn, quint32 scanTime,
                                        const QString &prefix)
{
    m_scannedSNList.append(sn);
    appendHistory(prefix + sn + QStringLiteral(" 录入成功"));
    if (m_scanCount == 0)
        m_firstScanTime = scanTime; // the stored ScanTime, so this scan is always exported
    ++m_scanCount;
    ui->product_count->setText(QString::number(m_scanCount));
}

void RecordBarcodeController::onBarcodeCompleted()
{
    m_lastInputs.seller = ui->seller_comboBox->currentText();
    m_lastInputs.product = ui->productmodel_comboBox->currentText();
    m_lastInputs.distributor = ui->distributor_comboBox->currentText();
    qDebug() << "输入完成";

    if (ui->ScannerInput->text().isEmpty()) {
        OrvDialogs::information(nullptr, tr("错误！！"),
                                tr("错误！请填写扫描者或者领货者姓名，再继续操作!"));
        ui->barcodeEdit->selectAll();
        return;
    }
    if (ui->order_number_lineEdit->text().size() < 4) {
        OrvDialogs::information(nullptr, tr("错误"), tr("错误！请填入正确订单号！"));
        ui->barcodeEdit->selectAll();
        return;
    }
    if (!m_infoLocked) {
        ui->infoLock_checkBox->setChecked(true);
        ui->barcodeEdit->selectAll();
    }

    const QDateTime now = RecordsClock::now();
    const quint32 scanTime = static_cast<quint32>(now.toSecsSinceEpoch());
    const QString prefix = linePrefix(now);
    const QString sn = ui->barcodeEdit->text();
    const bool repeated = m_scannedSNList.contains(sn);
    const auto showRepeat = [&] {
        QString line = prefix + sn;
        line.replace(QStringLiteral("时间"), QStringLiteral("重复"));
        appendHistory(line, kGrey);
    };

    QString errorText;
    const bool inserted = database->insertOneData(
        sn, ui->productmodel_comboBox->currentText(), ui->seller_comboBox->currentText(),
        ui->distributor_comboBox->currentText(), scanTime, ui->ScannerInput->text(),
        ui->contryReginEdit->text(), ui->noteEdit->text(), ui->order_number_lineEdit->text(),
        errorText);
    ui->barcodeEdit->selectAll();

    if (inserted) {
        if (repeated)
            showRepeat();
        else
            countScan(sn, scanTime, prefix);
        if (m_updateExisting)
            appendHistory(QStringLiteral("<数据库中之前没有该设备信息，新添加一条数据成功>"));
        return;
    }

    qDebug() << "errorLog==" << errorText;
    if (!errorText.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive)) {
        refuseScan(prefix + tr("%1 录入失败：%2").arg(sn, errorText));
        return;
    }
    if (repeated)
        showRepeat();
    if (!m_updateExisting) {
        appendHistory(QStringLiteral("<数据库中已经录入过,若要更新信息，请在扫码框旁边勾选☑️>"));
        return;
    }
    const bool updated = database->updateScanData(
        sn, ui->productmodel_comboBox->currentText(), ui->seller_comboBox->currentText(),
        ui->distributor_comboBox->currentText(), scanTime, ui->ScannerInput->text(),
        ui->contryReginEdit->text(), ui->noteEdit->text(), ui->order_number_lineEdit->text());
    if (!updated) {
        refuseScan(QStringLiteral("<数据库中的SN码=%1的信息更新失败>").arg(sn));
        return;
    }
    if (!repeated)
        countScan(sn, scanTime, prefix);
    appendHistory(QStringLiteral("<数据库中的SN码=%1的信息已更新>").arg(sn));
}

void RecordBarcodeController::on_infoLock_checkBox_stateChanged(int state)
{
    m_infoLocked = state == Qt::Checked;
    ui->infoLock_checkBox->setText(m_infoLocked ? QStringLiteral("解锁信息")
                                                : QStringLiteral("锁定信息"));
    const bool enabled = !m_infoLocked;
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->seller_comboBox, ui->productmodel_comboBox, ui->distributor_comboBox,
             ui->contryReginEdit, ui->ScannerInput, ui->noteEdit, ui->seller_add_pushButton,
             ui->distrubutor__add_pushbutton, ui->product_add_pushButton,
             ui->order_number_lineEdit})
        widget->setEnabled(enabled);
    m_lastInputs.scanner = ui->ScannerInput->text();
    m_lastInputs.contryRegin = ui->contryReginEdit->text();
    m_lastInputs.note = ui->noteEdit->text();
}

void RecordBarcodeController::on_update_data_checkBox_stateChanged(int state)
{
    m_updateExisting = state == Qt::Checked;
}

void RecordBarcodeController::on_clear_count_clicked()
{
    m_scanCount = 0;
    ui->product_count->setText(QStringLiteral("0"));
    appendHistory({{RecordsClock::now().toString(QStringLiteral("时间 hh:mm:ss")), QColor()},
                   {QStringLiteral("==>此处清零了一次"), kRed}});
}

void RecordBarcodeController::addName(const QString &title, const QString &label,
                                      const QString &preset, QStringList *list, QComboBox *box)
{
    bool ok = false;
    const QString name
        = OrvDialogs::getText(nullptr, title, label, QLineEdit::Normal, preset, &ok);
    if (!ok || name.isEmpty())
        return;
    if (!list->contains(name)) {
        list->append(name);
        box->addItem(name);
    }
    box->setCurrentText(name);
}

void RecordBarcodeController::on_seller_add_pushButton_clicked()
{
    addName(QStringLiteral("销售方"), QStringLiteral("销售方:(例如：Kessar智能科技)"),
            QStringLiteral("Kessar智能科技"), &m_sellerNameList, ui->seller_comboBox);
}

void RecordBarcodeController::on_product_add_pushButton_clicked()
{
    addName(QStringLiteral("产品型号"), QStringLiteral("产品型号:(例如:Ka420)"),
            QStringLiteral("Ka420"), &m_productNameList, ui->productmodel_comboBox);
}

void RecordBarcodeController::on_distrubutor__add_pushbutton_clicked()
{
    addName(QStringLiteral("经销商/客户"),
            QStringLiteral("经销商:(例如：Galvora，不确定填'待定')"), QStringLiteral("待定"),
            &m_distributorNameList, ui->distributor_comboBox);
}

void RecordBarcodeController::on_export_excel_clicked()
{
    // The list of this request arrives inside the query call; the file is
    // written only after the call has returned, from that list alone.
    m_exportList.clear();
    m_exportPending = true;
    const bool ok = database->selectQueryRule({}, {}, m_firstScanTime, RecordsClock::nowSeconds());
    m_exportPending = false;
    if (!ok) {
        OrvDialogs::information(nullptr, tr("错误"), tr("查询本次出库记录失败，未导出。"));
        return;
    }
    const QList<ScanDataBean> list = std::move(m_exportList);
    m_exportList.clear();
    RecordsExport::exportScans("RecordBarcodeController", list);
}

void RecordBarcodeController::receiveScanDataBeans(const QList<ScanDataBean> &list)
{
    m_scanDataBeans = list;
    if (m_exportPending)
        m_exportList = list;
    qDebug() << "出库总数据条数" << list.size();
}

void RecordBarcodeController::onQueryTableInfoReceived(const TableInfoBean &info)
{
    const auto merge = [](const QStringList &values, QStringList *list, QComboBox *box) {
        for (const QString &value : values) {
            if (!list->contains(value)) {
                list->append(value);
                box->addItem(value);
            }
        }
    };
    merge(info.Product, &m_productNameList, ui->productmodel_comboBox);
    merge(info.Seller, &m_sellerNameList, ui->seller_comboBox);
    merge(info.Distributor, &m_distributorNameList, ui->distributor_comboBox);
    const auto restore = [](QComboBox *box, const QString &text) {
        const int index = box->findText(text);
        if (index >= 0)
            box->setCurrentIndex(index);
    };
    restore(ui->seller_comboBox, m_lastInputs.seller);
    restore(ui->productmodel_comboBox, m_lastInputs.product);
    restore(ui->distributor_comboBox, m_lastInputs.distributor);
}

void RecordBarcodeController::saveVariantState()
{
    m_lastInputs.seller = ui->seller_comboBox->currentText();
    m_lastInputs.product = ui->productmodel_comboBox->currentText();
    m_lastInputs.distributor = ui->distributor_comboBox->currentText();
}

bool RecordBarcodeController::onWindowClosed()
{
    QSettings settings(OrvConfig::filePath(), QSettings::IniFormat);
    settings.setValue(kLastDistributor, ui->distributor_comboBox->currentText());
    settings.setValue(kLastProduct, ui->productmodel_comboBox->currentText());
    settings.setValue(kLastSeller, ui->seller_comboBox->currentText());
    settings.setValue(kLastContryRegin, ui->contryReginEdit->text());
    settings.setValue(kLastScanner, ui->ScannerInput->text());
    settings.setValue(kLastNote, ui->noteEdit->text());
    settings.setValue(kSellerList, m_sellerNameList);
    settings.setValue(RecordsProductNames::kSettingKey, m_productNameList);
    settings.setValue(kDistributorList, m_distributorNameList);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

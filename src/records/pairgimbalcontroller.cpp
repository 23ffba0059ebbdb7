/*
 * Runs the repair tab: saves repairs with their materials, loads and exports them, and records
 * checks, prices, scrapped devices and returns. A record travels from queryOneRepairInfo through
 * the database's responseRepairInfo signal into receivePairInfoBean, which fills the form;
 * material lines come from the dialog through sendMaterialList into receiveMaterials. Three
 * members tie the steps together: m_held names the record last loaded or saved, m_unsaved says
 * that input would be lost, and m_filling marks the controller's own writes so they do not count
 * as typing. Checks and prices need a matching m_held, so a query or save comes first.
 */
#include "records/pairgimbalcontroller.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "database/databasebarcode.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"
#include "protocol/serialnumber.h"
#include "records/money.h"
#include "records/orvinputdialog.h"
#include "records/productnames.h"
#include "records/recordsclock.h"
#include "records/repairexport.h"
#include "records/serialnumberfield.h"
#include "records/tableheaders.h"
#include "ui_barcodewindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStandardItemModel>

namespace {

// Sent as the checker's name with each save by the repairer, so saving a record again also sends
// it as unchecked.
const QString kNotChecked = QStringLiteral("未检");

// Fits moments from 1970 to early 2106; the cast would wrap others.
quint32 secondsOf(const QDateTime &moment)
{
    return static_cast<quint32>(moment.toSecsSinceEpoch());
}

void inform(const QString &title, const QString &text)
{
    OrvDialogs::information(nullptr, title, text);
}

struct CodeSecret {
    const char *key;
    const char *name; // as the administrator's --set-secret takes it
    const char *who;
};

// Row order must follow the enum Code, because acceptCode picks a row with int(code). Swapped rows
// would check one role's entry against another role's code.
const CodeSecret kCodes[] = {
    {OrvSettingKeys::RepairerCode, "repairer-code", "维修者"},
    {OrvSettingKeys::CheckerCode, "checker-code", "质检员"},
    {OrvSettingKeys::ManagerCode, "manager-code", "经理/主管"},
};

} // namespace

PairGimbalController::PairGimbalController(Ui::BarcodeWindow *form, DatabaseBarcode *database,
                                           OrvGimbal *gimbal, QObject *parent)
    : QObject(parent)
    , ui(form)
    , m_database(database)
    , m_gimbal(gimbal)
{
    m_dialog = new OrvInputDialog(m_database, nullptr);
    connect(m_dialog, &OrvInputDialog::sendMaterialList, this,
            &PairGimbalController::receiveMaterials);
    connect(m_database, &DatabaseBarcode::responseRepairInfo, this,
            &PairGimbalController::receivePairInfoBean);
    initData();
    initView();
    followLink();
}

// Neither object has a parent, and a view does not own its model, so both are deleted here.
PairGimbalController::~PairGimbalController()
{
    delete m_dialog;
    delete m_materialModel;
}

void PairGimbalController::initData()
{
    QSettings settings(OrvConfig::filePath(), QSettings::IniFormat);
    m_productNames = RecordsProductNames::load(settings);
}

void PairGimbalController::initView()
{
    // The rollback restores the former value at the end of the scope, also on an early return, so
    // a nested fill does not switch the guard off too soon.
    QScopedValueRollback<bool> filling(m_filling, true);
    ui->repair_receive_device_dateTimeEdit->setDateTime(
        QDateTime::fromSecsSinceEpoch(RecordsClock::nowSeconds() - 86400));
    for (QLineEdit *edit : {ui->repairBarcodeEdit, ui->repairBarcodeCheckerFindSNEdit}) {
        edit->setMaxLength(9);
        acceptOnlySerialNumbers(edit);
    }
    ui->repair_product_comboBox->addItems(m_productNames);

    m_materialModel = new QStandardItemModel;
    m_materialModel->setColumnCount(5);
    m_materialModel->setHorizontalHeaderLabels(materialTableHeaders());
    ui->pair_matiarial_list_tableView->setModel(m_materialModel);
    // The totals are computed and the save takes the held lines: an edited
    // cell would be silently dropped, so the table is read-only.
    ui->pair_matiarial_list_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    applyMaterialViewSettings();

    // Typed input, as opposed to the controller's own fills, makes the form
    // unsaved.
    for (QLineEdit *edit :
         {ui->repairComeFromEdit, ui->repairerNameEdit, ui->repairworkingTime_lineEdit})
        connect(edit, &QLineEdit::textEdited, this, &PairGimbalController::markUnsaved);
    // QTextEdit has no signal for typed input alone: textChanged also fires on setPlainText and
    // clear, which is why fills must run with m_filling set. The same holds for dateTimeChanged
    // below, whereas activated reports just the user's own choice.
    for (QTextEdit *edit : {ui->repair_state_description_textEdit, ui->pair_needOrProblem_textEdit,
                            ui->pair_detail_textEdit})
        connect(edit, &QTextEdit::textChanged, this, &PairGimbalController::markUnsaved);
    connect(ui->repair_product_comboBox, QOverload<int>::of(&QComboBox::activated), this,
            &PairGimbalController::markUnsaved);
    connect(ui->repair_receive_device_dateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &PairGimbalController::markUnsaved);

    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &PairGimbalController::clearCodes);
    ui->repairBarcodeEdit->window()->installEventFilter(this);
}

void PairGimbalController::followLink()
{
    if (!m_gimbal)
        return;
    // A focus serial number counts only if it was reported during the present connection. The flag
    // drops on disconnect, so a number left over from one device is not taken for that of the
    // next.
    connect(m_gimbal, &OrvGimbal::focusSNNumberChanged, this, [this] {
        m_focusReportedThisConnection = m_gimbal->isConnect();
    });
    connect(m_gimbal, &OrvGimbal::isConnectChanged, this, [this](bool connected) {
        if (!connected)
            m_focusReportedThisConnection = false;
    });
}

void PairGimbalController::applyMaterialViewSettings()
{
    QTableView *view = ui->pair_matiarial_list_tableView;
    view->setModel(m_materialModel);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setColumnWidth(0, 40);
    view->verticalHeader()->hide();
    view->setWordWrap(true);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
}

void PairGimbalController::markUnsaved()
{
    if (!m_filling)
        m_unsaved = true;
}

// Returning true swallows the Close event, so the window's closeEvent is not reached and the
// window stays. After a discard the event goes on as usual. Hide is watched too, so codes do not
// stay in the fields of a hidden window.
bool PairGimbalController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->repairBarcodeEdit->window()) {
        if (event->type() == QEvent::Close && m_unsaved) {
            if (!mayDiscardInput()) {
                event->ignore();
                return true;
            }
            // Discarded input must not reappear as if stored when the window
            // is opened again.
            refreshAndInitUI();
        }
        if (event->type() == QEvent::Hide)
            clearCodes();
    }
    return QObject::eventFilter(watched, event);
}

void PairGimbalController::clearCodes()
{
    ui->repairRepairerVerification_lineEdit->clear();
    ui->repairCheckerVerification_lineEdit->clear();
    ui->repair_manager_verificationCode_lineEdit->clear();
}

// True means the caller may overwrite the form. A discard clears just the flag, not the fields, so
// the caller has to refill or reset them next. An answer other than Discard keeps the input.
bool PairGimbalController::mayDiscardInput()
{
    if (!m_unsaved)
        return true;
    OrvDialogs::Request box;
    box.kind = OrvDialogs::Kind::Question;
    box.title = QStringLiteral("未保存");
    box.text = QStringLiteral("维修表单中有尚未保存的输入。放弃这些输入吗？");
    box.buttons = QMessageBox::Discard | QMessageBox::Cancel;
    if (OrvDialogs::ask(box).button != QMessageBox::Discard)
        return false;
    m_unsaved = false;
    return true;
}

// Returns true when the field has text, contrary to what the name suggests. An empty field turns
// translucent red; the next check that finds text turns it white again.
bool PairGimbalController::checkLineEditEmpty(QLineEdit *edit)
{
    if (edit->text().isEmpty()) {
        edit->setStyleSheet(QStringLiteral("background-color:#40FF0000;"));
        QFont font;
        font.setPointSize(10);
        edit->setFont(font);
        return false;
    }
    edit->setStyleSheet(QStringLiteral("background-color:#FFFFFF"));
    return true;
}

bool PairGimbalController::acceptCode(Code code, QLineEdit *field, const QString &wrongTitle,
                                      const QString &wrongText)
{
    const CodeSecret &secret = kCodes[int(code)];
    const QString typed = field->text();
    // Cleared before any check, so a typed code serves one attempt, whether accepted or not, and
    // does not stay on screen.
    field->clear();
    const QString key = QLatin1String(secret.key);
    if (!OrvConfig::hasSecret(key)) {
        inform(QStringLiteral("验证码"),
               QStringLiteral("%1验证码尚未设置。请管理员在终端运行"
                              " \"OrvAssistant --set-secret %2\" 设置。")
                   .arg(QString::fromUtf8(secret.who), QLatin1String(secret.name)));
        return false;
    }
    if (typed.isEmpty() || !OrvConfig::verifySecret(key, typed)) {
        inform(wrongTitle, wrongText);
        return false;
    }
    return true;
}

// Checks and prices are addressed by serial number plus the receipt time in m_held. Taking that
// time from the loaded or saved record, and not from the date field, keeps a later edit of the
// field from pointing the update elsewhere.
bool PairGimbalController::holdsRecordOf(const QString &snNumber)
{
    if (m_held.valid && m_held.snNumber == snNumber)
        return true;
    inform(QStringLiteral("提示"),
           QStringLiteral("请先查询或保存序列号 %1 的维修记录，再提交。").arg(snNumber));
    return false;
}

// Order matters: empty fields stop the save first, then repairerSignedSerialNumber checks the
// number and uses up the code, then the minutes are read. Nothing is written until these have
// passed.
void PairGimbalController::on_repair_success_pushButton_clicked()
{
    for (QLineEdit *edit : {ui->repairBarcodeEdit, ui->repairComeFromEdit, ui->repairerNameEdit,
                            ui->repairRepairerVerification_lineEdit,
                            ui->repairworkingTime_lineEdit}) {
        if (!checkLineEditEmpty(edit))
            return;
    }
    const QString snNumber = repairerSignedSerialNumber();
    if (snNumber.isEmpty())
        return;

    // keys and values are parallel lists matched by position, eight entries each:
    // RepairCheckerName is the sixth key and kNotChecked the sixth value. A new column needs an
    // entry at the same place in both.
    const QStringList keys = {QStringLiteral("SNNumber"),        QStringLiteral("RepairProduct"),
                              QStringLiteral("RepairGimbalComeFrom"),
                              QStringLiteral("RepairTestState"), QStringLiteral("RepairerName"),
                              QStringLiteral("RepairCheckerName"),
                              QStringLiteral("RepairProblem"),   QStringLiteral("RepairContent")};
    const QStringList values = {snNumber,
                                ui->repair_product_comboBox->currentText(),
                                ui->repairComeFromEdit->text(),
                                ui->repair_state_description_textEdit->toPlainText(),
                                ui->repairerNameEdit->text(),
                                kNotChecked,
                                ui->pair_needOrProblem_textEdit->toPlainText(),
                                ui->pair_detail_textEdit->toPlainText()};
    bool ok = false;
    // Whole minutes in decimal: "90" passes, while "1.5" and "-5" are refused.
    const uint minutes = ui->repairworkingTime_lineEdit->text().toUInt(&ok, 10);
    qDebug() << "workTime=" << (ok ? minutes : 0u);
    if (!ok) {
        inform(QStringLiteral("错误"), QStringLiteral("工时填写数字"));
        return;
    }
    const quint32 completed = RecordsClock::nowSeconds();
    const quint32 received = secondsOf(ui->repair_receive_device_dateTimeEdit->dateTime());
    if (!m_database->saveRepairWithMaterials(received, completed, minutes, keys, values,
                                             m_materials)) {
        qDebug() << "插入维修记录失败";
        inform(QStringLiteral("错误！"), QStringLiteral("新增维修记录失败.请联系开发人员。"));
        return;
    }
    // The saved record counts as held at once, so a check or price can follow without a query.
    m_held = {true, snNumber, received};
    m_unsaved = false;
    inform(QStringLiteral("成功！"), QStringLiteral("新增/更新维修记录成功"));
}

void PairGimbalController::on_repair_check_pass_pushButton_clicked()
{
    for (QLineEdit *edit : {ui->repairCheckerNameEdit, ui->repairCheckerVerification_lineEdit,
                            ui->repairBarcodeCheckerFindSNEdit}) {
        if (!checkLineEditEmpty(edit)) {
            inform(QStringLiteral("存在未填项"), QStringLiteral("条目中存在未填项"));
            return;
        }
    }
    if (!acceptCode(Code::Checker, ui->repairCheckerVerification_lineEdit,
                    QStringLiteral("验证码错误"),
                    QStringLiteral("验证码错误，请重新输入4位验证码")))
        return;
    const QString snNumber = ui->repairBarcodeCheckerFindSNEdit->text().trimmed();
    if (!serialNumberSatisfiesRule(snNumber)) {
        inform(QStringLiteral("SN码错误"), QStringLiteral("请确定sn码是否正确"));
        return;
    }
    // The number comes from the checker's own field, so it may differ from the one in the
    // repairer's field; what counts is that it names the held record.
    if (!holdsRecordOf(snNumber))
        return;
    // The database reports the outcome itself.
    m_database->updateRepairCheckerInfo(snNumber, ui->repairCheckerNameEdit->text(),
                                        m_held.receivedTime);
}

void PairGimbalController::on_update_price_pushButton_clicked()
{
    if (!acceptCode(Code::Manager, ui->repair_manager_verificationCode_lineEdit,
                    QStringLiteral("错误"), QStringLiteral("身份验证码不正确")))
        return;
    float price = 0;
    if (!RecordsMoney::parse(ui->repair_total_price_lineEdit->text(), &price)) {
        inform(QStringLiteral("输入内容错误"), QStringLiteral("报价失败,价格请输入数字"));
        return;
    }
    const QString snNumber = ui->repairBarcodeEdit->text();
    if (!serialNumberSatisfiesRule(snNumber)) {
        inform(QStringLiteral("错误"), QStringLiteral("设备编码框请输入合法序列号"));
        return;
    }
    if (!holdsRecordOf(snNumber))
        return;
    if (m_database->updateRepairPrice(price, snNumber, m_held.receivedTime))
        inform(QStringLiteral("成功"), QStringLiteral("报价提交成功!"));
}

// Gives an empty string when refused, after telling the user why, so callers just return. The
// number is checked before the code: a wrong number leaves the typed code in place for the next
// try.
QString PairGimbalController::repairerSignedSerialNumber()
{
    const QString snNumber = ui->repairBarcodeEdit->text().trimmed();
    if (!serialNumberSatisfiesRule(snNumber)) {
        inform(QStringLiteral("SN码错误"), QStringLiteral("产品编码输入错误！！"));
        return QString();
    }
    if (!acceptCode(Code::Repairer, ui->repairRepairerVerification_lineEdit,
                    QStringLiteral("验证码"),
                    QStringLiteral("维修者验证码错误！！请4位填写正确的验证码")))
        return QString();
    return snNumber;
}

void PairGimbalController::on_repair_failure_pushButton_clicked()
{
    const QString snNumber = repairerSignedSerialNumber();
    if (snNumber.isEmpty())
        return;
    // This concerns the device's outbound record, as the failure text says, so no repair record
    // has to be held, unlike for a check or a price.
    if (m_database->updateDeviceScrapped(snNumber))
        inform(QStringLiteral("成功"), QStringLiteral("已将 %1 标记为报废。").arg(snNumber));
    else
        inform(QStringLiteral("错误"),
               QStringLiteral("未能将 %1 标记为报废：出库记录中没有该设备，或数据库出错。")
                   .arg(snNumber));
}

void PairGimbalController::on_repair_no_reason_reback_pushButton_clicked()
{
    const QString snNumber = repairerSignedSerialNumber();
    if (snNumber.isEmpty())
        return;
    if (m_database->updateDeviceInfoReback(snNumber))
        inform(QStringLiteral("成功"),
               QStringLiteral("已为 %1 记录一次七天无理由退货。").arg(snNumber));
    else
        inform(QStringLiteral("错误"),
               QStringLiteral("未能为 %1 记录退货：出库记录中没有该设备，或数据库出错。")
                   .arg(snNumber));
}

void PairGimbalController::on_repair_query_pairedInfo_pushButton_clicked()
{
    const QString snNumber = ui->repairBarcodeCheckerFindSNEdit->text();
    if (snNumber.isEmpty()) {
        inform(QStringLiteral("提示"), QStringLiteral("请输入要查询的序列号。"));
        return;
    }
    if (!serialNumberSatisfiesRule(snNumber)) {
        inform(QStringLiteral("SN码错误"), QStringLiteral("请确定sn码是否正确"));
        return;
    }
    // Asked before the query, because receivePairInfoBean writes a found record over the form.
    if (!mayDiscardInput())
        return;
    if (!m_database->queryOneRepairInfo(snNumber))
        inform(QStringLiteral("提示"), QStringLiteral("没有序列号 %1 的维修记录。").arg(snNumber));
}

void PairGimbalController::on_pair_add_matiarial_pushButton_clicked()
{
    m_dialog->setModal(true);
    m_dialog->show();
}

void PairGimbalController::on_read_current_device_sn_pushButton_clicked()
{
    QString snNumber;
    if (m_gimbal && m_gimbal->isConnect()) {
        // snNumber() is tried first; the focus number stands in for it only when reported in this
        // connection. If neither satisfies the rule, snNumber stays empty and the method ends
        // below, so the later uses of m_gimbal never meet a null pointer.
        if (serialNumberSatisfiesRule(m_gimbal->snNumber()))
            snNumber = m_gimbal->snNumber();
        else if (m_focusReportedThisConnection && serialNumberSatisfiesRule(m_gimbal->focusSNNumber()))
            snNumber = m_gimbal->focusSNNumber();
    }
    if (snNumber.isEmpty()) {
        inform(QStringLiteral("提示"),
               QStringLiteral("当前连接的设备没有报告序列号，请连接设备后再读取。"));
        return;
    }
    if (snNumber != ui->repairBarcodeEdit->text()) {
        if (!mayDiscardInput())
            return;
        {
            // Without the guard, setText would trigger on_repairBarcodeEdit_textChanged, which
            // would load the record a second time. The inner braces end the guard before
            // loadRecord.
            QScopedValueRollback<bool> filling(m_filling, true);
            ui->repairBarcodeEdit->setText(snNumber);
        }
        loadRecord(snNumber);
    }
    // Comes last, so the connected device's model wins over the product stored in the record. A
    // name the box lacks is not added and leaves the choice as it is.
    selectProduct(m_gimbal->gimbalStyle(), false);
}

void PairGimbalController::on_repairBarcodeEdit_textChanged(const QString &text)
{
    qDebug() << "-======-" << text;
    if (m_filling || !serialNumberSatisfiesRule(text))
        return;
    if (!mayDiscardInput())
        return;
    loadRecord(text);
}

// A found record has already filled the form through receivePairInfoBean when the call returns.
// Without one, the old record's content is cleared and m_held dropped, so a check or price is
// refused until a repair is saved or loaded.
void PairGimbalController::loadRecord(const QString &snNumber)
{
    if (!m_database->queryOneRepairInfo(snNumber)) {
        refreshAndInitUI();
        m_held = {};
    }
}

// Leaves the serial number, product, repairer's name and receipt time alone, and does not touch
// m_held.
void PairGimbalController::refreshAndInitUI()
{
    QScopedValueRollback<bool> filling(m_filling, true);
    ui->repairComeFromEdit->clear();
    ui->repair_state_description_textEdit->clear();
    ui->pair_needOrProblem_textEdit->clear();
    ui->pair_detail_textEdit->clear();
    // The empty list comes back through sendMaterialList to receiveMaterials, which empties the
    // table and m_materials; m_filling keeps this from counting as unsaved input.
    m_dialog->setMaterialList({});
    clearCodes();
    ui->repairworkingTime_lineEdit->clear();
    ui->repair_total_price_lineEdit->clear();
    m_unsaved = false;
}

void PairGimbalController::on_repair_export_single_excelOrTxt_pushbutton_clicked()
{
    const QString snNumber = ui->repairBarcodeEdit->text();
    if (snNumber.isEmpty()) {
        inform(QStringLiteral("提示"), QStringLiteral("请输入要导出的序列号。"));
        return;
    }
    if (!serialNumberSatisfiesRule(snNumber)) {
        inform(QStringLiteral("SN码错误"), QStringLiteral("产品编码输入错误！！"));
        return;
    }
    // The export shows the stored record afterwards; typed input that the
    // user keeps stays in the form.
    m_exportFillsForm = !m_unsaved || mayDiscardInput();
    // The flag is up just for this call: receivePairInfoBean has to run before queryOneRepairInfo
    // returns, otherwise the answer would fill the form and export nothing. If the user keeps
    // unsaved input, m_exportFillsForm is false: the record is exported and the form left alone.
    // Afterwards it goes back to true for ordinary loads.
    m_exportRequested = true;
    const bool found = m_database->queryOneRepairInfo(snNumber);
    m_exportRequested = false;
    m_exportFillsForm = true;
    if (!found)
        inform(QStringLiteral("提示"),
               QStringLiteral("没有序列号 %1 的维修记录，未导出。").arg(snNumber));
}

void PairGimbalController::exportRepairData(RepairInfoBean info, QList<RepairMaterial> materials)
{
    RecordsExport::exportRepairs("PairGimbalController", {info}, {materials});
}

void PairGimbalController::selectProduct(const QString &product, bool addWhenMissing)
{
    QComboBox *box = ui->repair_product_comboBox;
    // The name must match exactly, case included. If it is missing and may not be added, index
    // stays -1 and the current choice is kept.
    int index = box->findText(product);
    if (index < 0 && addWhenMissing && !product.isEmpty()) {
        // Kept for this run only, so a re-save stores the model it had.
        box->addItem(product);
        index = box->count() - 1;
    }
    if (index >= 0)
        box->setCurrentIndex(index);
}

void PairGimbalController::receivePairInfoBean(RepairInfoBean info,
                                               QList<RepairMaterial> materials)
{
    if (m_exportRequested) {
        m_exportRequested = false;
        exportRepairData(info, materials);
        if (!m_exportFillsForm)
            return;
    }
    // Without the guard the writes below would mark the form unsaved, and setting the serial
    // number would query the record again from within its own answer.
    QScopedValueRollback<bool> filling(m_filling, true);
    ui->repairBarcodeEdit->setText(info.SNNumber);
    ui->repairComeFromEdit->setText(info.RepairGimbalComeFrom);
    selectProduct(info.RepairProduct, true);
    ui->repairerNameEdit->setText(info.RepairerName);
    ui->repair_state_description_textEdit->setPlainText(info.RepairTestState);
    ui->repair_receive_device_dateTimeEdit->setDateTime(
        QDateTime::fromSecsSinceEpoch(info.RepairReceivedDateTime));
    ui->pair_needOrProblem_textEdit->setPlainText(info.RepairProblem);
    ui->pair_detail_textEdit->setPlainText(info.RepairContent);
    ui->repairworkingTime_lineEdit->setText(QString::number(info.RepairWorkingTimeMinute));
    m_dialog->setMaterialList(materials);
    m_held = {true, info.SNNumber, info.RepairReceivedDateTime};
    m_unsaved = false;
}

void PairGimbalController::receiveMaterials(QList<RepairMaterial> materials)
{
    // removeRows keeps the header labels, which clear() would drop with the rows.
    m_materialModel->removeRows(0, m_materialModel->rowCount());
    m_materials = materials;
    qDebug() << "物料总条数" << m_materials.size();
    for (int row = 0; row < m_materials.size(); ++row) {
        const RepairMaterial &m = m_materials.at(row);
        // Three pieces at 12.5 show as 37.5. The total is worked out for display and not kept in
        // m_materials.
        float total = float(m.RepairMaterialCount) * m.RepairMaterialPrice;
        // One item for each of the model's five columns; the first holds the number that the
        // dialog's delete field expects, counted from 1. appendRow hands the items to the model,
        // which deletes them.
        QList<QStandardItem *> items = {
            new QStandardItem(QString::number(row + 1)),
            new QStandardItem(m.RepairMaterialName),
            new QStandardItem(QString::number(m.RepairMaterialCount)),
            new QStandardItem(RecordsMoney::text(m.RepairMaterialPrice)),
            new QStandardItem(RecordsMoney::text(total))};
        items.first()->setForeground(QColor(255, 0, 0));
        for (QStandardItem *item : items) {
            item->setTextAlignment(Qt::AlignCenter);
            item->setEditable(false);
        }
        m_materialModel->appendRow(items);
    }
    applyMaterialViewSettings();
    ui->pair_matiarial_list_tableView->setColumnWidth(2, 50);
    ui->pair_matiarial_list_tableView->setColumnWidth(3, 50);
    // A line added or deleted in the dialog is input the repairer has not
    // saved yet.
    markUnsaved();
}

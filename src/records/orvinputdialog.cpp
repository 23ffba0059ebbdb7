/*
 * Checks what the repairer types for a material line before the line may enter or leave
 * m_materials. The add button and the live total use the same two RecordsMoney functions, so a
 * line that would be refused shows a total of 0. Bad input gets a message and leaves the list as
 * it was, with nothing sent.
 */
#include "records/orvinputdialog.h"

#include "dialogs/dialogs.h"
#include "records/money.h"
#include "ui_orvinputdialog.h"

#include <QDebug>
#include <QRegExpValidator>

OrvInputDialog::OrvInputDialog(DatabaseBarcode *database, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::OrvInputDialog)
    , m_database(database)
{
    ui->setupUi(this);
    initView();
}

OrvInputDialog::~OrvInputDialog()
{
    delete ui;
}

void OrvInputDialog::initView()
{
    // 1 to 999, no leading zero; a single digit is still being typed but the
    // add button takes it.
    auto *count = ui->repair_dialog_material_count_lineEdit_2;
    count->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9]+$")), count));
    count->setMaxLength(3);
}

// Sends an empty list too; the receiver relies on that to clear its table.
void OrvInputDialog::setMaterialList(QList<RepairMaterial> materials)
{
    m_materials = std::move(materials);
    qDebug() << "materials.size==" << m_materials.size();
    emit sendMaterialList(m_materials);
}

void OrvInputDialog::refuse(const QString &text)
{
    OrvDialogs::information(this, QStringLiteral("错误"), text);
}

// Hides without undoing: lines already added stay in the list and have already been sent.
void OrvInputDialog::on_dialog_cancel_pushButton_clicked()
{
    hide();
}

void OrvInputDialog::on_repair_dialog_add_pushButton_clicked()
{
    bool countOk = false;
    const uint count = ui->repair_dialog_material_count_lineEdit_2->text().toUInt(&countOk);
    if (!countOk || count == 0) {
        refuse(QStringLiteral("请确认数量为数字。"));
        return;
    }
    float unitPrice = 0;
    // The total serves here as an overflow test and is not stored: 999 pieces at 1e36 make about
    // 1e39, beyond a float, and are refused.
    float total = 0;
    if (!RecordsMoney::parse(ui->repair_dialog_material_everyPrice_lineEdit_3->text(), &unitPrice)
        || !RecordsMoney::lineTotal(count, unitPrice, &total)) {
        refuse(QStringLiteral("请确认单价为数字。"));
        return;
    }
    RepairMaterial line;
    line.RepairMaterialName = ui->repair_dialog_material_name_lineEdit->text();
    line.RepairMaterialCount = count;
    line.RepairMaterialPrice = unitPrice;
    m_materials.append(line);
    emit sendMaterialList(m_materials);
}

void OrvInputDialog::showTotal()
{
    // Anything that is not a count and a usable price shows 0, as an empty
    // field does.
    bool countOk = false;
    const uint count = ui->repair_dialog_material_count_lineEdit_2->text().toUInt(&countOk);
    float unitPrice = 0;
    float total = 0;
    if (!countOk
        || !RecordsMoney::parse(ui->repair_dialog_material_everyPrice_lineEdit_3->text(), &unitPrice)
        || !RecordsMoney::lineTotal(count, unitPrice, &total))
        total = 0;
    ui->repair_dialog_totalPrice_label_5->setText(RecordsMoney::text(total));
}

void OrvInputDialog::on_repair_dialog_material_count_lineEdit_2_textChanged(const QString &)
{
    showTotal();
}

void OrvInputDialog::on_repair_dialog_material_everyPrice_lineEdit_3_textChanged(const QString &)
{
    showTotal();
}

void OrvInputDialog::on_delete_material_number_pushButton_clicked()
{
    const QString text = ui->delete_material_number_lineEdit->text().trimmed();
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > m_materials.size() || text.startsWith(QLatin1Char('+'))) {
        refuse(m_materials.isEmpty()
                   ? QStringLiteral("列表中没有可删除的物料。")
                   : QStringLiteral("请输入 1 到 %1 之间的序号。").arg(m_materials.size()));
        return;
    }
    m_materials.removeAt(number - 1);
    emit sendMaterialList(m_materials);
}

#pragma once

#include "database/databaserecords.h"

#include <QDialog>
#include <QList>
#include <QString>

class DatabaseBarcode;
namespace Ui {
class OrvInputDialog;
}

// The repair tab's material dialog: a repairer adds material lines (name,
// count, unit price) and removes them by their number. After every change
// the whole list goes out through sendMaterialList. Deleting a line changes
// only this list: the stored lines of a repair are replaced whole when the
// repair is saved, so a deletion the repairer never saves changes nothing.
class OrvInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OrvInputDialog(DatabaseBarcode *database, QWidget *parent = nullptr);
    ~OrvInputDialog() override;

    // Replaces the list and sends it.
    void setMaterialList(QList<RepairMaterial> materials);
    const QList<RepairMaterial> &materials() const { return m_materials; }
    void setSNNumberString(const QString &snNumber) { m_snNumber = snNumber; }
    void initView();
    void initData() {}

signals:
    void sendMaterialList(QList<RepairMaterial> materials);

private slots:
    void on_dialog_cancel_pushButton_clicked();
    void on_repair_dialog_add_pushButton_clicked();
    void on_repair_dialog_material_count_lineEdit_2_textChanged(const QString &text);
    void on_repair_dialog_material_everyPrice_lineEdit_3_textChanged(const QString &text);
    void on_delete_material_number_pushButton_clicked();

private:
    void showTotal();
    void refuse(const QString &text);

    Ui::OrvInputDialog *ui;
    DatabaseBarcode *m_database;
    QList<RepairMaterial> m_materials;
    QString m_snNumber;
};

#pragma once

#include "database/databaserecords.h"

#include <QList>
#include <QObject>
#include <QStringList>

class DatabaseBarcode;
class OrvGimbal;
class OrvInputDialog;
class QLineEdit;
class QStandardItemModel;
namespace Ui {
class BarcodeWindow;
}

// The repair tab. The repairer stores a repair with its materials under the
// repairer's code, the checker signs off the record the form holds under the
// checker's code, a manager prices it under the manager's code, and the
// record of the serial number can be exported. Typing or reading a complete
// serial number loads its newest repair; unsaved input is never replaced
// without asking.
class PairGimbalController : public QObject
{
    Q_OBJECT

public:
    PairGimbalController(Ui::BarcodeWindow *ui, DatabaseBarcode *database, OrvGimbal *gimbal,
                         QObject *parent = nullptr);
    ~PairGimbalController() override;

    void on_repair_success_pushButton_clicked();
    void on_repair_check_pass_pushButton_clicked();
    void on_update_price_pushButton_clicked();
    void on_repair_failure_pushButton_clicked();
    void on_repair_no_reason_reback_pushButton_clicked();
    void on_repair_query_pairedInfo_pushButton_clicked();
    void on_pair_add_matiarial_pushButton_clicked();
    void on_read_current_device_sn_pushButton_clicked();
    void on_repairBarcodeEdit_textChanged(const QString &text);
    void on_repair_export_single_excelOrTxt_pushbutton_clicked();

    void initData();
    void initView();
    bool checkLineEditEmpty(QLineEdit *edit);
    void refreshAndInitUI();
    void exportRepairData(RepairInfoBean info, QList<RepairMaterial> materials);

    // Empties the three code fields: after each use, on leaving the tab and
    // when the window hides.
    void clearCodes();
    // Asks before typed input that was never saved is replaced; false when
    // the user keeps it. True at once when there is nothing unsaved.
    bool mayDiscardInput();
    bool hasUnsavedInput() const { return m_unsaved; }

    OrvInputDialog *materialDialog() const { return m_dialog; }
    const QList<RepairMaterial> &materials() const { return m_materials; }

public slots:
    void receivePairInfoBean(RepairInfoBean info, QList<RepairMaterial> materials);
    void receiveMaterials(QList<RepairMaterial> materials);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The record the form holds: the one loaded last or saved last.
    struct HeldRecord {
        bool valid = false;
        QString snNumber;
        quint32 receivedTime = 0;
    };

    enum class Code { Repairer, Checker, Manager };
    // Compares the field with its secret and empties the field either way.
    // An unset secret or a wrong code shows its box; false then.
    bool acceptCode(Code code, QLineEdit *field, const QString &wrongTitle,
                    const QString &wrongText);
    // The repair tab's serial number when it is well formed and the
    // repairer's code is right (the save, scrap and return buttons need
    // both); empty after the box that says which is wrong.
    QString repairerSignedSerialNumber();
    void applyMaterialViewSettings();
    void selectProduct(const QString &product, bool addWhenMissing);
    // Loads the newest repair of `snNumber`, or clears the details when it
    // has none. The caller has asked about unsaved input.
    void loadRecord(const QString &snNumber);
    bool holdsRecordOf(const QString &snNumber);
    void markUnsaved();
    void followLink();

    Ui::BarcodeWindow *ui;
    DatabaseBarcode *m_database;
    OrvGimbal *m_gimbal;
    OrvInputDialog *m_dialog = nullptr;
    QStandardItemModel *m_materialModel = nullptr;
    QList<RepairMaterial> m_materials;
    QStringList m_productNames;
    bool m_exportRequested = false;
    bool m_exportFillsForm = true;
    // Set while the controller itself writes the form, so its own writes
    // count neither as typed input nor as a new serial number to look up.
    bool m_filling = false;
    bool m_unsaved = false;
    HeldRecord m_held;
    // The focus motor's number counts only when reported over the current
    // connection; the device model keeps it after the link drops.
    bool m_focusReportedThisConnection = false;
};

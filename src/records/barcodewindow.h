#pragma once

#include "database/databaserecords.h"

#include <QList>
#include <QWidget>

class DatabaseBarcode;
class OrvGimbal;
class PairGimbalController;
class ProductionQueryInfoController;
class QSerialPort;
class QuerySnNumberController;
class RecordBarcodeController;
namespace Ui {
class BarcodeWindow;
}

// The production and repair records window: four tabs (outbound
// registration, outbound query, repair, production and repair queries), each
// run by a controller of its own. The window builds the form, routes the
// database's results and the widgets' signals to the controllers, refreshes
// the choice lists on every tab switch and lets the controllers save their
// entries when it is closed. Closing only hides it. It owns none of the three
// objects it is given.
class BarcodeWindow : public QWidget
{
    Q_OBJECT

public:
    BarcodeWindow(DatabaseBarcode *database, OrvGimbal *gimbal, QSerialPort *port);
    ~BarcodeWindow() override;

    RecordBarcodeController *recordController() const { return m_recordController; }
    QuerySnNumberController *queryController() const { return m_queryController; }
    PairGimbalController *repairController() const { return m_pairController; }
    ProductionQueryInfoController *productionQueryController() const
    {
        return m_productionQueryController;
    }

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_productmodel_comboBox_currentTextChanged(const QString &arg1);
    void on_seller_comboBox_currentTextChanged(const QString &arg1);
    void on_distributor_comboBox_currentTextChanged(const QString &arg1);
    void receiveScanDataBeans(QList<ScanDataBean> scanDataBeans);
    void on_tabWidget_currentChanged(int index);
    void onQueryTableInfoReceived(TableInfoBean info);
    void onQueryTableRepairInfoReceived(TableRepairInfoBean info);
    void onQueryTableProductionInfoReceived(TableProductionInfoBean info);
    void on_clear_count_clicked();
    void on_export_excel_clicked();
    void on_seller_add_pushButton_clicked();
    void on_product_add_pushButton_clicked();
    void on_distrubutor__add_pushbutton_clicked();
    void on_infoLock_checkBox_stateChanged(int arg1);
    void on_update_data_checkBox_stateChanged(int arg1);
    void on_pushButton_paste_sn_number_clicked();
    void on_pushButton_search_product_create_date_clicked();
    void on_query_condition_pushButton_clicked();
    void on_date_outBound_pushbutton_clicked();
    void on_export_query_data_pushButton_clicked();
    void on_pair_add_matiarial_pushButton_clicked();
    void on_repair_success_pushButton_clicked();
    void on_repair_failure_pushButton_clicked();
    void on_repair_no_reason_reback_pushButton_clicked();
    void on_repair_check_pass_pushButton_clicked();
    void on_repair_query_pairedInfo_pushButton_clicked();
    void on_read_current_device_sn_pushButton_clicked();
    void on_repairBarcodeEdit_textChanged(const QString &text);
    void on_repair_export_single_excelOrTxt_pushbutton_clicked();
    void on_update_price_pushButton_clicked();
    void on_pro_query_condition_pushButton_clicked();
    void on_repair_query_condition_pushButton_clicked();
    void on_repair_query_export_data_pushButton_clicked();
    void on_repair_query_SN_pushButton_clicked();
    void on_pro_query_sn_info_pushButton_clicked();
    void on_pro_query_exportData_pushButton_clicked();
    // "清空": clears the history view (the scans and the count stay).
    void on_clear_log_pushButton_clicked();

private:
    Ui::BarcodeWindow *ui = nullptr;
    QSerialPort *m_port = nullptr;
    DatabaseBarcode *m_database = nullptr;
    OrvGimbal *m_gimbal = nullptr;
    RecordBarcodeController *m_recordController = nullptr;
    QuerySnNumberController *m_queryController = nullptr;
    PairGimbalController *m_pairController = nullptr;
    ProductionQueryInfoController *m_productionQueryController = nullptr;
    bool m_settingsFailureReported = false;
};

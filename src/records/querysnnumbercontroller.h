#pragma once

#include "database/databaserecords.h"
#include "records/querypage.h"

#include <QList>
#include <QObject>

class DatabaseBarcode;
class ScanTableModel;
namespace Ui {
class BarcodeWindow;
}

// The outbound query tab: the production date coded in a serial number, the
// shipment of one serial number, and shipments by condition and date range,
// shown as a numbered table with its count and exported as the list shown.
class QuerySnNumberController : public QObject
{
    Q_OBJECT

public:
    QuerySnNumberController(Ui::BarcodeWindow *ui, DatabaseBarcode *database,
                            QObject *parent = nullptr);
    ~QuerySnNumberController() override;

    void on_pushButton_paste_sn_number_clicked();
    void on_pushButton_search_product_create_date_clicked();
    void on_date_outBound_pushbutton_clicked();
    void on_query_condition_pushButton_clicked();
    void on_export_query_data_pushButton_clicked();
    void receiveScanDataBeans(const QList<ScanDataBean> &list);
    void onQueryTableInfoReceived(const TableInfoBean &info);
    // Writes the query start; false when the file could not be written.
    bool onWindowClosed();
    void directExport();

    const QList<ScanDataBean> &heldResult() const;

public slots:
    void onSearchInputCompleted();

private:
    void initData();
    void initView();
    void applyViewSettings();
    QString lookupSerialNumber() const;

    Ui::BarcodeWindow *ui;
    DatabaseBarcode *database;
    QueryPage::Range m_range;
    quint32 m_queryStart = 0;
    ScanTableModel *m_model = nullptr;
};

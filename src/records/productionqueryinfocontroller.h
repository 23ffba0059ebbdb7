#pragma once

#include "database/databaserecords.h"
#include "records/querypage.h"

#include <QList>
#include <QObject>

class DatabaseBarcode;
class ProductionTableModel;
class QComboBox;
class RepairTableModel;
namespace Ui {
class BarcodeWindow;
}

// The production and repair query pages: a device by its serial number, or
// records by ticked conditions and a time range, shown in a read-only table
// over the held result and exported from it. A failed query keeps the last
// result and says so.
class ProductionQueryInfoController : public QObject
{
    Q_OBJECT

public:
    ProductionQueryInfoController(Ui::BarcodeWindow *ui, DatabaseBarcode *database,
                                  QObject *parent = nullptr);
    ~ProductionQueryInfoController() override;

    const QList<ProductionBean> &productionRecords() const;
    const QList<RepairInfoBean> &repairRecords() const;

public slots:
    void onProQueryInputCompleted();
    void onRepairQueryInputCompleted();
    void onReceiveProductionBeans(QList<ProductionBean> productionBeans);
    void onReceiveRepairInfoBeans(QList<RepairInfoBean> repairInfoBeans,
                                  QList<QList<RepairMaterial>> materialsList);
    void on_pro_query_condition_pushButton_clicked();
    void on_repair_query_condition_pushButton_clicked();
    void on_repair_query_export_data_pushButton_clicked();
    void on_repair_query_SN_pushButton_clicked();
    void onQueryTableRepairInfoReceived(TableRepairInfoBean info);
    void onQueryTableProductionInfoReceived(TableProductionInfoBean info);
    void on_pro_query_sn_info_pushButton_clicked();
    void on_pro_query_exportData_pushButton_clicked();

private:
    void initView();
    void applyViewSettings();

    Ui::BarcodeWindow *ui;
    DatabaseBarcode *m_database;
    QueryPage::Range m_proRange;
    QueryPage::Range m_repairRange;
    ProductionTableModel *m_productionModel = nullptr;
    RepairTableModel *m_repairModel = nullptr;
    bool m_repairResultSeen = false;
};

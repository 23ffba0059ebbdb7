#pragma once

#include "database/databaserecords.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

class DatabaseBarcode;
namespace Ui {
class BarcodeWindow;
}

// The outbound registration tab: a worker fills in who ships what to whom,
// then scans each device's serial number. Every scan stores one row of the
// shipment table, writes a history line and counts the device; the run's
// registrations can be exported. The name lists and last entries persist in
// "./configs.ini".
class RecordBarcodeController : public QObject
{
    Q_OBJECT

public:
    RecordBarcodeController(Ui::BarcodeWindow *ui, DatabaseBarcode *database,
                            QObject *parent = nullptr);

    void on_infoLock_checkBox_stateChanged(int state);
    void on_update_data_checkBox_stateChanged(int state);
    void on_clear_count_clicked();
    void on_seller_add_pushButton_clicked();
    void on_product_add_pushButton_clicked();
    void on_distrubutor__add_pushbutton_clicked();
    void on_export_excel_clicked();
    void on_productmodel_comboBox_currentTextChanged(const QString &) {}
    void on_seller_comboBox_currentTextChanged(const QString &) {}
    void on_distributor_comboBox_currentTextChanged(const QString &) {}

    void receiveScanDataBeans(const QList<ScanDataBean> &list);
    void onQueryTableInfoReceived(const TableInfoBean &info);
    void saveVariantState();
    // Writes this tab's keys; false when the file could not be written.
    bool onWindowClosed();

    int scanCount() const { return m_scanCount; }
    quint32 firstScanTime() const { return m_firstScanTime; }

public slots:
    void onBarcodeCompleted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LastInputs {
        QString seller;
        QString product;
        QString distributor;
        QString contryRegin;
        QString scanner;
        QString note;
    };
    struct Fragment {
        QString text;
        QColor colour; // invalid: the view's own text colour
    };

    void initData();
    void initView();
    void appendHistory(const QList<Fragment> &fragments);
    void appendHistory(const QString &text, const QColor &colour = QColor());
    void refuseScan(const QString &text);
    void onInputRejected();
    void countScan(const QString &sn, quint32 scanTime, const QString &prefix);
    void addName(const QString &title, const QString &label, const QString &preset,
                 QStringList *list, class QComboBox *box);

    Ui::BarcodeWindow *ui;
    DatabaseBarcode *database;
    int m_scanCount = 0;
    QStringList m_productNameList;
    QStringList m_sellerNameList;
    QStringList m_distributorNameList;
    LastInputs m_lastInputs;
    bool m_infoLocked = false;
    bool m_updateExisting = false;
    QStringList m_scannedSNList;
    QList<ScanDataBean> m_scanDataBeans;
    bool m_exportPending = false;
    QList<ScanDataBean> m_exportList;
    quint32 m_firstScanTime = 0;
    // A burst of refused keystrokes (a scanner in the wrong input mode) gets
    // one history line, not one per character.
    bool m_lastLineIsRefusal = false;
};

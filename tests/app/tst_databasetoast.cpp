#include "app/gimbalcontroller.h"
#include "database/databasebarcode.h"
#include "toast/stoast.h"

#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// A production record that cannot be written reaches the user as a toast
// that names the file and the reason, shown after the frame that met it.
class TestDatabaseToast : public QObject
{
    Q_OBJECT

private slots:
    void lockedFileIsToldInTheToast();
};

void TestDatabaseToast::lockedFileIsToldInTheToast()
{
    QTemporaryDir work;
    QVERIFY(QDir::setCurrent(work.path()));
    GimbalController controller;
    DatabaseBarcode *database = controller.database();
    QVERIFY(database);
    const QString path = QDir::homePath() + QStringLiteral("/KessarDatabase.db");

    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("other program"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery hold(other);
        QVERIFY2(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(hold.lastError().text()));

        SToast *toast = SingleTonSToast::getInstance();
        QVERIFY(!database->updateDeviceVersion(QStringLiteral("CF84H7792"),
                                               QStringLiteral("V1.0.0"), QStringLiteral("Ka420")));
        // Not inside the call: the link calls it while it delivers a frame.
        QVERIFY(!toast->isVisible());
        QTRY_VERIFY(toast->isVisible());
        const QString text = toast->findChild<QLabel *>()->text();
        QVERIFY2(text.contains(path), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("database is locked")), qPrintable(text));
        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));
    QTRY_COMPARE_WITH_TIMEOUT(database->pendingProductionCount(), 0, 10000);
}

QTEST_MAIN(TestDatabaseToast)
#include "tst_databasetoast.moc"

/*
 * Puts the records file out of reach in several ways: locked by a second connection, refused by a
 * trigger, impossible to open, or read-only. In each, updateDeviceVersion() has to return false,
 * keep the record pending and emit writeFailed with the path and the reason. A pending record gets
 * to the file with the next successful update or by a retry from the event loop. Database
 * connections are global and go by name, so a case that makes its own removes them once the
 * objects using them are gone.
 */
#include "databasefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include <unistd.h>

// Production records while the file is held by another program or cannot be
// opened: the window waits only briefly, nothing is lost, the records reach
// the file in the order the devices reported, and the user hears of the
// failure once per cause.
class TestDatabaseUnavailable : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DatabaseFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void lockIsWaitedForOnlyBriefly();
    void recordsWaitForTheLockAndKeepTheirOrder_data();
    void recordsWaitForTheLockAndKeepTheirOrder();
    void tablesMissedAtALockedStartAreMadeLater();
    void failureIsAnnouncedOncePerCause();
    void unopenableFileKeepsTheRecordsUntilItOpens();
    void readOnlyFileIsAnnounced();

private:
    QStringList productionRows();
    std::unique_ptr<DatabaseFixture> m_fixture;
};

namespace {

// There is one name for all locks, so two FileLock objects must not exist at the same time.
const char LockerName[] = "locker";

// Another program's connection to the records file that holds a transaction
// open until released.
class FileLock
{
public:
    // "exclusive" keeps readers out as well; any other text gives the writer's lock. The steps are
    // chained with &&, so after a failure the remaining ones are skipped and isHeld() is false.
    // The constructor does not throw.
    FileLock(const QString &path, const QString &kind)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(LockerName));
        db.setDatabaseName(path);
        m_held = db.open();
        QSqlQuery query(db);
        if (kind == QLatin1String("exclusive")) {
            m_held = m_held && query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        } else {
            // A writer in the middle of its transaction: readers may still
            // read, nobody else may write.
            m_held = m_held && query.exec(QStringLiteral("BEGIN IMMEDIATE"))
                     && query.exec(QStringLiteral("INSERT INTO BarcodeScanTable(SNNumber)"
                                                  " VALUES('LOCKER')"));
        }
        if (!m_held)
            qWarning() << "cannot lock" << path << query.lastError().text();
    }
    ~FileLock() { release(); }

    bool isHeld() const { return m_held; }
    // May be called more than once: a case releases by hand and the destructor does so again, when
    // the connection is no longer registered and nothing is left to do.
    void release()
    {
        if (QSqlDatabase::contains(QLatin1String(LockerName))) {
            {
                // This handle must be gone before removeDatabase(), or Qt warns that the
                // connection is still in use; hence the inner block.
                QSqlDatabase db = QSqlDatabase::database(QLatin1String(LockerName));
                // Takes back the 'LOCKER' row too, so the lock leaves no data behind.
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QLatin1String(LockerName));
        }
        m_held = false;
    }

private:
    bool m_held = false;
};

} // namespace

// One text per row, such as "CF84H7792 V1.0.0", in the order of insertion. If the query fails, the
// error text is returned as the only row, so that the failing comparison prints the reason.
QStringList TestDatabaseUnavailable::productionRows()
{
    QStringList rows;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("inspector")));
    if (!query.exec(QStringLiteral("SELECT SNNumber, Version FROM ProductionSNTable"
                                   " ORDER BY Id_P"))) {
        rows << query.lastError().text();
        return rows;
    }
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    return rows;
}

void TestDatabaseUnavailable::lockIsWaitedForOnlyBriefly()
{
    // The driver's default is five seconds for every statement, all of it on
    // the GUI thread. The wait must be tens of milliseconds.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("Connect_to_BarcodeScanner"), false));
    QVERIFY(query.exec(QStringLiteral("PRAGMA busy_timeout")));
    QVERIFY(query.next());
    const int waitMs = query.value(0).toInt();
    // Zero is refused as well: it would mean giving up at once on a lock that is about to be
    // released.
    QVERIFY2(waitMs > 0 && waitMs <= 100, qPrintable(QString::number(waitMs)));
}

// Each lock is tried with both ways out: nextConnect lets another device report after the release,
// otherwise only the retry is left to write the records.
void TestDatabaseUnavailable::recordsWaitForTheLockAndKeepTheirOrder_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("nextConnect");

    QTest::newRow("writer, next connect") << "write" << true;
    QTest::newRow("writer, retry") << "write" << false;
    QTest::newRow("exclusive, next connect") << "exclusive" << true;
    QTest::newRow("exclusive, retry") << "exclusive" << false;
}

void TestDatabaseUnavailable::recordsWaitForTheLockAndKeepTheirOrder()
{
    QFETCH(QString, lock);
    QFETCH(bool, nextConnect);
    DatabaseBarcode &db = m_fixture->database();
    QSignalSpy failures(&db, &DatabaseBarcode::writeFailed);

    FileLock fileLock(m_fixture->filePath(), lock);
    QVERIFY(fileLock.isHeld());
    // Three connects while the file is locked: two devices, then the first
    // again with a new version.
    QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    QVERIFY(!db.updateDeviceVersion("DK79N5095", "V1.0.0", "RK-M5"));
    QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.1", "Ka420"));
    // Three reports but two records, since one device has one place in the queue. The third call
    // replaces the version of the first, V1.0.0 by V1.0.1, and leaves it ahead of the second
    // device.
    QCOMPARE(db.pendingProductionCount(), 2);
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), m_fixture->filePath());
    QCOMPARE(failures.at(0).at(1).toString(), QStringLiteral("database is locked"));

    fileLock.release();
    QStringList expected{"CF84H7792 V1.0.1", "DK79N5095 V1.0.0"};
    if (nextConnect) {
        // The waiting records are written before the new one, so this device comes last in the
        // file.
        QVERIFY(db.updateDeviceVersion("CB69A9999", "V2.0.0", "LP-7C"));
        expected << "CB69A9999 V2.0.0";
    }
    // Runs the event loop while it waits, without which no retry could happen. Ten seconds is the
    // limit, not the usual wait.
    QTRY_COMPARE_WITH_TIMEOUT(db.pendingProductionCount(), 0, 10000);
    QCOMPARE(productionRows(), expected);
    // Neither retries nor the final success may announce anything more.
    QCOMPARE(failures.count(), 1);
}

void TestDatabaseUnavailable::tablesMissedAtALockedStartAreMadeLater()
{
    // Dropping the tables and reopening under an exclusive lock gives a start at which they can be
    // neither found nor created. The lock ends with the block, before the update.
    for (const char *table : {"BarcodeScanTable", "ProductionSNTable", "RepairDeviceTable",
                              "RepairDeviceMaterial"})
        m_fixture->execute(QStringLiteral("DROP TABLE ") + QLatin1String(table));
    {
        FileLock fileLock(m_fixture->filePath(), QStringLiteral("exclusive"));
        QVERIFY(fileLock.isHeld());
        m_fixture->reopen();
    }
    QVERIFY(m_fixture->database().updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    QCOMPARE(productionRows(), QStringList{"CF84H7792 V1.0.0"});
    // The update needs only the production table, but the materials table must be there again too.
    QCOMPARE(m_fixture->rowCount("RepairDeviceMaterial"), 0);
}

void TestDatabaseUnavailable::failureIsAnnouncedOncePerCause()
{
    DatabaseBarcode &db = m_fixture->database();
    QSignalSpy failures(&db, &DatabaseBarcode::writeFailed);
    // Held by pointer so that the lock can be dropped and taken anew within the case.
    auto fileLock = std::make_unique<FileLock>(m_fixture->filePath(), QStringLiteral("write"));
    for (int connect = 0; connect < 5; ++connect)
        QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    QCOMPARE(failures.count(), 1);

    // Another cause while the record still waits is announced too.
    fileLock.reset();
    m_fixture->execute("CREATE TRIGGER refuse BEFORE INSERT ON ProductionSNTable"
                       " BEGIN SELECT RAISE(ABORT, 'disk on strike'); END");
    QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    QVERIFY(!db.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    // Seven failed calls so far, five locked and two refused, make two announcements: one per
    // cause.
    QCOMPARE(failures.count(), 2);
    QCOMPARE(failures.at(1).at(1).toString(), QStringLiteral("disk on strike"));

    // Once the record is written, a later failure is news again.
    m_fixture->execute("DROP TRIGGER refuse");
    // Reporting another device also writes the one that was waiting, and it stands first in the
    // file.
    QVERIFY(db.updateDeviceVersion("DK79N5095", "V1.0.0", "RK-M5"));
    QCOMPARE(productionRows(), (QStringList{"CF84H7792 V1.0.0", "DK79N5095 V1.0.0"}));
    fileLock = std::make_unique<FileLock>(m_fixture->filePath(), QStringLiteral("write"));
    QVERIFY(!db.updateDeviceVersion("DK79N5095", "V1.0.1", "RK-M5"));
    // The reason is the same text as the first time, yet it is announced, because the write in
    // between ended the earlier failure.
    QCOMPARE(failures.count(), 3);
    QCOMPARE(failures.at(2).at(1).toString(), QStringLiteral("database is locked"));
}

void TestDatabaseUnavailable::unopenableFileKeepsTheRecordsUntilItOpens()
{
    // This case makes its own database in a home of its own.
    m_fixture.reset();
    QTemporaryDir scratch;
    // The home is an ordinary file, so no path below it can be opened.
    const QString home = scratch.path() + QStringLiteral("/home");
    {
        QFile file(home);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ScopedHome scopedHome(home);
    // Announces the debug message of the failed open. Qt Test fails the case if it never comes, so
    // this must stand before the object is made.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("打开数据库失败")));
    auto database = std::make_unique<DatabaseBarcode>();
    QSignalSpy failures(database.get(), &DatabaseBarcode::writeFailed);

    QVERIFY(!database->updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
    QVERIFY(!database->updateDeviceVersion("DK79N5095", "V1.0.0", "RK-M5"));
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), home + QStringLiteral("/KessarDatabase.db"));
    // The wording is up to the driver, so it only has to say something.
    QVERIFY(!failures.at(0).at(1).toString().isEmpty());

    // The home directory becomes usable: the retry writes both.
    QVERIFY(QFile::remove(home));
    QVERIFY(QDir().mkpath(home));
    // No further device reports here, so the retry must open the database, make the tables and
    // write both records by itself.
    QTRY_COMPARE_WITH_TIMEOUT(database->pendingProductionCount(), 0, 10000);
    // The object goes first, then its connection, so that the check below reads the file through a
    // fresh one.
    database.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));

    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("check"));
        check.setDatabaseName(home + QStringLiteral("/KessarDatabase.db"));
        QVERIFY(check.open());
        QSqlQuery query(check);
        QVERIFY(query.exec(QStringLiteral("SELECT SNNumber FROM ProductionSNTable ORDER BY Id_P")));
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString();
        QCOMPARE(rows, (QStringList{"CF84H7792", "DK79N5095"}));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestDatabaseUnavailable::readOnlyFileIsAnnounced()
{
    // Root writes a read-only file all the same, so as root this case runs
    // itself again as a user who cannot, in a home that user can read.
    const QByteArray givenHome = qgetenv("ORV_TEST_READONLY_HOME");
    m_fixture.reset();
    std::unique_ptr<QTemporaryDir> scratch;
    QString home = QString::fromLocal8Bit(givenHome);
    if (home.isEmpty()) {
        scratch = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                  + QStringLiteral("/orv-readonly-XXXXXX"));
        QVERIFY(scratch->isValid());
        home = scratch->path();
        {
            ScopedHome scopedHome(home);
            DatabaseBarcode database;
            QVERIFY(database.updateDeviceVersion("CF84H7792", "V1.0.0", "Ka420"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup
                                            | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(home + QStringLiteral("/KessarDatabase.db"), readable));
        // The directory loses its write permission too, since SQLite creates its journal beside
        // the file. The execute bits stay, as without them the file could not be reached.
        QVERIFY(QFile::setPermissions(home, readable | QFile::ExeOwner | QFile::ExeGroup
                                                | QFile::ExeOther));
    }
    // Permission bits do not stop root. The child gives up user, group and extra groups and runs
    // this same program with this one case.
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv: no user for whom the file is read-only");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORV_TEST_READONLY_HOME"), home);
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(home);
        child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"),
                              QCoreApplication::applicationFilePath(),
                              QStringLiteral("readOnlyFileIsAnnounced")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        // Stands before the checks because a failed QVERIFY2 leaves the function at once, and the
        // directory would stay read-only.
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        // The exit code is 0 for a skipped case as well, so the output must also show that it
        // passed.
        QVERIFY2(output.contains("PASS   : TestDatabaseUnavailable::readOnlyFileIsAnnounced()"),
                 output.constData());
        return;
    }

    // Reached only by a user without root rights, either directly or as the child process.
    ScopedHome scopedHome(home);
    {
        DatabaseBarcode database;
        QSignalSpy failures(&database, &DatabaseBarcode::writeFailed);
        for (int connect = 0; connect < 3; ++connect)
            QVERIFY(!database.updateDeviceVersion("DK79N5095", "V1.0.0", "RK-M5"));
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), home + QStringLiteral("/KessarDatabase.db"));
        QVERIFY2(failures.at(0).at(1).toString().contains(QStringLiteral("readonly")),
                 qPrintable(failures.at(0).at(1).toString()));
        // Three reports of the same device are one record.
        QCOMPARE(database.pendingProductionCount(), 1);
        // What is stored can still be read.
        QSignalSpy rows(&database, &DatabaseBarcode::returnProductionBeans);
        QVERIFY(database.selectProductionQueryRule({}, {}, false));
        QCOMPARE(rows.count(), 1);
        // The one record is CF84H7792 from the preparation; DK79N5095 is still pending and is not
        // listed.
        QCOMPARE(rows.at(0).at(0).value<QList<ProductionBean>>().size(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Connect_to_BarcodeScanner"));
    // Only the process that made the directory restores it; in the child scratch is null and the
    // parent does this.
    if (scratch)
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Needs an event loop for the retries but no window, so the core application is enough.
QTEST_GUILESS_MAIN(TestDatabaseUnavailable)
#include "tst_databaseunavailable.moc"

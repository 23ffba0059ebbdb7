#pragma once

#include <QObject>

#include <memory>

class DatabaseBarcode;

// A test case whose tests share the process's one records database, as the
// application's windows do: opened before the first test, closed after the
// last. A case with more to do at either end declares its own
// initTestCase() or cleanupTestCase() and calls this class's from it.
class RecordsDatabaseCase : public QObject
{
    Q_OBJECT

public:
    RecordsDatabaseCase();
    ~RecordsDatabaseCase() override;

protected:
    DatabaseBarcode *database() const { return m_database.get(); }

protected slots:
    void initTestCase();
    void cleanupTestCase();

private:
    std::unique_ptr<DatabaseBarcode> m_database;
};

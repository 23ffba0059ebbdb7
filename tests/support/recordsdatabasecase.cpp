#include "recordsdatabasecase.h"

#include "database/databasebarcode.h"

RecordsDatabaseCase::RecordsDatabaseCase() = default;

RecordsDatabaseCase::~RecordsDatabaseCase() = default;

void RecordsDatabaseCase::initTestCase()
{
    m_database = std::make_unique<DatabaseBarcode>();
}

void RecordsDatabaseCase::cleanupTestCase()
{
    m_database.reset();
}

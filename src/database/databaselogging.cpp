/*
 * Defines both logging categories; QtInfoMsg keeps row-level debug output disabled by default.
 */
#include "database/databaselogging.h"

Q_LOGGING_CATEGORY(lcDatabase, "orv.database")
Q_LOGGING_CATEGORY(lcDatabaseRows, "orv.database.rows", QtInfoMsg)

#pragma once

#include <QLoggingCategory>

// What the records database writes to the debug output: one line per
// outcome of an operation ("orv.database", on by default), and one line per
// column of every decoded row ("orv.database.rows", off by default because a
// query of many rows would flood the output and slow the window down).
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
Q_DECLARE_LOGGING_CATEGORY(lcDatabaseRows)

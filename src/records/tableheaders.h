#pragma once

#include <QStringList>

// The column captions of the records window's tables. A table and the export
// of the same records take their captions from the same function, so the two
// always agree. Each call returns a new list of fixed, untranslated texts.
QStringList scanTableHeaders();
QStringList materialTableHeaders();
QStringList repairTableHeaders();
QStringList productionTableHeaders();

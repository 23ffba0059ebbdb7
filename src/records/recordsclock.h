#pragma once

#include <QDateTime>

// The one clock of the records window: every "now" it uses (scan times, the
// history's time stamps, the ends of query ranges, export file names, the
// date edits' start values) is read here, so a test can fix the time.
namespace RecordsClock {

QDateTime now();
quint32 nowSeconds();

// Fixes the clock at `moment`; an invalid QDateTime gives the system clock
// back.
void setNow(const QDateTime &moment);

} // namespace RecordsClock

#pragma once

#include <QString>

// Prices in yuan, kept as single-precision numbers as the records store them.
namespace RecordsMoney {

// Reads a price or unit price typed by a user: a decimal number with "." as
// the point, not negative, and finite also as a float. QString::toDouble
// alone would take "nan", "inf" and 1e39, which becomes infinite as a float.
bool parse(const QString &text, float *value);

// A line total, count times unit price in single precision. False when the
// product overflows a float.
bool lineTotal(quint32 count, float unitPrice, float *total);

// A price as the tables and files show it: %g with six significant digits
// (12.5, 1.23457e+06).
QString text(float value);

} // namespace RecordsMoney

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

// The date and time a serial-number write stores in the device: six plain
// bytes, year within the century, month, day, hour, minute, second.
namespace SerialDate {

// The years whose serial numbers satisfy the rule: the year's letter is the
// year within the century plus 47, and only 'A' to 'Z' are letters.
constexpr int kFirstYear = 2018;
constexpr int kLastYear = 2043;

// The six bytes of `moment` (local time, 24-hour clock), from its text
// yyMMddHHmmss read two digits at a time.
QByteArray bytesOf(const QDateTime &moment);

// Whether a number written at `moment` would satisfy the rule.
bool isWritable(const QDateTime &moment);

// The local clock; tests replace it.
using Clock = std::function<QDateTime()>;
QDateTime systemNow();

} // namespace SerialDate

namespace SerialDate {

// The message that refuses a write while the clock is outside the years.
QString clockRefusal(const QDateTime &moment);

} // namespace SerialDate

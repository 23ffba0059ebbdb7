#pragma once

#include <QString>

// A serial number codes the moment it was written to the device: year,
// month, day, hour, minute and second in its nine characters.

// The date-time text that a serial number codes, "2020/6/15 7:22:07" for
// "CF84H7792": month, day and hour unpadded, minute and second with two
// digits. The text is not tested against the serial-number rule; whatever
// stands at each position goes through the same arithmetic.
QString decodeProductionTime(const QString &snNumber);

// The moment the serial number codes, read as local time, in seconds since
// 1970. A serial number whose fields name no real moment (day 0 or 39,
// 30 February, a malformed text) gives invalidProductionTime.
quint32 productionTimeOfSNNumber(const QString &snNumber);

constexpr quint32 invalidProductionTime = 4294967295u;

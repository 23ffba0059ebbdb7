#ifndef ORV_PROTOCOL_SERIALNUMBER_H
#define ORV_PROTOCOL_SERIALNUMBER_H

#include <QByteArray>
#include <QString>

// A device's serial number is the moment it was written, as nine characters:
// year + 47, month + 64, 99 - day, hour + 65, 99 - minute, 99 - second.

// The rule every well-formed serial number matches as a whole.
extern const char *const kSerialNumberPattern;

// The text from six bytes: year within the century, month, day, hour, minute,
// second. Each byte counts as a signed 8-bit value. A letter position whose
// code falls outside ASCII becomes '?'. Fewer than six bytes give an empty
// text. Neither case satisfies the rule.
QString snNumberFromBytes(const QByteArray &bytes);

// The same text from the twelve digits yyMMddHHmmss of the same six values; a
// two-digit field that is missing or not a number counts as 0.
QString snNumberFromDigitString(const QString &digits);

// Whether `sn` matches kSerialNumberPattern exactly (case-sensitive).
bool serialNumberSatisfiesRule(const QString &sn);

#endif // ORV_PROTOCOL_SERIALNUMBER_H

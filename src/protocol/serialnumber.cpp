#include "protocol/serialnumber.h"

#include <QRegExp>

const char *const kSerialNumberPattern = "[A-Z][A-L][6-9][0-9][A-X][4-9][0-9][4-9][0-9]";

namespace {

constexpr int kSerialNumberFields = 6;

// The letter of a field. Bytes of 128 and more count as negative, and large
// positive ones push the code past ASCII: neither names a character of the
// rule, so both become '?' rather than an arbitrary code point.
QChar fieldLetter(int code)
{
    if (code < 0 || code > 127)
        return QLatin1Char('?');
    return QChar(code);
}

QString textFromFields(const qint8 (&field)[kSerialNumberFields])
{
    QString text;
    text.reserve(9);
    text += fieldLetter(field[0] + 47);
    text += fieldLetter(field[1] + 64);
    text += QString::number(99 - field[2]);
    text += fieldLetter(field[3] + 65);
    text += QString::number(99 - field[4]);
    text += QString::number(99 - field[5]);
    return text;
}

} // namespace

QString snNumberFromBytes(const QByteArray &bytes)
{
    // Taking missing bytes as 0 could still satisfy the rule (a missing
    // second gives 99), so a short reply yields no serial number at all.
    if (bytes.size() < kSerialNumberFields)
        return QString();
    qint8 field[kSerialNumberFields];
    for (int i = 0; i < kSerialNumberFields; ++i)
        field[i] = qint8(bytes.at(i));
    return textFromFields(field);
}

QString snNumberFromDigitString(const QString &digits)
{
    qint8 field[kSerialNumberFields];
    for (int i = 0; i < kSerialNumberFields; ++i) {
        bool ok = false;
        const int value = digits.mid(2 * i, 2).toInt(&ok, 10);
        field[i] = qint8(ok ? value & 0xFF : 0);
    }
    return textFromFields(field);
}

bool serialNumberSatisfiesRule(const QString &sn)
{
    const QRegExp rule(QString::fromLatin1(kSerialNumberPattern), Qt::CaseSensitive, QRegExp::RegExp);
    return rule.exactMatch(sn);
}

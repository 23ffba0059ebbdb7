#include "database/productiontime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// The character code at `position`: ASCII as it stands, anything else as the
// first byte of its UTF-8 form read as a signed byte. A position past the end
// of a short text counts as code 0, so a malformed text never reads outside
// the string.
int codeAt(const QString &text, int position)
{
    if (position >= text.size())
        return 0;
    const QChar c = text.at(position);
    if (c.unicode() < 0x80)
        return c.unicode();
    return static_cast<signed char>(QString(c).toUtf8().at(0));
}

// 99 minus the two-digit number at `position`; a pair that does not read as a
// decimal integer counts as 0.
int invertedPairAt(const QString &text, int position)
{
    return 99 - text.mid(position, 2).toInt();
}

struct CodedFields
{
    QString year; // "20" followed by the year within the century
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

CodedFields codedFields(const QString &snNumber)
{
    CodedFields fields;
    fields.year = QStringLiteral("20") + QString::number(codeAt(snNumber, 0) - 47);
    fields.month = codeAt(snNumber, 1) - 64;
    fields.day = invertedPairAt(snNumber, 2);
    fields.hour = codeAt(snNumber, 4) - 65;
    fields.minute = invertedPairAt(snNumber, 5);
    fields.second = invertedPairAt(snNumber, 7);
    return fields;
}

// Minute and second always show two digits under the rule: the pairs 90 to
// 99 give 09 to 00.
QString twoDigitField(int value)
{
    return value >= 0 && value < 10 ? QLatin1Char('0') + QString::number(value)
                                    : QString::number(value);
}

} // namespace

QString decodeProductionTime(const QString &snNumber)
{
    const CodedFields f = codedFields(snNumber);
    return f.year + QLatin1Char('/') + QString::number(f.month) + QLatin1Char('/')
        + QString::number(f.day) + QLatin1Char(' ') + QString::number(f.hour) + QLatin1Char(':')
        + twoDigitField(f.minute) + QLatin1Char(':') + twoDigitField(f.second);
}

quint32 productionTimeOfSNNumber(const QString &snNumber)
{
    const CodedFields f = codedFields(snNumber);
    bool yearIsNumber = false;
    const int year = f.year.toInt(&yearIsNumber);
    const QDate date(year, f.month, f.day);
    const QTime time(f.hour, f.minute, f.second);
    if (!yearIsNumber || !date.isValid() || !time.isValid())
        return invalidProductionTime;
    const QDateTime moment(date, time, Qt::LocalTime);
    if (!moment.isValid())
        return invalidProductionTime;
    const qint64 seconds = moment.toSecsSinceEpoch();
    if (seconds < 0 || seconds >= qint64(invalidProductionTime))
        return invalidProductionTime;
    return quint32(seconds);
}

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDateTimeEdit;

// What the query pages share in talking to the user: the serial number to
// look up, the time range of a condition query, and a query that failed.
namespace QueryPage {

// `text`, already stripped of what the page ignores, as a serial number to
// look up; empty after telling the user why it cannot be one.
QString serialNumberToLookUp(const QString &text);

// Runs a query; a failure is reported, and the table keeps the last result.
void run(const std::function<bool()> &query);

// A condition query's time range. The end follows the clock at each query
// until the user sets it; a start after the end is refused with a word to
// the user.
class Range
{
public:
    // Puts the end at the present moment. The range lives inside `context`,
    // which bounds the watch on the end.
    Range(QDateTimeEdit *start, QDateTimeEdit *end, QObject *context);
    Range(const Range &) = delete;
    Range &operator=(const Range &) = delete;

    // Moves the end to the present moment, unless the user has set it.
    void followNow();
    // The range in seconds since 1970; false, after saying so, when the
    // start lies after the end.
    bool seconds(quint32 *from, quint32 *to) const;

private:
    void setEndToNow();

    QDateTimeEdit *m_start;
    QDateTimeEdit *m_end;
    bool m_endChosen = false;
    bool m_settingEnd = false;
};

} // namespace QueryPage

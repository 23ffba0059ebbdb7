#include "engineering/serialdate.h"

namespace SerialDate {

QByteArray bytesOf(const QDateTime &moment)
{
    const QString digits = (moment.toString(QStringLiteral("yyyyMMdd"))
                            + moment.toString(QStringLiteral("HHmmss")))
                               .mid(2);
    QByteArray bytes;
    for (int i = 0; i < 6; ++i)
        bytes.append(char(digits.mid(2 * i, 2).toInt()));
    return bytes;
}

bool isWritable(const QDateTime &moment)
{
    const int year = moment.date().year();
    return moment.isValid() && year >= kFirstYear && year <= kLastYear;
}

QDateTime systemNow()
{
    return QDateTime::currentDateTime();
}

} // namespace SerialDate

#include <QCoreApplication>

namespace SerialDate {

QString clockRefusal(const QDateTime &moment)
{
    return QCoreApplication::translate("SerialDate",
                                       "The computer's clock says %1. A serial number can only "
                                       "be written in the years %2 to %3: set the clock and "
                                       "write it again.")
        .arg(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(kFirstYear)
        .arg(kLastYear);
}

} // namespace SerialDate

#include "records/recordsclock.h"

namespace RecordsClock {

namespace {

QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime now()
{
    const QDateTime &fixed = fixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

quint32 nowSeconds()
{
    return static_cast<quint32>(now().toSecsSinceEpoch());
}

void setNow(const QDateTime &moment)
{
    fixedMoment() = moment;
}

} // namespace RecordsClock

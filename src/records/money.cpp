/*
 * Reads, multiplies and formats prices; the two functions that can fail write their output only on
 * success, so a caller's value survives a refusal.
 */
#include "records/money.h"

#include <cmath>

namespace RecordsMoney {

bool parse(const QString &text, float *value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    // "-0" passes this test, since -0.0 < 0 is false; the next step makes it 0.
    if (!ok || !std::isfinite(number) || number < 0)
        return false;
    const float narrowed = number == 0 ? 0.0f : float(number); // no "-0"
    if (!std::isfinite(narrowed))
        return false;
    *value = narrowed;
    return true;
}

bool lineTotal(quint32 count, float unitPrice, float *total)
{
    const float product = float(count) * unitPrice;
    if (!std::isfinite(product))
        return false;
    *total = product;
    return true;
}

QString text(float value)
{
    return QStringLiteral("%1").arg(double(value));
}

} // namespace RecordsMoney

#include "config/settingtable.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"

#include <QRegularExpression>
#include <QUrl>

namespace OrvSettingTable {

namespace {

using K = Kind;
namespace Keys = OrvSettingKeys;

// Longest wait a site may set: a minute covers the slowest link and device.
constexpr int kMaxWaitMs = 60000;

const Entry kEntries[] = {
    {Keys::UpdateServerUrl, K::BaseAddress, 0, 0, nullptr,
     "base address of the update server (firmware log, release record, Ka420 firmware)"},
    {Keys::Rkm5FirmwareUrl, K::Address, 0, 0, nullptr,
     "the partner's download of the RK-M5 firmware"},
    {Keys::FocusFirmwareUrl, K::Address, 0, 0, nullptr,
     "the partner's download of the LP-7C firmware"},
    {Keys::ManualUrl, K::Address, 0, 0, nullptr,
     "the application manual, opened in the browser from the Help menu"},
    {Keys::FirmwareLogUrl, K::Address, 0, 0, nullptr,
     "the firmware log, opened in the browser from the upgrade page's Log button"},
    {Keys::DriverDownloadUrl, K::Address, 0, 0, nullptr, "the USB driver's installer"},
    {Keys::DriverDocumentUrl, K::Address, 0, 0, nullptr, "the USB driver's installation guide"},
    {Keys::ContactUrl, K::Address, 0, 0, nullptr, "the maker's contact page"},
    {Keys::ShopTmallUrl, K::Address, 0, 0, nullptr, "the Tmall shop"},
    {Keys::ShopJdUrl, K::Address, 0, 0, nullptr, "the JD shop"},
    {Keys::ShopAmazonUrl, K::Address, 0, 0, nullptr, "the Amazon shop"},
    {Keys::FocusGuardWord, K::GuardWord, 0, 0, nullptr,
     "the focus motor's 16-bit guard word, sent with its calibration commands"},
    // The wire time of 80 firmware block round trips (a 262-byte block command
    // and its 7-byte acknowledgement, 281 bytes framed) at 115200 baud, 8N1:
    // a device busy writing its flash is never cut short.
    {Keys::UpgradeReplyTimeoutMs, K::Number, 100, kMaxWaitMs, "1951",
     "milliseconds the upgrade waits for the device's answer to one command"},
    {Keys::UpgradeBlockRejectLimit, K::Number, 1, 1000, "10",
     "how often the device may refuse one firmware block before the upgrade stops"},
    {Keys::NetworkTransferTimeoutMs, K::Number, 1000, kMaxWaitMs, "30000",
     "milliseconds a download may receive nothing before it is given up"},
    // The deadline's default lets the largest firmware through a link of
    // about 70 kbit/s: 1.5 MiB in 180 s. The hour allowed at most covers it
    // on the slowest link that still works.
    {Keys::NetworkDownloadDeadlineMs, K::Number, 1000, 3600000, "180000",
     "milliseconds a download may take from start to end, however steadily it comes"},
    {Keys::ParamQueryLimit, K::Number, 1, 1000, "20",
     "record queries the parameter dialog sends unanswered before it stops asking"},
    {Keys::ConsoleLineCap, K::Number, 100, 1000000, "5000",
     "lines each log of the command console keeps, the oldest going first"},
};

bool normalizeAddress(const Entry &entry, const QString &value, QString *stored, QString *error)
{
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        *error = QStringLiteral("the value must be a full http:// or https:// address");
        return false;
    }
    if (entry.kind == Kind::BaseAddress
        && (value.endsWith(QLatin1Char('/')) || url.hasQuery() || url.hasFragment())) {
        *error = QStringLiteral("this is a base address: no trailing slash, query or fragment");
        return false;
    }
    *stored = value;
    return true;
}

bool normalizeGuardWord(const QString &value, QString *stored, QString *error)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:0[xX]([0-9A-Fa-f]{1,4})|([0-9]{1,5}))$"));
    const QRegularExpressionMatch match = form.match(value);
    bool ok = false;
    uint word = 0;
    if (match.hasMatch()) {
        word = match.capturedRef(1).isEmpty() ? match.capturedRef(2).toUInt(&ok, 10)
                                              : match.capturedRef(1).toUInt(&ok, 16);
    }
    if (!ok || word > 0xFFFF) {
        *error = QStringLiteral("the guard word must be a number from 0 to 65535 "
                                "(decimal, or hex with 0x)");
        return false;
    }
    *stored = QStringLiteral("0x") + QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0')).toUpper();
    return true;
}

bool normalizeNumber(const Entry &entry, const QString &value, QString *stored, QString *error)
{
    // Digits only: toInt would also take a sign, blanks or a hex prefix.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    bool ok = digits.match(value).hasMatch();
    const qlonglong number = ok ? value.toLongLong(&ok) : 0;
    if (!ok || number < entry.minimum || number > entry.maximum) {
        *error = QStringLiteral("the value must be a whole number from %1 to %2")
                     .arg(entry.minimum)
                     .arg(entry.maximum);
        return false;
    }
    *stored = QString::number(number);
    return true;
}

} // namespace

const Entry *begin()
{
    return std::begin(kEntries);
}

const Entry *end()
{
    return std::end(kEntries);
}

const Entry *find(const QString &key)
{
    for (const Entry &entry : kEntries) {
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

QString valuesText(const Entry &entry)
{
    switch (entry.kind) {
    case Kind::Address:
        return QStringLiteral("http:// or https:// address");
    case Kind::BaseAddress:
        return QStringLiteral("http:// or https:// address without a trailing slash");
    case Kind::GuardWord:
        return QStringLiteral("0 to 65535, decimal or 0x hex");
    case Kind::Number:
        return QStringLiteral("%1 to %2").arg(entry.minimum).arg(entry.maximum);
    }
    return QString();
}

bool normalize(const Entry &entry, const QString &value, QString *stored, QString *error)
{
    switch (entry.kind) {
    case Kind::Address:
    case Kind::BaseAddress:
        return normalizeAddress(entry, value, stored, error);
    case Kind::GuardWord:
        return normalizeGuardWord(value, stored, error);
    case Kind::Number:
        return normalizeNumber(entry, value, stored, error);
    }
    return false;
}

int number(const char *key)
{
    const Entry *entry = find(QLatin1String(key));
    Q_ASSERT(entry && entry->kind == Kind::Number && entry->defaultValue);
    bool ok = false;
    const int configured = OrvConfig::value(QLatin1String(key)).toInt(&ok);
    return ok && configured > 0 ? configured : QByteArray(entry->defaultValue).toInt();
}

} // namespace OrvSettingTable

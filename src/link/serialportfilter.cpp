#include "link/serialportfilter.h"

namespace {

enum class NameRule {
    // macOS: not the dial-in twin ("tty..."), and the call-out name contains
    // the given text.
    CallOutContains,
    // Linux: the name begins with one of the USB serial prefixes.
    UsbSerialPrefix
};

struct SupportedPortRow {
    SerialPlatform platform;
    quint16 vendorIdentifier;
    quint16 productIdentifier;
    NameRule rule;
    const char *text; // CallOutContains: the text to contain
};

constexpr quint16 kMakerVendor = 0x04D9;
constexpr quint16 kMakerProduct = 0xB534;
constexpr quint16 kSiliconLabsVendor = 0x10C4;
constexpr quint16 kCp210xProduct = 0xEA60;

// Tried in this order; the first row that matches admits the port.
constexpr SupportedPortRow kSupportedPorts[] = {
    { SerialPlatform::MacOS, kMakerVendor, kMakerProduct, NameRule::CallOutContains, "cu.usb" },
    { SerialPlatform::MacOS, kSiliconLabsVendor, kCp210xProduct, NameRule::CallOutContains,
      "cu.usbserial" },
    { SerialPlatform::Linux, kMakerVendor, kMakerProduct, NameRule::UsbSerialPrefix, nullptr },
    { SerialPlatform::Linux, kSiliconLabsVendor, kCp210xProduct, NameRule::UsbSerialPrefix,
      nullptr },
};

bool nameSatisfies(const SupportedPortRow &row, const QString &name)
{
    switch (row.rule) {
    case NameRule::CallOutContains:
        return !name.startsWith(QLatin1String("tty"), Qt::CaseSensitive)
            && name.contains(QLatin1String(row.text), Qt::CaseSensitive);
    case NameRule::UsbSerialPrefix:
        return name.startsWith(QLatin1String("ttyUSB"), Qt::CaseSensitive)
            || name.startsWith(QLatin1String("ttyACM"), Qt::CaseSensitive);
    }
    return false;
}

} // namespace

SerialPlatform currentSerialPlatform()
{
#if defined(Q_OS_MACOS)
    return SerialPlatform::MacOS;
#else
    return SerialPlatform::Linux;
#endif
}

bool isSupportedSerialPort(const SerialPortIdentity &port, SerialPlatform platform)
{
    if (!port.hasVendorIdentifier || !port.hasProductIdentifier)
        return false;
    for (const SupportedPortRow &row : kSupportedPorts) {
        if (row.platform != platform || row.vendorIdentifier != port.vendorIdentifier
            || row.productIdentifier != port.productIdentifier)
            continue;
        if (port.declaredByUser || nameSatisfies(row, port.portName))
            return true;
    }
    return false;
}

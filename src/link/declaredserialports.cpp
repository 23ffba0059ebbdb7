#include "link/declaredserialports.h"

#include <QDebug>
#include <QStringList>

namespace {

// Exactly four hexadecimal digits: QString::toUShort would also take a sign
// or a "0x" prefix, which is not what the variable's form allows.
bool parseUsbIdentifier(const QString &text, quint16 *value)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    bool ok = false;
    *value = text.toUShort(&ok, 16);
    return ok;
}

} // namespace

QList<DeclaredSerialPort> parseDeclaredSerialPorts(const QString &text)
{
    QList<DeclaredSerialPort> ports;
    const QStringList entries = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &rawEntry : entries) {
        const QString entry = rawEntry.trimmed();
        if (entry.isEmpty())
            continue;
        // The identifiers follow the last '=', so a path may itself hold one.
        const int equals = entry.lastIndexOf(QLatin1Char('='));
        const QString path = entry.left(equals);
        const QStringList ids = entry.mid(equals + 1).split(QLatin1Char(':'));
        DeclaredSerialPort port;
        port.path = path;
        if (equals <= 0 || ids.size() != 2 || !parseUsbIdentifier(ids.at(0), &port.vendorIdentifier)
            || !parseUsbIdentifier(ids.at(1), &port.productIdentifier)) {
            qDebug() << kExtraSerialPortsVariable << "entry ignored, expected PATH=VVVV:PPPP:"
                     << entry;
            continue;
        }
        ports.append(port);
    }
    return ports;
}

QList<DeclaredSerialPort> declaredSerialPortsFromEnvironment()
{
    return parseDeclaredSerialPorts(QString::fromLocal8Bit(qgetenv(kExtraSerialPortsVariable)));
}

// orv-emulator: a gimbal or focus motor on a pseudo-terminal, for trying the
// application without hardware. Start it, then start the application with
// ORV_EXTRA_SERIAL_PORTS naming the same path, e.g.
//   orv-emulator --path /tmp/orv/ka420 --type 16 &
//   ORV_EXTRA_SERIAL_PORTS=/tmp/orv/ka420=04D9:B534 OrvAssistant

#include "devicemessagesource.h"
#include "emulatedmonitor.h"
#include "emulatordevice.h"

#include "protocol/devicetable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// At file scope because a signal handler receives no context argument. The handler writes to end 1
// and the event loop watches end 0; both are -1 until main() creates the pair.
int signalPipe[2] = { -1, -1 };

// Runs in signal context, where Qt calls are not allowed but write() is. It therefore only sends
// one byte, and the notifier set up in main() does the actual quitting from the event loop.
void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}

// Decimal, or hexadecimal with 0x. Leading zeros stay decimal ("08").
bool parseNumber(const QString &text, quint32 maximum, quint32 *value)
{
    bool ok = false;
    // The base is given explicitly because automatic detection would take "08" as octal and reject
    // it. A bare "0x" leaves an empty string, which fails to convert.
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const qulonglong parsed = hex ? text.mid(2).toULongLong(&ok, 16) : text.toULongLong(&ok, 10);
    // Parsing in 64 bits lets 4294967296 be seen as too large rather than wrap to 0. On failure
    // *value keeps its old content.
    if (!ok || parsed > maximum)
        return false;
    *value = quint32(parsed);
    return true;
}

// "20,5,17,14,30,45" or the twelve digits "200517143045".
bool parseSerialDate(const QString &text, QByteArray *bytes)
{
    QStringList fields = text.split(QLatin1Char(','));
    // Text without commas splits into a single field, so twelve characters are cut into pairs:
    // "200517143045" becomes 20, 05, 17, 14, 30, 45. Whether they are digits is left to
    // parseNumber() below.
    if (fields.size() == 1 && text.size() == 12) {
        fields.clear();
        for (int i = 0; i < 12; i += 2)
            fields << text.mid(i, 2);
    }
    if (fields.size() != 6)
        return false;
    bytes->clear();
    for (const QString &field : fields) {
        quint32 value = 0;
        // The limit is what fits in one byte, not a calendar range, so month 13 is accepted. A bad
        // field can leave *bytes partly filled; main() exits in that case.
        if (!parseNumber(field.trimmed(), 255, &value))
            return false;
        bytes->append(char(value));
    }
    return true;
}

// "16 Ka420, 17 RK-M5, ..." from the device table.
QString deviceTypesHelp()
{
    int count = 0;
    const OrvDeviceModel *models = orvDeviceModels(&count);
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("%1 %2").arg(models[i].type).arg(QLatin1String(models[i].productName));
    return rows.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orv-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a gimbal or focus motor on a pseudo-terminal published at --path.\n"
        "Point the application at it with ORV_EXTRA_SERIAL_PORTS=PATH=04D9:B534."));
    parser.addHelpOption();
    const QCommandLineOption pathOption(QStringLiteral("path"),
        QStringLiteral("Symbolic link to publish the terminal at (required)."),
        QStringLiteral("path"));
    const QCommandLineOption typeOption(QStringLiteral("type"),
        QStringLiteral("Device type: %1 (default %2).")
            .arg(deviceTypesHelp(), QString::number(kMakerGimbalType)),
        QStringLiteral("n"), QString::number(kMakerGimbalType));
    const QCommandLineOption categoryOption(QStringLiteral("category"),
        QStringLiteral("Category byte of the connect reply (default 17)."),
        QStringLiteral("n"), QStringLiteral("17"));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
        QStringLiteral("Working mode: 1 boot loader, anything else normal (default 2)."),
        QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption versionOption(QStringLiteral("version"),
        QStringLiteral("Firmware version as one number, 1002067 is V1.2.67 (default)."),
        QStringLiteral("n"), QStringLiteral("1002067"));
    const QCommandLineOption serialOption(QStringLiteral("serial-date"),
        QStringLiteral("Serial-number date: yy,MM,dd,hh,mm,ss or twelve digits "
                       "(default 20,5,17,14,30,45, which is CE82O6954)."),
        QStringLiteral("date"), QStringLiteral("20,5,17,14,30,45"));
    const QCommandLineOption delayOption(QStringLiteral("delay"),
        QStringLiteral("Milliseconds to wait before every reply (default 0)."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption monitorRateOption(QStringLiteral("monitor-rate"),
        QStringLiteral("Monitor reports a second once switched on, 1-125 (default 25)."),
        QStringLiteral("n"), QStringLiteral("25"));
    const QCommandLineOption messagesOption(QStringLiteral("device-messages"),
        QStringLiteral("Send a sample debug message (0xFF) every this many ms, 0 none (default 0)."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption noSerialOption(QStringLiteral("no-serial-number"),
        QStringLiteral("Leave the serial-number query unanswered."));
    const QCommandLineOption muteOption(QStringLiteral("mute"),
        QStringLiteral("Receive and log frames but never answer."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
        QStringLiteral("Do not print the received frames."));
    parser.addOptions({ pathOption, typeOption, categoryOption, modeOption, versionOption,
                        serialOption, delayOption, monitorRateOption, messagesOption, noSerialOption, muteOption, quietOption });
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(pathOption)) {
        err << "orv-emulator: --path is required\n";
        return 2;
    }
    EmulatorDevice device;
    EmulatorIdentity &id = device.identity();
    quint32 value = 0;
    if (!parseNumber(parser.value(typeOption), 255, &value)) {
        err << "orv-emulator: --type must be 0-255\n";
        return 2;
    }
    id.deviceType = quint8(value);
    if (!parseNumber(parser.value(categoryOption), 255, &value)) {
        err << "orv-emulator: --category must be 0-255\n";
        return 2;
    }
    id.category = quint8(value);
    if (!parseNumber(parser.value(modeOption), 255, &value)) {
        err << "orv-emulator: --mode must be 0-255\n";
        return 2;
    }
    id.workingMode = quint8(value);
    if (!parseNumber(parser.value(versionOption), 0xFFFFFFFFu, &id.version)) {
        err << "orv-emulator: --version must be an unsigned 32-bit number\n";
        return 2;
    }
    if (!parseSerialDate(parser.value(serialOption), &id.serialDate)) {
        err << "orv-emulator: --serial-date needs six numbers or twelve digits\n";
        return 2;
    }
    if (!parseNumber(parser.value(delayOption), 60000, &value)) {
        err << "orv-emulator: --delay must be 0-60000\n";
        return 2;
    }
    device.faults().replyDelayMs = int(value);
    if (!parseNumber(parser.value(monitorRateOption), EmulatedMonitor::kMaximumRate, &value)
        || value == 0) {
        err << "orv-emulator: --monitor-rate must be 1-125\n";
        return 2;
    }
    EmulatedMonitor::of(device)->setRate(int(value));
    if (!parseNumber(parser.value(messagesOption), 3600000, &value)) {
        err << "orv-emulator: --device-messages must be 0-3600000\n";
        return 2;
    }
    auto *messages = new DeviceMessageSource(device);
    messages->setInterval(int(value));
    device.faults().mute = parser.isSet(muteOption);
    device.faults().withholdSerialNumber = parser.isSet(noSerialOption);

    if (!parser.isSet(quietOption)) {
        QObject::connect(&device, &EmulatorDevice::frameReceived, [](const EmulatorFrame &frame) {
            QTextStream out(stdout);
            out << "received " << frame.wire.toHex(' ') << '\n';
        });
    }
    if (!device.plugIn(parser.value(pathOption))) {
        err << "orv-emulator: " << device.errorString() << '\n';
        return 1;
    }
    QTextStream(stdout) << "orv-emulator: device type " << id.deviceType << " at "
                        << device.path() << '\n' << Qt::flush;

    // Leave through the event loop on Ctrl+C or kill, so the link is removed.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onTerminationSignal);
        std::signal(SIGTERM, onTerminationSignal);
    }
    const int result = app.exec();
    device.unplug();
    return result;
}

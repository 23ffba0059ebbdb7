// orv-make-firmware: writes a ".orv" firmware package from board images, e.g.
//   orv-make-firmware --device 1010 --package-version 1002003
//       --image 0:gcu.bin:1002003 --image 1:imu.bin:1002003 -o ka420.orv
// (one command line).

#include "orvfilewriter.h"

#include "protocol/devicetable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Base 0 lets the text pick its base: "16" and "0x10" both give 16, but "010" gives 8. On failure
// *value keeps what it held.
bool parseNumber(const QString &text, quint32 *value)
{
    bool ok = false;
    // Parsing into 64 bits lets a number too big for 32 be refused instead of cut short:
    // 4294967295 passes, 4294967296 fails.
    const qulonglong parsed = text.toULongLong(&ok, 0);
    if (!ok || parsed > 0xFFFFFFFFull)
        return false;
    *value = quint32(parsed);
    return true;
}

// "BOARD:FILE:VERSION[:CHECKWORD]"
bool parseImage(const QString &argument, OrvBoardImage *board, QString *error)
{
    // Every colon splits, so the file path cannot contain one: "0:C:/a.bin:5" gives four parts and
    // fails because "/a.bin" is no number.
    const QStringList parts = argument.split(QLatin1Char(':'));
    quint32 id = 0;
    // The count is tested first, which keeps the at() calls within the list. With three parts the
    // check word stays at its default of 0.
    if (parts.size() < 3 || parts.size() > 4 || !parseNumber(parts.at(0), &id)
        || !parseNumber(parts.at(2), &board->version)
        || (parts.size() == 4 && !parseNumber(parts.at(3), &board->checkWord))) {
        *error
            = QStringLiteral("bad --image %1 (want BOARD:FILE:VERSION[:CHECKWORD])").arg(argument);
        return false;
    }
    // The id's range is not checked here; buildOrvFile refuses anything outside 0 to 6.
    board->board = int(id);
    QFile file(parts.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(parts.at(1), file.errorString());
        return false;
    }
    // An empty file passes this point and is refused by buildOrvFile, which needs at least one
    // unit per image.
    board->image = file.readAll();
    return true;
}

// "1010 Ka420, 1011 RK-M5, ..." from the device table.
QString deviceCodesHelp()
{
    int count = 0;
    const OrvDeviceModel *models = orvDeviceModels(&count);
    QStringList rows;
    for (int i = 0; i < count; ++i) {
        rows << QStringLiteral("%1 %2").arg(QLatin1String(models[i].firmwareCode),
                                            QLatin1String(models[i].productName));
    }
    return rows.join(QStringLiteral(", "));
}

} // namespace

// Exits with 2 for bad arguments or an unreadable image, 1 when the package cannot be built or
// written, and 0 on success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a .orv firmware package."));
    parser.addHelpOption();
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("fw_dev or fw_use."),
                                  QStringLiteral("type"), QStringLiteral("fw_dev"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("Build date text."),
                                  QStringLiteral("date"), QStringLiteral("20240101120000"));
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("Device code: %1.").arg(deviceCodesHelp()),
                                    QStringLiteral("code"), firmwareCodeOf(kMakerGimbalType));
    const QCommandLineOption version(QStringLiteral("package-version"),
                                     QStringLiteral("Package version, e.g. 1002003 for V1.2.3."),
                                     QStringLiteral("number"), QStringLiteral("0"));
    const QCommandLineOption image(QStringLiteral("image"),
                                   QStringLiteral("A board image: BOARD:FILE:VERSION[:CHECKWORD]."),
                                   QStringLiteral("image"));
    const QCommandLineOption output(QStringList { QStringLiteral("o"), QStringLiteral("output") },
                                    QStringLiteral("The package to write."), QStringLiteral("file"));
    parser.addOptions({ type, date, device, version, image, output });
    // For --help or an unknown option this call prints its text and ends the program, so the code
    // below runs only with options that parsed.
    parser.process(app);

    QTextStream err(stderr);
    OrvPackage package;
    package.type = parser.value(type);
    package.date = parser.value(date);
    package.deviceCode = parser.value(device);
    if (!parseNumber(parser.value(version), &package.packageVersion)) {
        err << "bad --package-version\n";
        return 2;
    }
    QString error;
    // Images keep their command-line order, which becomes their order in the package. A fresh
    // board on each pass stops one image's check word from carrying over to the next.
    for (const QString &argument : parser.values(image)) {
        OrvBoardImage board;
        if (!parseImage(argument, &board, &error)) {
            err << error << '\n';
            return 2;
        }
        package.images << board;
    }
    if (!parser.isSet(output) || package.images.isEmpty()) {
        err << "need -o FILE and at least one --image\n";
        return 2;
    }
    const QByteArray bytes = buildOrvFile(package, &error);
    // An empty result can only mean failure, since a finished package holds at least its 512-byte
    // header.
    if (bytes.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    // Opening for writing truncates the file, so it waits until the package is built; a refused
    // package leaves an existing file as it was.
    QFile file(parser.value(output));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err << "cannot write " << file.fileName() << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}

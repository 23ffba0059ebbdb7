/*
 * Builds a firmware package in memory, as a zeroed 512-byte header followed by padded images. Each
 * image's descriptor goes into the header just before the image is appended, because the array's
 * current size serves as the image's offset. A refusal sets the error text and yields an empty
 * array.
 */
#include "orvfilewriter.h"

#include "protocol/byteorder.h"

namespace {

constexpr int kUnitSize = 2048;
constexpr int kFirstImageOffset = 512;
constexpr int kMaxFileSize = 0x180000;
constexpr int kMaxUnits = 0xFFFF / 8; // the block count travels in 16 bits

void putU32(QByteArray *bytes, int offset, quint32 value)
{
    bytes->replace(offset, 4, uint32ToBytes(value));
}

// Overwrites in place with no terminator, so a shorter text leaves the zeros after it. Callers
// check the length first.
void putText(QByteArray *bytes, int offset, const QByteArray &text)
{
    for (int i = 0; i < text.size(); ++i)
        (*bytes)[offset + i] = text.at(i);
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QByteArray orvPaddedImage(const QByteArray &image)
{
    // Rounds up: 2048 bytes make one unit, 2049 make two, and an empty image makes none.
    const int units = (image.size() + kUnitSize - 1) / kUnitSize;
    QByteArray padded = image;
    padded.append(QByteArray(units * kUnitSize - image.size(), char(0xFF)));
    return padded;
}

QByteArray buildOrvFile(const OrvPackage &package, QString *error)
{
    const bool user = package.type == QLatin1String("fw_use");
    const QByteArray type = package.type.toLatin1();
    const QByteArray date = package.date.toUtf8();
    const QByteArray code = package.deviceCode.toLatin1();
    // These limits keep each text off its neighbour: with tail at 6, a 14-byte date fills bytes 7
    // to 20 and the dash follows at 21.
    if (type.size() > 6 || date.size() > 14 || code.size() > 4) {
        fail(error, QStringLiteral("a header text is too long for its field"));
        return QByteArray();
    }

    QByteArray file(kFirstImageOffset, '\0');
    putText(&file, 0, type);
    const int tail = user ? 7 : 6; // a "fw_use" header has one byte more in front
    file[tail] = '-';
    putText(&file, tail + 1, date);
    file[tail + 15] = '-';
    putText(&file, tail + 16, code);
    putU32(&file, 128, package.packageVersion);

    bool used[7] = {};
    for (const OrvBoardImage &board : package.images) {
        // The range test must come first, as it guards the index into used.
        if (board.board < 0 || board.board > 6 || used[board.board]) {
            fail(error, QStringLiteral("board id %1 is out of range or repeated").arg(board.board));
            return QByteArray();
        }
        used[board.board] = true;
        const QByteArray image = orvPaddedImage(board.image);
        const int units = image.size() / kUnitSize;
        if (units == 0 || units > kMaxUnits) {
            fail(error, QStringLiteral("the image of board %1 is empty or too large").arg(board.board));
            return QByteArray();
        }
        // The slot follows the board id, not the list order: board 2 is at 288, and absent boards
        // stay zero.
        const int descriptor = 256 + 16 * board.board;
        file[descriptor] = 1;
        putU32(&file, descriptor + 1, quint32(file.size()));
        file[descriptor + 5] = char(units & 0xFF);
        file[descriptor + 6] = char((units >> 8) & 0xFF);
        putU32(&file, descriptor + 7, board.version);
        putU32(&file, descriptor + 11, board.checkWord);
        file[descriptor + 15] = char(board.reserved);
        file.append(image);
        // The limit counts the header too, leaving room for 767 units across all boards.
        if (file.size() > kMaxFileSize) {
            fail(error, QStringLiteral("the package is larger than %1 bytes").arg(kMaxFileSize));
            return QByteArray();
        }
    }
    return file;
}

/*
 * Adds up the channel differences of two images pixel by pixel, counts the clearly differing
 * pixels and divides both by the image size.
 */
#include "imagedifference.h"

#include <QImage>

#include <cstdlib>

ImageDifference compareImages(const QImage &actual, const QImage &expected)
{
    // The common 32-bit format lets a scan line be read as an array of QRgb.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int red = std::abs(qRed(lineA[x]) - qRed(lineB[x]));
            const int green = std::abs(qGreen(lineA[x]) - qGreen(lineB[x]));
            const int blue = std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
            total += red + green + blue;
            // The largest channel decides: a difference of 48 does not count, 49 does.
            if (qMax(red, qMax(green, blue)) > 48)
                ++differing;
        }
    }
    ImageDifference difference;
    const double pixels = double(a.width()) * a.height();
    // An empty image keeps both results at 0.
    if (pixels > 0) {
        difference.meanPerChannel = total / (pixels * 3);
        difference.differingFraction = differing / pixels;
    }
    return difference;
}

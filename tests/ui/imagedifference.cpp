/*
 * Takes pictures of Qt Quick and widget windows for tests and judges them against reference
 * pictures. grabSettled() and grabShown() wait for the window and return a null image when the
 * wait fails, which screenshotMismatch() reports as its first possible complaint. That function
 * then writes the shot out if asked, loads the reference, checks the sizes and leaves the counting
 * to compareImages(). prepareScreenshotRendering() works through the environment, so it has to run
 * before Qt reads it.
 */
#include "imagedifference.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

// Both images go to RGB32 first, so that a scan line can be read as an array of QRgb whatever
// format came in. The loops take their bounds from `actual` alone, which is why `expected` must be
// of equal size.
ImageDifference compareImages(const QImage &actual, const QImage &expected)
{
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    qint64 differing = 0;
    const int tileSize = ImageDifference::kTileSize;
    // Rounded up, so a partial square at the right or bottom edge gets a counter too: a width of
    // 600 gives 631 / 32 = 19 squares, the last one 24 pixels wide.
    const int tilesAcross = (a.width() + tileSize - 1) / tileSize;
    const int tilesDown = (a.height() + tileSize - 1) / tileSize;
    QVector<int> differingInTile(tilesAcross * tilesDown, 0);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int red = std::abs(qRed(lineA[x]) - qRed(lineB[x]));
            const int green = std::abs(qGreen(lineA[x]) - qGreen(lineB[x]));
            const int blue = std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
            total += red + green + blue;
            // The largest channel decides, and exactly 48 does not count yet. Smaller differences
            // still enter the mean through `total`.
            if (qMax(red, qMax(green, blue)) > 48) {
                ++differing;
                ++differingInTile[(y / tileSize) * tilesAcross + x / tileSize];
            }
        }
    }
    ImageDifference difference;
    const double pixels = double(a.width()) * a.height();
    // An empty picture keeps the zeros of the struct instead of dividing by zero.
    if (pixels > 0) {
        difference.meanPerChannel = total / (pixels * 3);
        difference.differingFraction = differing / pixels;
        for (int tile = 0; tile < differingInTile.size(); ++tile) {
            const int across = tile % tilesAcross;
            const int down = tile / tilesAcross;
            // An edge square is measured by its real area. Divided by the full 32 x 32 instead, a
            // fault in a narrow strip would look smaller than it is.
            const int width = qMin(tileSize, a.width() - across * tileSize);
            const int height = qMin(tileSize, a.height() - down * tileSize);
            difference.worstTileFraction = qMax(difference.worstTileFraction,
                                                double(differingInTile[tile]) / (width * height));
        }
    }
    return difference;
}

void prepareScreenshotRendering()
{
    // Only a platform named exactly "xcb" is touched; with the variable unset or different, the
    // environment stays as it is.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        qunsetenv("QT_QUICK_BACKEND");
        qputenv("QSG_RENDER_LOOP", "basic");
    }
}

namespace {

// Pictures and loaders that are still fetching their source; both types
// number their states alike (Null, Ready, Loading, Error).
bool anythingLoading(QQuickItem *item)
{
    constexpr int kLoading = 2;
    if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader"))
        && item->property("status").toInt() == kLoading) {
        return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), anythingLoading);
}

// Each wait in grabSettled() gets this limit for itself.
constexpr int kSettleTimeoutMs = 10000;

} // namespace

QImage grabSettled(QQuickWindow *window)
{
    // Every shown picture has its pixels and every loaded page its items...
    if (!QTest::qWaitForWindowExposed(window, kSettleTimeoutMs)
        || !QTest::qWaitFor([window] { return !anythingLoading(window->contentItem()); },
                            kSettleTimeoutMs)) {
        return QImage();
    }
    // ...and a frame has gone to the screen after the last change: the events
    // a change posted (a relayout, a retranslation) are handled before the
    // update it asks for.
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    // The spy is already listening here, so the swap cannot be missed. Without the request a still
    // scene might draw no further frame to wait for.
    window->update();
    if (!swapped.wait(kSettleTimeoutMs))
        return QImage();
    return window->grabWindow();
}

QImage grabShown(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return QImage();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString screenshotMismatch(const QImage &shot, const QString &referenceDir, const QString &name)
{
    if (shot.isNull())
        return QStringLiteral("no picture was taken");
    // Written before the reference is looked up, so a picture that has no reference yet can still
    // be produced.
    const QString output = qEnvironmentVariable("ORV_SCREENSHOT_OUTPUT");
    if (!output.isEmpty()) {
        QDir().mkpath(output);
        if (!shot.save(QDir(output).filePath(name)))
            return QStringLiteral("could not write %1 to %2").arg(name, output);
    }
    const QImage expected(QDir(referenceDir).filePath(name));
    if (expected.isNull())
        return QStringLiteral("no reference picture %1").arg(name);
    // compareImages() relies on this check.
    if (shot.size() != expected.size()) {
        return QStringLiteral("%1: %2 x %3 taken, %4 x %5 expected")
            .arg(name)
            .arg(shot.width())
            .arg(shot.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    const ImageDifference difference = compareImages(shot, expected);
    // Measured here: renders of the same page stay below 0.03 in their worst
    // square, while a label painted over its value reaches 0.11 there.
    if (difference.meanPerChannel < 2.0 && difference.differingFraction < 0.005
        && difference.worstTileFraction < 0.06) {
        return QString();
    }
    return QStringLiteral("%1: mean difference %2 per channel, %3 % of pixels differ, "
                          "%4 % in the worst %5-pixel square")
        .arg(name)
        .arg(difference.meanPerChannel)
        .arg(difference.differingFraction * 100)
        .arg(difference.worstTileFraction * 100)
        .arg(ImageDifference::kTileSize);
}

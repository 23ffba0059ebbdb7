#pragma once

class QImage;
class QQuickWindow;
class QString;
class QWidget;

// How far a screenshot is from its reference. Font hinting and antialiasing
// move a few pixels slightly; a missing picture, boxes in place of glyphs or
// a shifted layout move many pixels a lot.
struct ImageDifference
{
    double meanPerChannel = 0;    // mean absolute difference, 0..255
    double differingFraction = 0; // pixels off by more than 48 in a channel
    // The same fraction in the worst square of kTileSize pixels: a label
    // painted over its neighbour changes a small spot a lot, which the
    // whole picture's figures hide.
    double worstTileFraction = 0;
    static constexpr int kTileSize = 32;
};

// Both images must have the same size.
ImageDifference compareImages(const QImage &actual, const QImage &expected);

// Call before the application object is made. On the X display Qt Quick then
// renders through OpenGL (Mesa), which draws the drop shadows the software
// renderer leaves out, in one thread: the threaded render loop can stall the
// first expose on Mesa's software rasteriser.
void prepareScreenshotRendering();

// The window's picture once it has settled: exposed, no picture or loader
// still fetching its source, and a frame drawn after the last change. A null
// image when that does not happen within ten seconds.
QImage grabSettled(QQuickWindow *window);

// A widget window's picture in RGB32: the window is shown and grabbed once it
// is exposed. A null image when it is not exposed in time.
QImage grabShown(QWidget *window);

// Compares a screenshot with the reference picture `name` in `referenceDir`.
// With ORV_SCREENSHOT_OUTPUT set to a directory the shot is written there
// first, under the same name, for renewing the references after an intended
// change of the look. Returns an empty text when the shot matches within the
// tolerance, else what is wrong.
QString screenshotMismatch(const QImage &shot, const QString &referenceDir, const QString &name);

#pragma once

class QImage;

// How far a screenshot is from its reference. Font hinting and antialiasing
// move a few pixels slightly; a missing picture, boxes in place of glyphs or
// a shifted layout move many pixels a lot.
struct ImageDifference
{
    double meanPerChannel = 0;    // mean absolute difference, 0..255
    double differingFraction = 0; // pixels off by more than 48 in a channel
};

// Both images must have the same size.
ImageDifference compareImages(const QImage &actual, const QImage &expected);

#pragma once

#include "protocol/devicetable.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writes ".orv" firmware packages from board images, for tests and for
// trying an upgrade against the emulator.

struct OrvBoardImage
{
    int board = 0;          // 0..6; a focus-motor package uses 0 only
    QByteArray image;       // padded with 0xFF to a whole number of 2048-byte units
    quint32 version = 0;
    quint32 checkWord = 0;
    quint8 reserved = 0;
};

struct OrvPackage
{
    QString type = QStringLiteral("fw_dev"); // "fw_dev" or "fw_use"
    QString date = QStringLiteral("20240101120000");
    QString deviceCode = firmwareCodeOf(kMakerGimbalType);
    quint32 packageVersion = 0;
    QList<OrvBoardImage> images;
};

// The image as it will stand in the file: padded to whole 2048-byte units.
QByteArray orvPaddedImage(const QByteArray &image);

// The package's bytes: header, package version, descriptor table, then the
// images one after another from offset 512. Empty, with `error` set, when a
// board id repeats or is out of range, an image is empty or too large, a text
// does not fit its field, or the whole package exceeds what the reader takes.
QByteArray buildOrvFile(const OrvPackage &package, QString *error = nullptr);

#pragma once

// The Ka420 that the page tests upgrade: a boot loader with two of the
// gimbal's seven boards (GCU and PIT), and a development firmware file with
// an image for each. Every figure is fixed, so versions, dates and the
// upgrade's progress show the same on every run.

#include "bootloaderemulation.h"
#include "orvfilewriter.h"
#include "protocol/devicetable.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TwoBoardGimbal {

inline constexpr int kBoards[] = { 0, 2 };
inline constexpr int kImageBytes = 2048;

// The boards' versions before the upgrade: hardware V1.0.1 and V1.0.3,
// software V1.1.1 and V1.1.3.
inline void setUp(EmulatedBootloader &bootloader)
{
    bootloader.boardMask = 0x05;
    bootloader.hardVersions[0] = 1000001;
    bootloader.hardVersions[2] = 1000003;
    bootloader.softVersions[0] = 1001001;
    bootloader.softVersions[2] = 1001003;
}

inline QByteArray image(int board)
{
    QByteArray bytes(kImageBytes, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + board * 31) & 0xFF);
    return bytes;
}

// V2.1.0 for the GCU, V2.1.2 for the PIT.
inline quint32 imageVersion(int board)
{
    return 2001000u + quint32(board);
}

// Package V3.4.5 of 15 March 2024, written to `path`.
inline bool writePackage(const QString &path)
{
    OrvPackage package;
    package.type = QStringLiteral("fw_dev");
    package.deviceCode = firmwareCodeOf(kMakerGimbalType);
    package.date = QStringLiteral("20240315093000");
    package.packageVersion = 3004005;
    for (int board : kBoards)
        package.images << OrvBoardImage { board, image(board), imageVersion(board),
                                          0xC0DE0000u + quint32(board), 0 };
    QFile file(path);
    const QByteArray bytes = buildOrvFile(package);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace TwoBoardGimbal

#pragma once

#include "protocol/protocoltypes.h"

#include <QString>

#include <array>

// The byte layout of a ".orv" firmware package, and its reader. The reader
// only takes the file apart and checks that every part it names lies within
// the bytes that were read; which device it fits and which boards will be
// written is the upgrade worker's decision. It needs nothing but Qt Core, so
// the fuzz target builds it on its own.
namespace OrvFirmwareFile {

// Only this much of a file is ever read.
constexpr qint64 kMaxFileSize = 0x180000;

constexpr int kTypeTextSize = 6;
constexpr int kDateTextSize = 14;
constexpr int kDeviceCodeSize = 4;
constexpr int kPackageVersionOffset = 128;
constexpr int kDescriptorTableOffset = 256;
constexpr int kDescriptorSize = 16;
constexpr int kMaxDescriptors = 7;

// Images are measured in units of 2048 bytes and written in blocks of 256.
constexpr int kImageUnitSize = 2048;
constexpr int kBlockSize = 256;
constexpr int kBlocksPerUnit = kImageUnitSize / kBlockSize;

const QString kDevelopmentType = QStringLiteral("fw_dev");
const QString kUserType = QStringLiteral("fw_use");

// One board's entry in the descriptor table.
struct Descriptor
{
    bool present = false; // the present byte is exactly 1
    u32 imageOffset = 0;
    u16 imageUnits = 0;
    u32 imageVersion = 0;
    u32 checkWord = 0;
    u8 reserved = 0;

    qint64 imageSize() const { return qint64(imageUnits) * kImageUnitSize; }
    u16 blockCount() const { return u16(imageUnits * kBlocksPerUnit); }
};

struct Contents
{
    // False when the file is too short for its descriptors, or a present
    // image is empty or reaches past the bytes read. Such a file has no
    // usable content and nothing but its header texts may be shown.
    bool valid = false;
    QString typeText;
    // Empty when the type is unknown or the separator in front is missing.
    QString firmwareDate;
    QString deviceCode;
    u32 packageVersion = 0;
    int descriptorCount = 0;
    std::array<Descriptor, kMaxDescriptors> descriptors;
};

// The bytes a file needs to hold its header and `descriptorCount`
// descriptors.
constexpr qint64 minimumSize(int descriptorCount)
{
    return kDescriptorTableOffset + qint64(descriptorCount) * kDescriptorSize;
}

// Takes apart the first `size` bytes at `data` (a gimbal file has seven
// descriptors, a focus-motor file one). Never reads at or past data + size.
Contents read(const uchar *data, qint64 size, int descriptorCount);

} // namespace OrvFirmwareFile

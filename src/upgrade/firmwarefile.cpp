#include "upgrade/firmwarefile.h"

#include "protocol/byteorder.h"

#include <cstring>

namespace OrvFirmwareFile {

namespace {

// Where the date and device code stand in each type's header: a "fw_use"
// header carries one extra byte in front of the date separator.
struct TailLayout
{
    int dateSeparator;
    int codeSeparator;
};

constexpr TailLayout kDevelopmentTail { 6, 21 };
constexpr TailLayout kUserTail { 7, 22 };

qint64 textLength(const uchar *text, qint64 available, int field)
{
    const qint64 limit = qMin<qint64>(available, field);
    const void *zero = std::memchr(text, 0, size_t(qMax<qint64>(limit, 0)));
    return zero ? static_cast<const uchar *>(zero) - text : limit;
}

// A text field cut at its first zero byte and at the end of the bytes read.
QString latin1Field(const uchar *data, qint64 size, int offset, int field)
{
    if (offset >= size)
        return QString();
    const qint64 length = textLength(data + offset, size - offset, field);
    return QString::fromLatin1(reinterpret_cast<const char *>(data + offset), int(length));
}

QString utf8Field(const uchar *data, qint64 size, int offset, int field)
{
    if (offset >= size)
        return QString();
    const qint64 length = textLength(data + offset, size - offset, field);
    return QString::fromUtf8(reinterpret_cast<const char *>(data + offset), int(length));
}

// The text behind a '-' separator; empty when the separator is missing, so a
// field the file does not carry never takes a value from elsewhere.
QString separatedField(const uchar *data, qint64 size, int separator, int field, bool utf8)
{
    if (separator >= size || data[separator] != '-')
        return QString();
    return utf8 ? utf8Field(data, size, separator + 1, field)
                : latin1Field(data, size, separator + 1, field);
}

u16 readU16(const uchar *p)
{
    return u16(p[0] | (p[1] << 8));
}

Descriptor readDescriptor(const uchar *p)
{
    Descriptor descriptor;
    descriptor.present = p[0] == 1;
    descriptor.imageOffset = uint32FromBytes(p + 1);
    descriptor.imageUnits = readU16(p + 5);
    descriptor.imageVersion = uint32FromBytes(p + 7);
    descriptor.checkWord = uint32FromBytes(p + 11);
    descriptor.reserved = p[15];
    return descriptor;
}

bool imageLiesWithin(const Descriptor &descriptor, qint64 size)
{
    if (descriptor.imageUnits == 0)
        return false;
    return qint64(descriptor.imageOffset) + descriptor.imageSize() <= size;
}

} // namespace

Contents read(const uchar *data, qint64 size, int descriptorCount)
{
    Contents contents;
    contents.descriptorCount = qBound(0, descriptorCount, kMaxDescriptors);
    if (!data || size <= 0)
        return contents;
    size = qMin(size, kMaxFileSize);

    contents.typeText = latin1Field(data, size, 0, kTypeTextSize);
    const TailLayout *tail = nullptr;
    if (contents.typeText == kDevelopmentType)
        tail = &kDevelopmentTail;
    else if (contents.typeText == kUserType)
        tail = &kUserTail;
    if (tail) {
        contents.firmwareDate =
            separatedField(data, size, tail->dateSeparator, kDateTextSize, true);
        contents.deviceCode =
            separatedField(data, size, tail->codeSeparator, kDeviceCodeSize, false);
    }

    if (size < minimumSize(contents.descriptorCount))
        return contents;
    contents.packageVersion = uint32FromBytes(data + kPackageVersionOffset);
    bool imagesWithin = true;
    for (int k = 0; k < contents.descriptorCount; ++k) {
        const Descriptor descriptor =
            readDescriptor(data + kDescriptorTableOffset + k * kDescriptorSize);
        contents.descriptors[k] = descriptor;
        if (descriptor.present && !imageLiesWithin(descriptor, size))
            imagesWithin = false;
    }
    contents.valid = imagesWithin;
    return contents;
}

} // namespace OrvFirmwareFile

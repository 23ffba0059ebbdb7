/*
 * Converts 32-bit numbers to and from four bytes with shifts, so the result does not depend on the
 * host's byte order.
 */
#include "protocol/byteorder.h"

QByteArray uint32ToBytes(u32 v)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((v >> (8 * i)) & 0xFF);
    return bytes;
}

u32 uint32FromBytes(const u8 *bytes)
{
    return u32(bytes[0]) | (u32(bytes[1]) << 8) | (u32(bytes[2]) << 16) | (u32(bytes[3]) << 24);
}

u32 uint32FromBytes(const QByteArray &bytes, int offset)
{
    Q_ASSERT(offset >= 0 && offset + 4 <= bytes.size());
    return uint32FromBytes(reinterpret_cast<const u8 *>(bytes.constData()) + offset);
}

QString formatVersionStr(uint v)
{
    // 1002003 gives "V1.2.3": the parts are not zero-padded.
    return QStringLiteral("V%1.%2.%3").arg(v / 1000000).arg(v / 1000 % 1000).arg(v % 1000);
}

#include "protocol/crc32.h"

namespace {

// Shifts one 32-bit word through the CRC register, most significant bit
// first, exactly as the device's hardware CRC unit does.
inline u32 crcWord(u32 crc, u32 word)
{
    for (int bit = 31; bit >= 0; --bit) {
        const u32 top = crc >> 31;
        crc <<= 1;
        if (top != ((word >> bit) & 1u))
            crc ^= CRC_DW_Polynominal;
    }
    return crc;
}

inline u32 littleEndianWord(const u8 *bytes, u32 count)
{
    u32 word = 0;
    for (u32 i = 0; i < count; ++i)
        word |= u32(bytes[i]) << (8 * i);
    return word;
}

} // namespace

u32 get_crc32(const u8 *buf, u32 len)
{
    u32 crc = 0xFFFFFFFFu;
    const u32 wholeWords = len / 4;
    for (u32 i = 0; i < wholeWords; ++i)
        crc = crcWord(crc, littleEndianWord(buf + 4 * i, 4));
    // The device pads a short tail with zero high bytes to a whole word.
    const u32 tail = len % 4;
    if (tail != 0)
        crc = crcWord(crc, littleEndianWord(buf + 4 * wholeWords, tail));
    return crc;
}

u32 CRC_Soft_Calc(u32 start, const u32 *words, u32 count)
{
    u32 crc = start;
    for (u32 i = 0; i < count; ++i)
        crc = crcWord(crc, words[i]);
    return crc;
}

#ifndef ORV_PROTOCOL_CRC32_H
#define ORV_PROTOCOL_CRC32_H

#include "protocol/protocoltypes.h"

constexpr u32 CRC_DW_Polynominal = 0x04C11DB7;

// The device's check value: the CRC-32 bit loop (polynomial 0x04C11DB7, start
// 0xFFFFFFFF, no reflection, no final XOR) over the bytes taken as
// little-endian 32-bit words, a short tail padded with zero high bytes. The
// frame's check byte is its low 8 bits.
u32 get_crc32(const u8 *buf, u32 len);

// The same bit loop over `count` whole words, continuing from `start`.
u32 CRC_Soft_Calc(u32 start, const u32 *words, u32 count);

#endif // ORV_PROTOCOL_CRC32_H

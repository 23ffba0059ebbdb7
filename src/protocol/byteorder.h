#ifndef ORV_PROTOCOL_BYTEORDER_H
#define ORV_PROTOCOL_BYTEORDER_H

#include "protocol/protocoltypes.h"

#include <QByteArray>
#include <QString>

// Every 32-bit number in a frame payload and in a firmware package travels
// low byte first; versions travel as one number, major * 1000000 +
// minor * 1000 + patch.

// The four bytes of v, low byte first.
QByteArray uint32ToBytes(u32 v);
// The number in the four bytes at `bytes`, low byte first.
u32 uint32FromBytes(const u8 *bytes);
// The same from bytes.mid(offset, 4), which the caller has checked is there.
u32 uint32FromBytes(const QByteArray &bytes, int offset);

// "V%1.%2.%3" of v / 1000000, v / 1000 % 1000 and v % 1000.
QString formatVersionStr(uint v);

#endif // ORV_PROTOCOL_BYTEORDER_H

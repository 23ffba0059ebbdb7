/*
 * Builds frames for both directions with one helper; only the second header byte differs. The
 * bytes under the CRC are gathered first, so the check and the frame use the same data.
 */
#include "emulatorframe.h"

#include "protocol/crc32.h"

namespace {

QByteArray frameBytes(char secondHeader, quint8 cmd, const QByteArray &payload)
{
    QByteArray covered;
    covered.reserve(payload.size() + 3);
    covered.append(char(cmd));
    // The length counts the payload alone, low byte first: 262 bytes is 0x0106 and goes out as 06
    // 01.
    covered.append(char(payload.size() & 0xFF));
    covered.append(char((payload.size() >> 8) & 0xFF));
    covered.append(payload);
    const quint32 crc = get_crc32(reinterpret_cast<const unsigned char *>(covered.constData()),
                                  quint32(covered.size()));
    QByteArray frame;
    frame.reserve(covered.size() + 3);
    frame.append(char(0xAA));
    frame.append(secondHeader);
    frame.append(covered);
    frame.append(char(crc & 0xFF));
    return frame;
}

} // namespace

QByteArray deviceFrameBytes(quint8 cmd, const QByteArray &payload)
{
    return frameBytes(char(0xCC), cmd, payload);
}

QByteArray hostFrameBytes(quint8 cmd, const QByteArray &payload)
{
    return frameBytes(char(0xBB), cmd, payload);
}

/*
 * Turns a raw byte stream into checked frames. Input collects in m_pending while one index walks
 * over it: past noise, past a rejected header byte, or past a whole accepted frame. Bytes before
 * that index are discarded when feed() ends, so an incomplete frame waits for the next call.
 */
#include "hostframeparser.h"

#include "protocol/crc32.h"

QList<EmulatorFrame> HostFrameParser::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    QList<EmulatorFrame> frames;
    int start = 0;
    while (true) {
        // Find the next header AA BB.
        while (start < m_pending.size()
               && !(quint8(m_pending.at(start)) == 0xAA
                    && (start + 1 >= m_pending.size() || quint8(m_pending.at(start + 1)) == 0xBB)))
            ++start;
        if (m_pending.size() - start < 5)
            break;
        const int length = quint8(m_pending.at(start + 3)) | (quint8(m_pending.at(start + 4)) << 8);
        if (length > kMaxPayload) {
            ++m_rejected;
            ++start;
            continue;
        }
        // Two header bytes, the command, two length bytes and the check surround the payload:
        // length 2 makes 8 bytes, with the check at index 7.
        const int frameSize = length + 6;
        if (m_pending.size() - start < frameSize)
            break;
        const QByteArray covered = m_pending.mid(start + 2, length + 3);
        const quint32 crc = get_crc32(reinterpret_cast<const unsigned char *>(covered.constData()),
                                      quint32(covered.size()));
        if (quint8(m_pending.at(start + frameSize - 1)) != (crc & 0xFF)) {
            ++m_rejected;
            ++start;
            continue;
        }
        EmulatorFrame frame;
        frame.cmd = quint8(covered.at(0));
        frame.payload = covered.mid(3);
        frame.wire = m_pending.mid(start, frameSize);
        frames.append(frame);
        start += frameSize;
    }
    m_pending.remove(0, start);
    return frames;
}

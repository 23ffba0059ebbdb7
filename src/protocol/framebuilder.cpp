/*
 * Lays out frames for the device along two routes: packCmdFrame copies the bytes and check byte an
 * encoder prepared, while buildCmdFrame assembles and checks raw bytes itself. Both test the
 * length first and announce last, so listeners only get complete frames.
 */
#include "protocol/framebuilder.h"

#include "protocol/crc32.h"
#include "protocol/utils.h"

#include <QDebug>
#include <QLoggingCategory>

// Two lines for every frame built from bytes: an upgrade builds thousands, so
// they are off unless asked for ("orv.protocol.frames.debug=true" in
// QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcBuiltFrames, "orv.protocol.frames", QtInfoMsg)

namespace {

void announce(Utils *mirror, const QByteArray &frame)
{
    if (mirror)
        emit mirror->sendCmdMessage(frame);
}

QByteArray frameHead(int payloadSize)
{
    QByteArray frame;
    // Room for the whole frame is reserved at once, so the later appends need not reallocate.
    frame.reserve(payloadSize + CAMERA_CMD_FRAME_OVERHEAD);
    frame.append(char(FRAME_HEADER1));
    frame.append(char(FRAME_HEADER2_TO_DEVICE));
    return frame;
}

} // namespace

QByteArray packCmdFrame(Utils *mirror, const Camera_Cmd_Message_Typedef *msg)
{
    // Must come before the append below, which would otherwise read past the end of crc_data.
    if (msg->len > CAMERA_CMD_MAX_PAYLOAD) {
        qWarning() << "packCmdFrame: refused a record of" << msg->len << "payload bytes, more than"
                   << CAMERA_CMD_MAX_PAYLOAD;
        return QByteArray();
    }
    QByteArray frame = frameHead(msg->len);
    // crc_data already holds id, length and payload in sending order. Changing msg->cmd or
    // msg->data after encoding therefore does not alter the frame.
    frame.append(reinterpret_cast<const char *>(msg->crc_data), msg->len + CAMERA_CMD_CRC_PREFIX);
    frame.append(char(msg->crc));
    announce(mirror, frame);
    return frame;
}

QByteArray buildCmdFrame(Utils *mirror, u8 cmd, const QByteArray &payload)
{
    const int size = payload.size();
    if (size > CAMERA_CMD_MAX_PAYLOAD) {
        qWarning() << "buildCmdFrame: refused a payload of" << size << "bytes, more than"
                   << CAMERA_CMD_MAX_PAYLOAD;
        return QByteArray();
    }
    // A 2-byte payload gives eight bytes: two headers, id, 02 00, payload, check. The check then
    // covers five bytes, one whole word and a one-byte tail.
    QByteArray frame = frameHead(size);
    frame.append(char(cmd));
    frame.append(char(size & 0xFF));
    frame.append(char((size >> 8) & 0xFF));
    frame.append(payload);
    // The check byte covers everything after the two header bytes.
    const u32 crc = get_crc32(reinterpret_cast<const u8 *>(frame.constData()) + 2,
                              u32(size) + CAMERA_CMD_CRC_PREFIX);
    frame.append(char(crc & 0xFF));
    qCDebug(lcBuiltFrames) << "cmd send=" << int(cmd) << ":"
                           << "HEADER1 HEADER2 CMD LEN_L LEN_H DATA CRC:";
    // qCDebug does not evaluate its arguments while the category is off, so toHex() costs nothing
    // then.
    qCDebug(lcBuiltFrames) << frame.toHex();
    announce(mirror, frame);
    return frame;
}

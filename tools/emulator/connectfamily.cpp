/*
 * Answers the connect handshake with a payload built afresh from the device's current identity, so
 * identity changes show in the next reply.
 */
#include "connectfamily.h"

#include "emulatordevice.h"

#include "protocol/byteorder.h"

QByteArray ConnectFamily::replyPayload(const EmulatorDevice &device)
{
    const EmulatorIdentity &id = device.identity();
    QByteArray payload;
    payload.append(char(kConnectFunction));
    payload.append(char(id.workingMode));
    payload.append(char(id.category));
    payload.append(char(id.deviceType));
    payload.append(uint32ToBytes(id.version));
    return payload;
}

bool ConnectFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    if (frame.cmd != kCommand || frame.function() != kConnectFunction)
        return false;
    const QByteArray payload = replyPayload(device);
    // A negative extra count still leaves the one normal reply; a count of 2 gives three, each
    // shaped and queued separately.
    const int replies = 1 + qMax(0, device.faults().extraConnectReplies);
    for (int i = 0; i < replies; ++i)
        device.sendReply(kCommand, payload);
    return true;
}

#pragma once

#include "emulatorcommandfamily.h"

#include <QByteArray>

// Command 0x00 function 0x00: the connect handshake. The device answers with
// its working mode, category, device type and firmware version.
class ConnectFamily : public EmulatorCommandFamily
{
public:
    static constexpr quint8 kCommand = 0x00;
    static constexpr quint8 kConnectFunction = 0x00;

    bool handle(const EmulatorFrame &frame, EmulatorDevice &device) override;

    // The eight-byte payload of the connect reply for the device's identity.
    static QByteArray replyPayload(const EmulatorDevice &device);
};

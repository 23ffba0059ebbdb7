#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QtGlobal>

// One frame as the emulated device sees it: the command id and the payload,
// whose first byte is the function id, plus the frame's bytes on the wire.
struct EmulatorFrame {
    quint8 cmd = 0;
    QByteArray payload;
    QByteArray wire;

    quint8 function() const { return payload.isEmpty() ? 0 : quint8(payload.at(0)); }
};
Q_DECLARE_METATYPE(EmulatorFrame)

// The bytes of a frame from the device to the application:
// AA CC cmd lenL lenH payload check, the check byte being the low byte of the
// protocol's CRC over cmd, both length bytes and the payload.
QByteArray deviceFrameBytes(quint8 cmd, const QByteArray &payload);

// The same for the application's direction (AA BB ...). The emulator itself
// never sends these; tests use them to describe what should be on the wire.
QByteArray hostFrameBytes(quint8 cmd, const QByteArray &payload);

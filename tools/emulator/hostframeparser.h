#pragma once

#include "emulatorframe.h"

#include <QByteArray>
#include <QList>

// Assembles the frames the application sends (AA BB cmd lenL lenH payload
// check) from the bytes the pseudo-terminal delivers, however they are cut.
// A frame whose length exceeds what the device accepts, or whose check byte
// is wrong, is dropped and the search for the next header starts again at the
// byte after the dropped frame's first header byte, so noise cannot hide a
// good frame that follows it.
class HostFrameParser
{
public:
    static constexpr int kMaxPayload = 300;

    // Appends the bytes and returns every frame they complete, in order.
    QList<EmulatorFrame> feed(const QByteArray &bytes);

    // Frames dropped for a wrong check byte or length since construction.
    int rejectedFrames() const { return m_rejected; }

    void reset() { m_pending.clear(); }

private:
    QByteArray m_pending;
    int m_rejected = 0;
};

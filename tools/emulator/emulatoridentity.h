#pragma once

#include "protocol/devicetable.h"

#include <QByteArray>
#include <QtGlobal>

// What the emulated device reports about itself.
struct EmulatorIdentity {
    quint8 workingMode = 2;  // 1 = boot loader; anything else = normal mode
    quint8 category = 17;
    quint8 deviceType = kMakerGimbalType;  // a row of the device table
    quint32 version = 1002067;
    // Serial-number date bytes: year within the century, month, day, hour,
    // minute, second. The gimbal answers 0x14/0x08 with them, the focus
    // motor 0x15/0x0F.
    QByteArray serialDate = QByteArray("\x14\x05\x11\x0e\x1e\x2d", 6);

    bool isFocusMotor() const { return isFocusMotorType(deviceType); }
};

// Faults a test can switch on. Every reply the device sends passes through
// them, in this order: withheld, cut short, corrupted, noise prefixed, held back for a
// joint write, delayed, split.
struct EmulatorFaults {
    bool mute = false;              // withhold every reply
    quint8 withheldCommand = 0;     // with withholdCommand: drop replies to this command
    bool withholdCommand = false;
    int replyDelayMs = 0;           // delay before a reply's first byte
    int splitChunkSize = 0;         // >0: write replies in chunks of this many bytes
    int splitGapMs = 5;             // pause between chunks
    QByteArray noiseBeforeFrame;    // bytes written just before each reply
    int corruptNextReplies = 0;     // that many next replies get a wrong check byte
    int joinNextReplies = 0;        // that many next replies go out in one write
    int extraConnectReplies = 0;    // each connect command is answered 1 + this many times
    bool withholdSerialNumber = false; // leave the serial-number query unanswered
    int cutRepliesTo = 0;           // >0: reply payloads are cut to this many bytes ...
    int cutCommand = -1;            // ... only those of this command (-1: every command)
};

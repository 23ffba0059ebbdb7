#pragma once

#include "protocol/protocoltypes.h"
#include "upgrade/firmwarefile.h"

#include <QByteArray>

#include <array>

// What a firmware file means for the connected device: whether it is taken,
// which mode its boot loader is switched to, and which boards an upgrade
// writes with which images. It depends on nothing but its arguments, so the
// worker only carries it out.
struct UpgradePlan
{
    enum class Verdict {
        Accepted,
        // Neither "fw_dev" nor "fw_use", or a file whose descriptors or
        // images do not lie within it.
        NoValidHeader,
        // A "fw_dev" file while the application takes user firmware only.
        ProfessionalFirmware,
        // The application's firmware mode is none it knows.
        UnknownMode,
        // The device code is not the connected device's.
        WrongDevice,
    };

    struct Board
    {
        bool inFile = false;
        // In the file and on the device: the upgrade writes it.
        bool needed = false;
        OrvFirmwareFile::Descriptor descriptor;
    };

    Verdict verdict = Verdict::NoValidHeader;
    // The file as read: its type, date and device code are shown whatever
    // the verdict.
    OrvFirmwareFile::Contents contents;
    // The boot loader hears the file's type as soon as it is known, before
    // the device code is looked at: a file refused for its device code
    // still switches the mode.
    bool switchesMode = false;
    u8 mode = 0;

    // The rest is filled only for an accepted file. A gimbal's boards by
    // board id 0..6; a focus motor's one image as board 0 (boardCount 1).
    int boardCount = 0;
    std::array<Board, OrvFirmwareFile::kMaxDescriptors> boards {};
    u8 fileExistMask = 0; // bit k: board k is in the file
    u32 blocksToSend = 0;
    // The images of the needed boards, one after another in board-id order.
    QByteArray images;

    bool accepted() const { return verdict == Verdict::Accepted; }
};

// Plans the upgrade of `size` bytes of a firmware file at `file` for a device
// of `deviceType` whose boot loader reported the boards in `boardsOnDevice`
// (bit k: board k; a focus motor's bit 0), with the application's firmware
// mode `firmwareMode` (1: both types, 0: user firmware only).
UpgradePlan planUpgrade(const uchar *file, qint64 size, int deviceType, u8 boardsOnDevice,
                        u8 firmwareMode);

#include "upgrade/upgradeplan.h"

#include "protocol/devicetable.h"
#include "upgrade/bootloadercommands.h"

namespace {

using Verdict = UpgradePlan::Verdict;

// The verdict on the file's type alone; sets the mode switch it calls for.
Verdict checkType(const QString &type, u8 firmwareMode, UpgradePlan *plan)
{
    const bool development = type == OrvFirmwareFile::kDevelopmentType;
    const bool user = type == OrvFirmwareFile::kUserType;
    switch (firmwareMode) {
    case 1:
        if (!development && !user)
            return Verdict::NoValidHeader;
        plan->switchesMode = true;
        plan->mode = development ? kModeDevelopmentFirmware : kModeUserFirmware;
        return Verdict::Accepted;
    case 0:
        if (development)
            return Verdict::ProfessionalFirmware;
        return user ? Verdict::Accepted : Verdict::NoValidHeader;
    default:
        return Verdict::UnknownMode;
    }
}

} // namespace

UpgradePlan planUpgrade(const uchar *file, qint64 size, int deviceType, u8 boardsOnDevice,
                        u8 firmwareMode)
{
    UpgradePlan plan;
    const bool focus = isFocusMotorType(deviceType);
    const int boardCount = focus ? 1 : OrvFirmwareFile::kMaxDescriptors;
    plan.contents = OrvFirmwareFile::read(file, size, boardCount);

    // A file whose descriptors or images reach past its end has nothing that
    // could be written: it is refused before the device hears of it.
    if (!plan.contents.valid)
        return plan;
    plan.verdict = checkType(plan.contents.typeText, firmwareMode, &plan);
    if (!plan.accepted())
        return plan;
    if (!firmwareCodeFitsType(deviceType, plan.contents.deviceCode)) {
        plan.verdict = Verdict::WrongDevice;
        return plan;
    }

    plan.boardCount = boardCount;
    for (int k = 0; k < boardCount; ++k) {
        UpgradePlan::Board &board = plan.boards[k];
        board.descriptor = plan.contents.descriptors[k];
        board.inFile = board.descriptor.present;
        board.needed = board.inFile && (boardsOnDevice & (1u << k));
        if (board.inFile)
            plan.fileExistMask |= u8(1u << k);
        if (!board.needed)
            continue;
        plan.blocksToSend += board.descriptor.blockCount();
        // The reader has checked that the image lies within the file.
        plan.images.append(reinterpret_cast<const char *>(file) + board.descriptor.imageOffset,
                           int(board.descriptor.imageSize()));
    }
    return plan;
}

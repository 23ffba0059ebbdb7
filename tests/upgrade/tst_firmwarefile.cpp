// The ".orv" reader on its own and as the worker applies it to the connected
// device: which files are accepted, what they put into the records, and that
// a refused or malformed file neither reads past its bytes nor leaves
// anything of an earlier file behind.

#include "orvfilewriter.h"

#include "config/configsettings.h"
#include "link/orvgimbal.h"
#include "protocol/cameracmd.h"
#include "protocol/commands.h"
#include "protocol/devicetable.h"
#include "upgrade/bootloadercommands.h"
#include "upgrade/firmwarefile.h"
#include "upgrade/serialbootloaderwoker.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QFileInfo>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The worker's answer both to a broken structure and to a type text it does not know.
const QString kNoHeader =
    QStringLiteral("Incorrect file content, there is no valid header information in the file!");
// The answer to a well-formed file whose device code is not that of the connected device, or is
// empty.
const QString kMismatch =
    QStringLiteral("Device does not match the file, please select another firmware!");

// A package of version V1.2.3 with one image for each listed board. Every image is `units` times
// 2,048 bytes of one letter, 'A' for board 0, 'B' for board 1, and its version is V1.0.<board>, so
// a mixed-up image or version can be told by its content. With one board and one unit the file has
// 512 + 2,048 = 2,560 bytes.
QByteArray fileOf(const QList<int> &boards, const QString &type = QStringLiteral("fw_dev"),
                  const QString &code = firmwareCodeOf(kMakerGimbalType), int units = 1)
{
    OrvPackage package;
    package.type = type;
    package.deviceCode = code;
    package.date = QStringLiteral("20240315093000");
    package.packageVersion = 1002003;
    for (int board : boards)
        package.images << OrvBoardImage { board, QByteArray(units * 2048, char('A' + board)),
                                          1000000u + u32(board), 0, 0 };
    return buildOrvFile(package);
}

// Overwrites four bytes, low byte first, and leaves the length as it is. The four bytes must
// already exist in the array.
void putU32(QByteArray *bytes, int offset, u32 value)
{
    bytes->replace(offset, 4, uint32ToBytes(value));
}

// A worker with its device model, but no open port: nothing reaches a device.
struct ParseRig
{
    // The type has to be in the model before reportBoards() runs, as it decides how long the reply
    // is. The default mask 0x7F reports all seven gimbal boards.
    explicit ParseRig(quint8 deviceType, quint8 mask = 0x7F)
    {
        gimbal.m_deviceType = deviceType;
        // Sender and receiver live in one thread, so the lists are filled by the time
        // networkFirmware() returns and the tests need no event loop.
        QObject::connect(&worker, &SerialBootloaderWoker::sendFirmwareFileType, &worker,
                         [this](const QString &message, const QString &date, bool accepted) {
                             // For an accepted file the message is its type text, such as
                             // "fw_dev"; for a refused one it is the error shown to the user.
                             verdicts << message;
                             dates << date;
                             acceptedFlags << accepted;
                         });
        QObject::connect(&worker, &SerialBootloaderWoker::update_state_ui_msg, &worker,
                         [this](Upgrade_State state, const QString &text, uint) {
                             states << int(state);
                             texts << text;
                         });
        reportBoards(mask);
    }

    // Feeds the worker the boot loader's answer to "get info", as if the boards in `mask` had
    // reported themselves. A board missing from the mask gets nothing written later.
    void reportBoards(quint8 mask)
    {
        QByteArray payload(1, char(BOOT_SUB_GET_INFO));
        payload.append(char(mask));
        // Hardware and software version of four bytes each: 8 bytes for the motor, 7 * 8 = 56 for
        // the gimbal, all zero here.
        payload.append(QByteArray(deviceTypeIsFocus() ? 8 : 56, '\0'));
        Camera_Cmd_Message_Typedef msg;
        Camera_CMD_Msg_Encode(&msg, 0x00, u16(payload.size()),
                              reinterpret_cast<const u8 *>(payload.constData()));
        worker.receiveMsg(msg);
        // The reply may itself change the state; what is recorded afterwards belongs to the file
        // alone.
        states.clear();
        texts.clear();
    }

    bool deviceTypeIsFocus() const { return gimbal.m_deviceType == kFocusMotorDeviceType; }

    OrvGimbal gimbal;
    QSerialPort port;
    // Holds pointers to the port and the model, so it is declared after both and destroyed before
    // them.
    SerialBootloaderWoker worker { &port, &gimbal };
    QStringList verdicts;
    QStringList dates;
    QList<bool> acceptedFlags;
    QList<int> states;
    QStringList texts;
};

} // namespace

// Most tests pass a file to a ParseRig's worker and look at its records; headerFields() calls the
// reader directly, and the last two check the writer and the fuzzer's seeds.
class TestFirmwareFile : public QObject
{
    Q_OBJECT

private slots:
    void malformed_data();
    void malformed();
    void smallestGimbalFile();
    void headerFields_data();
    void headerFields();
    void presenceAndNeed_data();
    void presenceAndNeed();
    void focusMotorReadsDescriptorZeroOnly();
    void nothingSurvivesIntoTheNextFile();
    void guiModeSelectsTypes_data();
    void guiModeSelectsTypes();
    void loadFromDiskStoresFolder();
    void writerRefusesBadPackages();
    void fuzzSeedsAreValidPackagesOfEveryDevice();
};

void TestFirmwareFile::malformed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("message");

    // The rows damage this 2,560-byte file. Its header takes 256 bytes, followed by descriptors of
    // 16 bytes: presence in byte 0, image offset in 1 to 4, size in units of 2,048 bytes in 5 and
    // 6, version in 7 to 10. The image starts at 512.
    const QByteArray good = fileOf({ 0 });
    QTest::newRow("empty") << QByteArray() << int(kMakerGimbalType) << kNoHeader;
    QTest::newRow("five bytes") << QByteArray("fw_de") << int(kMakerGimbalType) << kNoHeader;
    QTest::newRow("header without descriptors")
        << good.left(300) << int(kMakerGimbalType) << kNoHeader;
    // Seven descriptors end at 256 + 7 * 16 = 368.
    QTest::newRow("one byte short of seven descriptors")
        << good.left(367) << int(kMakerGimbalType) << kNoHeader;
    // The motor's file needs one descriptor, which ends at 256 + 16 = 272.
    QTest::newRow("focus file one byte short of its descriptor")
        << fileOf({ 0 }, QStringLiteral("fw_dev"), firmwareCodeOf(kFocusMotorDeviceType)).left(271)
        << int(kFocusMotorDeviceType) << kNoHeader;
    QTest::newRow("image cut one byte short")
        << good.left(good.size() - 1) << int(kMakerGimbalType) << kNoHeader;

    QByteArray pastEnd = good;
    putU32(&pastEnd, 257, u32(good.size()));
    QTest::newRow("image offset at the end") << pastEnd << int(kMakerGimbalType) << kNoHeader;

    QByteArray wraps = good;
    // 0xFFFFF800 + 2,048 is exactly 2^32, which is 0 in 32 bits. A bounds check in 32-bit
    // arithmetic would let this image through.
    putU32(&wraps, 257, 0xFFFFF800u);
    QTest::newRow("image offset wraps around") << wraps << int(kMakerGimbalType) << kNoHeader;

    QByteArray empty = good;
    empty[256 + 5] = 0;
    empty[256 + 6] = 0;
    QTest::newRow("present image of size 0") << empty << int(kMakerGimbalType) << kNoHeader;

    QByteArray huge = good;
    // 65,535 units are about 134 million bytes, far past the end of the file.
    huge[256 + 5] = char(0xFF);
    huge[256 + 6] = char(0xFF);
    QTest::newRow("image size 65535 units") << huge << int(kMakerGimbalType) << kNoHeader;

    QByteArray absentBad = fileOf({ 0 });
    absentBad[256 + 16 * 3] = 1; // board 3 claims an image at offset 0 of size 0
    QTest::newRow("second descriptor present, empty")
        << absentBad << int(kMakerGimbalType) << kNoHeader;

    QByteArray upper = good;
    upper.replace(0, 6, "FW_DEV");
    QTest::newRow("type text in capitals") << upper << int(kMakerGimbalType) << kNoHeader;
    QTest::newRow("gimbal file for the focus motor")
        << good << int(kFocusMotorDeviceType) << kMismatch;
    // Structure and type are in order here; the device code alone decides.
    QTest::newRow("RK-M5 file for a Ka420")
        << fileOf({ 0 }, QStringLiteral("fw_use"), firmwareCodeOf(kPartnerGimbalType))
        << int(kMakerGimbalType) << kMismatch;
}

void TestFirmwareFile::malformed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, deviceType);
    QFETCH(QString, message);

    // Copied to a buffer of exactly its size, so that any read past the end
    // shows under AddressSanitizer.
    std::unique_ptr<uchar[]> exact(new uchar[size_t(qMax(1, file.size()))]);
    memcpy(exact.get(), file.constData(), size_t(file.size()));
    const OrvFirmwareFile::Contents contents =
        OrvFirmwareFile::read(exact.get(), file.size(), deviceType == 18 ? 1 : 7);
    // The reader looks at the structure and the worker at the type text. So a file answered with
    // kNoHeader may still be valid to the reader, provided that its type is not fw_dev, as in the
    // row with capitals.
    if (message == kNoHeader && contents.valid)
        QVERIFY(contents.typeText != OrvFirmwareFile::kDevelopmentType);

    ParseRig rig(quint8(deviceType), 0x7F);
    // On a gimbal this leaves two boards with eight blocks each pending, so the zeros and empty
    // records below show that the refused file cleared them.
    rig.worker.networkFirmware(fileOf({ 0, 1 })); // an earlier good file
    rig.verdicts.clear();
    rig.acceptedFlags.clear();
    rig.states.clear();
    rig.worker.networkFirmware(file);
    QCOMPARE(rig.verdicts, QStringList { message });
    QCOMPARE(rig.acceptedFlags, QList<bool> { false });
    // A refused file sends no state to the user interface.
    QVERIFY(rig.states.isEmpty());
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 0u);
    QVERIFY(rig.worker.upgradeImages().isEmpty());
    // The placeholder of a package version that is not known.
    QCOMPARE(rig.worker.fileFWInformation().packageVersionText, QStringLiteral("--.--.--"));
    for (int k = 0; k < kBoardRecordCount; ++k)
        QVERIFY(!rig.worker.firmwareInfo(k).inFile);
}

void TestFirmwareFile::smallestGimbalFile()
{
    // 2,560 bytes: header, descriptor 0 and one 2,048-byte image at 512.
    QByteArray file(2560, '\0');
    file.replace(0, 6, "fw_dev");
    // The header's tail: a dash at 6, the date at 7 to 20, a dash at 21 and the device code at 22
    // to 25. The package version is at 128.
    file[6] = '-';
    file.replace(7, 14, "20240315093000");
    file[21] = '-';
    file.replace(22, 4, "1010");
    putU32(&file, 128, 1002003);
    file[256] = 1;
    putU32(&file, 257, 512);
    file[261] = 1;
    putU32(&file, 263, 2000001);
    for (int i = 512; i < 2560; ++i)
        file[i] = char(i);

    ParseRig rig(kMakerGimbalType, 0x01);
    rig.worker.networkFirmware(file);
    QCOMPARE(rig.acceptedFlags, QList<bool> { true });
    QCOMPARE(rig.verdicts, QStringList { QStringLiteral("fw_dev") });
    QCOMPARE(rig.dates, QStringList { QStringLiteral("20240315093000") });
    QCOMPARE(rig.states, QList<int> { UPGRADE_STATE_FILE_LOADED });
    QCOMPARE(rig.texts, QStringList { QStringLiteral("V1.2.3") });
    // One unit of 2,048 bytes is sent in eight blocks of 256.
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 8u);
    QCOMPARE(rig.worker.upgradeImages(), file.mid(512));
    // Bit k stands for board k; the worker's record and the device model must agree.
    QCOMPARE(rig.worker.fileFWInformation().fileExistMask, u8(1));
    QCOMPARE(rig.gimbal.fileExistTag(), uchar(1));
    QCOMPARE(rig.gimbal.loadFirmwareVersion(), QStringLiteral("V1.2.3"));
    QCOMPARE(rig.worker.fileFWInformation().versionTexts[0], QStringLiteral("V2.0.1"));
    QCOMPARE(rig.worker.state(), UPGRADE_STATE_FILE_LOADED);
}

void TestFirmwareFile::headerFields_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("code");

    const QByteArray dev = fileOf({ 0 });
    QTest::newRow("fw_dev") << dev << "fw_dev" << "20240315093000" << "1010";
    QByteArray use = fileOf({ 0 }, QStringLiteral("fw_use"));
    use[6] = 'x'; // not examined in a fw_use header
    QTest::newRow("fw_use, byte 6 anything") << use << "fw_use" << "20240315093000" << "1010";

    // Date and code are guarded by separate separators: losing the one at byte 6 empties the date
    // and leaves the code readable.
    QByteArray seven = dev;
    seven[6] = '2'; // "fw_dev2": the date separator is missing
    QTest::newRow("fw_dev2 has no date") << seven << "fw_dev" << "" << "1010";

    QByteArray shortDate = dev;
    // Ends the date after eight of its 14 characters.
    shortDate[7 + 8] = 0;
    QTest::newRow("date cut at a zero byte") << shortDate << "fw_dev" << "20240315" << "1010";

    QByteArray noCode = dev;
    noCode[21] = ' ';
    QTest::newRow("code separator missing") << noCode << "fw_dev" << "20240315093000" << "";

    // The type text is still handed back, but without a known type the reader does not interpret
    // the bytes after it.
    QByteArray unknown = dev;
    unknown.replace(0, 6, "fw_abc");
    QTest::newRow("unknown type reads no tail") << unknown << "fw_abc" << "" << "";
}

void TestFirmwareFile::headerFields()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, type);
    QFETCH(QString, date);
    QFETCH(QString, code);

    // Looks at the texts alone, without a worker, so the type and the code are reported here even
    // where a device would refuse the file.
    const OrvFirmwareFile::Contents contents =
        OrvFirmwareFile::read(reinterpret_cast<const uchar *>(file.constData()), file.size(), 7);
    QCOMPARE(contents.typeText, type);
    QCOMPARE(contents.firmwareDate, date);
    QCOMPARE(contents.deviceCode, code);
}

void TestFirmwareFile::presenceAndNeed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("deviceMask");
    QTest::addColumn<int>("fileMask");
    QTest::addColumn<uint>("blocks");
    QTest::addColumn<QStringList>("versions");

    const QString none = QStringLiteral("V0.0.0");
    // Boards 0, 1 and 5 give 0x01 + 0x02 + 0x20 = 0x23. Three units are 24 blocks for a board, 72
    // for the three.
    QTest::newRow("boards 0 1 5, all on the device")
        << fileOf({ 0, 1, 5 }, QStringLiteral("fw_dev"), firmwareCodeOf(kMakerGimbalType), 3)
        << 0x7F << 0x23 << 72u
        << QStringList { "V1.0.0", "V1.0.1", none, none, none, "V1.0.5", none };
    // 0x5F lacks bit 5. The file's mask and version texts still show board 5, but its image is not
    // counted: 8 blocks and not 16.
    QTest::newRow("board 5 in the file, not on the device")
        << fileOf({ 0, 5 }) << 0x5F << 0x21 << 8u
        << QStringList { "V1.0.0", none, none, none, none, "V1.0.5", none };
    QTest::newRow("board on the device, not in the file")
        << fileOf({ 2 }) << 0x7F << 0x04 << 8u
        << QStringList { none, none, "V1.0.2", none, none, none, none };

    QByteArray two = fileOf({ 0, 1 });
    // Descriptor 1 starts at 256 + 16. Just the value 1 marks an image as present; with 2 the file
    // is accepted and the board left out.
    two[256 + 16] = 2; // present byte 2: absent
    QTest::newRow("present byte 2 counts as absent")
        << two << 0x7F << 0x01 << 8u
        << QStringList { "V1.0.0", none, none, none, none, none, none };
}

void TestFirmwareFile::presenceAndNeed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, deviceMask);
    QFETCH(int, fileMask);
    QFETCH(uint, blocks);
    QFETCH(QStringList, versions);

    ParseRig rig(kMakerGimbalType, quint8(deviceMask));
    rig.worker.networkFirmware(file);
    QCOMPARE(rig.acceptedFlags, QList<bool> { true });
    QCOMPARE(int(rig.worker.fileFWInformation().fileExistMask), fileMask);
    QCOMPARE(int(rig.gimbal.fileExistTag()), fileMask);
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, blocks);
    // The image buffer holds what will be sent and nothing else, so its size follows from the
    // block count.
    QCOMPARE(rig.worker.upgradeImages().size(), int(blocks) * 256);
    for (int k = 0; k < kGimbalBoardCount; ++k)
        QCOMPARE(rig.worker.fileFWInformation().versionTexts[k], versions.at(k));
}

void TestFirmwareFile::focusMotorReadsDescriptorZeroOnly()
{
    // Descriptors 1..6 would be broken for a gimbal; the motor never reads them.
    QByteArray file
        = fileOf({ 0 }, QStringLiteral("fw_use"), firmwareCodeOf(kFocusMotorDeviceType), 2);
    // With seven descriptors read, this offset near 2^32 would have the whole file refused.
    file[256 + 16] = 1;
    putU32(&file, 256 + 17, 0xFFFFFFF0u);

    ParseRig rig(kFocusMotorDeviceType, 0x01);
    rig.worker.networkFirmware(file);
    QCOMPARE(rig.acceptedFlags, QList<bool> { true });
    // Two units of eight blocks.
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 16u);
    QVERIFY(rig.worker.upgradeInfo().ffm_need_upgrade);
    // Descriptor 0 is board 0 in a gimbal file; for the motor its version goes to the motor's own
    // record.
    QCOMPARE(rig.worker.fileFWInformation().versionTexts[kFocusMotorIndex], QStringLiteral("V1.0.0"));
    QCOMPARE(rig.gimbal.fileExistTag(), uchar(1));

    // A motor that did not report itself gets nothing written.
    ParseRig absent(18, 0x00);
    absent.worker.networkFirmware(file);
    // The file is good, so it is accepted, and the missing motor shows in the block count alone.
    QCOMPARE(absent.acceptedFlags, QList<bool> { true });
    QCOMPARE(absent.worker.upgradeInfo().needUpgrade_times, 0u);
}

void TestFirmwareFile::nothingSurvivesIntoTheNextFile()
{
    ParseRig rig(kMakerGimbalType);
    rig.worker.networkFirmware(fileOf({ 0, 1, 2 }));
    // Three boards of eight blocks, which must not add to the counts of the next files.
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 24u);

    // Same date and code separators missing: the fields are empty, and the
    // code no longer matches, instead of keeping "1010" from before.
    QByteArray bare = fileOf({ 3 });
    bare[6] = ' ';
    bare[21] = ' ';
    rig.verdicts.clear();
    rig.worker.networkFirmware(bare);
    QCOMPARE(rig.verdicts, QStringList { kMismatch });
    QCOMPARE(rig.worker.fileFWInformation().firmwareDate, QString());
    QCOMPARE(rig.worker.fileFWInformation().deviceCode, QString());
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 0u);

    // A second good file counts only its own boards.
    rig.worker.networkFirmware(fileOf({ 4 }));
    QCOMPARE(rig.worker.upgradeInfo().needUpgrade_times, 8u);
    // Board 4's letter 'E' alone: images left from the first file would make the buffer longer or
    // start it with 'A'.
    QCOMPARE(rig.worker.upgradeImages(), QByteArray(2048, char('A' + 4)));
    QVERIFY(!rig.worker.upgradeInfo().signal_need_upgrade);
    QVERIFY(!rig.worker.firmwareInfo(0).inFile);
    // Board 0 had V1.0.0 in the first file; a board that is not in the current one reads V0.0.0.
    QCOMPARE(rig.worker.fileFWInformation().versionTexts[0], QStringLiteral("V0.0.0"));
}

void TestFirmwareFile::guiModeSelectsTypes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("verdict");

    // Mode 1 takes both types, mode 0 refuses fw_dev with a message of its own, and mode 2 fails
    // even with the type the others accept.
    QTest::newRow("mode 1, fw_dev") << 1 << "fw_dev" << "fw_dev";
    QTest::newRow("mode 1, fw_use") << 1 << "fw_use" << "fw_use";
    QTest::newRow("mode 0, fw_use") << 0 << "fw_use" << "fw_use";
    QTest::newRow("mode 0, fw_dev")
        << 0 << "fw_dev"
        << "The file is professional firmware, please select the correct upgrade file!";
    QTest::newRow("mode 2, fw_use") << 2 << "fw_use"
                                    << "The application of this version has unknown error!";
}

void TestFirmwareFile::guiModeSelectsTypes()
{
    QFETCH(int, mode);
    QFETCH(QString, type);
    QFETCH(QString, verdict);

    // The mode is a global variable. It is put back before the comparison, because a failing
    // QCOMPARE returns at once and would leave the changed mode to later tests.
    const u8 saved = guiMode;
    guiMode = u8(mode);
    ParseRig rig(kMakerGimbalType);
    rig.worker.networkFirmware(fileOf({ 0 }, type));
    guiMode = saved;
    QCOMPARE(rig.verdicts, QStringList { verdict });
}

void TestFirmwareFile::loadFromDiskStoresFolder()
{
    ParseRig rig(kMakerGimbalType);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ka420.orv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileOf({ 0 }));
    // Closing writes out the buffered bytes before the worker opens the same path.
    file.close();

    rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_LOAD_FILE, path);
    // The file goes through the same checks as one from the network; in addition its folder is
    // remembered.
    QCOMPARE(rig.acceptedFlags, QList<bool> { true });
    QCOMPARE(OrvConfig::value(SerialBootloaderWoker::kFirmwarePathKey).toString(),
             QFileInfo(path).absolutePath());

    // A file that cannot be opened still moves the folder, and says nothing.
    const QString missing = dir.filePath(QStringLiteral("sub/missing.orv"));
    rig.worker.receiveUpgradeEvent(UPGRADE_EVENT_LOAD_FILE, missing);
    // Still the one verdict of the first file.
    QCOMPARE(rig.acceptedFlags.size(), 1);
    QCOMPARE(OrvConfig::value(SerialBootloaderWoker::kFirmwarePathKey).toString(),
             QFileInfo(missing).absolutePath());
}

// The other tests rely on the writer for their input, so a package it cannot represent has to give
// an empty array and not a damaged file.
void TestFirmwareFile::writerRefusesBadPackages()
{
    // Boards run from 0 to 6, so 7 has no descriptor.
    OrvPackage package;
    package.images << OrvBoardImage { 7, QByteArray(10, 'x'), 0, 0, 0 };
    QString error;
    QVERIFY(buildOrvFile(package, &error).isEmpty());
    QVERIFY(!error.isEmpty());
    package.images = { OrvBoardImage { 1, QByteArray(), 0, 0, 0 } };
    // An image without bytes is refused, as is a second one for the same board below. The error
    // text is optional.
    QVERIFY(buildOrvFile(package).isEmpty());
    package.images = { OrvBoardImage { 1, QByteArray(1, 'x'), 0, 0, 0 },
                       OrvBoardImage { 1, QByteArray(1, 'y'), 0, 0, 0 } };
    QVERIFY(buildOrvFile(package).isEmpty());
    package.images = { OrvBoardImage { 1, QByteArray(1, 'x'), 0, 0, 0 } };
    const QByteArray file = buildOrvFile(package);
    // One byte still takes up a whole unit of 2,048 bytes, and the filling is 0xFF.
    QCOMPARE(file.size(), 512 + 2048);
    QCOMPARE(file.mid(512, 2), QByteArray("x\xFF", 2));
}

void TestFirmwareFile::fuzzSeedsAreValidPackagesOfEveryDevice()
{
    // A seed the reader refuses would leave the fuzzer with only the header
    // checks to explore.
    const QDir seeds(QStringLiteral(ORV_FIRMWARE_SEEDS));
    QSet<int> devices;
    for (const QString &name : seeds.entryList(QDir::Files)) {
        QFile file(seeds.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArray bytes = file.readAll();
        // One unit after the 512 bytes in front fits with 2,560 bytes; two in a row would need
        // 4,608.
        QVERIFY2(bytes.size() <= 4096, qPrintable(name)); // the fuzz run's -max_len
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());

        // The header names the device, which says how many descriptors follow.
        const QString code = OrvFirmwareFile::read(data, bytes.size(), 1).deviceCode;
        const OrvDeviceModel *model = orvDeviceModelByCode(code);
        // Stops at a code that no model has, before the pointer is used.
        QVERIFY2(model, qPrintable(name + ": " + code));
        devices << model->type;
        // The second pass reads as many descriptors as the device really has, and its result is
        // the one judged.
        const OrvFirmwareFile::Contents contents = OrvFirmwareFile::read(
            data, bytes.size(), model->focusMotor ? 1 : OrvFirmwareFile::kMaxDescriptors);
        QVERIFY2(contents.valid, qPrintable(name));
        QVERIFY2(contents.typeText == OrvFirmwareFile::kDevelopmentType
                     || contents.typeText == OrvFirmwareFile::kUserType,
                 qPrintable(name));
        // A file whose descriptors are all absent can be valid too, but would give the fuzzer no
        // image to follow.
        const auto present = std::count_if(contents.descriptors.begin(),
                                           contents.descriptors.end(),
                                           [](const auto &d) { return d.present; });
        QVERIFY2(present > 0, qPrintable(name));
    }
    int count = 0;
    orvDeviceModels(&count);
    // Several seeds for one device count once in the set. A device without a seed makes the
    // numbers differ, and so does an empty or missing folder, for which the loop does not run.
    QCOMPARE(devices.size(), count);
}

QTEST_GUILESS_MAIN(TestFirmwareFile)
#include "tst_firmwarefile.moc"

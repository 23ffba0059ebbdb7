// The upgrade page's controller: the emulated device on a pseudo-terminal,
// the real serial link and boot-loader worker, wired the way the application
// controller wires them. Each scenario checks what the page sees: the two
// button flags, the versions and progress in the device model, and the
// message boxes with the moment they open.

#include "bootloaderemulation.h"
#include "dialogscript.h"
#include "emulatorfixture.h"
#include "orvfilewriter.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "dialogs/dialogs.h"
#include "link/connectserial.h"
#include "link/orvgimbal.h"
#include "protocol/devicetable.h"
#include "protocol/utils.h"
#include "upgrade/bootloadercommands.h"
#include "upgrade/serialbootloaderwoker.h"
#include "upgrade/upgrademanager.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMap>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One entry of DialogRecorder::shown, filled when the dialog opens and before its answer goes back
// to the caller. DialogRecorder fills it by position, so a field added or moved here has to be
// added or moved in that initialiser too.
struct ShownDialog
{
    OrvDialogs::Kind kind;
    QString title;
    QString text;
    QString startFolder;
    QString filter;
    // Whether the dialog opened while the link was still delivering a frame.
    bool insideFrameDelivery;
    // The device model as the user saw it while the dialog was open.
    QString versionWhileOpen;
    QString gcuSoftWhileOpen;
    QString gcuHardWhileOpen;
};

// A board's image in the package: its board id and its size in 2048-byte
// units.
struct ImageSize
{
    int board;
    int units;
};

// The comma is the full-width character. The text is compared exactly, so an ASCII comma here
// would fail the rows that expect it.
const QString kBoardFailure = QStringLiteral("Upgrade Failure，Confirm your firmware is normal.");
const QString kNoReply = QStringLiteral(
    "The device did not answer, the upgrade has stopped. Please reconnect the device and try again.");
const QString kNothingToSend = QStringLiteral("Please load the correctly upgrade file !");
const QString kPortClosed =
    QStringLiteral("The serial port is not open, please connect the device again!");
const QString kWrongDevice =
    QStringLiteral("Device does not match the file, please select another firmware!");
const QString kNoHeader =
    QStringLiteral("Incorrect file content, there is no valid header information in the file!");
const QString kUpgradeRunning =
    QStringLiteral("The upgrade is running, please load the file when it has finished!");
// Shown for the package's own version, type and date when no file is loaded; a single board
// without a version shows kNoBoard instead.
const QString kNoFile = QStringLiteral("--.--.--");
const QString kNoBoard = QStringLiteral("V0.0.0");

// Within 256 bytes the i * 7 term takes every byte value once, and each further 256 bytes are
// shifted by 13, so swapped or repeated blocks do not compare equal. With seed 0, byte 0 is 0 and
// byte 256 is (1792 + 13) & 0xFF = 13. The seed shifts the whole image, so board 1 starts with 31
// and cannot pass for board 0.
QByteArray patternImage(int units, int seed)
{
    QByteArray image(units * 2048, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 256 * 13 + seed * 31) & 0xFF);
    return image;
}

// Each board has its own version, 2001005 for board 5, so a version shown for the wrong board is
// noticed. None of them equals the package version.
quint32 imageVersion(int board)
{
    return 2001000u + quint32(board);
}

OrvPackage packageOf(const QList<ImageSize> &boards, const QString &type, const QString &code)
{
    OrvPackage package;
    package.type = type;
    package.deviceCode = code;
    package.date = QStringLiteral("20240315093000");
    package.packageVersion = 3004005;
    for (const ImageSize &image : boards)
        package.images << OrvBoardImage { image.board, patternImage(image.units, image.board),
                                          imageVersion(image.board), 0xC0DE0000u + quint32(image.board),
                                          0 };
    return package;
}

QStringList repeated(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// The position in the list is the board number, gcu at 0 up to ffw at 6, and callers index it that
// way. 'h' selects the hardware versions, 's' the running ones, and any other letter, 'f' by
// custom, those of the loaded file.
QStringList boardTexts(const OrvGimbal &g, char kind)
{
    if (kind == 'h')
        return { g.gcuVersionHard(), g.imuVersionHard(), g.pitVersionHard(), g.rollVersionHard(),
                 g.yawVersionHard(), g.ccuVersionHard(), g.ffwVersionHard() };
    if (kind == 's')
        return { g.gcuVersionSoft(), g.imuVersionSoft(), g.pitVersionSoft(), g.rollVersionSoft(),
                 g.yawVersionSoft(), g.ccuVersionSoft(), g.ffwVersionSoft() };
    return { g.gcuVersionFile(), g.imuVersionFile(), g.pitVersionFile(), g.rollVersionFile(),
             g.yawVersionFile(), g.ccuVersionFile(), g.ffwVersionFile() };
}

// The progress a whole upgrade of `total` blocks shows: 0 when the file is
// taken, each block's share as it goes out, 100 with success.
QList<int> expectedProgress(int total)
{
    // The division rounds down: 16 blocks give 0, then 0, 6, 12, 18, 25 and so on to 93, then 100.
    // The first block's share is 0 as well, so the list starts with two zeros and has total + 2
    // entries; a progress signal left out because the value stayed the same would fail the
    // comparison.
    QList<int> values { 0 };
    for (int block = 0; block < total; ++block)
        values << block * 100 / total;
    values << 100;
    return values;
}

// The boxes a case expects, in order and with their answers (any other box
// fails the case), and what the user saw of each as it opened.
class DialogRecorder
{
public:
    explicit DialogRecorder(const OrvGimbal *gimbal)
        : m_gimbal(gimbal)
    {
        script.setObserver([this](const OrvDialogs::Request &request) {
            shown.append({ request.kind, request.title, request.text, request.initialText,
                           request.filter, deliveringFrame,
                           m_gimbal ? m_gimbal->version() : QString(),
                           m_gimbal ? m_gimbal->gcuVersionSoft() : QString(),
                           m_gimbal ? m_gimbal->gcuVersionHard() : QString() });
        });
    }

    // A message box of the upgrade page, answered with OK.
    void expectBox(const QString &text) { script.expect(OrvDialogs::Kind::Information, text); }
    // The file dialog, answered with `path` (cancelled when empty).
    void expectFileDialog(const QString &path)
    {
        script.expect(OrvDialogs::Kind::OpenFile, QString(),
                      path.isEmpty() ? DialogScript::cancelled() : DialogScript::accepted(path));
    }

    // Leaves out the file dialogs, so that counts and positions refer to message boxes alone. The
    // list is a temporary copy, which is why callers copy an entry out of it and do not keep a
    // reference.
    QList<ShownDialog> boxes() const
    {
        QList<ShownDialog> result;
        for (const ShownDialog &dialog : shown) {
            if (dialog.kind != OrvDialogs::Kind::OpenFile)
                result << dialog;
        }
        return result;
    }

    DialogScript script;
    QList<ShownDialog> shown;
    // Set and cleared by ManagerRig around the controller's slot; it stays false in tests that use
    // a recorder without a rig.
    bool deliveringFrame = false;

private:
    const OrvGimbal *m_gimbal;
};

// The device in boot-loader mode at the far end of a pseudo-terminal, and
// the application's objects that an upgrade runs through.
class ManagerRig
{
public:
    static constexpr int kConnected = 6000; // ms: a detection tick and a handshake, generously
    static constexpr int kFinished = 30000; // ms: a small upgrade, unpaced

    explicit ManagerRig(quint8 deviceType, quint8 boardMask = 0x7F)
        : device(emulators.addDevice(QStringLiteral("device")))
        , bootloader(EmulatedBootloader::of(device))
    {
        device.identity().workingMode = 1;
        device.identity().deviceType = deviceType;
        bootloader->boardMask = boardMask;
        // Around the controller's own connection, as the application makes
        // it: the flag tells the recorder when a frame is being delivered.
        QObject::connect(&link, &ConnectSerial::receiveOneMsg, &manager,
                         [this](Camera_Cmd_Message_Typedef) { dialogs.deliveringFrame = true; });
        QObject::connect(&link, &ConnectSerial::receiveOneMsg, &manager,
                         &UpgradeManager::receiveNormalCmd);
        QObject::connect(&link, &ConnectSerial::receiveOneMsg, &manager,
                         [this](Camera_Cmd_Message_Typedef msg) {
                             dialogs.deliveringFrame = false;
                             if (msg.cmd == 0x00 && msg.len > 0)
                                 ++m_deliveredReplies[msg.data[0]];
                         });
        QObject::connect(&gimbal, &OrvGimbal::upgradeProgressValueChanged, &manager,
                         [this](int value) { progress << value; });
    }

    // Plugs the device in, lets the link find it and shows the upgrade page.
    bool connectAndShowPage()
    {
        if (!device.plugIn(emulators.pathOf(QStringLiteral("device"))))
            return false;
        // Detection runs on a timer, so the link finds the device only while qWaitFor below keeps
        // the event loop going.
        link.startDetectDeviceTimer();
        if (!QTest::qWaitFor([this] { return gimbal.isConnect(); }, kConnected))
            return false;
        // The spy has to exist before resetUpgrade asks for the boards, or a quick reply could be
        // missed. Board 0's hardware version serves as the sign that the report has arrived.
        QSignalSpy boards(&gimbal, &OrvGimbal::GcuVersionHardChanged);
        manager.resetUpgrade();
        const bool reported = boards.wait(kConnected);
        // Finding the device reset the model's progress too; only the
        // upgrade's own values count from here.
        progress.clear();
        return reported;
    }

    // Waits until every expected box has been shown.
    bool waitForBoxes(int timeoutMs = kFinished) { return dialogs.script.waitUntilDone(timeoutMs); }

    // Boot-loader replies the link has delivered, by function id.
    int deliveredReplies(quint8 function) const { return m_deliveredReplies.value(function); }

    int blockCommands() const
    {
        int count = 0;
        for (const EmulatorFrame &frame : device.receivedFrames())
            count += frame.cmd == 0x00 && frame.function() == BOOT_SUB_BLOCK;
        return count;
    }

    // The order of these members matters. The device reference is taken from the fixture, and the
    // boot loader from the device, so each has to be declared after its source.
    EmulatorFixture emulators;
    EmulatorDevice &device;
    EmulatedBootloader *bootloader;
    Utils mirror;
    OrvGimbal gimbal;
    // Declared after the gimbal it reads and before the link and the manager, whose slots use it.
    // Destruction runs the other way round: link and manager go first, and the recorder still
    // finds a living gimbal when its destructor processes the last events.
    DialogRecorder dialogs { &gimbal };
    // The link and the manager work on this same port, so it is declared before both and outlives
    // them.
    QSerialPort port;
    ConnectSerial link { &port, &gimbal, nullptr };
    UpgradeManager manager { &port, &gimbal };
    QList<int> progress;

private:
    QMap<quint8, int> m_deliveredReplies;
};

} // namespace

Q_DECLARE_METATYPE(QList<ImageSize>)

class TestUpgradeManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void upgradeFromLocalFile_data();
    void upgradeFromLocalFile();
    void upgradeFromDownloadedBytes();
    void refusedFileTakesBackStart_data();
    void refusedFileTakesBackStart();
    void refusalDuringUpgradeKeepsItsFile();
    void failureGivesTheButtonsBack_data();
    void failureGivesTheButtonsBack();
    void boardReport_data();
    void boardReport();
    void flagsFollowTheReports_data();
    void flagsFollowTheReports();
    void fileDialogRemembersItsFolder();

private:
    // Each case has a working directory, and so a "./configs.ini", of its own.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void TestUpgradeManager::initTestCase()
{
    // The frame builder writes two lines for every frame; thousands of them
    // would bury the test's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestUpgradeManager::init()
{
    m_previousDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Short enough that a silent device fails the case quickly, long enough
    // for a sanitised build to answer.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::UpgradeReplyTimeoutMs), 800);
}

void TestUpgradeManager::cleanup()
{
    // Leave the directory before it is deleted: the process would otherwise keep a working
    // directory that no longer exists, and some platforms refuse to remove the current one.
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void TestUpgradeManager::upgradeFromLocalFile_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QList<ImageSize>>("boards");
    QTest::addColumn<QString>("style");

    QTest::newRow("Ka420, boards 0 1 5, development")
        << int(kMakerGimbalType) << "fw_dev" << QList<ImageSize> { { 0, 1 }, { 1, 2 }, { 5, 1 } }
        << "Dev firmware";
    QTest::newRow("RK-M5, all seven boards, user")
        << int(kPartnerGimbalType) << "fw_use"
        << QList<ImageSize> { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 } }
        << "User firmware";
    QTest::newRow("LP-7C focus motor") << int(kFocusMotorDeviceType) << "fw_use"
                                       << QList<ImageSize> { { 0, 2 } } << "User firmware";
}

void TestUpgradeManager::upgradeFromLocalFile()
{
    QFETCH(int, deviceType);
    QFETCH(QString, fileType);
    QFETCH(QList<ImageSize>, boards);
    QFETCH(QString, style);
    const bool focus = deviceType == 18;

    ManagerRig rig { quint8(deviceType) };
    QVERIFY(rig.connectAndShowPage());
    QCOMPARE(rig.manager.canLoadFirmware(), true);
    QCOMPARE(rig.manager.canStartUpgrade(), false);
    // The boards as the boot loader reported them.
    if (focus) {
        QCOMPARE(rig.gimbal.gcuVersionHard(), formatVersionStr(rig.bootloader->hardVersions[0]));
        QCOMPARE(rig.gimbal.gcuVersionSoft(), formatVersionStr(rig.bootloader->softVersions[0]));
        QCOMPARE(rig.gimbal.imuVersionHard(), kNoBoard);
    } else {
        for (int board = 0; board < kGimbalBoardCount; ++board) {
            QCOMPARE(boardTexts(rig.gimbal, 'h').at(board),
                     formatVersionStr(rig.bootloader->hardVersions[board]));
            QCOMPARE(boardTexts(rig.gimbal, 's').at(board),
                     formatVersionStr(rig.bootloader->softVersions[board]));
        }
    }

    const OrvPackage package = packageOf(boards, fileType, firmwareCodeOf(deviceType));
    QDir(m_dir->path()).mkpath(QStringLiteral("firmware"));
    const QString path = m_dir->path() + QStringLiteral("/firmware/package.orv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(buildOrvFile(package));
    file.close();

    rig.dialogs.expectFileDialog(path);
    rig.manager.loadFirmware();
    QCOMPARE(rig.dialogs.shown.size(), 1);
    const ShownDialog &dialog = rig.dialogs.shown.first();
    QCOMPARE(int(dialog.kind), int(OrvDialogs::Kind::OpenFile));
    QCOMPARE(dialog.title, QStringLiteral("Select Upgrade File"));
    QCOMPARE(dialog.filter, QStringLiteral("File Suffix(*.orv)"));
    QCOMPARE(dialog.startFolder, QStringLiteral("."));

    // The file's versions, type and date, and Start on.
    QCOMPARE(rig.manager.canStartUpgrade(), true);
    QCOMPARE(rig.manager.canLoadFirmware(), true);
    QCOMPARE(rig.gimbal.loadFirmwareStyle(), style);
    QCOMPARE(rig.gimbal.loadFirmwareDate(), package.date);
    QCOMPARE(rig.gimbal.loadFirmwareVersion(), formatVersionStr(package.packageVersion));
    for (const ImageSize &image : boards)
        QCOMPARE(boardTexts(rig.gimbal, 'f').at(image.board), formatVersionStr(imageVersion(image.board)));
    if (focus)
        QCOMPARE(rig.gimbal.imuVersionFile(), kNoBoard);

    rig.dialogs.expectBox(QStringLiteral("Upgrade Success!"));
    rig.manager.startUpgrade();
    QCOMPARE(rig.manager.canStartUpgrade(), false);
    QCOMPARE(rig.manager.canLoadFirmware(), false);
    QVERIFY(rig.waitForBoxes());
    const ShownDialog box = rig.dialogs.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Message"));
    QCOMPARE(box.text, QStringLiteral("Upgrade Success!"));
    QVERIFY(!box.insideFrameDelivery);
    // The new device version is shown only once the box has been closed.
    QVERIFY(box.versionWhileOpen != formatVersionStr(package.packageVersion));
    QCOMPARE(rig.gimbal.version(), formatVersionStr(package.packageVersion));
    QCOMPARE(rig.manager.canStartUpgrade(), true);
    QCOMPARE(rig.manager.canLoadFirmware(), true);

    int total = 0;
    for (const ImageSize &image : boards) {
        total += image.units * 8;
        QCOMPARE(rig.bootloader->image(image.board), patternImage(image.units, image.board));
        QCOMPARE(boardTexts(rig.gimbal, 's').at(image.board), formatVersionStr(imageVersion(image.board)));
    }
    QCOMPARE(rig.progress, expectedProgress(total));
    QCOMPARE(rig.gimbal.upgradeProgressValue(), 100);
    QCOMPARE(rig.dialogs.boxes().size(), 1);
}

void TestUpgradeManager::upgradeFromDownloadedBytes()
{
    ManagerRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndShowPage());
    const OrvPackage package = packageOf({ { 2, 1 }, { 6, 1 } }, QStringLiteral("fw_dev"),
                                         firmwareCodeOf(kMakerGimbalType));

    rig.manager.receiveFirmwareBytes(buildOrvFile(package));
    QVERIFY(rig.dialogs.shown.isEmpty());
    QCOMPARE(rig.manager.canStartUpgrade(), true);
    QCOMPARE(rig.gimbal.pitVersionFile(), formatVersionStr(imageVersion(2)));
    QCOMPARE(rig.gimbal.ffwVersionFile(), formatVersionStr(imageVersion(6)));
    QCOMPARE(rig.gimbal.gcuVersionFile(), kNoBoard);
    QCOMPARE(rig.gimbal.loadFirmwareStyle(), QStringLiteral("Dev firmware"));
    // Downloaded firmware has no folder to remember.
    QVERIFY(!OrvConfig::contains(SerialBootloaderWoker::kFirmwarePathKey));

    rig.dialogs.expectBox(QStringLiteral("Upgrade Success!"));
    rig.manager.startUpgrade();
    QVERIFY(rig.waitForBoxes());
    QCOMPARE(rig.progress, expectedProgress(16));
    QCOMPARE(rig.bootloader->image(2), patternImage(1, 2));
    QCOMPARE(rig.bootloader->image(6), patternImage(1, 6));
    QCOMPARE(rig.gimbal.version(), formatVersionStr(package.packageVersion));
}

void TestUpgradeManager::refusedFileTakesBackStart_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QString>("message");

    const QByteArray otherDevice = buildOrvFile(
        packageOf({ { 0, 1 } }, QStringLiteral("fw_use"), firmwareCodeOf(kPartnerGimbalType)));
    QTest::newRow("download for another device") << "bytes" << otherDevice << kWrongDevice;
    QTest::newRow("local file for another device") << "file" << otherDevice << kWrongDevice;
    QTest::newRow("download without header") << "bytes" << QByteArray(600, 'x') << kNoHeader;
    QTest::newRow("empty download") << "bytes" << QByteArray() << kNoHeader;
}

void TestUpgradeManager::refusedFileTakesBackStart()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, refused);
    QFETCH(QString, message);

    ManagerRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndShowPage());
    rig.manager.receiveFirmwareBytes(buildOrvFile(packageOf(
        { { 0, 1 }, { 3, 1 } }, QStringLiteral("fw_dev"), firmwareCodeOf(kMakerGimbalType))));
    QCOMPARE(rig.manager.canStartUpgrade(), true);
    QCOMPARE(rig.gimbal.fileExistTag(), uchar(0x09));

    QSignalSpy startChanges(&rig.manager, &UpgradeManager::canStartUpgradeChanged);
    if (source == QLatin1String("file")) {
        const QString path = m_dir->path() + QStringLiteral("/refused.orv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(refused);
        file.close();
        rig.dialogs.expectFileDialog(path);
        rig.dialogs.expectBox(message);
        rig.manager.loadFirmware();
    } else {
        rig.dialogs.expectBox(message);
        rig.manager.receiveFirmwareBytes(refused);
    }

    // Nothing offers the dropped file any more.
    QCOMPARE(rig.manager.canStartUpgrade(), false);
    QCOMPARE(startChanges.count(), 1);
    QCOMPARE(rig.manager.canLoadFirmware(), true);
    QCOMPARE(boardTexts(rig.gimbal, 'f'), repeated(7, kNoBoard));
    QCOMPARE(rig.gimbal.loadFirmwareVersion(), kNoFile);
    QCOMPARE(rig.gimbal.loadFirmwareStyle(), kNoFile);
    QCOMPARE(rig.gimbal.loadFirmwareDate(), kNoFile);
    QCOMPARE(rig.gimbal.fileExistTag(), uchar(0));

    QVERIFY(rig.waitForBoxes(2000));
    const ShownDialog box = rig.dialogs.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(rig.dialogs.boxes().size(), 1);
}

void TestUpgradeManager::refusalDuringUpgradeKeepsItsFile()
{
    ManagerRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndShowPage());
    rig.manager.receiveFirmwareBytes(buildOrvFile(
        packageOf({ { 0, 2 } }, QStringLiteral("fw_dev"), firmwareCodeOf(kMakerGimbalType))));
    const QByteArray other = buildOrvFile(
        packageOf({ { 1, 1 } }, QStringLiteral("fw_dev"), firmwareCodeOf(kMakerGimbalType)));
    bool delivered = false;
    QStringList fileVersionsDuringUpgrade;
    QObject::connect(&rig.gimbal, &OrvGimbal::upgradeProgressValueChanged, &rig.manager,
                     [&](int value) {
                         if (value >= 25 && value < 100 && !delivered) {
                             delivered = true;
                             rig.manager.receiveFirmwareBytes(other);
                             fileVersionsDuringUpgrade = boardTexts(rig.gimbal, 'f');
                         }
                     });
    const QStringList loadedVersions = boardTexts(rig.gimbal, 'f');

    rig.dialogs.expectBox(kUpgradeRunning);
    rig.dialogs.expectBox(QStringLiteral("Upgrade Success!"));
    rig.manager.startUpgrade();
    QVERIFY(rig.waitForBoxes());
    QVERIFY(delivered);
    QCOMPARE(fileVersionsDuringUpgrade, loadedVersions);
    QCOMPARE(rig.dialogs.boxes().at(0).title, QStringLiteral("Error"));
    QCOMPARE(rig.bootloader->image(0), patternImage(2, 0));
    QVERIFY(rig.bootloader->storedAddresses(1).isEmpty());
    // The upgrade's file stays loaded: Start runs it again.
    QCOMPARE(rig.manager.canStartUpgrade(), true);
    QCOMPARE(boardTexts(rig.gimbal, 'f'), loadedVersions);
}

void TestUpgradeManager::failureGivesTheButtonsBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    QTest::newRow("board finish rejected twice") << "finishTwice" << kBoardFailure;
    QTest::newRow("block rejected up to the limit") << "rejectLimit" << kBoardFailure;
    QTest::newRow("device falls silent") << "mute" << kNoReply;
    QTest::newRow("cable pulled mid-upgrade") << "unplug" << kNoReply;
    QTest::newRow("port closed before start") << "closedPort" << kPortClosed;
    // Start is off in this state, but the test calls startUpgrade directly, so the method itself
    // has to report the missing file.
    QTest::newRow("start without a file") << "noFile" << kNothingToSend;
}

void TestUpgradeManager::failureGivesTheButtonsBack()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);

    OrvConfig::setValue(QLatin1String(OrvSettingKeys::UpgradeBlockRejectLimit), 4);
    ManagerRig rig(kMakerGimbalType);
    QVERIFY(rig.connectAndShowPage());
    BootloaderFaults &faults = rig.bootloader->faults;
    if (fault == QLatin1String("finishTwice")) {
        faults.rejectFinishOfBoard = 1;
        faults.rejectFinishTimes = 2;
    } else if (fault == QLatin1String("rejectLimit")) {
        faults.rejectBlock = { 1, 2 };
        faults.rejectBlockTimes = 4;
    } else if (fault == QLatin1String("mute")) {
        faults.muteAfterBlocks = 10;
    } else if (fault == QLatin1String("unplug")) {
        faults.unplugAfterBlocks = 10;
    }
    if (fault != QLatin1String("noFile"))
        rig.manager.receiveFirmwareBytes(buildOrvFile(packageOf(
            { { 0, 1 }, { 1, 2 } }, QStringLiteral("fw_dev"), firmwareCodeOf(kMakerGimbalType))));
    if (fault == QLatin1String("closedPort")) {
        rig.link.cancelDetectDeviceTimer();
        rig.port.close();
    }

    rig.dialogs.expectBox(message);
    rig.manager.startUpgrade();
    QVERIFY(rig.waitForBoxes());
    const ShownDialog box = rig.dialogs.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Message"));
    QVERIFY(!box.insideFrameDelivery);
    QCOMPARE(rig.manager.canLoadFirmware(), true);
    QCOMPARE(rig.manager.canStartUpgrade(), true);
    QCOMPARE(rig.gimbal.upgradeProgressValue(), 0);
    QVERIFY(!rig.progress.isEmpty());
    QCOMPARE(rig.progress.last(), 0);

    // One failure, one box: no time-out is left to fire, and a late
    // acknowledgement, once delivered, opens no box (the script fails on
    // any).
    QVERIFY(!rig.manager.worker().isWaitingForReply());
    if (rig.device.isPluggedIn() && fault != QLatin1String("closedPort")) {
        const int acks = rig.deliveredReplies(BOOT_SUB_BLOCK);
        rig.bootloader->sendUnsolicitedReply(BOOT_SUB_BLOCK, 1, true);
        QVERIFY(QTest::qWaitFor([&] { return rig.deliveredReplies(BOOT_SUB_BLOCK) > acks; },
                                ManagerRig::kConnected));
        QCoreApplication::processEvents(); // a box would open now, through askLater
    }
    QCOMPARE(rig.dialogs.boxes().size(), 1);
    QVERIFY(rig.gimbal.version() != formatVersionStr(3004005));
}

void TestUpgradeManager::boardReport_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("missingBox");

    QTest::newRow("Ka420, all seven boards") << int(kMakerGimbalType) << 0x7F << false;
    QTest::newRow("Ka420, no ffw board") << int(kMakerGimbalType) << 0x3F << false;
    QTest::newRow("Ka420, ccu missing") << int(kMakerGimbalType) << 0x5F << true;
    QTest::newRow("RK-M5, gcu missing") << int(kPartnerGimbalType) << 0x7E << true;
    QTest::newRow("LP-7C") << int(kFocusMotorDeviceType) << 0x01 << false;
    QTest::newRow("LP-7C, image bit clear") << int(kFocusMotorDeviceType) << 0x00 << false;
}

void TestUpgradeManager::boardReport()
{
    QFETCH(int, deviceType);
    QFETCH(int, mask);
    QFETCH(bool, missingBox);
    const bool focus = deviceType == 18;

    ManagerRig rig { quint8(deviceType), quint8(mask) };
    if (missingBox)
        rig.dialogs.expectBox(QStringLiteral("Several boards are missing"));
    QVERIFY(rig.connectAndShowPage());
    // The box, like every report of a device reply, waits until the frame
    // has been delivered to every receiver.
    const QString hard0 = formatVersionStr(rig.bootloader->hardVersions[0]);
    const QString soft0 = formatVersionStr(rig.bootloader->softVersions[0]);
    if (missingBox) {
        QVERIFY(rig.waitForBoxes(2000));
        const ShownDialog box = rig.dialogs.boxes().first();
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, QStringLiteral("Several boards are missing"));
        QVERIFY(!box.insideFrameDelivery);
        // Hardware versions already shown, running versions only after it.
        QCOMPARE(box.gcuHardWhileOpen, hard0);
        QCOMPARE(box.gcuSoftWhileOpen, kNoBoard);
    } else {
        // The reply has been handled; a box it asked for would open on this
        // turn of the event loop.
        QCoreApplication::processEvents();
        QVERIFY(rig.dialogs.boxes().isEmpty());
    }
    QCOMPARE(rig.gimbal.gcuVersionHard(), hard0);
    QCOMPARE(rig.gimbal.gcuVersionSoft(), soft0);
    if (focus) {
        QCOMPARE(boardTexts(rig.gimbal, 'h').mid(1), repeated(6, kNoBoard));
        QCOMPARE(boardTexts(rig.gimbal, 's').mid(1), repeated(6, kNoBoard));
    } else {
        QCOMPARE(rig.gimbal.ffwVersionSoft(), formatVersionStr(rig.bootloader->softVersions[6]));
    }
    QCOMPARE(rig.manager.canLoadFirmware(), true);
    QCOMPARE(rig.manager.canStartUpgrade(), false);
}

void TestUpgradeManager::flagsFollowTheReports_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("canLoad");
    QTest::addColumn<bool>("canStart");
    // How many change signals the report emits for each flag: every
    // assignment announces itself, also when the value stays.
    QTest::addColumn<int>("loadSignals");
    QTest::addColumn<int>("startSignals");
    // The boxes the report opens (an empty text stands for any).
    QTest::addColumn<QStringList>("boxes");

    // "before": new (both off, as during an upgrade), shown (the page was
    // shown), loaded (a file was accepted after that).
    QTest::newRow("page shown") << "new" << "resetUpgrade" << true << false << 1 << 1 << QStringList {};
    QTest::newRow("page shown again") << "loaded" << "resetUpgrade" << true << false << 1 << 1 << QStringList {};
    QTest::newRow("boards reported while both off") << "new" << "2" << true << false << 1 << 0 << QStringList {};
    QTest::newRow("boards reported with a file") << "loaded" << "2" << true << true << 1 << 0 << QStringList {};
    QTest::newRow("file accepted") << "shown" << "4" << true << true << 0 << 1 << QStringList {};
    QTest::newRow("file accepted while both off") << "new" << "4" << false << true << 0 << 1 << QStringList {};
    QTest::newRow("file refused") << "loaded" << "refused" << true << false << 0 << 1 << QStringList { kWrongDevice };
    QTest::newRow("file refused while both off") << "new" << "refused" << false << false << 0 << 1 << QStringList { kWrongDevice };
    QTest::newRow("success") << "new" << "11" << true << true << 1 << 1 << QStringList { QStringLiteral("Upgrade Success!") };
    QTest::newRow("success, both already on") << "loaded" << "11" << true << true << 1 << 1 << QStringList { QStringLiteral("Upgrade Success!") };
    QTest::newRow("failure") << "new" << "12" << true << true << 1 << 1 << QStringList { QString() };
    for (int state : { 0, 1, 3, 5, 6, 7, 8, 9, 10, 13 }) {
        QTest::addRow("state %d while both off", state) << "new" << QString::number(state) << false
                                                        << false << 0 << 0 << QStringList();
        QTest::addRow("state %d with a file", state) << "loaded" << QString::number(state) << true
                                                     << true << 0 << 0 << QStringList();
    }
}

void TestUpgradeManager::flagsFollowTheReports()
{
    QFETCH(QString, before);
    QFETCH(QString, report);
    QFETCH(bool, canLoad);
    QFETCH(bool, canStart);
    QFETCH(int, loadSignals);
    QFETCH(int, startSignals);
    QFETCH(QStringList, boxes);

    // No device: the reports come straight from the worker's signal.
    Utils mirror;
    OrvGimbal gimbal;
    DialogRecorder dialogs(&gimbal);
    for (const QString &text : boxes)
        dialogs.expectBox(text);
    QSerialPort port;
    UpgradeManager manager(&port, &gimbal);
    QCOMPARE(manager.canLoadFirmware(), false);
    QCOMPARE(manager.canStartUpgrade(), false);
    if (before != QLatin1String("new"))
        manager.resetUpgrade();
    if (before == QLatin1String("loaded"))
        manager.receiveUpgradeState(UPGRADE_STATE_FILE_LOADED, QString(), 0xFFFFFFFF);

    QSignalSpy loadChanges(&manager, &UpgradeManager::canLoadFirmwareChanged);
    QSignalSpy startChanges(&manager, &UpgradeManager::canStartUpgradeChanged);
    if (report == QLatin1String("resetUpgrade"))
        manager.resetUpgrade();
    else if (report == QLatin1String("refused"))
        manager.receiveFirmwareFileInfo(kWrongDevice, QString(), false);
    else
        manager.receiveUpgradeState(Upgrade_State(report.toInt()), QString(), 50);

    QCOMPARE(manager.canLoadFirmware(), canLoad);
    QCOMPARE(manager.canStartUpgrade(), canStart);
    QCOMPARE(loadChanges.count(), loadSignals);
    QCOMPARE(startChanges.count(), startSignals);
    QVERIFY(dialogs.script.waitUntilDone(2000));
}

void TestUpgradeManager::fileDialogRemembersItsFolder()
{
    Utils mirror;
    OrvGimbal gimbal;
    DialogRecorder dialogs(&gimbal);
    QSerialPort port;
    auto manager = std::make_unique<UpgradeManager>(&port, &gimbal);
    QList<QPair<Upgrade_Event, QString>> events;
    const auto recordEvents = [&events](UpgradeManager *m) {
        QObject::connect(m, &UpgradeManager::sendUpgradeEvent, m,
                         [&events](Upgrade_Event event, const QString &arg) {
                             events << qMakePair(event, arg);
                         });
    };
    recordEvents(manager.get());

    // Cancelled: nothing is sent and nothing remembered.
    dialogs.expectFileDialog(QString());
    manager->loadFirmware();
    QCOMPARE(dialogs.shown.last().startFolder, QStringLiteral("."));
    QCOMPARE(events.count(), 0);
    QVERIFY(!OrvConfig::contains(SerialBootloaderWoker::kFirmwarePathKey));

    // A file in a new folder, even one that cannot be read.
    const QString folder = QDir(m_dir->path()).absoluteFilePath(QStringLiteral("downloads/v3"));
    QVERIFY(QDir().mkpath(folder));
    const QString missing = folder + QStringLiteral("/missing.orv");
    dialogs.expectFileDialog(missing);
    manager->loadFirmware();
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.first().first, UPGRADE_EVENT_LOAD_FILE);
    QCOMPARE(events.first().second, missing);

    dialogs.expectFileDialog(QString());
    manager->loadFirmware();
    QCOMPARE(dialogs.shown.last().startFolder, folder);

    // Also after a restart from the same working directory.
    manager.reset();
    manager = std::make_unique<UpgradeManager>(&port, &gimbal);
    recordEvents(manager.get());
    dialogs.expectFileDialog(QString());
    manager->loadFirmware();
    QCOMPARE(dialogs.shown.last().startFolder, folder);
    QCOMPARE(events.size(), 1);
    QSettings file(QStringLiteral("./configs.ini"), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("config/orvane_loadfirmwares_path")).toString(), folder);
}

QTEST_MAIN(TestUpgradeManager)
#include "tst_upgrademanager.moc"

// The plan for a firmware file: its verdict for the connected device, the
// mode switch it calls for, and the boards, blocks and images an upgrade
// writes. One table of files against devices.

#include "orvfilewriter.h"

#include "protocol/devicetable.h"
#include "upgrade/upgradeplan.h"

#include <QTest>

namespace {

using Verdict = UpgradePlan::Verdict;

struct BoardLayout
{
    int board;
    int units;
};

// An image whose every byte depends on its board and position.
QByteArray imageOf(const BoardLayout &layout)
{
    QByteArray image(layout.units * 2048, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 256 * 13 + layout.board * 31) & 0xFF);
    return image;
}

QByteArray fileOf(const QString &type, const QString &code, const QList<BoardLayout> &boards)
{
    OrvPackage package;
    package.type = type;
    package.deviceCode = code;
    package.packageVersion = 1002003;
    for (const BoardLayout &layout : boards)
        package.images << OrvBoardImage { layout.board, imageOf(layout), 3000000u + u32(layout.board),
                                          0xC0DE0000u + u32(layout.board), u8(layout.board) };
    return buildOrvFile(package);
}

// The images of `needed`, one after another.
QByteArray imagesOf(const QList<BoardLayout> &needed)
{
    QByteArray images;
    for (const BoardLayout &layout : needed)
        images += imageOf(layout);
    return images;
}

u8 maskOf(const QList<BoardLayout> &boards)
{
    u8 mask = 0;
    for (const BoardLayout &layout : boards)
        mask |= u8(1u << layout.board);
    return mask;
}

int blocksOf(const QList<BoardLayout> &boards)
{
    int blocks = 0;
    for (const BoardLayout &layout : boards)
        blocks += layout.units * 8;
    return blocks;
}

QByteArray patched(QByteArray bytes, int offset, const QByteArray &with)
{
    bytes.replace(offset, with.size(), with);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(QList<BoardLayout>)

class TestUpgradePlan : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void descriptorsOfThePlannedBoards();
};

void TestUpgradePlan::plan_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("onDevice");
    QTest::addColumn<int>("firmwareMode");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("modeSwitch"); // -1: none
    QTest::addColumn<int>("fileMask");
    QTest::addColumn<QList<BoardLayout>>("needed");

    const int ka420 = kMakerGimbalType;
    const int rkm5 = kPartnerGimbalType;
    const int lp7c = kFocusMotorDeviceType;
    const QString dev = QStringLiteral("fw_dev");
    const QString use = QStringLiteral("fw_use");
    const QList<BoardLayout> three { { 0, 1 }, { 1, 2 }, { 5, 3 } };
    const QByteArray ka420Dev = fileOf(dev, QStringLiteral("1010"), three);
    using L = QList<BoardLayout>;

    QTest::newRow("Ka420, development firmware")
        << ka420 << 0x7F << 1 << ka420Dev << Verdict::Accepted << 1 << 0x23 << three;
    QTest::newRow("Ka420, user firmware")
        << ka420 << 0x7F << 1 << fileOf(use, QStringLiteral("1010"), three) << Verdict::Accepted
        << 0 << 0x23 << three;
    QTest::newRow("RK-M5, all seven boards")
        << rkm5 << 0x7F << 1
        << fileOf(use, QStringLiteral("1011"),
                  { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 } })
        << Verdict::Accepted << 0 << 0x7F
        << L { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 6, 1 } };
    QTest::newRow("board in the file, not on the device")
        << ka420 << 0x5F << 1 << ka420Dev << Verdict::Accepted << 1 << 0x23
        << L { { 0, 1 }, { 1, 2 } };
    QTest::newRow("board on the device, not in the file")
        << ka420 << 0x7F << 1 << fileOf(dev, QStringLiteral("1010"), { { 4, 1 } })
        << Verdict::Accepted << 1 << 0x10 << L { { 4, 1 } };
    QTest::newRow("present byte 2 counts as absent")
        << ka420 << 0x7F << 1 << patched(ka420Dev, 256 + 16, QByteArray(1, '\x02'))
        << Verdict::Accepted << 1 << 0x21 << L { { 0, 1 }, { 5, 3 } };
    QTest::newRow("no board needed")
        << ka420 << 0x01 << 1 << fileOf(dev, QStringLiteral("1010"), { { 6, 1 } })
        << Verdict::Accepted << 1 << 0x40 << L {};
    QTest::newRow("focus motor")
        << lp7c << 0x01 << 1 << fileOf(use, QStringLiteral("1012"), { { 0, 2 } })
        << Verdict::Accepted << 0 << 0x01 << L { { 0, 2 } };
    QTest::newRow("focus motor without its image bit")
        << lp7c << 0x00 << 1 << fileOf(use, QStringLiteral("1012"), { { 0, 2 } })
        << Verdict::Accepted << 0 << 0x01 << L {};
    // Only descriptor 0 counts for a focus motor: a broken descriptor 1 is
    // never looked at.
    QTest::newRow("focus motor ignores descriptors 1 to 6")
        << lp7c << 0x01 << 1
        << patched(fileOf(dev, QStringLiteral("1012"), { { 0, 1 } }), 256 + 16,
                   QByteArray::fromHex("01ffffff7f0100"))
        << Verdict::Accepted << 1 << 0x01 << L { { 0, 1 } };

    // Refusals. The type is known before the device code is looked at, so a
    // file for another device switches the mode all the same.
    QTest::newRow("RK-M5 file on a Ka420")
        << ka420 << 0x7F << 1 << fileOf(use, QStringLiteral("1011"), three)
        << Verdict::WrongDevice << 0 << 0 << L {};
    QTest::newRow("Ka420 file on a focus motor")
        << lp7c << 0x01 << 1 << ka420Dev << Verdict::WrongDevice << 1 << 0 << L {};
    QTest::newRow("unknown device type")
        << 19 << 0x7F << 1 << ka420Dev << Verdict::WrongDevice << 1 << 0 << L {};
    QTest::newRow("type text in capitals")
        << ka420 << 0x7F << 1 << patched(ka420Dev, 0, "FW_DEV") << Verdict::NoValidHeader << -1
        << 0 << L {};
    QTest::newRow("image past the end of the file")
        << ka420 << 0x7F << 1 << ka420Dev.left(ka420Dev.size() - 1) << Verdict::NoValidHeader
        << -1 << 0 << L {};
    QTest::newRow("too short for its descriptors")
        << ka420 << 0x7F << 1 << ka420Dev.left(300) << Verdict::NoValidHeader << -1 << 0 << L {};
    QTest::newRow("empty file")
        << ka420 << 0x7F << 1 << QByteArray() << Verdict::NoValidHeader << -1 << 0 << L {};
    QTest::newRow("user firmware only: development file")
        << ka420 << 0x7F << 0 << ka420Dev << Verdict::ProfessionalFirmware << -1 << 0 << L {};
    QTest::newRow("user firmware only: user file, no mode switch")
        << ka420 << 0x7F << 0 << fileOf(use, QStringLiteral("1010"), three) << Verdict::Accepted
        << -1 << 0x23 << three;
    QTest::newRow("unknown firmware mode")
        << ka420 << 0x7F << 2 << ka420Dev << Verdict::UnknownMode << -1 << 0 << L {};
}

void TestUpgradePlan::plan()
{
    QFETCH(int, deviceType);
    QFETCH(int, onDevice);
    QFETCH(int, firmwareMode);
    QFETCH(QByteArray, file);
    QFETCH(Verdict, verdict);
    QFETCH(int, modeSwitch);
    QFETCH(int, fileMask);
    QFETCH(QList<BoardLayout>, needed);

    const UpgradePlan plan =
        planUpgrade(reinterpret_cast<const uchar *>(file.constData()), file.size(), deviceType,
                    u8(onDevice), u8(firmwareMode));
    QCOMPARE(int(plan.verdict), int(verdict));
    QCOMPARE(plan.switchesMode, modeSwitch >= 0);
    if (modeSwitch >= 0)
        QCOMPARE(int(plan.mode), modeSwitch);
    QCOMPARE(int(plan.fileExistMask), fileMask);

    u8 neededMask = 0;
    for (int k = 0; k < plan.boardCount; ++k)
        neededMask |= plan.boards[k].needed ? u8(1u << k) : u8(0);
    QCOMPARE(int(neededMask), int(maskOf(needed)));
    QCOMPARE(int(plan.blocksToSend), blocksOf(needed));
    QCOMPARE(plan.images, imagesOf(needed));
    if (!plan.accepted())
        QCOMPARE(plan.boardCount, 0);
    else
        QCOMPARE(plan.boardCount, isFocusMotorType(deviceType) ? 1 : 7);
}

void TestUpgradePlan::descriptorsOfThePlannedBoards()
{
    // The header texts come with any verdict; the descriptors of every board
    // in the file, needed or not, with an accepted one.
    const QByteArray file = fileOf(QStringLiteral("fw_use"), QStringLiteral("1010"),
                                   { { 2, 3 }, { 6, 1 } });
    const UpgradePlan plan = planUpgrade(reinterpret_cast<const uchar *>(file.constData()),
                                         file.size(), kMakerGimbalType, 0x04, 1);
    QVERIFY(plan.accepted());
    QCOMPARE(plan.contents.typeText, QStringLiteral("fw_use"));
    QCOMPARE(plan.contents.deviceCode, QStringLiteral("1010"));
    QCOMPARE(plan.contents.packageVersion, 1002003u);
    const UpgradePlan::Board &pit = plan.boards[2];
    QVERIFY(pit.inFile && pit.needed);
    QCOMPARE(int(pit.descriptor.blockCount()), 24);
    QCOMPARE(pit.descriptor.imageVersion, 3000002u);
    QCOMPARE(pit.descriptor.checkWord, 0xC0DE0002u);
    QCOMPARE(int(pit.descriptor.reserved), 2);
    QCOMPARE(file.mid(int(pit.descriptor.imageOffset), 6144), imageOf({ 2, 3 }));
    const UpgradePlan::Board &ffw = plan.boards[6];
    QVERIFY(ffw.inFile && !ffw.needed);
    QCOMPARE(ffw.descriptor.imageVersion, 3000006u);
    QCOMPARE(plan.images.size(), 6144);

    const UpgradePlan refused = planUpgrade(reinterpret_cast<const uchar *>(file.constData()),
                                            file.size(), kPartnerGimbalType, 0x7F, 1);
    QCOMPARE(int(refused.verdict), int(Verdict::WrongDevice));
    QCOMPARE(refused.contents.firmwareDate, QStringLiteral("20240101120000"));
    QCOMPARE(refused.contents.deviceCode, QStringLiteral("1010"));
}

QTEST_GUILESS_MAIN(TestUpgradePlan)
#include "tst_upgradeplan.moc"

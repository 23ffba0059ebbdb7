// The boot loader's command payloads and frames, byte for byte, and the
// readers of its replies.

#include "protocol/cameracmd.h"
#include "protocol/framebuilder.h"
#include "upgrade/bootloadercommands.h"

#include <QTest>

namespace {

// Wraps a payload in a message as the receiving side hands it to the readers. The first payload
// byte is the subcommand: 01 info, 02 block, 03 board finished, 04 all boards finished.
Camera_Cmd_Message_Typedef replyOf(const QByteArray &payload)
{
    Camera_Cmd_Message_Typedef msg;
    Camera_CMD_Msg_Encode(&msg, 0x00, u16(payload.size()),
                          reinterpret_cast<const u8 *>(payload.constData()));
    return msg;
}

} // namespace

// Compares against literal bytes, so that a change in a payload builder or the framing shows even
// if both sides of the program changed alike.
class TestBootloaderCommands : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void blockAddress_data();
    void blockAddress();
    void blockCommandIs268Bytes();
    void replies();
    void shortRepliesAreNotReplies();
};

void TestBootloaderCommands::frames_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");

    // A frame adds six bytes to its payload: aabb, three bytes that include the payload's length,
    // and one closing byte that varies with the content. Here the payload is the single byte 01.
    QTest::newRow("get info") << getInfoPayload() << QByteArray::fromHex("aabb0001000110");
    QTest::newRow("mode switch 1") << modeSwitchPayload(1) << QByteArray::fromHex("aabb00020000011e");
    QTest::newRow("mode switch 0") << modeSwitchPayload(0) << QByteArray::fromHex("aabb0002000000a9");
}

void TestBootloaderCommands::frames()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    QCOMPARE(buildCmdFrame(nullptr, kBootloaderCommand, payload), frame);
}

void TestBootloaderCommands::blockAddress_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<uint>("block");
    QTest::addColumn<QByteArray>("bytes");

    // Blocks are 256 bytes and fw_use starts 0x800 further on: block 3 is at 0x800 + 3 * 0x100 =
    // 0xB00, against 0x300 for fw_dev. The bytes are low byte first.
    QTest::newRow("fw_use, block 3") << "fw_use" << 3u << QByteArray::fromHex("000b0000");
    QTest::newRow("fw_dev, block 3") << "fw_dev" << 3u << QByteArray::fromHex("00030000");
    QTest::newRow("unknown type counts as fw_use") << "" << 0u << QByteArray::fromHex("00080000");
}

void TestBootloaderCommands::blockAddress()
{
    QFETCH(QString, type);
    QFETCH(uint, block);
    QFETCH(QByteArray, bytes);
    // The leading colons pick the function under test; the plain name would mean this slot.
    QCOMPARE(uint32ToBytes(::blockAddress(block, type)), bytes);
}

void TestBootloaderCommands::blockCommandIs268Bytes()
{
    QByteArray data(256, '\0');
    // Holds each byte value once and begins with zero, so a shifted copy or one that stops at a
    // zero byte is noticed.
    for (int i = 0; i < 256; ++i)
        data[i] = char(i);
    const QByteArray payload = blockPayload(2, 0xB00, data.constData());
    // Subcommand, board, four address bytes and 256 data bytes make 262; the frame's six make 268.
    QCOMPARE(payload.size(), 262);
    QCOMPARE(payload.left(6), QByteArray::fromHex("0202000b0000"));
    QCOMPARE(payload.mid(6), data);
    QCOMPARE(buildCmdFrame(nullptr, kBootloaderCommand, payload).size(), 268);

    // 1002003 is 0x0F4A13, sent as 13 4a 0f 00.
    QCOMPARE(boardFinishPayload(0, 1002003, 0), QByteArray::fromHex("0300134a0f0000000000"));
    QCOMPARE(allBoardsPayload(1002003), QByteArray::fromHex("04134a0f00"));
}

void TestBootloaderCommands::replies()
{
    // 0x5F leaves out board 5, yet the payload has seven version pairs. Board 6 is still read from
    // the seventh pair: the mask does not move the positions.
    QByteArray info = QByteArray::fromHex("015f");
    for (int k = 0; k < 7; ++k)
        info += uint32ToBytes(1000000u + u32(k)) + uint32ToBytes(2000000u + u32(k));
    BootloaderInfoReply gimbal;
    QVERIFY(readInfoReply(replyOf(info), false, &gimbal));
    QCOMPARE(gimbal.mask, u8(0x5F));
    QCOMPARE(gimbal.hardVersions[6], 1000006u);
    QCOMPARE(gimbal.softVersions[6], 2000006u);

    BootloaderInfoReply focus;
    QVERIFY(readInfoReply(replyOf(QByteArray::fromHex("0101") + uint32ToBytes(7) + uint32ToBytes(8)),
                          true, &focus));
    QCOMPARE(focus.mask, u8(1));
    QCOMPARE(focus.hardVersions[0], 7u);
    QCOMPARE(focus.softVersions[0], 8u);
    // A motor's reply holds one pair, and the entries after it stay zero.
    QCOMPARE(focus.hardVersions[1], 0u);

    BootloaderBlockReply block;
    // The four bytes between board and result play no part in what is checked. A last byte of 01
    // means accepted, 02 refused.
    QVERIFY(readBlockReply(replyOf(QByteArray::fromHex("0205aabbccdd01")), &block));
    QCOMPARE(block.boardId, u8(5));
    QVERIFY(block.accepted);
    QVERIFY(readBlockReply(replyOf(QByteArray::fromHex("0205aabbccdd02")), &block));
    QVERIFY(!block.accepted);

    BootloaderBoardFinishReply finish;
    QVERIFY(readBoardFinishReply(replyOf(QByteArray::fromHex("0305") + uint32ToBytes(2000001)
                                         + QByteArray(1, '\1')),
                                 &finish));
    QCOMPARE(finish.boardId, u8(5));
    QCOMPARE(finish.version, 2000001u);
    QVERIFY(finish.accepted);

    u32 final = 0;
    QVERIFY(readAllBoardsReply(replyOf(QByteArray::fromHex("04") + uint32ToBytes(3004005)), &final));
    QCOMPARE(formatVersionStr(final), QStringLiteral("V3.4.5"));
}

void TestBootloaderCommands::shortRepliesAreNotReplies()
{
    BootloaderBlockReply block;
    // Three bytes where the reply above has seven: the closing 01 must not be taken for the
    // result.
    QVERIFY(!readBlockReply(replyOf(QByteArray::fromHex("020501")), &block));
    BootloaderBoardFinishReply finish;
    QVERIFY(!readBoardFinishReply(replyOf(QByteArray::fromHex("0305")), &finish));
    u32 final = 0;
    QVERIFY(!readAllBoardsReply(replyOf(QByteArray::fromHex("04")), &final));
    // Another command, or the connect reply, is no boot-loader reply at all.
    Camera_Cmd_Message_Typedef other = replyOf(QByteArray::fromHex("0205aabbccdd01"));
    other.cmd = 0x14;
    QCOMPARE(bootloaderSubCommand(other), -1);
    QVERIFY(!readBlockReply(other, &block));
}

QTEST_GUILESS_MAIN(TestBootloaderCommands)
#include "tst_bootloadercommands.moc"

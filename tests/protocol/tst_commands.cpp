/*
 * Checks the command encoders and decoders against a text catalogue, against literal bytes and
 * against the frame parser. The catalogue rows and the Camera_Cmd_Encoders and Camera_Cmd_Decoders
 * tables are both turned into sets of name, command, function and length, and the sets must be
 * equal. The table-driven tests then take one entry per row: an encoder's record is packed into a
 * frame and parsed back, and a decoder is given replies of exact, longer and shorter length. The
 * other tests pin single commands and the shared encode function. No test hands a message record
 * to another, so their order does not matter.
 */
#include "framefixtures.h"

#include "protocol/cameracmd.h"
#include "protocol/commands.h"
#include "protocol/framebuilder.h"
#include "protocol/frameparser.h"

#include <QtTest>

#include <memory>
#include <set>
#include <tuple>

using namespace FrameFixtures;

namespace {

// The device's command catalogue, one row per command: id, name,
// "function: request length" and "function: reply size". Kept as text on
// purpose: commands.def is a second transcription, and the two must agree.
struct CatalogueRow
{
    // Read with base 16, which accepts the 0x prefix: "0x0A" gives 10.
    const char *cmd;
    const char *name;
    // Entries are split at semicolons, and an entry at its colon into a hexadecimal function and a
    // decimal length. "0x00: 2; 0x03: 7" is function 0 with 2 bytes and function 3 with 7. An
    // empty string means there are no entries.
    const char *encoders;
    const char *decoders;
};

// The spelling of a name is part of the comparison, so mixed case such as "Extern_Speed_cTRL" has
// to stay as it is. A codec added to or taken from the tables needs the same change here, or
// codecTablesMatchTheCatalogue fails.
const CatalogueRow kCatalogue[] = {
    { "0x00", "Connect", "0x00: 2", "0x00: 8" },
    { "0x02", "Follow", "0x00: 3; 0x03: 3; 0x04: 3", "0x00: 1; 0x03: 1; 0x04: 1" },
    { "0x03", "Extern_Angle_Ctrl", "0x00: 2; 0x03: 7", "" },
    { "0x04", "Extern_Speed_cTRL", "0x02: 3; 0x03: 8", "0x02: 1" },
    { "0x07", "Params", "0x00: 1; 0x01: 140; 0x02: 2; 0x03: 1; 0x04: 1; 0x05: 1",
      "0x00: 140; 0x01: 1; 0x02: 140; 0x03: 140; 0x04: 140; 0x05: 140" },
    { "0x08", "Power", "(no function): 2", "" },
    { "0x09", "Motor", "0x00: 3; 0x01: 3; 0x02: 3; 0x03: 3", "0x00: 2; 0x01: 2; 0x02: 2; 0x03: 2" },
    { "0x0A", "Sensor_Calib", "0x00: 1; 0x01: 1; 0x02: 1", "0x00: 1; 0x01: 1; 0x02: 1" },
    { "0x0B", "Imu_Monitor", "0x00: 2", "0x00: 2; 0x01: 86" },
    { "0x0D", "Manual_Pos", "0x00: 3; 0x01: 3", "0x00: 1; 0x01: 1" },
    { "0x0E", "Auto_Turn", "0x00: 2; 0x01: 2", "0x00: 1; 0x01: 1" },
    { "0x0F", "Inception", "0x00: 1; 0x01: 2; 0x02: 3", "0x00: 2; 0x01: 1; 0x02: 1" },
    { "0x10", "CrazyMode", "0x00: 1; 0x01: 2; 0x02: 3", "0x00: 2; 0x01: 1; 0x02: 1" },
    { "0x11", "Quick_Order", "0x00: 1; 0x01: 2; 0x02: 1", "0x00: 1; 0x01: 1; 0x02: 1" },
    { "0x13", "Timelapse_Plus",
      "0x00: 1; 0x01: 1; 0x02: 96; 0x03: 1; 0x04: 1; 0x05: 1; 0x06: 1",
      "0x07: 7; 0x08: 2; 0x09: 1; 0x0A: 1" },
    { "0x14", "Camera", "0x00: 1; 0x01: 2; 0x02: 2; 0x04: 3; 0x05: 2; 0x06: 2; 0x07: 7; 0x08: 1",
      "0x00: 2; 0x02: 2; 0x05: 3; 0x07: 7; 0x08: 7" },
    { "0x15", "Ffw", "0x01: 3; 0x09: 2; 0x0A: 2; 0x0B: 1; 0x0E: 7; 0x0F: 1; 0x10: 3",
      "0x01: 1; 0x03: 5; 0x09: 2; 0x0A: 2; 0x0B: 7; 0x0E: 7; 0x0F: 7; 0x10: 1" },
    { "0x16", "Gcu_Monitor", "0x00: 2", "0x00: 1; 0x01: 2" },
    { "0xFF", "Debug", "0xFF: 1", "" },
};

// (function name, command, function or -1, length)
typedef std::tuple<QString, int, int, int> CodecFunction;

// Cmd_ + two lower-case hex digits + _Name + _Func + the function in
// hexadecimal + _Encode or _Decode.
QString functionName(int cmd, const QString &name, int func, const char *suffix)
{
    // Padded to two digits and left in lower case: 0x0A with "Sensor_Calib" begins
    // "Cmd_0a_Sensor_Calib".
    QString text = QStringLiteral("Cmd_%1_%2").arg(cmd, 2, 16, QLatin1Char('0')).arg(name);
    // A negative function leaves the part out, as in "Cmd_08_Power_Encode". Otherwise the digits
    // are upper case and not padded, so 0x0F gives "_FuncF" and 0x10 gives "_Func10".
    if (func >= 0)
        text += QStringLiteral("_Func") + QString::number(func, 16).toUpper();
    return text + QLatin1Char('_') + QLatin1String(suffix);
}

// Parses one column of the catalogue into tuples of the same form as those built from the codec
// tables. The flag picks both the column and the name's suffix.
std::set<CodecFunction> catalogueFunctions(bool encoders)
{
    std::set<CodecFunction> functions;
    for (const CatalogueRow &row : kCatalogue) {
        const int cmd = QString::fromLatin1(row.cmd).toInt(nullptr, 16);
        const QString list = QString::fromLatin1(encoders ? row.encoders : row.decoders);
        // Skipping empty parts makes an empty column yield no entries. Without it the split would
        // return one empty entry, and parts.at(1) below would be out of range.
        for (const QString &entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            const QString function = parts.at(0).trimmed();
            // The value -1 stands for a command without a function, because 0 is a real function
            // id.
            const int func = function == QLatin1String("(no function)") ? -1 : function.toInt(nullptr, 16);
            const int length = parts.at(1).trimmed().toInt();
            // For example, "0x03: 7" in the row of command 0x03 becomes
            // Cmd_03_Extern_Angle_Ctrl_Func3_Encode, 3, 3, 7.
            functions.insert({ functionName(cmd, QString::fromLatin1(row.name), func,
                                            encoders ? "Encode" : "Decode"),
                               cmd, func, length });
        }
    }
    return functions;
}

// One line per function in the set's sorted order, so equal sets give equal text however they were
// filled. As text, the two sides can be printed by QCOMPARE when they differ.
QString listed(const std::set<CodecFunction> &functions)
{
    QStringList lines;
    for (const CodecFunction &f : functions)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(std::get<0>(f))
                     .arg(std::get<1>(f))
                     .arg(std::get<2>(f))
                     .arg(std::get<3>(f));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// it is named after, which then runs once per row.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void codecTablesMatchTheCatalogue();
    void encodersSendTheirFixedLength_data();
    void encodersSendTheirFixedLength();
    void decodersFillTheirFixedSize_data();
    void decodersFillTheirFixedSize();
    void connectCommandFrame();
    void encoderTakesTheCallersFunctionId();
    void focusMotorStateDecoderCutsAndPads();
    void connectReplyKeepsItsFunctionId();
    void encodeCoreRefusesOverlongPayload();
};

void TestCommands::codecTablesMatchTheCatalogue()
{
    std::set<CodecFunction> encoders, decoders;
    for (std::size_t i = 0; i < Camera_Cmd_Encoder_Count; ++i) {
        const Camera_Cmd_Encoder_Entry &e = Camera_Cmd_Encoders[i];
        // hasFunc decides whether func counts; without it the entry gets the same -1 that the
        // catalogue parser uses for "(no function)".
        encoders.insert({ QString::fromLatin1(e.name), e.cmd, e.hasFunc ? e.func : -1, e.length });
    }
    for (std::size_t i = 0; i < Camera_Cmd_Decoder_Count; ++i) {
        const Camera_Cmd_Decoder_Entry &d = Camera_Cmd_Decoders[i];
        decoders.insert({ QString::fromLatin1(d.name), d.cmd, d.func, d.size });
    }
    // Sets: a duplicate entry in commands.def would also show as a count.
    QCOMPARE(encoders.size(), Camera_Cmd_Encoder_Count);
    QCOMPARE(decoders.size(), Camera_Cmd_Decoder_Count);
    QCOMPARE(listed(encoders), listed(catalogueFunctions(true)));
    QCOMPARE(listed(decoders), listed(catalogueFunctions(false)));
}

void TestCommands::encodersSendTheirFixedLength_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Camera_Cmd_Encoder_Count; ++i)
        QTest::newRow(Camera_Cmd_Encoders[i].name) << int(i);
}

void TestCommands::encodersSendTheirFixedLength()
{
    QFETCH(int, index);
    const Camera_Cmd_Encoder_Entry &entry = Camera_Cmd_Encoders[index];

    // Exactly the encoder's length on the heap: a read past it shows under
    // the address sanitizer.
    const QByteArray payload = patternPayload(entry.length, index);
    std::unique_ptr<u8[]> exact(new u8[entry.length]);
    std::memcpy(exact.get(), payload.constData(), entry.length);

    Camera_Cmd_Message_Typedef msg;
    std::memset(&msg, 0xEE, sizeof msg); // leftovers of an earlier use
    entry.encode(&msg, exact.get());

    QVERIFY(isCompleteRecord(msg, entry.cmd, payload));
    // Encoding leaves func at zero even when the payload begins with another function id. The id
    // travels in the payload itself.
    QCOMPARE(msg.func, u8(0));

    // The device's parser accepts the frame and sees the same record.
    QByteArray frame = packCmdFrame(nullptr, &msg);
    QCOMPARE(frame, hostFrame(entry.cmd, payload));
    // The parser accepts only the device's second header byte, so the host's is replaced. The
    // check byte stays valid because it covers the command, length and payload but not the
    // headers.
    frame[1] = char(FRAME_HEADER2_FROM_DEVICE);
    Camera_Cmd_Parse_Status_Typedef status;
    Camera_Cmd_Message_Typedef parsed;
    Camera_Cmd_Init_Parse_Status(&status);
    for (char byte : frame)
        Camera_Cmd_Parse_Char(u8(byte), &status, &parsed);
    QCOMPARE(status.result, u32(PARSE_OK));
    QVERIFY(isCompleteRecord(parsed, entry.cmd, payload));
}

void TestCommands::decodersFillTheirFixedSize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("replyLength");

    for (std::size_t i = 0; i < Camera_Cmd_Decoder_Count; ++i) {
        const Camera_Cmd_Decoder_Entry &d = Camera_Cmd_Decoders[i];
        const QByteArray name(d.name);
        // Three replies per decoder: the exact size, four bytes more and one byte less. For a
        // decoder of size 1 the shorter reply is empty, so its whole output must be padding.
        QTest::newRow((name + " exact").constData()) << int(i) << int(d.size);
        QTest::newRow((name + " longer").constData()) << int(i) << int(d.size) + 4;
        QTest::newRow((name + " shorter").constData()) << int(i) << int(d.size) - 1;
    }
}

void TestCommands::decodersFillTheirFixedSize()
{
    QFETCH(int, index);
    QFETCH(int, replyLength);
    const Camera_Cmd_Decoder_Entry &entry = Camera_Cmd_Decoders[index];

    Camera_Cmd_Message_Typedef msg;
    const QByteArray reply = patternPayload(replyLength, index);
    Camera_CMD_Msg_Encode(&msg, entry.cmd, u16(replyLength), reinterpret_cast<const u8 *>(reply.constData()));

    // Allocated at exactly the decoder's size, so that a write past it can be caught by the
    // address sanitizer.
    std::unique_ptr<u8[]> out(new u8[entry.size]);
    // A non-zero fill, so that a byte the decoder leaves unwritten is not mistaken for its zero
    // padding.
    std::memset(out.get(), 0xEE, entry.size);
    entry.decode(&msg, out.get());

    // With a size of 8, a 12-byte reply must give its first 8 bytes, and a 7-byte reply must give
    // those 7 followed by one zero.
    const int copied = qMin(replyLength, int(entry.size));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out.get()), copied), reply.left(copied));
    for (int i = copied; i < entry.size; ++i)
        QCOMPARE(out[i], u8(0));
}

void TestCommands::connectCommandFrame()
{
    const u8 payload[Cmd_00_Connect_Func0_Encode_Length] = { 0x00, guiMode };
    Camera_Cmd_Message_Typedef msg;
    Cmd_00_Connect_Func0_Encode(&msg, payload);

    QCOMPARE(guiMode, u8(1));
    QCOMPARE(msg.cmd, u8(CMD_CONNECT));
    QCOMPARE(msg.len, u16(2));
    // The bytes under the check: command 00, length 02 00 with the low byte first, then payload 00
    // 01.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(msg.crc_data), 5),
             QByteArray::fromHex("0002000001"));
    // The low byte of the CRC over those five bytes, which is 0x5B95BC1E.
    QCOMPARE(msg.crc, u8(0x1E));
    QCOMPARE(packCmdFrame(nullptr, &msg).toHex(' '), QByteArray("aa bb 00 02 00 00 01 1e"));

    // The serial-number queries of the gimbal and the focus motor.
    const u8 gimbalQuery[] = { 0x08 }, focusQuery[] = { 0x0F };
    Cmd_14_Camera_Func8_Encode(&msg, gimbalQuery);
    QCOMPARE(packCmdFrame(nullptr, &msg).toHex(' '), QByteArray("aa bb 14 01 00 08 01"));
    Cmd_15_Ffw_FuncF_Encode(&msg, focusQuery);
    QCOMPARE(packCmdFrame(nullptr, &msg).toHex(' '), QByteArray("aa bb 15 01 00 0f dd"));
}

void TestCommands::encoderTakesTheCallersFunctionId()
{
    // The parameter dialog's save button sends function 3 through the
    // query's encoder.
    const u8 save[] = { 0x03 };
    Camera_Cmd_Message_Typedef msg;
    // The encoder sends the caller's first byte unchanged and does not put its own function number
    // there. Forcing it to 0 would turn the save request into a query.
    Cmd_07_Params_Func0_Encode(&msg, save);
    QCOMPARE(packCmdFrame(nullptr, &msg), hostFrame(CMD_PARAMS, QByteArray::fromHex("03")));
    QCOMPARE(msg.data[0], u8(0x03));
    QCOMPARE(msg.func, u8(0));
}

void TestCommands::focusMotorStateDecoderCutsAndPads()
{
    Camera_Cmd_Message_Typedef msg;
    u8 state[Cmd_15_Ffw_Func3_Decode_Size];
    QCOMPARE(sizeof state, std::size_t(5));

    const u8 two[] = { 0x03, 0x11 };
    // The decoder must take its length from the record, not from the size of the output: two bytes
    // are copied and the other three become zero.
    Camera_CMD_Msg_Encode(&msg, CMD_FFW, 2, two);
    std::memset(state, 0xEE, sizeof state);
    Cmd_15_Ffw_Func3_Decode(&msg, state);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(state), 5), QByteArray::fromHex("0311000000"));

    const u8 nine[] = { 0x03, 1, 2, 3, 4, 5, 6, 7, 8 };
    // Nine bytes are cut to the first five. The function id 0x03 counts as one of them, so four
    // data bytes remain.
    Camera_CMD_Msg_Encode(&msg, CMD_FFW, 9, nine);
    Cmd_15_Ffw_Func3_Decode(&msg, state);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(state), 5), QByteArray::fromHex("0301020304"));
}

void TestCommands::connectReplyKeepsItsFunctionId()
{
    // The first byte is the function id 0x00. All eight bytes must come out, so the reply's data
    // starts at index 1 of the decoded record.
    const QByteArray reply = QByteArray::fromHex("00011110534a0f00");
    Camera_Cmd_Message_Typedef msg;
    Camera_CMD_Msg_Encode(&msg, CMD_CONNECT, 8, reinterpret_cast<const u8 *>(reply.constData()));
    u8 record[Cmd_00_Connect_Func0_Decode_Size];
    Cmd_00_Connect_Func0_Decode(&msg, record);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(record), sizeof record), reply);
}

void TestCommands::encodeCoreRefusesOverlongPayload()
{
    // One byte more than the largest payload, so the refused call below is also given a buffer of
    // the length it claims.
    std::unique_ptr<u8[]> payload(new u8[301]());
    Camera_Cmd_Message_Typedef msg;
    QVERIFY(Camera_CMD_Msg_Encode(&msg, 0x07, 300, payload.get()));
    QCOMPARE(msg.len, u16(300));

    // Filled with junk first, so that the check below proves the refusal wiped the record and did
    // not merely leave it alone.
    std::memset(&msg, 0xEE, sizeof msg);
    QVERIFY(!Camera_CMD_Msg_Encode(&msg, 0x07, 301, payload.get()));
    QVERIFY(isCleared(msg));
}

// Runs without an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"

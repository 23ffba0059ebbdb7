/*
 * Feeds the frame parser one byte at a time and compares its state, result and count with the
 * expected step after that byte. The fixtures build the frames, frameSteps and rejectedAsHeader1
 * build the expected steps, and Parser joins a parse status with the message it fills. Further
 * tests look at the finished message, at two parsers fed in turn and at the stored fuzz seeds. A
 * result belongs to the latest byte only, so PARSE_OK has to be read before the next byte is fed.
 */
#include "framefixtures.h"

#include "protocol/cameracmd.h"
#include "protocol/frameparser.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace FrameFixtures;

namespace {

// Where the parser stands after one byte.
struct ParseStep
{
    // What the parser waits for next, except after a complete frame, where it still reads
    // WAIT_CRC.
    u32 state;
    u32 result;
    // Bytes of the current frame taken so far, with headers and check byte included; 0 after a
    // rejection.
    u16 count;

    bool operator==(const ParseStep &other) const
    {
        return state == other.state && result == other.result && count == other.count;
    }
};

QString describe(const ParseStep &step)
{
    return QStringLiteral("state %1 result %2 count %3").arg(step.state).arg(step.result).arg(step.count);
}

// The steps of a well-formed device frame with an n-byte payload, taken from
// the byte table: headers, command, length, payload, check byte.
QVector<ParseStep> frameSteps(int n)
{
    // The first five bytes are the same for any length. With n = 0 there is no payload, so the
    // length's high byte leads straight to the check byte.
    QVector<ParseStep> steps = {
        { WAIT_HEADER2, PARSE_BUSY, 1 },
        { WAIT_CMD, PARSE_BUSY, 2 },
        { WAIT_LEN_L, PARSE_BUSY, 3 },
        { WAIT_LEN_H, PARSE_BUSY, 4 },
        { n == 0 ? WAIT_CRC : WAIT_DATA, PARSE_BUSY, 5 },
    };
    // The last payload byte moves the state on to WAIT_CRC. For n = 8 the counts run from 6 to 13,
    // and the one at 13 already waits for the check byte.
    for (int k = 1; k <= n; ++k)
        steps.append({ k == n ? WAIT_CRC : WAIT_DATA, PARSE_BUSY, u16(5 + k) });
    // The state does not return to WAIT_HEADER1 on success; the next byte fed starts a new frame.
    // For n = 8 the count ends at 14, the full frame size.
    steps.append({ WAIT_CRC, PARSE_OK, u16(n + 6) });
    return steps;
}

// Expected steps for bytes that arrive between frames and are not 0xAA: they are dropped one by
// one, and the count stays 0.
QVector<ParseStep> rejectedAsHeader1(int bytes)
{
    return QVector<ParseStep>(bytes, { WAIT_HEADER1, PARSE_ERR_HEADER1, 0 });
}

// One link's parser: position and message are kept together, so several can run side by side
// without sharing anything.
class Parser
{
public:
    // Both records are set up before the first byte, since feed() reads the position left by the
    // byte before.
    Parser()
    {
        Camera_Cmd_Init_Parse_Status(&status);
        Camera_Cmd_Init_Message(&msg);
    }

    void feed(u8 byte) { Camera_Cmd_Parse_Char(byte, &status, &msg); }
    // Copies the three values, so a step stays as it was when more bytes are fed.
    ParseStep step() const { return { status.state, status.result, status.count }; }

    Camera_Cmd_Parse_Status_Typedef status;
    Camera_Cmd_Message_Typedef msg;
};

} // namespace

// Lets the step list travel as a test data column. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QVector<ParseStep>)

class TestFrameParser : public QObject
{
    Q_OBJECT

private slots:
    void followsTheByteTable_data();
    void followsTheByteTable();
    void acceptedRecordHoldsTheFrame_data();
    void acceptedRecordHoldsTheFrame();
    void startsZeroed();
    void parsersKeepTheirOwnPosition();
    void fuzzSeedsHoldTheirFrames_data();
    void fuzzSeedsHoldTheirFrames();
};

void TestFrameParser::followsTheByteTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<ParseStep>>("steps");

    const QByteArray connectReply = QByteArray::fromHex("00011110534a0f00");
    QTest::newRow("connect reply") << deviceFrame(0x00, connectReply) << frameSteps(8);
    QTest::newRow("empty payload") << deviceFrame(0x07, QByteArray()) << frameSteps(0);
    QTest::newRow("300-byte payload") << deviceFrame(0x07, patternPayload(300)) << frameSteps(300);
    // Header and check-byte values inside a payload are plain data.
    QTest::newRow("payload holding header bytes")
        << deviceFrame(0x15, QByteArray::fromHex("aaccaacc")) << frameSteps(4);

    // Ends with the length's low byte, because the length can be judged only once the high byte is
    // in. In the row below, 2d 01 is 0x012D, which is 301 and one over the limit.
    const QVector<ParseStep> upToLengthHigh = {
        { WAIT_HEADER2, PARSE_BUSY, 1 },
        { WAIT_CMD, PARSE_BUSY, 2 },
        { WAIT_LEN_L, PARSE_BUSY, 3 },
        { WAIT_LEN_H, PARSE_BUSY, 4 },
    };
    // The byte after a refused length is already a candidate header 1.
    QTest::newRow("length 301 refused")
        << QByteArray::fromHex("aacc052d01") + deviceFrame(0x07, QByteArray())
        << upToLengthHigh + QVector<ParseStep>{ { WAIT_HEADER1, PARSE_ERR_LENGTH, 0 } }
            + frameSteps(0);
    // The largest value two length bytes can hold. It must be refused at once and not start a wait
    // for 65535 bytes.
    QTest::newRow("length 65535 refused")
        << QByteArray::fromHex("aacc05ffff")
        << upToLengthHigh + QVector<ParseStep>{ { WAIT_HEADER1, PARSE_ERR_LENGTH, 0 } };

    // The second 0xAA fails as header 2 and is dropped; the 0xCC then fails
    // as header 1 and the frame is lost.
    QTest::newRow("stray 0xAA")
        << QByteArray::fromHex("aaaacc") + deviceFrame(0x00, connectReply)
        << QVector<ParseStep>{ { WAIT_HEADER2, PARSE_BUSY, 1 },
                               { WAIT_HEADER1, PARSE_ERR_HEADER2, 0 },
                               { WAIT_HEADER1, PARSE_ERR_HEADER1, 0 } }
            + frameSteps(8);
    // The host's second header byte is 0xBB, so the frame fails there. Its other six bytes contain
    // no 0xAA and are dropped singly, which makes eight steps for eight bytes.
    QTest::newRow("echo of the application's own frame")
        << hostFrame(0x00, QByteArray::fromHex("0001"))
        << QVector<ParseStep>{ { WAIT_HEADER2, PARSE_BUSY, 1 },
                               { WAIT_HEADER1, PARSE_ERR_HEADER2, 0 } }
            + rejectedAsHeader1(6);

    QByteArray corrupted = deviceFrame(0x0B, patternPayload(10));
    // Five bytes come before the payload, so this flips one bit of payload byte 7. The length is
    // untouched, so the steps differ from a good frame only at the check byte.
    corrupted[5 + 7] = char(corrupted.at(5 + 7) ^ 0x40);
    QVector<ParseStep> corruptedSteps = frameSteps(10);
    corruptedSteps.last() = { WAIT_HEADER1, PARSE_ERR_CRC, 0 };
    QTest::newRow("corrupted payload byte") << corrupted << corruptedSteps;

    QByteArray wrongCheck = deviceFrame(0x0B, patternPayload(10));
    // Here the payload is right and the check byte is off by one, which must end in the same
    // steps.
    wrongCheck[wrongCheck.size() - 1] = char(wrongCheck.at(wrongCheck.size() - 1) + 1);
    QTest::newRow("wrong check byte") << wrongCheck << corruptedSteps;

    // The second frame follows directly after PARSE_OK: the parser must start again without being
    // initialised in between.
    QTest::newRow("two frames in one read")
        << deviceFrame(0x00, connectReply) + deviceFrame(0x14, patternPayload(7))
        << frameSteps(8) + frameSteps(7);
    QTest::newRow("noise between frames")
        << deviceFrame(0x00, connectReply) + QByteArray::fromHex("01ff5500")
            + deviceFrame(0x14, patternPayload(7))
        << frameSteps(8) + rejectedAsHeader1(4) + frameSteps(7);
    // After the 0x00 the parser waits for header 1 again, so the 0xCC is refused and not paired
    // with the earlier 0xAA.
    QTest::newRow("noise after an error")
        << QByteArray::fromHex("aa00") + QByteArray::fromHex("cc")
        << QVector<ParseStep>{ { WAIT_HEADER2, PARSE_BUSY, 1 },
                               { WAIT_HEADER1, PARSE_ERR_HEADER2, 0 } }
            + rejectedAsHeader1(1);
}

void TestFrameParser::followsTheByteTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<ParseStep>, steps);
    // One expected step per byte. A mismatch stops the test here, before steps.at(i) could run out
    // of range.
    QCOMPARE(bytes.size(), steps.size());

    Parser parser;
    for (int i = 0; i < bytes.size(); ++i) {
        parser.feed(u8(bytes.at(i)));
        const ParseStep actual = parser.step();
        QVERIFY2(actual == steps.at(i),
                 qPrintable(QStringLiteral("byte %1 (0x%2): %3, expected %4")
                                .arg(i)
                                .arg(u8(bytes.at(i)), 2, 16, QLatin1Char('0'))
                                .arg(describe(actual), describe(steps.at(i)))));
        // Every rejection leaves nothing of the frame behind.
        if (actual.result != PARSE_BUSY && actual.result != PARSE_OK)
            QVERIFY2(isCleared(parser.msg), qPrintable(QStringLiteral("byte %1").arg(i)));
    }
}

void TestFrameParser::acceptedRecordHoldsTheFrame_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("func");

    QTest::newRow("connect reply") << 0x00 << QByteArray::fromHex("00011110534a0f00") << 0x00;
    // The function is the payload's first byte, 0x08 here; with an empty payload it must read 0
    // and not a leftover.
    QTest::newRow("serial number") << 0x14 << QByteArray::fromHex("081405110e1e2d") << 0x08;
    QTest::newRow("empty payload has no function") << 0x07 << QByteArray() << 0x00;
    QTest::newRow("largest payload") << 0x0B << patternPayload(300, 9) << 9 + 1;
}

void TestFrameParser::acceptedRecordHoldsTheFrame()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(int, func);

    // A longer frame first, so that leftovers of it would show.
    Parser parser;
    for (char byte : deviceFrame(0x0B, patternPayload(300, 3)))
        parser.feed(u8(byte));
    QCOMPARE(parser.status.result, u32(PARSE_OK));

    const QByteArray bytes = deviceFrame(u8(cmd), payload);
    for (char byte : bytes)
        parser.feed(u8(byte));
    QCOMPARE(parser.status.result, u32(PARSE_OK));
    // The count covers the whole frame, so an 8-byte payload gives 14.
    QCOMPARE(int(parser.status.count), bytes.size());
    QVERIFY(isCompleteRecord(parser.msg, u8(cmd), payload));
    QCOMPARE(int(parser.msg.func), func);
    QCOMPARE(parser.msg.crc, u8(bytes.back()));
}

void TestFrameParser::startsZeroed()
{
    Camera_Cmd_Parse_Status_Typedef status;
    // Filled with a non-zero pattern, so that the zeros checked below must come from the
    // initialisation.
    std::memset(&status, 0x5A, sizeof status);
    Camera_Cmd_Init_Parse_Status(&status);
    QCOMPARE(status.count, u16(0));
    QCOMPARE(status.state, u32(WAIT_HEADER1));
    QCOMPARE(status.result, u32(PARSE_BUSY));
}

void TestFrameParser::parsersKeepTheirOwnPosition()
{
    // Two links fed byte by byte in turn: each must assemble its own frame.
    const QByteArray payloadA = patternPayload(20, 1), payloadB = patternPayload(33, 5);
    const QByteArray a = deviceFrame(0x0B, payloadA), b = deviceFrame(0x07, payloadB);
    Parser first, second;
    int completeA = 0, completeB = 0;
    // The frames are 26 and 39 bytes long, so the second parser finishes alone after the first has
    // run out of bytes.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (i < a.size()) {
            first.feed(u8(a.at(i)));
            // Counted only right after a byte of this link. The result stays PARSE_OK once the
            // frame is done, so counting outside the condition would add one for each later round.
            completeA += first.status.result == PARSE_OK;
        }
        if (i < b.size()) {
            second.feed(u8(b.at(i)));
            completeB += second.status.result == PARSE_OK;
        }
    }
    QCOMPARE(completeA, 1);
    QCOMPARE(completeB, 1);
    QVERIFY(isCompleteRecord(first.msg, 0x0B, payloadA));
    QVERIFY(isCompleteRecord(second.msg, 0x07, payloadB));
}

void TestFrameParser::fuzzSeedsHoldTheirFrames_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QVector<int>>("payloadSizes");

    // Each seed is its frames' bytes, fed as noise, then the few bytes that
    // make the fuzz target read them that way. A seed whose frames no longer
    // parse would leave the fuzzer starting from nothing.
    QTest::newRow("empty payload") << "empty-payload" << QVector<int>{0};
    QTest::newRow("one byte") << "one-byte" << QVector<int>{1};
    QTest::newRow("connect reply") << "connect-reply" << QVector<int>{8};
    QTest::newRow("block reply") << "block-reply" << QVector<int>{7};
    QTest::newRow("block command size") << "block-command-size" << QVector<int>{262};
    QTest::newRow("largest payload") << "largest-payload" << QVector<int>{300};
    // An empty list means that no frame in the seed may be accepted.
    QTest::newRow("over the limit") << "over-the-limit" << QVector<int>{};
    QTest::newRow("two frames and noise") << "two-frames-and-noise" << QVector<int>{7, 5};

    // Ties the directory to the eight rows above: a seed file added without a row fails here.
    const QStringList files = QDir(QStringLiteral(ORV_FRAMEPARSER_SEEDS)).entryList(QDir::Files);
    QCOMPARE(files.size(), 8);
}

void TestFrameParser::fuzzSeedsHoldTheirFrames()
{
    QFETCH(QString, seed);
    QFETCH(QVector<int>, payloadSizes);

    QFile file(QStringLiteral(ORV_FRAMEPARSER_SEEDS) + QLatin1Char('/') + seed);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();

    Parser parser;
    QVector<int> found;
    // The whole file is fed, trailing bytes included, so those must not complete a further frame.
    // Sizes are collected in the order in which the frames finish.
    for (const char byte : bytes) {
        parser.feed(u8(byte));
        if (parser.status.result == PARSE_OK)
            found << parser.msg.len;
    }
    QCOMPARE(found, payloadSizes);
}

QTEST_APPLESS_MAIN(TestFrameParser)
#include "tst_frameparser.moc"

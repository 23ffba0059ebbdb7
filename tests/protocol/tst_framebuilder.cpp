/*
 * Checks the two ways a command becomes outgoing bytes: packing an already encoded record, and
 * building straight from a command and payload. Both must give the same frame, refuse payloads
 * over 300 bytes with a warning and an empty result, and report each finished frame through the
 * mirror's signal. Each test gets a fresh mirror from init() and loses it in cleanup(). The last
 * test covers logging, which is switched through process-wide settings.
 */
#include "framefixtures.h"

#include "protocol/cameracmd.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace FrameFixtures;

namespace {

// The size is narrowed to 16 bits, so the payload must be short enough to fit; the callers here
// pass 300 bytes at most.
Camera_Cmd_Message_Typedef encoded(u8 cmd, const QByteArray &payload)
{
    Camera_Cmd_Message_Typedef msg;
    Camera_CMD_Msg_Encode(&msg, cmd, u16(payload.size()),
                          reinterpret_cast<const u8 *>(payload.constData()));
    return msg;
}

} // namespace

class TestFrameBuilder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void workedFrames_data();
    void workedFrames();
    void packTrustsTheRecordsCheckByte();
    void refusesPayloadsOverTheLimit_data();
    void refusesPayloadsOverTheLimit();
    void packRefusesARecordOverTheLimit();
    void mirrorSeesEachFrameOnce();
    void buildWritesItsDebugLines();

private:
    Utils *m_mirror = nullptr;
};

void TestFrameBuilder::init()
{
    // Qt Test calls init() before every test and every data row. Constructing the object also
    // makes it the one getPackInstance() returns.
    m_mirror = new Utils;
}

void TestFrameBuilder::cleanup()
{
    delete m_mirror;
    m_mirror = nullptr;
}

void TestFrameBuilder::workedFrames_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");

    // Read as AA BB, command 00, length 02 00 with the low byte first, payload 00 01, check byte
    // 1E.
    QTest::newRow("connect") << 0x00 << QByteArray::fromHex("0001")
                             << QByteArray::fromHex("aabb00020000011e");
    QTest::newRow("get info") << 0x00 << QByteArray::fromHex("01")
                              << QByteArray::fromHex("aabb0001000110");
    QTest::newRow("mode switch to 0") << 0x00 << QByteArray::fromHex("0000")
                                      << QByteArray::fromHex("aabb0002000000a9");
    // With no payload the check byte follows the length directly, at offset 5.
    QTest::newRow("empty payload") << 0x07 << QByteArray()
                                   << QByteArray::fromHex("aabb070000") + char(checkByte(0x07, {}));
    // 300 is 0x012C, so this is the row whose high length byte is not zero: the length goes out as
    // 2C 01.
    const QByteArray largest = patternPayload(300);
    QTest::newRow("300-byte payload") << 0x00 << largest << hostFrame(0x00, largest);
}

void TestFrameBuilder::workedFrames()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);

    // Two headers, one command, two length bytes and one check byte make the 6; a 2-byte payload
    // gives 8. This tests the row itself before the code.
    QCOMPARE(frame.size(), payload.size() + 6);
    const Camera_Cmd_Message_Typedef msg = encoded(u8(cmd), payload);
    QCOMPARE(packCmdFrame(m_mirror, &msg), frame);
    QCOMPARE(buildCmdFrame(m_mirror, u8(cmd), payload), frame);
}

void TestFrameBuilder::packTrustsTheRecordsCheckByte()
{
    Camera_Cmd_Message_Typedef msg = encoded(0x00, QByteArray::fromHex("0001"));
    // The right check byte would be 1E. Finding 5A in the frame shows that packing copies the
    // field and does not compute it again.
    msg.crc = 0x5A;
    QCOMPARE(packCmdFrame(m_mirror, &msg), QByteArray::fromHex("aabb00020000015a"));
}

void TestFrameBuilder::refusesPayloadsOverTheLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("301") << 301;
    // Its length field would wrap to 0 and announce an empty payload.
    QTest::newRow("65536") << 65536;
}

void TestFrameBuilder::refusesPayloadsOverTheLimit()
{
    QFETCH(int, size);

    QSignalSpy spy(m_mirror, &Utils::sendCmdMessage);
    // An expected message that does not arrive fails the test, so this line also proves that the
    // refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QVERIFY(buildCmdFrame(m_mirror, 0x00, QByteArray(size, '\x01')).isEmpty());
    QCOMPARE(spy.count(), 0);
}

void TestFrameBuilder::packRefusesARecordOverTheLimit()
{
    // A record no encoder makes: crc_data cannot hold what len claims.
    Camera_Cmd_Message_Typedef msg = encoded(0x07, patternPayload(300));
    // The length is raised after encoding, so the refusal has to come from the packer's own look
    // at len.
    msg.len = 301;
    QSignalSpy spy(m_mirror, &Utils::sendCmdMessage);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QVERIFY(packCmdFrame(m_mirror, &msg).isEmpty());
    QCOMPARE(spy.count(), 0);
}

void TestFrameBuilder::mirrorSeesEachFrameOnce()
{
    QSignalSpy spy(m_mirror, &Utils::sendCmdMessage);
    const Camera_Cmd_Message_Typedef msg = encoded(0x0B, QByteArray::fromHex("0001"));

    const QByteArray packed = packCmdFrame(getPackInstance(), &msg);
    // No event loop runs between the call and this check, so the signal must have been emitted
    // before the function returned.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), packed);

    const QByteArray built = buildCmdFrame(getPackInstance(), 0x07, QByteArray::fromHex("02"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toByteArray(), built);

    // Without a mirror the frame is still made, and nobody is told.
    delete m_mirror;
    // cleanup() still runs after this test. Deleting a null pointer does nothing, while the old
    // value would be freed twice.
    m_mirror = nullptr;
    QCOMPARE(getPackInstance(), static_cast<Utils *>(nullptr));
    QCOMPARE(packCmdFrame(getPackInstance(), &msg), packed);
    QCOMPARE(buildCmdFrame(getPackInstance(), 0x07, QByteArray::fromHex("02")), built);
}

void TestFrameBuilder::buildWritesItsDebugLines()
{
    // Off by default: an upgrade builds a frame for every block.
    static QStringList lines;
    lines.clear();
    // The handler is a plain function pointer, so the lambda cannot capture; that is why the list
    // it fills is static and is cleared first.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { lines << text; });
    buildCmdFrame(m_mirror, 0x41, QByteArray::fromHex("01ff"));
    // Restored before the check, because a failing check leaves the function at once and the
    // handler would go on swallowing output.
    qInstallMessageHandler(previous);
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));

    // Filter rules hold for the whole process until they are replaced.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.protocol.frames.debug=true"));
    // The command is logged in decimal: 0x41 is 65.
    QTest::ignoreMessage(QtDebugMsg, "cmd send= 65 : HEADER1 HEADER2 CMD LEN_L LEN_H DATA CRC:");
    const QByteArray frame = hostFrame(0x41, QByteArray::fromHex("01ff"));
    QTest::ignoreMessage(QtDebugMsg, ('"' + frame.toHex() + '"').constData());
    QCOMPARE(buildCmdFrame(m_mirror, 0x41, QByteArray::fromHex("01ff")), frame);
    QLoggingCategory::setFilterRules(QString());
}

QTEST_GUILESS_MAIN(TestFrameBuilder)
#include "tst_framebuilder.moc"

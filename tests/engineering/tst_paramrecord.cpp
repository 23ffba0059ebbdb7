// The parameter record and its 60 cells against the emulated Ka420 over a
// pseudo-terminal: each cell's setting frame on the wire, the value the
// gimbal keeps as the next query reply shows it, the refusals, a short
// record, and the focus motor that knows no parameters.

#include "engineeringrig.h"
#include "recordsdatabasecase.h"

#include "engineering/paramsetting.h"
#include "engineering/paramstypedef.h"
#include "engineering/parameterswindow.h"
#include "parameterfamily.h"

#include <QSerialPort>
#include <QtTest>

#include <memory>

namespace {

// Command 0x07, a two-byte length of 1, and the payload byte 0x00. The reply filter in init()
// looks for the same command and first payload byte.
const QByteArray kQueryFrame = QByteArray::fromHex("aabb07010000a2");

// One setting's coordinates, in the order sendParamSetting() takes them. The column is the axis (0
// roll, 1 pitch, 2 yaw) in the axis table and 0 in the general table.
struct Cell {
    int table;
    int row;
    int column;
};

QList<Cell> allCells()
{
    QList<Cell> cells;
    for (const ParamRow &r : kParamRows) {
        // A general row yields one cell, an axis row one per axis: 6 general rows plus 18 axis
        // rows of 3 make the 60 cells that cellTable() expects.
        for (int a = 0; a < (r.table == AxisParamTable ? kParamAxes : 1); ++a)
            cells.append({ r.table, r.row, a });
    }
    return cells;
}

// A value for every cell that no other cell has: a shifted offset reads a
// neighbour's value and fails.
QString distinctValue(const Cell &c)
{
    // The row pointer is used unchecked, so the cell must come from kParamRows, as those of
    // allCells() do.
    const ParamRow &r = *paramRow(c.table, c.row);
    // The group index takes 0 to 3 only, so the byte formula below, which gives 200 here, would be
    // refused. The 2 also makes group 2 the one in use when everyCellReachesTheGimbal() reads
    // back.
    if (r.table == GeneralParamTable && r.row == 0)
        return QStringLiteral("2");
    // Row * 3 + column is unique within a table and the table number keeps the two apart: table 2,
    // row 4, pitch gives 213.25. A quarter is exact in binary, so the text survives the trip
    // through a float.
    if (r.kind == ParamKind::Float)
        return QString::number(c.table * 100 + c.row * 3 + c.column + 0.25, 'g', 6);
    // 4321 is 0x10E1; with two different non-zero bytes, a lost or swapped byte shows up.
    if (r.kind == ParamKind::Word)
        return QStringLiteral("4321");
    // Axis bytes run up to 100 + 17 * 3 + 2 = 153 and general ones start above 200, so they cannot
    // meet, and all stay within 255.
    return QString::number((c.table == GeneralParamTable ? 200 : 100) + c.row * 3 + c.column);
}

} // namespace

class TestParamRecord : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cellTable();
    void settingFrames_data();
    void settingFrames();
    void refusals_data();
    void refusals();
    void floatTextToBytes_data();
    void floatTextToBytes();
    void everyCellReachesTheGimbal();
    void groupCommandsActOnTheStore_data();
    void groupCommandsActOnTheStore();
    void shortRecordFillsOnlyWhatItCovers();
    void closedPortSendsNothing();
    void gimbalFaults();
    void focusMotorKnowsNoParameters();

private:
    // Sends the query and returns the record of the reply.
    Params_Typedef query();

    std::unique_ptr<EngineeringRig> m_rig;
    QList<QByteArray> m_replies; // query-reply payloads, in order
};

// Qt Test calls this before each test function and again for each data row, so no row sees
// settings or faults left by another.
void TestParamRecord::init()
{
    m_rig = std::make_unique<EngineeringRig>(database());
    m_replies.clear();
    // Connected before the device is, so a reply that arrives while connecting is recorded too.
    // For that reason query() compares counts and does not expect an empty list.
    connect(&m_rig->link.link, &ConnectSerial::receiveOneMsg, this,
            [this](Camera_Cmd_Message_Typedef msg) {
                // Other messages with command 0x07 are not records and must not end the wait in
                // query(). The length is tested first because an empty message has no function
                // byte to look at.
                if (msg.cmd == 0x07 && msg.len > 0 && msg.data[0] == 0x00)
                    m_replies << QByteArray(reinterpret_cast<const char *>(msg.data), msg.len);
            });
    m_rig->closeDelivery();
    QVERIFY(m_rig->connectDevice());
    // Connecting may exchange frames of its own. The tests count frames from zero, so both logs
    // are emptied once the link is up.
    m_rig->device.clearReceivedFrames();
    m_rig->mirrored.clear();
}

void TestParamRecord::cleanup()
{
    m_rig.reset();
}

// Writes the raw query and runs the event loop until one more reply is recorded. After three
// seconds without one it returns a default record; QVERIFY cannot be used here because it returns
// without a value. Callers notice the timeout by checking the bytes.
Params_Typedef TestParamRecord::query()
{
    const int before = m_replies.size();
    m_rig->port().write(kQueryFrame);
    if (!QTest::qWaitFor([&] { return m_replies.size() > before; }, 3000))
        return {};
    // The payload still starts with the function byte, which is not part of the record: 60 payload
    // bytes give 59 record bytes.
    return Params_Typedef::fromReplyPayload(m_replies.last());
}

void TestParamRecord::cellTable()
{
    // 60 cells covering the 139 record bytes once each, without overlap.
    QByteArray owner(Params_Typedef::kRecordLength, '\0');
    const QList<Cell> cells = allCells();
    QCOMPARE(cells.size(), 60);
    for (const Cell &c : cells) {
        const ParamRow &r = *paramRow(c.table, c.row);
        const int offset = paramCellOffset(r, c.column);
        for (int i = 0; i < paramKindSize(r.kind); ++i) {
            // The bounds check has to come before at(), which must not be called with an index
            // past the end.
            QVERIFY2(offset + i < owner.size(), r.name);
            // A byte that is already marked belongs to an earlier cell, so two cells overlap.
            QVERIFY2(owner.at(offset + i) == 0, r.name);
            owner[offset + i] = 1;
        }
    }
    // A zero left over is a record byte that no cell shows.
    QVERIFY(!owner.contains('\0'));
    // Rows count from 0, so 6 and 18 are the first numbers past the end of the two tables, and
    // there is no table 3.
    QVERIFY(!paramRow(GeneralParamTable, 6));
    QVERIFY(!paramRow(AxisParamTable, 18));
    QVERIFY(!paramRow(3, 0));
}

void TestParamRecord::settingFrames_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("wire");

    auto add = [](const char *name, int table, int row, int column, const char *text, const char *hex) {
        QTest::newRow(name) << table << row << column << QString::fromLatin1(text)
                            << QByteArray::fromHex(hex);
    };
    // The payload is row, axis, then the float in little-endian order: 2.5 is 0x40200000 and goes
    // out as 00 00 20 40.
    add("pid_speed_I pitch 2.5", 2, 1, 1, "2.5", "aabb010600010100002040" "11");
    add("inception_speed 1000", 1, 4, 0, "1000", "aabb0f030002e80345");
    add("index 2 = setParam3", 1, 0, 0, "2", "aabb0702000202" "47");
    // 1000 is 0x03E8, sent low byte first as e8 03 after the function byte 02.
    add("ahrs_k0 0.5", 1, 1, 0, "0.5", "aabb060500000000003f6b");
    add("follow_dead_angle roll 5", 2, 10, 0, "5", "aabb02030004000521");
    // From here on only the payload is spelled out and hostFrameBytes() adds the frame around it.
    // The temporary hex array lives until the call to add() ends, so the pointer into it stays
    // valid.
    add("power yaw 255", 2, 8, 2, "255",
        QByteArray(hostFrameBytes(0x08, QByteArray::fromHex("02ff")).toHex()).constData());
    add("inception_speed 65535", 1, 4, 0, "65535",
        QByteArray(hostFrameBytes(0x0F, QByteArray::fromHex("02ffff")).toHex()).constData());
    add("pid_angle_F yaw .5", 2, 7, 2, ".5",
        QByteArray(hostFrameBytes(0x01, QByteArray::fromHex("07020000003f")).toHex()).constData());
    add("crazy_mode_power 0", 1, 5, 0, "0",
        QByteArray(hostFrameBytes(0x10, QByteArray::fromHex("0200")).toHex()).constData());
    add("manual_pos_sensitivity pitch 9", 2, 17, 1, "9",
        QByteArray(hostFrameBytes(0x0D, QByteArray::fromHex("010109")).toHex()).constData());
}

void TestParamRecord::settingFrames()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QByteArray, wire);

    // An empty string means the text was accepted and the frame written. Arrival at the gimbal
    // comes later, hence the wait that follows.
    QCOMPARE(sendParamSetting(&m_rig->port(), table, row, column, text), QString());
    QVERIFY(QTest::qWaitFor([&] { return !m_rig->device.receivedFrames().isEmpty(); }, 3000));
    QCOMPARE(m_rig->device.receivedFrames().first().wire.toHex(), wire.toHex());
    // The console's mirror saw the same frame.
    QCOMPARE(m_rig->mirrored.last().toHex(), wire.toHex());
}

void TestParamRecord::refusals_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // what the refusal must name

    auto add = [](const char *name, int table, int row, int column, const QString &text,
                  const char *named) {
        QTest::newRow(name) << table << row << column << text << QString::fromUtf8(named);
    };
    // Cut to eight bits, 256 would become 0 and 260 would become 4, both valid settings the user
    // never typed.
    add("byte 256 does not wrap", 2, 8, 2, "256", "0 到 255");
    add("byte 260 does not wrap", 2, 8, 2, "260", "0 到 255");
    add("byte with a point", 1, 5, 0, "1.5", "0 到 255");
    add("byte negative", 2, 9, 0, "-1", "0 到 255");
    add("byte with a sign", 2, 9, 0, "+1", "0 到 255");
    // Twenty nines do not fit in 64 bits either, so the conversion itself overflows before any
    // range check.
    add("byte huge", 2, 9, 0, "99999999999999999999", "0 到 255");
    add("index 4 is no group", 1, 0, 0, "4", "0 到 3");
    add("inception 65536", 1, 4, 0, "65536", "0 到 65535");
    add("byte empty", 2, 9, 0, "", "0 到 255");
    add("byte with a blank", 2, 9, 0, " 1", "0 到 255");
    // U+FF11 counts as a digit in Unicode; only the ASCII digits are accepted.
    add("byte full-width digit", 2, 9, 0, QStringLiteral("\uFF11"), "0 到 255");
    // A float refusal is recognised by the sample value 2.5 that its text contains.
    add("float lone point", 2, 0, 0, ".", "2.5");
    add("float exponent", 2, 0, 0, "1e3", "2.5");
    add("float two points", 2, 0, 0, "1.2.3", "2.5");
    add("float comma", 1, 1, 0, "1,5", "2.5");
    add("float negative", 2, 4, 1, "-1", "2.5");
    add("float nan", 2, 4, 1, "nan", "2.5");
    add("float inf", 2, 4, 1, "inf", "2.5");
    // Forty nines are close to 1e40, while the largest float is about 3.4e38.
    add("float overflow", 1, 2, 0, QString(40, QLatin1Char('9')), "2.5");
    add("ext_ctrl_angle_smooth is read-only", 2, 12, 1, "5", "只能读取");
    add("no such row", 2, 18, 0, "1", "没有");
    add("no such column", 1, 0, 1, "1", "没有");
}

void TestParamRecord::refusals()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, named);

    const QString refusal = sendParamSetting(&m_rig->port(), table, row, column, text);
    QVERIFY(refusal.contains(named));
    // A refusal for a missing row or column need not name the parameter. The test on the text
    // matters for the missing column, where the row itself exists.
    if (const ParamRow *r = paramRow(table, row); r && named != QStringLiteral("没有"))
        QVERIFY2(refusal.contains(QLatin1String(r->name)), qPrintable(refusal));
    QVERIFY(m_rig->mirrored.isEmpty());
    // Proof the link is idle: a query goes out and comes back, and it is the
    // only frame the gimbal received.
    QVERIFY(!query().bytes.isEmpty());
    // Frames arrive in the order they were written, so a setting sent by mistake would have come
    // in before the query and made the count 2.
    QCOMPARE(m_rig->device.receivedFrames().size(), 1);
}

void TestParamRecord::floatTextToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused

    QTest::newRow("2.5") << "2.5" << QByteArray::fromHex("00002040");
    QTest::newRow("trailing point") << "1." << QByteArray::fromHex("0000803f");
    QTest::newRow("zero") << "0" << QByteArray::fromHex("00000000");
    // This is exactly the largest finite float, 0x7F7FFFFF, so the limit itself is still accepted.
    QTest::newRow("largest float") << "340282346638528859811704183484516925440"
                                   << QByteArray::fromHex("ffff7f7f");
    QTest::newRow("lone point") << "." << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
    // 1e39 is the first power of ten beyond the float range.
    QTest::newRow("overflow") << "1" + QString(39, QLatin1Char('0')) << QByteArray();
    QTest::newRow("word") << "abc" << QByteArray();
}

void TestParamRecord::floatTextToBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    bool ok = false;
    // The leading colons are needed: inside the class the plain name finds the test slot, which
    // hides the free function.
    QCOMPARE(::floatTextToBytes(text, &ok).toHex(), bytes.toHex());
    // An accepted text gives four bytes, even for zero, so empty bytes can stand for a refusal.
    QCOMPARE(ok, !bytes.isEmpty());
    // The telemetry window converts through the same code.
    QCOMPARE(ParametersWindow::floatTextToBytes(text).toHex(), bytes.toHex());
}

void TestParamRecord::everyCellReachesTheGimbal()
{
    const QList<Cell> cells = allCells();
    int sent = 0;
    for (const Cell &c : cells) {
        // A negative command marks the read-only row. Its three axis cells are skipped, which
        // leaves 57 of the 60 to send.
        if (paramRow(c.table, c.row)->command < 0)
            continue;
        QVERIFY2(sendParamSetting(&m_rig->port(), c.table, c.row, c.column, distinctValue(c))
                     .isEmpty(),
                 paramRow(c.table, c.row)->name);
        ++sent;
        // One at a time, as a user edits: the gimbal acknowledges each.
        QVERIFY(QTest::qWaitFor([&] { return m_rig->device.receivedFrames().size() == sent; }, 3000));
    }
    QCOMPARE(sent, 57);
    QCOMPARE(m_rig->device.ignoredFrames().size(), 0);

    const Params_Typedef params = query();
    QCOMPARE(params.bytes.size(), Params_Typedef::kRecordLength);
    EmulatedParameters &gimbal = *EmulatedParameters::of(m_rig->device);
    // Edits go to the group in use, so the index cell must have been set before the others for
    // them to show up in this record.
    QCOMPARE(gimbal.currentGroup(), 2);
    for (const Cell &c : cells) {
        const ParamRow &r = *paramRow(c.table, c.row);
        // The read-only row keeps the group's own value.
        const QString expected = r.command < 0
            ? QString::number(quint8(EmulatedParameters::defaultRecord(2).at(109 + c.column)))
            : distinctValue(c);
        QCOMPARE(params.cellText(c.table, c.row, c.column), expected);
    }
}

void TestParamRecord::groupCommandsActOnTheStore_data()
{
    QTest::addColumn<QByteArray>("command"); // payload of 0x07
    QTest::addColumn<int>("group");           // the group in use afterwards
    QTest::addColumn<bool>("edited");         // the edit of group 0 survives

    QTest::newRow("select group 3") << QByteArray::fromHex("0203") << 3 << true;
    // Written raw below, so the number reaches the gimbal and its own refusal is tested;
    // sendParamSetting() would stop a 4 before sending.
    QTest::newRow("select group 4 is refused") << QByteArray::fromHex("0204") << 0 << true;
    QTest::newRow("save") << QByteArray::fromHex("03") << 0 << true;
    QTest::newRow("reset current") << QByteArray::fromHex("04") << 0 << false;
    QTest::newRow("reset all") << QByteArray::fromHex("05") << 0 << false;
}

void TestParamRecord::groupCommandsActOnTheStore()
{
    QFETCH(QByteArray, command);
    QFETCH(int, group);
    QFETCH(bool, edited);

    QVERIFY(sendParamSetting(&m_rig->port(), AxisParamTable, 8, 0, "7").isEmpty());
    // The edit must have arrived before the group command goes out, so that a reset has something
    // to undo and a switch leaves it behind in group 0.
    QVERIFY(QTest::qWaitFor([&] { return m_rig->device.receivedFrames().size() == 1; }, 3000));
    m_rig->port().write(hostFrameBytes(0x07, command));
    QVERIFY(QTest::qWaitFor([&] { return m_rig->device.receivedFrames().size() == 2; }, 3000));

    const Params_Typedef params = query();
    QCOMPARE(params.cellText(GeneralParamTable, 0, 0), QString::number(group));
    // The edit lives in group 0 only; another group shows its own record.
    if (edited && group == 0)
        QCOMPARE(params.cellText(AxisParamTable, 8, 0), QStringLiteral("7"));
    else
        QCOMPARE(params.bytes.toHex(), EmulatedParameters::defaultRecord(group).toHex());
}

void TestParamRecord::shortRecordFillsOnlyWhatItCovers()
{
    // 60 payload bytes: the function id and record bytes 0 to 58.
    m_rig->device.faults().cutRepliesTo = 60;
    // Limits the cut to replies to command 0x07; other replies keep their length.
    m_rig->device.faults().cutCommand = 0x07;
    const Params_Typedef params = query();
    QCOMPARE(params.bytes.size(), 59);
    for (const Cell &c : allCells()) {
        const ParamRow &r = *paramRow(c.table, c.row);
        // A cell counts as covered only if its last byte is there. The yaw cell of row 4 takes
        // bytes 57 to 60, so two of its four bytes arrive, and it must read as null and not as a
        // number made from half a float.
        const bool covered = paramCellOffset(r, c.column) + paramKindSize(r.kind) <= 59;
        QCOMPARE(params.cellText(c.table, c.row, c.column).isNull(), !covered);
    }
    // pid_angle_P pitch ends at 57, yaw at 61.
    QVERIFY(!params.cellText(AxisParamTable, 4, 1).isNull());
    QVERIFY(params.cellText(AxisParamTable, 4, 2).isNull());
}

void TestParamRecord::closedPortSendsNothing()
{
    m_rig->port().close();
    QCOMPARE(sendParamSetting(&m_rig->port(), AxisParamTable, 0, 0, "1.5"),
             paramNotConnectedText());
    // A null port is a permitted argument and gives the same answer as a closed one.
    QCOMPARE(sendParamSetting(nullptr, AxisParamTable, 0, 0, "1.5"), paramNotConnectedText());
    // A bad text is named first, even with no device.
    QVERIFY(sendParamSetting(&m_rig->port(), AxisParamTable, 0, 0, "x").contains("2.5"));
    QVERIFY(m_rig->mirrored.isEmpty());
}

void TestParamRecord::gimbalFaults()
{
    EmulatedParameters &gimbal = *EmulatedParameters::of(m_rig->device);
    gimbal.faults().clampBytesTo = 100;
    // The setting is accepted although the gimbal stores 100: the return value covers the text and
    // the port, and only a new query shows what was kept.
    QVERIFY(sendParamSetting(&m_rig->port(), AxisParamTable, 8, 1, "200").isEmpty());
    QCOMPARE(query().cellText(AxisParamTable, 8, 1), QStringLiteral("100"));

    // The faults stay set until replaced, so the clamp is removed before the next one is tried.
    gimbal.faults() = {};
    gimbal.faults().ignoreSettings = true;
    const QString before = query().cellText(AxisParamTable, 0, 1);
    QVERIFY(sendParamSetting(&m_rig->port(), AxisParamTable, 0, 1, "9.5").isEmpty());
    QCOMPARE(query().cellText(AxisParamTable, 0, 1), before);
    // Had the group held 9.5 from the start, the comparison above would pass even if the setting
    // had been obeyed.
    QVERIFY(before != QStringLiteral("9.5"));
}

void TestParamRecord::focusMotorKnowsNoParameters()
{
    // Destroys the rig from init() first; plain assignment would build the new one while the old
    // one still exists. The reply filter goes with the old link, so this test reads the rig's own
    // list of delivered messages.
    cleanup();
    m_rig = std::make_unique<EngineeringRig>(database(), 18);
    QVERIFY(m_rig->connectDevice());
    m_rig->device.clearReceivedFrames();
    m_rig->port().write(kQueryFrame);
    m_rig->port().write(hostFrameBytes(0x08, QByteArray::fromHex("0001")));
    // A focus-motor command behind them proves both were handled.
    m_rig->port().write(hostFrameBytes(0x15, QByteArray::fromHex("0b")));
    QVERIFY(m_rig->waitForDelivered(0x15, 0x0b));
    // All three frames arrived, so the missing answers to 0x07 and 0x08 are the motor's silence
    // and not a loss on the line.
    QCOMPARE(m_rig->device.receivedFrames().size(), 3);
    QCOMPARE(m_rig->delivered.count(qMakePair(0x07, 0)), 0);
    QCOMPARE(m_rig->delivered.count(qMakePair(0x08, 0)), 0);
}

QTEST_MAIN(TestParamRecord)
#include "tst_paramrecord.moc"

// The serial link end to end: the real ConnectSerial with a real QSerialPort
// against the emulated device on a pseudo-terminal, a real database file in
// the private HOME and the real event loop. The link's timers are coarse, so
// every wait is a generous QTRY window, never an exact time.

#include "connectfamily.h"
#include "emulatorfixture.h"
#include "linkfixture.h"
#include "recordsdatabasecase.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// Ten detection ticks fit in this window, so a tick that comes late on a busy machine does not
// fail a test. Tests that must first sit through a connect time-out use three times this value.
constexpr int kFound = 2000;    // ms: plenty for one 200 ms detection tick
constexpr int kLost = 2000;     // ms: plenty for one 500 ms watch tick
// What the device model reports as its port while nothing is connected. unplugAndReplugRepeatedly
// compares against it to prove that the old path is not left behind.
const QString kDisconnectedPort = QStringLiteral("--.--.--");
// Host frames are the header aa bb, a command byte, a two-byte length with the low byte first, the
// payload and a check byte. Here the command is 00, the length 02 00 is 2, the payload is 00 01
// and the check byte is 1e. In countFrames and waitForFrame this frame is the pair 0x00, 0x00: the
// command and the first payload byte.
const QByteArray kConnectCommand = QByteArray::fromHex("aabb00020000011e");
const QByteArray kGimbalSerialQuery = QByteArray::fromHex("aabb1401000801");
const QByteArray kFocusSerialQuery = QByteArray::fromHex("aabb1501000fdd");

// Reduces the device's log to raw bytes in order of arrival, so that one comparison covers header,
// length, payload and check byte, as well as missing, extra or reordered frames.
QList<QByteArray> wiresOf(const EmulatorDevice &device)
{
    QList<QByteArray> wires;
    for (const EmulatorFrame &frame : device.receivedFrames())
        wires << frame.wire;
    return wires;
}

// The production row of a serial number, read through a connection of our
// own, as the records window's queries would see it.
struct ProductionRow {
    // Stays false when the file cannot be opened, the query fails or no row matches, so the caller
    // needs only this one check before it looks at the texts.
    bool found = false;
    QString version;
    QString product;
};

// Opens a second, named connection for the length of one query. The name matters: adding a
// connection under a name already in use replaces the existing one, which must not happen to the
// link's own database.
ProductionRow productionRow(const QString &serialNumber)
{
    ProductionRow row;
    {
        // The inner block ends the life of db and of the query before removeDatabase runs. Qt
        // warns that a connection is still in use, and breaks its queries, if it is removed while
        // such objects exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("link-test-reader"));
        db.setDatabaseName(QDir::home().filePath(QStringLiteral("KessarDatabase.db")));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral(
                "SELECT Version, Product FROM ProductionSNTable WHERE SNNumber = ?"));
            query.addBindValue(serialNumber);
            if (query.exec() && query.next()) {
                row.found = true;
                // The column indexes follow the order of the SELECT list, so a change there has to
                // be made here as well.
                row.version = query.value(0).toString();
                row.product = query.value(1).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("link-test-reader"));
    return row;
}

} // namespace

class TestConnectSerial : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handshake_data();
    void handshake();
    void serialNumber_data();
    void serialNumber();
    void muteFirstCandidate();
    void unplugAndReplugRepeatedly();
    void secondConnectReply_data();
    void secondConnectReply();
    void replyFaults_data();
    void replyFaults();
    void silentDeviceIsRetried();
    void shortConnectReplyIgnored();
    void halfFrameBeforeUnplug();
    void incompleteFrameIsDropped_data();
    void incompleteFrameIsDropped();
    void heldUpEventLoopKeepsSplitFrame();
    void floodFromDeviceThatStopsReading();
    void frameLinesOnlyWhenAsked_data();
    void frameLinesOnlyWhenAsked();
    void restartWhileConnected();
    void oldPortErrorSparesNewPort();
    void staysConnectedWhileIdle();
    void permissionDeniedIsSignalled();
};

void TestConnectSerial::initTestCase()
{
    qRegisterMetaType<QSerialPort::SerialPortError>();
    RecordsDatabaseCase::initTestCase();
}

void TestConnectSerial::handshake_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("type");
    // A column's type must match the QFETCH type exactly, and Qt Test stops the run on a mismatch.
    // That is why the versions below are written with a u suffix.
    QTest::addColumn<quint32>("version");
    QTest::addColumn<bool>("bootLoader");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QByteArray>("query");

    // The version number packs three parts as millions, thousands and the rest: 1002067 gives 1, 2
    // and 67, so the text is V1.2.67. Among these rows mode 1 alone means boot loader; modes 0 and
    // 2 both give false.
    QTest::newRow("Ka420 in boot loader") << 1 << 17 << 16 << 1002067u << true << "V1.2.67"
                                          << kGimbalSerialQuery;
    QTest::newRow("Ka420 normal mode") << 2 << 17 << 16 << 1000005u << false << "V1.0.5"
                                       << kGimbalSerialQuery;
    QTest::newRow("RK-M5, mode 0") << 0 << 16 << 17 << 2003004u << false << "V2.3.4"
                                   << kGimbalSerialQuery;
    QTest::newRow("LP-7C focus motor") << 2 << 2 << 18 << 1002003u << false << "V1.2.3"
                                       << kFocusSerialQuery;
    // A type the link does not know must still connect and falls back to the gimbal query. Among
    // these rows only type 18 is asked with the focus query.
    QTest::newRow("unknown type, category 0") << 2 << 0 << 99 << 0u << false << "V0.0.0"
                                              << kGimbalSerialQuery;
}

void TestConnectSerial::handshake()
{
    QFETCH(int, mode);
    QFETCH(int, category);
    QFETCH(int, type);
    QFETCH(quint32, version);
    QFETCH(bool, bootLoader);
    QFETCH(QString, versionText);
    QFETCH(QByteArray, query);

    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    device.identity().workingMode = quint8(mode);
    device.identity().category = quint8(category);
    device.identity().deviceType = quint8(type);
    device.identity().version = version;
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    QVERIFY(f.link.isDetecting());
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));
    f.signalsSeen.clear();

    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    QCOMPARE(f.signalsSeen.mid(0, 6),
             (QStringList{ "isConnect", "gimbalSerialPort", "inBootLoaderMode", "gimbalStyle",
                           "deviceType", "version" }));
    QCOMPARE(f.gimbal.gimbalSerialPort(), device.path());
    QCOMPARE(f.gimbal.inBootLoaderMode(), bootLoader);
    QCOMPARE(f.gimbal.gimbalStyle(), Utils::gimbalStyleName(uchar(category), uchar(type)));
    QCOMPARE(int(f.gimbal.deviceType()), type);
    QCOMPARE(f.gimbal.version(), versionText);
    QVERIFY(f.link.isWatching());
    QVERIFY(!f.link.isWaitingForConnectReply());
    QVERIFY(!f.link.isDetecting());
    QCOMPARE(f.runningTimers(), 1);

    // The connect command, then the serial-number query of this device type.
    QTRY_COMPARE(device.receivedFrames().size(), 2);
    QCOMPARE(wiresOf(device), (QList<QByteArray>{ kConnectCommand, query }));
}

void TestConnectSerial::serialNumber_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QString>("serialNumber"); // empty: fails the rule

    const QByteArray good = QByteArray::fromHex("1405110e1e2d");     // 20 5 17 14 30 45
    const QByteArray badDay = QByteArray::fromHex("14055f0e1e2d");   // day 95
    const QByteArray badMonth = QByteArray::fromHex("140d110e1e2d"); // month 13
    QTest::newRow("gimbal, good") << 16 << good << "CE82O6954";
    // The bytes are 18 1 31 0 59 59, with day, minute and second at their upper limits and month
    // and hour at their lower ones.
    QTest::newRow("gimbal, edge of the rule") << 17 << QByteArray::fromHex("12011f003b3b")
                                              << "AA68A4040";
    QTest::newRow("gimbal, day 95") << 16 << badDay << QString();
    QTest::newRow("gimbal, month 13") << 16 << badMonth << QString();
    // A serial number of its own: the production row keeps the product of
    // the device first recorded under a number.
    QTest::newRow("focus motor, good") << 18 << QByteArray::fromHex("2b0c01170000") << "ZL98X9999";
    QTest::newRow("focus motor, day 95") << 18 << badDay << QString();
}

void TestConnectSerial::serialNumber()
{
    QFETCH(int, type);
    QFETCH(QByteArray, date);
    QFETCH(QString, serialNumber);

    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    device.identity().deviceType = quint8(type);
    device.identity().category = type == 18 ? 2 : 17;
    device.identity().serialDate = date;
    LinkFixture f(database());
    const QString focusBefore = f.gimbal.focusSNNumber();
    f.link.startDetectDeviceTimer();
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    f.signalsSeen.clear();
    const bool focus = type == 18;
    QVERIFY(waitForFrame(device, focus ? 0x15 : 0x14, focus ? 0x0F : 0x08));

    if (serialNumber.isEmpty()) {
        // The link has handled the reply once a later receiver has it.
        QTRY_COMPARE(f.framesOf(focus ? 0x15 : 0x14), 1);
        QVERIFY(f.gimbal.snNumber().isEmpty());
        QCOMPARE(f.gimbal.focusSNNumber(), focusBefore);
        QVERIFY(!f.signalsSeen.contains(QStringLiteral("focusSNNumber")));
        QVERIFY(!f.signalsSeen.contains(QStringLiteral("snNumber")));
        return;
    }
    if (focus) {
        QTRY_COMPARE(f.gimbal.focusSNNumber(), serialNumber);
        QVERIFY(f.gimbal.snNumber().isEmpty());
    } else {
        QTRY_COMPARE(f.gimbal.snNumber(), serialNumber);
    }
    const ProductionRow row = productionRow(serialNumber);
    QVERIFY(row.found);
    QCOMPARE(row.version, f.gimbal.version());
    QCOMPARE(row.product, f.gimbal.gimbalStyle());
}

void TestConnectSerial::muteFirstCandidate()
{
    EmulatorFixture emulators;
    EmulatorDevice &mute = emulators.addDevice(QStringLiteral("mute"));
    EmulatorDevice &answering = emulators.addDevice(QStringLiteral("answering"));
    mute.faults().mute = true;
    QVERIFY(mute.plugIn(emulators.pathOf(QStringLiteral("mute"))));
    QVERIFY(answering.plugIn(emulators.pathOf(QStringLiteral("answering"))));
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();

    // The first listed port is tried first, times out, and the second one of
    // the same scan is tried next.
    QVERIFY(waitForFrame(mute, 0x00, 0x00, kFound));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), 3 * kFound);
    QCOMPARE(f.gimbal.gimbalSerialPort(), answering.path());
    QCOMPARE(countFrames(mute, 0x00, 0x00), 1);
    QCOMPARE(mute.receivedFrames().size(), 1);
}

void TestConnectSerial::unplugAndReplugRepeatedly()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    const QString path = emulators.pathOf(QStringLiteral("dev"));
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();

    // One full round first, so descriptors the libraries open once (the
    // database, the event loop's notifiers) are counted in the baseline.
    QVERIFY(device.plugIn(path));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    device.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!f.gimbal.isConnect(), kLost);
    QTRY_VERIFY_WITH_TIMEOUT(!f.port.isOpen(), kLost);
    const int descriptors = openFileDescriptorCount();

    for (int round = 0; round < 25; ++round) {
        QVERIFY(device.plugIn(path));
        QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
        QCOMPARE(f.gimbal.gimbalSerialPort(), path);
        QVERIFY(waitForFrame(device, 0x14, 0x08));
        QTRY_COMPARE(f.gimbal.snNumber(), QStringLiteral("CE82O6954"));
        device.clearReceivedFrames();

        device.unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!f.gimbal.isConnect(), kLost);
        QCOMPARE(f.gimbal.gimbalSerialPort(), kDisconnectedPort);
        QVERIFY(!f.port.isOpen());
        QVERIFY(f.link.isDetecting());
        QCOMPARE(f.runningTimers(), 1);
    }
    QCOMPARE(openFileDescriptorCount(), descriptors);
}

void TestConnectSerial::secondConnectReply_data()
{
    QTest::addColumn<bool>("joined");
    QTest::newRow("separate writes") << false;
    QTest::newRow("one write") << true;
}

void TestConnectSerial::secondConnectReply()
{
    QFETCH(bool, joined);

    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    device.faults().extraConnectReplies = 1;
    if (joined)
        device.faults().joinNextReplies = 2;
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    f.signalsSeen.clear();
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));

    // Each reply fills the model again and asks for the serial number again;
    // the watch is restarted, not doubled.
    QTRY_COMPARE_WITH_TIMEOUT(countFrames(device, 0x14, 0x08), 2, kFound);
    const QStringList identity{ "isConnect", "gimbalSerialPort", "inBootLoaderMode",
                                "gimbalStyle", "deviceType", "version" };
    QCOMPARE(f.signalsSeen.mid(0, 12), identity + identity);
    QVERIFY(f.gimbal.isConnect());
    QCOMPARE(f.runningTimers(), 1);
    QVERIFY(f.link.isWatching());
}

void TestConnectSerial::replyFaults_data()
{
    QTest::addColumn<QString>("fault");

    QTest::newRow("split over writes") << "split";
    QTest::newRow("byte by byte") << "bytes";
    QTest::newRow("noise before the frame") << "noise";
    QTest::newRow("first check byte corrupted") << "corrupt";
    QTest::newRow("delayed within the time-out") << "delay";
    QTest::newRow("serial number withheld") << "withhold";
}

void TestConnectSerial::replyFaults()
{
    QFETCH(QString, fault);

    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    EmulatorFaults &faults = device.faults();
    if (fault == QLatin1String("split")) {
        faults.splitChunkSize = 5;
        faults.splitGapMs = 20;
    } else if (fault == QLatin1String("bytes")) {
        faults.splitChunkSize = 1;
        faults.splitGapMs = 2;
    } else if (fault == QLatin1String("noise")) {
        faults.noiseBeforeFrame = QByteArray::fromHex("00ff13aa55");
    } else if (fault == QLatin1String("corrupt")) {
        faults.corruptNextReplies = 1;
    } else if (fault == QLatin1String("delay")) {
        faults.replyDelayMs = 150;
    } else if (fault == QLatin1String("withhold")) {
        faults.withholdCommand = true;
        faults.withheldCommand = 0x14;
    }
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));

    // A corrupted reply is dropped; the link times out and the retry of the
    // same port succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), 3 * kFound);
    QCOMPARE(countFrames(device, 0x00, 0x00), fault == QLatin1String("corrupt") ? 2 : 1);
    QCOMPARE(f.gimbal.version(), QStringLiteral("V1.2.67"));
    if (fault == QLatin1String("withhold")) {
        QVERIFY(waitForFrame(device, 0x14, 0x08));
        QVERIFY(f.linkHasReadAll(device));
        QVERIFY(f.gimbal.snNumber().isEmpty());
        QVERIFY(f.gimbal.isConnect());
    } else {
        QTRY_COMPARE(f.gimbal.snNumber(), QStringLiteral("CE82O6954"));
    }
}

void TestConnectSerial::silentDeviceIsRetried()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    device.faults().mute = true;
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));

    // Every attempt times out, closes the port and tries it again at the
    // next scan; one timer runs at a time and nothing counts as connected.
    QTRY_VERIFY_WITH_TIMEOUT(countFrames(device, 0x00, 0x00) >= 3, 3 * kFound);
    QVERIFY(!f.gimbal.isConnect());
    QCOMPARE(f.runningTimers(), 1);
    QCOMPARE(device.receivedFrames().size(), countFrames(device, 0x00, 0x00));
}

void TestConnectSerial::shortConnectReplyIgnored()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    device.faults().mute = true;
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    QObject::connect(&device, &EmulatorDevice::frameReceived, [&](const EmulatorFrame &frame) {
        if (frame.cmd == 0x00) {
            // An empty frame and a four-byte one of the connect command.
            device.writeRaw(deviceFrameBytes(0x00, QByteArray()));
            device.writeRaw(deviceFrameBytes(0x00, QByteArray::fromHex("00011110")));
        }
    });
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));

    QVERIFY(waitForFrame(device, 0x00, 0x00, kFound));
    // Both short replies have been handled, and whatever the link wrote in
    // answer has reached the device.
    QVERIFY(f.linkHasReadAll(device));
    QVERIFY(f.deviceHasReceivedAll(device));
    QVERIFY(f.framesOf(0x00) >= 2);
    QVERIFY(!f.gimbal.isConnect());
    QCOMPARE(f.gimbal.deviceType(), uchar(0));
    QCOMPARE(countFrames(device, 0x14, 0x08), 0);
}

void TestConnectSerial::halfFrameBeforeUnplug()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    const QString path = emulators.pathOf(QStringLiteral("dev"));
    device.faults().mute = true;
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    QVERIFY(device.plugIn(path));
    QVERIFY(waitForFrame(device, 0x00, 0x00, kFound));
    // The start of a long frame, then the cable is pulled.
    QVERIFY(device.writeRaw(QByteArray::fromHex("aacc072c0103")));
    QTRY_VERIFY(f.link.isAssemblingFrame());
    device.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!f.port.isOpen(), kLost);

    device.faults().mute = false;
    QVERIFY(device.plugIn(path));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    QCOMPARE(f.gimbal.version(), QStringLiteral("V1.2.67"));
}

void TestConnectSerial::incompleteFrameIsDropped_data()
{
    QTest::addColumn<QByteArray>("cutShort");

    QByteArray payloadStart(90, '\x5a');
    QTest::newRow("95 of 200 announced bytes")
        << QByteArray::fromHex("aacc0bc800") + payloadStart;
    QTest::newRow("both header bytes") << QByteArray::fromHex("aacc");
    QTest::newRow("header, command and one length byte") << QByteArray::fromHex("aacc0b08");
    // The next frame's first byte would be taken as the check byte.
    QTest::newRow("all but the check byte")
        << deviceFrameBytes(0x0B, QByteArray::fromHex("0102030405060708")).chopped(1);
}

void TestConnectSerial::incompleteFrameIsDropped()
{
    QFETCH(QByteArray, cutShort);

    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("dev"))));

    // The device stops in mid-frame and falls silent. Once the longest frame
    // would have arrived, the link gives the dead one up.
    QVERIFY(device.writeRaw(cutShort));
    QTRY_VERIFY(f.link.isAssemblingFrame());
    QTRY_VERIFY_WITH_TIMEOUT(!f.link.isAssemblingFrame(),
                             4 * ConnectSerial::kIncompleteFrameTimeoutMs);

    // Every frame after the silence arrives.
    QByteArray frames;
    for (int i = 0; i < 13; ++i)
        frames += deviceFrameBytes(0x0B, QByteArray(1, char(i + 1)) + QByteArray(40, char(i)));
    QVERIFY(device.writeRaw(frames));
    QTRY_COMPARE(f.framesOf(0x0B), 13);
    QVERIFY(f.gimbal.isConnect());
}

void TestConnectSerial::heldUpEventLoopKeepsSplitFrame()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("dev"))));

    // The rest of the frame comes at once, but the application is busy for
    // longer than the time-out before it looks: the bytes were there in time
    // and the frame must not be given up.
    const QByteArray frame = deviceFrameBytes(0x0B, QByteArray(200, '\x11'));
    QVERIFY(device.writeRaw(frame.left(95)));
    QTRY_VERIFY(f.link.isAssemblingFrame());
    QVERIFY(device.writeRaw(frame.mid(95)));
    QThread::msleep(3 * ConnectSerial::kIncompleteFrameTimeoutMs);
    QTRY_COMPARE(f.framesOf(0x0B), 1);
    QVERIFY(!f.link.isAssemblingFrame());
}

void TestConnectSerial::floodFromDeviceThatStopsReading()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    // Thousands of serial-number queries will reach it at the end; it need
    // not answer them.
    device.faults().withholdCommand = true;
    device.faults().withheldCommand = 0x14;
    LinkFixture f(database());
    f.link.startDetectDeviceTimer();
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    QVERIFY(waitForFrame(device, 0x14, 0x08));

    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { lines << message; });
    const auto dropLines = [] { return lines.filter(QStringLiteral("write buffer full")).size(); };

    // The device stops reading and floods connect replies; each one makes
    // the link ask for the serial number again. Once the terminal's own
    // buffer is full, the queries wait in the port until the bound.
    device.setReading(false);
    const QByteArray batch
        = deviceFrameBytes(0x00, ConnectFamily::replyPayload(device)).repeated(200);
    const qint64 bound = ConnectSerial::kMaxPendingWriteBytes;
    qint64 mostWaiting = 0;
    int batchesAfterFull = 0;
    for (int round = 0; round < 400 && batchesAfterFull < 20 && mostWaiting <= bound; ++round) {
        const int before = f.framesOf(0x00);
        if (!device.writeRaw(batch)
            || !QTest::qWaitFor([&] { return f.framesOf(0x00) == before + 200; })) {
            break;
        }
        mostWaiting = qMax(mostWaiting, f.port.bytesToWrite());
        if (dropLines() > 0)
            ++batchesAfterFull;
    }
    qInstallMessageHandler(previous);
    QVERIFY2(mostWaiting <= bound, qPrintable(QStringLiteral("%1 bytes waiting").arg(mostWaiting)));
    QVERIFY(mostWaiting > bound / 2);
    QCOMPARE(batchesAfterFull, 20);
    QCOMPARE(dropLines(), 1);
    QVERIFY(f.gimbal.isConnect());

    // Once the device reads again, the buffer drains and the link's queries
    // go out again.
    device.setReading(true);
    QTRY_COMPARE_WITH_TIMEOUT(f.port.bytesToWrite(), qint64(0), 5000);
    QVERIFY(f.deviceHasReceivedAll(device));
    device.clearReceivedFrames();
    QVERIFY(device.writeRaw(deviceFrameBytes(0x00, ConnectFamily::replyPayload(device))));
    QVERIFY(waitForFrame(device, 0x14, 0x08));
}

void TestConnectSerial::frameLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("written");

    QTest::newRow("by default") << QString() << false;
    QTest::newRow("asked for") << QStringLiteral("orv.link.frames.debug=true") << true;
}

void TestConnectSerial::frameLinesOnlyWhenAsked()
{
    QFETCH(QString, rules);
    QFETCH(bool, written);

    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("dev"))));

    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(rules);
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { lines << message; });
    QByteArray frames;
    for (int i = 0; i < 5; ++i)
        frames += deviceFrameBytes(0x0B, QByteArray(1, '\x01'));
    const bool wrote = device.writeRaw(frames);
    const bool delivered = QTest::qWaitFor([&f] { return f.framesOf(0x0B) == 5; });
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(wrote);
    QVERIFY(delivered);

    const int frameLines = lines.filter(QStringLiteral("解到串口完整的数据")).size();
    QCOMPARE(frameLines, written ? 5 : 0);
}

void TestConnectSerial::restartWhileConnected()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("dev"))));

    // Restarting the search leaves exactly the detection timer: no stale
    // watch tick may close the port the new search opens.
    f.link.startDetectDeviceTimer();
    QVERIFY(!f.gimbal.isConnect());
    QVERIFY(!f.port.isOpen());
    QCOMPARE(f.runningTimers(), 1);
    QVERIFY(f.link.isDetecting());
    f.link.startDetectDeviceTimer();
    QCOMPARE(f.runningTimers(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    device.clearReceivedFrames();
    QVERIFY(f.waitForTicks(3));
    QVERIFY(f.gimbal.isConnect());
    QCOMPARE(countFrames(device, 0x00, 0x00), 0);
}

void TestConnectSerial::oldPortErrorSparesNewPort()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("dev"))));

    // The search starts again. The old port's read error is still on its way
    // when the next detection tick opens the port anew: its queued reaction
    // must leave the new port alone.
    f.link.startDetectDeviceTimer();
    QSignalSpy closes(&f.port, &QIODevice::aboutToClose);
    bool errorSent = false;
    f.beforeListing = [&] {
        if (errorSent)
            return;
        errorSent = true;
        emit f.port.errorOccurred(QSerialPort::ReadError);
    };
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    QVERIFY(errorSent);
    QVERIFY(waitForFrame(device, 0x14, 0x08));
    QVERIFY(f.waitForTicks(2));
    QVERIFY(f.gimbal.isConnect());
    QVERIFY(f.port.isOpen());
    QCOMPARE(closes.size(), 0);
}

void TestConnectSerial::staysConnectedWhileIdle()
{
    EmulatorFixture emulators;
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QVERIFY(f.connectTo(device, emulators.pathOf(QStringLiteral("dev"))));
    f.signalsSeen.clear();

    // Several watch ticks pass; the pseudo-terminal has no lock file, and the
    // link must still know that it holds the port.
    QVERIFY(f.waitForTicks(3));
    QVERIFY(f.gimbal.isConnect());
    QVERIFY(f.signalsSeen.isEmpty());
}

void TestConnectSerial::permissionDeniedIsSignalled()
{
    // A file nobody, not even root, may open for writing.
    const QString forbidden = QStringLiteral("/proc/sys/kernel/osrelease");
    QFile probe(forbidden);
    if (!QFile::exists(forbidden) || probe.open(QIODevice::ReadWrite))
        QSKIP("no file here refuses write access");

    EmulatorFixture emulators;
    emulators.declarePath(forbidden);
    EmulatorDevice &device = emulators.addDevice(QStringLiteral("dev"));
    LinkFixture f(database());
    QSignalSpy failures(&f.link, &ConnectSerial::portOpenFailed);
    f.link.startDetectDeviceTimer();

    // Every attempt is reported with the port's own reason; how often to
    // tell the user is the receiver's business.
    QTRY_VERIFY_WITH_TIMEOUT(failures.size() >= 2, 2 * kFound);
    for (const QList<QVariant> &failure : qAsConst(failures)) {
        QCOMPARE(failure.at(0).toString(), forbidden);
        QCOMPARE(failure.at(1).value<QSerialPort::SerialPortError>(),
                 QSerialPort::PermissionError);
        QVERIFY(!failure.at(2).toString().isEmpty());
    }
    QVERIFY(!f.port.isOpen());

    // The search goes on to the next port.
    QVERIFY(device.plugIn(emulators.pathOf(QStringLiteral("dev"))));
    QTRY_VERIFY_WITH_TIMEOUT(f.gimbal.isConnect(), kFound);
    QCOMPARE(f.gimbal.gimbalSerialPort(), device.path());
}

// The link can raise message boxes, so this program runs with the full application object, unlike
// the emulator's own tests.
QTEST_MAIN(TestConnectSerial)
#include "tst_connectserial.moc"

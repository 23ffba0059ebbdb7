// The emulated device on its own, seen through a plain QSerialPort: the
// replies and faults the link's tests rely on.

#include "emulatorfixture.h"
#include "hostframeparser.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>

namespace {

// The bytes show the frame's layout: aa bb opens a host frame, 00 is the command id, 02 00 the
// payload length with its low byte first, 00 01 the payload and 1e the check byte.
const QByteArray kConnectCommand = QByteArray::fromHex("aabb00020000011e");
// Payload only, without the framing. It differs from the boot loader reply in replies_data() in
// its second byte, 02 against 01, which follows the identity's working mode.
const QByteArray kNormalModeReply = QByteArray::fromHex("00021110534a0f00");

// A reply of a command id nothing uses, sent through the device's queue of
// replies: once it has arrived, every reply queued before it has too.
constexpr quint8 kMarkerCommand = 0x7E;
// Has the same id and payload that the tests hand to sendReply(), so the two must be changed
// together.
const QByteArray kMarkerReply = deviceFrameBytes(kMarkerCommand, QByteArray(1, '\x01'));

// A port opened on the device, collecting everything it receives.
struct HostPort {
    QSerialPort port;
    QByteArray received;
    // Counts readyRead signals, not bytes, so the split fault can be told from a reply that came
    // in one piece.
    int reads = 0;

    // Only configures the port. The tests open it themselves, so that a failed open is reported at
    // their own line. The lambda captures this, so the object has to stay where it was built.
    explicit HostPort(const QString &path)
    {
        port.setPortName(path);
        port.setBaudRate(QSerialPort::Baud115200);
        QObject::connect(&port, &QSerialPort::readyRead, [this] {
            received += port.readAll();
            ++reads;
        });
    }
};

} // namespace

// Each test builds its own fixture or parser, so no state passes from one to the next. QTest runs
// a slot once for each row of its namesake ending in _data; the last two have no table and run
// once.
class TestEmulator : public QObject
{
    Q_OBJECT

private slots:
    void hostParser_data();
    void hostParser();
    void replies_data();
    void replies();
    void faults_data();
    void faults();
    void silence_data();
    void silence();
    void logsEveryFrame();
    void unplugAndReplug();
};

void TestEmulator::hostParser_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rejected");

    const QByteArray query = hostFrameBytes(0x14, QByteArray(1, 0x08));
    QByteArray badCheck = kConnectCommand;
    // Flipping the lowest bit turns the check byte 1e into 1f and leaves the rest of the frame
    // intact.
    badCheck[badCheck.size() - 1] = char(badCheck.back() ^ 0x01);
    // The length bytes 2d 01, low byte first, give 0x012D = 301, one over the limit. No payload
    // follows, so the parser has to reject on the length alone or it would swallow the query that
    // comes next.
    QByteArray overLong = QByteArray::fromHex("aabb002d01");

    QTest::newRow("one frame") << QList<QByteArray>{ kConnectCommand } << 1 << 0;
    // Eight chunks of one byte each: the parser has to keep a partial frame between calls.
    QTest::newRow("split byte by byte") << [&] {
        QList<QByteArray> bytes;
        for (char c : kConnectCommand)
            bytes << QByteArray(1, c);
        return bytes;
    }() << 1 << 0;
    QTest::newRow("two in one") << QList<QByteArray>{ kConnectCommand + query } << 2 << 0;
    // The noise holds an aa that no bb follows. Skipped bytes count neither as a frame nor as a
    // rejection.
    QTest::newRow("noise first") << QList<QByteArray>{ QByteArray::fromHex("00aaff13") + query }
                                 << 1 << 0;
    QTest::newRow("device direction ignored")
        << QList<QByteArray>{ deviceFrameBytes(0x14, QByteArray(1, 0x08)) } << 0 << 0;
    QTest::newRow("bad check, then good") << QList<QByteArray>{ badCheck, query } << 1 << 1;
    QTest::newRow("length over 300, then good") << QList<QByteArray>{ overLong, query } << 1 << 1;
}

void TestEmulator::hostParser()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, frames);
    QFETCH(int, rejected);

    // One parser takes all chunks of a row, since a frame left unfinished by one chunk continues
    // in the next.
    HostFrameParser parser;
    int parsed = 0;
    for (const QByteArray &chunk : chunks) {
        for (const EmulatorFrame &frame : parser.feed(chunk)) {
            // The recorded bytes must begin at the frame's own header, with any skipped noise left
            // out.
            QVERIFY(frame.wire.startsWith(QByteArray::fromHex("aabb")));
            ++parsed;
        }
    }
    QCOMPARE(parsed, frames);
    QCOMPARE(parser.rejectedFrames(), rejected);
}

void TestEmulator::replies_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    const QByteArray date = QByteArray::fromHex("1405110e1e2d"); // 20 5 17 14 30 45
    // Boot loader, category 17, type 16, version 1,002,067.
    QTest::newRow("connect") << 16 << kConnectCommand
                             << deviceFrameBytes(0x00, QByteArray::fromHex("00011110534a0f00"));
    // A serial reply repeats the query's payload byte, 08 here and 0f for the focus motor, and
    // then gives the six date bytes.
    QTest::newRow("gimbal serial") << 16 << QByteArray::fromHex("aabb1401000801")
                                   << deviceFrameBytes(0x14, QByteArray(1, 0x08) + date);
    QTest::newRow("focus serial") << 18 << QByteArray::fromHex("aabb1501000fdd")
                                  << deviceFrameBytes(0x15, QByteArray(1, 0x0F) + date);
    // An empty reply means that the device has to stay silent.
    QTest::newRow("gimbal ignores focus query") << 16 << QByteArray::fromHex("aabb1501000fdd")
                                                << QByteArray();
    QTest::newRow("focus ignores gimbal query") << 18 << QByteArray::fromHex("aabb1401000801")
                                                << QByteArray();
}

void TestEmulator::replies()
{
    QFETCH(int, deviceType);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);

    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("dev"));
    device.identity().workingMode = 1;
    device.identity().deviceType = quint8(deviceType);
    QVERIFY2(device.plugIn(fixture.pathOf(QStringLiteral("dev"))), qPrintable(device.errorString()));
    HostPort host(device.path());
    QVERIFY(host.port.open(QIODevice::ReadWrite));
    host.port.write(request);
    // Wait for the request before queueing the marker; otherwise the marker could overtake the
    // very reply whose absence is tested.
    QTRY_COMPARE(device.receivedFrames().size(), 1);
    if (reply.isEmpty()) {
        device.sendReply(kMarkerCommand, QByteArray(1, '\x01'));
        // Silence cannot be waited for, but the marker can. An unwanted reply would stand ahead of
        // it and break the exact comparison that follows.
        QTRY_VERIFY(host.received.endsWith(kMarkerReply));
        QCOMPARE(host.received, kMarkerReply);
    } else {
        QTRY_COMPARE(host.received, reply);
    }
}

void TestEmulator::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("minimumReads");

    const QByteArray reply = deviceFrameBytes(0x00, kNormalModeReply);
    QByteArray corrupted = reply;
    // XOR with FF inverts all eight bits, so the check byte is sure to differ from the right one.
    corrupted[corrupted.size() - 1] = char(corrupted.back() ^ 0xFF);
    // Ends in aa cc, the bytes a device frame starts with, so the noise looks like a header just
    // ahead of the real one.
    const QByteArray noise = QByteArray::fromHex("0155aacc");

    // Eight payload bytes after aa cc and the command id make at least 11 bytes, so chunks of 4
    // give three pieces or more.
    QTest::newRow("split") << "split" << reply << 3;
    QTest::newRow("noise") << "noise" << noise + reply << 1;
    QTest::newRow("corrupt") << "corrupt" << corrupted << 1;
    QTest::newRow("second connect reply") << "second" << reply + reply << 1;
    QTest::newRow("joined") << "joined" << reply + reply << 1;
    QTest::newRow("delayed") << "delayed" << reply << 1;
}

void TestEmulator::faults()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, expected);
    QFETCH(int, minimumReads);

    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("dev"));
    EmulatorFaults &faults = device.faults();
    if (fault == QLatin1String("split")) {
        faults.splitChunkSize = 4;
        faults.splitGapMs = 30;
    } else if (fault == QLatin1String("noise")) {
        faults.noiseBeforeFrame = QByteArray::fromHex("0155aacc");
    } else if (fault == QLatin1String("corrupt")) {
        faults.corruptNextReplies = 1;
    } else if (fault == QLatin1String("second")) {
        faults.extraConnectReplies = 1;
    } else if (fault == QLatin1String("joined")) {
        faults.extraConnectReplies = 1;
        faults.joinNextReplies = 2;
    } else if (fault == QLatin1String("delayed")) {
        faults.replyDelayMs = 300;
    }
    QVERIFY(device.plugIn(fixture.pathOf(QStringLiteral("dev"))));
    HostPort host(device.path());
    QVERIFY(host.port.open(QIODevice::ReadWrite));
    QElapsedTimer sinceRequest;
    // Started before the write, so the measured time cannot come out shorter than the device's
    // delay.
    sinceRequest.start();
    host.port.write(kConnectCommand);
    QTRY_COMPARE(host.received, expected);
    // The delay is a lower bound (its timer never fires early).
    if (fault == QLatin1String("delayed"))
        QVERIFY(sinceRequest.elapsed() >= faults.replyDelayMs);
    QVERIFY(host.reads >= minimumReads);
    // A one-shot fault is used up; the next reply is clean again.
    if (fault == QLatin1String("corrupt")) {
        // The buffer only grows, so the corrupted reply has to go before the second one can be
        // compared.
        host.received.clear();
        host.port.write(kConnectCommand);
        QTRY_COMPARE(host.received, deviceFrameBytes(0x00, kNormalModeReply));
    }
}

void TestEmulator::silence_data()
{
    QTest::addColumn<bool>("mute");
    QTest::addColumn<bool>("withholdSerial");
    QTest::addColumn<bool>("connectAnswered");

    QTest::newRow("mute") << true << false << false;
    QTest::newRow("serial number withheld") << false << true << true;
}

void TestEmulator::silence()
{
    QFETCH(bool, mute);
    QFETCH(bool, withholdSerial);
    QFETCH(bool, connectAnswered);

    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("dev"));
    device.faults().mute = mute;
    device.faults().withholdCommand = withholdSerial;
    device.faults().withheldCommand = 0x14;
    QVERIFY(device.plugIn(fixture.pathOf(QStringLiteral("dev"))));
    HostPort host(device.path());
    QVERIFY(host.port.open(QIODevice::ReadWrite));
    // Both requests go out in one write: the connect command, then the gimbal's serial query with
    // id 0x14, the one withheld in the second row.
    host.port.write(kConnectCommand + QByteArray::fromHex("aabb1401000801"));
    QTRY_COMPARE(device.receivedFrames().size(), 2); // heard, whether it answers or not
    // A muted device has queued nothing, so a marker written past the queue
    // comes after all it said; otherwise the marker joins the queue's end.
    if (mute)
        QVERIFY(device.writeRaw(kMarkerReply));
    else
        device.sendReply(kMarkerCommand, QByteArray(1, '\x01'));
    QTRY_VERIFY(host.received.endsWith(kMarkerReply));
    // The marker itself starts with aa cc 7e, so for a muted device this prefix test is false.
    QCOMPARE(host.received.startsWith(QByteArray::fromHex("aacc00")), connectAnswered);
    QVERIFY(!host.received.contains(QByteArray::fromHex("aacc14")));
}

void TestEmulator::logsEveryFrame()
{
    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("dev"));
    QVERIFY(device.plugIn(fixture.pathOf(QStringLiteral("dev"))));
    QSignalSpy spy(&device, &EmulatorDevice::frameReceived);
    HostPort host(device.path());
    QVERIFY(host.port.open(QIODevice::ReadWrite));
    const QByteArray unknown = hostFrameBytes(0x42, QByteArray::fromHex("0102"));
    // The stray ff 00 must stay out of the log, while the frame with the unknown id 0x42 must
    // appear in it.
    host.port.write(QByteArray::fromHex("ff00") + kConnectCommand + unknown);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(device.receivedFrames().at(0).wire, kConnectCommand);
    QCOMPARE(device.receivedFrames().at(1).wire, unknown);
    QCOMPARE(device.receivedFrames().at(1).cmd, quint8(0x42));
    // The payload is 01 02, and function() gives its first byte.
    QCOMPARE(device.receivedFrames().at(1).function(), quint8(0x01));
    device.clearReceivedFrames();
    QVERIFY(device.receivedFrames().isEmpty());
}

void TestEmulator::unplugAndReplug()
{
    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("dev"));
    const QString path = fixture.pathOf(QStringLiteral("dev"));
    // Taken before the first plugIn(), so the count at the end has to match it exactly. Over five
    // rounds even one descriptor lost per round adds up.
    const int descriptorsBefore = openFileDescriptorCount();
    for (int round = 0; round < 5; ++round) {
        QVERIFY(device.plugIn(path));
        QVERIFY(QFileInfo(path).isSymLink());
        // Opened through the link itself, where the other tests use device.path().
        HostPort host(path);
        QVERIFY(host.port.open(QIODevice::ReadWrite));
        bool farEndGone = false;
        QObject::connect(&host.port, &QSerialPort::errorOccurred,
                         [&farEndGone](QSerialPort::SerialPortError error) {
                             // The flag latches, so a later signal with another error code cannot
                             // clear it.
                             farEndGone = farEndGone || error == QSerialPort::ReadError
                                 || error == QSerialPort::ResourceError;
                         });
        host.port.write(kConnectCommand);
        QTRY_VERIFY(!host.received.isEmpty());
        device.unplug();
        QVERIFY(!QFileInfo::exists(path));
        // exists() follows links and is false for a dangling one as well, so only this check shows
        // that the link itself was removed.
        QVERIFY(!QFileInfo(path).isSymLink());
        // The far end is gone: the port reports it.
        QTRY_VERIFY(farEndGone);
        // Gives the host's descriptor back before the next round and before the final count.
        host.port.close();
    }
    QCOMPARE(openFileDescriptorCount(), descriptorsBefore);
}

// A core application without a GUI is enough: the port's signals and the QTRY macros need only an
// event loop.
QTEST_GUILESS_MAIN(TestEmulator)
#include "tst_emulator.moc"

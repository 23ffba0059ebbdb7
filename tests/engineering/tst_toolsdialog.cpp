// The command console against the emulated Ka420 over a pseudo-terminal:
// typed hexadecimal to wire bytes or a refusal, the frame log and its
// filters, the device's messages, the check-byte calculator, saving either
// log, and the line cap. Lines are shown in batches a little after their
// frames: the tests wait for the text, or for no line to be pending.

#include "engineeringrig.h"
#include "recordsdatabasecase.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "devicemessagesource.h"
#include "dialogscript.h"
#include "emulatorframe.h"
#include "engineering/consoletext.h"
#include "engineering/toolsdialog.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"
#include "pseudoterminal.h"
#include "receivedframe.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

using Kind = OrvDialogs::Kind;

// The milliseconds are not zero on purpose: log lines show them as 12:00:00.250, while names of
// saved files stop at the second.
const QDateTime kNow(QDate(2027, 1, 1), QTime(12, 0, 0, 250));

// Gives a null string when the file cannot be opened. Compared with some expected text, a missing
// file therefore fails just as an empty one does.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The prefix of a log line, for example "12:00:00.250 : " for kNow.
QString stamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("hh:mm:ss.zzz : "));
}

} // namespace

// Lines enter the console by two routes. Every frame made with buildCmdFrame() is logged as sent,
// even if nobody writes it to the port, and receiveMsg() logs received frames and, for cmd 0xFF,
// the device's messages. Some tests go through the emulated device; others call these two directly
// to control when lines are pending.
class TestToolsDialog : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedFrames_data();
    void typedFrames();
    void closedPort();
    void frameLogAndFilters();
    void deviceMessages_data();
    void deviceMessages();
    void emulatedMessageSource();
    void calculator_data();
    void calculator();
    void savesEitherLog_data();
    void savesEitherLog();
    void cancelledFolderDoesNothing();
    void unwritableFolderSaysSo();
    void failedWriteIsReported();
    void lineCapDropsTheOldest_data();
    void lineCapDropsTheOldest();
    void burstKeepsOrderAndWhatHeldAtDelivery();
    void clearDropsPendingLines_data();
    void clearDropsPendingLines();
    void saveIncludesPendingLines_data();
    void saveIncludesPendingLines();
    void portThatNeverDrainsDoesNotHoldTheLog();

private:
    // The frame log is textBrowser and the message log is textBrowser_debug_msg. A name missing
    // from the form gives null.
    QTextBrowser *log(const char *name) const
    {
        return m_dialog->findChild<QTextBrowser *>(QLatin1String(name));
    }
    // The text is set as a whole and not typed key by key: a Tab key would move the focus, while
    // one of the rows needs a tab character in the line.
    void type(const QString &text) { m_dialog->findChild<QLineEdit *>("lineEdit_wirte_crc_msg")->setText(text); }
    void press(const char *name)
    {
        // Looked up as QAbstractButton so that push buttons and check boxes both work. On a check
        // box a second press undoes the first.
        QTest::mouseClick(m_dialog->findChild<QAbstractButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    // Sends `payload` as a device message and waits for the link to deliver it.
    bool deviceSays(const QByteArray &payload);
    // Waits until every line handed to the console is shown.
    bool allShown() const
    {
        // Zero pending lines also holds before a frame has arrived, so callers first wait for its
        // delivery and only then for this.
        return QTest::qWaitFor([this] { return m_dialog->pendingLineCount() == 0; }, 3000);
    }

    // Has to outlive the dialog, which uses its port; members are destroyed in reverse order.
    std::unique_ptr<EngineeringRig> m_rig;
    std::unique_ptr<ToolsDialog> m_dialog;
};

// Builds a fresh rig and console for every data row, then connects the device and removes all
// traces of the connection.
void TestToolsDialog::init()
{
    m_rig = std::make_unique<EngineeringRig>(database());
    // The callback does nothing here; the tests read refusals from lastToast().
    m_dialog = std::make_unique<ToolsDialog>(&m_rig->port(), [](const QString &) {});
    // A fixed clock lets whole lines and file names be compared as literal text.
    m_dialog->setClock([] { return kNow; });
    connect(&m_rig->link.link, &ConnectSerial::receiveOneMsg, m_dialog.get(),
            &ToolsDialog::receiveMsg);
    m_rig->closeDelivery();
    QVERIFY(m_rig->connectDevice());
    // Connecting causes traffic of its own, so the device's frames, the mirror and the frame log
    // are emptied last. Each test then starts from nothing.
    m_rig->device.clearReceivedFrames();
    m_rig->mirrored.clear();
    press("clearAllDatas");
}

void TestToolsDialog::cleanup()
{
    m_dialog.reset();
    m_rig.reset();
    // Undoes the cap of 100 stored by lineCapDropsTheOldest(), so that the next console is not
    // built with it.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::ConsoleLineCap), QVariant());
}

bool TestToolsDialog::deviceSays(const QByteArray &payload)
{
    // Deliveries are recorded as pairs of command and first byte, with -1 for an empty payload.
    // The cast to quint8 matters: byte 0xFF held in a signed char would become -1 and look like an
    // empty payload. The count taken before sending makes the wait ask for one more than was
    // already there.
    const int seen = m_rig->delivered.count(qMakePair(0xFF, payload.isEmpty() ? -1 : int(quint8(payload.at(0)))));
    m_rig->device.sendReply(0xFF, payload);
    return m_rig->waitForDelivered(0xFF, payload.isEmpty() ? -1 : int(quint8(payload.at(0))), seen);
}

void TestToolsDialog::typedFrames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("wire");  // empty: refused
    QTest::addColumn<QString>("refusal"); // a part of the toast

    // Command 00, length 02 00, payload 00 01 and the check byte 1e. The first three rows type
    // this frame in different ways, without the check byte.
    const QByteArray connect = QByteArray::fromHex("aabb00020000011e");
    QTest::newRow("blanks") << "00 02 00 00 01" << connect << QString();
    QTest::newRow("lower-case header") << "aabb0002000001" << connect << QString();
    QTest::newRow("leading and trailing blanks") << "  0002000001  " << connect << QString();
    // The typed length is FF 00, but two payload bytes follow, so 02 00 is sent.
    QTest::newRow("typed length replaced") << "0BFF000001"
                                           << QByteArray::fromHex("aabb0b020000018f") << QString();
    // The leading AABB is dropped and a header is added again on sending. The second AABB is
    // payload and stays, which makes the payload the three bytes 02 AA BB.
    QTest::newRow("only the leading header goes")
        << "AABB0A030002AABB" << hostFrameBytes(0x0A, QByteArray::fromHex("02aabb")) << QString();
    // 600 digits are 300 bytes, the largest payload accepted. The row after it adds one byte and
    // is refused.
    QTest::newRow("300-byte payload")
        << "30 0000" + QString(600, QLatin1Char('5'))
        << hostFrameBytes(0x30, QByteArray(300, char(0x55))) << QString();
    QTest::newRow("301-byte payload")
        << "30 0000" + QString(602, QLatin1Char('5')) << QByteArray()
        << QStringLiteral("数据最多 300 字节，现有 301 字节");
    // Once the header is dropped only 01 and 02 remain, and the message counts just those.
    QTest::newRow("header and two bytes") << "AABB0102" << QByteArray()
                                          << QStringLiteral("现有 2 个");
    // A command and a length with no payload are not enough to send.
    QTest::newRow("three bytes") << "0B0000" << QByteArray() << QStringLiteral("现有 3 个");
    // Positions in the message start at 1, so the G after the first 0 is character 2.
    QTest::newRow("not hex") << "0G02000001" << QByteArray()
                             << QStringLiteral("第 2 个字符 'G'");
    QTest::newRow("odd count") << "0002000" << QByteArray() << QStringLiteral("7 个十六进制数字");
    // Qt's number parsing accepts a plus sign, and in base 16 an 0x prefix as well. This row and
    // the last one make sure the console checks the characters itself.
    QTest::newRow("sign") << "+0002000001" << QByteArray() << QStringLiteral("第 1 个字符 '+'");
    // Blanks are skipped but a tab is not. The message names it in words, as a quoted tab could
    // not be seen.
    QTest::newRow("tab") << "00\t02000001" << QByteArray() << QStringLiteral("第 3 个字符 制表符");
    QTest::newRow("0x prefix") << "0x0002000001" << QByteArray()
                               << QStringLiteral("第 2 个字符 'x'");
}

void TestToolsDialog::typedFrames()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, wire);
    QFETCH(QString, refusal);

    type(typed);
    press("pushButton_send_any_msg");
    // The text stays for the next try.
    QCOMPARE(m_dialog->findChild<QLineEdit *>("lineEdit_wirte_crc_msg")->text(), typed);
    // A refusal happens within the click, so the toast and the empty mirror can be checked without
    // waiting.
    if (wire.isEmpty()) {
        QVERIFY2(m_dialog->lastToast().contains(refusal), qPrintable(m_dialog->lastToast()));
        QVERIFY(m_rig->mirrored.isEmpty());
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return !m_rig->device.receivedFrames().isEmpty(); }, 3000));
    QCOMPARE(m_rig->device.receivedFrames().first().wire.toHex(), wire.toHex());
    // Retried because lines are shown in batches, and compared at the start only because the
    // device's reply may follow.
    QTRY_VERIFY(log("textBrowser")->toPlainText().startsWith(
        QStringLiteral("12:00:00.250 : 发= ") + QString::fromLatin1(wire.toHex().toUpper())));
}

void TestToolsDialog::closedPort()
{
    m_rig->port().close();
    type(QStringLiteral("0002000001"));
    press("pushButton_send_any_msg");
    QVERIFY(m_dialog->lastToast().contains(QStringLiteral("设备未连接")));
    QVERIFY(m_rig->mirrored.isEmpty());
    // A frame another window builds meanwhile is logged as not sent.
    buildCmdFrame(getPackInstance(), 0x07, QByteArray(1, '\0'));
    // Building the frame is enough to have it logged. The note at its end comes from the state of
    // the port, which was closed above.
    QTRY_VERIFY(log("textBrowser")->toPlainText().contains(
        QStringLiteral("发= AABB07010000A2 （未发送：设备未连接）")));
}

void TestToolsDialog::frameLogAndFilters()
{
    QTextBrowser *frames = log("textBrowser");
    const QByteArray query = QByteArray::fromHex("aabb07010000a2");
    m_rig->port().write(buildCmdFrame(getPackInstance(), 0x07, QByteArray(1, '\0')));
    // Delivery comes first, then the wait for pending lines. In the other order the queue could be
    // empty before the reply had arrived.
    QVERIFY(m_rig->waitForDelivered(0x07, 0x00));
    QVERIFY(allShown());
    QStringList lines = frames->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("12:00:00.250 : 发= AABB07010000A2"));
    // Received frames begin with AACC. Here 07 is the command, 8C 00 the length 140 and the last
    // 00 the first byte of the record.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("12:00:00.250 : 收= AACC078C0000")));
    // Both colours have to occur in the log; the check does not tie either of them to a direction.
    QVERIFY(frames->toHtml().contains(QStringLiteral("#ff1919")));
    QVERIFY(frames->toHtml().contains(QStringLiteral("#1919ff")));

    // Heartbeat hidden: received 0x0B frames go, sent ones stay.
    press("clearAllDatas");
    press("checkBox_prevent_heart_beat");
    m_rig->port().write(buildCmdFrame(getPackInstance(), 0x0B, QByteArray::fromHex("0001")));
    QVERIFY(m_rig->waitForDelivered(0x0B, 0x01));
    m_rig->monitor().stop();
    QVERIFY(allShown());
    QVERIFY(!frames->toPlainText().contains(QStringLiteral("收= AACC0B")));
    QVERIFY(frames->toPlainText().contains(QStringLiteral("发= AABB0B")));
    // A second click clears the filter again for the next step.
    press("checkBox_prevent_heart_beat");

    // Sent and received hidden.
    press("clearAllDatas");
    press("checkBox_prevent_send");
    press("checkBox_prevent_receive");
    // A reply with this command and function was already delivered earlier in the test. Without
    // the count the wait would be satisfied by that one, and the log would be checked too early.
    const int seen = m_rig->delivered.count(qMakePair(0x07, 0x00));
    m_rig->port().write(buildCmdFrame(getPackInstance(), 0x07, QByteArray(1, '\0')));
    QVERIFY(m_rig->waitForDelivered(0x07, 0x00, seen));
    QVERIFY(allShown());
    QCOMPARE(frames->toPlainText(), QString());
    // Device messages are shown whatever the filters.
    QVERIFY(deviceSays(QByteArray("\x02Hi", 3)));
    QTRY_COMPARE(log("textBrowser_debug_msg")->toPlainText(),
                 QStringLiteral("12:00:00.250 : INFO:Hi"));
    Q_UNUSED(query);
}

// The first payload byte is the level: 0 is an error, 1 a warning and 2 information; 5 or 7, for
// example, is shown by its number. Lengths are given explicitly because a payload may contain a
// zero byte, which would end a C string.
void TestToolsDialog::deviceMessages_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("line"); // null: no line
    QTest::addColumn<QString>("colour");

    QTest::newRow("info") << QByteArray("\x02Hello", 6) << "INFO:Hello" << "#55ff00";
    QTest::newRow("error with markup") << QByteArray("\x00<b>x&y</b>", 11)
                                       << "ERROR:<b>x&y</b>" << "#ff3333";
    // The literal is split because a hex escape takes as many digits as follow: written together,
    // \x01 and the letter a would become \x1a. Bytes outside printable ASCII are shown as \x and
    // two digits, so the line feed inside does not break the line.
    QTest::newRow("warning with high and control bytes")
        << QByteArray("\x01" "a\x80\xff\x0a" "b", 6) << "WARN:a\\x80\\xFF\\x0Ab" << "#d6c540";
    QTest::newRow("unknown level") << QByteArray("\x07up", 3) << "LEVEL 7:up" << "#c8c8c8";
    // A level without text still gives a line, unlike the empty payload in the next row.
    QTest::newRow("level alone") << QByteArray("\x02", 1) << "INFO:" << "#55ff00";
    QTest::newRow("empty payload") << QByteArray() << QString() << QString();
    // A lone 0xFF is not treated as a level, so no "LEVEL 255" line appears.
    QTest::newRow("ageing test") << QByteArray("\xff", 1) << QString() << QString();
}

void TestToolsDialog::deviceMessages()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, line);
    QFETCH(QString, colour);

    QTextBrowser *messages = log("textBrowser_debug_msg");
    QVERIFY(deviceSays(payload));
    // A marker behind it proves the first was handled.
    QVERIFY(deviceSays(QByteArray("\x02marker", 7)));
    QVERIFY(allShown());
    QStringList lines = messages->toPlainText().split(QLatin1Char('\n'));
    // Takes the marker off, so that what is left came from the payload under test.
    QCOMPARE(lines.takeLast(), QStringLiteral("12:00:00.250 : INFO:marker"));
    if (line.isNull()) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(lines, QStringList { QStringLiteral("12:00:00.250 : ") + line });
    QVERIFY(messages->toHtml().contains(colour));
    // Shown as text: no markup of the device's becomes formatting.
    QVERIFY(!messages->toHtml().contains(QStringLiteral("<b>")));
    // Every frame is logged too.
    QVERIFY(log("textBrowser")->toPlainText().contains(QStringLiteral("收= AACCFF")));
}

// Sends the source's samples once around and then an end marker. The list below thus fixes the
// text, the level and the order of every line.
void TestToolsDialog::emulatedMessageSource()
{
    DeviceMessageSource source(m_rig->device);
    const int samples = DeviceMessageSource::sampleMessages().size();
    for (int i = 0; i < samples; ++i)
        source.sendNext();
    // Messages are shown in order, so once this one appears the samples before it have been
    // handled.
    source.send(2, "end");
    QTRY_VERIFY(log("textBrowser_debug_msg")->toPlainText().endsWith(QStringLiteral("INFO:end")));
    // The carriage return and line feed at the end of the temperature message are shown as
    // escapes. That is why splitting at line breaks gives exactly one entry per message.
    QCOMPARE(log("textBrowser_debug_msg")->toPlainText().split(QLatin1Char('\n')),
             QStringList({ QStringLiteral("12:00:00.250 : INFO:IMU ready, 1000 Hz"),
                           QStringLiteral("12:00:00.250 : WARN:battery low: 3.41 V"),
                           QStringLiteral("12:00:00.250 : ERROR:motor <yaw> & stall"),
                           QStringLiteral("12:00:00.250 : LEVEL 5:level five"),
                           QStringLiteral("12:00:00.250 : INFO:temp \\xB0C\\x0D\\x0A"),
                           QStringLiteral("12:00:00.250 : INFO:end") }));
}

void TestToolsDialog::calculator_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result"); // empty: cleared with a reason
    QTest::addColumn<QString>("reason");

    // A check byte below 0x10 is shown as one digit, without a leading zero.
    QTest::newRow("no leading zero") << "14 01 00 08" << "1" << QString();
    QTest::newRow("two digits") << "15 01 00 0F" << "DD" << QString();
    // The same digits as in typedFrames_data(), where the frame sent ends in 1e: calculator and
    // sending have to agree.
    QTest::newRow("same as sending") << "00 02 00 00 01" << "1E" << QString();
    QTest::newRow("header stripped") << "AABB 0002000001" << "1E" << QString();
    QTest::newRow("three digits") << "123" << QString() << QStringLiteral("3 个十六进制数字");
    QTest::newRow("not hex") << "0G" << QString() << QStringLiteral("第 2 个字符 'G'");
    // Nothing is left to calculate once the header has been dropped.
    QTest::newRow("header only") << "AABB" << QString() << QStringLiteral("输入数据不合法");
}

void TestToolsDialog::calculator()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, reason);

    auto *out = m_dialog->findChild<QLineEdit *>("lineEdit_crc_result");
    // Old text in the result field proves that a refused input clears it and does not leave an
    // earlier result standing.
    out->setText(QStringLiteral("stale"));
    type(typed);
    press("pushButton_calculate_crc");
    QCOMPARE(out->text(), result);
    if (result.isEmpty())
        QVERIFY2(m_dialog->lastToast().contains(reason), qPrintable(m_dialog->lastToast()));
    // Calculating must not send anything, whether or not the input was accepted.
    QVERIFY(m_rig->mirrored.isEmpty());
}

void TestToolsDialog::savesEitherLog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("logName");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("frames") << "saveAllDatas" << "textBrowser" << "OrvLogs-";
    QTest::newRow("messages") << "save_msg_pushbutton" << "textBrowser_debug_msg" << "OrvMSG-";
}

void TestToolsDialog::savesEitherLog()
{
    QFETCH(QString, button);
    QFETCH(QString, logName);
    QFETCH(QString, prefix);

    QTemporaryDir dir;
    // Neither directory exists yet, so saving has to create both levels.
    const QString folder = dir.filePath(QStringLiteral("new/logs")); // made when missing
    QVERIFY(deviceSays(QByteArray("\x02中 is \xe4", 6)));
    QVERIFY(allShown());
    // Read after the last line is shown, as this text is compared with the file below.
    const QString text = log(logName.toLatin1().constData())->toPlainText();
    QVERIFY(!text.isEmpty());

    DialogScript dialogs;
    // One answer for each of the two presses; every save asks for the folder again.
    dialogs.expect(Kind::ExistingDirectory, QString(), DialogScript::accepted(folder))
        .expect(Kind::ExistingDirectory, QString(), DialogScript::accepted(folder));
    press(button.toLatin1().constData());
    press(button.toLatin1().constData());
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(dialogs.shown().first().initialText, QStringLiteral("/home"));

    const QStringList files = QDir(folder).entryList(QDir::Files);
    // The clock stands still, so both saves produce the same name and only one file may exist.
    QCOMPARE(files, QStringList { prefix + QStringLiteral("2027-01-01 12-00-00.txt") });
    // Two saves in the same second: appended, each ending with a line break.
    QCOMPARE(readFile(QDir(folder).filePath(files.first())), text + "\n" + text + "\n");
}

void TestToolsDialog::cancelledFolderDoesNothing()
{
    QVERIFY(deviceSays(QByteArray("\x02x", 2)));
    DialogScript dialogs;
    dialogs.expect(Kind::ExistingDirectory, QString(), DialogScript::cancelled());
    press("save_msg_pushbutton");
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(flushPostedEvents());
    // A cancelled dialog yields an empty folder. Joined with the file name without a check, that
    // would give a path in the root directory, so this is where a wrong save would turn up.
    QVERIFY(!QFile::exists(QStringLiteral("/OrvMSG-2027-01-01 12-00-00.txt")));
}

void TestToolsDialog::unwritableFolderSaysSo()
{
    QVERIFY(deviceSays(QByteArray("\x02x", 2)));
    QVERIFY(allShown());
    const QString before = log("textBrowser_debug_msg")->toPlainText();
    DialogScript dialogs;
    dialogs.expect(Kind::ExistingDirectory, QString(),
                   DialogScript::accepted(QStringLiteral("/proc/orv-no-such-folder")))
        .expect(Kind::Warning, QStringLiteral("保存失败，请联系开发人员"));
    // Announced before the click that causes it. Besides keeping the warning out of the output,
    // this makes the test fail if the warning is not logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("console log not saved"));
    press("save_msg_pushbutton");
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(dialogs.shown().last().title, QStringLiteral("错误"));
    // A failed save leaves the log as it was, so the user can try another folder.
    QCOMPARE(log("textBrowser_debug_msg")->toPlainText(), before);
}

void TestToolsDialog::failedWriteIsReported()
{
    // /dev/full opens, then refuses every byte.
    QString error;
    // Small writes are buffered, so the refusal may show only when the data is flushed. A check of
    // opening alone would report success here.
    QVERIFY(!ConsoleText::appendLogFile(QStringLiteral("/dev/full"), QStringLiteral("x"), &error));
    QVERIFY(!error.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    // This text already ends in a line break and gets no second one; the "b" after it has none and
    // gets one. The file therefore reads "a\nb\n".
    QVERIFY(ConsoleText::appendLogFile(path, QStringLiteral("a\n"), &error));
    QVERIFY(ConsoleText::appendLogFile(path, QStringLiteral("b"), &error));
    QCOMPARE(readFile(path), QStringLiteral("a\nb\n"));
}

void TestToolsDialog::lineCapDropsTheOldest_data()
{
    QTest::addColumn<int>("linesPerRound");
    // All at once, as when the event loop was held up: the batch is larger
    // than the cap. Then many batches, each trimming a little.
    QTest::newRow("one burst") << 1000;
    QTest::newRow("small batches") << 30;
}

void TestToolsDialog::lineCapDropsTheOldest()
{
    QFETCH(int, linesPerRound);
    // Stored before the console below is built; the one from init() was made without this cap.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::ConsoleLineCap), 100);
    ToolsDialog console(nullptr, [](const QString &) {});
    QCOMPARE(console.lineCap(), 100);
    int n = 0;
    // The clock reads n by reference, so line number k carries kNow plus k seconds. The stamp
    // identifies a line; the payload byte cannot, because it repeats after 256 lines.
    console.setClock([&n] { return kNow.addSecs(n); });
    auto *frames = console.findChild<QTextBrowser *>("textBrowser");
    while (n < 1000) {
        // Builds a whole round without returning to the event loop, so the lines pile up. With 30
        // lines per round the last round has only 10, since 33 * 30 = 990.
        for (int i = 0; i < linesPerRound && n < 1000; ++i, ++n)
            buildCmdFrame(getPackInstance(), 0x07, QByteArray(1, char(n & 0xFF)));
        const QString last = stamp(kNow.addSecs(n - 1));
        QTRY_VERIFY(frames->document()->lastBlock().text().startsWith(last));
        const int lines = frames->document()->blockCount();
        // Before the cap is reached no line may be missing; after that at least 100 stay. Up to
        // ten lines above the cap are tolerated.
        QVERIFY2(lines >= qMin(n, 100) && lines <= 110, qPrintable(QString::number(lines)));
    }
    // The newest lines, in order, none missing.
    const QStringList lines = frames->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // With 104 lines left, for example, the first must be number 1000 - 104 = 896 and the last
        // number 999.
        const QString expected = stamp(kNow.addSecs(1000 - lines.size() + i));
        QVERIFY2(lines.at(i).startsWith(expected), qPrintable(lines.at(i)));
    }
}

void TestToolsDialog::burstKeepsOrderAndWhatHeldAtDelivery()
{
    // Each line keeps the moment, the port's state and the filters of its
    // delivery, however late it is shown.
    QDateTime now = kNow;
    // Captured by reference, so moving the variable moves the console's clock between deliveries.
    m_dialog->setClock([&now] { return now; });
    QStringList frameLines;
    QStringList messageLines;
    for (int i = 0; i < 40; ++i) {
        // Rounds start 7 ms apart and the reply comes 3 ms after the frame sent, so no two
        // neighbouring lines from different deliveries share a stamp.
        now = kNow.addMSecs(7 * i);
        const QByteArray payload(1, char(i));
        const QByteArray sent = buildCmdFrame(getPackInstance(), 0x07, payload);
        frameLines << stamp(now) + QStringLiteral("发= ") + QString::fromLatin1(sent.toHex().toUpper());
        now = now.addMSecs(3);
        const QByteArray reply = deviceFrameBytes(0x07, payload);
        // Handed straight to the dialog, not through the link, so no event loop runs and the lines
        // stay pending.
        m_dialog->receiveMsg(receivedFrame(0x07, payload));
        frameLines << stamp(now) + QStringLiteral("收= ") + QString::fromLatin1(reply.toHex().toUpper());
        // True for 0, 8, 16, 24 and 32. Each of these messages adds a line to both logs, because
        // its frame is logged too.
        if (i % 8 == 0) {
            const QByteArray text = "\x02" + QByteArray::number(i);
            m_dialog->receiveMsg(receivedFrame(0xFF, text));
            frameLines << stamp(now) + QStringLiteral("收= ")
                    + QString::fromLatin1(deviceFrameBytes(0xFF, text).toHex().toUpper());
            messageLines << stamp(now) + QStringLiteral("INFO:") + QString::number(i);
        }
    }
    QVERIFY(m_dialog->pendingLineCount() > 0);
    // Changed before the lines are shown: none of this may show in them.
    now = kNow.addSecs(3600);
    // If the state of the port were read when a line is shown, the sent lines would now gain the
    // note that they were not sent.
    m_rig->port().close();
    press("checkBox_prevent_send");
    press("checkBox_prevent_receive");
    buildCmdFrame(getPackInstance(), 0x07, QByteArray(1, '\0')); // hidden now

    QTRY_COMPARE(log("textBrowser_debug_msg")->toPlainText().split(QLatin1Char('\n')),
                 messageLines);
    // The message log alone can be complete while frame lines are still pending, so the frame log
    // is compared only after this.
    QVERIFY(allShown());
    QCOMPARE(log("textBrowser")->toPlainText().split(QLatin1Char('\n')), frameLines);
}

void TestToolsDialog::clearDropsPendingLines_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("logName");
    QTest::addColumn<QString>("otherLog");
    QTest::newRow("frames") << "clearAllDatas" << "textBrowser" << "textBrowser_debug_msg";
    QTest::newRow("messages") << "clear_msg_pushbutton" << "textBrowser_debug_msg" << "textBrowser";
}

void TestToolsDialog::clearDropsPendingLines()
{
    QFETCH(QString, button);
    QFETCH(QString, logName);
    QFETCH(QString, otherLog);

    m_dialog->receiveMsg(receivedFrame(0xFF, QByteArray("\x02old", 4)));
    // One device message gives two lines: its frame in the frame log and its text in the message
    // log.
    QCOMPARE(m_dialog->pendingLineCount(), 2);
    press(button.toLatin1().constData());
    // Pending lines of the other log stay.
    QCOMPARE(m_dialog->pendingLineCount(), 1);
    m_dialog->receiveMsg(receivedFrame(0xFF, QByteArray("\x02new", 4)));
    QVERIFY(allShown());
    const QStringList cleared = log(logName.toLatin1().constData())->toPlainText().split('\n');
    // Only the line delivered after the clear may be there. The size is what proves this for the
    // frame log, since old and new frames both begin with AACCFF.
    QCOMPARE(cleared.size(), 1);
    QVERIFY2(cleared.first().contains(logName == "textBrowser" ? "AACCFF" : "INFO:new"),
             qPrintable(cleared.first()));
    // The other log was not cleared and holds both the old and the new line.
    QCOMPARE(log(otherLog.toLatin1().constData())->toPlainText().split('\n').size(), 2);
}

void TestToolsDialog::saveIncludesPendingLines_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("logName");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("lastLine");
    const QByteArray last("\x02last", 5);
    QTest::newRow("frames") << "saveAllDatas" << "textBrowser" << "OrvLogs-"
                            << QStringLiteral("12:00:00.250 : 收= ")
            + QString::fromLatin1(deviceFrameBytes(0xFF, last).toHex().toUpper());
    QTest::newRow("messages") << "save_msg_pushbutton" << "textBrowser_debug_msg" << "OrvMSG-"
                              << "12:00:00.250 : INFO:last";
}

void TestToolsDialog::saveIncludesPendingLines()
{
    QFETCH(QString, button);
    QFETCH(QString, logName);
    QFETCH(QString, file);
    QFETCH(QString, lastLine);

    QVERIFY(deviceSays(QByteArray("\x02shown", 6)));
    QVERIFY(allShown());
    // Goes directly to the dialog, so this line is still pending when the button is pressed.
    m_dialog->receiveMsg(receivedFrame(0xFF, QByteArray("\x02last", 5)));
    QVERIFY(m_dialog->pendingLineCount() > 0);

    QTemporaryDir dir;
    DialogScript dialogs;
    dialogs.expect(Kind::ExistingDirectory, QString(), DialogScript::accepted(dir.path()));
    press(button.toLatin1().constData());
    QVERIFY(dialogs.waitUntilDone());
    // Read without waiting for pending lines: saving itself has to bring them into the log before
    // it writes the file.
    const QString text = log(logName.toLatin1().constData())->toPlainText();
    QVERIFY2(text.endsWith(lastLine), qPrintable(text));
    QCOMPARE(text.split('\n').size(), 2);
    // The file holds what the log shows plus a final line break, including the line that was
    // pending.
    QCOMPARE(readFile(dir.filePath(file + QStringLiteral("2027-01-01 12-00-00.txt"))), text + "\n");
}

void TestToolsDialog::portThatNeverDrainsDoesNotHoldTheLog()
{
    // Lines wait while the port writes a frame, but not for ever: this
    // device has stopped reading, so the port keeps bytes it cannot write.
    QTemporaryDir dir;
    PseudoTerminal terminal;
    QVERIFY2(terminal.open(dir.filePath(QStringLiteral("tty"))), qPrintable(terminal.errorString()));
    // With nobody reading, the terminal's buffer fills up and the port cannot write any further.
    terminal.setReading(false);
    QSerialPort port(terminal.slavePath());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    // One mebibyte is far more than a pseudo-terminal buffers, so a remainder stays in the port
    // for the whole test.
    port.write(QByteArray(1 << 20, 'x'));

    // Declared after the port, so it is destroyed before it.
    ToolsDialog console(&port, [](const QString &) {});
    console.setClock([] { return kNow; });
    buildCmdFrame(getPackInstance(), 0x07, QByteArray(1, '\0'));
    auto *frames = console.findChild<QTextBrowser *>("textBrowser");
    QTRY_COMPARE(frames->toPlainText(), QStringLiteral("12:00:00.250 : 发= AABB07010000A2"));
    // Checked after the line has appeared: it was shown while the port still had bytes to write,
    // and not because the port had finished.
    QVERIFY(port.bytesToWrite() > 0);
}

// Gives this file a main() of its own with a QApplication, so it is built as a separate test
// program.
QTEST_MAIN(TestToolsDialog)
#include "tst_toolsdialog.moc"

// The parameter-table dialog against the emulated Ka420 over a
// pseudo-terminal: the record in its 60 cells, an edit through the input box
// to the gimbal and back, the refusals, the buttons, no editing in place, and
// the poll's life (connection, boot loader, reconnection, a silent device, a
// late reply, the focus motor).

#include "engineeringrig.h"
#include "recordsdatabasecase.h"

#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "dialogscript.h"
#include "engineering/paramsetting.h"
#include "engineering/paramtoolsdialog.h"
#include "parameterfamily.h"

#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using Kind = OrvDialogs::Kind;

// Counts the timers Qt has registered for the object in the calling thread. The tests pair it with
// queryTimerId(), because an id of 0 alone would not reveal a timer that was still running after
// its id was lost.
int timersOf(QObject *object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object).size();
}

// Counts the frames of one command that reached the emulated device. A negative function matches
// any function byte; the parameter query is cmd 0x07 with function 0x00, so that pair tells
// queries apart from save, select and reset frames of the same command.
int framesOf(const EmulatorDevice &device, int cmd, int function = -1)
{
    int n = 0;
    for (const EmulatorFrame &f : device.receivedFrames())
        n += f.cmd == cmd && (function < 0 || f.function() == function);
    return n;
}

} // namespace

// A test normally calls makeRig(), then settle() to let the first poll finish, empties the list it
// will inspect, acts on the dialog and waits for a second record. The poll tests skip settle(),
// since the poll itself is what they watch.
class TestParamToolsDialog : public RecordsDatabaseCase
{
    Q_OBJECT

private slots:
    void cleanup();

    void fetchesTheRecordOnce();
    void editReachesTheGimbal_data();
    void editReachesTheGimbal();
    void refusedTextReopensTheEditor();
    void cancelOrEmptyChangesNothing_data();
    void cancelOrEmptyChangesNothing();
    void rowTwelveIsReadOnly();
    void neverEditsInPlace();
    void buttonsSendTheirFrames_data();
    void buttonsSendTheirFrames();
    void closedPortSendsNothing();
    void recordArrivesWhileTheEditorIsOpen();
    void pollStartsWithTheConnection();
    void pollStopsInTheBootLoader();
    void reconnectionKeepsOnePoll();
    void pollEndsUnanswered_data();
    void pollEndsUnanswered();
    void lateReplyEndsThePoll();
    void unplugEndsThePoll();

private:
    // A rig with a dialog wired as the controller wires it; `connect` plugs
    // the device in first.
    void makeRig(quint8 type = 16, quint8 mode = 2, bool connect = true);
    // The number is a running total since makeRig(), or since settle() set it to 1, so a test that
    // has settled asks for 2 to wait for the next record.
    bool waitForRecord(int replies = 1);
    bool settle();
    void click(QTableWidget *table, int row, int column);
    QTableWidget *table(int number) const;

    // Declared before the dialog so that it is destroyed after it: the dialog is given pointers to
    // the port and the gimbal inside the rig.
    std::unique_ptr<EngineeringRig> m_rig;
    std::unique_ptr<ParamToolsDialog> m_dialog;
    // Replies with cmd 0x07 whose first data byte is 0, counted by the lambda in makeRig().
    int m_records = 0;
};

void TestParamToolsDialog::cleanup()
{
    // The dialog goes first, while the port and the gimbal it points to still exist.
    m_dialog.reset();
    m_rig.reset();
    // Replaces the limit of 3 that pollEndsUnanswered() stores, so that it does not carry over
    // into the next test.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::ParamQueryLimit), QVariant());
}

void TestParamToolsDialog::makeRig(quint8 type, quint8 mode, bool connect)
{
    m_records = 0;
    m_rig = std::make_unique<EngineeringRig>(database(), type, mode);
    // The device is connected before the dialog exists and before isConnectChanged is wired to it,
    // so here the dialog has to start its poll from the state it finds. With connect false the
    // signal has to do it, as pollStartsWithTheConnection() checks.
    if (connect) {
        QVERIFY(m_rig->connectDevice());
        // Drops the traffic of the connection itself, so that later counts hold only what was sent
        // afterwards.
        m_rig->device.clearReceivedFrames();
    }
    m_dialog = std::make_unique<ParamToolsDialog>(&m_rig->port(), &m_rig->gimbal());
    // Connected ahead of the counting lambda below. Qt calls slots in the order they were
    // connected, so once m_records goes up the dialog has already handled that record and a test
    // can look at its cells and timer at once.
    QObject::connect(&m_rig->link.link, &ConnectSerial::receiveOneMsg, m_dialog.get(),
                     &ParamToolsDialog::receiveMsg);
    QObject::connect(&m_rig->gimbal(), &OrvGimbal::isConnectChanged, m_dialog.get(),
                     &ParamToolsDialog::connectedChanged);
    QObject::connect(&m_rig->link.link, &ConnectSerial::receiveOneMsg, this,
                     [this](Camera_Cmd_Message_Typedef msg) {
                         // The length is tested before data[0], so a reply without a payload is
                         // not counted. The comparison yields 0 or 1, which is added to the total.
                         m_records += msg.cmd == 0x07 && msg.len && msg.data[0] == 0;
                     });
    m_rig->closeDelivery();
    m_dialog->show();
    // Clicks need a window that is laid out and on screen. The wait runs the event loop, so time
    // already passes for the poll while it lasts.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

bool TestParamToolsDialog::waitForRecord(int replies)
{
    // Events are processed during the wait, which is what lets replies in and the poll tick. It
    // gives false after ten seconds without enough records.
    return QTest::qWaitFor([&] { return m_records >= replies; }, 10000);
}

bool TestParamToolsDialog::settle()
{
    // Every query of the first poll answered (a loaded machine can delay the
    // first reply past the next tick); then counted as one record.
    if (!waitForRecord(1)
        || !QTest::qWaitFor([&] { return m_records >= framesOf(m_rig->device, 0x07, 0x00); },
                            10000))
        return false;
    // Example: two queries left before the first reply came, so the wait above ends at two
    // records. Setting the count back to 1 makes waitForRecord(2) mean the next record, however
    // many queries the first poll needed.
    m_records = 1;
    return true;
}

QTableWidget *TestParamToolsDialog::table(int number) const
{
    // Table 1 holds one value per row; any other number gives the table with three axis columns.
    // The strings are object names of the form, and findChild() returns null if one of them
    // changes.
    return m_dialog->findChild<QTableWidget *>(number == 1 ? QStringLiteral("tableWidget")
                                                           : QStringLiteral("tableWidget_2"));
}

void TestParamToolsDialog::click(QTableWidget *table, int row, int column)
{
    const QModelIndex index = table->model()->index(row, column);
    // visualRect() is in viewport coordinates, so a row scrolled out of view would give a point
    // outside the viewport and the click would miss its cell.
    table->scrollTo(index);
    // Item views take mouse events on their viewport, so the click goes there and not to the table
    // widget.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
}

// Checks that one record is enough: the poll runs, the first reply ends it, and that same reply
// has filled both tables.
void TestParamToolsDialog::fetchesTheRecordOnce()
{
    makeRig();
    QVERIFY(m_dialog->queryTimerId() != 0);
    QVERIFY(waitForRecord());
    QCOMPARE(m_dialog->queryTimerId(), 0);
    // Goes beyond the id: no timer of any kind may be left on the dialog.
    QCOMPARE(timersOf(m_dialog.get()), 0);
    // One query, unless a loaded machine delayed the reply past the next tick.
    QVERIFY(framesOf(m_rig->device, 0x07, 0x00) >= 1);

    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Parameter Debug"));
    QTableWidget *general = table(1);
    QTableWidget *axes = table(2);
    QCOMPARE(general->horizontalHeaderItem(0)->text(), QStringLiteral("同步值"));
    QCOMPARE(axes->horizontalHeaderItem(2)->text(), QStringLiteral("Yaw"));
    // The bounds come from the tables, so a row added to the form without a value from the record
    // fails here.
    for (int r = 0; r < general->rowCount(); ++r)
        QVERIFY(!general->item(r, 0)->text().isEmpty());
    for (int r = 0; r < axes->rowCount(); ++r)
        for (int a = 0; a < 3; ++a)
            QVERIFY(!axes->item(r, a)->text().isEmpty());
    // Group 0 as the gimbal keeps it.
    QCOMPARE(general->item(0, 0)->text(), QStringLiteral("0"));
    QCOMPARE(general->item(4, 0)->text(), QStringLiteral("800"));
    QCOMPARE(general->item(1, 0)->text(), QStringLiteral("0.02"));
    // Fractions such as 0.85 and 1.275 have no exact binary form, so comparing the text also pins
    // down how the cells round them.
    QCOMPARE(axes->item(0, 0)->text(), QStringLiteral("0.85"));
    QCOMPARE(axes->item(0, 2)->text(), QStringLiteral("1.275"));
    QCOMPARE(axes->item(8, 2)->text(), QStringLiteral("80"));
    QCOMPARE(axes->item(12, 1)->text(), QStringLiteral("21"));
}

void TestParamToolsDialog::editReachesTheGimbal_data()
{
    QTest::addColumn<int>("tableNumber");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("shown"); // after the device's record came back

    // The payload after the length 06 00 is 01 01 and then 00 00 20 40, which is the little-endian
    // float 0x40200000, or 2.5.
    QTest::newRow("pid_speed_I pitch") << 2 << 1 << 1 << "2.5"
                                       << QByteArray::fromHex("aabb01060001010000204011") << "2.5";
    // e8 03 is a 16-bit little-endian integer: 3 * 256 + 232 = 1000.
    QTest::newRow("inception_speed") << 1 << 4 << 0 << "1000"
                                     << QByteArray::fromHex("aabb0f030002e80345") << "1000";
    // Yaw is column 2, matching the 02, and c8 is 200 in a single byte.
    QTest::newRow("power yaw") << 2 << 8 << 2 << "200"
                               << hostFrameBytes(0x08, QByteArray::fromHex("02c8")) << "200";
    // The text "3." is accepted and goes out as the float 3.0, bytes 00 00 40 40. The cell then
    // reads "3", which shows that the final text comes from the record and not from what was
    // typed.
    QTest::newRow("trailing point") << 1 << 2 << 0 << "3."
                                    << hostFrameBytes(0x06, QByteArray::fromHex("0100004040"))
                                    << "3";
    // Row 0 of the first table is the number of the parameter group. Editing it sends the same
    // bytes as the button setParam3.
    QTest::newRow("index selects group 2") << 1 << 0 << 0 << "2"
                                           << QByteArray::fromHex("aabb070200020247") << "2";
}

void TestParamToolsDialog::editReachesTheGimbal()
{
    QFETCH(int, tableNumber);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QByteArray, wire);
    QFETCH(QString, shown);

    makeRig();
    QVERIFY(settle());
    m_rig->device.clearReceivedFrames();

    DialogScript dialogs;
    // The answers are scripted before the click, because the click itself is what opens the box.
    dialogs.expect(Kind::TextInput, QStringLiteral("Input Number:"), DialogScript::accepted(typed));
    QTableWidget *t = table(tableNumber);
    // Taken before the click, since the edit overwrites the cell and the box has to open with the
    // old text.
    const QString before = t->item(row, column)->text();
    click(t, row, column);
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(dialogs.shown().first().initialText, before);
    QCOMPARE(dialogs.shown().first().title, QStringLiteral("Param Settings"));

    // Unconfirmed until the device's record replaces it.
    QCOMPARE(t->item(row, column)->text(), typed);
    // The flag in Qt::UserRole and the italic font mark a value the device has not confirmed. Both
    // are read before the event loop runs again, as the next record clears the mark.
    QVERIFY(t->item(row, column)->data(Qt::UserRole).toBool());
    QVERIFY(t->item(row, column)->font().italic());
    QVERIFY(waitForRecord(2));
    QVERIFY(!t->item(row, column)->data(Qt::UserRole).toBool());
    QCOMPARE(t->item(row, column)->text(), shown);

    // Guards the at(1) below, which must not be called on a shorter list.
    QVERIFY(m_rig->device.receivedFrames().size() >= 2);
    QCOMPARE(m_rig->device.receivedFrames().at(0).wire.toHex(), wire.toHex());
    // The query has to follow the edit. Sent the other way round, the record could still carry the
    // old value and would overwrite the edit with it.
    QCOMPARE(m_rig->device.receivedFrames().at(1).wire.toHex(), QByteArray("aabb07010000a2"));
}

// Walks through two refusals and a cancel. 256 is one above the largest byte, and 1e3 is a number
// but not written as a plain integer; after each warning the box opens again with the refused
// text.
void TestParamToolsDialog::refusedTextReopensTheEditor()
{
    makeRig();
    QVERIFY(settle());
    m_rig->device.clearReceivedFrames();

    DialogScript dialogs;
    dialogs.expect(Kind::TextInput, QString(), DialogScript::accepted(QStringLiteral("256")))
        .expectContaining(Kind::Warning, QStringLiteral("power 取 0 到 255 的整数"))
        .expect(Kind::TextInput, QString(), DialogScript::accepted(QStringLiteral("1e3")))
        .expectContaining(Kind::Warning, QStringLiteral("0 到 255"))
        .expect(Kind::TextInput, QString(), DialogScript::cancelled());
    click(table(2), 8, 0);
    QVERIFY(dialogs.waitUntilDone());
    // The boxes are numbered from 0 in the order shown: input, warning, input, warning, input.
    // Numbers 2 and 4 are therefore the reopened editors.
    QCOMPARE(dialogs.shown().at(2).initialText, QStringLiteral("256"));
    QCOMPARE(dialogs.shown().at(4).initialText, QStringLiteral("1e3"));
    QCOMPARE(table(2)->item(8, 0)->text(), QStringLiteral("60"));

    // Proof the link carried nothing else: the query button's frame is the
    // only one the gimbal received.
    QTest::mouseClick(m_dialog->findChild<QPushButton *>("query_all_param_pushbutton"),
                      Qt::LeftButton);
    QVERIFY(waitForRecord(2));
    QCOMPARE(m_rig->device.receivedFrames().size(), 1);
}

void TestParamToolsDialog::cancelOrEmptyChangesNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    // Accepting an empty box counts as a cancel: no warning is scripted for it.
    QTest::newRow("empty text") << false;
}

void TestParamToolsDialog::cancelOrEmptyChangesNothing()
{
    QFETCH(bool, cancel);
    makeRig();
    QVERIFY(settle());
    m_rig->mirrored.clear();

    DialogScript dialogs;
    dialogs.expect(Kind::TextInput, QString(),
                   cancel ? DialogScript::cancelled() : DialogScript::accepted(QString()));
    click(table(1), 3, 0);
    QVERIFY(dialogs.waitUntilDone());
    // Lets queued events run first, or the checks below could pass merely because the work had not
    // happened yet.
    QVERIFY(flushPostedEvents());
    QCOMPARE(table(1)->item(3, 0)->text(), QStringLiteral("5"));
    QVERIFY(m_rig->mirrored.isEmpty());
}

// The values of this row arrive with the record but have no command to set them, so a click brings
// a warning in place of the editor.
void TestParamToolsDialog::rowTwelveIsReadOnly()
{
    makeRig();
    QVERIFY(settle());
    m_rig->mirrored.clear();
    DialogScript dialogs;
    dialogs.expectContaining(Kind::Warning, QStringLiteral("ext_ctrl_angle_smooth 没有设置命令"));
    click(table(2), 12, 2);
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(table(2)->item(12, 2)->text(), QStringLiteral("22"));
    QVERIFY(m_rig->mirrored.isEmpty());
}

void TestParamToolsDialog::neverEditsInPlace()
{
    makeRig();
    QVERIFY(settle());
    m_rig->mirrored.clear();
    // A fixed answer replaces a script here, because how many boxes the double click and the keys
    // open is not what is being tested.
    OrvDialogs::setResponder(
        [](const OrvDialogs::Request &) { return DialogScript::cancelled(); });
    for (int number : { 1, 2 }) {
        QTableWidget *t = table(number);
        const QModelIndex index = t->model()->index(3, 0);
        const QString before = t->item(3, 0)->text();
        // Key presses act on the current cell, so it has to be the one inspected afterwards.
        t->setCurrentIndex(index);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(index).center());
        QTest::keyClicks(t, QStringLiteral("77"));
        QTest::keyClick(t, Qt::Key_F2);
        QTest::keyClick(t, Qt::Key_Return);
        QVERIFY(flushPostedEvents());
        QVERIFY(!t->isPersistentEditorOpen(index));
        // Item views make their in-place editor a child of the viewport, and for text it is a
        // QLineEdit. This catches an ordinary editor, which isPersistentEditorOpen() does not
        // report.
        QVERIFY(!t->viewport()->findChild<QLineEdit *>());
        QCOMPARE(t->item(3, 0)->text(), before);
    }
    OrvDialogs::setResponder({});
    // Whatever opened was the checked editor, cancelled: nothing was sent.
    QVERIFY(m_rig->mirrored.isEmpty());
}

void TestParamToolsDialog::buttonsSendTheirFrames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("wire");

    // The buttons setParam1 to setParam4 select groups 0 to 3, so the number sent is one less than
    // the one in the name. Rows written as whole frames do not pass through hostFrameBytes(), so
    // they also check the header, length and check byte independently of it.
    const QList<QPair<const char *, QByteArray>> rows = {
        { "saveParameters", hostFrameBytes(0x07, QByteArray::fromHex("03")) },
        { "setParam1", hostFrameBytes(0x07, QByteArray::fromHex("0200")) },
        { "setParam2", hostFrameBytes(0x07, QByteArray::fromHex("0201")) },
        { "setParam3", QByteArray::fromHex("aabb070200020247") },
        { "setParam4", hostFrameBytes(0x07, QByteArray::fromHex("0203")) },
        { "resetCurrentParam", hostFrameBytes(0x07, QByteArray::fromHex("04")) },
        { "resetAllParams", hostFrameBytes(0x07, QByteArray::fromHex("05")) },
        { "auto_turn_switch_pushbutton", QByteArray::fromHex("aabb0e0200000181") },
        { "query_all_param_pushbutton", QByteArray::fromHex("aabb07010000a2") },
    };
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestParamToolsDialog::buttonsSendTheirFrames()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, wire);

    makeRig();
    QVERIFY(settle());
    m_rig->device.clearReceivedFrames();
    auto *widget = m_dialog->findChild<QPushButton *>(button);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !m_rig->device.receivedFrames().isEmpty(); }, 3000));
    // Only the first frame is compared; one sent after it would not fail the row.
    QCOMPARE(m_rig->device.receivedFrames().first().wire.toHex(), wire.toHex());
    // Each is answered; the dialog shows nothing for it.
    QVERIFY(flushPostedEvents());
}

void TestParamToolsDialog::closedPortSendsNothing()
{
    makeRig();
    QVERIFY(settle());
    m_rig->port().close();
    m_rig->mirrored.clear();

    DialogScript dialogs;
    // The editor still opens with the port closed. The refusal comes after the value is accepted,
    // and the cell keeps the device's value.
    dialogs.expect(Kind::TextInput, QString(), DialogScript::accepted(QStringLiteral("7")))
        .expect(Kind::Warning, paramNotConnectedText());
    click(table(2), 9, 1);
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(table(2)->item(9, 1)->text(), QStringLiteral("1"));

    const QList<QPushButton *> buttons = m_dialog->findChildren<QPushButton *>();
    // Equal to the number of rows in buttonsSendTheirFrames_data(), so a new button fails here
    // until the tests are extended to it.
    QCOMPARE(buttons.size(), 9);
    DialogScript boxes;
    for (int i = 0; i < buttons.size(); ++i)
        boxes.expect(Kind::Warning, paramNotConnectedText());
    for (QPushButton *b : buttons)
        QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(boxes.waitUntilDone());
    QVERIFY(m_rig->mirrored.isEmpty());
}

void TestParamToolsDialog::recordArrivesWhileTheEditorIsOpen()
{
    makeRig();
    QVERIFY(settle());
    EmulatedParameters::of(m_rig->device)->faults().clampBytesTo = 0; // refills differ
    DialogScript dialogs;
    dialogs.expect(Kind::TextInput, QString(), DialogScript::accepted(QStringLiteral("4.5")));
    // The observer runs while the box is being answered. Its wait processes events, so the second
    // record is handled before the edit is accepted, and the edit still has to land in its cell.
    dialogs.setObserver([this](const OrvDialogs::Request &) {
        // While the box is open the button of the other window asks again,
        // and the reply refills both tables under it.
        m_rig->port().write(hostFrameBytes(0x07, QByteArray(1, '\0')));
        QVERIFY(waitForRecord(2));
    });
    click(table(2), 4, 1);
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(table(2)->item(4, 1)->text(), QStringLiteral("4.5"));
    // The first record is from settle(), the second from the observer, and the third answers the
    // query that follows the edit.
    QVERIFY(waitForRecord(3));
    QCOMPARE(table(2)->item(4, 1)->text(), QStringLiteral("4.5"));
    QVERIFY(!table(2)->item(4, 1)->data(Qt::UserRole).toBool());
}

void TestParamToolsDialog::pollStartsWithTheConnection()
{
    makeRig(16, 2, false);
    QCOMPARE(m_dialog->queryTimerId(), 0);
    QVERIFY(m_rig->connectDevice());
    // No wait is needed: the signal has to start the timer while connectDevice() runs.
    QVERIFY(m_dialog->queryTimerId() != 0);
    QVERIFY(waitForRecord());
    QCOMPARE(m_dialog->queryTimerId(), 0);
    QVERIFY(framesOf(m_rig->device, 0x07, 0x00) >= 1);
    QCOMPARE(table(1)->item(4, 0)->text(), QStringLiteral("800"));
}

void TestParamToolsDialog::pollStopsInTheBootLoader()
{
    makeRig(16, 1);
    // The connection's poll is running until its first tick reads the flag.
    QVERIFY(m_dialog->queryTimerId() != 0);
    QVERIFY(QTest::qWaitFor([&] { return m_dialog->queryTimerId() == 0; }, 3000));
    // Without a function argument this counts every frame of cmd 0x07, not just queries. The loop
    // below makes the same check on the mirrored frames.
    QCOMPARE(framesOf(m_rig->device, 0x07), 0);
    for (const QByteArray &frame : qAsConst(m_rig->mirrored))
        QVERIFY(!frame.startsWith(QByteArray::fromHex("aabb07")));
}

void TestParamToolsDialog::reconnectionKeepsOnePoll()
{
    makeRig();
    // Keeps a reply from ending the poll while the timers are being counted.
    m_rig->device.faults().replyDelayMs = 2000;
    // makeRig() has already started a poll, so if each call added a timer there would be three
    // after these two.
    m_dialog->connectedChanged(true);
    m_dialog->connectedChanged(true);
    QCOMPARE(timersOf(m_dialog.get()), 1);
    m_dialog->connectedChanged(false);
    QCOMPARE(timersOf(m_dialog.get()), 0);
    QCOMPARE(m_dialog->queryTimerId(), 0);
}

void TestParamToolsDialog::pollEndsUnanswered_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("silent gimbal") << 16;
    QTest::newRow("focus motor") << 18;
}

void TestParamToolsDialog::pollEndsUnanswered()
{
    QFETCH(int, type);
    // Set before makeRig(), because the dialog starts to poll as soon as it is built on a
    // connected device.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::ParamQueryLimit), 3);
    QCOMPARE(ParamToolsDialog::pollQueryLimit(), 3);
    DialogScript dialogs;
    dialogs.expectContaining(Kind::Warning, QStringLiteral("已查询 3 次"));
    makeRig(quint8(type));
    // The gimbal would answer, so its replies to 0x07 are withheld. The focus motor gets no such
    // fault: it has to leave the queries unanswered by itself.
    if (type == 16) {
        m_rig->device.faults().withholdCommand = true;
        m_rig->device.faults().withheldCommand = 0x07;
    }
    QVERIFY(dialogs.waitUntilDone());
    QCOMPARE(m_dialog->queryTimerId(), 0);
    QCOMPARE(framesOf(m_rig->device, 0x07, 0x00), 3);
    QCOMPARE(m_records, 0);
}

// The first query leaves at about 550 ms and the second at about 1100 ms, while the first reply is
// due at 550 + 900 = 1450 ms. At least two queries are therefore under way when the poll ends.
void TestParamToolsDialog::lateReplyEndsThePoll()
{
    makeRig(16, 2, true);
    // Set before the first tick (550 ms away): replies come after 900 ms.
    m_rig->device.faults().replyDelayMs = 900;
    QVERIFY(waitForRecord());
    QCOMPARE(m_dialog->queryTimerId(), 0);
    // Read after the poll has stopped, so the number is final and can serve as the number of
    // replies to wait for.
    const int queries = framesOf(m_rig->device, 0x07, 0x00);
    QVERIFY2(queries >= 2, qPrintable(QString::number(queries)));
    // Replies to the queries still under way refill the table; none restarts
    // the poll.
    QVERIFY(waitForRecord(queries));
    QCOMPARE(m_dialog->queryTimerId(), 0);
}

void TestParamToolsDialog::unplugEndsThePoll()
{
    makeRig();
    // Without the delay a record could end the poll before the unplugging does.
    m_rig->device.faults().replyDelayMs = 2000;
    QVERIFY(m_dialog->queryTimerId() != 0);
    m_rig->device.unplug();
    QVERIFY(QTest::qWaitFor([&] { return !m_rig->gimbal().isConnect(); }, 4000));
    QCOMPARE(m_dialog->queryTimerId(), 0);
    QCOMPARE(timersOf(m_dialog.get()), 0);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestParamToolsDialog)
#include "tst_paramtoolsdialog.moc"

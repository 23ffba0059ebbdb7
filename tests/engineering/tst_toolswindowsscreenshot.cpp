#include "imagedifference.h"
#include "receivedframe.h"

#include "app/orvapplication.h"
#include "app/theme/fontsubstitutions.h"
#include "engineering/paramtoolsdialog.h"
#include "engineering/toolsdialog.h"
#include "link/orvgimbal.h"
#include "protocol/commands.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"

#include "parameterfamily.h"
#include "pseudoterminal.h"

#include <QImage>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>


// The command console and the parameter-table dialog on a real (virtual) X
// display, compared with reference pictures. The console shows one frame
// sent over an open port, one received, and a device message of each level,
// stamped by a fixed clock; the dialog shows a whole factory record. Boxes in
// place of CJK glyphs, a lost line colour or a shifted table change far more
// pixels than the tolerance.
//
// To renew the references after an intended change of the look, run the test
// with ORV_SCREENSHOT_OUTPUT set to a directory, look at the pictures it
// writes there and copy them to tests/ui/reference.
class TestToolsWindowsScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void console_data();
    void console();
    void parameterDialog_data();
    void parameterDialog();
};

void TestToolsWindowsScreenshot::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");
    installFontSubstitutions();
}

void TestToolsWindowsScreenshot::console_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("title"); // the one text of the console that is translated
    QTest::newRow("English") << "en" << "console_en.png" << "Command Debug";
    QTest::newRow("simplified Chinese") << "zh_CN" << "console_zh_CN.png"
                                        << QStringLiteral("调试命令");
}

void TestToolsWindowsScreenshot::console()
{
    QFETCH(QString, language);
    QFETCH(QString, reference);
    QFETCH(QString, title);
    orvApp()->setLanguage(language); // the form is translated when it is built

    // An open port, so the sent line is a frame that went out.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PseudoTerminal terminal;
    QVERIFY2(terminal.open(dir.filePath(QStringLiteral("tty"))),
             qPrintable(terminal.errorString()));
    QSerialPort port(terminal.slavePath());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));

    Utils mirror;
    ToolsDialog console(&port, [](const QString &) {});
    int tick = 0;
    console.setClock([&tick] {
        return QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 125)).addMSecs(40 * tick++);
    });
    buildCmdFrame(getPackInstance(), CMD_PARAMS, QByteArray(1, '\0'));
    console.receiveMsg(receivedFrame(0x14, QByteArray::fromHex("081405110e1e2d")));
    console.receiveMsg(receivedFrame(0xFF, QByteArray("\x02" "boot ok, firmware 2.4.1", 24)));
    console.receiveMsg(receivedFrame(0xFF, QByteArray("\x01" "motor temperature 61 C", 23)));
    console.receiveMsg(receivedFrame(0xFF, QByteArray("\x00" "pitch encoder lost", 19)));
    QCOMPARE(console.windowTitle(), title);
    // The lines are shown a little after their frames.
    QTRY_COMPARE(console.pendingLineCount(), 0);

    const QImage shot = grabShown(&console);
    QVERIFY(!shot.isNull());
    const QString mismatch =
        screenshotMismatch(shot, QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestToolsWindowsScreenshot::parameterDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reference");
    QTest::newRow("English") << "en" << "paramtools_en.png";
    QTest::newRow("simplified Chinese") << "zh_CN" << "paramtools_zh_CN.png";
    QTest::newRow("Japanese") << "ja_JP" << "paramtools_ja_JP.png";
}

void TestToolsWindowsScreenshot::parameterDialog()
{
    QFETCH(QString, language);
    QFETCH(QString, reference);
    orvApp()->setLanguage(language);

    OrvGimbal gimbal; // not connected: no query poll runs
    ParamToolsDialog dialog(nullptr, &gimbal);
    const QByteArray payload = QByteArray(1, '\0') + EmulatedParameters::defaultRecord(1);
    dialog.receiveMsg(receivedFrame(CMD_PARAMS, payload));
    QVERIFY(!dialog.params().cellText(GeneralParamTable, 0, 0).isEmpty());

    const QImage shot = grabShown(&dialog);
    QVERIFY(!shot.isNull());
    const QString mismatch =
        screenshotMismatch(shot, QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

int main(int argc, char **argv)
{
    OrvApplication application(argc, argv);
    TestToolsWindowsScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolswindowsscreenshot.moc"

#include "emulatorfixture.h"
#include "productionrows.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The whole program from main to exit, each run a process of its own built
// from the program's main.cpp: without a main window it gives up at once
// with -1; with one it shows it, runs, and leaves through the normal exit
// path without any report from the sanitizers.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void withoutMainWindowExitsWithMinusOne();
    void quitsCleanlyAfterTheFirstFrame_data();
    void quitsCleanlyAfterTheFirstFrame();
    void fullRunWithADeviceConnected_data();
    void fullRunWithADeviceConnected();

private:
    struct Run {
        bool finished = false;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int exitCode = -1;
        qint64 msec = 0;
        QString output;
    };
    static Run runProgram(const QString &program, const QStringList &arguments,
                          const QProcessEnvironment &environment, int timeoutMsec = 120000);
    static bool sanitizersSilent(const QString &output);
};

TestStartup::Run TestStartup::runProgram(const QString &program, const QStringList &arguments,
                                         const QProcessEnvironment &environment,
                                         int timeoutMsec)
{
    QTemporaryDir workingDir;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);

    Run run;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    // Waits with the event loop running, so that devices emulated in this
    // process keep answering.
    run.finished = QTest::qWaitFor(
        [&process] { return process.state() == QProcess::NotRunning; }, timeoutMsec);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.msec = clock.elapsed();
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

bool TestStartup::sanitizersSilent(const QString &output)
{
    return !output.contains(QStringLiteral("AddressSanitizer"))
           && !output.contains(QStringLiteral("LeakSanitizer"))
           && !output.contains(QStringLiteral("runtime error:"));
}

void TestStartup::withoutMainWindowExitsWithMinusOne()
{
    const Run run = runProgram(QStringLiteral(ORV_ASSISTANT_NOQML_PROGRAM), QStringList(),
                               QProcessEnvironment::systemEnvironment());
    QVERIFY2(run.finished, qPrintable(run.output));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 255); // -1 as the system reports it
    QVERIFY2(run.output.contains(QStringLiteral("main.qml")), qPrintable(run.output));
    QVERIFY2(sanitizersSilent(run.output), qPrintable(run.output));
}

void TestStartup::quitsCleanlyAfterTheFirstFrame_data()
{
    QTest::addColumn<int>("idleMsec");

    QTest::newRow("at once") << 1;
    // Long enough for several rounds of device detection.
    QTest::newRow("after idling") << 1500;
}

void TestStartup::quitsCleanlyAfterTheFirstFrame()
{
    QFETCH(int, idleMsec);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORV_EXIT_AFTER_FIRST_FRAME"), QString::number(idleMsec));
    const Run run = runProgram(QStringLiteral(ORV_ASSISTANT_TESTQML_PROGRAM), QStringList(),
                               environment);
    QVERIFY2(run.finished, qPrintable(run.output));
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QCOMPARE(run.output.count(QStringLiteral("First frame shown")), 1);
    QVERIFY(run.msec >= idleMsec);
    QVERIFY2(sanitizersSilent(run.output), qPrintable(run.output));
}

void TestStartup::fullRunWithADeviceConnected_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("exitAfterFirstFrame");

    // The stand-in window closes itself once the device has answered: the
    // program leaves through the last-window-closed path.
    QTest::newRow("last window closed")
        << QStringLiteral(ORV_ASSISTANT_TESTQML_PROGRAM)
        << QStringList{QStringLiteral("--close-when-connected")} << QString();
    // The real main window, with its pictures, fonts and translations,
    // stays up long enough for the handshake.
    QTest::newRow("real main window")
        << QStringLiteral(ORV_ASSISTANT_PROGRAM) << QStringList() << QStringLiteral("3000");
}

void TestStartup::fullRunWithADeviceConnected()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, exitAfterFirstFrame);

    // The emulated gimbal answers from this process's event loop, which
    // runs while the program does; the program finds it as a declared port.
    EmulatorFixture fixture;
    EmulatorDevice &device = fixture.addDevice(QStringLiteral("ka420"));
    QVERIFY(device.plugIn(fixture.pathOf(QStringLiteral("ka420"))));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!exitAfterFirstFrame.isEmpty()) {
        environment.insert(QStringLiteral("ORV_EXIT_AFTER_FIRST_FRAME"), exitAfterFirstFrame);
        // Qt's software renderer keeps its picture textures past exit on the
        // offscreen platform; the leak suppressions recognise those only
        // with whole allocation stacks.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":fast_unwind_on_malloc=0"));
    }
    const Run run = runProgram(program, arguments, environment);
    QVERIFY2(run.finished, qPrintable(run.output));
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(countFrames(device, 0x00, 0x00) >= 1);
    if (exitAfterFirstFrame.isEmpty()) {
        QVERIFY2(run.output.contains(QStringLiteral("Test window saw device")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("serial CE82O6954")), qPrintable(run.output));
    }
    QVERIFY2(sanitizersSilent(run.output), qPrintable(run.output));

    // The records database opens after the first frame, and the device found
    // at start still has its production record.
    QCOMPARE(productionRowsFor(QStringLiteral("CE82O6954")), 1);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

#include "dialogscript.h"

#include <QProcess>
#include <QtTest>

// The script must answer the boxes it expects in order, and fail the test for
// any other box and for an expected box that never opens. The failing cases
// run in a child process of this same program, because they fail on purpose.
class TestDialogScript : public QObject
{
    Q_OBJECT

private slots:
    void answersExpectedBoxesInOrder()
    {
        DialogScript dialogs;
        dialogs.expect(OrvDialogs::Kind::Question, QStringLiteral("Cancel the download?"),
                       DialogScript::button(QMessageBox::No))
            .expectContaining(OrvDialogs::Kind::Information, QStringLiteral("saved"))
            .expect(OrvDialogs::Kind::ExistingDirectory, QString(),
                    DialogScript::accepted(QStringLiteral("/tmp/out")));

        QCOMPARE(OrvDialogs::question(nullptr, QStringLiteral("Message"),
                                      QStringLiteral("Cancel the download?")),
                 QMessageBox::No);
        OrvDialogs::Request later;
        later.text = QStringLiteral("The log was saved to /tmp");
        bool answered = false;
        OrvDialogs::askLater(later, [&](const OrvDialogs::Answer &) {
            answered = true;
            QCOMPARE(OrvDialogs::getExistingDirectory(nullptr, QStringLiteral("Folder"), QString()),
                     QStringLiteral("/tmp/out"));
        });
        QVERIFY(!answered);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.waitUntilDone());
        QVERIFY(answered);
        QCOMPARE(dialogs.shown().size(), 3);
        QCOMPARE(dialogs.unexpectedCount(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("message");
        QTest::newRow("unexpected box") << "probeUnexpectedBox" << "unexpected warning box \"Disk full\"";
        QTest::newRow("out of order") << "probeWrongText" << "expected the information box \"first\"";
        QTest::newRow("never opened") << "probeMissingBox" << "expected the question box \"Go on?\" that never opened";
    }

    void failures()
    {
        QFETCH(QString, probe);
        QFETCH(QString, message);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORV_DIALOGSCRIPT_PROBE"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), { probe });
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(message), qPrintable(output));
    }

    // The children of failures(); they skip unless run by it.
    void probeUnexpectedBox()
    {
        if (!isProbe())
            QSKIP("run by failures() only");
        DialogScript dialogs;
        OrvDialogs::warning(nullptr, QStringLiteral("Error"), QStringLiteral("Disk full"));
    }
    void probeWrongText()
    {
        if (!isProbe())
            QSKIP("run by failures() only");
        DialogScript dialogs;
        dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("first"));
        OrvDialogs::information(nullptr, QStringLiteral("Message"), QStringLiteral("second"));
    }
    void probeMissingBox()
    {
        if (!isProbe())
            QSKIP("run by failures() only");
        DialogScript dialogs;
        dialogs.expect(OrvDialogs::Kind::Question, QStringLiteral("Go on?"));
    }

private:
    static bool isProbe() { return !qEnvironmentVariableIsEmpty("ORV_DIALOGSCRIPT_PROBE"); }
};

QTEST_MAIN(TestDialogScript)
#include "tst_dialogscript.moc"

/*
 * Puts a lambda in place of the real boxes: it receives each Request and returns an Answer the
 * test has made up, so no box waits for a user. The direct calls are checked both ways, the
 * arguments that reach the request and the button, text or ok flag that come back. The askLater
 * tests also need a running event loop, which QTRY_VERIFY turns until the responder has been
 * called. Responders may hold test locals by reference, so none may stay installed past its test.
 */
#include "dialogs/dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

// The seam must route every kind of dialog to the responder, and askLater must
// open its box only after the handler that asked has returned.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, a failed one included, so that no later test can reach a
    // lambda whose captured locals are gone.
    void cleanup() { OrvDialogs::setResponder({}); }

    void responderSeesEveryRequest()
    {
        QVector<OrvDialogs::Request> seen;
        OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
            seen.append(r);
            OrvDialogs::Answer a;
            a.button = QMessageBox::Yes;
            a.text = QStringLiteral("typed");
            return a;
        });
        QVERIFY(OrvDialogs::hasResponder());

        QCOMPARE(OrvDialogs::information(nullptr, "Message", "info"), QMessageBox::Yes);
        OrvDialogs::warning(nullptr, "Error", "warn");
        OrvDialogs::question(nullptr, "Q", "really?");
        bool ok = false;
        QCOMPARE(OrvDialogs::getText(nullptr, "Password", "label", QLineEdit::Password, "", &ok),
                 QStringLiteral("typed"));
        QVERIFY(ok);
        QCOMPARE(OrvDialogs::getOpenFileName(nullptr, "Open", "/tmp", "*.orv"),
                 QStringLiteral("typed"));

        QCOMPARE(seen.size(), 5);
        QCOMPARE(seen[0].kind, OrvDialogs::Kind::Information);
        QCOMPARE(seen[0].title, QStringLiteral("Message"));
        QCOMPARE(seen[1].kind, OrvDialogs::Kind::Warning);
        QCOMPARE(seen[2].kind, OrvDialogs::Kind::Question);
        QCOMPARE(seen[3].echoMode, QLineEdit::Password);
        QCOMPARE(seen[4].initialText, QStringLiteral("/tmp"));
        QCOMPARE(seen[4].filter, QStringLiteral("*.orv"));
    }

    void cancelledDialogsGiveEmptyText()
    {
        OrvDialogs::setResponder([](const OrvDialogs::Request &) {
            OrvDialogs::Answer a;
            a.accepted = false;
            // Text that is not empty, so the empty results below show that accepted decides and
            // not the text.
            a.text = QStringLiteral("ignored");
            return a;
        });
        // Starts as true, so the false below can only have been written by getText().
        bool ok = true;
        QVERIFY(OrvDialogs::getText(nullptr, "t", "l", QLineEdit::Normal, "x", &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(OrvDialogs::getExistingDirectory(nullptr, "d", "/").isEmpty());
    }

    // The item choice and the directory request carry everything the real
    // dialog would be given, and a cancelled choice gives no item.
    void itemChoiceAndDirectoryCarryTheirArguments()
    {
        QVector<OrvDialogs::Request> seen;
        bool accept = true;
        OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
            seen.append(r);
            OrvDialogs::Answer a;
            a.accepted = accept;
            // With txt and xls as items, value(1) gives xls while the current index is 0, so the
            // result is the answer's item and not the preselected one.
            a.text = r.kind == OrvDialogs::Kind::ItemChoice ? r.items.value(1) : "/d";
            return a;
        });
        bool ok = false;
        const QStringList items{"txt", "xls"};
        QCOMPARE(OrvDialogs::getItem(nullptr, "Type", "Type:", items, 0, false, &ok),
                 QStringLiteral("xls"));
        QVERIFY(ok);
        const QFileDialog::Options options
            = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
        QCOMPARE(OrvDialogs::getExistingDirectory(nullptr, "Dir", "/home", options),
                 QStringLiteral("/d"));
        // No options given: the request is expected to hold ShowDirsOnly alone, without the
        // DontResolveSymlinks of the call before.
        OrvDialogs::getExistingDirectory(nullptr, "Dir", "/home");

        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].kind, OrvDialogs::Kind::ItemChoice);
        QCOMPARE(seen[0].title, QStringLiteral("Type"));
        QCOMPARE(seen[0].text, QStringLiteral("Type:"));
        QCOMPARE(seen[0].items, items);
        QCOMPARE(seen[0].currentItem, 0);
        QCOMPARE(seen[0].initialText, QStringLiteral("txt"));
        QVERIFY(!seen[0].editable);
        QCOMPARE(seen[1].fileOptions, options);
        QCOMPARE(seen[2].fileOptions, QFileDialog::Options(QFileDialog::ShowDirsOnly));

        // The responder holds accept by reference, so this changes its next answer without
        // installing it again.
        accept = false;
        QVERIFY(OrvDialogs::getItem(nullptr, "Type", "Type:", items, 0, false, &ok).isEmpty());
        QVERIFY(!ok);
    }

    void askLaterOpensAfterTheCallerReturns()
    {
        QStringList order;
        OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
            order << QStringLiteral("box:") + r.text;
            return OrvDialogs::Answer();
        });
        bool answered = false;
        // The handler runs from the event loop and notes its end after askLater(); a box opened
        // inside askLater() would put box:reply first in the list.
        QTimer::singleShot(0, [&] {
            OrvDialogs::Request r;
            r.text = QStringLiteral("reply");
            OrvDialogs::askLater(r, [&](const OrvDialogs::Answer &) { answered = true; });
            order << QStringLiteral("handler done");
        });
        QTRY_VERIFY(answered);
        QCOMPARE(order, (QStringList{"handler done", "box:reply"}));
    }

    void askLaterForgetsADeletedParent()
    {
        QWidget *parent = new QWidget;
        // Starts as the live pointer, so it turns null only once the responder has run with a null
        // parent.
        QWidget *seenParent = parent;
        OrvDialogs::setResponder([&](const OrvDialogs::Request &r) {
            seenParent = r.parent;
            return OrvDialogs::Answer();
        });
        OrvDialogs::Request r;
        r.parent = parent;
        OrvDialogs::askLater(r);
        // The delete comes before the event loop turns again, thus between the request and its
        // box.
        delete parent;
        QTRY_VERIFY(seenParent == nullptr);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

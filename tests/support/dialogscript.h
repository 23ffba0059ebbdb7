#pragma once

#include "dialogs/dialogs.h"

#include <QList>
#include <QString>

#include <functional>

// The boxes a test expects, in the order it expects them, each with the answer
// the test gives. It stands in for the user at every dialog of the seam while
// it lives: a box it does not expect, or one that comes out of order, fails
// the running test at once (and is answered as if cancelled), and a box it
// still expects when it goes away fails the test too.
//
//     DialogScript dialogs;
//     dialogs.expect(OrvDialogs::Kind::Question, tr("Cancel the download?"),
//                    DialogScript::button(QMessageBox::Yes));
//     ... act ...
//     QVERIFY(dialogs.waitUntilDone());
class DialogScript
{
public:
    struct Step {
        OrvDialogs::Kind kind;
        QString text;      // the box's text, or the input dialog's label
        bool textIsPart;   // `text` need only occur in the box's text
        OrvDialogs::Answer answer;
    };

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    // The next box must be of `kind` with exactly `text` (an empty text
    // matches any).
    DialogScript &expect(OrvDialogs::Kind kind, const QString &text,
                         const OrvDialogs::Answer &answer = {});
    // The same, with `part` occurring anywhere in the box's text.
    DialogScript &expectContaining(OrvDialogs::Kind kind, const QString &part,
                                   const OrvDialogs::Answer &answer = {});

    // Answers for the common cases.
    static OrvDialogs::Answer button(QMessageBox::StandardButton button);
    static OrvDialogs::Answer accepted(const QString &text);
    static OrvDialogs::Answer cancelled();

    // Called with every request as it arrives, before it is answered: for
    // tests that look at the application's state at the moment a box opens.
    void setObserver(std::function<void(const OrvDialogs::Request &)> observer);

    // Runs the event loop until every expected box has been shown, for at most
    // `timeoutMs`. Boxes opened through askLater appear only once control
    // returns to the event loop.
    bool waitUntilDone(int timeoutMs = 10000);

    bool isDone() const { return m_next == m_steps.size(); }
    const QList<OrvDialogs::Request> &shown() const { return m_shown; }
    int unexpectedCount() const { return m_unexpected; }

private:
    OrvDialogs::Answer respond(const OrvDialogs::Request &request);

    QList<Step> m_steps;
    int m_next = 0;
    int m_unexpected = 0;
    QList<OrvDialogs::Request> m_shown;
    std::function<void(const OrvDialogs::Request &)> m_observer;
};

// The kind's name, for failure messages.
QString dialogKindName(OrvDialogs::Kind kind);

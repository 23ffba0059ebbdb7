#include "dialogs/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>
#include <QTimer>

namespace OrvDialogs {

namespace {

// A function-local static exists from its first use, so the slot can be reached even while other
// static objects are being set up.
Responder &responderSlot()
{
    static Responder responder;
    return responder;
}

Answer runRealDialog(const Request &r)
{
    Answer answer;
    switch (r.kind) {
    case Kind::Information:
        answer.button = QMessageBox::information(r.parent, r.title, r.text, r.buttons);
        break;
    case Kind::Warning:
        answer.button = QMessageBox::warning(r.parent, r.title, r.text, r.buttons);
        break;
    case Kind::Critical:
        answer.button = QMessageBox::critical(r.parent, r.title, r.text, r.buttons);
        break;
    case Kind::Question:
        answer.button = QMessageBox::question(r.parent, r.title, r.text, r.buttons);
        break;
    case Kind::TextInput:
        answer.text = QInputDialog::getText(r.parent, r.title, r.text, r.echoMode, r.initialText,
                                            &answer.accepted);
        break;
    case Kind::OpenFile:
        answer.text = QFileDialog::getOpenFileName(r.parent, r.title, r.initialText, r.filter);
        answer.accepted = !answer.text.isEmpty();
        break;
    case Kind::SaveFile:
        answer.text = QFileDialog::getSaveFileName(r.parent, r.title, r.initialText, r.filter);
        answer.accepted = !answer.text.isEmpty();
        break;
    case Kind::ExistingDirectory:
        answer.text = QFileDialog::getExistingDirectory(r.parent, r.title, r.initialText,
                                                        r.fileOptions);
        answer.accepted = !answer.text.isEmpty();
        break;
    case Kind::ItemChoice:
        answer.text = QInputDialog::getItem(r.parent, r.title, r.text, r.items, r.currentItem,
                                            r.editable, &answer.accepted);
        break;
    }
    return answer;
}

Request messageRequest(Kind kind, QWidget *parent, const QString &title, const QString &text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    return r;
}

QString fileRequest(Kind kind, QWidget *parent, const QString &caption, const QString &dir,
                    const QString &filter,
                    QFileDialog::Options options = QFileDialog::ShowDirsOnly)
{
    Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = caption;
    r.initialText = dir;
    r.filter = filter;
    r.fileOptions = options;
    const Answer a = ask(r);
    return a.accepted ? a.text : QString();
}

// The text a text or item dialog gave, or an empty text when it was cancelled.
QString answeredText(const Request &r, bool *ok)
{
    const Answer a = ask(r);
    if (ok)
        *ok = a.accepted;
    return a.accepted ? a.text : QString();
}

} // namespace

void setResponder(Responder responder)
{
    responderSlot() = std::move(responder);
}

bool hasResponder()
{
    return bool(responderSlot());
}

Answer ask(const Request &request)
{
    // This refers to the slot itself, not to a copy, so a responder must not call setResponder()
    // while it is running.
    if (const Responder &responder = responderSlot())
        return responder(request);
    return runRealDialog(request);
}

void askLater(const Request &request, std::function<void(const Answer &)> then)
{
    // The parent may be gone by the time the box opens; only keep it while alive.
    QPointer<QWidget> parent(request.parent);
    // The request is copied, so the caller's object may go away. Whether a responder answers is
    // decided when the timer fires, not when askLater() is called.
    QTimer::singleShot(0, [request, parent, then = std::move(then)]() {
        // The captured request is constant inside the lambda, so a copy receives the checked
        // parent. If the parent has been destroyed, the pointer is null and the box opens without
        // one.
        Request r = request;
        r.parent = parent.data();
        const Answer answer = ask(r);
        // The callback runs even when the parent is gone, so it must guard whatever objects it
        // captures itself.
        if (then)
            then(answer);
    });
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text)
{
    return ask(messageRequest(Kind::Information, parent, title, text)).button;
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text)
{
    return ask(messageRequest(Kind::Warning, parent, title, text)).button;
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text)
{
    return ask(messageRequest(Kind::Critical, parent, title, text)).button;
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons)
{
    return ask(messageRequest(Kind::Question, parent, title, text, buttons)).button;
}

QString getText(QWidget *parent, const QString &title, const QString &label,
                QLineEdit::EchoMode mode, const QString &text, bool *ok)
{
    Request r;
    r.kind = Kind::TextInput;
    r.parent = parent;
    r.title = title;
    r.text = label;
    r.initialText = text;
    r.echoMode = mode;
    return answeredText(r, ok);
}

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    return fileRequest(Kind::OpenFile, parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    return fileRequest(Kind::SaveFile, parent, caption, dir, filter);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                             QFileDialog::Options options)
{
    return fileRequest(Kind::ExistingDirectory, parent, caption, dir, QString(), options);
}

QString getItem(QWidget *parent, const QString &title, const QString &label,
                const QStringList &items, int current, bool editable, bool *ok)
{
    Request r;
    r.kind = Kind::ItemChoice;
    r.parent = parent;
    r.title = title;
    r.text = label;
    r.items = items;
    r.currentItem = current;
    r.editable = editable;
    if (current >= 0 && current < items.size())
        r.initialText = items.at(current);
    return answeredText(r, ok);
}

} // namespace OrvDialogs

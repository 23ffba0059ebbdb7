#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every message box, input dialog and file dialog of the application goes
// through these functions. In the running program they show the real Qt
// dialog; a test installs a responder instead and answers them itself, so no
// test ever blocks in a modal event loop.
namespace OrvDialogs {

enum class Kind {
    Information,
    Warning,
    Critical,
    Question,
    TextInput,
    OpenFile,
    SaveFile,
    ExistingDirectory,
    ItemChoice
};

struct Request {
    Kind kind = Kind::Information;
    QWidget *parent = nullptr;
    QString title;
    QString text;        // message text, or the input dialog's label
    QString initialText; // input dialogs: the preset text; file dialogs: the start directory
    QString filter;      // file dialogs
    QLineEdit::EchoMode echoMode = QLineEdit::Normal;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QFileDialog::Options fileOptions = QFileDialog::ShowDirsOnly; // file dialogs
    QStringList items;     // item choice: the items offered
    int currentItem = 0;   // item choice: the item preselected
    bool editable = false; // item choice: whether the user may type another text
};

struct Answer {
    QMessageBox::StandardButton button = QMessageBox::Ok;
    bool accepted = true; // input and file dialogs: false when cancelled
    QString text;         // input text, the chosen path, or the chosen item
};

using Responder = std::function<Answer(const Request &)>;

// Replaces the real dialogs by `responder`; an empty responder restores them.
void setResponder(Responder responder);
bool hasResponder();

// Shows the dialog at once and waits for the answer (a modal dialog).
Answer ask(const Request &request);

// Shows the dialog after the current event has been handled. Used for boxes
// that report a device reply: a modal box opened inside frame delivery would
// stall serial input until more bytes arrived.
void askLater(const Request &request, std::function<void(const Answer &)> then = {});

// Convenience forms of ask().
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons
                                     = QMessageBox::Yes | QMessageBox::No);
QString getText(QWidget *parent, const QString &title, const QString &label,
                QLineEdit::EchoMode mode, const QString &text, bool *ok);
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                             QFileDialog::Options options = QFileDialog::ShowDirsOnly);
// QInputDialog::getItem: one of `items` (or, when editable, a typed text).
QString getItem(QWidget *parent, const QString &title, const QString &label,
                const QStringList &items, int current, bool editable, bool *ok);

} // namespace OrvDialogs

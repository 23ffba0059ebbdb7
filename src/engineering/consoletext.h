#pragma once

#include <QByteArray>
#include <QString>

// The command console's texts: typed hexadecimal read strictly, the device's
// own messages (command 0xFF) made safe to show, and a log written to a file.
namespace ConsoleText {

// Reads typed hexadecimal: every space is dropped, then only hex digits in
// pairs may remain (no sign, tab, "0x" or other character). Returns false and
// says why, naming a wrong character and its place (1-based, in the typed
// text), what is accepted.
bool readHex(const QString &typed, QByteArray *bytes, QString *error);

// Drops a leading AA BB (the frame header) from bytes read by readHex.
QByteArray withoutHeader(const QByteArray &bytes);

// The device's text from the payload's second byte on, as plain text:
// printable ASCII as it is (HTML-escaped), every other byte as \xNN.
QString deviceText(const QByteArray &payload);

// The coloured rich-text line of a device message after `time`: the level's
// word (ERROR:, WARN:, INFO:, or "LEVEL n:" for another level) and the text.
// An empty payload has no line: the result is empty.
QString deviceMessageLine(const QString &time, const QByteArray &payload);

// Appends `text` and a final line break to the file at `path` (created when
// missing), UTF-8. False with the reason when the file cannot be opened or
// the write fails.
bool appendLogFile(const QString &path, const QString &text, QString *error);

} // namespace ConsoleText

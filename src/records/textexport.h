#pragma once

#include "database/databaserecords.h"

#include <QList>
#include <QString>

#include <functional>

class QTextStream;

// The records window's text exports. Every export asks the same way (file
// type, then directory), names its file "<directory>/<prefix><yyyyMMdd_hhmmss>.txt"
// and appends UTF-8 text without a byte-order mark, one record a line, fields
// separated by tabs. The text is streamed to the file, never held whole.
namespace RecordsExport {

enum class Outcome {
    Cancelled,    // the type question or the directory chooser was cancelled
    ExcelRefused, // the spreadsheet type was chosen; it is not offered here
    Failed,       // the file could not be opened or written; nothing of it is left
    Written
};

// A field as every export writes it: tabs, carriage returns and line feeds
// become spaces, so a value can never split a record or shift its columns.
QString cell(const QString &text);

// A stored time as the exports and tables show it, local "yyyy/MM/dd hh:mm:ss".
QString timeText(quint32 secondsSince1970);

using Writer = std::function<void(QTextStream &out)>;

// Runs one export: asks for the type (title and label translated in
// `context`, the exporting class) and for the directory (`directoryTitle`),
// then writes what `write` puts on the stream. A failed write reports
// "保存失败" and shrinks the file back to what it held before.
Outcome run(const char *context, const QString &directoryTitle, const QString &prefix,
            const Writer &write);

// The shipment registrations file ("条码日志-"): the captions, then each
// record after an empty line, numbered from 1, ending with a tab.
void writeScans(QTextStream &out, const QList<ScanDataBean> &beans);
Outcome exportScans(const char *context, const QList<ScanDataBean> &beans);

} // namespace RecordsExport

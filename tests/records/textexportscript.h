#pragma once

#include "dialogscript.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A text export as the records tests drive it: its two questions answered
// (the text type, then `directory`), and the file it wrote read back.
inline void expectTextExport(DialogScript &dialogs, const QString &directory)
{
    dialogs.expect(OrvDialogs::Kind::ItemChoice, QStringLiteral("导出文件类型:"),
                   DialogScript::accepted(QStringLiteral("文本txt类型")))
        .expect(OrvDialogs::Kind::ExistingDirectory, QString(),
                DialogScript::accepted(directory));
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

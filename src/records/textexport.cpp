#include "records/textexport.h"

#include "dialogs/dialogs.h"
#include "records/recordsclock.h"
#include "records/tableheaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace RecordsExport {

namespace {

const QString kTextType = QStringLiteral("文本txt类型");
const QString kExcelType = QStringLiteral("表格Excel类型");

bool writeFile(const QString &path, const Writer &write)
{
    QFile file(path);
    const bool existed = file.exists();
    const qint64 formerSize = existed ? file.size() : 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;

    QTextStream out(&file);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(false);
    write(out);
    out.flush();
    bool ok = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    ok = file.flush() && ok;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (ok)
        return true;

    // Leave the file as it was: a half-written export would pass for a whole one.
    if (existed)
        QFile::resize(path, formerSize);
    else
        QFile::remove(path);
    return false;
}

} // namespace

QString cell(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return result;
}

QString timeText(quint32 secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970)
        .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

Outcome run(const char *context, const QString &directoryTitle, const QString &prefix,
            const Writer &write)
{
    bool ok = false;
    const QString type = OrvDialogs::getItem(
        nullptr, QCoreApplication::translate(context, "导出文件类型"),
        QCoreApplication::translate(context, "导出文件类型:"), {kTextType, kExcelType}, 0,
        false, &ok);
    if (!ok || type.isEmpty())
        return Outcome::Cancelled;

    const QString stamp = RecordsClock::now().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    const QString directory = QDir::toNativeSeparators(OrvDialogs::getExistingDirectory(
        nullptr, directoryTitle, QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));

    if (type != kTextType) {
        OrvDialogs::information(nullptr, QStringLiteral("该系统不支持"),
                                QStringLiteral("该系统不支持Excel格式导出，请选择txt格式导出"));
        return Outcome::ExcelRefused;
    }
    if (directory.isEmpty())
        return Outcome::Cancelled;

    const QString path = directory + QLatin1Char('/') + prefix + stamp + QStringLiteral(".txt");
    if (writeFile(path, write))
        return Outcome::Written;

    OrvDialogs::Request box;
    box.kind = OrvDialogs::Kind::Warning;
    box.title = QStringLiteral("错误");
    box.text = QStringLiteral("保存失败");
    box.buttons = QMessageBox::Yes;
    OrvDialogs::ask(box);
    return Outcome::Failed;
}

void writeScans(QTextStream &out, const QList<ScanDataBean> &beans)
{
    out << scanTableHeaders().join(QLatin1Char('\t')) << '\n';
    int index = 0;
    for (const ScanDataBean &bean : beans) {
        out << '\n' << ++index;
        for (const QString &field :
             {bean.SNNumber, timeText(bean.ScanTime), bean.OrderNumber, bean.Seller, bean.Product,
              bean.Distributor, bean.ContryRegin, bean.Scanner, bean.NoteContent})
            out << '\t' << cell(field);
        out << "\t\n";
    }
}

Outcome exportScans(const char *context, const QList<ScanDataBean> &beans)
{
    return run(context, QStringLiteral("选择保存条码日志目录"), QStringLiteral("条码日志-"),
               [&beans](QTextStream &out) { writeScans(out, beans); });
}

} // namespace RecordsExport

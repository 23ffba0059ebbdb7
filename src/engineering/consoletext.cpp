#include "engineering/consoletext.h"

#include <QFile>

namespace ConsoleText {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QString shownCharacter(QChar c)
{
    if (c == QLatin1Char('\t'))
        return QStringLiteral("制表符");
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QStringLiteral("控制字符 0x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("'%1'").arg(c);
}

} // namespace

bool readHex(const QString &typed, QByteArray *bytes, QString *error)
{
    QString digits;
    digits.reserve(typed.size());
    for (int i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c == QLatin1Char(' '))
            continue;
        if (!isHexDigit(c)) {
            *error = QStringLiteral("请确认输入的数据是16进制：第 %1 个字符 %2 不是十六进制数字"
                                    "（只接受 0-9、A-F，可用空格分隔）")
                         .arg(i + 1)
                         .arg(shownCharacter(c));
            return false;
        }
        digits.append(c);
    }
    if (digits.size() % 2) {
        *error = QStringLiteral("输入数据不合法：%1 个十六进制数字，须两个一组").arg(digits.size());
        return false;
    }
    *bytes = QByteArray::fromHex(digits.toLatin1());
    return true;
}

QByteArray withoutHeader(const QByteArray &bytes)
{
    if (bytes.size() >= 2 && quint8(bytes.at(0)) == 0xAA && quint8(bytes.at(1)) == 0xBB)
        return bytes.mid(2);
    return bytes;
}

QString deviceText(const QByteArray &payload)
{
    QString text;
    for (int i = 1; i < payload.size(); ++i) {
        const quint8 b = quint8(payload.at(i));
        if (b >= 0x20 && b < 0x7F) {
            switch (b) {
            case '<': text += QLatin1String("&lt;"); break;
            case '>': text += QLatin1String("&gt;"); break;
            case '&': text += QLatin1String("&amp;"); break;
            case '"': text += QLatin1String("&quot;"); break;
            default: text += QLatin1Char(char(b));
            }
        } else {
            text += QLatin1String("\\x")
                + QString::number(b, 16).rightJustified(2, QLatin1Char('0')).toUpper();
        }
    }
    return text;
}

QString deviceMessageLine(const QString &time, const QByteArray &payload)
{
    if (payload.isEmpty())
        return QString();
    const quint8 level = quint8(payload.at(0));
    QString word;
    QString colour;
    switch (level) {
    case 0:
        word = QStringLiteral("ERROR:");
        colour = QStringLiteral("rgb(255, 51, 51)");
        break;
    case 1:
        word = QStringLiteral("WARN:");
        colour = QStringLiteral("rgb(214, 197, 64)");
        break;
    case 2:
        word = QStringLiteral("INFO:");
        colour = QStringLiteral("rgb(85, 255, 0)");
        break;
    default:
        word = QStringLiteral("LEVEL %1:").arg(level);
        colour = QStringLiteral("rgb(200, 200, 200)");
        break;
    }
    return QStringLiteral("<font style='font-size:16px; color:%1;'>%2</font>")
        .arg(colour, time.toHtmlEscaped() + word + deviceText(payload));
}

bool appendLogFile(const QString &path, const QString &text, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    QByteArray bytes = text.toUtf8();
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written)
        *error = file.errorString();
    file.close();
    if (written && file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return written;
}

} // namespace ConsoleText

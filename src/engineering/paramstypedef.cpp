#include "engineering/paramstypedef.h"

#include <QLocale>
#include <QtEndian>

#include <cmath>
#include <cstring>

// clang-format off
const ParamRow kParamRows[kParamRowCount] = {
    // name                       table              row offset kind            max    cmd   func
    { "index",                   GeneralParamTable, 0,   0, ParamKind::Byte,      3, 0x07, 0x02 },
    { "ahrs_k0",                 GeneralParamTable, 1, 115, ParamKind::Float,     0, 0x06, 0x00 },
    { "ahrs_k1",                 GeneralParamTable, 2, 119, ParamKind::Float,     0, 0x06, 0x01 },
    { "auto_turn_sensitivity",   GeneralParamTable, 3, 135, ParamKind::Byte,    255, 0x0E, 0x01 },
    { "inception_speed",         GeneralParamTable, 4, 136, ParamKind::Word,  65535, 0x0F, 0x02 },
    { "crazy_mode_power",        GeneralParamTable, 5, 138, ParamKind::Byte,    255, 0x10, 0x02 },
    { "pid_speed_P",             AxisParamTable,    0,   1, ParamKind::Float,     0, 0x01, 0x00 },
    { "pid_speed_I",             AxisParamTable,    1,  13, ParamKind::Float,     0, 0x01, 0x01 },
    { "pid_speed_D",             AxisParamTable,    2,  25, ParamKind::Float,     0, 0x01, 0x02 },
    { "pid_speed_F",             AxisParamTable,    3,  37, ParamKind::Float,     0, 0x01, 0x03 },
    { "pid_angle_P",             AxisParamTable,    4,  49, ParamKind::Float,     0, 0x01, 0x04 },
    { "pid_angle_I",             AxisParamTable,    5,  61, ParamKind::Float,     0, 0x01, 0x05 },
    { "pid_angle_D",             AxisParamTable,    6,  73, ParamKind::Float,     0, 0x01, 0x06 },
    { "pid_angle_F",             AxisParamTable,    7,  85, ParamKind::Float,     0, 0x01, 0x07 },
    { "power",                   AxisParamTable,    8,  97, ParamKind::Byte,    255, 0x08,   -1 },
    { "follow_en",               AxisParamTable,    9, 100, ParamKind::Byte,    255, 0x02, 0x00 },
    { "follow_dead_angle",       AxisParamTable,   10, 103, ParamKind::Byte,    255, 0x02, 0x04 },
    { "follow_smooth",           AxisParamTable,   11, 106, ParamKind::Byte,    255, 0x02, 0x03 },
    { "ext_ctrl_angle_smooth",   AxisParamTable,   12, 109, ParamKind::Byte,    255,   -1,   -1 },
    { "ext_ctrl_speed_smooth",   AxisParamTable,   13, 112, ParamKind::Byte,    255, 0x04, 0x02 },
    { "motion_sensing_en",       AxisParamTable,   14, 123, ParamKind::Byte,    255, 0x0C, 0x00 },
    { "motion_sensing_smooth",   AxisParamTable,   15, 126, ParamKind::Byte,    255, 0x0C, 0x01 },
    { "manual_pos_en",           AxisParamTable,   16, 129, ParamKind::Byte,    255, 0x0D, 0x00 },
    { "manual_pos_sensitivity",  AxisParamTable,   17, 132, ParamKind::Byte,    255, 0x0D, 0x01 },
};
// clang-format on

namespace {

int columnsOf(int table)
{
    return table == AxisParamTable ? kParamAxes : 1;
}

bool isDecimalText(const QString &text, bool allowPoint)
{
    int digits = 0;
    int points = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (allowPoint && c == QLatin1Char('.'))
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

const ParamRow *paramRow(int table, int row)
{
    for (const ParamRow &r : kParamRows) {
        if (r.table == table && r.row == row)
            return &r;
    }
    return nullptr;
}

int paramKindSize(ParamKind kind)
{
    switch (kind) {
    case ParamKind::Float:
        return 4;
    case ParamKind::Word:
        return 2;
    case ParamKind::Byte:
        break;
    }
    return 1;
}

int paramCellOffset(const ParamRow &row, int column)
{
    return row.offset + column * paramKindSize(row.kind);
}

Params_Typedef Params_Typedef::fromReplyPayload(const QByteArray &payload)
{
    Params_Typedef params;
    params.bytes = payload.mid(1, kRecordLength);
    return params;
}

QString Params_Typedef::cellText(int table, int row, int column) const
{
    const ParamRow *r = paramRow(table, row);
    if (!r || column < 0 || column >= columnsOf(table))
        return QString();
    const int offset = paramCellOffset(*r, column);
    if (offset + paramKindSize(r->kind) > bytes.size())
        return QString();
    const char *at = bytes.constData() + offset;
    switch (r->kind) {
    case ParamKind::Float: {
        const quint32 bits = qFromLittleEndian<quint32>(at);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return QString::number(double(value), 'g', 6);
    }
    case ParamKind::Word:
        return QString::number(qFromLittleEndian<quint16>(at));
    case ParamKind::Byte:
        break;
    }
    return QString::number(quint8(*at));
}

QByteArray floatTextToBytes(const QString &text, bool *ok)
{
    bool converted = isDecimalText(text, true);
    float value = 0.0f;
    if (converted)
        value = QLocale::c().toFloat(text, &converted);
    converted = converted && std::isfinite(value);
    if (ok)
        *ok = converted;
    if (!converted)
        return QByteArray();
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(4, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

QString encodeParamSetting(int table, int row, int column, const QString &text,
                           ParamSetting *setting)
{
    const ParamRow *r = paramRow(table, row);
    if (!r || column < 0 || column >= columnsOf(table))
        return QStringLiteral("没有这个参数");
    const QString name = QLatin1String(r->name);
    if (r->command < 0)
        return QStringLiteral("%1 没有设置命令，只能读取").arg(name);

    QByteArray value;
    if (r->kind == ParamKind::Float) {
        bool ok = false;
        value = floatTextToBytes(text, &ok);
        if (!ok)
            return QStringLiteral("修改失败，请输入正确的数字格式：%1 取十进制小数，"
                                  "只含数字和一个小数点（例如 2.5）")
                .arg(name);
    } else {
        bool ok = isDecimalText(text, false);
        const uint number = ok ? text.toUInt(&ok, 10) : 0;
        if (!ok || number > uint(r->maximum))
            return QStringLiteral("修改失败，请输入正确的数字格式：%1 取 0 到 %2 的整数")
                .arg(name)
                .arg(r->maximum);
        value.append(char(number & 0xFF));
        if (r->kind == ParamKind::Word)
            value.append(char((number >> 8) & 0xFF));
    }

    ParamSetting out;
    out.command = r->command;
    if (r->function >= 0)
        out.payload.append(char(r->function));
    if (table == AxisParamTable)
        out.payload.append(char(column));
    out.payload.append(value);
    *setting = out;
    return QString();
}

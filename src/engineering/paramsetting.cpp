#include "engineering/paramsetting.h"

#include "engineering/paramstypedef.h"
#include "protocol/framebuilder.h"
#include "protocol/utils.h"

#include <QSerialPort>

QString paramNotConnectedText()
{
    return QStringLiteral("设备未连接，未发送：请先连接云台");
}

QString sendParamSetting(QSerialPort *port, int table, int row, int column, const QString &text)
{
    ParamSetting setting;
    const QString refusal = encodeParamSetting(table, row, column, text, &setting);
    if (!refusal.isEmpty())
        return refusal;
    if (!port || !port->isOpen())
        return paramNotConnectedText();
    port->write(buildCmdFrame(getPackInstance(), u8(setting.command), setting.payload));
    return QString();
}

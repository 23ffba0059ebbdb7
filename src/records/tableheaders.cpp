#include "records/tableheaders.h"

QStringList scanTableHeaders()
{
    return {QStringLiteral("序号"),     QStringLiteral("序列号"),   QStringLiteral("出库时间"),
            QStringLiteral("订单号"),   QStringLiteral("领货方"),   QStringLiteral("产品型号"),
            QStringLiteral("客户"),     QStringLiteral("国家/地区"), QStringLiteral("录入员"),
            QStringLiteral("备注")};
}

QStringList materialTableHeaders()
{
    return {QStringLiteral("序号"), QStringLiteral("物料名称"), QStringLiteral("数量"),
            QStringLiteral("单价"), QStringLiteral("合计")};
}

QStringList repairTableHeaders()
{
    return {QStringLiteral("序号"),           QStringLiteral("序列号"),
            QStringLiteral("产品类型"),       QStringLiteral("维修来源"),
            QStringLiteral("收到时云台状况"), QStringLiteral("维修者"),
            QStringLiteral("质量审核"),       QStringLiteral("用户要求/描述"),
            QStringLiteral("维修内容"),       QStringLiteral("收到机器的时间"),
            QStringLiteral("维修完成时间"),   QStringLiteral("维修参考定价"),
            QStringLiteral("维修工时/(分钟)")};
}

QStringList productionTableHeaders()
{
    return {QStringLiteral("序号"), QStringLiteral("序列号"), QStringLiteral("产品类型"),
            QStringLiteral("版本"), QStringLiteral("生产时间")};
}

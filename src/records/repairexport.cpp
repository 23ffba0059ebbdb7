#include "records/repairexport.h"

#include "records/money.h"
#include "records/tableheaders.h"

#include <QTextStream>

namespace RecordsExport {

namespace {

constexpr int kMaterialCaptionGroups = 6;

QString yuan(float value)
{
    return RecordsMoney::text(value) + QStringLiteral("(元)");
}

} // namespace

QString freeTextCell(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\t'));
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    return result;
}

void writeRepairs(QTextStream &out, const QList<RepairInfoBean> &repairs,
                  const QList<QList<RepairMaterial>> &materials)
{
    for (const QString &caption : repairTableHeaders())
        out << caption << '\t';
    const QStringList materialCaptions = materialTableHeaders();
    for (int group = 0; group < kMaterialCaptionGroups; ++group) {
        for (const QString &caption : materialCaptions)
            out << caption << '\t';
    }
    out << '\n';

    for (int i = 0; i < repairs.size(); ++i) {
        const RepairInfoBean &r = repairs.at(i);
        out << (i + 1) << '\t' << cell(r.SNNumber) << '\t' << cell(r.RepairProduct) << '\t'
            << cell(r.RepairGimbalComeFrom) << '\t' << freeTextCell(r.RepairTestState) << '\t'
            << cell(r.RepairerName) << '\t' << cell(r.RepairCheckerName) << '\t'
            << freeTextCell(r.RepairProblem) << '\t' << freeTextCell(r.RepairContent) << '\t'
            << timeText(r.RepairReceivedDateTime) << '\t' << timeText(r.RepairCompletedDateTime)
            << '\t' << yuan(r.RepairPrice) << '\t'
            << QStringLiteral("%1(分钟)").arg(r.RepairWorkingTimeMinute) << '\t';
        const QList<RepairMaterial> lines = i < materials.size() ? materials.at(i)
                                                                 : QList<RepairMaterial>();
        for (int j = 0; j < lines.size(); ++j) {
            const RepairMaterial &m = lines.at(j);
            // An overflowing product is written as the float it is (inf).
            const float total = float(m.RepairMaterialCount) * m.RepairMaterialPrice;
            out << (j + 1) << '\t' << cell(m.RepairMaterialName) << '\t' << m.RepairMaterialCount
                << '\t' << yuan(m.RepairMaterialPrice) << '\t' << yuan(total);
            if (j + 1 < lines.size())
                out << '\t';
        }
        out << '\n';
    }
}

Outcome exportRepairs(const char *context, const QList<RepairInfoBean> &repairs,
                      const QList<QList<RepairMaterial>> &materials)
{
    return run(context, QStringLiteral("选择维修表格导出路径"), QStringLiteral("维修表单-"),
               [&](QTextStream &out) { writeRepairs(out, repairs, materials); });
}

void writeProduction(QTextStream &out, const QList<ProductionBean> &devices)
{
    out << productionTableHeaders().join(QLatin1Char('\t')) << '\n';
    int index = 0;
    for (const ProductionBean &device : devices) {
        out << ++index << '\t' << cell(device.SNNumber) << '\t' << cell(device.Product) << '\t'
            << cell(device.Version) << '\t' << timeText(device.ProductionTime) << "\t\n";
    }
}

Outcome exportProduction(const char *context, const QList<ProductionBean> &devices)
{
    return run(context, QStringLiteral("选择生成数据保存目录"), QStringLiteral("生产日志-"),
               [&](QTextStream &out) { writeProduction(out, devices); });
}

} // namespace RecordsExport

#pragma once

#include "records/textexport.h"

// The repair and production files of the records window, written through the
// shared export flow.
namespace RecordsExport {

// A free text typed in a multi-line field, as the repair file writes it:
// tabs, carriage returns and line feeds are dropped, so its lines join.
QString freeTextCell(const QString &text);

// The repair file ("维修表单-"): a caption line with the thirteen repair
// captions and six groups of material captions, each followed by a tab; then
// one line per repair, its materials after its thirteen cells. Entry i of
// `materials` holds the materials of repair i; a missing entry counts as none.
void writeRepairs(QTextStream &out, const QList<RepairInfoBean> &repairs,
                  const QList<QList<RepairMaterial>> &materials);
Outcome exportRepairs(const char *context, const QList<RepairInfoBean> &repairs,
                      const QList<QList<RepairMaterial>> &materials);

// The production file ("生产日志-"): the captions joined by tabs, then one
// line per device ending with a tab; the time is the stored production time.
void writeProduction(QTextStream &out, const QList<ProductionBean> &devices);
Outcome exportProduction(const char *context, const QList<ProductionBean> &devices);

} // namespace RecordsExport

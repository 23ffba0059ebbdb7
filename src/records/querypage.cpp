#include "records/querypage.h"

#include "dialogs/dialogs.h"
#include "protocol/serialnumber.h"
#include "records/recordsclock.h"

#include <QDateTimeEdit>

namespace QueryPage {

namespace {

void inform(const QString &text)
{
    OrvDialogs::information(nullptr, QStringLiteral("错误"), text);
}

} // namespace

QString serialNumberToLookUp(const QString &text)
{
    if (serialNumberSatisfiesRule(text))
        return text;
    inform(text.isEmpty() ? QStringLiteral("请输入序列号。")
                          : QStringLiteral("序列号格式不正确（9位，字母大写）。"));
    return QString();
}

void run(const std::function<bool()> &query)
{
    if (!query())
        inform(QStringLiteral("查询失败，表格仍显示上一次的结果。"));
}

Range::Range(QDateTimeEdit *start, QDateTimeEdit *end, QObject *context)
    : m_start(start)
    , m_end(end)
{
    setEndToNow();
    QObject::connect(m_end, &QDateTimeEdit::dateTimeChanged, context, [this] {
        if (!m_settingEnd)
            m_endChosen = true;
    });
}

void Range::followNow()
{
    if (!m_endChosen)
        setEndToNow();
}

void Range::setEndToNow()
{
    m_settingEnd = true;
    m_end->setDateTime(RecordsClock::now());
    m_settingEnd = false;
}

bool Range::seconds(quint32 *from, quint32 *to) const
{
    if (m_start->dateTime() > m_end->dateTime()) {
        inform(QStringLiteral("开始时间晚于结束时间，未查询。"));
        return false;
    }
    *from = static_cast<quint32>(m_start->dateTime().toSecsSinceEpoch());
    *to = static_cast<quint32>(m_end->dateTime().toSecsSinceEpoch());
    return true;
}

} // namespace QueryPage

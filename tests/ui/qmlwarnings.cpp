/*
 * Puts a handler in front of the current Qt message handler for the collector's lifetime and keeps
 * the messages that concern QML.
 */
#include "qmlwarnings.h"

namespace {

QmlWarningCollector *s_collector = nullptr;

} // namespace

QmlWarningCollector::QmlWarningCollector()
    : m_previous(qInstallMessageHandler(&QmlWarningCollector::handler))
{
    s_collector = this;
}

QmlWarningCollector::~QmlWarningCollector()
{
    // Cleared first, so the handler no longer touches a collector that is going away.
    s_collector = nullptr;
    qInstallMessageHandler(m_previous);
}

void QmlWarningCollector::handler(QtMsgType type, const QMessageLogContext &context,
                                  const QString &text)
{
    if (s_collector) {
        // Only what the QML engine says about the files under test counts.
        const bool fromQml = (context.category && qstrcmp(context.category, "qml") == 0)
                             || text.contains(QLatin1String(".qml"));
        if (type >= QtWarningMsg && fromQml)
            s_collector->m_warnings << text;
        // Passed on, so the messages still reach the usual output.
        if (s_collector->m_previous)
            s_collector->m_previous(type, context, text);
    }
}

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the QML engine's warnings while it lives, so a test can fail on
// a file that loads but complains (a missing property, a bad binding).
class QmlWarningCollector
{
public:
    QmlWarningCollector();
    ~QmlWarningCollector();
    QmlWarningCollector(const QmlWarningCollector &) = delete;
    QmlWarningCollector &operator=(const QmlWarningCollector &) = delete;

    const QStringList &warnings() const { return m_warnings; }
    QString joined() const { return m_warnings.join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QStringList m_warnings;
    QtMessageHandler m_previous = nullptr;
};

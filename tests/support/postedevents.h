#pragma once

#include <QCoreApplication>
#include <QTest>

#include <memory>

// Runs the event loop until every event posted so far on this thread has
// been handled, for at most `timeoutMs`. A test that asserts that something
// did not happen (a box queued with askLater, a queued reaction) calls this
// first: whatever the input queued is then behind it, not still to come.
inline bool handlePostedEvents(int timeoutMs = 5000)
{
    auto reached = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [reached] { *reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([reached] { return *reached; }, timeoutMs);
}

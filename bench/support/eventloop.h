#pragma once

// Waiting in the real event loop, for benchmarks that drive the application
// through it.
#include <QCoreApplication>
#include <QTimer>

namespace BenchData {

// Runs the event loop, sleeping while nothing happens, until `done` or the
// time is up; false when the time ran out.
template<typename Predicate>
bool runUntil(Predicate done, int timeoutMs = 5000)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop for `ms` milliseconds, sleeping while nothing happens.
inline void runFor(int ms)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(ms);
    while (deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace BenchData

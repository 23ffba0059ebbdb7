#pragma once

// What several benchmarks need to fill a records database and to read what
// the process holds and spends: one well-formed serial number per index, the
// resident memory of a process, and the CPU time of a clock.
#include <QByteArray>
#include <QFile>
#include <QLatin1Char>
#include <QList>
#include <QString>

#include <time.h>

namespace BenchData {

// The index-th serial number that satisfies the serial-number rule: a
// different one for every index below the rule's count of numbers.
inline QString serialNumber(int index)
{
    const struct { char first; int count; } positions[] = {
        {'A', 26}, {'A', 12}, {'6', 4}, {'0', 10}, {'A', 24},
        {'4', 6}, {'0', 10}, {'4', 6}, {'0', 10}};
    QString text(9, QLatin1Char(' '));
    for (int i = 8; i >= 0; --i) {
        text[i] = QLatin1Char(char(positions[i].first + index % positions[i].count));
        index /= positions[i].count;
    }
    return text;
}

// VmRSS of the process `pid` ("self" by default) in kilobytes; 0 when unknown.
inline long residentKilobytes(const QString &pid = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The CPU time `clock` has counted (CLOCK_PROCESS_CPUTIME_ID for the whole
// process, CLOCK_THREAD_CPUTIME_ID for the calling thread), in seconds.
inline double cpuSeconds(clockid_t clock)
{
    timespec spent {};
    clock_gettime(clock, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) * 1e-9;
}

} // namespace BenchData

#pragma once
// How much this process's resident memory grows while a hostile peer is served: the peak of
// /proc/self/status over its value at the start, and the bound every peer must stay under.
#include <QByteArray>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace hostile {

constexpr qint64 mebibyte = 1024 * 1024;
constexpr qint64 allowedGrowth = 64 * mebibyte;
// Sanitizers keep freed blocks aside and pad the rest: the process's size says nothing then.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sizeIsMeaningful = false;
#else
constexpr bool sizeIsMeaningful = true;
#endif
// Long enough for a loaded machine; a passing test never waits this long.
constexpr int waitMs = 20000;

// A field of /proc/self/status in bytes, -1 when it cannot be read.
inline qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).simplified().split(' ').first().toLongLong() * 1024;
    return -1;
}

class MemoryGrowth
{
public:
    MemoryGrowth()
    {
        // Resets the peak (VmHWM) to the present size where the kernel allows it.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        peakReset = clear.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && clear.write("5") == 1;
        start = statusBytes("VmRSS");
        highest = start;
    }

    void sample() { highest = qMax(highest, statusBytes("VmRSS")); }
    qint64 bytes()
    {
        sample();
        const qint64 peak = peakReset ? qMax(highest, statusBytes("VmHWM")) : highest;
        return peak - start;
    }
    // Runs the event loop until condition holds, sampling the size meanwhile.
    bool until(const std::function<bool()>& condition, int timeoutMs = waitMs)
    {
        return QTest::qWaitFor(
            [&] {
                sample();
                return condition();
            },
            timeoutMs);
    }

private:
    bool peakReset = false;
    qint64 start = 0;
    qint64 highest = 0;
};

inline void expectBounded(MemoryGrowth& growth)
{
    if (sizeIsMeaningful)
        EXPECT_LT(growth.bytes(), allowedGrowth);
}

} // namespace hostile

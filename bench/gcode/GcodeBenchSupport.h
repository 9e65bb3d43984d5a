#pragma once
// Throughput reporting shared by the G-code benchmarks: MB of G-code per second.
#include <QStringList>
#include <benchmark/benchmark.h>

inline qint64 gcodeBytes(const QStringList& lines)
{
    qint64 bytes = 0;
    for (const QString& line : lines)
        bytes += line.size() + 1;
    return bytes;
}

inline void reportGcodeThroughput(benchmark::State& state, qint64 bytesPerIteration)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytesPerIteration);
    state.counters["MB_gcode_per_s"] = benchmark::Counter(static_cast<double>(bytesPerIteration) / 1e6,
                                                          benchmark::Counter::kIsIterationInvariantRate);
}

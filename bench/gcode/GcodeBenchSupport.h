#pragma once
// Throughput and memory reporting shared by the G-code benchmarks: MB of G-code per second and
// the process's peak resident memory.
#include <QStringList>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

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

// The resident memory now (the picture and libraries before the work starts), beside the peak.
inline void reportStartMemory(benchmark::State& state, double residentMB)
{
    state.counters["start_MB"] = residentMB;
}

inline double residentMB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The high-water mark of the whole process so far: run one benchmark per process
// (--benchmark_filter) for a figure that belongs to it alone.
inline void reportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A raster job streamed by Device to the fake serial engraver over a pseudo-terminal, from the
// program buffer the job generation hands over: the program's own throughput with nothing paced,
// the share of a 115200 baud line it keeps busy, and the heap allocations per line of the line's
// thread and of the GUI thread while the job streams.
// SCORVANE_BENCH_SERIAL_LINES shortens the job (default 1,000,000 lines).
#include "tests/device/ConnectAndWait.h"
#include "FakeSerialEngraver.h"
#include "ThreadAllocations.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "gcode/GcodeProgram.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

int benchLines()
{
    const int requested = qEnvironmentVariableIntValue("SCORVANE_BENCH_SERIAL_LINES");
    return requested > 0 ? requested : 1000000;
}

// Rows of short power-modulated moves, as a raster image comes out of the generator.
GcodeProgram benchRasterJob(int lines)
{
    GcodeLines job;
    for (int i = 0; i < lines; ++i) {
        char text[40];
        if (i % 200 == 0)
            std::snprintf(text, sizeof text, "G0 Y%.2f", (i / 200) * 0.1);
        else
            std::snprintf(text, sizeof text, "G1 X%.2f S%d", (i % 200) * 0.1, (i * 37) % 1000);
        job.append(text);
    }
    job.append("M2");
    return GcodeProgram(std::move(job));
}

double processCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

struct StreamResult
{
    double seconds = 0.0;
    double programCpu = 0.0;
    std::uint64_t bytes = 0;
    std::uint64_t overruns = 0;
    bool intact = false;
    double wireBusy = 0.0;
    std::int64_t linkAllocations = -1;
    std::int64_t guiAllocations = -1;
};

StreamResult streamJob(const QString& profile, int baud, int rxBuffer, const GcodeProgram& job)
{
    fakes::FakeSerialOptions options;
    options.baud = baud;
    options.rxBufferSize = rxBuffer;
    options.keepByteLog = false;
    fakes::FakeSerialEngraver fake(options);
    StreamResult result;
    if (!fake.start())
        return result;
    DeviceConfig config;
    config.setDisplayName(profile);
    Device device;
    device.setConfig(&config);
    if (!greet(device, QString::fromStdString(fake.portPath())))
        return result;
    device.setGCodes(job);
    std::uint64_t expected = fakes::FakeSerialEngraver::digestSeed;
    for (const std::string_view line : job.lines())
        expected = fakes::FakeSerialEngraver::digestStep(expected, std::string(line));

    const std::uint64_t bytesBefore = fake.bytesReceived();
    const std::uint64_t linesBefore = fake.motionLines();
    fake.clearLogs();
    const double cpuBefore = processCpuSeconds() - fake.cpuSeconds();
    // The line's thread is named after its object; the GUI thread is the main one.
    const std::int64_t linkBefore = benchalloc::allocationsOf("SerialLink");
    const std::int64_t guiBefore = benchalloc::allocationsOf(std::string());
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QObject::connect(&device, &Device::onStatusChanged, &loop, [&] {
        if (device.status() != Device::TASK)
            loop.quit();
    });
    device.start();
    if (device.status() == Device::TASK)
        loop.exec();
    result.seconds = clock.nsecsElapsed() * 1e-9;
    result.linkAllocations = benchalloc::allocationsOf("SerialLink") - linkBefore;
    result.guiAllocations = benchalloc::allocationsOf(std::string()) - guiBefore;
    result.programCpu = processCpuSeconds() - fake.cpuSeconds() - cpuBefore;
    result.bytes = fake.bytesReceived() - bytesBefore;
    result.overruns = fake.overruns();
    result.intact = fake.motionLines() - linesBefore == static_cast<std::uint64_t>(job.lineCount())
                    && fake.motionDigest() == expected;
    result.wireBusy = fake.wireBusyRatio();
    return result;
}

void reportStream(benchmark::State& state, const StreamResult& result, int lines)
{
    state.SetIterationTime(result.seconds);
    state.counters["lines_per_s"] = lines / result.seconds;
    state.counters["cpu_us_per_line"] = result.programCpu * 1e6 / lines;
    state.counters["overruns"] = static_cast<double>(result.overruns);
    state.counters["intact"] = result.intact ? 1 : 0;
    state.counters["link_allocs_per_line"] = static_cast<double>(result.linkAllocations) / lines;
    state.counters["gui_allocs_per_line"] = static_cast<double>(result.guiAllocations) / lines;
    if (!result.intact || result.overruns != 0)
        state.SkipWithError("lost, repeated or overrun lines");
}

// Arguments: the window mode (1 character counting, 0 buffer reports) and the controller's receive
// buffer: 128 bytes as stock GRBL has, 16384 as the maker's controllers report.
QString benchProfile(const benchmark::State& state)
{
    return state.range(0) ? QStringLiteral("BL-Laser Vektan") : QStringLiteral("Brimlode Vektan Q7");
}

void BM_SerialStreamUnpaced(benchmark::State& state)
{
    const int lines = benchLines();
    const GcodeProgram job = benchRasterJob(lines);
    for (auto _ : state)
        reportStream(state, streamJob(benchProfile(state), 0, static_cast<int>(state.range(1)), job), lines);
}
BENCHMARK(BM_SerialStreamUnpaced)
    ->ArgNames({"counting", "buffer"})
    ->Args({1, 128})
    ->Args({0, 128})
    ->Args({0, 16384})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_SerialStreamPaced115200(benchmark::State& state)
{
    const int lines = benchLines();
    const GcodeProgram job = benchRasterJob(lines);
    for (auto _ : state) {
        const StreamResult result = streamJob(benchProfile(state), 115200, static_cast<int>(state.range(1)), job);
        reportStream(state, result, lines);
        // Bytes sent per second over the 11,520 bytes per second that 115200 8N1 can carry.
        state.counters["line_use_percent"] = 100.0 * (result.bytes / result.seconds) / 11520.0;
        state.counters["wire_busy_percent"] = 100.0 * result.wireBusy;
    }
}
BENCHMARK(BM_SerialStreamPaced115200)
    ->ArgNames({"counting", "buffer"})
    ->Args({1, 128})
    ->Args({0, 16384})
    ->Args({0, 128})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

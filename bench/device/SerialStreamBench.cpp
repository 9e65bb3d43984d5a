// A raster job streamed by Device to the fake serial engraver over a pseudo-terminal: the program's
// own throughput with nothing paced, and the share of a 115200 baud line it keeps busy.
// SCORVANE_BENCH_SERIAL_LINES shortens the job (default 1,000,000 lines).
#include "tests/device/ConnectAndWait.h"
#include "FakeSerialEngraver.h"
#include "device/Device.h"
#include "device/DeviceConfig.h"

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
QStringList benchRasterJob(int lines)
{
    QStringList job;
    job.reserve(lines + 1);
    for (int i = 0; i < lines; ++i) {
        char text[40];
        if (i % 200 == 0)
            std::snprintf(text, sizeof text, "G0 Y%.2f", (i / 200) * 0.1);
        else
            std::snprintf(text, sizeof text, "G1 X%.2f S%d", (i % 200) * 0.1, (i * 37) % 1000);
        job.append(QString::fromLatin1(text));
    }
    job.append(QStringLiteral("M2"));
    return job;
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
};

StreamResult streamJob(const QString& profile, int baud, int rxBuffer, const QStringList& job)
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
    for (const QString& line : job)
        expected = fakes::FakeSerialEngraver::digestStep(expected, line.toStdString());

    const std::uint64_t bytesBefore = fake.bytesReceived();
    const std::uint64_t linesBefore = fake.motionLines();
    fake.clearLogs();
    const double cpuBefore = processCpuSeconds() - fake.cpuSeconds();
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
    result.programCpu = processCpuSeconds() - fake.cpuSeconds() - cpuBefore;
    result.bytes = fake.bytesReceived() - bytesBefore;
    result.overruns = fake.overruns();
    result.intact = fake.motionLines() - linesBefore == static_cast<std::uint64_t>(job.size())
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
    const QStringList job = benchRasterJob(lines);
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
    const QStringList job = benchRasterJob(lines);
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

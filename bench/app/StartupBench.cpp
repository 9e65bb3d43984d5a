// Start-up against its floor. The program and a bare Qt Quick Controls 2 window (floor/) are
// started in turn, each in a fresh home with fresh settings, and timed from the start of the
// process to the line in which it reports a drawn frame:
// - offscreen with the software scene graph, to the first frame ("main window shown");
// - on an X server of its own (Xvfb, OpenGL in software), to the first frame that shows the whole
//   window, once nothing the window creates asynchronously is still incubating ("main window
//   complete");
// - on the same X server, to the last change of the screen as a user sees it: the screen is read
//   back from that line on until it has stayed visibly the same for two seconds (ScreenWatch.h).
// Each round starts both, in turns that alternate, so that a busy machine weighs on both alike;
// the counters give the medians and the program's ratio to the floor. With SCORVANE_BENCH_BEFORE
// naming another build of the program, each round starts that one too, for a before and after
// measured in the same run.
#include "ScreenWatch.h"
#include "tests/walk/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kHomeFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};

struct Display
{
    QString platform;
    QByteArray name; // the X display, empty offscreen
    bool settled = false; // on to the screen's last change after the line
};

// The screen counts as settled once it has stayed the same this long.
constexpr int settledQuietMs = 2000;
constexpr int startLimitMs = 60000;

// Milliseconds from the start of the process until it writes `line`; -1 when it never does.
double timeStart(const QString& program, const Display& display, const QByteArray& line)
{
    QTemporaryDir home;
    for (const char* folder : kHomeFolders)
        QDir(home.path()).mkdir(QString::fromLatin1(folder));
    QFile::setPermissions(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), display.platform);
    if (display.name.isEmpty()) {
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    } else {
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name));
    }
    env.insert(QStringLiteral("HOME"), home.path());
    // The program listens for engravers on every interface unless pinned.
    env.insert(QStringLiteral("SCORVANE_DISCOVERY_LISTEN_ADDRESS"), QStringLiteral("127.0.0.1"));
    for (const char* folder : kHomeFolders)
        env.insert(QString::fromLatin1(folder), home.filePath(QString::fromLatin1(folder)));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray output;
    double ms = -1;
    while (ms < 0 && clock.elapsed() < startLimitMs && process.state() != QProcess::NotRunning) {
        if (process.waitForReadyRead(100))
            output += process.readAll();
        if (output.contains(line))
            ms = double(clock.nsecsElapsed()) / 1e6;
    }
    if (ms >= 0 && display.settled) {
        ScreenWatch screen(display.name);
        ms = screen.lastChange(clock, settledQuietMs, startLimitMs);
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Contender
{
    const char* name;
    QString program;
    std::vector<double> ms;
};

void startAgainstFloor(benchmark::State& state, const Display& display, const QByteArray& line, const char* road)
{
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    std::vector<Contender> contenders{{"program", QStringLiteral(SCORVANE_PROGRAM), {}},
                                      {"floor", QStringLiteral(SCORVANE_FLOOR_PROGRAM), {}}};
    if (qEnvironmentVariableIsSet("SCORVANE_BENCH_BEFORE"))
        contenders.push_back({"before", qEnvironmentVariable("SCORVANE_BENCH_BEFORE"), {}});
    size_t round = 0;
    QString failed;
    for (auto _ : state) {
        double programMs = 0;
        for (size_t turn = 0; turn < contenders.size() && failed.isEmpty(); ++turn) {
            Contender& contender = contenders[(round + turn) % contenders.size()];
            const double ms = timeStart(contender.program, display, line);
            if (ms < 0)
                failed = contender.program + QStringLiteral(" drew no window within 60 s");
            contender.ms.push_back(ms);
            if (&contender == &contenders.front())
                programMs = ms;
        }
        if (!failed.isEmpty()) {
            state.SkipWithError(failed.toUtf8().constData());
            break;
        }
        state.SetIterationTime(programMs / 1000);
        ++round;
    }
    if (!failed.isEmpty())
        return;
    const double floorMs = median(contenders[1].ms);
    std::printf("%s, medians of %zu rounds: floor %.0f ms", road, round, floorMs);
    for (const Contender& contender : contenders) {
        if (&contender == &contenders[1])
            continue;
        const double ms = median(contender.ms);
        state.counters[std::string(contender.name) + "_ms"] = ms;
        state.counters[std::string(contender.name) + "_ratio"] = ms / floorMs;
        std::printf(", %s %.0f ms (%.2f x the floor)", contender.name, ms, ms / floorMs);
    }
    state.counters["floor_ms"] = floorMs;
    std::printf("\n");
}

void BM_StartupFirstFrameOffscreen(benchmark::State& state)
{
    startAgainstFloor(state, {QStringLiteral("offscreen"), {}}, "main window shown", "first frame, offscreen");
}

void BM_StartupDrawnWindowXvfb(benchmark::State& state)
{
    const VirtualDisplay server(1600, 1000);
    if (server.name().isEmpty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    startAgainstFloor(state, {QStringLiteral("xcb"), server.name()}, "main window complete", "whole window, Xvfb");
}

void BM_StartupSettledWindowXvfb(benchmark::State& state)
{
    const VirtualDisplay server(1600, 1000);
    if (server.name().isEmpty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    startAgainstFloor(state, {QStringLiteral("xcb"), server.name(), true}, "main window complete",
                      "settled window, Xvfb");
}

} // namespace

BENCHMARK(BM_StartupFirstFrameOffscreen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupDrawnWindowXvfb)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupSettledWindowXvfb)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

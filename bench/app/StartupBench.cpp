// Start-up to a shown window: the program is started offscreen, with a fresh home and settings,
// and timed from the start of the process to its log line that the window was first drawn.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Milliseconds until the line appears on the program's output; -1 when it never does.
double startAndWaitForWindow(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(SCORVANE_PROGRAM), QStringList());
    QByteArray output;
    double shown = -1;
    while (shown < 0 && clock.elapsed() < 30000 && program.state() != QProcess::NotRunning) {
        if (program.waitForReadyRead(100))
            output += program.readAll();
        if (output.contains("main window shown"))
            shown = double(clock.nsecsElapsed()) / 1e6;
    }
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished(5000);
    }
    return shown;
}

void BM_StartupToShownWindow(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    for (auto _ : state) {
        QTemporaryDir home;
        for (const char* dir : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            QDir(home.path()).mkdir(QString::fromLatin1(dir));
        QFile::setPermissions(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")), QFileDevice::ReadOwner
                                  | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const double ms = startAndWaitForWindow(home);
        if (ms < 0) {
            state.SkipWithError("the window was not shown within 30 s");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}

} // namespace

BENCHMARK(BM_StartupToShownWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The DXF import command as the user gives it, each time in a fresh process: the program's
// application object opens a 50,000-entity mixed drawing through VgApplication::import (read,
// outlines split into shapes, placed, added to the project as one undo step). Beside it, in the
// same run, ezdxf (the reference reader) reads the same file in a process of its own.
//
// Counters: entities_per_s of the import call itself; peak_mb, the growth of the process's peak
// resident memory over what it held before the import; ezdxf_peak_mb the same for ezdxf's
// reading; memory_ratio = peak_mb / ezdxf_peak_mb. The whole processes' peaks are reported too,
// page_faults, the minor faults the import itself took (most of its memory's first touches), and
// cpu_entities_per_s, the rate over the CPU time the import took, which a busy machine's waits for
// a core leave out; main_thread_cpu_entities_per_s the same over the CPU time of the thread that
// imports alone: making the shapes and placing them, not the pool thread that reads the drawing.
// With --import-once FILE the program is the child that imports and reports one line of JSON.
#include "DxfDrawings.h"
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace import_command_bench {

constexpr int kEntities = 50000;

qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The child: a fresh application object, as the program has it before the user's first import.
int importOnce(const char* program, const QString& path)
{
    // A home of its own: no settings, caches or runtime folder of an earlier run or of the shell.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char* inherited : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qunsetenv(inherited);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program listens for engravers on every interface unless pinned.
    qputenv("SCORVANE_DISCOVERY_LISTEN_ADDRESS", "127.0.0.1");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    VgApplication app(argc, argv);
    VgCanvas canvas;
    app.setCanvas(&canvas);
    canvas.setBackgroundRect(QRectF(0, 0, 1200, 1200));

    const qint64 rssBefore = statusKb("VmRSS");
    const long faultsBefore = minorFaults();
    const double cpuBefore = cpuSeconds();
    const double threadCpuBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    QElapsedTimer clock;
    clock.start();
    const bool imported = app.import(path, false, 0);
    // The drawing is read on the pool; its shapes come on this thread once it is whole.
    while (app.dxfImportProgress() != -1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A drawing larger than the work area waits for the user's answer to the size warning: taken
    // as "keep the size", which places it like any other import.
    app.resizeImg(false);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const long faults = minorFaults() - faultsBefore;
    const double cpu = cpuSeconds() - cpuBefore;
    const double threadCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadCpuBefore;
    QJsonObject report{{QStringLiteral("imported"), imported},
                       {QStringLiteral("seconds"), seconds},
                       {QStringLiteral("shapes"), app.project()->getShapes().size()},
                       {QStringLiteral("rss_before_kb"), rssBefore},
                       {QStringLiteral("peak_kb"), statusKb("VmHWM")},
                       {QStringLiteral("page_faults"), double(faults)},
                       {QStringLiteral("cpu_seconds"), cpu},
                       {QStringLiteral("thread_cpu_seconds"), threadCpu}};
    QTextStream(stdout) << QJsonDocument(report).toJson(QJsonDocument::Compact) << '\n';
    app.setCanvas(nullptr);
    return 0;
}

// Runs a child and reads the JSON object on its last output line; empty on failure.
QJsonObject childReport(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(program, arguments);
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), child.readAllStandardError().right(2000).constData());
        return {};
    }
    // The program logs to its standard output too: the report is the line that parses.
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QJsonObject report = QJsonDocument::fromJson(*line).object();
        if (!report.isEmpty())
            return report;
    }
    return {};
}

QString& selfPath()
{
    static QString path;
    return path;
}

void BM_ImportDxfCommandFreshProcess(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawing.dxf"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(dxf_drawings::mixedDrawing(kEntities));
    }
    double oursSeconds = 0, ezdxfSeconds = 0, oursPeak = 0, ezdxfPeak = 0, oursWhole = 0, ezdxfWhole = 0;
    double shapes = 0, faults = 0, cpu = 0, threadCpu = 0;
    for (auto _ : state) {
        const QJsonObject ours = childReport(selfPath(), {QStringLiteral("--import-once"), path});
        const QJsonObject reference =
            childReport(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SCORVANE_EZDXF_PEAK_SCRIPT), path});
        if (!ours.value(QStringLiteral("imported")).toBool() || reference.isEmpty()) {
            state.SkipWithError("the import or the reference reading failed");
            break;
        }
        const double seconds = ours.value(QStringLiteral("seconds")).toDouble();
        state.SetIterationTime(seconds);
        oursSeconds += seconds;
        ezdxfSeconds += reference.value(QStringLiteral("seconds")).toDouble();
        auto grown = [](const QJsonObject& o) {
            return (o.value(QStringLiteral("peak_kb")).toDouble() - o.value(QStringLiteral("rss_before_kb")).toDouble())
                / 1024;
        };
        oursPeak = std::max(oursPeak, grown(ours));
        ezdxfPeak = std::max(ezdxfPeak, grown(reference));
        oursWhole = std::max(oursWhole, ours.value(QStringLiteral("peak_kb")).toDouble() / 1024);
        ezdxfWhole = std::max(ezdxfWhole, reference.value(QStringLiteral("peak_kb")).toDouble() / 1024);
        shapes = ours.value(QStringLiteral("shapes")).toDouble();
        faults += ours.value(QStringLiteral("page_faults")).toDouble();
        cpu += ours.value(QStringLiteral("cpu_seconds")).toDouble();
        threadCpu += ours.value(QStringLiteral("thread_cpu_seconds")).toDouble();
    }
    const double iterations = double(state.iterations());
    if (oursSeconds > 0) {
        state.counters["entities_per_s"] = kEntities * iterations / oursSeconds;
        state.counters["ezdxf_entities_per_s"] = kEntities * iterations / ezdxfSeconds;
        state.counters["cpu_entities_per_s"] = cpu > 0 ? kEntities * iterations / cpu : 0;
        state.counters["main_thread_cpu_entities_per_s"] = threadCpu > 0 ? kEntities * iterations / threadCpu : 0;
    }
    state.counters["peak_mb"] = oursPeak;
    state.counters["ezdxf_peak_mb"] = ezdxfPeak;
    state.counters["memory_ratio"] = ezdxfPeak > 0 ? oursPeak / ezdxfPeak : 0;
    state.counters["process_peak_mb"] = oursWhole;
    state.counters["ezdxf_process_peak_mb"] = ezdxfWhole;
    state.counters["shapes"] = shapes;
    state.counters["page_faults"] = iterations > 0 ? faults / iterations : 0;
}
BENCHMARK(BM_ImportDxfCommandFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace import_command_bench

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--import-once") == 0)
        return import_command_bench::importOnce(argv[0], QString::fromLocal8Bit(argv[2]));
    import_command_bench::selfPath() = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

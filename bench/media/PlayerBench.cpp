// The player at speed 2.0 on a 1080p H.264 clip, shown on a surface that takes YUV 4:2:0: how many
// pictures reach the screen and how many the play thread drops as late.
#include "MediaBenchClip.h"

#include "vg_av/QmlAVSink.h"
#include "vg_av/QmlMediaPlayer.h"
#include "vg_av/QmlVideoOutput.h"

#include <QAbstractVideoSurface>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QVideoSurfaceFormat>
#include <benchmark/benchmark.h>

#include <atomic>

namespace {

void ensureGuiApplication()
{
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "bench_media";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        // Must precede the constructor, which picks the platform plugin. The offscreen one needs
        // no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

class CountingSurface : public QAbstractVideoSurface
{
public:
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType) const override
    {
        return {QVideoFrame::Format_YUV420P};
    }
    bool present(const QVideoFrame&) override
    {
        ++presented;
        return true;
    }
    int presented = 0;
};

// Counts the pictures the player hands on.
class CountingSink : public QmlAVSink
{
public:
    // Detaches while the object is still a CountingSink. Once the base destructor runs, a virtual
    // call no longer reaches this sendFrameV and the counter is gone.
    ~CountingSink() override { detach(); }
    bool sendFrameV(int, const AVFrame* frame) override
    {
        // The comparison adds 1 for a picture and 0 for a null frame.
        delivered += frame != nullptr;
        return true;
    }
    // Atomic, so that the count stays right when sendFrameV runs on another thread than the
    // benchmark's.
    std::atomic<int> delivered{0};
};

void BM_Play1080pAtDoubleSpeed(benchmark::State& state)
{
    ensureGuiApplication();
    if (clip1080p().isEmpty()) {
        state.SkipWithError("clip not generated");
        return;
    }
    const int total = int(clipSeconds * clipFps);
    int presented = 0;
    int delivered = 0;
    for (auto _ : state) {
        // Declared first and so destroyed last, after the output and the sink that have it as
        // their source.
        QmlMediaPlayer player;
        QmlVideoOutput output;
        CountingSurface surface;
        CountingSink sink;
        output.setVideoSurface(&surface);
        output.setSource(&player);
        sink.setSource(&player);
        bool loaded = false;
        bool finished = false;
        // Connected before the source is set, so no signal is missed. Queued delivery runs the
        // lambdas from processEvents on this thread, which is why plain bools are enough.
        QObject::connect(&player, &QmlMediaPlayer::loaded, &player, [&] { loaded = true; }, Qt::QueuedConnection);
        QObject::connect(&player, &QmlMediaPlayer::finished, &player, [&] { finished = true; }, Qt::QueuedConnection);
        player.setAutoPlay(false);
        player.setSource(clip1080p());
        // Playing starts only from a loaded and paused player, so the clock below measures
        // playback without the loading.
        while (!loaded || !player.paused())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        player.setSpeed(2.0);
        player.play();
        QElapsedTimer clock;
        clock.start();
        // Six seconds at double speed take about three; the limit of 60 s ends the wait if
        // finished does not come.
        while (!finished && clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        // Assigned, not added up: the counters describe the last iteration. With 140 of 150
        // pictures handed on, "dropped" shows 10.
        presented = surface.presented;
        delivered = sink.delivered;
    }
    state.counters["pictures"] = total;
    state.counters["handed_on"] = delivered;
    state.counters["dropped"] = total - delivered;
    state.counters["presented"] = presented;
}
BENCHMARK(BM_Play1080pAtDoubleSpeed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

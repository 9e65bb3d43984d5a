#include "MediaFiles.h"
#include "PlayerTestSupport.h"

#include "../QtPrinters.h"
#include "vg_av/MonotonicTime.h"
#include "vg_av/QmlMediaPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace {

// The clock runs this much faster than real time, so ten seconds of media play in little more
// than one.
constexpr int clockFactor = 8;

// A player that opens a file without autoPlay, so that it stops on the first frame, with a sink
// that records what reaches it.
struct PausedPlayer
{
    explicit PausedPlayer(const QString& path) : timeBase(mediatest::videoTimeBase(path))
    {
        events.watch(&player);
        player.setAutoPlay(false);
        player.setSource(path);
    }

    // Loaded and paused, with its first picture shown when it has video.
    bool ready()
    {
        return mediatest::waitUntil([this] {
            const std::vector<qint64> shown = pictures();
            return events.loaded == 1 && player.paused() &&
                   (!player.hasVideo() || (!shown.empty() && shown.back() == 0));
        });
    }

    // The pictures' times in milliseconds (-1: a cleared picture).
    std::vector<qint64> pictures() const
    {
        std::vector<qint64> times;
        for (const qint64 pts : sink.pictures())
            times.push_back(pts < 0 ? -1 : av_rescale_q(pts, timeBase, AVRational{1, 1000}));
        return times;
    }

    // Waits for the picture after the first seen ones and returns its time.
    qint64 nextPicture(size_t seen) const
    {
        if (!mediatest::waitUntil([&] { return pictures().size() > seen; }))
            return -2;
        return pictures().at(seen);
    }

    AVRational timeBase;
    mediatest::PlayerEvents events;
    QmlMediaPlayer player;
    mediatest::RecordingSink sink{&player};
};

} // namespace

TEST(MediaPlayer, videoFileLoadsPausedOnItsFirstFrameAndPlaysToItsEnd)
{
    mediatest::FastClock fast(clockFactor);
    PausedPlayer paused(mediatest::bframeMp4());
    QmlMediaPlayer& player = paused.player;
    mediatest::PlayerEvents& events = paused.events;
    ASSERT_TRUE(paused.ready());
    EXPECT_EQ(player.duration(), 10000);
    EXPECT_FALSE(player.hasAudio());
    EXPECT_TRUE(player.hasVideo());
    EXPECT_TRUE(player.seekable());
    EXPECT_EQ(player.metadata().value(QStringLiteral("width")).toInt(), 320);
    EXPECT_EQ(player.metadata().value(QStringLiteral("height")).toInt(), 240);
    EXPECT_TRUE(player.mediaDesc().startsWith(QStringLiteral("\nInput mov,mp4")));
    QThread::msleep(100);
    std::vector<qint64> shown = paused.pictures();
    shown.erase(std::remove(shown.begin(), shown.end(), -1), shown.end());
    EXPECT_EQ(shown, std::vector<qint64>{0}) << "paused: one picture";
    EXPECT_EQ(player.position(), 0);

    player.play();
    ASSERT_TRUE(mediatest::waitUntil([&] { return !events.finished.isEmpty(); }));
    EXPECT_EQ(events.finished, QList<bool>{false});
    EXPECT_FALSE(player.running());
    const int runningOff = events.order.lastIndexOf(QStringLiteral("running:0"));
    EXPECT_GE(runningOff, 0);
    EXPECT_LT(runningOff, events.order.indexOf(QStringLiteral("finished:0"))) << events.order.join(' ').toStdString();

    const std::vector<qint64> positions = events.positions();
    const auto top = std::max_element(positions.begin(), positions.end());
    ASSERT_NE(top, positions.end());
    EXPECT_EQ(*top, 9960);
    EXPECT_TRUE(std::is_sorted(positions.begin(), top + 1)) << "positions rise while playing";
    EXPECT_EQ(paused.pictures().back(), -1) << "closing clears the outputs' picture";
}

TEST(MediaPlayer, seeksStepsAndDebouncing)
{
    // Real time: the automatic arrival rule widens with the time passed since a seek.
    PausedPlayer paused(mediatest::bframeMp4());
    QmlMediaPlayer& player = paused.player;
    ASSERT_TRUE(paused.ready());

    // While paused, each seek shows the one frame at its target.
    size_t seen = paused.pictures().size();
    player.seek(0.5, true);
    EXPECT_EQ(paused.nextPicture(seen++), 5000);
    EXPECT_TRUE(mediatest::waitUntil([&] { return player.position() == 5000; }));

    player.playPrevOneFrame();
    EXPECT_EQ(paused.nextPicture(seen++), 4880);
    EXPECT_TRUE(mediatest::waitUntil([&] { return player.position() == 4880; }));
    EXPECT_TRUE(player.paused());

    player.stepBackward(); // to -120 ms: refused, the position stays
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(player.position(), 4880);

    player.seek(3000.0, true);
    EXPECT_EQ(paused.nextPicture(seen++), 3000);
    ASSERT_TRUE(mediatest::waitUntil([&] { return player.position() == 3000; }));
    player.stepForward(); // to 8000 ms with a tolerance of 1000 ms
    EXPECT_EQ(paused.nextPicture(seen++), 7040);

    // Three seeks within 200 ms: one, to the last target, 200 ms after the last call.
    QElapsedTimer clock;
    player.seek(0.2);
    QThread::msleep(40);
    player.seek(0.4);
    QThread::msleep(40);
    clock.start();
    player.seek(0.6);
    EXPECT_EQ(paused.nextPicture(seen++), 6000);
    EXPECT_GE(clock.elapsed(), 180);
    QThread::msleep(100);
    EXPECT_EQ(paused.pictures().size(), seen) << "one seek, not three";

    player.seek(1.0, true);
    EXPECT_TRUE(mediatest::waitUntil([&] { return player.position() == 10000; })) << "1 is the end, not 1 ms";
}

TEST(MediaPlayer, seekPastTheEndOfTheSoundStillFinishes)
{
    mediatest::FastClock fast(clockFactor);
    PausedPlayer paused(mediatest::shortSoundAvMp4());
    QmlMediaPlayer& player = paused.player;
    ASSERT_TRUE(paused.ready());
    EXPECT_TRUE(player.hasAudio());
    player.seek(2000.0, true); // the sound ends at 1 s: no sound frame reaches the target
    player.play();
    ASSERT_TRUE(mediatest::waitUntil([&] { return !paused.events.finished.isEmpty(); }));
    EXPECT_EQ(paused.events.finished, QList<bool>{false});
    const std::vector<qint64> positions = paused.events.positions();
    EXPECT_GE(*std::max_element(positions.begin(), positions.end()), 2900) << "the video played on to its end";
}

TEST(MediaPlayer, missingFileReportsTheLoadErrorWithoutFinishing)
{
    mediatest::PlayerEvents events;
    QmlMediaPlayer player;
    events.watch(&player);
    player.setSource(QStringLiteral("/nonexistent/guide.mp4"));
    ASSERT_TRUE(mediatest::waitUntil([&] { return events.order.contains(QStringLiteral("running:0")); }));
    EXPECT_EQ(player.errorString(), QStringLiteral("Loading failed: No such file or directory"));
    EXPECT_FALSE(player.running());
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.finished.isEmpty());
    EXPECT_EQ(events.errors, 0);
}

TEST(MediaPlayer, toneKeepsItsPitchAtEverySpeed)
{
    mediatest::FastClock fast(clockFactor);
    const struct
    {
        double speed;
        qint64 playMs;
    } cases[] = {{0.5, 8000}, {1.0, 4000}, {2.0, 2000}};
    for (const auto& row : cases) {
        PausedPlayer paused(mediatest::shortToneWav());
        QmlMediaPlayer& player = paused.player;
        ASSERT_TRUE(paused.ready());
        EXPECT_TRUE(player.hasAudio());
        EXPECT_EQ(player.metadata().value(QStringLiteral("samplerate")).toInt(), 44100);
        player.setSpeed(row.speed);
        const qint64 start = MonotonicTime::now();
        player.play();
        ASSERT_TRUE(mediatest::waitUntil([&] { return !paused.events.finished.isEmpty(); })) << row.speed;
        const qint64 played = MonotonicTime::now() - start;
        // Pacing never plays early; a loaded machine may only make it late, and the fast clock
        // multiplies every scheduling delay, so the upper bound stays clear of the next slower row.
        EXPECT_GE(double(played), row.playMs * 0.75) << row.speed;
        EXPECT_LT(double(played), row.playMs * 1.75) << row.speed;
        const std::vector<qint16> left = paused.sink.leftChannel();
        if (row.speed == 1.0)
            EXPECT_EQ(left.size(), 176400u);
        else
            EXPECT_NEAR(double(left.size()), 176400.0 / row.speed, 176400.0 / row.speed * 0.1) << row.speed;
        EXPECT_NEAR(mediatest::toneFrequency(left, 44100), 1000.0, 30.0) << row.speed;
    }
}

/*
 * Checks the timing rules of PlayerPacing with fixed numbers, and Clock against a time that the
 * test moves by hand. Nothing sleeps here: FakeTime makes MonotonicTime read fakeNow, and the test
 * adds to it and compares the clock's reading exactly. fakeNow is not reset, so expectations rest
 * on differences and not on its start value.
 */
#include "vg_av/Clock.h"
#include "vg_av/MonotonicTime.h"
#include "vg_av/PlayerPacing.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<qint64> fakeNow{100000};

qint64 fakeClock()
{
    return fakeNow;
}

// Puts the fake monotonic clock in place while it lives.
struct FakeTime
{
    FakeTime() { MonotonicTime::setSource(fakeClock); }
    ~FakeTime() { MonotonicTime::setSource(nullptr); }
};

} // namespace

TEST(PlayerPacing, sleepUntilAFrameIsDue)
{
    // 12 ahead at double speed is 6 of real time and gives a video sleep of 7; 30 ahead is held to
    // 10. -1 means no sleep: audio still gets it at 35 ahead, where video sleeps 10.
    const struct
    {
        qint64 ahead;
        double speed;
        int video;
        int audio;
    } cases[] = {
        {12, 2.0, 7, -1},  {4, 1.0, 5, -1},   {30, 1.0, 10, -1}, {35, 1.0, 10, -1},
        {50, 1.0, 10, 10}, {0, 1.0, -1, -1}, {-5, 1.0, -1, -1}, {85, 2.0, 10, 3},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(PlayerPacing::videoSleep(row.ahead, row.speed), row.video) << row.ahead << " at " << row.speed;
        EXPECT_EQ(PlayerPacing::audioSleep(row.ahead, row.speed), row.audio) << row.ahead << " at " << row.speed;
    }
}

TEST(PlayerPacing, arrivalAtASeekTarget)
{
    // A tolerance: the first frame after target - tolerance.
    EXPECT_FALSE(PlayerPacing::hasArrived(7000, 8000, 1000, 10000, -1, 0));
    EXPECT_TRUE(PlayerPacing::hasArrived(7040, 8000, 1000, 10000, -1, 0));
    EXPECT_TRUE(PlayerPacing::hasArrived(7920, 8000, 100, 10000, -1, 0));
    // The automatic rule on 100 s of media, seek to 50 s made at 10 000 ms.
    const qint64 seekTime = 10000;
    // The gap is weighed against the time since the seek: 250 short arrives at once, 500 short
    // needs more than 500 ms, 1000 short more than 1000.
    EXPECT_TRUE(PlayerPacing::hasArrived(49750, 50000, -1, 100000, seekTime, seekTime));
    EXPECT_FALSE(PlayerPacing::hasArrived(49500, 50000, -1, 100000, seekTime, seekTime + 500));
    EXPECT_TRUE(PlayerPacing::hasArrived(49500, 50000, -1, 100000, seekTime, seekTime + 501));
    EXPECT_FALSE(PlayerPacing::hasArrived(49000, 50000, -1, 100000, seekTime, seekTime + 1000));
    EXPECT_TRUE(PlayerPacing::hasArrived(49000, 50000, -1, 100000, seekTime, seekTime + 1001));
    EXPECT_FALSE(PlayerPacing::hasArrived(0, 0, -1, 100000, seekTime, seekTime + 5000)) << "0 never arrives";
}

TEST(Clock, advancesAtItsSpeedHoldsWhenPausedAndFollowsItsSerial)
{
    FakeTime time;
    std::atomic<int> queueSerial{3};
    Clock clock(&queueSerial);
    clock.set(1000, 3);
    fakeNow += 100;
    EXPECT_EQ(clock.get(), 1100);
    clock.setSpeed(2.0);
    fakeNow += 100;
    EXPECT_EQ(clock.get(), 1300);
    clock.set(clock.get(), 3); // as the engine pauses it
    clock.setPaused(true);
    fakeNow += 100;
    EXPECT_EQ(clock.get(), 1300) << "a paused clock stands still";
    clock.setPaused(false);
    queueSerial = 4;
    EXPECT_EQ(clock.get(), -1) << "a seek made the clock's frames stale";

    Clock external;
    external.set(-1, -1);
    fakeNow += 40;
    // Here -1 is an ordinary position that runs on to 39 after 40 ms; the -1 from get() above
    // means stale.
    EXPECT_EQ(external.get(), 39);
}

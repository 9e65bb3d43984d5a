// Start-up work held back until the window has drawn its first frame.
#include "app/shell/AfterFirstFrame.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The large last argument keeps the latest time out of play, so a drawn frame is what starts the
// work.
TEST(AfterFirstFrame, runsOnceOnTheTurnAfterTheFirstFrame)
{
    QQuickWindow window;
    window.resize(120, 80);
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    int runs = 0;
    // Starts at -1 to tell "never ran" from "ran before a frame"; the callback stores the frame
    // count it sees.
    int framesAtRun = -1;
    afterFirstFrame(&window, [&] {
        ++runs;
        framesAtRun = frames.count();
    }, 600000);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "a window not drawn yet holds the work back";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 20000));
    EXPECT_GE(framesAtRun, 1);

    const int drawn = frames.count();
    window.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > drawn; }, 20000));
    // One more turn of the loop gives a wrongly queued second run the chance to show.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later frames do not run it again";
}

// The window stays hidden at first, so the short limit of 50 triggers the work. Showing it
// afterwards must not trigger it again.
TEST(AfterFirstFrame, aWindowNotDrawnHoldsItBackOnlyUntilTheLatestTime)
{
    QQuickWindow window;
    window.resize(120, 80);
    int runs = 0;
    afterFirstFrame(&window, [&] { ++runs; }, 50);
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 20000));

    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "the frame that comes later does not run it again";
}

// With no window there is no frame to wait for, yet the work is still queued, so a caller can
// finish its own steps first.
TEST(AfterFirstFrame, withoutAWindowItRunsOnTheNextTurnOfTheLoop)
{
    int runs = 0;
    afterFirstFrame(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 0) << "never inside the caller";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 20000));
}

// The count of bytes in flight to the controller's receive buffer, for both window modes.
#include "device/serial/StreamWindow.h"

#include <gtest/gtest.h>

using vg::device::StreamWindow;
using vg::device::WindowMode;

namespace {

// A window that learned a buffer of the given size from an idle report.
StreamWindow idleWindow(WindowMode mode, int capacity)
{
    StreamWindow window;
    window.setMode(mode);
    window.pollSent();
    window.report(capacity);
    return window;
}

} // namespace

TEST(StreamWindow, WindowSizesFollowTheLearnedBuffer)
{
    struct Case
    {
        WindowMode mode;
        int reportedFree;
        int limit;
    };
    const Case cases[] = {
        {WindowMode::CharacterCounting, 128, 112}, // an eighth of a small buffer kept free
        {WindowMode::CharacterCounting, 50, 112},  // never below the GRBL minimum of 128
        {WindowMode::CharacterCounting, 1000, 936}, // at most the headroom kept free
        {WindowMode::BufferReports, 128, 112},
        {WindowMode::BufferReports, 20000, 4096}, // capped
    };
    for (const Case& c : cases) {
        const StreamWindow window = idleWindow(c.mode, c.reportedFree);
        EXPECT_EQ(window.limit(), c.limit) << c.reportedFree;
    }
}

TEST(StreamWindow, EveryByteStaysCountedUntilItsLineIsAcknowledged)
{
    StreamWindow window = idleWindow(WindowMode::CharacterCounting, 128);
    window.sent(50, 0);
    window.sent(50, 1);
    EXPECT_TRUE(window.canSend(12));
    EXPECT_FALSE(window.canSend(13));
    EXPECT_EQ(window.inFlightBytes(), 100);

    StreamWindow::Entry entry;
    ASSERT_TRUE(window.acknowledge(&entry));
    EXPECT_EQ(entry.tag, 0);
    EXPECT_EQ(window.inFlightBytes(), 50);
    EXPECT_TRUE(window.canSend(62));
    EXPECT_FALSE(window.canSend(63));
    ASSERT_TRUE(window.acknowledge(&entry));
    EXPECT_FALSE(window.acknowledge(&entry));

    // With nothing in flight any single line goes, whatever its size.
    EXPECT_TRUE(window.canSend(200));
}

TEST(StreamWindow, ReportNeverForgetsBytesWrittenAfterItsPoll)
{
    StreamWindow window = idleWindow(WindowMode::BufferReports, 1000);
    ASSERT_EQ(window.limit(), 936);
    window.sent(300, 0);
    window.pollSent();
    window.sent(300, 1);
    // The controller had read all of the first line when it answered; the second was still on its way.
    window.report(1000);
    EXPECT_EQ(window.estimate(), 300);
    EXPECT_TRUE(window.canSend(600));
    EXPECT_FALSE(window.canSend(700));
    // Acknowledgements never let the estimate fall below what the report still has to account for.
    window.sent(100, 2);
    StreamWindow::Entry entry;
    window.acknowledge(&entry);
    EXPECT_EQ(window.estimate(), 400);
}

TEST(StreamWindow, ReportOnlyTightensTheCount)
{
    StreamWindow window = idleWindow(WindowMode::BufferReports, 1000);
    window.sent(100, 0);
    window.pollSent();
    // A report that claims less free space than the count explains changes nothing.
    window.report(500);
    EXPECT_EQ(window.estimate(), 100);
    // In character counting the reports of a job are not used at all.
    StreamWindow counting = idleWindow(WindowMode::CharacterCounting, 1000);
    counting.sent(100, 0);
    counting.pollSent();
    counting.report(1000);
    EXPECT_EQ(counting.estimate(), 100);
}

TEST(StreamWindow, LookaheadAndResetLimitWhatIsInFlight)
{
    StreamWindow window = idleWindow(WindowMode::BufferReports, 1000000);
    for (int i = 0; i < StreamWindow::lookaheadLines; ++i)
        window.sent(1, i);
    EXPECT_FALSE(window.canSend(1));
    window.clear();
    EXPECT_EQ(window.inFlightLines(), 0);
    EXPECT_TRUE(window.canSend(1));
    // A report without a poll of ours (one from before the reset) sets no bound.
    window.sent(10, 0);
    window.report(1000000);
    EXPECT_EQ(window.estimate(), 10);
}

TEST(StreamWindow, AcknowledgementsComeInSendingOrderWhileTheCountGrowsAndWraps)
{
    StreamWindow window = idleWindow(WindowMode::BufferReports, 1000000);
    int nextTag = 0;
    int expectedTag = 0;
    // Acknowledged in part between sends, so the ring wraps before and while it grows.
    for (const int burst : {40, 30, 100, 300, 700}) {
        for (int i = 0; i < burst; ++i)
            window.sent(1, nextTag++);
        for (int i = 0; i < burst / 2; ++i) {
            StreamWindow::Entry entry;
            ASSERT_TRUE(window.acknowledge(&entry));
            ASSERT_EQ(entry.tag, expectedTag++);
        }
    }
    EXPECT_EQ(window.inFlightLines(), nextTag - expectedTag);
    EXPECT_EQ(window.inFlightBytes(), nextTag - expectedTag);
    ASSERT_NE(window.oldest(), nullptr);
    EXPECT_EQ(window.oldest()->tag, expectedTag);
    StreamWindow::Entry entry;
    while (window.acknowledge(&entry))
        ASSERT_EQ(entry.tag, expectedTag++);
    EXPECT_EQ(expectedTag, nextTag);
    EXPECT_EQ(window.oldest(), nullptr);
}

// The engraver side as a new user meets it in the real program, against the networked fake
// started by hand: a job run to its end is told with its time. The fake's state is pushed by
// typing into its terminal, as the README shows.
#include "FakePeer.h"
#include "ProgramWalk.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace programwalk {

using namespace walk;

namespace {

// A notice's dark box over the window's foot.
constexpr int noticeInk = 2000;

int seconds(const QRegularExpressionMatch& match, int first)
{
    return match.captured(first).toInt() * 60 + match.captured(first + 1).toInt();
}

} // namespace

class EngraverWalk : public ProgramWalk
{
protected:
    // Started with the networked engraver remembered; false when its port is taken.
    bool startConnected(FakePeer& engraver)
    {
        if (engraver.firstLine(stepWaitMs).isEmpty())
            return false;
        rememberEngraver(QStringLiteral("127.0.0.2"));
        start();
        EXPECT_TRUE(QTest::qWaitFor([this] { return logSays(QStringLiteral("WebSocket has connected")); }, startWaitMs))
            << "the engraver was not connected";
        return true;
    }
};

TEST_F(EngraverWalk, aJobRunToItsEndIsToldWithItsTimeAndItsEstimate)
{
    FakePeer engraver(QStringLiteral("netengraver/scorvane-fake-net-engraver"));
    if (!startConnected(engraver))
        GTEST_SKIP() << "the networked engraver's port on 127.0.0.2 is taken";
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(drawRectangle(onCanvas(0.3, 0.3)));
    const QImage window = shot();
    const QPoint start = lowestDarkButton(window, rightPanel(window));
    ASSERT_FALSE(start.isNull()) << "no Start button";
    const QImage quietFoot = inkMask(shot(), layout.foot);

    QElapsedTimer job;
    job.start();
    click(start);
    ASSERT_TRUE(QTest::qWaitFor([this] { return logSays(QStringLiteral("/work/upload")); }, stepWaitMs))
        << "the job was not handed to the engraver";
    engraver.type(R"({"module":"printer","curState":32})");
    ASSERT_TRUE(QTest::qWaitFor([this] { return logSays(QStringLiteral("Status::TASK")); }, stepWaitMs)) << "the job does not run";
    engraver.type(R"({"module":"printer","curState":256})");

    const QRegularExpression told(
        QStringLiteral("notice shown: The job is done\\. It took (\\d+):(\\d+), estimated (\\d+):(\\d+)\\."));
    QRegularExpressionMatch notice;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (notice = told.match(output())).hasMatch(); }, stepWaitMs))
        << "the job's end is not told with its time and estimate";
    EXPECT_LE(seconds(notice, 1), job.elapsed() / 1000 + 1) << "it took longer than the walk waited";
    EXPECT_GT(seconds(notice, 3), 0) << "a 36 cm outline is estimated to take no time";
    EXPECT_TRUE(QTest::qWaitFor([&] { return inkAdded(quietFoot, inkMask(shot(), layout.foot)) > noticeInk; }, stepWaitMs))
        << "the notice is not drawn";
}

} // namespace programwalk

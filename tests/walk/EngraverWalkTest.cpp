// The engraver side as a new user meets it in the real program, against the networked fake
// started by hand: a job run to its end is told with its time, and a camera that gives no photo
// or one that cannot be read is explained, from the camera panel and from the calibration, whose
// dialog then closes with its own button. The fake's state is pushed by typing into its terminal,
// as the README shows.
#include "FakePeer.h"
#include "ProgramWalk.h"

#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace programwalk {

using namespace walk;

namespace {

// A notice's dark box over the window's foot.
constexpr int noticeInk = 2000;
// The camera panel's "Connected", written in green.
constexpr int connectedLabel = 30;

int seconds(const QRegularExpressionMatch& match, int first)
{
    return match.captured(first).toInt() * 60 + match.captured(first + 1).toInt();
}

} // namespace

class EngraverWalk : public ProgramWalk
{
protected:
    // A notice of the window's foot, drawn.
    bool noticeDrawn(const QImage& quietFoot) const { return inkAdded(quietFoot, inkMask(shot(), layout.foot)) > noticeInk; }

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return noticeDrawn(quietFoot); }, stepWaitMs)) << "the notice is not drawn";
}

struct CameraFault
{
    const char* kind;
    const char* explanation;
};

class CameraWalk : public EngraverWalk, public ::testing::WithParamInterface<CameraFault>
{
protected:
    int timesExplained() const { return output().count(QStringLiteral("notice shown: ") + QLatin1String(GetParam().explanation)); }
};

TEST_P(CameraWalk, aPhotoTheCameraCannotGiveIsExplainedAndTheCalibrationCloses)
{
    FakePeer engraver(QStringLiteral("netengraver/scorvane-fake-net-engraver"),
                      {QStringLiteral("--camera"), QLatin1String(GetParam().kind)});
    if (!startConnected(engraver))
        GTEST_SKIP() << "the networked engraver's port on 127.0.0.2 is taken";
    ASSERT_FALSE(HasFatalFailure());

    // The camera panel opens over the canvas from the Camera button in its corner.
    moveTo(onCanvas(0.5, 0.5));
    const QImage closed = shot();
    const QPoint camera = rightmostGreyButton(closed, layout.foot);
    ASSERT_FALSE(camera.isNull()) << "no Camera button";
    click(camera);
    // Its buttons, once they stand still (the panel slides in) and the camera is shown connected.
    const QList<QPoint> panelButtons = steady([&](const QImage& open) {
        // Left of the engraver's panel, which changes with the engraver's state meanwhile.
        const QRect beside = QRect(QPoint(0, 0), rightPanel(open).bottomLeft() - QPoint(1, 0));
        const QRect panel = changedArea(closed, open) & beside;
        const QList<QList<QPoint>> rows = greenPixels(open, panel) < connectedLabel ? QList<QList<QPoint>>() : buttonRows(open, panel);
        const auto buttons = std::find_if(rows.begin(), rows.end(), [](const QList<QPoint>& row) { return row.size() >= 3; });
        return buttons == rows.end() ? QList<QPoint>() : *buttons;
    });
    ASSERT_FALSE(panelButtons.isEmpty()) << "no camera panel showing the camera connected, with Take Photo, Adjust and Camera Calibration";

    // Take Photo.
    const QImage quietFoot = inkMask(shot(), layout.foot);
    click(panelButtons.first());
    ASSERT_TRUE(QTest::qWaitFor([this] { return timesExplained() > 0; }, stepWaitMs)) << "the failed photo is not explained";
    EXPECT_TRUE(QTest::qWaitFor([&] { return noticeDrawn(quietFoot); }, stepWaitMs)) << "the explanation is not drawn";

    // Camera Calibration, its first Get Image, and its Close.
    click(panelButtons.at(2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dimmed(); }, stepWaitMs)) << "no calibration dialog";
    const QList<QList<QPoint>> rows = steady([](const QImage& window) { return buttonRows(window, dialogBox(window).adjusted(4, 4, -4, -4)); });
    const auto getImage = std::find_if(rows.begin(), rows.end(), [](const QList<QPoint>& row) { return row.size() >= 3; });
    ASSERT_NE(getImage, rows.end()) << "no Get Image buttons";
    const int explained = timesExplained();
    click(getImage->first());
    EXPECT_TRUE(QTest::qWaitFor([&] { return timesExplained() > explained; }, stepWaitMs))
        << "the calibration's failed photo is not explained";
    ASSERT_EQ(rows.last().size(), 1) << "no Close alone in the dialog's foot";
    click(rows.last().first());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dimmed(); }, stepWaitMs)) << "the calibration dialog stays";
}

INSTANTIATE_TEST_SUITE_P(FakeCameras, CameraWalk,
                         ::testing::Values(CameraFault{"refusals", "The engraver sent no photo."},
                                           CameraFault{"garbage", "The engraver's photo could not be read."}),
                         [](const ::testing::TestParamInfo<CameraFault>& info) { return std::string(info.param.kind); });

} // namespace programwalk

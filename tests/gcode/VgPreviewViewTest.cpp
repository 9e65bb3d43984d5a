#include "GcodeTestSupport.h"

#include "document/VgBackgroundGrid.h"
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "gcode/GcodeLines.h"
#include "gcode/MotionEstimator.h"
#include "gcode/VgPreviewView.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

namespace {

// Exposes the wheel handler the way the scene graph would call it.
class PreviewUnderTest : public VgPreviewView
{
public:
    void wheel(int delta)
    {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        wheelEvent(&event);
    }
};

// A 50 mm travel and a 30 mm cut at half power, then the footer that completes it.
const QStringList job = {"G90", "G0X50Y0", "G1X50Y30S500F6000", "G1 S0", "G0 X0Y0"};

int countPixels(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

QImage render(VgPreviewView& view)
{
    QImage image(static_cast<int>(view.width()), static_cast<int>(view.height()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.paint(&painter);
    return image;
}

// A view of 300 x 300 pixels over a 100 x 100 mm grid, two pixels a millimetre, with program.
void showProgram(VgPreviewView& view, const QStringList& program)
{
    view.setWidth(300);
    view.setHeight(300);
    view.setStartFrom(1);
    view.getBackgroundGrid()->setWidth(100);
    view.getBackgroundGrid()->setHeight(100);
    view.getBackgroundGrid()->genPath();
    view.fitToScreen();
    view.setGcodes(program);
    view.parsingGCode();
}

} // namespace

TEST(VgPreviewView, ParsingShowsTheWholeToolpath)
{
    VgPreviewView view;
    QSignalSpy lengthSpy(&view, &VgPreviewView::totalLengthChanged);
    view.setGcodes(job);
    view.parsingGCode();
    EXPECT_EQ(view.segments().size(), 4);
    EXPECT_DOUBLE_EQ(view.totalLength(), 80.0);
    EXPECT_DOUBLE_EQ(view.currPos(), 80.0);
    EXPECT_EQ(lengthSpy.count(), 1);
}

TEST(VgPreviewView, TimesComeFromTheControllersMotionOnceEstimated)
{
    VgPreviewView view;
    QSignalSpy estimatingSpy(&view, &VgPreviewView::estimatingChanged);
    view.setGcodes({"M4", "; Layer cut", "G0X50Y0", "G1X50Y30S500F6000", "; Layer mark", "G1X40S300", "M5"});
    view.parsingGCode();
    EXPECT_TRUE(view.estimating()) << "the estimate is made off the GUI thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.estimating(); }, 30000));
    EXPECT_EQ(estimatingSpy.count(), 2);
    GcodeLines lines;
    lines.append(QStringList({"M4", "; Layer cut", "G0X50Y0", "G1X50Y30S500F6000", "; Layer mark", "G1X40S300", "M5"}));
    const MotionEstimate expected = MotionEstimator::estimate(lines, MotionSettings());
    EXPECT_DOUBLE_EQ(view.totalTime(), expected.totalSeconds);
    EXPECT_DOUBLE_EQ(view.getCuttingTime(), expected.cutSeconds);
    EXPECT_DOUBLE_EQ(view.getMoveTime(), expected.travelSeconds);
    EXPECT_DOUBLE_EQ(view.getCuttingDist(), 40.0);
    EXPECT_DOUBLE_EQ(view.getMoveDist(), 50.0);
    const QVariantList layers = view.layerTimes();
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0].toMap().value("name").toString(), "cut");
    EXPECT_EQ(layers[1].toMap().value("name").toString(), "mark");
    // The rapid runs at 100 mm/s, not at the cutting feed: the cut layer's 50 mm travel and
    // 30 mm cut take under a second.
    EXPECT_LT(layers[0].toMap().value("seconds").toDouble(), 1.0);
    // At 1x the play lasts as long as the job.
    view.setSpeedScale(1.0);
    view.run();
    view.onNewTimer();
    EXPECT_NEAR(view.currPos(), view.totalLength() / view.totalTime() / 10.0, 0.5);
}

TEST(VgPreviewView, PlaybackAdvancesTheDistanceOfATenthOfASecond)
{
    VgPreviewView view;
    view.setGcodes(job);
    view.parsingGCode();
    view.setSpeedScale(1.0);
    view.run(); // at the end: starts again from the beginning
    EXPECT_DOUBLE_EQ(view.currPos(), 0.0);
    view.onNewTimer();
    EXPECT_DOUBLE_EQ(view.currPos(), 10.0) << "6000 mm/min for 100 ms";
    view.stop();
    view.run();
    EXPECT_DOUBLE_EQ(view.currPos(), 10.0) << "run in the middle continues";
    view.setSpeedScale(40.0);
    view.onNewTimer();
    view.onNewTimer();
    EXPECT_GE(view.currPos(), view.totalLength());
}

TEST(VgPreviewView, HeadMarkerOnlyWhilePlayingAndTravelsCanBeHidden)
{
    VgPreviewView view;
    showProgram(view, job);

    const QColor head(QStringLiteral("#2f2f2f"));
    const QColor travel(QStringLiteral("#75DFED"));
    const QImage complete = render(view);
    EXPECT_EQ(countPixels(complete, head), 0) << "no marker at the end of the job";
    EXPECT_GT(countPixels(complete, travel), 0);

    view.setCurrPos(65); // half-way along the cut
    EXPECT_GT(countPixels(render(view), head), 0);

    view.setIsShowTrajectory(false);
    view.setCurrPos(80);
    EXPECT_EQ(countPixels(render(view), travel), 0);
}

// Moves keep their lengths in single precision: their sum passes the reader's total on a long
// job of short moves, and the end of the job must still show no head.
TEST(VgPreviewView, ALongJobOfShortMovesEndsWithoutTheHead)
{
    QStringList program = {"G90", "G0X10Y10", "G91", "G1F6000"};
    for (int row = 0; row < 40; ++row) {
        for (int i = 0; i < 500; ++i)
            program << (row % 2 == 0 ? QStringLiteral("G1X0.1S500") : QStringLiteral("G1X-0.1S500"));
        program << QStringLiteral("G1Y0.1S0");
    }
    program << "G1";
    VgPreviewView view;
    showProgram(view, program);
    double kept = 0.0;
    for (const GcodeSegment& segment : view.segments())
        kept += segment.length();
    ASSERT_GT(kept, view.totalLength()) << "the case this covers";
    EXPECT_EQ(countPixels(render(view), QColor(QStringLiteral("#2f2f2f"))), 0);
}

// A picture's rows lie far closer than a pixel: each shows its power as a grey level, however
// many rows fall on one pixel.
TEST(VgPreviewView, PowerShowsAsAGreyLevelWhereRowsOverlap)
{
    for (const int s : {250, 500, 1000}) {
        SCOPED_TRACE(s);
        // Back and forth, each row 0.05 mm below the one before.
        QStringList rows{"G90", "G0X10Y20", QStringLiteral("G1S%1F6000").arg(s)};
        for (int i = 0; i < 200; ++i)
            rows << QStringLiteral("G1X%1").arg(i % 2 == 0 ? 90 : 10) << QStringLiteral("G1Y%1").arg(20 + (i + 1) * 0.05);
        VgPreviewView view;
        showProgram(view, rows);
        const QPoint middle = view.getBackgroundGrid()->getTransform().map(QPointF(50, 25)).toPoint();
        const QColor shown = render(view).pixelColor(middle);
        EXPECT_NEAR(shown.red(), 255 * (1 - s / 1000.0), 12) << shown.name().toStdString();
        EXPECT_EQ(shown.red(), shown.blue()) << "grey";
    }
}

// Playing on adds the moves since the last frame to what was drawn; the picture is the one a
// view drawing everything at once shows, forwards and back.
TEST(VgPreviewView, PlayingOnShowsWhatAFreshViewShows)
{
    const QStringList zigzag = {"G90", "G0X10Y10", "G1X90Y10S300F6000", "G1X90Y30S800", "G1X10Y30S1000",
                                "G0X10Y60", "G1X90Y90S500", "G1 S0", "G0X0Y0"};
    VgPreviewView played;
    showProgram(played, zigzag);
    for (const double position : {0.0, 5.0, 50.0, 95.0, 150.0, 150.0, 260.0, 400.0, 120.0, 30.0}) {
        SCOPED_TRACE(position);
        played.setCurrPos(position);
        VgPreviewView fresh;
        showProgram(fresh, zigzag);
        fresh.setCurrPos(position);
        EXPECT_TRUE(render(played) == render(fresh));
    }
}

TEST(VgPreviewView, ZoomStaysWithinItsLimitsOfTheFittedView)
{
    PreviewUnderTest view;
    view.setWidth(400);
    view.setHeight(400);
    view.fitToScreen();
    for (int i = 0; i < 60; ++i)
        view.wheel(120);
    EXPECT_LE(view.zoom(), 40.0);
    EXPECT_GT(view.zoom(), 40.0 / 1.1);
    for (int i = 0; i < 120; ++i)
        view.wheel(-120);
    EXPECT_GE(view.zoom(), 0.1);
    EXPECT_LT(view.zoom(), 0.1 / 0.9);
    view.fitToScreen();
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
}

TEST(VgPreviewView, FitCentresTheGridWithMargins)
{
    VgPreviewView view;
    view.setWidth(500);
    view.setHeight(400);
    view.getBackgroundGrid()->setWidth(400);
    view.getBackgroundGrid()->setHeight(400);
    view.getBackgroundGrid()->genPath();
    view.fitToScreen();
    const QRectF fitted = view.getBackgroundGrid()->getPath().boundingRect();
    EXPECT_NEAR(fitted.height(), 300.0, 1e-6);
    EXPECT_NEAR(fitted.center().x(), 250.0, 1e-6);
    EXPECT_NEAR(fitted.center().y(), 200.0, 1e-6);
}

TEST(VgPreviewView, JobStatisticsInMillimetres)
{
    WkProject project;
    VgLayer layer;
    VgJobItem cut;
    cut.layer = &layer;
    cut.minPower = 100;
    cut.path.moveTo(100, 0);
    cut.path.lineTo(100, 600);
    VgJobItem picture;
    picture.layer = &layer;
    picture.minPower = 20; // greyscale: the points decide
    picture.pointList = {{QPointF(0, 0), 0.5}, {QPointF(0, 100), 0.5}, {QPointF(0, 300), 0.0}, {QPointF(0, 400), 1.0}};
    project.setJobList({cut, picture});

    VgPreviewView view;
    view.setCurrProject(&project);
    QSignalSpy distanceSpy(&view, &VgPreviewView::onCuttingDistChanged);
    view.setPath(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(view.getCuttingDist(), 800.0);
    // Travel: to (100, 0), from (100, 600) back to (0, 0) for the picture, then to its power-0 point.
    const double travel = 100.0 + std::hypot(100.0, 600.0) + 200.0;
    EXPECT_NEAR(view.getMoveDist(), travel, 1e-6);
    EXPECT_EQ(distanceSpy.count(), 1);
}

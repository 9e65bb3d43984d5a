/*
 * Checks how pixel contours become painter paths: where a contour is split into runs, when a run
 * is fitted with cubics and when it is drawn with straight lines. Rounded circles serve as smooth
 * input, while short hand-made contours hit the limits of length, step width and coinciding
 * points.
 */
#include "import/ContourCurveFit.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

std::vector<cv::Point> circleContour(int count, double radius, cv::Point centre)
{
    std::vector<cv::Point> pts;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        // Rounding moves a point by up to half a pixel on each axis, so the contour is only nearly
        // a circle.
        pts.emplace_back(int(std::lround(centre.x + radius * std::cos(a))), int(std::lround(centre.y + radius * std::sin(a))));
    }
    return pts;
}

int countElements(const QPainterPath& path, QPainterPath::ElementType type)
{
    int n = 0;
    // A cubic takes three elements, but only its first has the type CurveToElement, so counting
    // that type counts curves.
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).type == type;
    return n;
}

} // namespace

TEST(ContourCurveFit, shortContoursGiveEmptyPaths)
{
    EXPECT_TRUE(fitContourPath({}, 1).isEmpty());
    // Eight points are still too few, nine are enough.
    EXPECT_TRUE(fitContourPath(circleContour(8, 20, {50, 50}), 1).isEmpty());
    EXPECT_FALSE(fitContourPath(circleContour(9, 20, {50, 50}), 1).isEmpty());
}

TEST(ContourCurveFit, splitsRunsAtGapsOfFifteenPixels)
{
    // The step from 2 to 17 is 15 pixels and becomes a run of its own, sharing its end points with
    // its neighbours. The last step, 14 pixels, does not split.
    const std::vector<cv::Point> contour = {{0, 0}, {1, 0}, {2, 0}, {17, 0}, {18, 0}, {18, 14}};
    const auto runs = splitContourRuns(contour);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (std::vector<cv::Point>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(runs[1], (std::vector<cv::Point>{{2, 0}, {17, 0}}));
    EXPECT_EQ(runs[2], (std::vector<cv::Point>{{17, 0}, {18, 0}, {18, 14}}));
}

TEST(ContourCurveFit, sampledCircleIsFittedWithCubicsCloseToTheCircle)
{
    const cv::Point centre(100, 100);
    const std::vector<cv::Point> contour = circleContour(180, 60, centre);
    for (int error : {1, 2, 5}) {
        SCOPED_TRACE(error);
        const QPainterPath path = fitContourPath(contour, error);
        EXPECT_GT(countElements(path, QPainterPath::CurveToElement), 0);
        EXPECT_LT(path.elementCount(), int(contour.size()));
        for (int i = 0; i <= 400; ++i) {
            const QPointF p = path.pointAtPercent(i / 400.0);
            // The allowance of 3 pixels covers both the rounding and the fitting error, even at
            // the setting of 5.
            EXPECT_NEAR(std::hypot(p.x() - centre.x, p.y() - centre.y), 60.0, 3.0);
        }
        // The path must end exactly where the contour began.
        EXPECT_EQ(path.currentPosition(), QPointF(contour[0].x, contour[0].y));
    }
}

TEST(ContourCurveFit, errorZeroDrawsStraightLinesSkippingTheSecondPoint)
{
    const std::vector<cv::Point> contour = circleContour(40, 30, {50, 50});
    const QPainterPath path = fitContourPath(contour, 0);
    EXPECT_EQ(countElements(path, QPainterPath::CurveToElement), 0);
    // The move, a line to every point but the first two, and the line back.
    ASSERT_EQ(path.elementCount(), 1 + int(contour.size()) - 2 + 1);
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(contour[2].x, contour[2].y));
}

TEST(ContourCurveFit, wideStepsAndShortRunsAreStraightLines)
{
    std::vector<cv::Point> contour;
    // The zigzag's steps are 20 pixels along each axis, well past the gap limit, so each step is a
    // run of two points.
    for (int i = 0; i < 10; ++i)
        contour.emplace_back(i * 20, (i % 2) * 20);
    const QPainterPath path = fitContourPath(contour, 3);
    EXPECT_EQ(countElements(path, QPainterPath::CurveToElement), 0);
    // Unlike with error 0, the second point is kept here.
    for (size_t i = 1; i < contour.size(); ++i)
        EXPECT_EQ(QPointF(path.elementAt(int(i))), QPointF(contour[i].x, contour[i].y));

    const QVector<QVector<QPointF>> none = fitBezierCurve({{0, 0}, {1, 1}, {2, 2}}, 1);
    EXPECT_TRUE(none.isEmpty());
}

TEST(ContourCurveFit, coincidentPointsStayFinite)
{
    // Twelve points pass the length limit, but all but one coincide, so most steps have length
    // zero and a division by such a length would give NaN or infinity.
    std::vector<cv::Point> contour(12, cv::Point(5, 5));
    contour[6] = cv::Point(6, 5);
    const QPainterPath path = fitContourPath(contour, 5);
    for (int i = 0; i < path.elementCount(); ++i) {
        EXPECT_TRUE(std::isfinite(path.elementAt(i).x));
        EXPECT_TRUE(std::isfinite(path.elementAt(i).y));
    }
}

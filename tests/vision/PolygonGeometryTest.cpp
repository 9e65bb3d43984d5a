/*
 * Exercises polygon clipping, contour areas, overlap ratios, the drawing of a clip, and the small
 * vector and point types, using shapes whose areas can be worked out by hand. Calls report through
 * a status, 0 for success, and hand the value back through an output argument, so the status is
 * checked before the value is read. Outputs are often reused between calls, which also shows that
 * a later call replaces what an earlier one left.
 */
#include "ToolsTest.h"

#include "source/graphics/PointConverters.h"
#include "source/graphics/PolygonGeometry.h"
#include "source/graphics/Vec2d.h"

#include <gmock/gmock.h>
#include <opencv2/imgcodecs.hpp>

#include <cmath>

using ::testing::UnorderedElementsAre;

namespace {

using PolygonGeometryTest = ToolsTest;

gpc::Polygon square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

TEST_F(PolygonGeometryTest, ClipKeepsTheFirstContourOfTheOperation)
{
    // a covers 0..2 and b covers 1..3 on both axes, so they share 1 x 1. That gives 1 for the
    // intersection, 4 + 4 - 1 = 7 for the union and 4 - 1 = 3 for the difference.
    gpc::Polygon a = square(0, 0, 2), b = square(1, 1, 2), result;
    ASSERT_EQ(gpc::clip(gpc::Intersection, a, b, result, false), 0);
    double area = 0;
    calculateArea(result, area);
    EXPECT_EQ(area, 1);
    ASSERT_EQ(gpc::clip(static_cast<gpc::Operation>(7), a, b, result, false), 0);
    calculateArea(result, area);
    EXPECT_EQ(area, 7) << "an unknown operation is the union";
    ASSERT_EQ(gpc::clip(gpc::Difference, a, b, result, false), 0);
    calculateArea(result, area);
    EXPECT_EQ(area, 3);

    gpc::Polygon twoPoints = {{0, 0}, {1, 1}};
    // The result is filled first, so the empty result below proves that a refused polygon clears
    // it.
    result = a;
    EXPECT_EQ(gpc::clip(gpc::Union, twoPoints, b, result, false), -1);
    EXPECT_TRUE(result.empty());

    gpc::Polygon oddPoint = {{0, 0, 5}, {4, 0}, {4, 4}};
    // The larger square spans -10..20 and encloses the triangle, so the intersection must give
    // back the triangle's own corners. Their order is left open, since the contour may start at
    // another corner.
    gpc::Polygon big = square(-10, -10, 30);
    ASSERT_EQ(gpc::clip(gpc::Intersection, oddPoint, big, result, false), 0);
    EXPECT_THAT(result, UnorderedElementsAre(std::vector<double>{0, 0}, std::vector<double>{4, 0}, std::vector<double>{4, 4}))
        << "a point of three values is (0, 0)";
}

TEST_F(PolygonGeometryTest, AreasCountEveryContourAndSubtractHoles)
{
    gpc::Polygon small = square(0, 0, 2), large = square(10, 10, 3), overlapping = square(1, 1, 2);
    double area = 0;
    ASSERT_EQ(gpc::calculateUnionArea(small, large, area), 0);
    // The squares lie apart, so the union has two contours and both count: 4 + 9.
    EXPECT_DOUBLE_EQ(area, 13);

    // A ring: the union of two U shapes closes around a hole of 2 x 2.
    gpc::Polygon lower = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    gpc::Polygon upper = {{0, 4}, {2, 4}, {2, 3}, {4, 3}, {4, 4}, {6, 4}, {6, 6}, {0, 6}};
    ASSERT_EQ(gpc::calculateUnionArea(lower, upper, area), 0);
    // Between x = 2 and x = 4 the upper shape reaches down to y = 3 and the lower one's notch
    // starts at y = 2, which leaves 2 x 1 of the 6 x 6 outline open.
    EXPECT_DOUBLE_EQ(area, 36 - 2);

    double ratio = -1;
    ASSERT_EQ(gpc::calculateIOU(small, overlapping, ratio), 0);
    // Shared area 1 over union area 7.
    EXPECT_DOUBLE_EQ(ratio, 1.0 / 7);
    ASSERT_EQ(gpc::calculateIOU(small, small, ratio), 0);
    EXPECT_DOUBLE_EQ(ratio, 1);
    ASSERT_EQ(gpc::calculateIOU(small, large, ratio), 0);
    EXPECT_EQ(ratio, 0);
    // The area is 0.0005 x 0.0005 = 2.5e-7. Even a polygon compared with itself then gives 0
    // instead of a quotient of two tiny numbers.
    gpc::Polygon tiny = square(0, 0, 0.0005);
    ASSERT_EQ(gpc::calculateIOU(tiny, tiny, ratio), 0);
    EXPECT_EQ(ratio, 0) << "a union below the tolerance";
    gpc::Polygon line = {{0, 0}, {2, 2}};
    ASSERT_EQ(gpc::calculateIOU(line, small, ratio), 0);
    EXPECT_EQ(ratio, 0);

    // The corners run the opposite way round from square(), yet the area must come out positive.
    gpc::Polygon clockwise = {{0, 0}, {0, 3}, {3, 3}, {3, 0}};
    EXPECT_EQ(calculateArea(clockwise, area), 0);
    EXPECT_EQ(area, 9);
    EXPECT_EQ(calculateArea({}, area), 0);
    EXPECT_EQ(area, 0);
}

TEST_F(PolygonGeometryTest, DrawingShowsThreeStatesOfOneCanvas)
{
    // Image viewing is switched on here, and the pictures are then looked for as files in the pngs
    // folder.
    configureTools(false, true);
    EXPECT_EQ(gpc::drawGPCPictures({}, {}, {}), 0);
    gpc::Polygon a = square(0.2, 0.2, 1), b = square(0.8, 0.8, 1), result;
    ASSERT_EQ(gpc::clip(gpc::Union, a, b, result, true), 0);
    std::vector<std::string> shown;
    for (const auto& entry : std::filesystem::directory_iterator("pngs"))
        shown.push_back(entry.path().filename().string());
    // Two drawing calls, the empty one and the clip with its last argument true, account for the
    // six files. Numbering starts at 0, so cvShow_5 is the last.
    EXPECT_EQ(shown.size(), 6u);
    const cv::Mat last = cv::imread("pngs/cvShow_5.png");
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.size(), cv::Size(1000, 1000)) << "not resized";
    EXPECT_EQ(last.at<cv::Vec3b>(100, 100), cv::Vec3b(0, 0, 255)) << "the result drawn last, at (0.2, 0.2) x 500";
}

TEST_F(PolygonGeometryTest, VectorArithmeticAndPointConversions)
{
    using graphics::Vec2d;
    EXPECT_EQ(Vec2d(std::vector<double>{1, 2, 3}), Vec2d(0, 0));
    EXPECT_EQ(Vec2d(std::vector<double>{}), Vec2d(0, 0));
    EXPECT_EQ(Vec2d(std::vector<double>{1, 2}), Vec2d(1, 2));
    // Equality allows a difference of 5e-7 per coordinate but not 1e-6. The EXPECT_EQ checks on
    // vectors here rely on it, for example after rotate, where the cosine of M_PI / 2 is not
    // exactly 0.
    EXPECT_TRUE(Vec2d(0, 0) == Vec2d(5e-7, -5e-7));
    EXPECT_TRUE(Vec2d(0, 0) != Vec2d(1e-6, 0));
    EXPECT_EQ(Vec2d(3, 4).normalize(1e-6), Vec2d(0.6, 0.8));
    // A vector shorter than the given limit comes back as zero, with no division by its length.
    EXPECT_EQ(Vec2d(0, 0).normalize(1e-6), Vec2d(0, 0));
    EXPECT_EQ(Vec2d(1, 0).rotate(M_PI / 2), Vec2d(0, 1));
    EXPECT_EQ(Vec2d(1, 0).cross(Vec2d(0, 1)), 1);
    EXPECT_EQ(Vec2d(0, 1).cross(Vec2d(1, 0)), -1);
    EXPECT_EQ(Vec2d(3, 4).norm(), 5);
    EXPECT_EQ((Vec2d(1, 2) + Vec2d(3, 4)) * 2 / 4, Vec2d(2, 3));
    EXPECT_TRUE(Vec2d(1e-7, 0).isZero(1e-6));

    cv::Point integer;
    // Conversion to integers cuts towards zero: -1.7 becomes -1, not -2, and 2.9 becomes 2, not 3.
    plainPointToCVPoint2i({-1.7, 2.9}, integer);
    EXPECT_EQ(integer, cv::Point(-1, 2));
    cv::Point_<std::int64_t> wide;
    plainPointToCVPoint2l({-1.7, 2.9}, wide);
    EXPECT_EQ(wide, cv::Point_<std::int64_t>(-1, 2));
    cv::Point2f single;
    plainPointToCVPoint2f({0.1, 2.0, 9.0}, single);
    EXPECT_EQ(single, cv::Point2f(0.1f, 2.0f));
    // Five old values shrink to two, so the conversion replaces the vector's content and length.
    std::vector<double> plain = {9, 9, 9, 9, 9};
    cvPointToPlainPoint(cv::Point(3, 4), plain);
    EXPECT_EQ(plain, (std::vector<double>{3, 4}));
}

} // namespace

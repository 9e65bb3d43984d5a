/*
 * Checks that a design placed on one workpiece is carried over to other workpieces of the same
 * shape and size. A made-up service answers with a mask of filled letter F shapes; the call finds
 * the one in the reference box, compares the others with it and appends a 3 x 3 matrix for each
 * match. The fixture's three outlines supply a reference, a turned copy that must match and a
 * doubled one that must not.
 */
#include "ServiceTest.h"

#include "source/intelligentFilling/IntelligentFilling.h"
#include "source/logger/Logger.h"

#include <gmock/gmock.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <iostream>
#include <sstream>

using ::testing::HasSubstr;

namespace {

// The box spans x 384 to 937 and y 211 to 528. Its middle, 660.5, 369.5, is reported as the whole
// numbers 660, 369, where the reference letter is centred.
const std::vector<cv::Point> referBox = {{384, 211}, {384, 528}, {937, 528}, {937, 211}};

// A letter F, 160 x 240 at scale 1, turned about its middle and centred on `centre`.
std::vector<cv::Point> letterF(cv::Point2d centre, double degrees, double scale = 1)
{
    const std::vector<cv::Point2d> outline = {{0, 0}, {160, 0}, {160, 40}, {40, 40}, {40, 100}, {110, 100}, {110, 140}, {40, 140},
        {40, 240}, {0, 240}};
    // Image y runs downwards, so positive degrees turn the letter clockwise on screen. An F looks
    // different after any turn short of a full one, which leaves a single right angle to find.
    const double turn = degrees * CV_PI / 180;
    std::vector<cv::Point> points;
    for (const cv::Point2d& vertex : outline) {
        const cv::Point2d d = (vertex - cv::Point2d(80, 120)) * scale;
        points.emplace_back(cvRound(centre.x + d.x * std::cos(turn) - d.y * std::sin(turn)),
            cvRound(centre.y + d.x * std::sin(turn) + d.y * std::cos(turn)));
    }
    return points;
}

// The centre of area, with fractions cut off. For an F it lies up and left of the middle of its
// bounding box: the reference gives 631, 341, not 660, 369.
cv::Point centroidOf(const std::vector<cv::Point>& outline)
{
    const cv::Moments m = cv::moments(outline);
    return cv::Point(static_cast<int>(m.m10 / m.m00), static_cast<int>(m.m01 / m.m00));
}

cv::Mat maskOf(const std::vector<std::vector<cv::Point>>& shapes)
{
    // 1000 rows by 1600 columns, the same size as the pictures passed in, so mask and box
    // coordinates agree.
    cv::Mat mask = cv::Mat::zeros(1000, 1600, CV_8UC1);
    cv::fillPoly(mask, shapes, cv::Scalar(255));
    return mask;
}

class IntelligentFillingTest : public ServiceTest
{
protected:
    const std::vector<cv::Point> reference = letterF({660, 369}, 0);
    const std::vector<cv::Point> turned = letterF({1100, 250}, 90);
    const std::vector<cv::Point> doubled = letterF({1410, 720}, 0, 2);
};

TEST_F(IntelligentFillingTest, CarriesTheDesignOntoTheTurnedCopyOnly)
{
    startLog("DEBUG");
    configureService(service.host(), "/ai/intelligentFilling/", true);
    service.reply(200, png(maskOf({reference, turned, doubled})));
    cv::Mat picture(1000, 1600, CV_8UC3, cv::Scalar::all(60));
    std::vector<cv::Mat_<double>> matrices = {cv::Mat_<double>::eye(3, 3)};

    std::ostringstream console;
    // The debug record is read from std::cout. The old buffer goes back before the first ASSERT,
    // since an early return would otherwise leave std::cout pointing at a destroyed buffer.
    std::streambuf* const previous = std::cout.rdbuf(console.rdbuf());
    const int code = itgf::intelligentFilling(picture, referBox, {0, 0}, 0.0, matrices);
    std::cout.rdbuf(previous);
    ASSERT_EQ(code, 0);
    EXPECT_THAT(console.str(), HasSubstr("referBoxCentroid: [660, 369]"));

    ASSERT_EQ(matrices.size(), 2u) << "the earlier matrix stays; the doubled copy is refused";
    const cv::Mat_<double>& m = matrices[1];
    // The first column of a rotation holds its cosine and sine, so atan2 gives the angle.
    EXPECT_NEAR(std::atan2(m(1, 0), m(0, 0)) * 180 / CV_PI, 90, 0.2);
    // The design's origin at the box centre lands where that point lies on the turned copy.
    const cv::Point offset = cv::Point(660, 369) - centroidOf(reference);
    // A quarter turn maps x, y to -y, x. The offset 29, 28 becomes -28, 29, and from the turned
    // centroid 1127, 221 that leads to 1099, 250.
    const cv::Point2d expected = cv::Point2d(centroidOf(turned)) + cv::Point2d(-offset.y, offset.x);
    EXPECT_NEAR(m(0, 2), expected.x, 3);
    EXPECT_NEAR(m(1, 2), expected.y, 3);

    EXPECT_EQ(picture.at<cv::Vec3b>(211, 500), cv::Vec3b(255, 0, 0)) << "the reference box";
    const cv::Point marker(cvRound(m(0, 2)), cvRound(m(1, 2)));
    EXPECT_EQ(picture.at<cv::Vec3b>(marker), cv::Vec3b(0, 255, 0)) << "the marker's first corner";
}

TEST_F(IntelligentFillingTest, NeedsAPictureABoxAndAWorkpieceInIt)
{
    std::vector<cv::Mat_<double>> matrices;
    const cv::Mat picture(1000, 1600, CV_8UC3, cv::Scalar::all(60));
    EXPECT_EQ(itgf::intelligentFilling(cv::Mat(), referBox, {0, 0}, 0.0, matrices), -304);
    EXPECT_EQ(itgf::intelligentFilling(picture, {}, {0, 0}, 0.0, matrices), -304);
    EXPECT_TRUE(service.uploads().empty());

    // Without a shape in the box there is no reference and the call fails with -130001. The
    // reference alone succeeds without adding a matrix, and a mask without shapes gives -304.
    service.reply(200, png(maskOf({turned, doubled})));
    // A call draws into the picture, so each one gets a fresh clone.
    EXPECT_EQ(itgf::intelligentFilling(picture.clone(), referBox, {0, 0}, 0.0, matrices), -130001);
    service.reply(200, png(maskOf({reference})));
    EXPECT_EQ(itgf::intelligentFilling(picture.clone(), referBox, {0, 0}, 0.0, matrices), 0);
    service.reply(200, png(cv::Mat::zeros(1000, 1600, CV_8UC1)));
    EXPECT_EQ(itgf::intelligentFilling(picture.clone(), referBox, {0, 0}, 0.0, matrices), -304);
    EXPECT_TRUE(matrices.empty());
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("in intelligentFilling: STATUS_INTELLIGENT_FILLING_NO_REFERIDX_ERROR"));
}

} // namespace

/*
 * Draws bright blobs on large frames and checks where getSpotCoord places the spot, then which
 * status it gives when there is none to find. The point comes back through an argument, and the
 * log gathers lines from successive calls.
 */
#include "CalibrationTest.h"

#include <gmock/gmock.h>

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

namespace {

using SpotDetectionTest = CalibrationTest;

TEST_F(SpotDetectionTest, FindsTheSpotInsideItsRegion)
{
    cv::Mat white = frame();
    cv::circle(white, {1700, 1400}, 8, cv::Scalar::all(255), cv::FILLED);
    cv::Mat red = frame(cv::Scalar::all(128));
    cv::circle(red, {2000, 1600}, 8, cv::Scalar(0, 0, 255), cv::FILLED);
    cv::Mat twoBlobs = frame();
    // A contour runs through the centres of the border pixels, so each side counts one less than
    // its width in pixels.
    cv::rectangle(twoBlobs, cv::Rect(1500, 1300, 9, 6), cv::Scalar::all(255), cv::FILLED); // contour area 8 x 5 = 40
    cv::rectangle(twoBlobs, cv::Rect(1800, 1500, 11, 7), cv::Scalar::all(255), cv::FILLED); // 10 x 6 = 60
    const struct
    {
        const char* what;
        cv::Mat photo;
        // The second blob's centre is 1800 + 5, 1500 + 3.
        cv::Point spot;
    } rows[] = {{"white disc, bright path", white, {1700, 1400}}, {"red disc on grey, dim path", red, {2000, 1600}},
        {"the larger of two blobs", twoBlobs, {1805, 1503}}};
    for (const auto& row : rows) {
        // The start value lies far from the expected spots, so an untouched output cannot pass.
        cv::Point found(-5, -5);
        EXPECT_EQ(getSpotCoord(row.photo, found), 0) << row.what;
        EXPECT_NEAR(found.x, row.spot.x, 1) << row.what;
        EXPECT_NEAR(found.y, row.spot.y, 1) << row.what;
    }
}

TEST_F(SpotDetectionTest, ReportsPhotosWithoutASpot)
{
    cv::Mat outside = frame();
    cv::circle(outside, {500, 500}, 8, cv::Scalar::all(255), cv::FILLED);
    cv::Point found(-5, -5);
    EXPECT_EQ(getSpotCoord(outside, found), -1);
    // A failed search overwrites the old point with (0, 0), so callers must go by the status.
    EXPECT_EQ(found, cv::Point(0, 0));
    EXPECT_EQ(getSpotCoord(cv::Mat(), found), -2);
    EXPECT_EQ(getSpotCoord(cv::Mat(10, 10, CV_8UC3, cv::Scalar::all(255)), found), -2) << "region too small to rank";
    EXPECT_EQ(getSpotCoord(cv::Mat(2460, 3280, CV_8UC2), found), -999);
    // Read after the four calls, because the expected lines stem from different ones.
    const std::string log = readFile("logAutoFocusing.log");
    EXPECT_THAT(log, HasSubstr("WARN : getSpotCoord: start! 2025_09_29_V1.8.0"));
    EXPECT_THAT(log, HasSubstr("WARN : getSpotCoord: image empty!"));
    EXPECT_THAT(log, HasSubstr("in getSpotCoord: STATUS_ERROR"));
    EXPECT_THAT(log, ContainsRegex("getSpotCoord.*STATUS_PROGRAM_CRASH_ERROR"));
}

} // namespace

/*
 * Runs the search for a material sheet on drawn photos of a dark bed. Each test goes through
 * findOutline, which gathers the status, the corner points and the line printed to standard
 * output, so the three are checked together. Failures must leave no points behind.
 */
#include "camera/MaterialOutline.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

using vg::vision::MaterialOutlineStatus;

namespace {

struct OutlineRun
{
    MaterialOutlineStatus status;
    std::vector<cv::Point> outline;
    std::string printed;
};

// Capturing standard output is process-wide and must be ended before the next capture, so both
// calls stay around the one search.
OutlineRun findOutline(const cv::Mat& photo)
{
    OutlineRun run;
    run.outline = {{1, 1}}; // must be emptied on failure
    testing::internal::CaptureStdout();
    run.status = vg::vision::detectMaterialOutline(photo, run.outline);
    run.printed = testing::internal::GetCapturedStdout();
    return run;
}

// Columns come first here, while cv::Mat takes rows first.
cv::Mat darkBed(int columns = 3264, int rows = 2448)
{
    return cv::Mat(rows, columns, CV_8UC3, cv::Scalar(30, 35, 40));
}

// Edge detection can shift a corner slightly, so up to 3 pixels on each axis are accepted, in any
// order of points.
bool hasCornerNear(const std::vector<cv::Point>& outline, cv::Point expected)
{
    for (const cv::Point& p : outline)
        if (std::abs(p.x - expected.x) <= 3 && std::abs(p.y - expected.y) <= 3)
            return true;
    return false;
}

} // namespace

TEST(MaterialOutline, PhotosTooSmallOrEmptyAreRefused)
{
    struct Case
    {
        cv::Mat photo;
        MaterialOutlineStatus status;
        std::string printed;
    };
    // 1900 x 1060 is the smallest size taken: one column or one row less is refused. The float
    // photo is large enough, so its pixel type is what gets it refused.
    const Case cases[] = {
        {cv::Mat(), MaterialOutlineStatus::NullImage, "[error] null image\n"},
        {darkBed(1899, 1060), MaterialOutlineStatus::NullImage, "[error] null image\n"},
        {darkBed(1900, 1059), MaterialOutlineStatus::NullImage, "[error] null image\n"},
        {cv::Mat(1060, 1900, CV_32FC1, cv::Scalar(0)), MaterialOutlineStatus::NullImage, "[error] null image\n"},
        // The smallest photo is searched (window 700 x 460); an empty bed has no edge.
        {darkBed(1900, 1060), MaterialOutlineStatus::NotFound, "[error] not found material\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.photo.cols) + " x " + std::to_string(c.photo.rows));
        const OutlineRun run = findOutline(c.photo);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.printed, c.printed);
        EXPECT_TRUE(run.outline.empty());
    }
}

TEST(MaterialOutline, BrightSheetGivesItsFourCornersInPhotoCoordinates)
{
    cv::Mat photo = darkBed();
    const cv::Rect sheet(1000, 800, 1200, 900);
    cv::rectangle(photo, sheet, cv::Scalar(220, 225, 230), cv::FILLED);
    // Outside the search window: neither found nor allowed to win as the largest shape.
    cv::rectangle(photo, cv::Rect(10, 10, 500, 2400), cv::Scalar(255, 255, 255), cv::FILLED);

    const OutlineRun run = findOutline(photo);
    ASSERT_EQ(run.status, MaterialOutlineStatus::Found);
    // The printed size is the search window, the photo less 1200 columns and 600 rows: 3264 - 1200
    // = 2064 and 2448 - 600 = 1848. The points themselves must be shifted back to photo
    // coordinates.
    EXPECT_EQ(run.printed, "[OK] material contours[2064 x 1848] points\n");
    ASSERT_EQ(run.outline.size(), 4u);
    // The last filled pixel is at x + width - 1, so the right edge is 1000 + 1200 - 1 = 2199.
    for (const cv::Point corner : {sheet.tl(), cv::Point(sheet.x + sheet.width - 1, sheet.y),
                                   cv::Point(sheet.x + sheet.width - 1, sheet.y + sheet.height - 1),
                                   cv::Point(sheet.x, sheet.y + sheet.height - 1)})
        EXPECT_TRUE(hasCornerNear(run.outline, corner)) << corner;

    // The grey form of the same photo gives the same outline.
    cv::Mat grey;
    cv::cvtColor(photo, grey, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(findOutline(grey).outline, run.outline);
}

// A shape is found here, but its three corners are below the four required, so the status differs
// from NotFound and the points are dropped.
TEST(MaterialOutline, TriangleHasTooFewCorners)
{
    cv::Mat photo = darkBed();
    const std::vector<cv::Point> triangle{{1000, 800}, {2200, 900}, {1500, 1700}};
    cv::fillPoly(photo, std::vector<std::vector<cv::Point>>{triangle}, cv::Scalar(230, 230, 230));

    const OutlineRun run = findOutline(photo);
    EXPECT_EQ(run.status, MaterialOutlineStatus::TooFewPoints);
    EXPECT_EQ(run.printed, "[error] material contours points less than 4\n");
    EXPECT_TRUE(run.outline.empty());
}

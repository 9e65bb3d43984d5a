/*
 * Checks marker geometry, detection and drawing against pictures whose content is known exactly.
 * The geometry test builds markers from hand-written corners, while the other two draw a page of
 * dictionary markers and run the detector on it. The detected list then feeds the drawing test,
 * where the settings decide whether the page may change. Status 0 means success throughout, and
 * the negative codes are pinned as part of the contract.
 */
#include "ToolsTest.h"

#include "source/tools/ArucoMarker.h"

#include <gmock/gmock.h>
#include <opencv2/aruco.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

class ArucoMarkerTest : public ToolsTest
{
protected:

    // Markers 0, 7 and 42 of DICT_4X4_100, 100 px wide, on a white page.
    static cv::Mat markerPage()
    {
        cv::Mat page(400, 600, CV_8UC1, cv::Scalar(255));
        const cv::Ptr<cv::aruco::Dictionary> dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_4X4_100);
        const std::pair<int, cv::Point> placed[] = {{0, {50, 50}}, {7, {250, 60}}, {42, {420, 200}}};
        for (const auto& [id, at] : placed) {
            cv::Mat marker;
            cv::aruco::drawMarker(dictionary, id, 100, marker, 1);
            // The region shares the page's pixels and matches the marker in size and type, so the
            // copy writes into the page itself instead of allocating a new picture.
            marker.copyTo(page(cv::Rect(at, cv::Size(100, 100))));
        }
        return page;
    }
};

TEST_F(ArucoMarkerTest, ConstructedMarkerMeasuresItsCorners)
{
    const std::vector<cv::Point2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const af::ArucoMarker onEdge(7, square);
    EXPECT_EQ(onEdge.center, cv::Point2d(5, 5));
    EXPECT_EQ(onEdge.width, 10);
    EXPECT_EQ(onEdge.height, 10);
    EXPECT_EQ(onEdge.area, 100);
    EXPECT_FALSE(onEdge.isValid()) << "corners on the picture's edge";

    std::vector<cv::Point2d> shifted = square;
    for (cv::Point2d& corner : shifted)
        corner += cv::Point2d(1, 1);
    af::ArucoMarker marker(7, shifted);
    EXPECT_TRUE(marker.isValid());
    // Validity depends on the id as well as the corners, yet the detector still reports marker 0,
    // as the next test expects.
    EXPECT_FALSE(af::ArucoMarker(0, shifted).isValid()) << "id 0 is not valid";
    // The corners and the centre move together: corner (1, 1) goes to (3, 4) and centre (6, 6) to
    // (8, 9), while the size stays.
    EXPECT_EQ(marker.translate({0, 0}, {2, 3}), 0);
    EXPECT_EQ(marker.center, cv::Point2d(8, 9));
    EXPECT_EQ(marker.corners[0], cv::Point2d(3, 4));
    EXPECT_EQ(marker.width, 10);

    af::ArucoMarker invalid(7, square);
    // An invalid marker is refused and left where it was.
    EXPECT_EQ(invalid.translate({0, 0}, {2, 3}), -300);
    EXPECT_EQ(invalid.center, cv::Point2d(5, 5));

    // Two corners are enough for a centre and a width, the distance between them, but height needs
    // more and stays 0.
    const af::ArucoMarker halves(3, {{1.5, 2.5}, {2.5, 3.5}});
    EXPECT_EQ(halves.getCenterInt(), cv::Point(2, 3)) << "centre (2, 3) exactly";
    // 1.5 and 2.5 both round to 2, and 3.5 to 4; rounding halves up would give (2, 3) and (3, 4).
    EXPECT_EQ(halves.getCornersInt(), (std::vector<cv::Point>{{2, 2}, {2, 4}})) << "ties to even";
    EXPECT_EQ(halves.width, std::sqrt(2.0));
    EXPECT_EQ(halves.height, 0);
    const af::ArucoMarker single(3, {{4, 6}});
    EXPECT_EQ(single.center, cv::Point2d(4, 6));
    EXPECT_EQ(single.width, 0);
    EXPECT_EQ(single.area, 0);
    const af::ArucoMarker none(3, {});
    EXPECT_EQ(none.center, cv::Point2d(-1, -1));
    EXPECT_TRUE(none.corners.empty());
}

TEST_F(ArucoMarkerTest, DetectsDrawnMarkersInGreyAndColourPictures)
{
    const cv::Mat grey = markerPage();
    cv::Mat colour;
    cv::cvtColor(grey, colour, cv::COLOR_GRAY2BGRA);
    for (const cv::Mat& page : {grey, colour}) {
        std::vector<af::ArucoMarker> markers;
        ASSERT_EQ(af::detectArucoMarkers(page, markers), 0);
        ASSERT_EQ(markers.size(), 3u);
        // Keyed by id, so the test does not depend on the order in which markers are found.
        std::map<int, af::ArucoMarker> byId;
        for (const af::ArucoMarker& marker : markers)
            byId[marker.id] = marker;
        // Centres are means of pixel indices: a marker placed at 50 covers pixels 50 to 149, hence
        // 99.5.
        const std::pair<int, cv::Point2d> centres[] = {{0, {99.5, 99.5}}, {7, {299.5, 109.5}}, {42, {469.5, 249.5}}};
        for (const auto& [id, centre] : centres) {
            ASSERT_EQ(byId.count(id), 1u) << id;
            const af::ArucoMarker& marker = byId[id];
            EXPECT_NEAR(marker.center.x, centre.x, 1.0) << id;
            EXPECT_NEAR(marker.center.y, centre.y, 1.0) << id;
            const cv::Point2d mean = (marker.corners[0] + marker.corners[1] + marker.corners[2] + marker.corners[3]) / 4;
            EXPECT_NEAR(cv::norm(mean - marker.center), 0, 1e-9);
            // Corners on the outermost pixels are 99 apart, which gives 9801, inside the tolerance
            // of 500.
            EXPECT_NEAR(marker.area, 100 * 100, 500) << id;
            EXPECT_NEAR(marker.width, 100, 2) << id;
        }
    }
    // Starts with two entries to show that a failed detection empties the list.
    std::vector<af::ArucoMarker> markers(2);
    EXPECT_EQ(af::detectArucoMarkers(cv::Mat(), markers), -304);
    EXPECT_TRUE(markers.empty());
}

TEST_F(ArucoMarkerTest, DrawsMarkersOnlyWhenViewingIsOn)
{
    cv::Mat page;
    cv::cvtColor(markerPage(), page, cv::COLOR_GRAY2BGR);
    std::vector<af::ArucoMarker> markers;
    ASSERT_EQ(af::detectArucoMarkers(page, markers), 0);

    configureTools(false, false);
    EXPECT_EQ(af::drawArucoMarkers({}, page), 0);
    // A deep copy is needed, since plain assignment would share the pixels and the comparison
    // could never fail.
    const cv::Mat untouched = page.clone();
    EXPECT_EQ(af::drawArucoMarkers(markers, page), 0);
    EXPECT_EQ(cv::norm(page, untouched, cv::NORM_INF), 0);

    configureTools(false, true);
    // An empty list is an error only while viewing is on; with it off the same call returned 0
    // above.
    EXPECT_EQ(af::drawArucoMarkers({}, page), -300);
    EXPECT_EQ(af::drawArucoMarkers(markers, page), 0);
    const cv::Point centre = markers[0].getCenterInt();
    EXPECT_EQ(page.at<cv::Vec3b>(centre - cv::Point(0, 3)), cv::Vec3b(0, 0, 255)) << "red centre dot, between the text lines";
    EXPECT_TRUE(std::filesystem::exists("pngs/cvShow_0_Aruco Markers.png"));
}

} // namespace

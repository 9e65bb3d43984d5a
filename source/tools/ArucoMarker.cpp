/*
 * Finds ArUco markers in a picture, holds each as an id with corners and derived measures, and
 * draws them for debugging. Detection works on a grey copy and produces one ArucoMarker for each
 * id found. Positions stay in floating point and are rounded only when whole pixels are asked for,
 * as the drawing does. Drawing depends on the view setting and passes the annotated picture on to
 * show.
 */
#include "ArucoMarker.h"

#include "DebugImage.h"
#include "ImageChecks.h"
#include "ScopedTimer.h"
#include "ToolParameters.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/aruco.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <numeric>
#include <string>

namespace af {

namespace {
// The list must not be empty, because the sum is divided by its size; both callers check this
// first.
cv::Point2d meanOf(const std::vector<cv::Point2d>& points)
{
    const cv::Point2d sum = std::accumulate(points.begin(), points.end(), cv::Point2d(0, 0));
    return sum / static_cast<double>(points.size());
}

cv::Point nearest(const cv::Point2d& point)
{
    // Ties go to the even neighbour, as the default floating-point rounding does.
    return cv::Point(cvRound(point.x), cvRound(point.y));
}

void drawMarker(const ArucoMarker& marker, cv::Mat& image)
{
    // Colours are in BGR order, so (255, 255, 0) is cyan.
    const cv::Scalar green(0, 255, 0), cyan(255, 255, 0), red(0, 0, 255), blue(255, 0, 0);
    const auto text = [&image](const std::string& line, cv::Point at, const cv::Scalar& colour) {
        cv::putText(image, line, at, cv::FONT_HERSHEY_SIMPLEX, 0.5, colour, 1, cv::LINE_8);
    };
    const std::vector<cv::Point> corners = marker.getCornersInt();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        cv::circle(image, corners[i], 5, green, 2, cv::LINE_8);
        text(std::to_string(i), corners[i] + cv::Point(5, 5), green);
    }
    // The modulo closes the outline: with four corners, the last line runs from corner 3 to corner
    // 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        cv::line(image, corners[i], corners[(i + 1) % corners.size()], cyan, 2, cv::LINE_8);
    // An unset centre is (-1, -1); a centre on row or column 0 still counts as set.
    const bool hasCenter = marker.center.x >= 0 && marker.center.y >= 0;
    if (hasCenter)
        cv::circle(image, marker.getCenterInt(), 5, red, cv::FILLED, cv::LINE_8);
    if (!hasCenter && corners.empty())
        return;
    const cv::Point anchor = hasCenter ? marker.getCenterInt() - cv::Point(30, 20) : corners[0] - cv::Point(0, 15);
    text("ID: " + std::to_string(marker.id), anchor, blue);
    // The cast drops the fraction, so 49.8 is shown as 49.
    text("W: " + std::to_string(static_cast<long long>(marker.width)), anchor + cv::Point(0, 15), blue);
    text("H: " + std::to_string(static_cast<long long>(marker.height)), anchor + cv::Point(0, 30), blue);
}
} // namespace

// The member defaults, with id -1 and corners at (-1, -1), make such a marker invalid until it is
// filled in.
ArucoMarker::ArucoMarker() = default;

ArucoMarker::ArucoMarker(int markerId, const std::vector<cv::Point2d>& markerCorners)
    : id(markerId)
    , corners(markerCorners)
{
    // Without corners the centre keeps its (-1, -1) default and the measures stay 0.
    if (corners.empty())
        return;
    center = meanOf(corners);
    if (corners.size() > 1)
        width = cv::norm(corners[1] - corners[0]);
    if (corners.size() > 2)
        height = cv::norm(corners[2] - corners[1]);
    // The product of two sides: corners (0, 0), (40, 0), (40, 30) give 40 * 30 = 1200. With fewer
    // than three corners it is 0.
    area = width * height;
}

cv::Point ArucoMarker::getCenterInt() const
{
    return nearest(center);
}

std::vector<cv::Point> ArucoMarker::getCornersInt() const
{
    std::vector<cv::Point> rounded;
    rounded.reserve(corners.size());
    std::transform(corners.begin(), corners.end(), std::back_inserter(rounded), nearest);
    return rounded;
}

bool ArucoMarker::isValid() const
{
    // Strictly above zero, so a corner lying exactly on coordinate 0 makes the marker invalid.
    const auto positive = [](const cv::Point2d& point) { return point.x > 0 && point.y > 0; };
    return id > 0 && positive(center) && corners.size() == 4 && std::all_of(corners.begin(), corners.end(), positive);
}

int ArucoMarker::translate(cv::Point2d from, cv::Point2d to)
{
    if (!isValid())
        return VXLOG_STATUS(STATUS_DATA_ERROR);
    // A shift changes neither sides nor area, so those are not recomputed. The result is not
    // checked again: moving a corner from x = 20 by -50 leaves an invalid marker, which the next
    // call refuses.
    const cv::Point2d shift = to - from;
    center += shift;
    for (cv::Point2d& corner : corners)
        corner += shift;
    return STATUS_OK;
}

int detectArucoMarkers(const cv::Mat& image, std::vector<ArucoMarker>& markers)
{
    // Cleared before the checks, so a failed call never leaves markers from an earlier picture.
    markers.clear();
    if (const int code = checkImage(image))
        return VXLOG_STATUS(code);
    // The grey conversion writes in place, so it works on a copy and the caller's picture keeps
    // its colours.
    cv::Mat gray = image.clone();
    if (const int code = convertToGray(gray, gray))
        return VXLOG_STATUS(code);
    if (const int code = checkGrayImage(gray))
        return VXLOG_STATUS(code);
    std::vector<int> ids;
    std::vector<std::vector<cv::Point2f>> found;
    const cv::Ptr<cv::aruco::Dictionary> dictionary = cv::aruco::getPredefinedDictionary(cv::aruco::DICT_4X4_100);
    // Fills two parallel lists: found[i] holds the corners of ids[i]. Finding nothing is no error
    // and leaves markers empty.
    cv::aruco::detectMarkers(gray, dictionary, found, ids, cv::aruco::DetectorParameters::create());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ArucoMarker marker;
        marker.id = ids[i];
        if (found[i].size() == 4) {
            marker.corners.assign(found[i].begin(), found[i].end());
            marker.center = meanOf(marker.corners);
            marker.width = cv::norm(marker.corners[1] - marker.corners[0]);
            marker.height = cv::norm(marker.corners[2] - marker.corners[1]);
            // The area of the actual quadrilateral, unlike the constructor's product of sides. It
            // is taken from the float corners because contourArea does not accept doubles.
            marker.area = cv::contourArea(found[i]);
        }
        markers.push_back(marker);
    }
    return STATUS_OK;
}

int drawArucoMarkers(const std::vector<ArucoMarker>& markers, cv::Mat& image)
{
    const ScopedTimer timer("drawArucoMarkers");
    // Tested before the arguments, so an empty list is an error only while viewing is on.
    if (!fetchParameters().viewImage)
        return STATUS_OK;
    if (markers.empty() || image.empty())
        return VXLOG_STATUS(STATUS_DATA_ERROR);
    for (const ArucoMarker& marker : markers)
        drawMarker(marker, image);
    if (const int code = show(image, "Aruco Markers", false))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

} // namespace af

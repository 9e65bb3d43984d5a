/*
 * Predicts the rectangle a spot travels through and finds the spot inside it. calRoI extends the
 * straight line between the first and last calibration points into that rectangle, and
 * getSpotCoordInRoI searches it, by grey level first and by the red channel second. Both searches
 * threshold, clean the mask, filter the outlines and accept the result only if exactly one blob
 * remains. They work in region coordinates and add the region's corner at the end to return photo
 * pixels.
 */
#include "SpotRegion.h"

#include "source/logger/Guard.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace calib {

namespace {
// Built on the first call and shared by both searches, so it must stay unmodified.
const cv::Mat& smallEllipse()
{
    static const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    return element;
}

// Uses the rotated bounding rectangle, so a tilted spot is judged by its own sides. A flat outline
// gives 0, infinity or NaN, and each of these fails the comparisons.
bool squareEnough(const std::vector<cv::Point>& contour)
{
    const cv::Size2f size = cv::minAreaRect(contour).size;
    const double ratio = static_cast<double>(size.width) / size.height;
    return ratio > 0.33 && ratio < 3.0;
}

// The one blob left after the kept contours are drawn together, or none.
bool singleBlob(const cv::Size& size, const std::vector<std::vector<cv::Point>>& kept, std::vector<cv::Point>& blob)
{
    cv::Mat drawn = cv::Mat::zeros(size, CV_8UC1);
    cv::drawContours(drawn, kept, -1, 255, cv::FILLED, cv::LINE_8);
    std::vector<std::vector<cv::Point>> blobs;
    cv::findContours(drawn, blobs, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    // Several blobs are as much a failure as none, since nothing here could tell which is the
    // spot; blob is then left untouched.
    if (blobs.size() != 1)
        return false;
    blob = blobs[0];
    return true;
}

// Leaves centre unchanged when the outline encloses no area. The fraction is dropped before the
// offset is added: 12.7 with offset 300 gives 312.
bool centroidOf(const std::vector<cv::Point>& contour, const cv::Point& offset, cv::Point& centre)
{
    const cv::Moments m = cv::moments(contour);
    if (m.m00 == 0)
        return false;
    centre = cv::Point(static_cast<int>(m.m10 / m.m00), static_cast<int>(m.m01 / m.m00)) + offset;
    return true;
}

// First try: the spot is the one saturated blob of the region.
bool saturatedSpot(const cv::Mat& image, const cv::Rect& region, cv::Point& centre)
{
    cv::Mat grey, mask;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::threshold(grey(region), mask, 240, 255, cv::THRESH_BINARY);
    // Closing joins the fragments before opening removes specks; in the other order, opening could
    // erase fragments that belong to the spot.
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, smallEllipse(), cv::Point(-1, -1), 3);
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, smallEllipse());
    std::vector<std::vector<cv::Point>> contours, kept;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::copy_if(contours.begin(), contours.end(), std::back_inserter(kept), [](const std::vector<cv::Point>& contour) {
        const double area = cv::contourArea(contour);
        return area > 1 && area < 1000 && squareEnough(contour);
    });
    std::vector<cv::Point> blob;
    return singleBlob(region.size(), kept, blob) && centroidOf(blob, region.tl(), centre);
}

constexpr int redPick = 100; // the 101st brightest red value

// Second try: the spot is the one red blob along the calibrated path, the region's diagonal.
bool redSpotOnPath(const cv::Mat& image, const cv::Rect& region, cv::Point& centre)
{
    // The ranking below reads index 100, so at least 101 pixels must exist.
    if (region.area() <= redPick)
        return false;
    std::vector<cv::Mat> channels;
    cv::split(image, channels);
    const cv::Mat red = channels[2](region);

    cv::Mat band = cv::Mat::zeros(image.size(), CV_8UC1);
    // Drawn in photo coordinates and cropped to the region later, when it is combined with the
    // mask.
    cv::line(band, region.tl(), region.tl() + cv::Point(region.width, region.height), 255, 30, cv::LINE_8);
    // The diagonal as y = slope * x + intercept in photo pixels. A region at (100, 200) of 80 x 40
    // gives slope 0.5 and intercept 150, so x = 180 meets the lower corner at y = 240.
    const double slope = static_cast<double>(region.height) / region.width;
    const double intercept = region.y - region.x * slope;

    std::vector<int> values(red.begin<uchar>(), red.end<uchar>());
    std::nth_element(values.begin(), values.begin() + redPick, values.end(), std::greater<int>());
    cv::Mat mask;
    // The comparison is strict, so subtracting 1 keeps pixels equal to the picked value: a pick of
    // 180 passes 180 and above. The cap at 250 holds the limit below saturation.
    cv::threshold(red, mask, std::min(values[redPick] - 1, 250), 255, cv::THRESH_BINARY);
    cv::bitwise_and(mask, band(region), mask);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, smallEllipse(), cv::Point(-1, -1), 5);
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, smallEllipse());
    std::vector<std::vector<cv::Point>> contours, kept;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::copy_if(contours.begin(), contours.end(), std::back_inserter(kept), [&](const std::vector<cv::Point>& contour) {
        const double area = cv::contourArea(contour);
        // Stays above the limit of 10 when there is no centroid, so such an outline is refused.
        double distance = 100;
        cv::Point blobCentre;
        if (centroidOf(contour, region.tl(), blobCentre))
            distance = std::abs(slope * blobCentre.x + intercept - blobCentre.y) / std::sqrt(slope * slope + 1);
        return area > 1 && area < 2000 && squareEnough(contour) && distance < 10;
    });
    std::vector<cv::Point> blob;
    if (!singleBlob(region.size(), kept, blob))
        return false;
    cv::Mat blobMask = cv::Mat::zeros(region.size(), CV_8UC1);
    cv::drawContours(blobMask, std::vector<std::vector<cv::Point>>{blob}, -1, 255, cv::FILLED, cv::LINE_8);
    // The region's mean includes the blob itself, so a large blob raises the level it has to
    // exceed.
    const bool standsOut = cv::mean(red, blobMask)[0] - cv::mean(red)[0] > 30;
    return standsOut && centroidOf(blob, region.tl(), centre);
}
} // namespace

// Reads only the first and last entries, so both lists must be non-empty and in matching order.
// The output region is written only on success.
int calRoI(std::vector<double> heights, std::vector<cv::Point> spots, cv::Rect& region)
try {
    const double step = heights.back() - heights.front();
    if (step == 0)
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    const double slopeX = (spots.back().x - spots.front().x) / step;
    const double slopeY = (spots.back().y - spots.front().y) / step;
    const double lead = heights.front() + 5;
    // Heights 0 to 10 with spots (500, 400) to (600, 450) give slopes 10 and 5 and a lead of 5,
    // hence the corner (450, 375) and a size of 370 x 185.
    const cv::Rect found(static_cast<int>(spots.front().x - lead * slopeX), static_cast<int>(spots.front().y - lead * slopeY),
        static_cast<int>(37 * slopeX), static_cast<int>(37 * slopeY));
    // The search needs the spot to travel toward larger x and y as the surface rises.
    if (found.width <= 0 || found.height <= 0)
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    region = found;
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int getSpotCoordInRoI(cv::Mat image, const cv::Rect& region, cv::Point& centre)
try {
    centre = cv::Point(0, 0);
    // The second search runs only if the first fails.
    if (saturatedSpot(image, region, centre) || redSpotOnPath(image, region, centre))
        return STATUS_OK;
    centre = cv::Point(0, 0);
    return STATUS_ERROR;
}
VXLOG_CATCH_ALL_SILENT

} // namespace calib

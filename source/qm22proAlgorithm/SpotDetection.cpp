/*
 * Locates a light spot in a colour photo and returns its centre in photo pixels. The search takes
 * its brightness estimate from a fixed region and uses it to choose between two ways of masking
 * the photo: red contrast for a dim spot, plain grey level for a bright one. The mask is clipped
 * to the region, its outlines are filtered by size and shape, and the survivors are merged. The
 * centroid of the largest merged blob is the answer. The helpers keep no state between calls.
 */
#include "Calibration.h"

#include "CalibrationLog.h"
#include "source/logger/Guard.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <functional>

namespace {

// Where the spot can appear: columns 35 % to 70 %, rows 45 % to 75 % of the photo.
cv::Rect spotRegion(const cv::Size& size)
{
    return cv::Rect(static_cast<int>(0.35 * size.width), static_cast<int>(0.45 * size.height),
        static_cast<int>(0.35 * size.width), static_cast<int>(0.3 * size.height));
}

constexpr std::size_t brightnessPick = 15; // the 16th brightest pixel of the region
// Thresholding keeps only values strictly above the limit, so an estimate of 255 would leave an
// empty mask. The cap lets 226 to 255 pass in a saturated photo.
constexpr int brightnessCap = 225;
constexpr int brightSpotLimit = 200;

// Needs an 8-bit single-channel picture and a region of more than brightnessPick pixels that lies
// inside it.
int thresholdEstimate(const cv::Mat& grey, const cv::Rect& region)
{
    std::vector<uchar> values;
    values.reserve(static_cast<std::size_t>(region.area()));
    for (int row = region.y; row < region.y + region.height; ++row) {
        const uchar* line = grey.ptr<uchar>(row) + region.x;
        values.insert(values.end(), line, line + region.width);
    }
    // Puts the value of rank 15 in descending order at index 15 without a full sort. With 20
    // pixels at 255 it is 255, and the cap returns 225.
    std::nth_element(values.begin(), values.begin() + brightnessPick, values.end(), std::greater<uchar>());
    return std::min<int>(values[brightnessPick], brightnessCap);
}

// A dim spot is red light standing out from its surroundings; bars close it along both axes.
cv::Mat dimSpotMask(const cv::Mat& image)
{
    std::vector<cv::Mat> channels;
    cv::split(image, channels);
    cv::Mat background, contrast, mask;
    // The wide mean estimates the local red level; channel 2 is red in BGR order.
    cv::blur(channels[2], background, cv::Size(51, 51));
    // The subtraction saturates, so pixels darker than their surroundings become 0 instead of
    // wrapping to high values.
    cv::subtract(channels[2], background, contrast);
    cv::threshold(contrast, mask, 50, 255, cv::THRESH_BINARY);
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(101, 11)));
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(11, 101)));
    return mask;
}

cv::Mat brightSpotMask(const cv::Mat& grey, int threshold)
{
    cv::Mat mask;
    cv::threshold(grey, mask, threshold, 255, cv::THRESH_BINARY);
    // Three dilations followed by three erosions join nearby fragments without enlarging the spot
    // as a whole.
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)),
        cv::Point(-1, -1), 3);
    return mask;
}

// Small, not elongated and round enough to be the spot.
bool isCandidate(const std::vector<cv::Point>& contour)
{
    // The area is that of the polygon through the pixel centres: a filled 3 x 3 block measures 4
    // and is rejected, a 4 x 4 block measures 9.
    const double area = cv::contourArea(contour);
    if (area < 5)
        return false;
    const cv::Rect box = cv::boundingRect(contour);
    const double ratio = static_cast<double>(box.width) / box.height;
    calib::progress("getSpotCoord: area = ", area, ", ratio = ", ratio);
    if (!(area < 300 && ratio > 0.3 && ratio < 3.0))
        return false;
    const double perimeter = cv::arcLength(contour, true);
    // The factor is 4 pi, which makes a circle 1 and a square about 0.79; a 1:3 rectangle still
    // passes with about 0.59.
    const double circularity = area * 12.5663704 / perimeter / perimeter;
    calib::progress("getSpotCoord: circlirity = ", circularity);
    return circularity > 0.5;
}

// The blob of largest area; the running maximum is kept as a whole number, as the spot search
// has always compared it.
std::size_t largestBlob(const std::vector<std::vector<cv::Point>>& blobs)
{
    // Areas 20.5 and then 20.25 choose the second, because the first is stored as 20. An empty
    // list yields 0, so the caller checks for that first.
    long long largest = 0;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const double area = cv::contourArea(blobs[i]);
        if (area > static_cast<double>(largest)) {
            largest = static_cast<long long>(area);
            chosen = i;
        }
    }
    return chosen;
}

} // namespace

int getSpotCoord(cv::Mat image, cv::Point& coord)
try {
    calib::progress("getSpotCoord: start! ", calib::versionTag);
    // Reset before any check, so the early returns leave (0, 0).
    coord = cv::Point(0, 0);
    if (image.empty()) {
        calib::progress("getSpotCoord: image empty!");
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    }
    const cv::Rect region = spotRegion(image.size());
    // The estimate reads index 15, so at least 16 pixels are needed. A 12 x 12 photo gives a 4 x 3
    // region and is refused.
    if (region.area() <= static_cast<int>(brightnessPick)) {
        calib::progress("getSpotCoord: image too small!");
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    }
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    const int estimate = thresholdEstimate(grey, region);
    calib::progress("best gray thr = ", estimate);
    cv::Mat spots = estimate < brightSpotLimit ? dimSpotMask(image) : brightSpotMask(grey, estimate);

    // Clipping comes after the masks are built on the whole photo, so blur and closing see real
    // pixels beyond the region's border.
    cv::Mat inRegion = cv::Mat::zeros(image.size(), CV_8UC1);
    inRegion(region).setTo(255);
    cv::bitwise_and(spots, inRegion, spots);
    std::vector<std::vector<cv::Point>> contours;
    // This mode also lists the outlines of holes, which are then judged like outer ones.
    cv::findContours(spots, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    calib::progress("getSpotCoord: contours1.size = ", contours.size());

    std::vector<std::vector<cv::Point>> candidates;
    std::copy_if(contours.begin(), contours.end(), std::back_inserter(candidates), isCandidate);
    // Touching or nested candidates become one blob.
    cv::Mat merged = cv::Mat::zeros(image.size(), CV_8UC1);
    cv::drawContours(merged, candidates, -1, 255, cv::FILLED, cv::LINE_8);
    std::vector<std::vector<cv::Point>> blobs;
    cv::findContours(merged, blobs, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (blobs.empty())
        return VXLOG_STATUS(STATUS_ERROR);

    const cv::Moments moments = cv::moments(blobs[largestBlob(blobs)]);
    if (moments.m00 != 0)
        coord = cv::Point(static_cast<int>(moments.m10 / moments.m00), static_cast<int>(moments.m01 / moments.m00));
    calib::progress("getSpotCoord: coord.x = ", coord.x, ", coord.y = ", coord.y);
    calib::progress("getSpotCoord: end!");
    return STATUS_OK;
}
VXLOG_CATCH_ALL

/*
 * Turns prompts into a GrabCut mask and returns the outlines of what GrabCut then labels
 * foreground. seedMask gives each pixel a starting label, certain or only probable; segment brings
 * the picture to three channels, lets GrabCut revise the probable labels in place and traces the
 * result. The points and boxes must already be in the pixel frame of the picture passed in.
 */
#include "GrabCutSegmenter.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace segmentation {

namespace {
// Without a box, a point claims the surroundings within a quarter of the frame's smaller side.
constexpr double pointReach = 0.25;
constexpr int seedRadius = 3;
constexpr int iterations = 5;

cv::Mat seedMask(const cv::Size& size, const std::vector<cv::Point>& points, const std::vector<cv::Rect>& boxes)
{
    const cv::Rect frame(cv::Point(0, 0), size);
    cv::Mat mask;
    if (!boxes.empty()) {
        mask = cv::Mat(size, CV_8UC1, cv::Scalar(cv::GC_BGD));
        // Clipping to the frame keeps the submatrix valid for a box that reaches outside the
        // picture. What lies outside the boxes stays certain background, which GrabCut cannot
        // change.
        for (const cv::Rect& box : boxes)
            mask(box & frame).setTo(cv::GC_PR_FGD);
    } else if (!points.empty()) {
        mask = cv::Mat(size, CV_8UC1, cv::Scalar(cv::GC_PR_BGD));
        // In a 480 x 270 frame the reach is 67 pixels, 270 * 0.25 cut to an integer.
        const int reach = std::max(1, static_cast<int>(std::min(size.width, size.height) * pointReach));
        for (const cv::Point& point : points)
            cv::circle(mask, point, reach, cv::GC_PR_FGD, cv::FILLED);
    } else {
        // No prompt: whatever stands out from the frame's border.
        mask = cv::Mat(size, CV_8UC1, cv::Scalar(cv::GC_PR_FGD));
    }
    // The one-pixel border gives GrabCut certain background samples, which the mask without
    // prompts would otherwise lack.
    cv::rectangle(mask, frame, cv::GC_BGD, 1);
    // Drawn last, so that a point at the border or outside the boxes still counts as certain
    // foreground.
    for (const cv::Point& point : points)
        cv::circle(mask, point, seedRadius, cv::GC_FGD, cv::FILLED);
    return mask;
}
} // namespace

std::vector<std::vector<cv::Point>> segment(const cv::Mat& picture, const std::vector<cv::Point>& points,
    const std::vector<cv::Rect>& boxes)
{
    cv::Mat colour;
    // GrabCut accepts only 8-bit pictures of three channels.
    if (picture.channels() == 1)
        cv::cvtColor(picture, colour, cv::COLOR_GRAY2BGR);
    else if (picture.channels() == 4)
        cv::cvtColor(picture, colour, cv::COLOR_BGRA2BGR);
    else
        colour = picture;
    cv::Mat mask = seedMask(colour.size(), points, boxes);
    cv::Mat background, foreground;
    cv::grabCut(colour, mask, cv::Rect(), background, foreground, iterations, cv::GC_INIT_WITH_MASK);
    const cv::Mat chosen = (mask == cv::GC_FGD) | (mask == cv::GC_PR_FGD);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(chosen, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

} // namespace segmentation

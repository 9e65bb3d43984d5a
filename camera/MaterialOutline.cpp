/*
 * Finds the sheet by its edges: the search window is turned grey, blurred, run through Canny and
 * closed, then the outer contour with the largest area is simplified to corners. The outline is
 * filled only on the last step, so each earlier return leaves it empty.
 */
#include "camera/MaterialOutline.h"

#include <algorithm>
#include <iostream>
#include <opencv2/imgproc.hpp>
#include <utility>

namespace vg::vision {

// The smallest accepted photo, 1900 x 1060, gives a 700 x 460 window at (600, 400). Much smaller
// photos would give a negative size, so the size must be checked before the window is used.
cv::Rect materialSearchWindow(const cv::Size& photo)
{
    return {600, 400, photo.width - 1200, photo.height - 600};
}

MaterialOutlineStatus detectMaterialOutline(const cv::Mat& photo, std::vector<cv::Point>& outline)
{
    outline.clear();
    if (photo.empty() || photo.rows < kMaterialPhotoMinRows || photo.cols < kMaterialPhotoMinColumns
        || photo.depth() != CV_8U || (photo.channels() != 1 && photo.channels() != 3)) {
        std::cout << "[error] null image\n";
        return MaterialOutlineStatus::NullImage;
    }
    const cv::Rect window = materialSearchWindow(photo.size());
    const cv::Mat region = photo(window);
    cv::Mat grey;
    if (region.channels() == 3)
        cv::cvtColor(region, grey, cv::COLOR_BGR2GRAY);
    else
        grey = region;
    cv::Mat blurred;
    cv::GaussianBlur(grey, blurred, cv::Size(5, 5), 0, 0, cv::BORDER_DEFAULT);
    cv::Mat edges;
    cv::Canny(blurred, edges, 40, 160, 3, false);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    // Closing bridges small gaps in the edges, so that a broken border can be traced as one
    // contour.
    cv::morphologyEx(edges, edges, cv::MORPH_CLOSE, kernel, cv::Point(-1, -1), 2, cv::BORDER_CONSTANT,
                     cv::morphologyDefaultBorderValue());
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty()) {
        std::cout << "[error] not found material\n";
        return MaterialOutlineStatus::NotFound;
    }
    // The first of equally large contours wins.
    auto largest = contours.begin();
    double largestArea = cv::contourArea(*largest);
    for (auto it = std::next(contours.begin()); it != contours.end(); ++it) {
        const double area = cv::contourArea(*it);
        if (area > largestArea) {
            largest = it;
            largestArea = area;
        }
    }
    std::vector<cv::Point> corners;
    // The tolerance grows with the shape: a 1000 x 500 outline has a perimeter of 3000, so
    // deviations up to 60 pixels are smoothed away.
    cv::approxPolyDP(*largest, corners, 0.02 * cv::arcLength(*largest, true), true);
    if (corners.size() < 4) {
        std::cout << "[error] material contours points less than 4\n";
        return MaterialOutlineStatus::TooFewPoints;
    }
    // Contour points are relative to the window; (10, 20) becomes (610, 420) in the photo.
    for (cv::Point& corner : corners)
        corner += window.tl();
    std::cout << "[OK] material contours[" << window.width << " x " << window.height << "] points\n";
    outline = std::move(corners);
    return MaterialOutlineStatus::Found;
}

} // namespace vg::vision

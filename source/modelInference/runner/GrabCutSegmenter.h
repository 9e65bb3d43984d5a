#pragma once
// The segmentation runner's classical stand-in for a learned model: OpenCV's GrabCut seeded by the
// prompt points and boxes. No model checkpoint is fetched or loaded.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

namespace segmentation {

// picture: the frame to segment; points and boxes ({x1, y1, x2, y2}) in that frame. The outer
// contours of the foreground found, in the frame's pixels.
std::vector<std::vector<cv::Point>> segment(const cv::Mat& picture, const std::vector<cv::Point>& points,
    const std::vector<cv::Rect>& boxes);

} // namespace segmentation

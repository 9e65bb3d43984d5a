#pragma once
// The outline of the sheet of material lying on the bed, found in a camera photo of the bed.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <vector>

namespace vg::vision {

enum class MaterialOutlineStatus {
    Found = 0,
    // No photo, or one smaller than 1900 x 1060.
    NullImage = -1,
    // The search window holds no edge at all.
    NotFound = -2,
    // The largest outline simplifies to fewer than four corners.
    TooFewPoints = -3,
};

// The smallest photo searched, and the part of it searched: 600 pixels are left out on the left
// and right, 400 at the top and 200 at the bottom, where the bed's frame and the head show.
constexpr int kMaterialPhotoMinColumns = 1900;
constexpr int kMaterialPhotoMinRows = 1060;
cv::Rect materialSearchWindow(const cv::Size& photo);

// Finds the outline of the largest shape inside the search window of an 8-bit BGR or grey photo
// and writes its corners, in contour order and whole-photo pixel coordinates, to outline (emptied
// on failure). Writes one line with the outcome to the standard output.
MaterialOutlineStatus detectMaterialOutline(const cv::Mat& photo, std::vector<cv::Point>& outline);

} // namespace vg::vision

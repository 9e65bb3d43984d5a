#pragma once
// Synthetic photos for the calibration tests: the circle-grid card seen through a known lens from
// chosen poses, and a work bed with round marks seen through a known perspective.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <vector>

namespace cardphotos {

struct Lens
{
    cv::Mat cameraMatrix;
    cv::Mat distCoeffs;
};

// fx = fy = 1000 at the centre of a 1280 x 960 photo, with some barrel distortion.
Lens referenceLens();
cv::Size photoSize();

struct Pose
{
    cv::Vec3d rvec;
    cv::Vec3d tvec;
};

// Nine views of the card, tilted up to about 25 degrees, the card filling a good part of the photo.
std::vector<Pose> ninePoses();

// White photo with the card's 44 black circles (radius 2.5 mm) projected through the lens.
cv::Mat cardPhoto(const Lens& lens, const Pose& pose, const cv::Size& size);

// A grey bed with black dots of the given radius (mm) at the given work-area points (mm); mmToPixel
// maps work-area millimetres to photo pixels.
cv::Mat bedPhoto(const cv::Mat& mmToPixel, const cv::Size& size, const std::vector<cv::Point2f>& dotsMm, double radiusMm);

// The same bed seen through a lens: every photo pixel is traced back through the lens (into the
// ideal camera idealMatrix) and the perspective mmToIdeal onto the bed, and is dark within
// radiusMm of a dot, with an edge softened over edgeMm.
cv::Mat bedPhotoThroughLens(const Lens& lens, const cv::Mat& idealMatrix, const cv::Mat& mmToIdeal, const cv::Size& size,
                            const std::vector<cv::Point2f>& dotsMm, double radiusMm, double edgeMm = 0.3);

// Where a bed point (mm) lies in a photo taken through the lens, as bedPhotoThroughLens draws it.
cv::Point2f photoPointThroughLens(const Lens& lens, const cv::Mat& idealMatrix, const cv::Mat& mmToIdeal,
                                  const cv::Point2f& mm);

// The centre of the darkest blob near a pixel (within radius), by the centroid of dark pixels.
cv::Point2f darkCentroid(const cv::Mat& image, const cv::Point2f& near, int radius);

} // namespace cardphotos

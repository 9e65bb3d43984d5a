#pragma once
// Intelligent filling: every workpiece in a picture that looks like the one in the reference box,
// with the matrix that carries the design from the reference onto it.
#include "vxfill_export.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

namespace itgf {

// image: the picture (it receives the debug overlays); referBox: the corners of the box around
// the reference workpiece; anchor: the design's origin relative to the box centre; angle: the
// design's rotation in radians. Appends one 3 x 3 matrix per matching workpiece other than the
// reference, in contour order, mapping design points into the picture. -304 for an empty
// picture or box (nothing sent), -130001 when no workpiece overlaps the box, -999 when an
// exception was caught, or the code of the failing step.
VXFILL_EXPORT int intelligentFilling(const cv::Mat& image, const std::vector<cv::Point>& referBox, const cv::Point& anchor,
    double angle, std::vector<cv::Mat_<double>>& generatedPatternMats);

} // namespace itgf

#pragma once
// The rectangle the laser spot crosses over the calibrated heights, and the spot within it.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

namespace calib {

// From the first and last calibration points: the corner where the spot stands at height -5 and
// its travel over 37 height units. -2 when the heights are equal or the spot does not move
// toward larger x and y.
int calRoI(std::vector<double> heights, std::vector<cv::Point> spots, cv::Rect& region);
// The spot in the region, in full-photo pixels: first the one saturated blob, else the one red
// blob along the region's diagonal. -1 when neither is found (or the region is too small to
// rank its brightness).
int getSpotCoordInRoI(cv::Mat image, const cv::Rect& region, cv::Point& centre);

} // namespace calib

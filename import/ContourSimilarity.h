#pragma once
// Likeness of two contours, for dropping near-duplicates among traced outlines. Both measures
// take what is computed once per contour (its bounding box, its Hu moments), as a filter
// compares each contour with many others.
#include <array>
#include <opencv2/core/types.hpp>
#include <vector>

using ContourHuMoments = std::array<double, 7>;

// The seven Hu moments of the contour's points.
ContourHuMoments contourHuMoments(const std::vector<cv::Point>& contour);
// Intersection over union of two bounding boxes; 0 when they do not meet.
double boundingBoxIoU(const cv::Rect& a, const cv::Rect& b);
// 1 / (1 + the distance between two sets of Hu moments): 1 for the same shape.
double huMomentSimilarity(const ContourHuMoments& a, const ContourHuMoments& b);

#pragma once
// Likeness of two contours, for dropping near-duplicates among traced outlines.
#include <opencv2/core/types.hpp>
#include <vector>

// Intersection over union of the contours' bounding boxes; 0 when they do not meet.
double boundingBoxIoU(const std::vector<cv::Point>& a, const std::vector<cv::Point>& b);
// 1 / (1 + the distance between the contours' seven Hu moments): 1 for the same shape.
double huMomentSimilarity(const std::vector<cv::Point>& a, const std::vector<cv::Point>& b);

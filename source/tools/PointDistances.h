#pragma once
// Distances between two point lists and the nearest and farthest entries of each row or column.
#include "vxtools_export.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

namespace af {

// |a| x |b| doubles, element (i, j) the distance from a[i] to b[j]; -304 when a list is empty.
VXTOOLS_EXPORT int calculatePointsDistances(const std::vector<cv::Point2d>& a, const std::vector<cv::Point2d>& b, cv::Mat& distances);
// Per column: the row and value of the smallest and the largest element (first one on ties).
VXTOOLS_EXPORT int findColExtremaIndices(const cv::Mat& distances, std::vector<unsigned long long>& minimumRows,
    std::vector<double>& minima, std::vector<unsigned long long>& maximumRows, std::vector<double>& maxima);
// Per row: the column and value of the smallest and the largest element.
VXTOOLS_EXPORT int findDistancesRowExtremaIndices(const cv::Mat& distances, std::vector<unsigned long long>& minimumColumns,
    std::vector<double>& minima, std::vector<unsigned long long>& maximumColumns, std::vector<double>& maxima);

} // namespace af

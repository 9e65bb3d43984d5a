/*
 * Reduces contours to Hu moments and rates how alike two of them are, by box overlap or by moment
 * distance, each on a scale from 0 to 1.
 */
#include "import/ContourSimilarity.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

ContourHuMoments contourHuMoments(const std::vector<cv::Point>& contour)
{
    ContourHuMoments hu;
    cv::HuMoments(cv::moments(contour), hu.data());
    return hu;
}

double boundingBoxIoU(const cv::Rect& a, const cv::Rect& b)
{
    const cv::Rect both = a & b;
    if (both.empty())
        return 0.0;
    const double intersection = double(both.area());
    // Each area is widened before adding, as the sum of two int areas could overflow.
    const double unionArea = double(a.area()) + double(b.area()) - intersection;
    return unionArea > 0 ? intersection / unionArea : 0.0;
}

double huMomentSimilarity(const ContourHuMoments& a, const ContourHuMoments& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return 1.0 / (1.0 + std::sqrt(sum));
}

#include "import/ContourSimilarity.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

double boundingBoxIoU(const std::vector<cv::Point>& a, const std::vector<cv::Point>& b)
{
    const cv::Rect ra = cv::boundingRect(a);
    const cv::Rect rb = cv::boundingRect(b);
    const cv::Rect both = ra & rb;
    if (both.empty())
        return 0.0;
    const double intersection = double(both.area());
    const double unionArea = double(ra.area()) + double(rb.area()) - intersection;
    return unionArea > 0 ? intersection / unionArea : 0.0;
}

double huMomentSimilarity(const std::vector<cv::Point>& a, const std::vector<cv::Point>& b)
{
    double ha[7], hb[7];
    cv::HuMoments(cv::moments(a), ha);
    cv::HuMoments(cv::moments(b), hb);
    double sum = 0.0;
    for (int i = 0; i < 7; ++i)
        sum += (ha[i] - hb[i]) * (ha[i] - hb[i]);
    return 1.0 / (1.0 + std::sqrt(sum));
}

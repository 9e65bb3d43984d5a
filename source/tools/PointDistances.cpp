/*
 * Fills a matrix with the distances between two point lists and finds the extremes along its
 * columns or rows. Both searches check the matrix first and then share lineExtrema, differing only
 * in the line count and in the lambda that cuts out one line. The four result vectors run in
 * parallel: entry i of each belongs to column or row i.
 */
#include "PointDistances.h"

#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <opencv2/core.hpp>

namespace af {

namespace {
// Extrema of each of count lines of the matrix, line(i) taking the i-th row or column.
template <typename Line>
int lineExtrema(const cv::Mat& distances, int count, Line line, std::vector<unsigned long long>& minimumAt,
    std::vector<double>& minima, std::vector<unsigned long long>& maximumAt, std::vector<double>& maxima)
{
    // Sized up front because minMaxLoc writes straight into the elements; entries from an earlier
    // call are all replaced.
    minimumAt.resize(count);
    minima.resize(count);
    maximumAt.resize(count);
    maxima.resize(count);
    for (int i = 0; i < count; ++i) {
        cv::Point low, high;
        cv::minMaxLoc(line(distances, i), &minima[i], &maxima[i], &low, &high);
        // A line is one column wide or one row high; its other coordinate is the index.
        minimumAt[i] = static_cast<unsigned long long>(low.x + low.y);
        maximumAt[i] = static_cast<unsigned long long>(high.x + high.y);
    }
    return 0;
}

// Comparing the whole type also demands a single channel, which minMaxLoc needs to report
// positions.
int checkDistances(const cv::Mat& distances)
{
    if (distances.empty())
        return STATUS_DATA_EMPTY_ERROR;
    return distances.type() == CV_64F ? STATUS_OK : STATUS_DATA_FORMAT_ERROR;
}
} // namespace

int calculatePointsDistances(const std::vector<cv::Point2d>& a, const std::vector<cv::Point2d>& b, cv::Mat& distances)
{
    if (a.empty() || b.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    // Memory of a matching size and type is reused, so other cv::Mat headers sharing it see the
    // new distances.
    distances.create(static_cast<int>(a.size()), static_cast<int>(b.size()), CV_64F);
    for (int i = 0; i < distances.rows; ++i) {
        for (int j = 0; j < distances.cols; ++j)
            distances.at<double>(i, j) = cv::norm(a[i] - b[j]);
    }
    return STATUS_OK;
}

int findColExtremaIndices(const cv::Mat& distances, std::vector<unsigned long long>& minimumRows, std::vector<double>& minima,
    std::vector<unsigned long long>& maximumRows, std::vector<double>& maxima)
{
    if (const int code = checkDistances(distances))
        return VXLOG_STATUS(code);
    return lineExtrema(distances, distances.cols, [](const cv::Mat& m, int i) { return m.col(i); }, minimumRows, minima, maximumRows, maxima);
}

// For a = {(0,0)} and b = {(3,4), (0,1)} the only row is 5, 1: minimum 1 at column 1, maximum 5 at
// column 0.
int findDistancesRowExtremaIndices(const cv::Mat& distances, std::vector<unsigned long long>& minimumColumns,
    std::vector<double>& minima, std::vector<unsigned long long>& maximumColumns, std::vector<double>& maxima)
{
    if (const int code = checkDistances(distances))
        return VXLOG_STATUS(code);
    return lineExtrema(distances, distances.rows, [](const cv::Mat& m, int i) { return m.row(i); }, minimumColumns, minima, maximumColumns, maxima);
}

} // namespace af

/*
 * Fits the line from spot displacement to height and maintains the parameter file that holds it.
 * getCalibrationParamByLinear measures each spot against a reference spot, solves for k and b by
 * least squares and writes the file only if the fit passes. It takes some settings from the
 * existing file, so a readable one must be there before the first calibration. correctYml later
 * shifts initZ alone.
 */
#include "Calibration.h"

#include "CalibrationLog.h"
#include "LinearHeightParams.h"
#include "SpotRegion.h"
#include "source/logger/Guard.h"

#include <opencv2/core.hpp>

#include <cmath>

namespace {

constexpr double largestMeanError = 0.2;

// The reference spot, at height 0: the first spot, or the one extrapolated a step below it.
cv::Point2d referenceSpot(const std::vector<double>& heights, const std::vector<cv::Point>& spots)
{
    // The extrapolation takes the first two spots as one height step apart and the first as one
    // step above 0. Spots at (100, 50) and (110, 50) give the reference (90, 50).
    const cv::Point2d first(spots[0]);
    return heights[0] == 0.0 ? first : 2 * first - cv::Point2d(spots[1]);
}

} // namespace

int getCalibrationParamByLinear(std::vector<double> heights, std::vector<cv::Point> spots, std::string path)
try {
    calib::progress("getCalibrationParamByLinear: start! ", calib::versionTag);
    const std::size_t n = heights.size();
    if (spots.size() != n || n < 3)
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    calib::LinearHeightParams params;
    if (const int code = calib::calRoI(heights, spots, params.RoI))
        return VXLOG_STATUS(code);
    calib::LinearHeightParams stored;
    if (!calib::readLinearHeightParams(path, stored))
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    // These four are not measured here and carry over from the file in use. The offsets stay at 0
    // in the rewritten file.
    params.scale = stored.scale;
    params.dist = stored.dist;
    params.initZ = stored.initZ;
    params.focusD = stored.focusD;
    // The corrected displacement divides by the camera's distance.
    if (params.dist == 0)
        return VXLOG_STATUS(STATUS_ARG_ERROR);

    const cv::Point2d reference = referenceSpot(heights, spots);
    params.initialX = reference.x;
    params.initialY = reference.y;
    cv::Mat a(static_cast<int>(n), 2, CV_64F), b(static_cast<int>(n), 1, CV_64F);
    std::vector<double> displacements(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double d = std::sqrt(std::pow(spots[i].x - reference.x, 2) + std::pow(spots[i].y - reference.y, 2));
        // Scales the pixel distance and corrects it for the spot being nearer to the camera at
        // greater height: d = 40, scale = 0.5, dist = 200 and height 10 give 40 * 0.5 * 190 / 200
        // = 19. getPlaneHeightByLinear inverts this same formula, so the two must change together.
        displacements[i] = d * params.scale * (params.dist - heights[i]) / params.dist;
        const int row = static_cast<int>(i);
        a.at<double>(row, 0) = 1.0;
        a.at<double>(row, 1) = displacements[i];
        b.at<double>(row, 0) = heights[i];
        calib::progress("height = ", heights[i], ", coord = ", "[", spots[i].x, ", ", spots[i].y, "]");
    }
    cv::Mat fit;
    // Normal equations of the least squares fit. The column of ones yields b and the displacement
    // column k. If every displacement were 0 the matrix would be singular and solve would return
    // false.
    if (!cv::solve(a.t() * a, a.t() * b, fit, cv::DECOMP_LU))
        return VXLOG_STATUS(STATUS_ERROR);
    params.b = fit.at<double>(0, 0);
    params.k = fit.at<double>(1, 0);

    double errorSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double error = std::abs(params.k * displacements[i] + params.b - heights[i]);
        calib::progress("err = ", error);
        errorSum += error;
    }
    // The mean of absolute errors, in the unit of the heights, so one poor spot can be outweighed
    // by good ones.
    const double meanError = errorSum / static_cast<double>(n);
    calib::progress("average err = ", meanError);
    // Only a fit that passes replaces the calibration in use.
    if (meanError > largestMeanError)
        return VXLOG_STATUS(STATUS_ERROR);
    if (!calib::writeLinearHeightParams(path, params))
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    calib::progress("getCalibrationParamByLinear: end!");
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int correctYml(double focusZ, double currentZ, std::string path)
try {
    calib::progress("correctYml: start! ", calib::versionTag);
    calib::LinearHeightParams params;
    if (!calib::readLinearHeightParams(path, params))
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    calib::progress("correctYml: before initZ = ", params.initZ);
    // With focusZ = -10 and currentZ = -8, initZ grows by 2, and so does each focus position
    // computed from the file afterwards.
    params.initZ += currentZ - focusZ;
    calib::progress("correctYml: after initZ = ", params.initZ);
    // The whole file is rewritten from what was read, so a key that was missing is now stored as
    // 0.
    if (!calib::writeLinearHeightParams(path, params))
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    calib::progress("correctYml: end!");
    return STATUS_OK;
}
VXLOG_CATCH_ALL

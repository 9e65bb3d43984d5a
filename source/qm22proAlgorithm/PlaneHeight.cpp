/*
 * Applies the stored calibrations: one function turns a laser spot into a height and a focus
 * position, the other corrects a picture for lens distortion and material thickness. The first
 * depends on the parameter file written by getCalibrationParamByLinear, the second on a camera
 * matrix in pixels.
 */
#include "Calibration.h"

#include "CalibrationLog.h"
#include "LinearHeightParams.h"
#include "SpotRegion.h"
#include "source/logger/Guard.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {
constexpr double highestFocus = 0;
constexpr double lowestFocus = -32;
// The distance at which a thickness shrinks the picture to nothing.
constexpr double bedDistance = 190.0;
} // namespace

int getPlaneHeightByLinear(cv::Mat image, std::string path, double& planeHeight, double& focusPosition)
try {
    calib::LinearHeightParams params;
    if (!calib::readLinearHeightParams(path, params) || params.dist == 0)
        return STATUS_ARG_ERROR;
    // The offsets move the search region and, below, the reference spot by the same amount, so the
    // measured displacement stays comparable. The sums are cut to whole pixels.
    const cv::Rect region(static_cast<int>(params.RoI.x + params.offsetX), static_cast<int>(params.RoI.y + params.offsetY),
        params.RoI.width, params.RoI.height);
    cv::Point spot(0, 0);
    if (const int code = calib::getSpotCoordInRoI(image, region, spot))
        return code;
    const double d = std::sqrt(std::pow(spot.x - params.initialX - params.offsetX, 2) + std::pow(spot.y - params.initialY - params.offsetY, 2));
    // h = k * r + b with r = d * scale * (dist - h) / dist, solved for h.
    const double weight = params.scale * params.k * d;
    // With dist = 180, b = 0 and weight = 20 the height is 180 * 20 / 200 = 18; putting it back
    // gives r * k = 20 * 162 / 180 = 18.
    planeHeight = (params.dist * weight + params.dist * params.b) / (weight + params.dist);
    focusPosition = planeHeight + params.initZ + params.focusD;
    return focusPosition > highestFocus || focusPosition < lowestFocus ? -3 : STATUS_OK;
}
VXLOG_CATCH_ALL_SILENT

int getCorrectImgByThickness(cv::Mat source, cv::Mat cameraMatrix, cv::Mat distCoeffs, double thickness, cv::Mat& result)
try {
    calib::progress("getCorrectImg: start!");
    // A thickness of 190 or more would make the factor zero or negative. The matrix must hold
    // doubles, since at<double> below reads its elements as such.
    if (thickness >= bedDistance || cameraMatrix.type() != CV_64F || cameraMatrix.size() != cv::Size(3, 3))
        return VXLOG_STATUS(STATUS_ARG_ERROR);
    cv::Mat undistorted;
    cv::undistort(source, undistorted, cameraMatrix, distCoeffs);
    const cv::Point2f principal(static_cast<float>(cameraMatrix.at<double>(0, 2)), static_cast<float>(cameraMatrix.at<double>(1, 2)));
    const double factor = (bedDistance - thickness) / bedDistance;
    calib::progress("thickness: ", thickness);
    // A rotation by 0 degrees leaves pure scaling with the principal point fixed. A thickness of
    // 19 gives the factor 0.9, and the freed margin is filled with black.
    const cv::Mat scaling = cv::getRotationMatrix2D(principal, 0, factor);
    cv::warpAffine(undistorted, result, scaling, undistorted.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    calib::progress("getCorrectImg: end!");
    return STATUS_OK;
}
VXLOG_CATCH_ALL

#pragma once
// Calibration algorithms of the engraver camera and the laser pointer: spot detection, the linear
// height model and its parameter file, thickness correction and camera calibration. Every
// operation returns 0 or a negative status (-1 a result failing its test, -2 unusable arguments or
// files, -999 an exception caught inside).
#include "vxcalib_export.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <string>
#include <vector>

// The centre of the laser spot in a colour photo, in full-photo pixels.
VXCALIB_EXPORT int getSpotCoord(cv::Mat image, cv::Point& coord);

// Fits height = k * r + b over spots measured at known heights (at least three) and rewrites the
// parameter file once the mean error is at most 0.2 (-1 otherwise; the file is then untouched).
VXCALIB_EXPORT int getCalibrationParamByLinear(std::vector<double> heights, std::vector<cv::Point> spots, std::string path);
// Moves the file's initZ by currentZ - focusZ.
VXCALIB_EXPORT int correctYml(double focusZ, double currentZ, std::string path);

// The height under the spot found in the file's search region, and the Z that focuses on it
// (-3 when that Z lies outside [-32, 0]; both outputs are written all the same).
VXCALIB_EXPORT int getPlaneHeightByLinear(cv::Mat image, std::string path, double& planeHeight, double& focusPosition);
// Undistorts and scales the picture about the principal point by (190 - thickness) / 190.
VXCALIB_EXPORT int getCorrectImgByThickness(cv::Mat source, cv::Mat cameraMatrix, cv::Mat distCoeffs, double thickness, cv::Mat& result);

// Camera calibration from one picture of a 17 x 12-corner chessboard.
VXCALIB_EXPORT int calibChess(cv::Mat image, cv::Mat& cameraMatrix, cv::Mat& distCoeffs);
// The DICT_6X6_250 markers of one picture of the 9 x 6 board.
VXCALIB_EXPORT int getArucoCorners(cv::Mat image, std::vector<int>& ids, std::vector<std::vector<cv::Point2f>>& corners);
// Camera calibration from the markers found in several pictures of that board.
VXCALIB_EXPORT int calibAruco(std::vector<std::vector<std::vector<cv::Point2f>>> corners, std::vector<std::vector<int>> ids,
    cv::Size imageSize, cv::Mat& cameraMatrix, cv::Mat& distCoeffs);
VXCALIB_EXPORT int undistAruco(cv::Mat image, cv::Mat cameraMatrix, cv::Mat distCoeffs, cv::Size size, cv::Mat& result);

/*
 * Finds calibration targets in pictures, computes the camera matrix and distortion from them, and
 * removes that distortion from other pictures. For the marker board, getArucoCorners runs once per
 * picture and its results, collected in the same picture order, go to calibAruco. The chessboard
 * path does detection and calibration in one call on a single picture. The matrix and coefficients
 * of either path are what undistAruco takes. Exceptions end in the catch-all handler of each
 * function, not in the caller.
 */
#include "Calibration.h"

#include "CalibrationLog.h"
#include "source/logger/Guard.h"

#include <opencv2/aruco.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <cfloat>

namespace {

// Stops after 30 iterations or once the change falls below DBL_EPSILON, so in practice the count
// usually decides.
const cv::TermCriteria calibrationCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON);
// Inner corners, where four squares meet, not squares: 17 * 12 = 204 points.
const cv::Size chessboardCorners(17, 12);
// The unit chosen here sets the scale of the translations only; the camera matrix is in pixels and
// does not depend on it.
constexpr float chessboardSquare = 15;

cv::Ptr<cv::aruco::Dictionary> boardDictionary()
{
    return cv::aruco::getPredefinedDictionary(cv::aruco::DICT_6X6_250);
}

// The chessboard's corners on the board plane, row by row as the detector reports them.
std::vector<cv::Point3f> chessboardObjectPoints()
{
    // The order must match the detected corners one to one. It runs from (0, 0, 0) and (15, 0, 0)
    // to (240, 165, 0).
    std::vector<cv::Point3f> points;
    for (int row = 0; row < chessboardCorners.height; ++row) {
        for (int column = 0; column < chessboardCorners.width; ++column)
            points.emplace_back(chessboardSquare * column, chessboardSquare * row, 0.0f);
    }
    return points;
}

} // namespace

int getArucoCorners(cv::Mat image, std::vector<int>& ids, std::vector<std::vector<cv::Point2f>>& corners)
try {
    std::vector<std::vector<cv::Point2f>> rejected;
    cv::aruco::detectMarkers(image, boardDictionary(), corners, ids, cv::aruco::DetectorParameters::create(), rejected);
    // A picture without a marker is an error, so a caller can leave it out before calibrating.
    return corners.empty() ? VXLOG_STATUS(STATUS_ERROR) : STATUS_OK;
}
VXLOG_CATCH_ALL

int calibAruco(std::vector<std::vector<std::vector<cv::Point2f>>> corners, std::vector<std::vector<int>> ids,
    cv::Size imageSize, cv::Mat& cameraMatrix, cv::Mat& distCoeffs)
try {
    if (corners.empty())
        return VXLOG_STATUS(STATUS_ERROR);
    // OpenCV wants the markers of all pictures in one flat list, with counts telling where each
    // picture ends: pictures with 54 and 50 markers give 104 entries and the counts {54, 50}.
    std::vector<std::vector<cv::Point2f>> allCorners;
    std::vector<int> allIds, counts;
    for (std::size_t picture = 0; picture < corners.size(); ++picture) {
        counts.push_back(static_cast<int>(corners[picture].size()));
        for (std::size_t marker = 0; marker < corners[picture].size(); ++marker) {
            allCorners.push_back(corners[picture][marker]);
            // The checked access raises an exception when ids has fewer pictures or markers than
            // corners, instead of reading past the end.
            allIds.push_back(ids.at(picture).at(marker));
        }
    }
    // 9 x 6 markers with side 200 and gap 100 in one common unit, numbered from 0, so the board
    // holds the ids 0 to 53.
    const cv::Ptr<cv::aruco::GridBoard> board = cv::aruco::GridBoard::create(9, 6, 200, 100, boardDictionary(), 0);
    cv::aruco::calibrateCameraAruco(allCorners, allIds, counts, board, imageSize, cameraMatrix, distCoeffs, cv::noArray(),
        cv::noArray(), 0, calibrationCriteria);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int calibChess(cv::Mat image, cv::Mat& cameraMatrix, cv::Mat& distCoeffs)
try {
    calib::progress("calibChess: start!");
    cv::Mat grey;
    // This conversion needs a colour picture; a single-channel one raises an exception.
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    std::vector<cv::Point2f> corners;
    if (!cv::findChessboardCorners(grey, chessboardCorners, corners, cv::CALIB_CB_ADAPTIVE_THRESH | cv::CALIB_CB_NORMALIZE_IMAGE)) {
        calib::progress("calibChess: findChessboardCorners fail!");
        return VXLOG_STATUS(STATUS_ERROR);
    }
    calib::progress("calibChess: findChessboardCorners success!");
    cv::find4QuadCornerSubpix(grey, corners, cv::Size(5, 5));
    // The results are built in locals and handed over after calibrateCamera returns, so a failed
    // detection or an exception there leaves the caller's matrices as they were.
    cv::Mat matrix = cv::Mat::eye(3, 3, CV_64F);
    cv::Mat distortion = cv::Mat::zeros(1, 5, CV_64F);
    std::vector<cv::Mat> rotations, translations;
    const double rms = cv::calibrateCamera(std::vector<std::vector<cv::Point3f>>{chessboardObjectPoints()},
        std::vector<std::vector<cv::Point2f>>{corners}, grey.size(), matrix, distortion, rotations, translations, 0,
        calibrationCriteria);
    cameraMatrix = matrix;
    distCoeffs = distortion;
    calib::progress("calibChess: rms = ", rms);
    return STATUS_OK;
}
VXLOG_CATCH_ALL

int undistAruco(cv::Mat image, cv::Mat cameraMatrix, cv::Mat distCoeffs, cv::Size size, cv::Mat& result)
try {
    cv::Mat mapX, mapY;
    // Passing the camera matrix as the new one too, with no rotation, keeps focal length and
    // principal point, so the result still fits the same matrix. In the CV_16SC2 form mapX holds
    // whole pixel positions and mapY the index of the interpolation weights; remap needs both.
    cv::initUndistortRectifyMap(cameraMatrix, distCoeffs, cv::Mat(), cameraMatrix, size, CV_16SC2, mapX, mapY);
    cv::remap(image, result, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return STATUS_OK;
}
VXLOG_CATCH_ALL

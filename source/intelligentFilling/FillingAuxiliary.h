#pragma once
// The steps of intelligent filling: masks and contours, the reference box, the workpieces' poses
// and the matrices built from them. Every step returns a status and logs its failures.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

namespace itgf {

using Contour = std::vector<cv::Point>;
using Matrix = cv::Mat_<double>;

int toPlainPolygon(const Contour& contour, std::vector<std::vector<double>>& polygon);
int ensureImage_CV_8UC1(cv::Mat& picture);
// A white canvas of the picture's size with every contour point as a black dot.
int drawContours(const cv::Mat& picture, const std::vector<Contour>& contours, cv::Mat& canvas);
int drawAndShowContours(const cv::Mat& picture, const std::vector<Contour>& contours);

// The box's integer centroid and the translation to it; the box is drawn into the picture.
int processReferBox(const cv::Mat& picture, const Contour& referBox, cv::Point& centroid, Matrix& referMat);
int constructPatternMat(const Matrix& referMat, const cv::Point& anchor, double angle, Matrix& patternMat);

int calculateCentroid(const cv::Moments& moments, cv::Point& centroid);
// The principal axis angle in radians.
int calculateOrientation(const cv::Moments& moments, double& orientation);
// The workpiece's orientation: the reference's less the turn (whole degrees, then 0.2-degree
// steps) that makes the workpiece's hull cover the reference's hull best.
int calculateOrientationOfWorkpiecesToBeEngraved(const Contour& referContour, const std::vector<std::vector<double>>& referHull,
    const cv::Point& referCentroid, double referOrientation, const Contour& contour, const cv::Point& centroid, double& orientation);
// Turns the points about the centre by the angle in radians, each to the nearest pixel.
int rotateAroundPoint(const cv::Point& centre, double angle, std::vector<cv::Point>& points);
// Per contour: centroid, area and orientation (zeros for contours not selected; a contour without
// area loses its selection).
int calculateCentroidsAreasOrientations(const cv::Mat& picture, const std::vector<Contour>& contours,
    const std::vector<cv::Moments>& moments, std::size_t referIdx, std::vector<bool>& selectedFlags,
    std::vector<cv::Point>& centroids, std::vector<double>& areas, std::vector<double>& orientations);

int constructContourMats(const std::vector<cv::Point>& centroids, const std::vector<double>& orientations,
    const std::vector<bool>& selectedFlags, std::vector<Matrix>& contourMats);
int calculateRelativeMat(const Matrix& patternMat, const Matrix& referContourMat, Matrix& relativeMat);
int calculateGeneratedPatternMats(const std::vector<Matrix>& contourMats, const Matrix& relativeMat,
    const std::vector<bool>& selectedFlags, std::vector<Matrix>& generatedMats);
int affineTransformPoint(const Matrix& matrix, cv::Point& point);

} // namespace itgf

#pragma once
// An ArUco marker of the DICT_4X4_100 dictionary as found in a picture, and its detection and
// drawing.
#include "vxtools_export.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <vector>

namespace af {

class VXTOOLS_EXPORT ArucoMarker
{
public:
    ArucoMarker();
    // The centre is the corners' mean; width runs from corner 0 to 1, height from 1 to 2, and a
    // side whose corners are missing stays 0.
    ArucoMarker(int id, const std::vector<cv::Point2d>& corners);

    cv::Point getCenterInt() const;
    std::vector<cv::Point> getCornersInt() const;
    // A positive id, four corners and every coordinate positive.
    bool isValid() const;
    // Moves a valid marker by (to - from); -300 for an invalid one, left unchanged.
    int translate(cv::Point2d from, cv::Point2d to);

    int id = -1;
    cv::Point2d center{-1, -1};
    std::vector<cv::Point2d> corners{4, cv::Point2d(-1, -1)};
    double width = 0;
    double height = 0;
    double area = 0;
};

VXTOOLS_EXPORT int detectArucoMarkers(const cv::Mat& image, std::vector<ArucoMarker>& markers);
// Draws the markers into image and shows it as "Aruco Markers"; nothing when viewing is off.
VXTOOLS_EXPORT int drawArucoMarkers(const std::vector<ArucoMarker>& markers, cv::Mat& image);

} // namespace af

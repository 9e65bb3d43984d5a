#pragma once
// The edge contours of a picture with OpenCV (blur, opening and closing, Canny, contour search)
// and their outlines fitted with curves. It reads only its arguments, so it runs on a pool thread.
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <opencv2/core/types.hpp>
#include <vector>

struct ContourSettings
{
    int minThreshold = 0;      // Canny's low threshold
    int maxThreshold = 255;    // Canny's high threshold
    int denoisingStrength = 0; // 0 to 100: the blur and morphology kernel, 3 to 21 pixels
    double smoothness = 0;     // 0 to 100: the blur's sigma
    double maxerr = 0;         // 0 to 100: the curve fit's error, in steps of 20
};

struct ExtractedContours
{
    std::vector<std::vector<cv::Point>> contours; // in the order found, in picture pixels
    QList<QPainterPath> outlines;                 // one fitted outline per contour
};

// The contours of the picture's edges; none for a null picture or when OpenCV fails (logged).
ExtractedContours extractContours(const QImage& picture, const ContourSettings& settings);

#pragma once
// One workpiece found by the local pattern matcher: its angle in degrees, its centre relative
// to the search area's top-left in canvas units, its score, and the rotated rectangle it
// covers on the pattern picture.
#include <QPointF>

#include <opencv2/core/types.hpp>

struct AutoFillMatch
{
    double angle = 0;
    QPointF position;
    double score = 0;
    cv::RotatedRect rect;
};

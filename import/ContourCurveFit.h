#pragma once
// Contour outlines to painter paths: a closed pixel contour is cut into runs at large gaps,
// gaps become straight lines and dense runs are fitted with cubic Bezier segments
// (Schneider's algorithm for fitting digitized curves).
#include <QPainterPath>
#include <QPointF>
#include <QVector>
#include <opencv2/core/types.hpp>
#include <vector>

// The contour as lines and cubics, ending with a line back to its first point; empty for a
// contour of 8 points or fewer. error bounds the squared distance of a fitted cubic.
QPainterPath fitContourPath(const std::vector<cv::Point>& contour, int error);
// Runs of the contour: every step of 15 pixels or more becomes a two-point run of its own.
std::vector<std::vector<cv::Point>> splitContourRuns(const std::vector<cv::Point>& contour);
// Segments fitted to points 1 .. n-1 of the run: two points (a line) or four (a cubic).
QVector<QVector<QPointF>> fitBezierCurve(const QVector<QPointF>& run, double error);

#pragma once
// The steps of the zoomable picture views (canvas, fill frame, picture tools, calibration photo):
// a zoom or a turn that keeps one view point where it is.
#include <QPointF>
#include <QTransform>

// Scales by factor about point.
QTransform zoomAbout(double factor, const QPointF& point);
// Turns by degrees (clockwise on screen) about point.
QTransform rotationAbout(double degrees, const QPointF& point);

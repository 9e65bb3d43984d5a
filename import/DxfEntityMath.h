#pragma once
// Geometry and text helpers of the DXF entity conversion.
#include "import/WkDxfArc.h"
#include "import/WkDxfTextFormat.h"

#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QVector>

// Longest MTEXT string that is matched for its font codes; longer ones are drawn as written.
constexpr int kMaxMTextFormatLength = 4096;

// The arc between two polyline vertices with the bulge of the first (|bulge| above 0.01).
WkDxfArc bulgeToArc(const QPointF& p1, const QPointF& p2, double bulge);
// 100 points of a Bezier segment of any degree, at t = 0, 0.01, ..., 0.99; the caller adds
// the last control point.
QVector<QPointF> sampleBezier(const QVector<QPointF>& points);
// Counter-clockwise sweep (y up) in degrees from a1 to a2, in (0, 360]: a full turn when equal.
double counterClockwiseSweep(double a1, double a2);
// Continues the path from its current position, which must be the arc's start, along the
// ellipse of radii rx and ry about the centre from startDegrees over sweepDegrees (angles are
// parameters, counter-clockwise with y up), in cubic pieces of at most 90 degrees. Every piece
// ends exactly at centre + (rx cos, ry sin) of its angle, so arcs meet the lines drawn to their
// ends.
void appendEllipticArc(QPainterPath& path, const QPointF& centre, double rx, double ry, double startDegrees,
                       double sweepDegrees);
// The arbitrary-axis rule: maps object coordinates, whose z axis is the extrusion direction
// and whose origin lies at the elevation along it, onto the world's XY plane as seen from
// above. The identity for (0, 0, 1); x turns to -x for (0, 0, -1).
QTransform objectToWorld(const double extrusion[3], double elevation);
// Manhattan distance at most 0.02.
bool pointsCoincide(const QPointF& a, const QPointF& b);
// Family, text, bold and italic of an MTEXT string written {\fFamily|b1|i0|...;Text}.
WkDxfTextFormat parseMTextFormat(const QString& text);

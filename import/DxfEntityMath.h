#pragma once
// Geometry and text helpers of the DXF entity conversion.
#include "import/WkDxfArc.h"
#include "import/WkDxfTextFormat.h"

#include <QPointF>
#include <QVector>

// Longest MTEXT string that is matched for its font codes; longer ones are drawn as written.
constexpr int kMaxMTextFormatLength = 4096;

// The arc between two polyline vertices with the bulge of the first (|bulge| above 0.01).
WkDxfArc bulgeToArc(const QPointF& p1, const QPointF& p2, double bulge);
// 100 points of a Bezier segment of any degree, at t = 0, 0.01, ..., 0.99; the caller adds
// the last control point.
QVector<QPointF> sampleBezier(const QVector<QPointF>& points);
// Manhattan distance at most 0.02.
bool pointsCoincide(const QPointF& a, const QPointF& b);
// Family, text, bold and italic of an MTEXT string written {\fFamily|b1|i0|...;Text}.
WkDxfTextFormat parseMTextFormat(const QString& text);

#pragma once
// Geometry of the Measure tool: points snap to the vertices, the midpoints of straight segments
// and the feet of perpendiculars of the drawn outlines; the second point also snaps to the foot
// of the perpendicular from the first point. Work millimetres; scale is view pixels per mm.
#include <QFontMetrics>
#include <QLineF>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <utility>

class VgLayer;

// A point with the straight segment it snapped to (a null line when it is a vertex or did
// not snap). The point is set when neither coordinate is NaN.
struct MeasureRecord
{
    QLineF segment;
    QPointF point;

    MeasureRecord();
    MeasureRecord(const QLineF& segment, const QPointF& point);
    bool isSet() const;
    void reset();
};

using MeasureSnapPaths = QMap<VgLayer*, QList<QPainterPath>>;

// The foot of the perpendicular from p and its parameter t along the line; a line of length
// 0 gives the foot (NaN, NaN) with t infinite.
std::pair<QPointF, double> projectPointOnLine(const QLineF& line, const QPointF& p);
// The nearest candidate within 10 view pixels of q, or q itself with a null segment.
MeasureRecord snapMeasurePoint(const MeasureSnapPaths& geometry, const QPointF& q, double scale);
// Moves r's point to the foot of the perpendicular from first onto r's segment when that foot
// lies within 10 view pixels of the pointer q.
void adjustMeasurePerpendicular(const QPointF& first, MeasureRecord& r, const QPointF& q, double scale);
// The distance label "<value> mm" or "<value> inch" of a measured distance in millimetres, in
// the display unit (0 millimetres, 1 inches).
QString measureLabelText(double distanceMm, int unit);
// Where the label of the line from a to l (view pixels) starts, relative to the view point of
// its midpoint: beside the line on its upper side, text-height away.
QPointF measureLabelOffset(const QPointF& a, const QPointF& l, int textWidth, int textHeight);

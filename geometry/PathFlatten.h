#pragma once
// Cubic flattening and the splitting of painter paths into sub-paths and single segments.
// Every outline that becomes laser moves, offsets or hatch lines goes through here.
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

// One cubic Bezier segment: start, first control point, second control point, end.
struct CubicBezierPoints
{
    QPointF p0;
    QPointF p1;
    QPointF p2;
    QPointF p3;
};

// The tolerance flattenPath uses, in work millimetres of the area-like flatness measure.
constexpr double kFlattenTolerance = 0.01;

// The start point followed by the end points of the flat pieces of the cubic.
QPolygonF flattenCubic(const CubicBezierPoints& c, double tolerance);
// Appends the end point of every flat piece of the cubic, in curve order.
void subdivideCubic(QPolygonF& out, const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                    double tolerance);
// The path with every cubic replaced by line segments; move and line elements are copied.
QPainterPath flattenPath(const QPainterPath& path);
// One path per sub-path, in order; a sub-path holding only a move is dropped.
QList<QPainterPath> splitPathIntoSubpaths(const QPainterPath& path);
// Whether splitting gives the path back whole, as its one piece.
bool isWholeSubpath(const QPainterPath& path);
// A coordinate Qt's path building takes (it drops an element with any other): finite, below 1e128.
bool isPathCoordinate(double c);
// The same into pieces, whose storage a path of one sub-path reuses.
void splitPathIntoSubpaths(const QPainterPath& path, QList<QPainterPath>& pieces);
// One two-point path per line and one four-point path per cubic, in order.
QList<QPainterPath> splitPathIntoSegments(const QPainterPath& path);

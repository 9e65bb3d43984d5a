#pragma once
// Geometry of the node editor: the segment under a point, the nearest point of an outline, the
// split of a cubic, the smooth handles of a node turned into a curve node, the index walk when
// the first node of an open path is deleted, and the painting of node markers and handle lines.
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSet>

class QPainter;

// The kind of a path node; one is kept per element of a shape's path.
enum NodeMode { Sharpen = 0, Symmetry = 1, Asymmetry = 2, AngularSymmetry = 3 };

struct NodeHandles
{
    QPointF handleIn;
    QPointF handleOut;
    QPointF node;
};

// The index of the element ending the segment whose stroke contains the point, or -1. Above a
// zoom factor of 30 one thin stroke is tried, otherwise strokes of widths 1 to 6 in turn.
int segmentIndexAtPoint(const QPointF& point, const QPainterPath& path, double zoomFactor);
// The length fraction (0, 0.01, ..., 0.99) whose point lies nearest to the given point.
double nearestPercentOnPath(const QPainterPath& path, const QPointF& point);
// A one-cubic path split at length fraction t into two one-cubic paths; empty otherwise.
QList<QPainterPath> splitCubicPath(const QPainterPath& path, double t);
// The point of the path's outline nearest to the given point, or the point itself.
QPointF nearestPointOnPath(const QPointF& point, const QPainterPath& path);
// Adds the first index of the chain from `start` that the set does not hold yet.
void collectDeletedNodeIndexes(QSet<int>& indexes, const QPainterPath& path, int start);
// The directed angle, in radians, between b - a and d - c.
double turnAngleAtNode(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d);
QPointF rotatePointAround(const QPointF& point, const QPointF& centre, double angle);
// handleIn, then handleOut, along the bisector at the node between lineIn and lineOut.
QList<QPointF> smoothNodeHandles(const QLineF& lineIn, const QLineF& lineOut, int mode);

void drawControlLines(QPainter* painter, const QList<QLineF>& lines);
void drawRoundNodeMarkers(QPainter* painter, const QList<QPointF>& points);
void drawSquareNodeMarkers(QPainter* painter, const QList<QPointF>& points);

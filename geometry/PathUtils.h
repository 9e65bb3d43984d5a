#pragma once
// Small stateless helpers on painter paths, points and lines: transforms about a path's
// centre, angles in degrees (y pointing down), rounded-corner geometry, the joining of open
// pieces into longer or closed ones, path continuation and the restart of a closed outline.
#include "geometry/WkDxfPathItem.h"

#include <QLineF>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

using WkDxfPathItemMap = QMap<QString, QList<WkDxfPathItem*>>;
// Closed items in the order they were closed, then the open ones in the order set aside.
using WkDxfPathItemLists = QPair<QList<WkDxfPathItem*>, QList<WkDxfPathItem*>>;

QPainterPath scalePathAboutCenter(const QPainterPath& path, double sx, double sy);
QPainterPath mirrorPathAboutCenter(const QPainterPath& path, int type);
// type 1 mirrors x about c.x, type 2 mirrors y about c.y, any other type copies.
QPainterPath mirrorPathAround(const QPainterPath& path, int type, const QPointF& c);
QPainterPath translatePath(const QPainterPath& path, const QPointF& d);
// A positive angle turns clockwise on screen.
QPainterPath rotatePathAround(const QPainterPath& path, double degrees, const QPointF& c);
QPainterPath rotatePathAboutCenter(const QPainterPath& path, double degrees);

// Qt's fuzzy comparison on both coordinates.
bool fuzzyEqualPoints(const QPointF& a, const QPointF& b);

double angleDegrees(double dx, double dy);
double vectorAngleDegrees(const QPointF& v);
double lineAngleDegrees(const QLineF& l);
double angleDegreesBetween(double x1, double y1, double x2, double y2);
QPointF pointOnCircle(double cx, double cy, double degrees, double r);
double squaredDistance(const QPointF& p, const QPointF& q);
double squaredDistance(double x1, double y1, double x2, double y2);
// Manhattan distance at most 0.02.
bool pointsMeet(const QPointF& p, const QPointF& q);
bool pointsWithin(const QPointF& p, const QPointF& q, double tolerance);
int maxOfFour(int a, int b, int c, int d);
QRectF roundRect2(const QRectF& r);
QPointF roundPoint2(const QPointF& p);

// Corner at B between A and C: the unsigned angle in degrees, 0 to 180.
double cornerAngleDegrees(const QPointF& a, const QPointF& b, const QPointF& c);
// The radius the corner allows, at most r; 0 for sides shorter than 1 or r below 1.
double clampCornerRadius(const QPointF& a, const QPointF& b, const QPointF& c, int r);
QPointF pointTowards(const QPointF& p1, const QPointF& p2, double d);
QPointF extendPoint(const QPointF& p1, const QPointF& p2, double d);
QPointF cornerArcCenter(const QPointF& a, const QPointF& b, const QPointF& c, int r, double halfDegrees);
// 1 or -1 by the sign of the turn A-B-C, 0 when straight.
int turnDirection(const QPointF& a, const QPointF& b, const QPointF& c);

void reversePathItem(WkDxfPathItem* item);
WkDxfPathItemLists joinOpenPaths(const WkDxfPathItemMap& items);
WkDxfPathItemLists joinPathItems(const WkDxfPathItemMap& items, double tolerance);
WkDxfPathItemLists closePathItems(const WkDxfPathItemMap& items, double limit);
// second continued from the end of first when it starts there; otherwise first.
QPainterPath concatenatePaths(const QPainterPath& first, const QPainterPath& second);
// Restarts a closed outline at the vertex point; reverses an open one ending there.
void restartPathAt(QPainterPath& path, const QPointF& point);
QPainterPath simplifyPolygonDP(const QPainterPath& path);
QPainterPath smoothPath(const QPainterPath& path, bool closed, double t1, double t2);

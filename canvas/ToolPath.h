#pragma once
// Outlines of the drawing tools, built from the press point a and the pointer point b in work
// millimetres (y down). The outline is local to a: the shape's transform places it.
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// "Line", "Lock" (the split line with dovetail tabs), "Rectangle", "Ellipse" and "Polygon";
// any other type gives an empty path.
QPainterPath makeToolPath(const QString& type, const QPointF& a, const QPointF& b, int edges);
// The vertices of an n-gon inscribed in the ellipse of the box; an odd n has a vertex at the
// bottom centre, an even n a flat bottom edge. Empty for a box without width or height.
QPolygonF regularPolygonPoints(double x, double y, double w, double h, int n);

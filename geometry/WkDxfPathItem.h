#pragma once
// An open piece of outline being joined with others: its end points, path and colour.
#include <QColor>
#include <QPainterPath>
#include <QPointF>

struct WkDxfPathItem
{
    QPointF start;  // the first point of path
    QPointF end;    // its last point
    QPainterPath path;
    QColor colour;
};

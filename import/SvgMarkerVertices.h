#pragma once
// Where the markers of a path stand: its vertices, each with the angle a marker oriented
// along the path takes there (the direction of the path, halved between the segments that
// meet at an inner vertex).
#include <QPainterPath>
#include <QPointF>
#include <QVector>

struct SvgMarkerVertex
{
    QPointF point;
    qreal angle = 0; // degrees, clockwise in y-down coordinates as SVG's rotate()
    qreal startAngle = 0; // the direction the path leaves the vertex in
};

class SvgMarkerVertices
{
public:
    static QVector<SvgMarkerVertex> of(const QPainterPath& path);
};

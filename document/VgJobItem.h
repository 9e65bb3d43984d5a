#pragma once
// One entry of the ordered job list that the application builds from the project and the G-code
// generator consumes. Coordinates are machine coordinates of the output unit, relative to the
// job's start point.
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>

class VgLayer;
class VgSubLayer;

// A point of an image engraving with the power it is burnt at.
struct VgJobPoint
{
    QPointF point;
    double power = 0.0;
};

struct VgJobItem
{
    bool outline = false;          // one sub-path of a vector shape's outline; false for hatches and images
    QPainterPath path;             // outline, fill hatch, or the rectangle an image covers
    VgLayer* layer = nullptr;      // whose parameters apply
    VgSubLayer* subLayer = nullptr; // the shape's own speed and power on a mixed layer
    QList<VgJobPoint> pointList;   // image items: points with their power (read by the preview)
    QImage image;                  // image items: the processed picture
    double minPower = 0.0;         // image items: percent given to white; 100 means black and white
};

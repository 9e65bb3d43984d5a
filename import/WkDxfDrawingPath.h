#pragma once
// One outline of a read DXF drawing, in drawing coordinates (y up, drawing units), and the
// colour whose processing layer receives it.
#include <QColor>
#include <QPainterPath>

struct WkDxfDrawingPath
{
    QPainterPath path;
    QColor colour;
};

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
// A path is one pointer and a colour plain values: a drawing's list grows by moving its bytes.
Q_DECLARE_TYPEINFO(WkDxfDrawingPath, Q_MOVABLE_TYPE);

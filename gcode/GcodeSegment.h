#pragma once
// One move of a G-code program as read back: drawn by the preview and timed for the estimate.
#include <QColor>
#include <QPointF>

struct GcodeSegment
{
    int mode = 0;       // 0 travel (G0), 1 cut (G1)
    QPointF point;      // end point, in the units of the file
    QColor color;       // travel and zero power: "#75DFED"; otherwise black with alpha = power
    double feed = 0.0;  // millimetres per millisecond
    double power = 0.0; // S / 1000
    double length = 0.0; // millimetres
    double time = 0.0;   // milliseconds
};

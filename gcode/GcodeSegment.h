#pragma once
// One move of a G-code program as read back: drawn by the preview and timed for the estimate.
// Its time and colour follow from the rest, so a reading of a large program keeps 48 bytes a move.
#include <QColor>
#include <QPointF>
#include <QtGlobal>

struct GcodeSegment
{
    int mode = 0;        // 0 travel (G0), 1 cut (G1)
    QPointF point;       // end point, in the units of the file
    double feed = 0.0;   // millimetres per millisecond
    double power = 0.0;  // S / 1000
    double length = 0.0; // millimetres

    // Milliseconds: the length at the feed, none without a feed.
    double time() const { return feed != 0.0 ? length / feed : 0.0; }
    // Travel and zero power: "#75DFED"; otherwise black with alpha = power, kept within 0..1 so
    // that an S above 1000 in a foreign file still gives a valid colour.
    QColor color() const
    {
        if (mode == 0 || qFuzzyCompare(power, 0.0))
            return QColor(0x75, 0xdf, 0xed);
        return QColor::fromRgbF(0.0, 0.0, 0.0, qBound(0.0, power, 1.0));
    }
};

#pragma once
// The preview's toolpath drawn up to the play position, with the laser head there. What lies
// behind the head is kept as a picture, so playing on draws only the moves made since the last
// frame; a new program, view, size or choice of shown moves draws it afresh.
#include "gcode/GcodeSegment.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QTransform>
#include <cstddef>
#include <vector>

class QPainter;

class PreviewToolpathPainter
{
public:
    struct View
    {
        QSize size;           // item pixels
        QTransform toItem;    // program coordinates (after offset) to item pixels
        QPointF start;        // where the head stands before the first move, program coordinates
        QPointF offset;       // added to every move's end point (the start of a relative program)
        bool showTravel = true; // draw travels and cuts at power 0

        bool operator==(const View& other) const;
        bool operator!=(const View& other) const { return !(*this == other); }
    };

    // Draws segments up to position (millimetres along them) into painter. Past the last
    // segment the whole toolpath shows and no head.
    void paint(QPainter& painter, const std::vector<GcodeSegment>& segments, const View& view, double position);
    // The program changed: the kept picture no longer shows it.
    void invalidate();

private:
    void restart(const View& view);

    QImage m_behind;           // the moves behind the head, drawn
    View m_view;               // what m_behind was drawn for
    bool m_valid = false;
    std::size_t m_drawn = 0;   // segments in m_behind
    double m_drawnLength = 0;  // their length, summed in order as the play position is
    QPointF m_head;            // end of the last drawn segment
};

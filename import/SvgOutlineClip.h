#pragma once
// Cuts recorded outlines to an area (a clip path or a mask's covered area): a filled outline
// keeps the part of its area inside, a stroked one the parts of its line inside, so that a
// clipped line is still one line to cut and not the outline of its pen.
#include "import/WkSvgRecord.h"

#include <QList>
#include <QPainterPath>

class SvgOutlineClip
{
public:
    // The records that remain of one record inside area (in device coordinates): none, the
    // record cut, or for an outline both filled and stroked its cut area and its cut line.
    static QList<WkSvgRecord> clipped(const WkSvgRecord& record, const QPainterPath& area);
    // The path as polygons within 0.005 of its curves, for paths in millimetres: Qt's own
    // path booleans flatten curves far more coarsely.
    static QPainterPath flattened(const QPainterPath& path);
};

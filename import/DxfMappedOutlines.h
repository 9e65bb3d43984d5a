#pragma once
// A drawing's outlines mapped into the work area one after another, ahead of the caller that
// makes shapes of them: where a second processor is free, a thread of its own maps each outline,
// finds whether the copy is one piece and makes the frame of its bounds that its shape keeps, a
// bounded number of outlines ahead of the caller. The results are those of doing it on the
// caller's thread.
#include "import/WkDxfDrawingPath.h"

#include <QPainterPath>
#include <QTransform>

#include <memory>

struct DxfMappedOutlinesPrivate;

class DxfMappedOutlines
{
public:
    // outlines: count of them, side by side, which stay where they are until this is gone; the
    // caller reads their colours and lets go of each path it has taken, nothing else.
    DxfMappedOutlines(WkDxfDrawingPath* outlines, int count, const QTransform& placement);
    ~DxfMappedOutlines();
    DxfMappedOutlines(const DxfMappedOutlines&) = delete;
    DxfMappedOutlines& operator=(const DxfMappedOutlines&) = delete;

    struct Mapped
    {
        QPainterPath path;
        // isWholeSubpath of the path.
        bool whole = false;
        // VgShape::boundingFrame of the path, when it is whole.
        QPainterPath frame;
    };
    // The next outline mapped, in order; count times.
    Mapped next();

private:
    std::unique_ptr<DxfMappedOutlinesPrivate> d;
};

#pragma once
// A drawing's outlines mapped into the work area one after another for the caller that makes
// shapes of them, each let go of once mapped. Where a second processor is free, a thread of its
// own maps the later half of them (finding too whether each copy is one piece and making the frame
// of its bounds that its shape keeps) while the caller makes shapes of the first half. The results
// are those of doing it all on the caller's thread.
#include "import/WkDxfDrawingPath.h"

#include <QPainterPath>
#include <QTransform>

#include <memory>

struct DxfMappedOutlinesPrivate;

class DxfMappedOutlines
{
public:
    // outlines: count of them, side by side, which stay where they are until this is gone; the
    // caller reads their colours, nothing else, and finds their paths let go of.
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

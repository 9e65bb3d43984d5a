// Filling a Path's polyline into the polygon engine's graph.
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"


void Path::FillShape(Shape* dest, int pathId, bool justAdd, bool closeIfNeeded, bool invert) const
{
    if (!dest)
        return;
    const int n = static_cast<int>(points.size());
    // Without justAdd the shape is emptied first; with it the new points follow those already
    // there, which is why indices are shifted by first.
    if (!justAdd)
        dest->Reset(n, n);
    if (n < 2)
        return;
    const int first = dest->numberOfPoints();
    if (hasBackData)
        dest->SetBackData(true);
    // The edge code addresses polyline point j as first + j, so a point goes in even when no edge
    // will use it.
    for (PolylinePoint const& p : points)
        dest->NewPoint(p.point);

    int s = 0;
    // s is the current subpath's start, last the point the next edge leaves from, and e the latest
    // edge, or -1 before there is one.
    int last = 0;
    int e = -1;
    bool nearStart = false;
    auto closeSubpath = [&]() {
        if (nearStart && e >= 0) {
            // Move the last edge onto the start instead of adding a tiny closing edge.
            if (invert) {
                dest->UnlinkStart(e);
                dest->LinkStart(first + s, e);
            } else {
                dest->UnlinkEnd(e);
                dest->LinkEnd(first + s, e);
            }
            return;
        }
        const int closing = invert ? dest->NewEdge(first + s, first + last) : dest->NewEdge(first + last, first + s);
        // The closing edge belongs to no drawn piece, so it takes the start point's piece with the
        // full range 0 to 1, swapped when inverted.
        if (closing >= 0 && hasBackData)
            dest->backData[closing] = EdgeBackData{pathId, points[s].piece, invert ? 1.0 : 0.0, invert ? 0.0 : 1.0};
    };
    for (int j = 1; j < n; ++j) {
        PolylinePoint const& pj = points[j];
        if (pj.kind == PolylinePointKind::moveTo) {
            // Must run before s, last and e are reset, because closeSubpath reads them.
            if (closeIfNeeded)
                closeSubpath();
            s = last = j;
            e = -1;
            nearStart = false;
            continue;
        }
        // last stays put here, so a chain of tiny steps is measured from the last joined point.
        if (samePoint(pj.point, points[last].point))
            continue;
        e = invert ? dest->NewEdge(first + j, first + last) : dest->NewEdge(first + last, first + j);
        if (e >= 0 && hasBackData) {
            PolylinePoint const& pl = points[last];
            // When the edge enters a new piece, its range starts at 0: from piece 2 at t = 1 to
            // piece 3 at t = 0.25 it is stored as 0 to 0.25 on piece 3.
            const double lastT = pl.piece == pj.piece ? pl.t : 0.0;
            dest->backData[e] = invert ? EdgeBackData{pathId, pj.piece, pj.t, lastT}
                                       : EdgeBackData{pathId, pj.piece, lastT, pj.t};
        }
        nearStart = samePoint(pj.point, points[s].point);
        last = j;
    }
    if (closeIfNeeded)
        closeSubpath();
}

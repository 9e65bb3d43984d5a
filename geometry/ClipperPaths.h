#pragma once
// Laser geometry through Clipper's integer space (1000 units per millimetre): offsets of closed
// outlines (cut offset, offset preview, contour border) and the serpentine hatch of Fill layers.
#include <QList>
#include <QPainterPath>

#include <clipper.hpp>
#include <optional>

// What an offset did. A caller that cuts the result must not cut anything but Done.
enum class OffsetStatus {
    Done,       // the result is the offset outline (outer boundaries and holes)
    Unchanged,  // open or degenerate outline offset outward (or open in offsetPath): the input comes back
    Vanished,   // the inward offset left nothing: the result is empty
    Empty,      // nothing to offset (no closed outline, open lines with a distance <= 0): the result is empty
    OutOfRange  // a coordinate is not finite or lies beyond +-2,147,483 mm: nothing offset, the result is empty
};

// One point (qRound(x * 1000), qRound(y * 1000)) per move and line element; curve elements are skipped.
ClipperLib::Path toClipperPath(QPainterPath const& path);
QPainterPath fromClipperPath(ClipperLib::Path const& p, bool closed);
// The parts of the lines (each sub-path an open polyline, curves left out) inside the area (its
// sub-paths closed polygons under the area's fill rule), as open polylines. Nothing when a point
// lies out of range or the clipping fails.
std::optional<QPainterPath> linesInsideArea(QPainterPath const& lines, QPainterPath const& area);
// At least 3 elements and first and last points within 0.02 (manhattan).
bool isPathClosed(QPainterPath const& path);

// Join types: 0 square, 1 round, 2 miter (limit 2). A path of several closed sub-paths is one shape
// whose inner sub-paths are holes (even-odd); a single sub-path is filled non-zero.
QPainterPath offsetPath(QPainterPath const& path, double distance, int joinType, OffsetStatus* status = nullptr);
// Offsets every path (each one shape, as above) and unites the results, keeping holes. Open paths
// become stadium-like outlines for a positive distance.
QPainterPath offsetPaths(QList<QPainterPath> const& paths, double distance, int joinType,
                         OffsetStatus* status = nullptr);
// Horizontal hatch rows every `interval` mm over the even-odd area of the shapes, alternating in
// direction and joined by cubic turns that overshoot by `overScan` mm. When nothing can be hatched
// (no row inside, interval below 0.001 mm, coordinates out of range) the outlines come back and
// `hatched` is set false.
QPainterPath genFillPath(QList<QPainterPath> const& shapes, double interval, double overScan,
                         bool* hatched = nullptr);

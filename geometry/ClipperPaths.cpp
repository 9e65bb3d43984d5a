#include "geometry/ClipperPaths.h"

#include "geometry/PathFlatten.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace clipper_paths_detail {

constexpr double kScale = 1000.0;
constexpr double kCleanDistance = 1.415;
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;
constexpr ClipperLib::cInt kMaxRows = 10000000;

// Every point must survive the 32-bit integer scaling.
bool fitsClipperRange(QPainterPath const& path)
{
    for (int i = 0; i < path.elementCount(); i++) {
        QPainterPath::Element const e = path.elementAt(i);
        double const x = e.x * kScale;
        double const y = e.y * kScale;
        if (!(std::fabs(x) < INT_MAX && std::fabs(y) < INT_MAX)) {
            return false;
        }
    }
    return true;
}

bool allFit(QList<QPainterPath> const& paths)
{
    for (QPainterPath const& p : paths) {
        if (!fitsClipperRange(p)) {
            return false;
        }
    }
    return true;
}

// A shape's sub-paths split into closed outlines (cleaned, at least 3 points) and open lines.
struct ShapeParts {
    ClipperLib::Paths closed;
    ClipperLib::Paths open;
    int degenerate = 0; // closed sub-paths that cleaning reduced below 3 points
};

ShapeParts shapeParts(QPainterPath const& path)
{
    ShapeParts parts;
    for (QPainterPath const& sub : splitPathIntoSubpaths(path)) {
        ClipperLib::Path q = toClipperPath(sub);
        if (isPathClosed(sub)) {
            ClipperLib::CleanPolygon(q, kCleanDistance);
            if (q.size() < 3) {
                parts.degenerate++;
            } else {
                parts.closed.push_back(std::move(q));
            }
        } else if (q.size() > 1) {
            parts.open.push_back(std::move(q));
        }
    }
    return parts;
}

// The filled area of a shape's closed outlines, oriented for offsetting (holes run the other way).
ClipperLib::Paths shapeArea(ClipperLib::Paths const& closed)
{
    ClipperLib::Paths area;
    if (closed.size() == 1) {
        ClipperLib::SimplifyPolygon(closed.front(), area, ClipperLib::pftNonZero);
    } else {
        ClipperLib::SimplifyPolygons(closed, area, ClipperLib::pftEvenOdd);
    }
    return area;
}

QPainterPath fromClipperPaths(ClipperLib::Paths const& paths)
{
    QPainterPath out;
    for (ClipperLib::Path const& p : paths) {
        out.addPath(fromClipperPath(p, true));
    }
    return out;
}

ClipperLib::EndType openEndType(int joinType)
{
    return joinType == ClipperLib::jtRound ? ClipperLib::etOpenRound : ClipperLib::etOpenSquare;
}

ClipperLib::JoinType joinOf(int joinType)
{
    switch (joinType) {
    case 0:
        return ClipperLib::jtSquare;
    case 2:
        return ClipperLib::jtMiter;
    default:
        return ClipperLib::jtRound;
    }
}

void setStatus(OffsetStatus* status, OffsetStatus value)
{
    if (status) {
        *status = value;
    }
}

// True when no ring visits one point twice. The union's rings neither cross nor overlap; what the
// strict simplification adds is splitting rings at such points (its check compares every point
// of a ring with every other, which on the one large ring of a big grown selection took most of
// the preview's time), so without them the union is already strictly simple.
bool ringsVisitEachPointOnce(ClipperLib::Paths const& rings)
{
    std::vector<ClipperLib::IntPoint> points;
    for (ClipperLib::Path const& ring : rings) {
        points.assign(ring.begin(), ring.end());
        std::sort(points.begin(), points.end(), [](ClipperLib::IntPoint const& a, ClipperLib::IntPoint const& b) {
            return a.X < b.X || (a.X == b.X && a.Y < b.Y);
        });
        if (std::adjacent_find(points.begin(), points.end()) != points.end()) {
            return false;
        }
    }
    return true;
}

} // namespace clipper_paths_detail

ClipperLib::Path toClipperPath(QPainterPath const& path)
{
    ClipperLib::Path out;
    out.reserve(path.elementCount());
    for (int i = 0; i < path.elementCount(); i++) {
        QPainterPath::Element const e = path.elementAt(i);
        if (e.isMoveTo() || e.isLineTo()) {
            out.emplace_back(qRound(e.x * clipper_paths_detail::kScale), qRound(e.y * clipper_paths_detail::kScale));
        }
    }
    return out;
}

QPainterPath fromClipperPath(ClipperLib::Path const& p, bool closed)
{
    QPainterPath out;
    if (p.size() <= 1) {
        return out;
    }
    using clipper_paths_detail::kScale;
    out.moveTo(p[0].X / kScale, p[0].Y / kScale);
    for (std::size_t i = 1; i < p.size(); i++) {
        out.lineTo(p[i].X / kScale, p[i].Y / kScale);
    }
    if (closed) {
        out.closeSubpath();
    }
    return out;
}

bool isPathClosed(QPainterPath const& path)
{
    int const n = path.elementCount();
    if (n < 3) {
        return false;
    }
    QPainterPath::Element const first = path.elementAt(0);
    QPainterPath::Element const last = path.elementAt(n - 1);
    return std::fabs(first.x - last.x) + std::fabs(first.y - last.y) <= 0.02;
}

QPainterPath offsetPath(QPainterPath const& path, double distance, int joinType, OffsetStatus* status)
{
    using namespace clipper_paths_detail;
    if (!fitsClipperRange(path) || !std::isfinite(distance)) {
        setStatus(status, OffsetStatus::OutOfRange);
        return QPainterPath();
    }
    ShapeParts const parts = shapeParts(path);
    if (parts.open.empty() && parts.closed.empty() && parts.degenerate == 0) {
        setStatus(status, OffsetStatus::Empty);
        return path;
    }
    if (!parts.open.empty()) {
        setStatus(status, OffsetStatus::Unchanged); // open outlines are not offset here
        return path;
    }
    if (parts.closed.empty()) {
        // Too small to have an area: it cannot shrink, and growing it is not defined here.
        if (distance < 0) {
            setStatus(status, OffsetStatus::Vanished);
            return QPainterPath();
        }
        setStatus(status, OffsetStatus::Unchanged);
        return path;
    }
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    offset.AddPaths(shapeArea(parts.closed), joinOf(joinType), ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, distance * kScale);
    if (result.empty()) {
        setStatus(status, OffsetStatus::Vanished);
        return QPainterPath();
    }
    setStatus(status, OffsetStatus::Done);
    return fromClipperPaths(result);
}

QPainterPath offsetPaths(QList<QPainterPath> const& paths, double distance, int joinType, OffsetStatus* status)
{
    using namespace clipper_paths_detail;
    if (!allFit(paths) || !std::isfinite(distance)) {
        setStatus(status, OffsetStatus::OutOfRange);
        return QPainterPath();
    }
    ClipperLib::Paths all;
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    bool anyClosed = false;
    for (QPainterPath const& path : paths) {
        ShapeParts const parts = shapeParts(path);
        anyClosed = anyClosed || !parts.closed.empty() || parts.degenerate > 0;
        if (!parts.closed.empty()) {
            offset.AddPaths(shapeArea(parts.closed), joinOf(joinType), ClipperLib::etClosedPolygon);
        }
        if (distance > 0 && !parts.open.empty()) {
            offset.AddPaths(parts.open, joinOf(joinType), openEndType(joinType));
        }
        ClipperLib::Paths result;
        offset.Execute(result, distance * kScale);
        all.insert(all.end(), result.begin(), result.end());
        offset.Clear();
    }
    if (all.empty()) {
        setStatus(status, anyClosed && distance < 0 ? OffsetStatus::Vanished : OffsetStatus::Empty);
        return QPainterPath();
    }
    setStatus(status, OffsetStatus::Done);
    if (all.size() == 1) {
        return fromClipperPath(all.front(), true);
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(all, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftPositive, ClipperLib::pftPositive);
    if (!ringsVisitEachPointOnce(united)) {
        ClipperLib::SimplifyPolygons(united, ClipperLib::pftEvenOdd);
    }
    return fromClipperPaths(united);
}

QPainterPath genFillPath(QList<QPainterPath> const& shapes, double interval, double overScan, bool* hatched)
{
    using namespace clipper_paths_detail;
    auto outlines = [&shapes, hatched]() {
        if (hatched) {
            *hatched = false;
        }
        QPainterPath all;
        for (QPainterPath const& s : shapes) {
            all.addPath(s);
        }
        return all;
    };
    if (!(interval * kScale >= 0.5 && interval * kScale < INT_MAX) || !std::isfinite(overScan)) {
        return outlines();
    }
    int const step = qRound(interval * kScale);

    ClipperLib::Paths clip;
    for (QPainterPath const& shape : shapes) {
        QPainterPath const flat = flattenPath(shape);
        if (!fitsClipperRange(flat)) {
            return outlines();
        }
        for (QPainterPath const& sub : splitPathIntoSubpaths(flat)) {
            clip.push_back(toClipperPath(sub));
        }
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::IntRect const bounds = clipper.GetBounds();
    // Rows start one unit inside the top; the row count fixes the first row's direction so that the
    // last row always runs towards +x.
    ClipperLib::cInt const count = (bounds.bottom - bounds.top - 1) / step;
    if (count > kMaxRows) {
        return outlines(); // a runaway interval for the size of the design
    }
    bool reversed = count % 2 == 1;
    for (ClipperLib::cInt y = bounds.top + 1; y <= bounds.bottom; y += step) {
        ClipperLib::Path row{{bounds.left, y}, {bounds.right, y}};
        if (reversed) {
            std::swap(row[0], row[1]);
        }
        clipper.AddPath(row, ClipperLib::ptSubject, false);
        reversed = !reversed;
    }
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    if (tree.ChildCount() == 0) {
        return outlines();
    }

    QPainterPath result;
    ClipperLib::IntPoint previous = tree.Childs.front()->Contour.front();
    for (ClipperLib::PolyNode const* child : tree.Childs) {
        ClipperLib::Path contour(child->Contour.rbegin(), child->Contour.rend());
        if (contour.size() < 2) {
            continue;
        }
        ClipperLib::IntPoint const current = contour.back();
        bool turn = false;
        QPointF c1;
        QPointF d;
        if (overScan != 0 && current.Y != previous.Y) {
            // A new row: overshoot past the end of the previous one and come in before this one.
            double const px = previous.X / kScale;
            double const py = previous.Y / kScale;
            if (contour.front().X < current.X) {
                c1 = QPointF(px - overScan, py);
                d = QPointF(-overScan, 0);
            } else {
                c1 = QPointF(px + overScan, py);
                d = QPointF(overScan, 0);
            }
            turn = true;
        }
        previous = current;
        QPainterPath const piece = fromClipperPath(contour, false);
        if (turn && result.elementCount() > 0) {
            QPointF const s = piece.pointAtPercent(0);
            result.cubicTo(c1, s + d, s);
            result.connectPath(piece);
        } else {
            result.addPath(piece);
        }
    }
    if (hatched) {
        *hatched = true;
    }
    return result.toReversed();
}

#include "geometry/ClipperPaths.h"

#include "geometry/ConvexOffset.h"
#include "geometry/PathFlatten.h"

#include <QPolygonF>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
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
// A single strictly convex ring is its own area: only its direction may need turning.
ClipperLib::Paths shapeArea(ClipperLib::Paths const& closed)
{
    ClipperLib::Paths area;
    bool positive = true;
    if (closed.size() == 1 && ConvexOffset::isStrictlyConvex(closed.front(), positive)) {
        area.push_back(closed.front());
        if (!positive) {
            std::reverse(area.front().begin(), area.front().end());
        }
    } else if (closed.size() == 1) {
        ClipperLib::SimplifyPolygon(closed.front(), area, ClipperLib::pftNonZero);
    } else {
        ClipperLib::SimplifyPolygons(closed, area, ClipperLib::pftEvenOdd);
    }
    return area;
}

QPainterPath fromClipperPaths(ClipperLib::Paths const& paths)
{
    QPainterPath out;
    QPolygonF ring;
    for (ClipperLib::Path const& p : paths) {
        if (p.size() <= 1) {
            continue;
        }
        // A polygon goes in without the per-point checks of lineTo; Clipper's rings repeat no point.
        ring.resize(int(p.size()));
        for (std::size_t i = 0; i < p.size(); i++) {
            ring[int(i)] = QPointF(p[i].X / kScale, p[i].Y / kScale);
        }
        out.addPolygon(ring);
        out.closeSubpath();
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

// A shape of one strictly convex outline grown outward, without Clipper's clean-up union (see
// ConvexOffset); false when the shape is not such or the shortcut declines.
bool grownConvex(ShapeParts const& parts, double distance, int joinType, ClipperLib::Paths& rings)
{
    bool positive = true;
    if (!(distance > 0) || !parts.open.empty() || parts.closed.size() != 1
        || !ConvexOffset::isStrictlyConvex(parts.closed.front(), positive)) {
        return false;
    }
    ClipperLib::Path ring = parts.closed.front();
    if (!positive) {
        std::reverse(ring.begin(), ring.end());
    }
    ClipperLib::Path grown;
    if (!ConvexOffset::grown(ring, distance * kScale, joinOf(joinType), kMiterLimit, kArcTolerance, grown)) {
        return false;
    }
    rings.push_back(std::move(grown));
    return true;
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
    // Points as 64-bit words in an open-addressed table, stamped per ring so that it is never
    // cleared; a ring with a coordinate beyond 32 bits is sorted instead.
    struct Slot {
        std::uint64_t word = 0;
        std::uint32_t ring = 0;
    };
    std::vector<Slot> table;
    std::uint32_t stamp = 0;
    std::vector<ClipperLib::IntPoint> points;
    auto fits = [](ClipperLib::cInt v) { return v >= INT32_MIN && v <= INT32_MAX; };
    for (ClipperLib::Path const& ring : rings) {
        bool const packed = std::all_of(ring.begin(), ring.end(),
                                        [&fits](ClipperLib::IntPoint const& p) { return fits(p.X) && fits(p.Y); });
        if (packed) {
            std::size_t size = 16;
            while (size < 2 * ring.size()) {
                size *= 2;
            }
            if (table.size() < size) {
                table.assign(size, Slot());
                stamp = 0;
            }
            ++stamp;
            std::size_t const mask = size - 1;
            for (ClipperLib::IntPoint const& p : ring) {
                std::uint64_t const word = std::uint64_t(std::uint32_t(p.X)) << 32 | std::uint32_t(p.Y);
                std::size_t i = std::size_t((word * 0x9E3779B97F4A7C15ull) >> 32) & mask;
                for (; table[i].ring == stamp; i = (i + 1) & mask) {
                    if (table[i].word == word) {
                        return false;
                    }
                }
                table[i] = {word, stamp};
            }
            continue;
        }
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

// One path's offset (its clean rings) with their bounds.
struct OffsetPiece {
    ClipperLib::Paths rings;
    ClipperLib::IntRect box{0, 0, 0, 0};
};

ClipperLib::IntRect boundsOf(ClipperLib::Paths const& rings)
{
    ClipperLib::IntRect box{std::numeric_limits<ClipperLib::cInt>::max(), std::numeric_limits<ClipperLib::cInt>::max(),
                            std::numeric_limits<ClipperLib::cInt>::min(), std::numeric_limits<ClipperLib::cInt>::min()};
    for (ClipperLib::Path const& ring : rings) {
        for (ClipperLib::IntPoint const& p : ring) {
            box.left = std::min(box.left, p.X);
            box.right = std::max(box.right, p.X);
            box.top = std::min(box.top, p.Y);
            box.bottom = std::max(box.bottom, p.Y);
        }
    }
    return box;
}

// Which pieces' bounds meet (or touch) those of another piece. The others lie apart from all the
// rest, so the union leaves them as they are.
std::vector<bool> meetingOthers(std::vector<OffsetPiece> const& pieces)
{
    std::vector<int> byLeft(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); i++) {
        byLeft[i] = int(i);
    }
    std::sort(byLeft.begin(), byLeft.end(), [&pieces](int a, int b) { return pieces[a].box.left < pieces[b].box.left; });
    std::vector<bool> meets(pieces.size(), false);
    std::vector<int> open;
    for (int const i : byLeft) {
        ClipperLib::IntRect const& box = pieces[i].box;
        std::size_t kept = 0;
        for (int const j : open) {
            ClipperLib::IntRect const& other = pieces[j].box;
            if (other.right < box.left) {
                continue;
            }
            open[kept++] = j;
            if (other.top <= box.bottom && box.top <= other.bottom) {
                meets[i] = true;
                meets[j] = true;
            }
        }
        open.resize(kept);
        open.push_back(i);
    }
    return meets;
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

std::optional<QPainterPath> linesInsideArea(QPainterPath const& lines, QPainterPath const& area)
{
    using namespace clipper_paths_detail;
    if (!fitsClipperRange(lines) || !fitsClipperRange(area)) {
        return std::nullopt;
    }
    ClipperLib::Clipper clipper;
    ClipperLib::PolyTree tree;
    ClipperLib::PolyFillType const fill = area.fillRule() == Qt::WindingFill ? ClipperLib::pftNonZero
                                                                             : ClipperLib::pftEvenOdd;
    try {
        for (QPainterPath const& sub : splitPathIntoSubpaths(lines)) {
            ClipperLib::Path const line = toClipperPath(sub);
            if (line.size() > 1) {
                clipper.AddPath(line, ClipperLib::ptSubject, false);
            }
        }
        for (QPainterPath const& sub : splitPathIntoSubpaths(area)) {
            ClipperLib::Path const ring = toClipperPath(sub);
            if (ring.size() > 2) {
                clipper.AddPath(ring, ClipperLib::ptClip, true);
            }
        }
        if (!clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, fill)) {
            return std::nullopt;
        }
    } catch (ClipperLib::clipperException const&) {
        return std::nullopt;
    }
    ClipperLib::Paths open;
    ClipperLib::OpenPathsFromPolyTree(tree, open);
    QPainterPath inside;
    for (ClipperLib::Path const& piece : open) {
        inside.addPath(fromClipperPath(piece, false));
    }
    return inside;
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
    std::vector<OffsetPiece> pieces;
    pieces.reserve(std::size_t(paths.size()));
    ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
    bool anyClosed = false;
    for (QPainterPath const& path : paths) {
        ShapeParts const parts = shapeParts(path);
        anyClosed = anyClosed || !parts.closed.empty() || parts.degenerate > 0;
        ClipperLib::Paths result;
        if (!grownConvex(parts, distance, joinType, result)) {
            if (!parts.closed.empty()) {
                offset.AddPaths(shapeArea(parts.closed), joinOf(joinType), ClipperLib::etClosedPolygon);
            }
            if (distance > 0 && !parts.open.empty()) {
                offset.AddPaths(parts.open, joinOf(joinType), openEndType(joinType));
            }
            offset.Execute(result, distance * kScale);
            offset.Clear();
        }
        // A copy made once the offsetter's own memory is given back: rings kept from where the
        // work left them lie scattered between freed blocks, the allocator hands the top of the
        // heap back at the end, and the next preview of a drag faults all its pages in again.
        OffsetPiece piece;
        piece.rings = result;
        if (!piece.rings.empty()) {
            piece.box = boundsOf(piece.rings);
            pieces.push_back(std::move(piece));
        }
    }
    if (pieces.empty()) {
        setStatus(status, anyClosed && distance < 0 ? OffsetStatus::Vanished : OffsetStatus::Empty);
        return QPainterPath();
    }
    setStatus(status, OffsetStatus::Done);
    // Only pieces that may meet another need the union; the rest are already its result.
    std::vector<bool> const meets = meetingOthers(pieces);
    ClipperLib::Paths united;
    // Kept to the end, for the same reason: freed before the outline is built, its edges would
    // leave the top of the heap free to be handed back.
    ClipperLib::Clipper clipper;
    if (std::find(meets.begin(), meets.end(), true) != meets.end()) {
        for (std::size_t i = 0; i < pieces.size(); i++) {
            if (meets[i]) {
                clipper.AddPaths(pieces[i].rings, ClipperLib::ptSubject, true);
            }
        }
        clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftPositive, ClipperLib::pftPositive);
    }
    for (std::size_t i = 0; i < pieces.size(); i++) {
        if (!meets[i]) {
            std::move(pieces[i].rings.begin(), pieces[i].rings.end(), std::back_inserter(united));
        }
    }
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

// Read-only questions about the command list and the polyline.
#include "geometry/boolean/Path.h"

#include <2geom/pathvector.h>

#include <algorithm>

// Evaluates positions and tangents along the command list, computes boxes around the commands or
// the polyline, and applies an affine transform. Both point queries check the index themselves,
// resolve moves, closes and forced points through neighbouring commands, and hand lines, cubics
// and arcs to evaluateDrawing, which reports false for other kinds. The start of a drawing command
// is fetched with PrevPoint on the preceding index. Transform is the one method here that modifies
// the path.
bool Path::evaluateDrawing(int piece, double t, Geom::Point& pos, Geom::Point& tangent) const
{
    PathDescr const* d = commands[piece];
    double speed = 0;
    double radius = 0;
    switch (d->getType()) {
    case PathDescrKind::lineTo:
        LinePointAndTangent(t, PrevPoint(piece - 1), *static_cast<PathDescrLineTo const*>(d), pos, tangent, speed);
        return true;
    case PathDescrKind::cubicTo:
        CubicPointAndTangent(t, PrevPoint(piece - 1), *static_cast<PathDescrCubicTo const*>(d), false, pos, tangent,
                             speed, radius);
        return true;
    case PathDescrKind::arcTo:
        ArcPointAndTangent(t, PrevPoint(piece - 1), *static_cast<PathDescrArcTo const*>(d), pos, tangent, speed,
                           radius);
        return true;
    default:
        return false;
    }
}

// A move directly followed by a close or forced point: asking either for its point would bounce between
// the two without end, so both answer with the move's own point.
bool Path::moveBeforeMarker(int piece) const
{
    // Callers pass piece - 1 unchecked, so -1 must be accepted; a move that is the last command
    // has no successor to read.
    if (piece < 0 || piece + 1 >= int(commands.size()) || commands[piece]->getType() != PathDescrKind::moveTo) {
        return false;
    }
    int const next = commands[piece + 1]->getType();
    return next == PathDescrKind::close || next == PathDescrKind::forced;
}

void Path::PointAt(int piece, double t, Geom::Point& pos) const
{
    if (piece < 0 || piece >= int(commands.size())) {
        pos = Geom::Point(0, 0);
        return;
    }
    Geom::Point tangent;
    switch (commands[piece]->getType()) {
    case PathDescrKind::moveTo:
        if (moveBeforeMarker(piece)) {
            pos = static_cast<PathDescrMoveTo const*>(commands[piece])->point;
            return;
        }
        PointAt(piece + 1, 0, pos);
        return;
    case PathDescrKind::close:
    case PathDescrKind::forced:
        if (moveBeforeMarker(piece - 1)) {
            pos = static_cast<PathDescrMoveTo const*>(commands[piece - 1])->point;
            return;
        }
        PointAt(piece - 1, 1, pos);
        return;
    default:
        if (!evaluateDrawing(piece, t, pos, tangent)) {
            pos = Geom::Point(0, 0);
        }
        return;
    }
}

// Moves and forced points borrow position and tangent from a neighbour; a move directly before a
// marker has no direction and reports a zero tangent. For an index outside the list only pos is
// written.
void Path::PointAndTangentAt(int piece, double t, Geom::Point& pos, Geom::Point& tangent) const
{
    if (piece < 0 || piece >= int(commands.size())) {
        pos = Geom::Point(0, 0);
        return;
    }
    switch (commands[piece]->getType()) {
    case PathDescrKind::moveTo:
        if (moveBeforeMarker(piece)) {
            pos = static_cast<PathDescrMoveTo const*>(commands[piece])->point;
            tangent = Geom::Point(0, 0);
            return;
        }
        PointAndTangentAt(piece + 1, 0, pos, tangent);
        return;
    case PathDescrKind::close: {
        // Evaluated as the closing line back to the subpath's move.
        int move = piece - 1;
        while (move >= 0 && commands[move]->getType() != PathDescrKind::moveTo) {
            move--;
        }
        // Without a move before the close there is no line to evaluate, and both outputs keep the
        // caller's values.
        if (move < 0) {
            return;
        }
        PathDescrLineTo const closing(static_cast<PathDescrMoveTo const*>(commands[move])->point);
        double length = 0;
        LinePointAndTangent(t, PrevPoint(piece - 1), closing, pos, tangent, length);
        return;
    }
    case PathDescrKind::forced:
        if (moveBeforeMarker(piece - 1)) {
            pos = static_cast<PathDescrMoveTo const*>(commands[piece - 1])->point;
            tangent = Geom::Point(0, 0);
            return;
        }
        PointAndTangentAt(piece - 1, 1, pos, tangent);
        return;
    default:
        if (!evaluateDrawing(piece, t, pos, tangent)) {
            pos = Geom::Point(0, 0);
        }
        return;
    }
}

void Path::CubicDerivativeAt(double t, Geom::Point& derivative, Geom::Point const& start,
                             Geom::Point const& startTangent, Geom::Point const& end, Geom::Point const& endTangent)
{
    double const t2 = t * t;
    derivative = (6 * t2 - 6 * t) * start + (3 * t2 - 4 * t + 1) * startTangent + (6 * t - 6 * t2) * end +
                 (3 * t2 - 2 * t) * endTangent;
}

void Path::FastBoundingBox(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
    bool first = true;
    Geom::Point previous(0, 0);
    auto widen = [&](Geom::Point const& p) {
        // The first point seeds all four sides; otherwise the initial zeros would pull the box
        // toward the origin.
        if (first) {
            left = right = p[Geom::X];
            top = bottom = p[Geom::Y];
            first = false;
            return;
        }
        left = std::min(left, p[Geom::X]);
        right = std::max(right, p[Geom::X]);
        top = std::min(top, p[Geom::Y]);
        bottom = std::max(bottom, p[Geom::Y]);
    };
    for (PathDescr const* d : commands) {
        switch (d->getType()) {
        case PathDescrKind::moveTo:
            previous = static_cast<PathDescrMoveTo const*>(d)->point;
            widen(previous);
            break;
        case PathDescrKind::lineTo:
            previous = static_cast<PathDescrLineTo const*>(d)->point;
            widen(previous);
            break;
        case PathDescrKind::cubicTo: {
            auto const* c = static_cast<PathDescrCubicTo const*>(d);
            widen(c->point);
            // The tangent tips bound the curve cheaply.
            widen(c->point - c->endTangent);
            // This needs the cubic's start, so previous is updated afterwards. The Bezier handle
            // lies a third of the way to the tip: from (0, 0) with tangent (3, 6) it is (1, 2),
            // yet the box grows to (3, 6).
            widen(previous + c->startTangent);
            previous = c->point;
            break;
        }
        case PathDescrKind::arcTo:
            previous = static_cast<PathDescrArcTo const*>(d)->point;
            widen(previous);
            break;
        default:
            break;
        }
    }
}

void Path::PolylineBoundingBox(double& left, double& top, double& right, double& bottom) const
{
    left = top = right = bottom = 0;
    // An empty polyline gives the same all-zero box as a single point at the origin.
    if (points.empty()) {
        return;
    }
    left = right = points[0].point[Geom::X];
    top = bottom = points[0].point[Geom::Y];
    for (PolylinePoint const& p : points) {
        left = std::min(left, p.point[Geom::X]);
        right = std::max(right, p.point[Geom::X]);
        top = std::min(top, p.point[Geom::Y]);
        bottom = std::max(bottom, p.point[Geom::Y]);
    }
}

void Path::Transform(Geom::Affine const& transform)
{
    // The transform acts on a converted copy; the path itself changes when that copy is loaded
    // back.
    Geom::PathVector paths = ToPathVector();
    for (Geom::Path& p : paths) {
        p *= transform;
    }
    LoadPathVector(paths);
}

// Stroke and offset outlines of the engine path: offset runs over the commands, joins between
// pieces, caps at open ends and the recursive offset of curve pieces.
#include "geometry/boolean/Path.h"

#include <cmath>

namespace path_outline_detail {

Geom::Point normalOf(Geom::Point const& tangent)
{
    // A quarter turn: travel along (1, 0) gives the normal (0, 1). A positive w puts the outline
    // on that side, a negative one on the other.
    return Geom::Point(-tangent[Geom::Y], tangent[Geom::X]);
}

// Direction of travel whose left normal is n.
Geom::Point travelOf(Geom::Point const& normal)
{
    return Geom::Point(normal[Geom::Y], -normal[Geom::X]);
}

Geom::Point unitOr(Geom::Point const& v, Geom::Point const& fallback)
{
    double const len = Geom::L2(v);
    // The fallback is needed at an exact reversal, where the two normals add up to zero.
    return len > 0 ? v / len : fallback;
}

// The last joint met and the side on which the next exact reversal is turned. Kept per thread.
thread_local Geom::Point lastJoint(0, 0);
thread_local int flipFlag = 0;

void offsetCubicCallback(OffsetPiece& piece, double tolerance2, double w)
{
    // Eight levels of halving allow at most 256 pieces for one curve.
    Path::OffsetCubicPiece(piece, tolerance2, w, 8);
}

void offsetArcCallback(OffsetPiece& piece, double tolerance2, double w)
{
    // The parameters are fractions of the whole arc, so the recursion has to begin with the full
    // range.
    piece.t0 = 0;
    piece.t1 = 1;
    Path::OffsetArcPiece(piece, tolerance2, w, 8);
}

int appendOffsetCubic(Path* dest, Geom::Point const& end, Geom::Point const& startTangent,
                      Geom::Point const& endTangent, OffsetPiece const& piece)
{
    int const at = dest->AppendCubicTo(end, startTangent, endTangent);
    if (at >= 0) {
        // On an outline, pointIndex holds the index of the source command, and tStart and tEnd the
        // stretch of it that this cubic follows.
        dest->commands[at]->pointIndex = piece.source;
        dest->commands[at]->tStart = piece.t0;
        dest->commands[at]->tEnd = piece.t1;
    }
    return at;
}

// The cap that leads from the current side (normal n at point p) around the end to the other side.
void appendCap(Path* dest, Geom::Point const& p, Geom::Point const& n, double w, int capKind)
{
    // n belongs to the run that arrives at p, so d points outwards, past the end of the line.
    Geom::Point const d = travelOf(n);
    Geom::Point const other = p - n * w;
    // w may be negative, but an arc needs a positive radius.
    double const r = std::fabs(w);
    switch (capKind) {
    case CapKind::square:
        // For p = (10, 0), n = (0, 1) and w = 2 the outline stands at (10, 2) and goes on to (12,
        // 2), (12, -2) and (10, -2).
        dest->AppendLineTo(p + d * w + n * w);
        dest->AppendLineTo(p + d * w - n * w);
        dest->AppendLineTo(other);
        break;
    case CapKind::round:
        // Two quarter arcs meet at the tip p + d * w. Fixing that middle point settles which way
        // round the cap bulges, which the two ends of a half circle alone do not.
        dest->AppendArcTo(p + d * w, r, r, 0, false, true);
        dest->AppendArcTo(other, r, r, 0, false, true);
        break;
    case CapKind::peak:
        dest->AppendLineTo(p + d * w);
        dest->AppendLineTo(other);
        break;
    default:
        // The flat cap goes straight across the end to the other side.
        dest->AppendLineTo(other);
        break;
    }
}

} // namespace path_outline_detail

OffsetCurveCallbacks const& Path::DefaultOffsetCallbacks()
{
    static OffsetCurveCallbacks const callbacks{path_outline_detail::offsetCubicCallback,
                                                path_outline_detail::offsetArcCallback};
    return callbacks;
}

bool Path::prepareOutline(Path* dest)
{
    // Ending the open subpath changes this path, which is why the outline methods that call this
    // are not const.
    if (flags & subpathOpen) {
        EndSubpath();
    }
    // An outline needs at least a move and one more command. On failure dest is left as it was.
    if (commands.size() < 2 || !dest) {
        return false;
    }
    // dest is emptied before the commands are read, so it must be a different Path from this one.
    dest->Reset();
    dest->SetBackData(false);
    return true;
}

void Path::copyReversedSubpath(int first, int count, Path& into) const
{
    int last = first + count - 1;
    // Trailing close and forced commands are skipped so that the copy starts at the end of the
    // last drawing command. The copy carries no close of its own; callers close its outline
    // through OffsetRun.
    while (last > first && (commands[last]->getType() == PathDescrKind::close ||
                            commands[last]->getType() == PathDescrKind::forced)) {
        last--;
    }
    into.AppendMoveTo(PrevPoint(last));
    for (int i = last; i > first; i--) {
        PathDescr const* d = commands[i];
        Geom::Point const start = PrevPoint(i - 1);
        switch (d->getType()) {
        case PathDescrKind::lineTo:
            into.AppendLineTo(start);
            break;
        case PathDescrKind::cubicTo: {
            auto const* c = static_cast<PathDescrCubicTo const*>(d);
            // Running t backwards swaps the two tangents and negates them: (3, 0) and (0, 3)
            // become (0, -3) and (-3, 0).
            into.AppendCubicTo(start, -c->endTangent, -c->startTangent);
            break;
        }
        case PathDescrKind::arcTo: {
            auto const* a = static_cast<PathDescrArcTo const*>(d);
            // The ellipse and the large flag describe the same stretch from either end; the
            // direction alone flips.
            into.AppendArcTo(start, a->rx, a->ry, a->angle, a->large, !a->clockwise);
            break;
        }
        default:
            break;
        }
    }
}

void Path::StrokeOutline(Path* dest, double w, int joinKind, int capKind, double miterLimit)
{
    if (!prepareOutline(dest)) {
        return;
    }
    // The allowed error is 5 percent of w, squared because the pieces compare squared distances: w
    // = 10 gives 0.25, a distance of 0.5.
    double const tolerance2 = 0.0025 * w * w;
    int const n = int(commands.size());
    for (int first = 0; first < n;) {
        int end = first + 1;
        while (end < n && commands[end]->getType() != PathDescrKind::moveTo) {
            end++;
        }
        int const count = end - first;
        // A move with nothing after it has no outline.
        if (count > 1) {
            Path reversed;
            copyReversedSubpath(first, count, reversed);
            Geom::Point firstPoint, firstNormal, lastNormal;
            Geom::Point ignoredPoint, ignoredNormal, reversedLast;
            if (commands[end - 1]->getType() == PathDescrKind::close) {
                // A closed subpath gives two separate contours. The reversed copy travels the
                // other way, so its left side is the original's right side, and the two contours
                // run in opposite directions.
                reversed.OffsetRun(0, int(reversed.commands.size()), dest, DefaultOffsetCallbacks(), tolerance2, w,
                                   joinKind, miterLimit, true, false, ignoredPoint, ignoredNormal, reversedLast);
                OffsetRun(first, count, dest, DefaultOffsetCallbacks(), tolerance2, w, joinKind, miterLimit, true,
                          false, firstPoint, firstNormal, lastNormal);
            } else {
                // An open subpath gives one contour: back along the reversed copy, a cap at the
                // start, forward along the original, a cap at the end, then the close. The order
                // matters because each part begins where the previous one stopped.
                reversed.OffsetRun(0, int(reversed.commands.size()), dest, DefaultOffsetCallbacks(), tolerance2, w,
                                   joinKind, miterLimit, false, false, ignoredPoint, ignoredNormal, reversedLast);
                path_outline_detail::appendCap(dest, PrevPoint(first), reversedLast, w, capKind);
                // continueSubpath suppresses the opening move, since the cap has already brought
                // the outline to this run's first point.
                OffsetRun(first, count, dest, DefaultOffsetCallbacks(), tolerance2, w, joinKind, miterLimit, false,
                          true, firstPoint, firstNormal, lastNormal);
                // The reversed copy begins where the original ends, so its first point is the
                // place of the second cap.
                path_outline_detail::appendCap(dest, reversed.PrevPoint(0), lastNormal, w, capKind);
                dest->AppendClose();
            }
        }
        first = end;
    }
}

void Path::OffsetOutline(Path* dest, double w, int joinKind, int /*capKind*/, double miterLimit)
{
    if (!prepareOutline(dest)) {
        return;
    }
    Geom::Point firstPoint, firstNormal, lastNormal;
    // One run covers the whole path, since OffsetRun starts a new contour at each move. Open
    // subpaths are closed too, so there is no end that would need a cap.
    OffsetRun(0, int(commands.size()), dest, DefaultOffsetCallbacks(), 0.0025 * w * w, w, joinKind, miterLimit, true,
              false, firstPoint, firstNormal, lastNormal);
}

void Path::OffsetOutlineReversed(Path* dest, double w, int joinKind, int /*capKind*/, double miterLimit)
{
    if (!prepareOutline(dest)) {
        return;
    }
    int const n = int(commands.size());
    for (int first = 0; first < n;) {
        int end = first + 1;
        while (end < n && commands[end]->getType() != PathDescrKind::moveTo) {
            end++;
        }
        if (end - first > 1) {
            Path reversed;
            copyReversedSubpath(first, end - first, reversed);
            Geom::Point firstPoint, firstNormal, lastNormal;
            // prepareOutline cleared dest once before the loop, so the contours of successive
            // subpaths collect in it.
            reversed.OffsetRun(0, int(reversed.commands.size()), dest, DefaultOffsetCallbacks(), 0.0025 * w * w, w,
                               joinKind, miterLimit, true, false, firstPoint, firstNormal, lastNormal);
        }
        first = end;
    }
}

void Path::OffsetRun(int first, int count, Path* dest, OffsetCurveCallbacks const& callbacks, double tolerance2,
                     double w, int joinKind, double miterLimit, bool closeSubpaths, bool continueSubpath,
                     Geom::Point& firstPoint, Geom::Point& firstNormal, Geom::Point& lastNormal) const
{
    using namespace path_outline_detail;
    Geom::Point current(0, 0);
    Geom::Point subpathStart(0, 0);
    Geom::Point subpathNormal(0, 0); // start normal of the subpath's first drawing command
    Geom::Point previousNormal(0, 0);
    // True while dest holds a contour that has been started and not yet closed.
    bool drawing = false;
    bool firstOfRun = true;

    auto closeSubpath = [&]() {
        if (!drawing) {
            return;
        }
        Geom::Point const gap = subpathStart - current;
        double const len = Geom::L2(gap);
        // The subpath already ends on its start, so a join is enough. Otherwise the missing line
        // is offset like a drawn one, with a join at both of its ends.
        if (len < 1e-4) {
            dest->OffsetJoin(subpathStart, previousNormal, subpathNormal, w, joinKind, miterLimit,
                             PathDescrKind::close);
        } else {
            Geom::Point const n = len > 1e-6 ? normalOf(gap / len) : Geom::Point(0, 0);
            dest->OffsetJoin(current, previousNormal, n, w, joinKind, miterLimit, PathDescrKind::lineTo);
            dest->AppendLineTo(subpathStart + n * w);
            dest->OffsetJoin(subpathStart, n, subpathNormal, w, joinKind, miterLimit, PathDescrKind::close);
        }
        dest->AppendClose();
        drawing = false;
    };

    int const end = first + count;
    for (int i = first; i < end; i++) {
        PathDescr const* d = commands[i];
        int const kind = d->getType();
        if (kind == PathDescrKind::moveTo) {
            if (closeSubpaths) {
                // Has to happen before subpathStart is overwritten, since the closing line leads
                // back to the old start.
                closeSubpath();
            }
            drawing = false;
            current = subpathStart = static_cast<PathDescrMoveTo const*>(d)->point;
            continue;
        }
        if (kind == PathDescrKind::close) {
            // An explicit close finishes the contour even when closeSubpaths is false.
            closeSubpath();
            current = subpathStart;
            continue;
        }
        if (kind != PathDescrKind::lineTo && kind != PathDescrKind::cubicTo && kind != PathDescrKind::arcTo) {
            continue;
        }

        Geom::Point endPoint, startTangent, endTangent;
        Geom::Point pos;
        double speed = 0;
        double radius = 0;
        if (IsDegenerateCommand(i, current)) {
            bool const dot = count == 2 && kind == PathDescrKind::lineTo &&
                             commands[first]->getType() == PathDescrKind::moveTo;
            if (!dot) {
                // current is not moved on, so the next command is evaluated from the point before
                // the tiny step and no gap appears.
                continue;
            }
            // A lone dot still gets an outline: one side each way.
            startTangent = endTangent = dest->commands.empty() ? Geom::Point(-1, 0) : Geom::Point(1, 0);
            endPoint = static_cast<PathDescrLineTo const*>(d)->point;
        } else if (kind == PathDescrKind::lineTo) {
            auto const* line = static_cast<PathDescrLineTo const*>(d);
            LinePointAndTangent(0, current, *line, pos, startTangent, speed);
            // A line has one direction, so its start tangent serves both ends.
            endTangent = startTangent;
            endPoint = line->point;
        } else if (kind == PathDescrKind::cubicTo) {
            auto const* cubic = static_cast<PathDescrCubicTo const*>(d);
            CubicPointAndTangent(0, current, *cubic, false, pos, startTangent, speed, radius);
            // The atEnd argument gives a usable arrival direction where the curve's derivative
            // vanishes at its end.
            CubicPointAndTangent(1, current, *cubic, true, pos, endTangent, speed, radius);
            endPoint = cubic->point;
        } else {
            auto const* arc = static_cast<PathDescrArcTo const*>(d);
            ArcPointAndTangent(0, current, *arc, pos, startTangent, speed, radius);
            ArcPointAndTangent(1, current, *arc, pos, endTangent, speed, radius);
            endPoint = arc->point;
        }
        Geom::Point const n0 = normalOf(startTangent);
        Geom::Point const n1 = normalOf(endTangent);

        if (!drawing) {
            if (!(continueSubpath && firstOfRun)) {
                // The contour starts beside the centre line: a line from (0, 0) to (10, 0) with w
                // = 2 becomes a move to (0, 2) and a line to (10, 2).
                dest->AppendMoveTo(current + n0 * w);
            }
            if (firstOfRun) {
                firstPoint = current + n0 * w;
                firstNormal = n0;
            }
            // Kept until the contour closes, where the last join has to turn into the direction of
            // the first command.
            subpathNormal = n0;
            firstOfRun = false;
            drawing = true;
        } else {
            // The outline stands at current + previousNormal * w; the join leads it to where this
            // command's offset begins.
            dest->OffsetJoin(current, previousNormal, n0, w, joinKind, miterLimit, kind);
        }

        if (kind == PathDescrKind::lineTo) {
            int const at = dest->AppendLineTo(endPoint + n1 * w);
            if (at >= 0) {
                dest->commands[at]->pointIndex = i;
                dest->commands[at]->tStart = 0;
                dest->commands[at]->tEnd = 1;
            }
        } else {
            OffsetPiece piece;
            piece.dest = dest;
            piece.source = i;
            // The piece describes the centre line and not its offset, because curvature and error
            // are measured there.
            piece.start = current;
            piece.end = endPoint;
            piece.t0 = 0;
            piece.t1 = 1;
            if (kind == PathDescrKind::cubicTo) {
                auto const* cubic = static_cast<PathDescrCubicTo const*>(d);
                piece.startTangent = cubic->startTangent;
                piece.endTangent = cubic->endTangent;
                callbacks.cubic(piece, tolerance2, w);
            } else {
                // Borrowed from this path's command list, so the command must outlive the
                // callback.
                piece.arc = static_cast<PathDescrArcTo const*>(d);
                callbacks.arc(piece, tolerance2, w);
            }
        }
        previousNormal = n1;
        // Updated after each drawn command so that the caller ends up with the arrival normal,
        // from which the cap is built.
        lastNormal = n1;
        current = endPoint;
    }
    // The last subpath has no following move that would close it.
    if (closeSubpaths) {
        closeSubpath();
    }
}

void Path::OffsetJoin(Geom::Point const& p, Geom::Point const& before, Geom::Point const& after, double w,
                      int joinKind, double miterLimit, int nextKind)
{
    using namespace path_outline_detail;
    // Detects the same joint met twice in a row, by exact comparison. The flag outlives the call,
    // so a reversal's result depends on the joints handled before it on this thread.
    int const e = p == lastJoint ? 1 : 0;
    int const previousFlip = flipFlag;
    flipFlag ^= e;
    lastJoint = p;

    Geom::Point const& a = before;
    Geom::Point const& b = after;
    // The cross product of the unit normals is the sine of the turn. From (0, 1) to (1, 0) it is
    // -1, a turn from travel along (1, 0) to (0, -1), with the side of positive w on the outside.
    double const c = a[Geom::X] * b[Geom::Y] - b[Geom::X] * a[Geom::Y];
    // Going almost straight on needs no join. The dot product keeps an exact reversal, whose cross
    // product is also zero, from ending here.
    if (std::fabs(c) < 1e-7 && Geom::dot(a, b) > 0) {
        return;
    }
    Geom::Point const next = p + b * w;
    Geom::Point const bisector = unitOr(a + b, a);
    auto lastIsLine = [this]() { return !commands.empty() && commands.back()->getType() == PathDescrKind::lineTo; };

    if ((c > 0 && w >= 0) || (c < 0 && w < 0)) {
        // Inside of the turn: cut the two offset lines where they meet.
        if (lastIsLine() && nextKind == PathDescrKind::lineTo) {
            double const m = Geom::dot(bisector, b);
            // m is the cosine of half the turn, so lines are trimmed for turns below 90 degrees.
            // At 60 degrees and w = 10, m is 0.866 and the corner lies 11.55 from p along the
            // bisector. Sharper turns would put it further and further away.
            if (std::fabs(m) > 0.7071067811865476) {
                // Moving the previous line's end is enough, because the next line starts wherever
                // the outline stands.
                static_cast<PathDescrLineTo*>(commands.back())->point = p + bisector * (w / m);
                return;
            }
        }
        AppendLineTo(next);
        return;
    }
    // At an exact reversal one side gets the join and the other a flat line. With the flag at 0,
    // the first visit has e = 0 and goes on to the join; a second visit straight after has e = 1
    // and is drawn flat here.
    if (c == 0 && e != previousFlip) {
        AppendLineTo(next);
        return;
    }
    switch (joinKind) {
    case JoinKind::round: {
        // An arc needs a radius of at least half the distance between its ends, which is |w|
        // itself at a reversal. The small surplus keeps rounding from making it too short.
        double const r = std::fabs(w) * 1.0001;
        // The outside of a turn lies on the side of positive w when the path turns clockwise, so
        // the sign of w gives the arc's direction.
        AppendArcTo(next, r, r, 0, false, w > 0);
        return;
    }
    case JoinKind::miter: {
        double const m = w / Geom::dot(bisector, b);
        // m is the distance from p to the tip, so the limit is a length in the units of w and not
        // a ratio. A right-angle turn with w = 10 has its tip at 14.14.
        if (miterLimit < std::fabs(m)) {
            AppendLineTo(next);
            return;
        }
        Geom::Point const miter = p + bisector * m;
        if (lastIsLine()) {
            // The previous line already points at the tip, so it is lengthened instead of followed
            // by a second line in the same direction.
            static_cast<PathDescrLineTo*>(commands.back())->point = miter;
        } else {
            AppendLineTo(miter);
        }
        if (nextKind == PathDescrKind::close) {
            // At the close the contour's first command already exists, so its starting move is
            // shifted to the tip. This is done just when a line follows the move, since a curve
            // would change shape with a new start.
            int move = int(commands.size()) - 1;
            while (move >= 0 && commands[move]->getType() != PathDescrKind::moveTo) {
                move--;
            }
            if (move >= 0 && move + 1 < int(commands.size()) &&
                commands[move + 1]->getType() == PathDescrKind::lineTo) {
                static_cast<PathDescrMoveTo*>(commands[move])->point = miter;
                return;
            }
        }
        if (nextKind == PathDescrKind::lineTo) {
            // The next line passes through the tip on its own course, so it can start from there.
            return;
        }
        // A following curve has to begin exactly at its own offset start, so the outline is
        // brought there first.
        AppendLineTo(next);
        return;
    }
    default:
        AppendLineTo(next);
        return;
    }
}

void Path::OffsetCubicPiece(OffsetPiece& piece, double tolerance2, double w, int depth)
{
    using path_outline_detail::normalOf;
    PathDescrCubicTo const cubic(piece.end, piece.startTangent, piece.endTangent);
    Geom::Point p0, pm, p1, d0, dm, d1;
    double s0 = 0, sm = 0, s1 = 0, r0 = 0, rm = 0, r1 = 0;
    CubicPointAndTangent(0, piece.start, cubic, false, p0, d0, s0, r0);
    CubicPointAndTangent(0.5, piece.start, cubic, false, pm, dm, sm, rm);
    CubicPointAndTangent(1, piece.start, cubic, true, p1, d1, s1, r1);
    // An offset curve runs faster or slower than its source by 1 + w / r. With w = 2 a radius of
    // -10 gives 0.8 and a radius of 10 gives 1.2. Near-zero radii, also reported where there is no
    // curvature, keep the factor 1.
    double const k0 = std::fabs(r0) > 0.01 ? 1 + w / r0 : 1;
    double const k1 = std::fabs(r1) > 0.01 ? 1 + w / r1 : 1;
    Geom::Point const q0 = p0 + normalOf(d0) * w;
    Geom::Point const q1 = p1 + normalOf(d1) * w;
    Geom::Point const t0 = d0 * (s0 * k0);
    Geom::Point const t1 = d1 * (s1 * k1);
    // This is the point at t = 0.5 of the cubic about to be written. Its distance from the true
    // offset there decides whether the piece is split.
    Geom::Point const candidateMid = (q0 + q1) / 2 + (t0 - t1) / 8;
    Geom::Point const trueMid = pm + normalOf(dm) * w;
    // At depth 0 the cubic is accepted whatever its error, which bounds the recursion.
    if (depth > 0 && Geom::distanceSq(candidateMid, trueMid) > tolerance2) {
        double const tm = (piece.t0 + piece.t1) / 2;
        Geom::Point const chord = piece.end - piece.start;
        Geom::Point const mid = (piece.start + piece.end) / 2 + (piece.startTangent - piece.endTangent) / 8;
        // This is half the derivative at the middle, because each half runs over its own 0 to 1 in
        // half the original range. The outer tangents are halved for the same reason.
        Geom::Point const midTangent = 0.75 * chord - (piece.startTangent + piece.endTangent) / 8;
        OffsetPiece left = piece;
        left.end = mid;
        left.startTangent = piece.startTangent / 2;
        left.endTangent = midTangent;
        left.t1 = tm;
        OffsetPiece right = piece;
        right.start = mid;
        right.startTangent = midTangent;
        right.endTangent = piece.endTangent / 2;
        right.t0 = tm;
        // Left must come before right: a cubic starts where the previous command ended, so the
        // pieces have to be appended in order of travel.
        OffsetCubicPiece(left, tolerance2, w, depth - 1);
        OffsetCubicPiece(right, tolerance2, w, depth - 1);
        return;
    }
    path_outline_detail::appendOffsetCubic(piece.dest, q1, t0, t1, piece);
}

void Path::OffsetArcPiece(OffsetPiece& piece, double tolerance2, double w, int depth)
{
    using path_outline_detail::normalOf;
    PathDescrArcTo const& arc = *piece.arc;
    double const tm = (piece.t0 + piece.t1) / 2;
    Geom::Point p0, pm, p1, d0, dm, d1;
    double s0 = 0, sm = 0, s1 = 0, r0 = 0, rm = 0, r1 = 0;
    // Unlike a cubic, an arc is not cut into new geometry. start stays the start of the whole arc,
    // and just t0 and t1 narrow as the recursion goes deeper.
    ArcPointAndTangent(piece.t0, piece.start, arc, p0, d0, s0, r0);
    ArcPointAndTangent(tm, piece.start, arc, pm, dm, sm, rm);
    ArcPointAndTangent(piece.t1, piece.start, arc, p1, d1, s1, r1);

    double sa = 0, ea = 0;
    ArcCenterAndAngles(piece.start, arc.point, arc.rx, arc.ry, arc.angle * M_PI / 180, arc.large, arc.clockwise, sa,
                       ea);
    double sweep = std::fmod(arc.clockwise ? sa - ea : ea - sa, 2 * M_PI);
    // Makes the sweep positive in the direction of travel: clockwise from 1 to 5 gives -4, which
    // becomes 2.28.
    if (sweep < 0) {
        sweep += 2 * M_PI;
    }
    // The angle covered by this piece. The evaluator's speeds are per radian, so multiplying by
    // delta turns them into derivatives over the piece's own 0 to 1.
    double const delta = sweep * (piece.t1 - piece.t0);

    double const k0 = std::fabs(r0) > 0.01 ? 1 + w / r0 : 1;
    double const k1 = std::fabs(r1) > 0.01 ? 1 + w / r1 : 1;
    Geom::Point const q0 = p0 + normalOf(d0) * w;
    Geom::Point const q1 = p1 + normalOf(d1) * w;
    Geom::Point const t0 = d0 * (s0 * k0 * delta);
    Geom::Point const t1 = d1 * (s1 * k1 * delta);
    Geom::Point const candidateMid = (q0 + q1) / 2 + (t0 - t1) / 8;
    Geom::Point const trueMid = pm + normalOf(dm) * w;
    if (depth > 0 && Geom::distanceSq(candidateMid, trueMid) > tolerance2) {
        OffsetPiece left = piece;
        left.t1 = tm;
        OffsetPiece right = piece;
        right.t0 = tm;
        OffsetArcPiece(left, tolerance2, w, depth - 1);
        OffsetArcPiece(right, tolerance2, w, depth - 1);
        return;
    }
    // An offset ellipse is in general not an ellipse, so arcs too are written as cubics.
    path_outline_detail::appendOffsetCubic(piece.dest, q1, t0, t1, piece);
}

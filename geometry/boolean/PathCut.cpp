// Splitting drawing commands at given positions and rebuilding the list into open pieces that
// start at those positions.
#include "geometry/boolean/Path.h"

#include <algorithm>
#include <cmath>

namespace path_cut_detail {

// A close does not count, although it draws a segment: it has no end point of its own, and callers
// handle it separately.
bool isDrawing(int type)
{
    return type == PathDescrKind::lineTo || type == PathDescrKind::cubicTo || type == PathDescrKind::arcTo;
}

// Copies commands [from, to) of `source`: a forced point starts a new piece at the cursor.
void copyPieces(Path const& source, int from, int to, Geom::Point cursor, Path& into)
{
    // Moves and closes in the range are skipped, so the caller must have placed the pen at
    // `cursor` beforehand. The cursor follows the end of each copied command, which is where a
    // forced point opens the next piece.
    for (int k = from; k < to; k++) {
        PathDescr const* d = source.commands[k];
        int const type = d->getType();
        if (type == PathDescrKind::forced) {
            into.AppendMoveTo(cursor);
        } else if (isDrawing(type)) {
            into.AppendCopy(*d);
            cursor = d->endPoint();
        }
    }
}

} // namespace path_cut_detail

int comparePositions(CutPosition const& a, CutPosition const& b)
{
    if (a.piece != b.piece) {
        return a.piece < b.piece ? -1 : 1;
    }
    if (a.t < b.t) {
        return -1;
    }
    return a.t > b.t ? 1 : 0;
}

void Path::replaceClosesByLines()
{
    // Each close is exchanged for exactly one line, so indices in cut positions stay valid and a
    // cut on a close becomes a cut on that line. The line runs to the nearest earlier move, or to
    // the origin if there is none.
    for (int i = int(commands.size()) - 1; i >= 0; i--) {
        if (commands[i]->getType() != PathDescrKind::close) {
            continue;
        }
        Geom::Point start(0, 0);
        for (int k = i - 1; k >= 0; k--) {
            if (commands[k]->getType() == PathDescrKind::moveTo) {
                start = static_cast<PathDescrMoveTo const*>(commands[k])->point;
                break;
            }
        }
        delete commands[i];
        commands[i] = new PathDescrLineTo(start);
    }
}

// Leaves the first half at `piece`, a forced point at piece + 1 and the second half at piece + 2.
// u must be 1 - t, and a command with an end point must precede `piece`, since PrevPoint aborts
// otherwise.
void Path::splitCommandAt(int piece, double t, double u)
{
    Geom::Point const p0 = PrevPoint(piece - 1);
    PathDescr* d = commands[piece];
    switch (d->getType()) {
    case PathDescrKind::lineTo: {
        auto* line = static_cast<PathDescrLineTo*>(d);
        Geom::Point const p1 = line->point;
        // Both insertions go to the same index, so the forced point, inserted second, pushes the
        // new half back and lands between the two. `line` stays usable because the list holds
        // pointers.
        InsertLineTo(p1, piece + 1);
        InsertForcedPoint(piece + 1);
        line->point = u * p0 + t * p1;
        break;
    }
    case PathDescrKind::cubicTo: {
        auto* cubic = static_cast<PathDescrCubicTo*>(d);
        Geom::Point m, tangent;
        double speed = 0, radius = 0;
        CubicPointAndTangent(t, p0, *cubic, false, m, tangent, speed, radius);
        Geom::Point const derivative = tangent * speed;
        // The second half must be built before the original is shortened, as it takes the old end
        // point and end tangent. Each half again runs over 0..1, so its derivatives shrink by its
        // share of the range: u for the second, t for the first.
        InsertCubicTo(cubic->point, u * derivative, u * cubic->endTangent, piece + 1);
        InsertForcedPoint(piece + 1);
        cubic->point = m;
        cubic->startTangent = t * cubic->startTangent;
        cubic->endTangent = t * derivative;
        break;
    }
    case PathDescrKind::arcTo: {
        auto* arc = static_cast<PathDescrArcTo*>(d);
        double sa = 0, ea = 0;
        ArcCenterAndAngles(p0, arc->point, arc->rx, arc->ry, arc->angle * M_PI / 180, arc->large, arc->clockwise, sa,
                           ea);
        // Orients the sweep as the flattening does, so that its size below is that of the arc
        // actually drawn.
        if (arc->clockwise && ea > sa) {
            sa += 2 * M_PI;
        } else if (!arc->clockwise && sa > ea) {
            sa -= 2 * M_PI;
        }
        double const sweep = std::fabs(ea - sa);
        Geom::Point m;
        // PointAt must see the arc still whole, so the cut point is found before anything is
        // inserted or changed.
        PointAt(piece, t, m);
        // Each half needs its own large flag: a 270 degree arc cut at 0.25 leaves 67.5 degrees, a
        // small arc, and 202.5 degrees, a large one.
        InsertArcTo(arc->point, arc->rx, arc->ry, arc->angle, u * sweep > M_PI, arc->clockwise, piece + 1);
        InsertForcedPoint(piece + 1);
        arc->point = m;
        arc->large = t * sweep > M_PI;
        break;
    }
    default:
        break;
    }
}

// The caller's array is working storage: it is sorted, and positions still to be cut are rewritten
// to follow the growing list.
void Path::CutAtPositions(int count, CutPosition* positions)
{
    if (count <= 0) {
        return;
    }
    replaceClosesByLines();
    if (!commands.empty() && commands[0]->getType() == PathDescrKind::moveTo) {
        // Inserting after the last command then appends to the open subpath.
        flags |= subpathOpen;
    }
    // Ascending order is needed below, where a later cut on the same command is assumed to fall on
    // its second half.
    std::sort(positions, positions + count,
              [](CutPosition const& a, CutPosition const& b) { return comparePositions(a, b) < 0; });
    for (int k = 0; k < count; k++) {
        int const piece = positions[k].piece;
        if (piece < 0 || piece >= int(commands.size())) {
            break;
        }
        // The range test sees the value rounded to float, so a t that exceeds 1 by mere rounding
        // noise counts as 1 and is accepted.
        float const tf = float(positions[k].t);
        if (tf < 0 || tf > 1 || !path_cut_detail::isDrawing(commands[piece]->getType())) {
            continue;
        }
        double const t = tf;
        double const u = double(1.0f - tf);
        splitCommandAt(piece, t, u);
        // A cut adds two commands, so later positions move on by 2, and those on the same command
        // are rescaled to its second half. Cuts at 0.25 and 0.5 on command 3: the second becomes
        // command 5 at (0.5 - 0.25) / 0.75 = 0.333.
        for (int j = k + 1; j < count; j++) {
            if (positions[j].piece == piece) {
                // A cut at the very end leaves a second half of no length: later cuts fall on its start.
                positions[j].t = u > 0 ? (positions[j].t - t) / u : 0.0;
            }
            positions[j].piece += 2;
        }
    }
}

// Every forced point becomes a move, which turns the cuts into separate open pieces. Builds a new
// list and replaces the old one at the end, so command indices held from before the call no longer
// apply.
void Path::RebuildFromCuts(int count, CutPosition* positions)
{
    using namespace path_cut_detail;
    CutAtPositions(count, positions);
    Path result;
    Geom::Point current(0, 0);
    int const n = int(commands.size());
    int i = 0;
    while (i < n) {
        PathDescr const* d = commands[i];
        int const type = d->getType();
        if (type == PathDescrKind::moveTo) {
            Geom::Point const start = static_cast<PathDescrMoveTo const*>(d)->point;
            Geom::Point end(0, 0);
            int firstForced = -1;
            bool stoppedAtClose = false;
            // Looks ahead over the whole subpath to find its last drawn point, its first cut and
            // whether a close ends it. Closes remain here only when no cuts were given, as
            // CutAtPositions then returns early.
            int j = i + 1;
            for (; j < n; j++) {
                int const t = commands[j]->getType();
                if (t == PathDescrKind::moveTo) {
                    break;
                }
                if (t == PathDescrKind::close) {
                    stoppedAtClose = true;
                    break;
                }
                if (isDrawing(t)) {
                    end = commands[j]->endPoint();
                } else if (t == PathDescrKind::forced && firstForced < 0) {
                    firstForced = j;
                }
            }
            bool const geometricallyClosed = samePoint(end, start);
            // An open or uncut subpath keeps its starting point: only the move is written here,
            // and the outer loop copies the following commands one by one.
            if (!(geometricallyClosed || stoppedAtClose) || firstForced < 0) {
                result.AppendMoveTo(start);
                current = start;
                i++;
                continue;
            }
            // A closed outline with cuts turns round to start at its first cut.
            Geom::Point const first = PrevPoint(firstForced);
            result.AppendMoveTo(first);
            // First the part after the first cut, then the part leading up to it, with no move
            // where they join, so the old start is no longer a break. Square A B C D cut at M on
            // AB and N on CD gives the pieces M B C N and N D A M.
            copyPieces(*this, firstForced + 1, j, first, result);
            if (!geometricallyClosed) {
                // Only a close that spans a gap needs this line; without it the two parts would
                // not meet at the old start.
                result.AppendLineTo(start);
            }
            copyPieces(*this, i + 1, firstForced, start, result);
            current = first;
            i = stoppedAtClose ? j + 1 : j;
            continue;
        }
        if (type == PathDescrKind::close) {
            result.AppendClose();
        } else if (type == PathDescrKind::forced) {
            result.AppendMoveTo(current);
        } else if (isDrawing(type)) {
            result.AppendCopy(*d);
            current = d->endPoint();
        }
        i++;
    }
    CopyFrom(result);
}

void Path::ForcedPointsToMoveTos()
{
    Geom::Point current(0, 0);
    Geom::Point subpathStart(0, 0);
    bool started = false;
    int const n = int(commands.size());
    for (int i = 0; i < n; i++) {
        int const type = commands[i]->getType();
        if (type == PathDescrKind::moveTo) {
            started = true;
            current = subpathStart = static_cast<PathDescrMoveTo const*>(commands[i])->point;
        } else if (path_cut_detail::isDrawing(type)) {
            current = commands[i]->endPoint();
        } else if (type == PathDescrKind::close) {
            // A close returns the pen to the start of the current piece, which may be an earlier
            // forced point that has become a move.
            current = subpathStart;
        } else if (type == PathDescrKind::forced && started && i < n - 1) {
            delete commands[i];
            commands[i] = new PathDescrMoveTo(current);
            subpathStart = current;
        }
    }
}

void Path::RemoveForcedPoints()
{
    // The predicate deletes the command it rejects. That works because remove_if tests each
    // element exactly once, and the leftover pointers are erased without being followed.
    auto const forced = [](PathDescr* d) {
        if (d->getType() != PathDescrKind::forced) {
            return false;
        }
        delete d;
        return true;
    };
    commands.erase(std::remove_if(commands.begin(), commands.end(), forced), commands.end());
}

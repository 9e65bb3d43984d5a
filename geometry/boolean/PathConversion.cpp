// Flattening the command list into the polyline, with or without back data.
#include "geometry/boolean/Path.h"

#include <2geom/bezier.h>
#include <2geom/transforms.h>
#include <glib.h>

#include <algorithm>
#include <cmath>

namespace path_conversion_detail {

// Polar angle in [0, 2 pi) of a unit vector, robust to components slightly beyond +-1.
double polarAngle(Geom::Point const& v)
{
    // Beyond ±1 the x component would make acos return NaN, so both ends are answered directly. In
    // between, acos covers only the upper half turn, and a negative y mirrors it: (0, -1) gives 2
    // pi - pi/2 = 3 pi/2.
    if (v[Geom::X] <= -1) {
        return M_PI;
    }
    if (v[Geom::X] >= 1) {
        return 0;
    }
    double const a = std::acos(v[Geom::X]);
    return v[Geom::Y] < 0 ? 2 * M_PI - a : a;
}

// Largest angular step whose chord stays within `threshold` of an ellipse of the larger radius.
double chordStepAngle(double threshold, double radius)
{
    // A chord spanning angle s bulges radius * (1 - cos(s / 2)) away from its circle; setting that
    // equal to the threshold and solving for s gives this formula. Radius 100 and threshold 1 give
    // 2 * acos(0.99), about 0.283 radians. The clamp keeps acos defined when the threshold exceeds
    // the diameter; the result is then a full turn, which both callers cap at a quarter turn.
    double const c = std::clamp(1 - threshold / radius, -1.0, 1.0);
    return 2 * std::acos(c);
}

// The radii lie along the ellipse's own axes, so scaling has to come before the rotation, and the
// shift to the centre comes last.
Geom::Point arcPointAt(Geom::Point const& unitDir, double rx, double ry, Geom::Rotate const& rotation,
                       Geom::Point const& centre)
{
    return Geom::Point(unitDir[Geom::X] * rx, unitDir[Geom::Y] * ry) * rotation + centre;
}

// Brings the start angle to the side that makes the sweep run in the arc's direction.
void orientSweep(double& startAngle, double endAngle, bool clockwise)
{
    // Only the start moves; the end angle stays as given. Clockwise means a falling angle here:
    // start 1 and end 5 become start 7.28 and end 5, a sweep of -2.28. Equal angles are left alone
    // and sweep nothing.
    if (clockwise) {
        if (startAngle < endAngle) {
            startAngle += 2 * M_PI;
        }
    } else if (startAngle > endAngle) {
        startAngle -= 2 * M_PI;
    }
}

// Where an arc to flatten lies: centre, rotation and the sweep oriented in the arc's direction.
struct ArcFrame {
    double startAngle = 0;
    double endAngle = 0;
    Geom::Point centre;
    Geom::Rotate rotation;
};

// False when the arc flattens to a straight segment (a radius or the threshold too small).
bool arcFrame(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angleDegrees, bool large,
              bool clockwise, double threshold, ArcFrame& f)
{
    // Tested before ArcCenterAndAngles, which divides by both radii. On false the frame keeps its
    // defaults and the callers add no interior points, so the end point added by the conversion
    // loop makes the straight segment.
    if (rx <= 1e-4 || ry <= 1e-4 || threshold <= 1e-8) {
        return false;
    }
    double const radians = angleDegrees * M_PI / 180;
    Path::ArcCenterAndAngles(start, end, rx, ry, radians, large, clockwise, f.startAngle, f.endAngle, f.centre);
    orientSweep(f.startAngle, f.endAngle, clockwise);
    f.rotation = Geom::Rotate(radians);
    return true;
}

// The cut parameters of each command, in list order, grouped by command index.
std::vector<std::vector<double>> cutsByCommand(std::vector<CutPosition> const& cuts, std::size_t commandCount)
{
    // Cuts naming a command outside the list are dropped. Within a command the input order is
    // kept, not sorted, and the subdivision at cuts relies on it being ascending in t.
    std::vector<std::vector<double>> byCommand(commandCount);
    for (CutPosition const& c : cuts) {
        if (c.piece >= 0 && std::size_t(c.piece) < commandCount) {
            byCommand[c.piece].push_back(c.t);
        }
    }
    return byCommand;
}

} // namespace path_conversion_detail

// Returns the new vertex's index, or -1 when a drawn point is exactly equal to the last vertex and
// is dropped. A move is stored even when it coincides, so that each subpath has a starting vertex
// of its own.
int Path::AddPoint(Geom::Point const& p, bool moveTo)
{
    if (!moveTo && !points.empty() && points.back().point == p) {
        return -1;
    }
    PolylinePoint pt;
    pt.kind = moveTo ? PolylinePointKind::moveTo : PolylinePointKind::lineTo;
    pt.point = p;
    points.push_back(pt);
    return int(points.size()) - 1;
}

// A dropped duplicate also drops its piece and t: the vertex already there keeps the back data of
// the command that reached it first. Without back data enabled this is plain AddPoint.
int Path::AddPointWithBackData(Geom::Point const& p, int piece, double t, bool moveTo)
{
    if (!hasBackData) {
        return AddPoint(p, moveTo);
    }
    if (!moveTo && !points.empty() && points.back().point == p) {
        return -1;
    }
    PolylinePoint pt;
    pt.kind = moveTo ? PolylinePointKind::moveTo : PolylinePointKind::lineTo;
    pt.point = p;
    pt.piece = piece;
    pt.t = t;
    points.push_back(pt);
    return int(points.size()) - 1;
}

// Repeats the last vertex as a marker, with the same position and back data. It pushes directly
// because AddPoint would discard the repeated position. Only a lineTo vertex can be repeated, so a
// forced point right after a move or another forced point adds nothing and returns -1.
int Path::AddForcedPolylinePoint()
{
    if (points.empty() || points.back().kind != PolylinePointKind::lineTo) {
        return -1;
    }
    PolylinePoint pt;
    pt.kind = PolylinePointKind::forced;
    pt.point = points.back().point;
    if (hasBackData) {
        pt.piece = points.back().piece;
        pt.t = points.back().t;
    }
    points.push_back(pt);
    return int(points.size()) - 1;
}

// Adds interior points only; the caller adds the end. From 0 to 10 with threshold 4 the points
// fall at 4 and 8, leaving a shorter last step of 2.
void Path::addLineSteps(Geom::Point const& from, Geom::Point const& to, double threshold)
{
    double const d = Geom::distance(from, to);
    // A threshold of zero or less must not reach the loop below, which would then never advance.
    if (!(d > threshold && threshold > 0)) {
        return;
    }
    for (double s = threshold; s < d; s += threshold) {
        AddPoint((to * s + from * (d - s)) / d, false);
    }
}

// Returns the index of the first command the caller's loop has to handle: 1 when the opening move
// is already consumed into `current`, 0 when the list starts with something else, -1 when there is
// nothing to convert.
int Path::beginConversion(bool backData, Geom::Point& current)
{
    if (flags & subpathOpen) {
        EndSubpath();
    }
    SetBackData(backData);
    ResetPoints();
    if (commands.empty()) {
        return -1;
    }
    // A list that does not start with a move (only possible through inserts) starts at the origin.
    current = Geom::Point(0, 0);
    if (commands[0]->getType() == PathDescrKind::moveTo) {
        current = commands[0]->endPoint();
        return 1;
    }
    return 0;
}

// Straight lines are also cut into steps of the threshold, and flat curve pieces are still halved
// while longer than four times the threshold.
void Path::ConvertToPolyline(double threshold)
{
    convertWithoutBackData(threshold, true);
}

// Lines stay whole and curves are split by flatness alone, with no limit on the length of a piece.
void Path::ConvertToPolylineKeepLines(double threshold)
{
    convertWithoutBackData(threshold, false);
}

void Path::convertWithoutBackData(double threshold, bool splitLines)
{
    using namespace path_conversion_detail;
    Geom::Point current(0, 0);
    int const first = beginConversion(false, current);
    if (first < 0) {
        return;
    }
    // The opening vertex is added here in both cases, so a list that lacks a leading move still
    // has a subpath start for a later close to return to.
    int subpathStart = AddPoint(current, true);
    commands[0]->pointIndex = subpathStart;

    for (int i = first; i < int(commands.size()); i++) {
        PathDescr* d = commands[i];
        Geom::Point next = current;
        int added = -1;
        switch (d->getType()) {
        case PathDescrKind::moveTo:
            next = d->endPoint();
            added = AddPoint(next, true);
            // Kept as an index, not a reference, because the vertex vector may reallocate as it
            // grows.
            subpathStart = added;
            break;
        case PathDescrKind::lineTo:
            next = d->endPoint();
            if (splitLines) {
                addLineSteps(current, next, threshold);
            }
            added = AddPoint(next, false);
            break;
        case PathDescrKind::cubicTo: {
            auto const* c = static_cast<PathDescrCubicTo const*>(d);
            next = c->point;
            // The subdivision adds interior points only, so the exact end is added afterwards. A
            // maximum length of -1 switches the length test off.
            SubdivideCubic(current, c->startTangent, next, c->endTangent, threshold, 8,
                           splitLines ? 4 * threshold : -1);
            added = AddPoint(next, false);
            break;
        }
        case PathDescrKind::arcTo: {
            auto const* a = static_cast<PathDescrArcTo const*>(d);
            next = a->point;
            SubdivideArc(current, next, a->rx, a->ry, a->angle, a->large, a->clockwise, threshold);
            added = AddPoint(next, false);
            break;
        }
        case PathDescrKind::close:
            // A close is drawn as a line back to the subpath's starting vertex, and the `closed`
            // mark below then goes on the vertex that ends it.
            next = points[subpathStart].point;
            if (splitLines) {
                addLineSteps(current, next, threshold);
            }
            added = AddPoint(next, false);
            break;
        case PathDescrKind::forced:
            // A forced point does not move the pen, so it skips the index fallback and the update
            // of `current` below.
            d->pointIndex = AddForcedPolylinePoint();
            continue;
        default:
            continue;
        }
        // A command whose end coincided with the last vertex has no vertex of its own and shares
        // the previous command's index. A close drawn from a point already at the start therefore
        // marks the vertex of the command before it.
        if (added < 0 && d->getType() != PathDescrKind::moveTo) {
            added = i > 0 ? commands[i - 1]->pointIndex : 0;
        }
        d->pointIndex = added;
        if (d->getType() == PathDescrKind::close && added > 0) {
            points[added].closed = true;
        }
        // The plain conversion keeps its current point when the move is below the engine's tolerance.
        if (!splitLines || std::max(std::fabs(next[Geom::X] - current[Geom::X]),
                                    std::fabs(next[Geom::Y] - current[Geom::Y])) > 1e-5) {
            current = next;
        }
    }
}

// Each vertex records the index of its command and the parameter t on it, so a position on the
// polyline can be traced back to the drawing. With `relative`, flatness is measured against the
// chord length instead of as a distance.
void Path::ConvertToPolylineWithBackData(double threshold, bool relative)
{
    using namespace path_conversion_detail;
    Geom::Point current(0, 0);
    int const first = beginConversion(true, current);
    if (first < 0) {
        return;
    }
    int subpathStart = AddPointWithBackData(current, 0, 0.0, true);
    // Grouped once before the loop; the indices stay valid because the loop does not change the
    // command list.
    std::vector<std::vector<double>> const cuts = cutsByCommand(cutPositions, commands.size());

    for (int i = first; i < int(commands.size()); i++) {
        PathDescr const* d = commands[i];
        std::vector<double> const& own = cuts[i];
        switch (d->getType()) {
        case PathDescrKind::moveTo:
            current = d->endPoint();
            subpathStart = AddPointWithBackData(current, i, 0.0, true);
            break;
        case PathDescrKind::lineTo:
            current = d->endPoint();
            // A line stores only its end, at t = 1, without the interior steps that
            // ConvertToPolyline adds.
            AddPointWithBackData(current, i, 1.0, false);
            break;
        case PathDescrKind::cubicTo: {
            auto const* c = static_cast<PathDescrCubicTo const*>(d);
            // The subdivision leaves out the command's own end, which is added next with t exactly
            // 1.
            SubdivideCubicAtCuts(current, c->startTangent, c->point, c->endTangent, threshold, 8, 0.0, 1.0, i,
                                 relative, own.data(), int(own.size()));
            current = c->point;
            AddPointWithBackData(current, i, 1.0, false);
            break;
        }
        case PathDescrKind::arcTo: {
            auto const* a = static_cast<PathDescrArcTo const*>(d);
            SubdivideArcAtCuts(current, a->point, a->rx, a->ry, a->angle, a->large, a->clockwise, threshold, i,
                               relative, own.data(), int(own.size()));
            current = a->point;
            AddPointWithBackData(current, i, 1.0, false);
            break;
        }
        case PathDescrKind::close: {
            current = points[subpathStart].point;
            int const added = AddPointWithBackData(current, i, 1.0, false);
            if (added > 0) {
                points[added].closed = true;
            }
            break;
        }
        case PathDescrKind::forced:
            AddForcedPolylinePoint();
            break;
        default:
            break;
        }
    }
}

// The tangents are the derivatives at the ends, three times the offset from end point to control
// point. Points are added in path order and exclude both ends. Each level halves the curve, so a
// depth of 8 allows at most 256 pieces, or 255 interior points.
void Path::SubdivideCubic(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                          Geom::Point const& endTangent, double threshold, int depth, double maxLength)
{
    Geom::Point const chord = end - start;
    double const length = Geom::L2(chord);
    // With almost no chord there is no direction to measure against, so the squared tangent
    // lengths decide instead. A loop that returns to its start is thus still split when its
    // tangents are long.
    if (length < 0.01) {
        if (threshold > Geom::dot(startTangent, startTangent) && threshold > Geom::dot(endTangent, endTangent)) {
            return;
        }
    } else {
        // Cross product over chord length is the distance of the tangent's tip from the chord
        // line, three times that of the control point. For chord (10, 0) and tangent (10, 3) it is
        // 30 / 10 = 3, while the control point lies only 1 away.
        double const ds = std::fabs(startTangent[Geom::Y] * chord[Geom::X] - startTangent[Geom::X] * chord[Geom::Y]);
        double const de = std::fabs(chord[Geom::X] * endTangent[Geom::Y] - chord[Geom::Y] * endTangent[Geom::X]);
        if (ds / length < threshold && de / length < threshold && !(maxLength > 0 && length > maxLength)) {
            return;
        }
    }
    if (depth <= 0) {
        return;
    }
    // Point and derivative of the cubic at its middle. Each half is rescaled to run over 0..1, so
    // its derivatives are halved: 0.75 * chord is half of 1.5 * chord. Ends (0, 0) and (10, 0)
    // with tangents (0, 12) and (0, -12) give the middle (5, 3) and the tangent (7.5, 0).
    Geom::Point const mid = (start + end) / 2 + (startTangent - endTangent) / 8;
    Geom::Point const midTangent = 0.75 * chord - (startTangent + endTangent) / 8;
    // First half, middle, second half: this order is what keeps the vertices in sequence along the
    // curve.
    SubdivideCubic(start, startTangent / 2, mid, midTangent, threshold, depth - 1, maxLength);
    AddPoint(mid, false);
    SubdivideCubic(mid, midTangent, end, endTangent / 2, threshold, depth - 1, maxLength);
}

void Path::SubdivideCubicWithBackData(Geom::Point const& start, Geom::Point const& startTangent,
                                      Geom::Point const& end, Geom::Point const& endTangent, double threshold,
                                      int depth, double t0, double t1, int piece, bool relative)
{
    if (depth <= 0) {
        return;
    }
    Geom::Point const chord = end - start;
    // The same cross products as in SubdivideCubic, left undivided so that each of the three tests
    // below can scale them its own way.
    double const u = std::fabs(startTangent[Geom::X] * chord[Geom::Y] - startTangent[Geom::Y] * chord[Geom::X]);
    double const w = std::fabs(endTangent[Geom::X] * chord[Geom::Y] - endTangent[Geom::Y] * chord[Geom::X]);
    double const q = Geom::dot(chord, chord);
    bool flat;
    if (relative) {
        // Dividing both sides by the chord length shows the offset being compared with threshold *
        // length, so scaling the drawing does not change the result. Coinciding ends give 0 < 0,
        // which is false, and such a piece is split until the depth runs out.
        flat = u < threshold * q && w < threshold * q;
    } else if (q < 1e-4) {
        // The squared length 1e-4 is the same 0.01 limit that SubdivideCubic uses for a chord too
        // short to measure against.
        flat = threshold > Geom::dot(startTangent, startTangent) && threshold > Geom::dot(endTangent, endTangent);
    } else {
        double const length = std::sqrt(q);
        flat = u < threshold * length && w < threshold * length;
    }
    if (flat) {
        return;
    }
    // Halving the curve halves its parameter range, so tm is the middle point's true parameter on
    // the command: the range 0.5 to 1 gives 0.75.
    double const tm = (t0 + t1) / 2;
    Geom::Point const mid = (start + end) / 2 + (startTangent - endTangent) / 8;
    Geom::Point const midTangent = 0.75 * chord - (startTangent + endTangent) / 8;
    SubdivideCubicWithBackData(start, startTangent / 2, mid, midTangent, threshold, depth - 1, t0, tm, piece,
                               relative);
    AddPointWithBackData(mid, piece, tm, false);
    SubdivideCubicWithBackData(mid, midTangent, end, endTangent / 2, threshold, depth - 1, tm, t1, piece, relative);
}

// Splits the curve at the middle cut and recurses into both sides, until a stretch without cuts
// goes to the plain subdivision. The cuts must ascend and lie within t0..t1. Every stretch starts
// with the full depth, so cuts do not use up the refinement.
void Path::SubdivideCubicAtCuts(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                                Geom::Point const& endTangent, double threshold, int depth, double t0, double t1,
                                int piece, bool relative, double const* cuts, int cutCount)
{
    if (cutCount <= 0) {
        SubdivideCubicWithBackData(start, startTangent, end, endTangent, threshold, depth, t0, t1, piece, relative);
        return;
    }
    int const middle = cutCount / 2;
    double const m = cuts[middle];
    // Maps the cut from the command's range to this stretch's own 0..1: for 0.5 to 1, a cut at
    // 0.75 gives 0.5. An empty range, as repeated cuts can leave, takes 0 instead of dividing by
    // zero.
    double const s = t1 > t0 ? (m - t0) / (t1 - t0) : 0.0;

    // Bezier subdivision needs control points, a third of a tangent away from the ends; the factor
    // 3 in the calls below turns the split control points back into tangents.
    Geom::Point const c1 = start + startTangent / 3;
    Geom::Point const c2 = end - endTangent / 3;
    auto const sx = Geom::Bezier(start[Geom::X], c1[Geom::X], c2[Geom::X], end[Geom::X]).subdivide(s);
    auto const sy = Geom::Bezier(start[Geom::Y], c1[Geom::Y], c2[Geom::Y], end[Geom::Y]).subdivide(s);
    auto ctl = [](Geom::Bezier const& bx, Geom::Bezier const& by, unsigned k) { return Geom::Point(bx[k], by[k]); };
    Geom::Point const l0 = ctl(sx.first, sy.first, 0), l1 = ctl(sx.first, sy.first, 1);
    Geom::Point const l2 = ctl(sx.first, sy.first, 2), l3 = ctl(sx.first, sy.first, 3);
    Geom::Point const r0 = ctl(sx.second, sy.second, 0), r1 = ctl(sx.second, sy.second, 1);
    Geom::Point const r2 = ctl(sx.second, sy.second, 2), r3 = ctl(sx.second, sy.second, 3);

    // The left side takes the cuts before the middle one and the right side those after it; of 5
    // cuts each gets 2. The cut itself becomes a vertex carrying exactly the parameter m, not one
    // rebuilt by halving.
    SubdivideCubicAtCuts(l0, 3 * (l1 - l0), l3, 3 * (l3 - l2), threshold, depth, t0, m, piece, relative, cuts, middle);
    AddPointWithBackData(l3, piece, m, false);
    SubdivideCubicAtCuts(r0, 3 * (r1 - r0), r3, 3 * (r3 - r2), threshold, depth, m, t1, piece, relative,
                         cuts + middle + 1, cutCount - middle - 1);
}

// Works where the ellipse is a unit circle: the chord is turned by -angle and divided by the
// radii, which must not be zero. The angles returned are parameters on that circle, not yet
// oriented for the direction of travel. For (0, 0) to (10, 0) with both radii 10, q is 1 and k is
// 0.866, so the candidate centre is (5, -8.66), with the start at 120 degrees and the end at 60.
void Path::ArcCenterAndAngles(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                              bool large, bool clockwise, double& startAngle, double& endAngle, Geom::Point& centre)
{
    using path_conversion_detail::polarAngle;
    Geom::Point const d = end - start;
    double const c = std::cos(angle);
    double const s = std::sin(angle);
    double const x = (c * d[Geom::X] + s * d[Geom::Y]) / rx;
    double const y = (c * d[Geom::Y] - s * d[Geom::X]) / ry;
    double const q = x * x + y * y;
    // Coinciding ends (q == 0) leave the centre on the chord: the arc sweeps nothing.
    double const k = (q > 0 && q < 4) ? std::sqrt(1 / q - 0.25) : 0.0;
    Geom::Point const o(y * k, -x * k);
    Geom::Point const h(x / 2, y / 2);
    startAngle = polarAngle(-h - o);
    endAngle = polarAngle(h - o);
    Geom::Point offset(c * o[Geom::X] * rx - s * o[Geom::Y] * ry, s * o[Geom::X] * rx + c * o[Geom::Y] * ry);
    // Two circles pass through both ends, and this picks the one on the other side of the chord.
    // Seen from the mirrored centre each end lies opposite to where the other end lay before,
    // hence the swap and the half turn: 120 and 60 degrees become 240 and 300.
    if (large == clockwise) {
        offset = -offset;
        std::swap(startAngle, endAngle);
        startAngle += M_PI;
        endAngle += M_PI;
        if (startAngle >= 2 * M_PI) {
            startAngle -= 2 * M_PI;
        }
        if (endAngle >= 2 * M_PI) {
            endAngle -= 2 * M_PI;
        }
    }
    centre = (start + end) / 2 + offset;
}

// For callers that need only the angles; the centre is discarded.
void Path::ArcCenterAndAngles(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                              bool large, bool clockwise, double& startAngle, double& endAngle)
{
    Geom::Point centre;
    ArcCenterAndAngles(start, end, rx, ry, angle, large, clockwise, startAngle, endAngle, centre);
}

void Path::SubdivideArc(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                        bool large, bool clockwise, double threshold)
{
    using namespace path_conversion_detail;
    ArcFrame f;
    if (!arcFrame(start, end, rx, ry, angle, large, clockwise, threshold, f)) {
        return;
    }
    double const sa = f.startAngle;
    double const ea = f.endAngle;

    // The larger radius gives the smaller step, so it covers the whole ellipse. The quarter-turn
    // cap keeps a coarse threshold from flattening a wide arc to a single chord.
    double const maxStep = std::min(chordStepAngle(threshold, std::max(rx, ry)), M_PI / 2);
    // Rounding up to equal steps keeps each within maxStep: a sweep of 1 radian with maxStep 0.3
    // takes 4 steps of 0.25. A zero sweep gives step 0, and the loop ends before adding a point.
    int const n = int(std::fabs(ea - sa) / maxStep) + 1;
    double const step = (ea - sa) / n;
    Geom::Rotate const stepRotation(step);
    Geom::Point dir = Geom::Rotate(sa).vector();
    for (int k = 1;; k++) {
        double const walked = sa + k * step;
        if (step > 0 ? walked >= ea : walked <= ea) {
            break;
        }
        // The direction is turned step by step, which avoids a sine and cosine for each point.
        dir = dir * stepRotation;
        AddPoint(arcPointAt(dir, rx, ry, f.rotation, f.centre), false);
    }
}

void Path::SubdivideArcAtCuts(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                              bool large, bool clockwise, double threshold, int piece, bool relative,
                              double const* cuts, int cutCount)
{
    using namespace path_conversion_detail;
    ArcFrame f;
    if (!arcFrame(start, end, rx, ry, angle, large, clockwise, threshold, f)) {
        return;
    }
    double const sa = f.startAngle;
    double const ea = f.endAngle;

    // The relative step ignores the radii, so arcs of the same sweep get the same steps at any
    // size; a threshold of 0.01 gives 0.05 radians.
    double maxStep = relative ? std::sqrt(threshold) * 0.5 : chordStepAngle(threshold, std::max(rx, ry));
    maxStep = std::min(maxStep, M_PI / 2);
    double const sweep = ea - sa;
    Geom::Point dir = Geom::Rotate(sa).vector();

    // Walks one stretch between cuts in equal steps. `dir` is shared between calls and only moves
    // forward, so stretches must be visited in ascending order. With a sweep of 3, maxStep 0.5 and
    // a cut at 0.25, the first stretch takes 2 steps of t = 0.125 and ends on the cut; the rest
    // takes 5 steps of 0.15 and leaves out the last.
    auto interval = [&](double t0, double t1, bool includeEnd) {
        int const n = int(std::ceil(std::fabs(sweep) * (t1 - t0) / maxStep));
        int const count = includeEnd ? n : n - 1;
        // An empty stretch, from a repeated cut or one at t = 0, adds nothing, since its vertex
        // already exists; returning here also avoids dividing by n = 0.
        if (count <= 0) {
            return;
        }
        double const dt = (t1 - t0) / n;
        Geom::Rotate const stepRotation(sweep * dt);
        for (int k = 1; k <= count; k++) {
            dir = dir * stepRotation;
            // The interval's own end is the cut itself: keep its parameter exact.
            double const t = k == n ? t1 : t0 + k * dt;
            AddPointWithBackData(arcPointAt(dir, rx, ry, f.rotation, f.centre), piece, t, false);
        }
    };
    double previous = 0.0;
    for (int i = 0; i < cutCount; i++) {
        interval(previous, cuts[i], true);
        previous = cuts[i];
    }
    // The arc's end is left out because the conversion loop adds it with the exact end point.
    interval(previous, 1.0, false);
}

// The pen position after command i, searched backwards past commands that hold no point. The index
// must be valid and some command with an end point must lie at or before it, because a failed
// check aborts the program.
Geom::Point Path::PrevPoint(int i) const
{
    if (!(i >= 0)) {
        g_assertion_message_expr(nullptr, "geometry/boolean/PathConversion.cpp", __LINE__, "Path::PrevPoint",
                                 "i >= 0");
    }
    if (i >= int(commands.size())) {
        g_assertion_message_expr(nullptr, "geometry/boolean/PathConversion.cpp", __LINE__, "Path::PrevPoint",
                                 "i < commands.size()");
    }
    switch (commands[i]->getType()) {
    case PathDescrKind::moveTo:
    case PathDescrKind::lineTo:
    case PathDescrKind::cubicTo:
    case PathDescrKind::arcTo:
        return commands[i]->endPoint();
    case PathDescrKind::close:
    case PathDescrKind::forced:
        // For a close this is the end of the command before it, not the subpath's start. Cutting
        // turns closes into lines first, so splitCommandAt does not depend on this case.
        return PrevPoint(i - 1);
    default:
        g_assertion_message_expr(nullptr, "geometry/boolean/PathConversion.cpp", __LINE__, "Path::PrevPoint",
                                 nullptr);
    }
}

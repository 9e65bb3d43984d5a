// Refitting the polyline as a compact list of cubics and lines within a distance threshold.
#include "geometry/boolean/FittingTable.h"
#include "geometry/boolean/Path.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace path_simplify_detail {

// Replaces a polyline, or stretches of existing commands, by cubics and lines fitted to an error
// limit. Simplify splits the points into subpaths, and SimplifyRun grows each span greedily
// through AttemptFitIncremental, whose FittingTable carries coordinates and parameters between
// attempts. Coalesce instead samples the current commands into a polyline and merges neighbours
// with AttemptFitSpan, which builds its arrays afresh. Longer spans on both routes reach
// fitAndRefine, where solveCubicTangents finds the tangents, fitError judges the resulting Bezier,
// and refineParameter shifts the parameters for a second solve.
struct Bezier {
    Geom::Point p0, c1, c2, p3;

    Geom::Point at(double t) const
    {
        double const s = 1 - t;
        return s * s * s * p0 + 3 * t * s * s * c1 + 3 * t * t * s * c2 + t * t * t * p3;
    }
};

Bezier bezierOf(Geom::Point const& start, PathDescrCubicTo const& cubic)
{
    return Bezier{start, start + cubic.startTangent / 3, cubic.point - cubic.endTangent / 3, cubic.point};
}

// Spans longer than 20 points are judged by the plain sum of squared distances; shorter ones by a
// length-averaged blend of point and mid-point errors (weighted by segment length in the table fit).
double fitError(Bezier const& b, double const* x, double const* y, double const* t, double const* l, int n,
                double totalLength, bool weighted)
{
    double sum = 0;
    if (n > 20) {
        for (int i = 1; i <= n - 2; i++) {
            sum += Geom::L2sq(b.at(t[i]) - Geom::Point(x[i], y[i]));
        }
        return sum;
    }
    // The curve starts exactly on the first point, so that point contributes no error.
    double previous = 0; // e_0
    for (int i = 1; i <= n - 2; i++) {
        Geom::Point const pi(x[i], y[i]);
        Geom::Point const pm(x[i - 1], y[i - 1]);
        double const e = Geom::L2sq(b.at(t[i]) - pi);
        double const m = Geom::L2sq(b.at((t[i - 1] + t[i]) / 2) - (pm + pi) / 2);
        sum += 0.3333 * (previous + e + m) * (weighted ? l[i] : 1.0);
        previous = e;
    }
    return sum / totalLength;
}

// Solve, judge against threshold^2, refine the parameters once and keep the better of the two fits.
bool fitAndRefine(Geom::Point const& start, PathDescrCubicTo& result, double const* x, double const* y,
                  double* work, double* t, double const* l, int n, double totalLength, double threshold,
                  bool weighted)
{
    if (!solveCubicTangents(start, result, x, y, work, t, n)) {
        return false;
    }
    Bezier const first = bezierOf(start, result);
    double const e1 = fitError(first, x, y, t, l, n, totalLength, weighted);
    // Written as a negated less-than so that a NaN error also rejects the fit.
    if (!(e1 < threshold * threshold)) {
        return false;
    }
    for (int i = 1; i <= n - 2; i++) {
        t[i] = refineParameter(Geom::Point(x[i], y[i]), first.p0, first.c1, first.c2, first.p3, t[i]);
        // Parameters must not run backwards along the curve, so one that falls below its
        // predecessor is raised to it.
        if (t[i - 1] > t[i]) {
            t[i] = t[i - 1];
        }
    }
    Geom::Point const keptStart = result.startTangent;
    Geom::Point const keptEnd = result.endTangent;
    auto restore = [&] {
        result.startTangent = keptStart;
        result.endTangent = keptEnd;
    };
    // The first fit has already passed the threshold, so a failed second solve restores its
    // tangents and still reports success.
    if (!solveCubicTangents(start, result, x, y, work, t, n)) {
        restore();
        return true;
    }
    double const e2 = fitError(bezierOf(start, result), x, y, t, l, n, totalLength, weighted);
    // The refined fit also wins when it is worse by less than 1e-5: with e1 = 0.02, an e2 of
    // 0.020005 keeps it and 0.0201 restores the first.
    if (!(e2 < e1 + 1e-5)) {
        restore();
    }
    return true;
}

} // namespace path_simplify_detail

void FittingTable::grow(int newCapacity)
{
    capacity = newCapacity;
    for (std::vector<double>* a : {&x, &y, &work, &t, &l}) {
        a->resize(std::size_t(capacity), 0.0);
    }
}

// Least-squares fit with both ends fixed: result.point must already hold the end, and only the two
// inner control points are unknown. The sums form a 2x2 system, solved by Cramer's rule separately
// for x and y with the same matrix. The work array receives what remains of each coordinate after
// the share of the fixed ends is removed.
bool solveCubicTangents(Geom::Point const& start, PathDescrCubicTo& result, double const* x, double const* y,
                        double* work, double const* t, int n)
{
    Geom::Point const& end = result.point;
    double a11 = 0, a12 = 0, a22 = 0;
    for (int i = 1; i <= n - 2; i++) {
        double const s = 1 - t[i];
        double const b1 = 3 * t[i] * s * s;
        double const b2 = 3 * t[i] * t[i] * s;
        a11 += b1 * b1;
        a12 += b1 * b2;
        a22 += b2 * b2;
    }
    double const det = a11 * a22 - a12 * a12;
    // One interior point cannot determine two control points: at t = 0.5 both weights are 0.375,
    // all three sums are 0.140625 and the determinant is 0. Parameters at 1/3 and 2/3 give about
    // 0.022 and can be solved.
    if (std::fabs(det) < 1e-6) {
        result.startTangent = Geom::Point(0, 0);
        result.endTangent = Geom::Point(0, 0);
        return false;
    }
    Geom::Point c1, c2;
    for (int dim = 0; dim < 2; dim++) {
        double const* coord = dim == 0 ? x : y;
        double r1 = 0, r2 = 0;
        for (int i = 1; i <= n - 2; i++) {
            double const s = 1 - t[i];
            double const b0 = s * s * s;
            double const b1 = 3 * t[i] * s * s;
            double const b2 = 3 * t[i] * t[i] * s;
            double const b3 = t[i] * t[i] * t[i];
            work[i] = coord[i] - b0 * start[dim] - b3 * end[dim];
            r1 += b1 * work[i];
            r2 += b2 * work[i];
        }
        c1[dim] = (a22 * r1 - a12 * r2) / det;
        c2[dim] = (a11 * r2 - a12 * r1) / det;
    }
    result.startTangent = 3 * (c1 - start);
    result.endTangent = 3 * (end - c2);
    return true;
}

// One Newton step on the squared distance between point and curve. For control points (0, 0), (1,
// 0), (2, 0), (3, 0), point (1.8, 0.5) and t = 0.5, d1 is (3, 0), d2 is zero and d is 18, so t
// becomes 0.5 + 1.8 / 18 = 0.6, where the curve is at x = 1.8. A tiny d leaves t unchanged,
// avoiding a division by nearly zero.
double refineParameter(Geom::Point const& point, Geom::Point const& p0, Geom::Point const& c1,
                       Geom::Point const& c2, Geom::Point const& p3, double t)
{
    path_simplify_detail::Bezier const b{p0, c1, c2, p3};
    double const s = 1 - t;
    Geom::Point const a = point - b.at(t);
    Geom::Point const d1 = 3 * ((c1 - p0) * (s * s) + 2 * (c2 - c1) * (t * s) + (p3 - c2) * (t * t));
    Geom::Point const d2 = 6 * ((p0 - 2 * c1 + c2) * s + (c1 - 2 * c2 + p3) * t);
    double const d = 2 * Geom::L2sq(d1) - 2 * Geom::dot(d2, a);
    if (std::fabs(d) > 1e-7) {
        return t + 2 * Geom::dot(d1, a) / d;
    }
    return t;
}

void Path::Simplify(double threshold)
{
    if (points.size() < 2) {
        return;
    }
    Reset();
    forEachSubpath(points, [&](int first, int count) { SimplifyRun(first, count, threshold); });
}

// Extends each span by steps halving from 64 to 1, keeping good equal to last - cur + 1. In a run
// of 10 points, steps 64, 32 and 16 would pass the end; step 8 tries all ten points, and if that
// fails step 4 tries six. Neighbouring spans share a point, and last starts at cur + 1, so every
// round advances.
void Path::SimplifyRun(int first, int count, double threshold)
{
    if (count < 2) {
        return;
    }
    AppendMoveTo(points[first].point);
    FittingTable table;
    PathDescrCubicTo result(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0));
    int cur = 0;
    while (cur < count - 1) {
        result = PathDescrCubicTo(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0));
        // Table entries are indexed relative to the span's first point, so a new start must
        // discard what was loaded for the old one.
        table.spanCount = 0;
        table.loadedCount = 0;
        int last = cur + 1;
        int good = 2; // points in the span known to fit
        bool strict = false;
        for (int step = 64; step >= 1; step /= 2) {
            for (;;) {
                if (points[first + last].kind == PolylinePointKind::forced) {
                    strict = true;
                }
                if (last + step >= count) {
                    break;
                }
                // Once the span's end has landed on a forced point, later attempts for this span
                // must meet a twentieth of the threshold.
                if (AttemptFitIncremental(first + cur, good + step, table, strict ? threshold * 0.05 : threshold,
                                          result)) {
                    last += step;
                    good += step;
                    continue;
                }
                // The attempt spoiled the result: fit the good span again for its cubic.
                AttemptFitSpan(first + cur, good, threshold, result);
                break;
            }
        }
        Geom::Point const& end = points[first + last].point;
        if (good <= 2) {
            AppendLineTo(end);
        } else {
            AppendCubicTo(end, result.startTangent, result.endTangent);
        }
        cur = last;
    }
    Geom::Point const d = points[first + count - 1].point - points[first].point;
    // A run whose ends agree within 1e-5 on both axes is written as a closed subpath.
    if (std::max(std::fabs(d[Geom::X]), std::fabs(d[Geom::Y])) < 1e-5) {
        AppendClose();
    }
}

// Loads just the points the table lacks and sets t to the chord length travelled, divided by the
// total. Consecutive calls on one table must use the same first, since loaded coordinates are not
// read again.
bool Path::AttemptFitIncremental(int first, int count, FittingTable& table, double threshold,
                                 PathDescrCubicTo& result)
{
    if (count >= table.capacity) {
        table.grow(2 * count + 1);
    }
    if (count > table.loadedCount) {
        int const loaded = table.loadedCount;
        for (int i = loaded; i < count; i++) {
            table.x[i] = points[first + i].point[Geom::X];
            table.y[i] = points[first + i].point[Geom::Y];
        }
        table.l[0] = 0;
        table.t[0] = 0;
        double loadedLength = 0;
        for (int i = 0; i < loaded; i++) {
            loadedLength += table.l[i];
        }
        double length = loadedLength;
        for (int i = std::max(loaded, 1); i < count; i++) {
            table.l[i] = std::hypot(table.x[i] - table.x[i - 1], table.y[i] - table.y[i - 1]);
            length += table.l[i];
            table.t[i] = length;
        }
        if (length > 0) {
            // Parameters already in the table keep any refinement; they are only rescaled.
            for (int i = 0; i < loaded; i++) {
                // When a loaded length of 4 grows to 10, an old parameter of 0.5 becomes 0.2.
                table.t[i] = loadedLength * table.t[i] / length;
            }
            for (int i = loaded; i < count; i++) {
                table.t[i] /= length;
            }
        }
        table.totalLength = length;
        table.loadedCount = count;
    }
    // The stored parameters were scaled to a longer span, so a shorter one gets fresh values from
    // the kept segment lengths, which also drops earlier refinement.
    if (count < table.spanCount) {
        double length = 0;
        table.t[0] = 0;
        table.l[0] = 0;
        for (int i = 1; i < count; i++) {
            length += table.l[i];
            table.t[i] = length;
        }
        if (length > 0) {
            for (int i = 1; i < count; i++) {
                table.t[i] /= length;
            }
        }
        table.totalLength = length;
    }
    table.spanCount = count;
    result.point = points[first + count - 1].point;
    result.startTangent = Geom::Point(0, 0);
    result.endTangent = Geom::Point(0, 0);
    // Two points or a nearly zero length count as fitted with zero tangents, which also keeps
    // fitError from dividing by a vanishing length.
    if (count <= 2 || table.totalLength < 1e-4) {
        return true;
    }
    return AttemptFitTable(table, threshold, result);
}

bool Path::AttemptFitTable(FittingTable& table, double threshold, PathDescrCubicTo& result)
{
    int const n = table.spanCount;
    Geom::Point const start(table.x[0], table.y[0]);
    if (points.size() == 2) {
        return true;
    }
    if (points.size() == 3) {
        Geom::Point const middle(table.x[1], table.y[1]);
        result.startTangent = middle - start;
        result.endTangent = Geom::Point(table.x[n - 1], table.y[n - 1]) - middle;
        return true;
    }
    return path_simplify_detail::fitAndRefine(start, result, table.x.data(), table.y.data(), table.work.data(),
                                              table.t.data(), table.l.data(), n, table.totalLength, threshold, true);
}

// For two points result is left untouched, so the caller must have prepared it. Three points are
// accepted without a threshold test, using the chords as tangents: (0, 0), (1, 1), (2, 0) give (1,
// 1) and (1, -1).
bool Path::AttemptFitSpan(int first, int count, double threshold, PathDescrCubicTo& result)
{
    if (count == 2) {
        return true;
    }
    result.point = points[first + count - 1].point;
    result.startTangent = Geom::Point(0, 0);
    result.endTangent = Geom::Point(0, 0);
    if (count == 3) {
        result.startTangent = points[first + 1].point - points[first].point;
        result.endTangent = points[first + 2].point - points[first + 1].point;
        return true;
    }
    if (count < 2) {
        return false;
    }
    std::vector<double> x(count), y(count), work(count), t(count), l(count);
    double length = 0;
    for (int i = 0; i < count; i++) {
        x[i] = points[first + i].point[Geom::X];
        y[i] = points[first + i].point[Geom::Y];
        l[i] = i == 0 ? 0.0 : std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
        length += l[i];
    }
    if (length < 1e-5) {
        return false;
    }
    double run = 0;
    t[0] = 0;
    for (int i = 1; i < count; i++) {
        run += l[i];
        t[i] = run / length;
    }
    // Set exactly, so rounding in the running sum cannot leave the last parameter beside 1.
    t[count - 1] = 1;
    return path_simplify_detail::fitAndRefine(Geom::Point(x[0], y[0]), result, x.data(), y.data(), work.data(),
                                              t.data(), l.data(), count, length, threshold, false);
}

void Path::Coalesce(double threshold)
{
    if (flags & subpathOpen) {
        EndSubpath();
    }
    if (commands.size() < 3) {
        return;
    }
    SetBackData(false);
    // Sampling at a quarter of the threshold leaves most of the tolerance to the merging; the loop
    // below needs these points.
    ConvertToPolyline(threshold / 4);

    // Built separately because the loop still reads the old commands; they are replaced only at
    // the end.
    Path result;
    std::unique_ptr<PathDescr> pending; // the command standing for the stretch being grown
    int stretchStart = -1;              // polyline index where the pending stretch starts
    int lastIndex = 0;                  // polyline index of the current point
    bool strict = false;                // the last merge went through a forced point
    auto flush = [&] {
        if (pending) {
            result.AppendCopy(*pending);
            pending.reset();
        }
    };
    // Tries to extend the pending stretch up to polyline index `end`; on success it becomes one cubic.
    auto merge = [&](int end, Geom::Point const& endPoint, double limit) {
        if (!pending || stretchStart < 0 || end <= stretchStart) {
            return false;
        }
        PathDescrCubicTo fit(endPoint, Geom::Point(0, 0), Geom::Point(0, 0));
        // The whole stretch is refitted to the polyline from its start, so errors of successive
        // merges do not add up.
        if (!AttemptFitSpan(stretchStart, end - stretchStart + 1, limit, fit)) {
            return false;
        }
        pending.reset(new PathDescrCubicTo(fit));
        return true;
    };

    for (PathDescr const* d : commands) {
        int const type = d->getType();
        int const end = d->pointIndex;
        switch (type) {
        case PathDescrKind::moveTo:
            flush();
            result.AppendCopy(*d);
            stretchStart = end;
            strict = false;
            break;
        case PathDescrKind::lineTo:
        case PathDescrKind::cubicTo:
        case PathDescrKind::arcTo: {
            Geom::Point const endPoint = end >= 0 ? points[end].point : Geom::Point(0, 0);
            // The first command of a stretch is kept as it is until a merge succeeds. With a move
            // at index 0, a line ending at 5 and a cubic ending at 9, the line waits with start 0,
            // then merging tries points 0 to 9; on failure the line is written and the cubic waits
            // with start 5.
            if (!pending) {
                pending.reset(d->clone());
                stretchStart = lastIndex;
            } else if (!merge(end, endPoint, threshold)) {
                flush();
                pending.reset(d->clone());
                stretchStart = lastIndex;
            }
            strict = false;
            break;
        }
        case PathDescrKind::forced:
            // Growing through a forced point needs the tighter limit; otherwise the stretch is
            // written out and the next one starts at that point.
            if (end >= 0 && merge(end, points[end].point, threshold * 0.05)) {
                strict = true;
            } else {
                flush();
                stretchStart = end >= 0 ? end : lastIndex;
                strict = false;
            }
            break;
        case PathDescrKind::close:
            if (end >= 0) {
                // The outcome can be ignored: after a failed merge the pending command is
                // unchanged and gets written before the close.
                merge(end, points[end].point, strict ? threshold * 0.05 : threshold);
            }
            flush();
            result.AppendClose();
            strict = false;
            break;
        default:
            break;
        }
        if (end >= 0) {
            // Updated after the switch, because the cases above need the end of the previous
            // command as the start of a new stretch.
            lastIndex = end;
        }
    }
    flush();
    CopyFrom(result);
}

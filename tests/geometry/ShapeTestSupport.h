#pragma once
// Shared helpers of the polygon engine tests: building graphs from point loops, measuring
// results, checking the invariants every clean result must keep, and the reference areas
// computed by polyclipping on the same input.
#include "geometry/boolean/Shape.h"

#include <2geom/path.h>
#include <2geom/pathvector.h>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ShapeTestSupport {

using Loop = std::vector<Geom::Point>;
using Loops = std::vector<Loop>;

// Closed loops become points and edges of a fresh graph, each loop closed back to its start.
inline void fillLoops(Shape& s, const Loops& loops)
{
    s.Reset(0, 0);
    for (const Loop& loop : loops) {
        const int first = s.numberOfPoints();
        for (const Geom::Point& p : loop)
            s.NewPoint(p);
        const int n = static_cast<int>(loop.size());
        for (int i = 0; i < n; ++i)
            s.NewEdge(first + i, first + (i + 1) % n);
    }
}

inline Loop rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Each loop as a closed path of straight segments.
inline Geom::PathVector polygons(const Loops& loops)
{
    Geom::PathVector pv;
    for (const Loop& loop : loops) {
        Geom::Path path(loop.front());
        for (size_t i = 1; i < loop.size(); ++i)
            path.appendNew<Geom::LineSegment>(loop[i]);
        path.close(true);
        pv.push_back(path);
    }
    return pv;
}

inline Loop reversed(Loop loop)
{
    return Loop(loop.rbegin(), loop.rend());
}

// Area enclosed by a clean result, whose edges keep the filled side on their left in the
// engine's y-down frame: the shoelace sum of such a boundary is negative.
inline double filledArea(const Shape& s)
{
    double sum = 0;
    for (const ShapeEdge& e : s.edges) {
        const Geom::Point a = s.points[e.st].x;
        const Geom::Point b = s.points[e.en].x;
        sum += Geom::cross(a, b);
    }
    return -sum / 2;
}

inline bool onGrid(double v)
{
    const double scaled = v * 512.0;
    return scaled == std::floor(scaled);
}

// Grid coordinates as exact integers (units of 1/512).
inline std::int64_t gridUnits(double v)
{
    return static_cast<std::int64_t>(std::llround(v * 512.0));
}

struct GridPoint
{
    std::int64_t x;
    std::int64_t y;
};

inline int orientation(GridPoint a, GridPoint b, GridPoint c)
{
    const __int128 v = static_cast<__int128>(b.x - a.x) * (c.y - a.y) - static_cast<__int128>(b.y - a.y) * (c.x - a.x);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

inline bool onSegment(GridPoint a, GridPoint b, GridPoint p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y
        && p.y <= std::max(a.y, b.y);
}

// Empty when the shape is a clean planar graph on the grid; otherwise the first fault found.
inline std::string planarFault(const Shape& s)
{
    const int n = s.numberOfEdges();
    std::vector<GridPoint> pts;
    for (const ShapePoint& p : s.points) {
        if (!onGrid(p.x[Geom::X]) || !onGrid(p.x[Geom::Y]))
            return "point off the grid";
        pts.push_back({gridUnits(p.x[Geom::X]), gridUnits(p.x[Geom::Y])});
    }
    for (int i = 0; i < n; ++i) {
        const ShapeEdge& e = s.edges[i];
        if (e.st < 0 || e.en < 0 || e.st == e.en)
            return "detached or looping edge " + std::to_string(i);
        if (pts[e.st].x == pts[e.en].x && pts[e.st].y == pts[e.en].y)
            return "zero-length edge " + std::to_string(i);
    }
    for (int i = 0; i < n; ++i) {
        const ShapeEdge& e = s.edges[i];
        const GridPoint a = pts[e.st], b = pts[e.en];
        for (int j = i + 1; j < n; ++j) {
            const ShapeEdge& f = s.edges[j];
            const GridPoint c = pts[f.st], d = pts[f.en];
            const int shared = (e.st == f.st || e.st == f.en) + (e.en == f.st || e.en == f.en);
            if (shared == 2)
                return "edges " + std::to_string(i) + " and " + std::to_string(j) + " join the same points";
            const int o1 = orientation(a, b, c), o2 = orientation(a, b, d);
            const int o3 = orientation(c, d, a), o4 = orientation(c, d, b);
            if (shared == 1) {
                // Only a collinear overlap is a fault for edges meeting at a point.
                if (o1 == 0 && o2 == 0) {
                    const GridPoint common = (e.st == f.st || e.st == f.en) ? a : b;
                    const GridPoint eo = (common.x == a.x && common.y == a.y) ? b : a;
                    const GridPoint fo = (common.x == c.x && common.y == c.y) ? d : c;
                    const bool sameWay = (eo.x - common.x) * (fo.x - common.x) + (eo.y - common.y) * (fo.y - common.y) > 0;
                    if (sameWay)
                        return "edges " + std::to_string(i) + " and " + std::to_string(j) + " overlap";
                }
                continue;
            }
            const bool crossing = o1 * o2 < 0 && o3 * o4 < 0;
            const bool touching = (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d))
                || (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
            if (crossing || touching)
                return "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross";
        }
    }
    return {};
}

// polyclipping works on integers: 2^20 units a length unit keeps doubles of this size exact enough.
constexpr double clipperScale = 1048576.0;

inline ClipperLib::Paths toClipper(const Loops& loops)
{
    ClipperLib::Paths paths;
    for (const Loop& loop : loops) {
        ClipperLib::Path path;
        for (const Geom::Point& p : loop)
            path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p[Geom::X] * clipperScale)),
                              static_cast<ClipperLib::cInt>(std::llround(p[Geom::Y] * clipperScale)));
        paths.push_back(path);
    }
    return paths;
}

inline double clipperArea(const ClipperLib::Paths& paths)
{
    double area = 0;
    for (const ClipperLib::Path& p : paths)
        area += ClipperLib::Area(p);
    return std::fabs(area) / (clipperScale * clipperScale);
}

inline ClipperLib::PolyFillType clipperFill(int rule)
{
    switch (static_cast<FillRule>(rule)) {
    case FillRule::evenOdd:
        return ClipperLib::pftEvenOdd;
    case FillRule::nonZero:
        return ClipperLib::pftNonZero;
    default:
        return ClipperLib::pftPositive;
    }
}

// Area that polyclipping gives for the loops filled under a rule. polyclipping's positive rule
// counts windings in its own y-up sense, which is the engine's negative one: callers flip loops.
inline double clipperFilledArea(const Loops& loops, int rule)
{
    ClipperLib::Clipper c;
    c.AddPaths(toClipper(loops), ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    c.Execute(ClipperLib::ctUnion, out, clipperFill(rule), clipperFill(rule));
    return clipperArea(out);
}

// Area of (a op b) by polyclipping, both operands filled under `rule`; op as the engine's
// BooleanOp with the difference taken as a minus b.
inline double clipperBooleanArea(const Loops& a, const Loops& b, int op, int rule)
{
    ClipperLib::Clipper c;
    c.AddPaths(toClipper(a), ClipperLib::ptSubject, true);
    c.AddPaths(toClipper(b), ClipperLib::ptClip, true);
    static const ClipperLib::ClipType types[] = {ClipperLib::ctUnion, ClipperLib::ctIntersection,
                                                 ClipperLib::ctDifference, ClipperLib::ctXor};
    ClipperLib::Paths out;
    c.Execute(types[op], out, clipperFill(rule), clipperFill(rule));
    return clipperArea(out);
}

inline double perimeter(const Loops& loops)
{
    double total = 0;
    for (const Loop& loop : loops) {
        for (size_t i = 0; i < loop.size(); ++i)
            total += Geom::distance(loop[i], loop[(i + 1) % loop.size()]);
    }
    return total;
}

// Independent reference: the plane is cut into vertical slabs at every vertex and crossing
// abscissa; inside a slab the edges do not cross, so the faces are trapezoids whose winding
// numbers (of the first and of the second set of loops) are counted exactly.
inline double slabArea(const Loops& a, const Loops& b, const std::function<bool(int, int)>& filled)
{
    struct Segment
    {
        Geom::Point p, q;
        int set;
        int dir;
    };
    std::vector<Segment> segs;
    for (int set = 0; set < 2; ++set) {
        for (const Loop& loop : set == 0 ? a : b) {
            for (size_t i = 0; i < loop.size(); ++i) {
                Geom::Point p = loop[i], q = loop[(i + 1) % loop.size()];
                if (p[Geom::X] == q[Geom::X])
                    continue;
                const int dir = p[Geom::X] < q[Geom::X] ? 1 : -1;
                if (dir < 0)
                    std::swap(p, q);
                segs.push_back({p, q, set, dir});
            }
        }
    }
    std::vector<double> xs;
    for (const Segment& s : segs) {
        xs.push_back(s.p[Geom::X]);
        xs.push_back(s.q[Geom::X]);
    }
    for (size_t i = 0; i < segs.size(); ++i) {
        for (size_t j = i + 1; j < segs.size(); ++j) {
            const Geom::Point r = segs[i].q - segs[i].p, t = segs[j].q - segs[j].p;
            const double d = Geom::cross(r, t);
            if (d == 0)
                continue;
            const double u = Geom::cross(segs[j].p - segs[i].p, t) / d;
            const double v = Geom::cross(segs[j].p - segs[i].p, r) / d;
            if (u > 0 && u < 1 && v > 0 && v < 1)
                xs.push_back(segs[i].p[Geom::X] + u * r[Geom::X]);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    auto yAt = [](const Segment& s, double x) {
        return s.p[Geom::Y] + (x - s.p[Geom::X]) * (s.q[Geom::Y] - s.p[Geom::Y]) / (s.q[Geom::X] - s.p[Geom::X]);
    };
    long double area = 0;
    std::vector<const Segment*> active;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        const double l = xs[k], r = xs[k + 1], m = (l + r) / 2;
        active.clear();
        for (const Segment& s : segs) {
            if (s.p[Geom::X] < m && m < s.q[Geom::X])
                active.push_back(&s);
        }
        std::sort(active.begin(), active.end(),
                  [&](const Segment* u, const Segment* v) { return yAt(*u, m) < yAt(*v, m); });
        int w[2] = {0, 0};
        for (size_t i = 0; i + 1 < active.size(); ++i) {
            w[active[i]->set] += active[i]->dir;
            if (!filled(w[0], w[1]))
                continue;
            const Segment& lo = *active[i];
            const Segment& hi = *active[i + 1];
            area += ((yAt(hi, l) - yAt(lo, l)) + (yAt(hi, r) - yAt(lo, r))) * (r - l) / 2;
        }
    }
    return static_cast<double>(area);
}

inline bool filledUnder(int rule, int w)
{
    switch (static_cast<FillRule>(rule)) {
    case FillRule::evenOdd:
        return std::abs(w) % 2 == 1;
    case FillRule::nonZero:
        return w != 0;
    default:
        return w > 0;
    }
}

// Random closed loops; with `coarse` the vertices sit on a unit lattice, which produces many
// shared vertices, collinear overlaps and touching edges.
inline Loops randomLoops(std::mt19937& rng, int loopCount, int vertexCount, double size, bool coarse)
{
    std::uniform_real_distribution<double> coord(0, size);
    std::uniform_int_distribution<int> lattice(0, static_cast<int>(size));
    Loops loops;
    for (int l = 0; l < loopCount; ++l) {
        Loop loop;
        for (int i = 0; i < vertexCount; ++i) {
            if (coarse)
                loop.emplace_back(lattice(rng), lattice(rng));
            else
                loop.emplace_back(coord(rng), coord(rng));
        }
        loops.push_back(loop);
    }
    return loops;
}

} // namespace ShapeTestSupport

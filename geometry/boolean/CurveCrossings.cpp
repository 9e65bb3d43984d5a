#include "geometry/boolean/CurveCrossings.h"

#include <2geom/curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/exception.h>
#include <2geom/rect.h>

#include <2geom/bezier-curve.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <typeinfo>

namespace CurveCrossings {
namespace {

struct SubdivisionSearch
{
    Geom::Curve const& a;
    Geom::Curve const& b;
    double precision;
    std::vector<Geom::CurveIntersection> found;
    int budget = 4096;

    Geom::Rect box(Geom::Curve const& c, double t0, double t1) const
    {
        Geom::OptRect r = c.boundsLocal(Geom::OptInterval(Geom::Interval(t0, t1)));
        if (!r)
            r = Geom::Rect(c.pointAt(t0), c.pointAt(t1));
        return *r;
    }

    // Central difference: lib2geom 1.2's derivatives of elliptical arcs do not follow pointAt.
    static Geom::Point derivative(Geom::Curve const& c, double t)
    {
        const double h = 1e-6;
        const double lo = std::max(0.0, t - h);
        const double hi = std::min(1.0, t + h);
        return (c.pointAt(hi) - c.pointAt(lo)) / (hi - lo);
    }

    // Newton steps on a(s) - b(t) = 0 from the middle of a pair of small pieces.
    void refine(double s, double t)
    {
        for (int i = 0; i < 30; ++i) {
            const Geom::Point f = a.pointAt(s) - b.pointAt(t);
            if (Geom::L2(f) < precision * 1e-3)
                break;
            const Geom::Point da = derivative(a, s);
            const Geom::Point db = derivative(b, t);
            const double det = Geom::cross(da, -db);
            if (det == 0)
                break;
            // Solve [da  -db] (ds, dt) = -f.
            const double ds = Geom::cross(-f, -db) / det;
            const double dt = Geom::cross(da, -f) / det;
            s = std::clamp(s + ds, 0.0, 1.0);
            t = std::clamp(t + dt, 0.0, 1.0);
        }
        if (Geom::distance(a.pointAt(s), b.pointAt(t)) > precision)
            return;
        for (Geom::CurveIntersection const& x : found) {
            if (std::fabs(x.first - s) < precision && std::fabs(x.second - t) < precision)
                return;
        }
        found.emplace_back(s, t, a.pointAt(s));
    }

    void search(double s0, double s1, double t0, double t1, int depth)
    {
        if (--budget < 0)
            return;
        Geom::Rect ra = box(a, s0, s1);
        const Geom::Rect rb = box(b, t0, t1);
        const double size = std::max(ra.maxExtent(), rb.maxExtent());
        ra.expandBy(precision);
        if (!ra.intersects(rb))
            return;
        if (size < 1e-3 || depth > 40) {
            refine((s0 + s1) / 2, (t0 + t1) / 2);
            return;
        }
        const double sm = (s0 + s1) / 2;
        const double tm = (t0 + t1) / 2;
        search(s0, sm, t0, tm, depth + 1);
        search(s0, sm, tm, t1, depth + 1);
        search(sm, s1, t0, tm, depth + 1);
        search(sm, s1, tm, t1, depth + 1);
    }
};

std::vector<Geom::CurveIntersection> bySubdivision(Geom::Curve const& a, Geom::Curve const& b, double precision)
{
    SubdivisionSearch s{a, b, precision, {}};
    s.search(0, 1, 0, 1, 0);
    return s.found;
}

enum class CurveKind { line, arc, other };

struct CurveRef
{
    Geom::Curve const* curve;
    Geom::Rect box;
    unsigned path;
    unsigned index;
    int set;
    CurveKind kind;
};

CurveKind kindOf(Geom::Curve const& c)
{
    // A plain line segment's exact type is cheaper to test than a cast.
    if (typeid(c) == typeid(Geom::LineSegment) || dynamic_cast<Geom::LineSegment const*>(&c))
        return CurveKind::line;
    return dynamic_cast<Geom::EllipticalArc const*>(&c) ? CurveKind::arc : CurveKind::other;
}

void addCurves(std::vector<CurveRef>& out, Geom::PathVector const& paths, int set)
{
    for (unsigned i = 0; i < paths.size(); ++i) {
        Geom::Path const& path = paths[i];
        for (unsigned j = 0; j < path.size_default(); ++j) {
            Geom::Curve const& c = path[j];
            out.push_back({&c, c.boundsFast(), i, j, set, kindOf(c)});
        }
    }
}

// The curves of both sets sorted by the left sides of their boxes. The sort runs on the left
// sides alone, which moves far less than whole records and, comparing the same values, leaves
// the curves in the same order.
std::vector<CurveRef> byLeftSide(Geom::PathVector const& a, Geom::PathVector const* b)
{
    std::vector<CurveRef> unsorted;
    addCurves(unsorted, a, 0);
    if (b)
        addCurves(unsorted, *b, 1);
    struct Left
    {
        double left;
        size_t index;
    };
    std::vector<Left> lefts;
    lefts.reserve(unsorted.size());
    for (size_t i = 0; i < unsorted.size(); ++i)
        lefts.push_back({unsorted[i].box.left(), i});
    std::sort(lefts.begin(), lefts.end(), [](Left const& u, Left const& v) { return u.left < v.left; });
    std::vector<CurveRef> curves;
    curves.reserve(unsorted.size());
    for (Left const& l : lefts)
        curves.push_back(unsorted[l.index]);
    return curves;
}

// Two straight segments: where their lines cross, when that lies on both (ends included). The
// arithmetic is lib2geom's for a pair of line segments, without its intermediate lines and lists;
// this pair is most of what the crossing search meets.
std::vector<Geom::CurveIntersection> lineCrossing(Geom::Curve const& a, Geom::Curve const& b)
{
    const Geom::Point a0 = a.initialPoint();
    const Geom::Point a1 = a.finalPoint();
    const Geom::Point b0 = b.initialPoint();
    const Geom::Point b1 = b.finalPoint();
    const Geom::Point va = a1 - a0;
    const Geom::Point vb = b1 - b0;
    const Geom::Coord across = Geom::cross(va, vb);
    if (across == 0)
        return {};
    const Geom::Point between = b0 - a0;
    const Geom::Coord ta = Geom::cross(between, vb) / across;
    const Geom::Coord tb = Geom::cross(between, va) / across;
    if (!(ta >= 0 && ta <= 1 && tb >= 0 && tb <= 1))
        return {};
    return {Geom::CurveIntersection(ta, tb, Geom::lerp(0.5, Geom::lerp(ta, a0, a1), Geom::lerp(tb, b0, b1)))};
}

// Pairs of lines are crossed here, pairs of arcs go straight to the subdivision search (see the
// header), the others to lib2geom.
std::vector<Geom::CurveIntersection> crossingsOf(Geom::Curve const& a, CurveKind kindA, Geom::Curve const& b,
                                                 CurveKind kindB, double precision)
{
    if (kindA == CurveKind::line && kindB == CurveKind::line)
        return lineCrossing(a, b);
    if (kindA != CurveKind::arc || kindB != CurveKind::arc) {
        try {
            return a.intersect(b, precision);
        } catch (Geom::Exception const&) {
            // A pair of curve types lib2geom does not intersect: searched below.
        }
    }
    return bySubdivision(a, b, precision);
}

// The curves sorted by the left of their boxes, in horizontal bands of the whole extent: a
// curve is listed in every band its box reaches (a curve reaching over many bands, or with no
// finite box, in one list of its own), so that the curves whose boxes may meet a box are those
// of its bands, however many curves lie to its left and right.
class BandedCurves
{
public:
    explicit BandedCurves(std::vector<CurveRef> const& curves)
        : m_curves(curves), m_stamp(curves.size(), -1)
    {
        double top = std::numeric_limits<double>::infinity();
        double bottom = -top;
        for (CurveRef const& c : curves) {
            if (std::isfinite(c.box.top()) && std::isfinite(c.box.bottom())) {
                top = std::min(top, c.box.top());
                bottom = std::max(bottom, c.box.bottom());
            }
        }
        const size_t count = std::clamp<size_t>(size_t(std::sqrt(double(curves.size()))), 1, 4096);
        if (top < bottom) {
            m_top = top;
            m_bandHeight = (bottom - top) / double(count);
        }
        m_bands.resize(m_bandHeight > 0 ? count : 1);
    }

    // Appends to out, in ascending order, the curves added so far that are still open at the left
    // of box and share a band with it; drops the curves that close before that left side.
    void candidates(Geom::Rect const& box, int current, std::vector<int>& out)
    {
        out.clear();
        m_runs.clear();
        const auto visit = [&](std::vector<int>& list) {
            // Boxes come by their left sides: a box that ends before this one starts meets no later box.
            m_runs.push_back(out.size());
            size_t kept = 0;
            for (const int i : list) {
                if (m_curves[size_t(i)].box.right() < box.left())
                    continue;
                list[kept++] = i;
                if (m_stamp[size_t(i)] != current) {
                    m_stamp[size_t(i)] = current;
                    out.push_back(i);
                }
            }
            list.resize(kept);
        };
        int first = 0;
        int last = 0;
        if (bandsOf(box, first, last)) {
            for (int band = first; band <= last; ++band)
                visit(m_bands[size_t(band)]);
        } else {
            for (std::vector<int>& band : m_bands)
                visit(band);
        }
        visit(m_wide);
        mergeRuns(out);
    }

    void add(int index)
    {
        int first = 0;
        int last = 0;
        if (!bandsOf(m_curves[size_t(index)].box, first, last) || last - first >= kMaxBandsOfOne) {
            m_wide.push_back(index);
            return;
        }
        for (int band = first; band <= last; ++band)
            m_bands[size_t(band)].push_back(index);
    }

private:
    static constexpr int kMaxBandsOfOne = 16;

    // Each list keeps the order in which the curves came, so what one list gave is a rising run:
    // the runs are merged instead of sorting the whole.
    void mergeRuns(std::vector<int>& out)
    {
        m_runs.push_back(out.size());
        for (size_t r = 1; r + 1 < m_runs.size(); ++r) {
            const auto mid = out.begin() + long(m_runs[r]);
            const auto end = out.begin() + long(m_runs[r + 1]);
            // An empty run, a run with nothing before it, or one that simply follows on.
            if (mid == end || mid == out.begin() || *(mid - 1) < *mid)
                continue;
            m_merge.clear();
            std::merge(out.begin(), mid, mid, end, std::back_inserter(m_merge));
            std::copy(m_merge.begin(), m_merge.end(), out.begin());
        }
    }

    // False when the box has no finite vertical extent.
    bool bandsOf(Geom::Rect const& box, int& first, int& last) const
    {
        if (!std::isfinite(box.top()) || !std::isfinite(box.bottom()))
            return false;
        first = bandAt(box.top());
        last = bandAt(box.bottom());
        return true;
    }

    int bandAt(double y) const
    {
        if (!(m_bandHeight > 0))
            return 0;
        const double band = std::floor((y - m_top) / m_bandHeight);
        return int(std::clamp(band, 0.0, double(m_bands.size() - 1)));
    }

    std::vector<CurveRef> const& m_curves;
    std::vector<std::vector<int>> m_bands;
    std::vector<int> m_wide;
    std::vector<int> m_stamp;
    std::vector<size_t> m_runs;
    std::vector<int> m_merge;
    double m_top = 0;
    double m_bandHeight = 0;
};

} // namespace

bool allStraight(Geom::PathVector const& paths)
{
    for (Geom::Path const& path : paths) {
        for (unsigned j = 0; j < path.size_default(); ++j) {
            if (!isLine(path[j]))
                return false;
        }
    }
    return true;
}

bool isLine(Geom::Curve const& curve)
{
    return kindOf(curve) == CurveKind::line;
}

std::vector<Geom::CurveIntersection> between(Geom::Curve const& a, Geom::Curve const& b, double precision)
{
    return crossingsOf(a, kindOf(a), b, kindOf(b), precision);
}

std::vector<Geom::PathVectorIntersection> inPathVectors(Geom::PathVector const& a, Geom::PathVector const* b,
                                                        double precision, LinePairs linePairs)
{
    const bool withLinePairs = linePairs == LinePairs::searched;
    if (!withLinePairs && allStraight(a) && (!b || allStraight(*b)))
        return {};
    std::vector<CurveRef> curves = byLeftSide(a, b);
    std::vector<Geom::PathVectorIntersection> result;
    BandedCurves banded(curves);
    std::vector<int> candidates;
    for (size_t k = 0; k < curves.size(); ++k) {
        CurveRef const& c = curves[k];
        // A line segment never crosses itself.
        if (!b && c.kind != CurveKind::line) {
            std::vector<Geom::CurveIntersection> own;
            try {
                own = c.curve->intersectSelf(precision);
            } catch (Geom::Exception const&) {
                // Lines and arcs never cross themselves; lib2geom only knows Beziers here.
            }
            for (Geom::CurveIntersection const& x : own)
                result.emplace_back(Geom::PathVectorTime(c.path, c.index, x.first),
                                    Geom::PathVectorTime(c.path, c.index, x.second), x.point());
        }
        // Earlier curves first, as they came: the pairs and their order are those of a scan of
        // every open curve.
        banded.candidates(c.box, int(k), candidates);
        for (const int i : candidates) {
            CurveRef const& other = curves[size_t(i)];
            if ((b && other.set == c.set) || !other.box.intersects(c.box)
                || (!withLinePairs && c.kind == CurveKind::line && other.kind == CurveKind::line))
                continue;
            CurveRef const& first = other.set <= c.set ? other : c;
            CurveRef const& second = other.set <= c.set ? c : other;
            for (Geom::CurveIntersection const& x :
                 crossingsOf(*first.curve, first.kind, *second.curve, second.kind, precision))
                result.emplace_back(Geom::PathVectorTime(first.path, first.index, x.first),
                                    Geom::PathVectorTime(second.path, second.index, x.second), x.point());
        }
        banded.add(int(k));
    }
    return result;
}

} // namespace CurveCrossings

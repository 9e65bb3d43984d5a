#include "geometry/boolean/CurveCrossings.h"

#include <2geom/curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/exception.h>
#include <2geom/rect.h>

#include <algorithm>
#include <cmath>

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

struct CurveRef
{
    Geom::Curve const* curve;
    Geom::Rect box;
    unsigned path;
    unsigned index;
    int set;
};

void addCurves(std::vector<CurveRef>& out, Geom::PathVector const& paths, int set)
{
    for (unsigned i = 0; i < paths.size(); ++i) {
        Geom::Path const& path = paths[i];
        for (unsigned j = 0; j < path.size_default(); ++j) {
            Geom::Curve const& c = path[j];
            out.push_back({&c, c.boundsFast(), i, j, set});
        }
    }
}

} // namespace

std::vector<Geom::CurveIntersection> between(Geom::Curve const& a, Geom::Curve const& b, double precision)
{
    const bool circularPair =
        dynamic_cast<Geom::EllipticalArc const*>(&a) && dynamic_cast<Geom::EllipticalArc const*>(&b);
    if (!circularPair) {
        try {
            return a.intersect(b, precision);
        } catch (Geom::Exception const&) {
            // A pair of curve types lib2geom does not intersect: searched below.
        }
    }
    return bySubdivision(a, b, precision);
}

std::vector<Geom::PathVectorIntersection> inPathVectors(Geom::PathVector const& a, Geom::PathVector const* b,
                                                        double precision)
{
    std::vector<CurveRef> curves;
    addCurves(curves, a, 0);
    if (b)
        addCurves(curves, *b, 1);
    std::sort(curves.begin(), curves.end(),
              [](CurveRef const& u, CurveRef const& v) { return u.box.left() < v.box.left(); });
    std::vector<Geom::PathVectorIntersection> result;
    std::vector<CurveRef const*> active;
    for (CurveRef const& c : curves) {
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&c](CurveRef const* x) { return x->box.right() < c.box.left(); }),
                     active.end());
        if (!b) {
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
        for (CurveRef const* other : active) {
            if ((b && other->set == c.set) || !other->box.intersects(c.box))
                continue;
            CurveRef const& first = other->set <= c.set ? *other : c;
            CurveRef const& second = other->set <= c.set ? c : *other;
            for (Geom::CurveIntersection const& x : between(*first.curve, *second.curve, precision))
                result.emplace_back(Geom::PathVectorTime(first.path, first.index, x.first),
                                    Geom::PathVectorTime(second.path, second.index, x.second), x.point());
        }
        active.push_back(&c);
    }
    return result;
}

} // namespace CurveCrossings

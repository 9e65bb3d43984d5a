#include "geometry/ConvexOffset.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ConvexOffset {
namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

// Integer cross product of (b - a) and (c - b), exact for any coordinates Clipper accepts.
__int128 turn(IntPoint const& a, IntPoint const& b, IntPoint const& c)
{
    __int128 const ux = b.X - a.X;
    __int128 const uy = b.Y - a.Y;
    __int128 const vx = c.X - b.X;
    __int128 const vy = c.Y - b.Y;
    return ux * vy - uy * vx;
}

// Half away from zero, as Clipper rounds.
cInt roundToUnit(double v)
{
    return static_cast<cInt>(v < 0 ? v - 0.5 : v + 0.5);
}

struct Normal
{
    double x;
    double y;
};

// The unit normal on the right of a -> b (outward on a positively oriented ring).
Normal unitNormal(IntPoint const& a, IntPoint const& b)
{
    double const dx = double(b.X - a.X);
    double const dy = double(b.Y - a.Y);
    double const f = 1.0 / std::sqrt(dx * dx + dy * dy);
    return {dy * f, -dx * f};
}

class Grower
{
public:
    Grower(ClipperLib::Path const& ring, double distance, ClipperLib::JoinType join, double miterLimit,
           double arcTolerance)
        : m_ring(ring), m_delta(distance), m_join(join)
    {
        // Clipper's limits: the arc may stray at most a quarter of the distance, the miter by the
        // limit (at least 2), and no more steps than the distance has units around a half turn.
        double const tolerance = arcTolerance <= 0 ? 0.25 : std::min(arcTolerance, distance * 0.25);
        double steps = M_PI / std::acos(1 - tolerance / distance);
        steps = std::min(steps, distance * M_PI);
        m_sin = std::sin(2 * M_PI / steps);
        m_cos = std::cos(2 * M_PI / steps);
        m_stepsPerRadian = steps / (2 * M_PI);
        m_miterBound = miterLimit > 2 ? 2 / (miterLimit * miterLimit) : 0.5;
    }

    ClipperLib::Path run()
    {
        size_t const n = m_ring.size();
        m_normals.resize(n);
        for (size_t i = 0; i < n; ++i)
            m_normals[i] = unitNormal(m_ring[i], m_ring[(i + 1) % n]);
        m_out.reserve(n * 4);
        // A nearly straight vertex keeps the edge before it as the one the next vertex turns from.
        size_t k = n - 1;
        for (size_t j = 0; j < n; ++j) {
            if (joinAt(j, k))
                k = j;
        }
        return std::move(m_out);
    }

private:
    void push(IntPoint const& p, double x, double y)
    {
        m_out.emplace_back(roundToUnit(double(p.X) + x * m_delta), roundToUnit(double(p.Y) + y * m_delta));
    }

    // The vertex j between the edge k turned from and the edge j after it; false when the turn
    // is too slight to join.
    bool joinAt(size_t j, size_t k)
    {
        Normal const& in = m_normals[k];
        Normal const& out = m_normals[j];
        IntPoint const& p = m_ring[j];
        double sinA = in.x * out.y - out.x * in.y;
        double const cosA = in.x * out.x + out.y * in.y;
        // Nearly straight on: one point, less than a unit off either edge.
        if (std::fabs(sinA * m_delta) < 1.0 && cosA > 0) {
            push(p, in.x, in.y);
            return false;
        }
        sinA = std::clamp(sinA, -1.0, 1.0);
        switch (m_join) {
        case ClipperLib::jtRound:
            round(p, in, out, sinA, cosA);
            break;
        case ClipperLib::jtMiter: {
            double const r = 1 + (out.x * in.x + out.y * in.y);
            if (r >= m_miterBound) {
                double const q = m_delta / r;
                m_out.emplace_back(roundToUnit(double(p.X) + (in.x + out.x) * q),
                                   roundToUnit(double(p.Y) + (in.y + out.y) * q));
            } else {
                square(p, in, out, sinA, cosA);
            }
            break;
        }
        default:
            square(p, in, out, sinA, cosA);
            break;
        }
        return true;
    }

    // An arc from the incoming normal to the outgoing one in equal turns of the step angle.
    void round(IntPoint const& p, Normal const& in, Normal const& out, double sinA, double cosA)
    {
        double const angle = std::atan2(sinA, cosA);
        int const steps = std::max(static_cast<int>(roundToUnit(m_stepsPerRadian * std::fabs(angle))), 1);
        double x = in.x;
        double y = in.y;
        for (int i = 0; i < steps; ++i) {
            push(p, x, y);
            double const previousX = x;
            x = x * m_cos - m_sin * y;
            y = previousX * m_sin + y * m_cos;
        }
        push(p, out.x, out.y);
    }

    // The corner cut square at the distance, across the bisector.
    void square(IntPoint const& p, Normal const& in, Normal const& out, double sinA, double cosA)
    {
        double const dx = std::tan(std::atan2(sinA, cosA) / 4);
        push(p, in.x - in.y * dx, in.y + in.x * dx);
        push(p, out.x + out.y * dx, out.y - out.x * dx);
    }

    ClipperLib::Path const& m_ring;
    double const m_delta;
    ClipperLib::JoinType const m_join;
    double m_sin = 0;
    double m_cos = 1;
    double m_stepsPerRadian = 0;
    double m_miterBound = 0.5;
    std::vector<Normal> m_normals;
    ClipperLib::Path m_out;
};

// True when, seen from a point inside the (convex) source ring, every point of `joined` lies
// further round than the one before, all the way round exactly once: such a ring cannot cross
// itself, so Clipper's clean-up union leaves it as it is.
bool aroundOnce(ClipperLib::Path const& joined, ClipperLib::Path const& source)
{
    size_t const n = joined.size();
    if (n < 3)
        return false;
    // Three times the centroid of the source's first three points: strictly inside, and in
    // integers when every point is taken three times.
    __int128 const cx = __int128(source[0].X) + source[1].X + source[2].X;
    __int128 const cy = __int128(source[0].Y) + source[1].Y + source[2].Y;
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        IntPoint const& a = joined[i];
        IntPoint const& b = joined[(i + 1) % n];
        __int128 const ax = 3 * __int128(a.X) - cx;
        __int128 const ay = 3 * __int128(a.Y) - cy;
        __int128 const bx = 3 * __int128(b.X) - cx;
        __int128 const by = 3 * __int128(b.Y) - cy;
        if (ax * by - ay * bx <= 0)
            return false;
        // Counter-clockwise steps (y up) cross the ray to the right of the centre upwards, once a turn.
        if (ay < 0 && by >= 0)
            ++crossings;
    }
    return crossings == 1;
}

} // namespace

bool isStrictlyConvex(ClipperLib::Path const& ring, bool& positive)
{
    size_t const n = ring.size();
    if (n < 3)
        return false;
    int sign = 0;
    int verticalTurns = 0;
    int lastDy = 0;
    for (size_t i = 0; i < n; ++i) {
        IntPoint const& a = ring[i];
        IntPoint const& b = ring[(i + 1) % n];
        IntPoint const& c = ring[(i + 2) % n];
        __int128 const t = turn(a, b, c);
        int const s = t > 0 ? 1 : (t < 0 ? -1 : 0);
        if (s == 0 || (sign != 0 && s != sign))
            return false;
        sign = s;
        // A ring that turns one way throughout goes round once when its edges change between
        // going up and going down exactly twice.
        int const dy = b.Y > a.Y ? 1 : (b.Y < a.Y ? -1 : 0);
        if (dy != 0) {
            if (lastDy != 0 && dy != lastDy)
                ++verticalTurns;
            lastDy = dy;
        }
    }
    // The change between the last edge that moved vertically and the first one.
    for (size_t i = 0; i < n; ++i) {
        int const dy = ring[(i + 1) % n].Y > ring[i].Y ? 1 : (ring[(i + 1) % n].Y < ring[i].Y ? -1 : 0);
        if (dy != 0) {
            if (dy != lastDy)
                ++verticalTurns;
            break;
        }
    }
    positive = sign > 0;
    return verticalTurns == 2;
}

bool grown(ClipperLib::Path const& ring, double distance, ClipperLib::JoinType join, double miterLimit,
           double arcTolerance, ClipperLib::Path& out)
{
    out = Grower(ring, distance, join, miterLimit, arcTolerance).run();
    dropStraightPoints(out);
    return aroundOnce(out, ring);
}

void dropStraightPoints(ClipperLib::Path& ring)
{
    // Each removal may straighten its neighbours: repeat until a pass removes nothing.
    for (bool removed = true; removed && ring.size() >= 3;) {
        removed = false;
        size_t kept = 0;
        size_t const n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            IntPoint const& before = kept > 0 ? ring[kept - 1] : ring[n - 1];
            IntPoint const& after = ring[(i + 1) % n];
            if (ring[i] == before || turn(before, ring[i], after) == 0) {
                removed = true;
                continue;
            }
            ring[kept++] = ring[i];
        }
        ring.resize(kept);
    }
    if (ring.size() < 3)
        ring.clear();
}

} // namespace ConvexOffset

// Read-only questions about a Shape's points and edges: bounds, winding, distance and a dump.
#include "geometry/boolean/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

// Works once and then answers from the stored box, so moved or added points show only after
// boundsValid is cleared. A shape without points gets a box of zeros.
void Shape::ComputeBounds(bool connectedOnly)
{
    if (boundsValid) {
        return;
    }
    left = top = right = bottom = 0;
    if (!points.empty()) {
        left = right = points[0].x[Geom::X];
        top = bottom = points[0].x[Geom::Y];
        // Point 0 is only a fallback for when no point qualifies. The first accepted point
        // replaces it, so an unconnected point 0 at the origin does not stretch a box around edges
        // lying at 10 to 20.
        bool first = true;
        for (ShapePoint const& p : points) {
            if (connectedOnly && p.dI <= 0 && p.dO <= 0) {
                continue;
            }
            double const x = p.x[Geom::X];
            double const y = p.x[Geom::Y];
            if (first) {
                left = right = x;
                top = bottom = y;
                first = false;
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    boundsValid = true;
}

// Counts signed crossings of the half-line from p towards smaller y. An edge passing above p adds
// 1 when it runs towards smaller x and takes 1 off when it runs towards larger x.
int Shape::WindingAt(Geom::Point p) const
{
    double const px = p[Geom::X];
    double const py = p[Geom::Y];
    int full = 0;
    int half = 0;
    for (ShapeEdge const& e : edges) {
        Geom::Point const s = points[e.st].x;
        Geom::Point const n = points[e.en].x;
        double const sx = s[Geom::X], sy = s[Geom::Y];
        double const nx = n[Geom::X], ny = n[Geom::Y];
        if (px < std::min(sx, nx) || px > std::max(sx, nx)) {
            continue;
        }
        // An edge whose end lies exactly on the half-line counts as half, since the next edge at
        // that point brings the other half.
        if (px != sx && px != nx) {
            if (std::min(sy, ny) >= py) {
                continue;
            }
            // The edge crosses the vertical half-line above p; its x direction gives the sign.
            double const c = (py - sy) * e.dx[Geom::X] - (px - sx) * e.dx[Geom::Y];
            // For p (5, 5) and an edge from (10, 0) to (0, 0), c is -50 and px < sx, so full rises
            // by 1. An edge passing below p gives c the other sign and matches neither test.
            if (c < 0 && px < sx) {
                full += 1;
            } else if (c > 0 && px > sx) {
                full -= 1;
            }
        } else if (px == nx && px != sx) {
            if (ny < py) {
                half += px > sx ? -1 : 1;
            }
        } else if (px == sx && px != nx) {
            if (sy < py) {
                half += px > nx ? 1 : -1;
            }
        }
    }
    // Two edges that carry on through a point above p give 2 or -2, one full crossing; two that
    // touch the line and turn back cancel out. Vertical edges on the line add nothing.
    return full + half / 2;
}

// Compares squared distances and takes a single root at the end. Points without edges count too,
// and a shape with no points gives 0.
double Shape::DistanceFrom(Geom::Point p) const
{
    if (points.empty()) {
        return 0;
    }
    double m = std::numeric_limits<double>::max();
    for (ShapePoint const& q : points) {
        m = std::min(m, Geom::L2sq(p - q.x));
    }
    for (ShapeEdge const& e : edges) {
        if (e.st < 0 || e.en < 0) {
            continue;
        }
        Geom::Point const start = points[e.st].x;
        Geom::Point const d = points[e.en].x - start;
        double const length2 = Geom::L2sq(d);
        double const along = Geom::dot(d, p - start);
        // Only when the foot of the perpendicular falls inside the edge can the edge be nearer
        // than its ends, which the loop above has covered. Edge (0, 0) to (10, 0) with p (3, 4):
        // along 30, across 40, and 1600 / 100 gives 16, distance 4.
        if (length2 > 0.001 && along > 0 && along < length2) {
            double const across = d[Geom::X] * (p - start)[Geom::Y] - d[Geom::Y] * (p - start)[Geom::X];
            m = std::min(m, across * across / length2);
        }
    }
    return std::sqrt(m);
}

// Answers at the first point or edge near enough. Unlike DistanceFrom's 0, an empty shape is near
// nothing.
bool Shape::WithinDistance(Geom::Point p, double r) const
{
    if (points.empty()) {
        return false;
    }
    for (ShapePoint const& q : points) {
        Geom::Point const v = p - q.x;
        double const manhattan = std::fabs(v[Geom::X]) + std::fabs(v[Geom::Y]);
        // The sum of the coordinate distances is never less than the true distance, so this
        // accepts without a root.
        if (r >= manhattan) {
            return true;
        }
        // That sum is also at most √2 times the true distance, so a failed first test rejects
        // without a root. For an offset of (3, 4) the sum is 7: r = 4.9 gives 6.93 and stops here,
        // r = 5 gives 7.07 and goes on to the exact test.
        if (r * 1.4142135623730951 >= manhattan && r >= Geom::L2(v)) {
            return true;
        }
    }
    for (ShapeEdge const& e : edges) {
        if (e.st < 0 || e.en < 0) {
            continue;
        }
        Geom::Point const start = points[e.st].x;
        Geom::Point const d = points[e.en].x - start;
        double const length = Geom::L2(d);
        if (length <= 0.001) {
            continue;
        }
        Geom::Point const u = d / length;
        Geom::Point const w = p - start;
        double const along = Geom::dot(u, w);
        double const across = u[Geom::X] * w[Geom::Y] - u[Geom::Y] * w[Geom::X];
        if (along > 0 && along < length && r >= std::fabs(across)) {
            return true;
        }
    }
    return false;
}

void Shape::Dump() const
{
    std::printf("sh=%p nbPt=%i nbAr=%i\n", static_cast<const void*>(this), numberOfPoints(), numberOfEdges());
    for (int i = 0; i < numberOfPoints(); i++) {
        ShapePoint const& p = points[i];
        std::printf("pt %u : x=(%f %f) dI=%i dO=%i\n", unsigned(i), p.x[Geom::X], p.x[Geom::Y], p.dI, p.dO);
    }
    for (int i = 0; i < numberOfEdges(); i++) {
        ShapeEdge const& e = edges[i];
        std::printf("ar %u : dx=(%f %f) st=%i en=%i\n", unsigned(i), e.dx[Geom::X], e.dx[Geom::Y], e.st, e.en);
    }
    // Pushes the text out at once, so it is not lost in the buffer if the program stops soon
    // after.
    std::fflush(stdout);
}

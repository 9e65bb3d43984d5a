// Point, unit tangent, speed and signed radius of curvature on one drawing command.
#include "geometry/boolean/Path.h"

#include <cmath>

namespace path_evaluators_detail {

// radius = -|d1|^3 / (d1 x d2); the sign follows the turn of the travel direction.
double signedRadius(Geom::Point const& d1, Geom::Point const& d2)
{
    // With d1 = (1, 0) and d2 = (0, 1) the cross product is 1 and the radius is -1, so a turn
    // towards increasing polar angle is negative. Parallel derivatives divide by zero and give an
    // infinite radius, which makes the offset code's factor 1 + w / r equal to 1.
    double const len = Geom::L2(d1);
    return -len * len * len / Geom::cross(d1, d2);
}

} // namespace path_evaluators_detail

void Path::LinePointAndTangent(double t, Geom::Point const& start, PathDescrLineTo const& line, Geom::Point& pos,
                               Geom::Point& tangent, double& length)
{
    Geom::Point const d = line.point - start;
    length = Geom::L2(d);
    // Too short to have a direction: the zero tangent gives the caller a zero normal, and the
    // division below is avoided.
    if (length <= 1e-6) {
        pos = start;
        tangent = Geom::Point(0, 0);
        length = 0;
        return;
    }
    tangent = d / length;
    pos = (1 - t) * start + t * line.point;
}

void Path::CubicPointAndTangent(double t, Geom::Point const& start, PathDescrCubicTo const& cubic, bool atEnd,
                                Geom::Point& pos, Geom::Point& tangent, double& speed, double& radius)
{
    using path_evaluators_detail::signedRadius;
    Geom::Point const& p0 = start;
    Geom::Point const& p1 = cubic.point;
    Geom::Point const& ts = cubic.startTangent;
    Geom::Point const& te = cubic.endTangent;
    // Taylor expansion of the Hermite form around t = 0.5.
    Geom::Point const a0 = (p0 + p1) / 2 + (ts - te) / 8;
    // a1, a2 and a3 are the first, second and third derivatives at t = 0.5, so the lines below get
    // the derivatives at t by differentiating the same series.
    Geom::Point const a1 = (6 * p1 - 6 * p0 - ts - te) / 4;
    Geom::Point const a2 = te - ts;
    Geom::Point const a3 = 6 * (2 * p0 + ts - 2 * p1 + te);
    double const x = t - 0.5;
    pos = a0 + x * a1 + (x * x / 2) * a2 + (x * x * x / 6) * a3;
    Geom::Point const d1 = a1 + x * a2 + (x * x / 2) * a3;
    Geom::Point const d2 = a2 + x * a3;
    Geom::Point const& d3 = a3;

    // These values stand when all three derivatives are close to zero.
    speed = 0;
    radius = 0;
    tangent = Geom::Point(0, 0);
    double const l1 = Geom::L2(d1);
    if (l1 > 1e-4) {
        speed = l1;
        radius = signedRadius(d1, d2);
        tangent = d1 / l1;
        return;
    }
    double const l2 = Geom::L2(d2);
    double const l3 = Geom::L2(d3);
    // The first derivative vanishes where a control point sits on its end point. Just after such a
    // point the curve moves along the second derivative, and just before it against it, which is
    // why the end of a curve needs the opposite sign. The speed stays 0.
    if (l2 > 1e-4) {
        radius = signedRadius(d2, d3);
        tangent = d2 / l2;
    } else if (l3 > 1e-4) {
        radius = 1e8;
        tangent = d3 / l3;
    }
    if (atEnd) {
        // The curve stops here: report the direction in which it arrives.
        tangent = -tangent;
    }
}

void Path::ArcPointAndTangent(double t, Geom::Point const& start, PathDescrArcTo const& arc, Geom::Point& pos,
                              Geom::Point& tangent, double& speed, double& radius)
{
    // speed and radius are not written on this path, so the caller's own initial values stand.
    if (arc.rx <= 1e-4 || arc.ry <= 1e-4) {
        pos = start;
        tangent = Geom::Point(0, 0);
        return;
    }
    double const phi = arc.angle * M_PI / 180;
    double sa = 0;
    double ea = 0;
    Geom::Point centre;
    ArcCenterAndAngles(start, arc.point, arc.rx, arc.ry, phi, arc.large, arc.clockwise, sa, ea, centre);
    // Shifts the start angle by a full turn so that a plain blend runs the right way round.
    // Clockwise from 0.5 to 6 becomes 6.78 down to 6; the other way, from 6 to 1 becomes -0.28 up
    // to 1.
    if (arc.clockwise && ea > sa) {
        sa += 2 * M_PI;
    } else if (!arc.clockwise && ea < sa) {
        sa -= 2 * M_PI;
    }
    double const theta = (1 - t) * sa + t * ea;
    double const cp = std::cos(phi), sp = std::sin(phi);
    double const ct = std::cos(theta), st = std::sin(theta);
    Geom::Point const radial(arc.rx * cp * ct - arc.ry * sp * st, arc.rx * sp * ct + arc.ry * cp * st);
    pos = centre + radial;
    Geom::Point const v(-arc.rx * cp * st - arc.ry * sp * ct, -arc.rx * sp * st + arc.ry * cp * ct);
    Geom::Point const u = arc.clockwise ? -v : v;
    // The second derivative by angle points back to the centre and is the same for both directions
    // of travel, so v alone is flipped.
    Geom::Point const a = -radial;
    // This speed is per radian of the ellipse angle, not per unit of t; OffsetArcPiece multiplies
    // by the angle it covers.
    speed = Geom::L2(v);
    radius = path_evaluators_detail::signedRadius(u, a);
    tangent = u / Geom::L2(u);
}

bool Path::IsDegenerateCommand(int index, Geom::Point const& start) const
{
    PathDescr const* d = commands[index];
    switch (d->getType()) {
    case PathDescrKind::lineTo:
        // This limit lies above the 1e-6 of LinePointAndTangent, so a line that passes here also
        // gets a real tangent.
        return Geom::L2(static_cast<PathDescrLineTo const*>(d)->point - start) < 1e-5;
    case PathDescrKind::cubicTo: {
        auto const* c = static_cast<PathDescrCubicTo const*>(d);
        Geom::Point const cubic = 2 * (start - c->point) + c->startTangent + c->endTangent;
        Geom::Point const quadratic = 3 * (c->point - start) - 2 * c->startTangent - c->endTangent;
        // These are the coefficients of t cubed, t squared and t. A loop that returns to its start
        // has the same ends but larger coefficients, and so is kept.
        return Geom::L2(cubic) < 1e-4 && Geom::L2(quadratic) < 1e-4 && Geom::L2(c->startTangent) < 1e-4;
    }
    case PathDescrKind::arcTo: {
        auto const* a = static_cast<PathDescrArcTo const*>(d);
        if (Geom::L2(a->point - start) >= 1e-5) {
            return false;
        }
        // A closed large arc of real radii is a whole ellipse, not a dot.
        return !(a->large && std::fabs(a->rx) >= 1e-5 && std::fabs(a->ry) >= 1e-5);
    }
    default:
        return true;
    }
}

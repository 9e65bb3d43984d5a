#pragma once
// Crossings of lib2geom curves for the boolean entry: lib2geom's own curve intersection, with a
// subdivision search where lib2geom has none (two circular arcs of equal radius give it a
// degenerate conic) or throws for a pair of curve types.
#include <2geom/pathvector.h>

#include <vector>

namespace Geom {
class Curve;
}

namespace CurveCrossings {

// Times (first on a, second on b) at which the two curves meet.
std::vector<Geom::CurveIntersection> between(Geom::Curve const& a, Geom::Curve const& b, double precision);

// Whether crossings of two straight segments are searched for too.
enum class LinePairs { searched, leftOut };

// True when every curve of the paths is a straight segment.
bool allStraight(Geom::PathVector const& paths);
// Whether the curve is a line segment.
bool isLine(Geom::Curve const& curve);

// Every crossing between a curve of `a` and a curve of `b`; with b null, every crossing of two
// different curves of `a` and every self-crossing of one curve. Curves are paired by their boxes.
std::vector<Geom::PathVectorIntersection> inPathVectors(Geom::PathVector const& a, Geom::PathVector const* b,
                                                        double precision, LinePairs linePairs = LinePairs::searched);

} // namespace CurveCrossings

#pragma once
// Growing a strictly convex closed ring in Clipper's integer space. Clipper's offsetter joins the
// moved edges and then unites what it made to remove the loops of inner corners; a strictly
// convex ring grown outward has no inner corner, so its joined ring is already the clean result
// and the union, most of the offsetter's cost, can be left out.
#include <clipper.hpp>

namespace ConvexOffset {

// True when the ring has at least three points, turns the same way at every vertex (never
// straight or back) and goes round once; `positive` then tells whether it turns as Clipper's
// positive orientation (ClipperLib::Area > 0).
bool isStrictlyConvex(ClipperLib::Path const& ring, bool& positive);

// The ring (strictly convex, positive orientation) grown by distance > 0 Clipper units with the
// joins and the limits of a ClipperOffset(miterLimit, arcTolerance), into `out`: the points
// Clipper's offsetter joins, without repeated or straight points. False when rounding the joined
// points to units may have made them cross (a distance of a few units, very short edges): the
// clean-up is needed then, and `out` is not the result.
bool grown(ClipperLib::Path const& ring, double distance, ClipperLib::JoinType join, double miterLimit,
           double arcTolerance, ClipperLib::Path& out);

// Drops repeated points and points on the line through their neighbours (also the tips of
// spikes), as Clipper's own results have none.
void dropStraightPoints(ClipperLib::Path& ring);

} // namespace ConvexOffset

/*
 * Tells where a command ends and prints commands as text. The end point is found through the kind
 * tag and a cast, while printing goes through the virtual dump.
 */
#include "geometry/boolean/PathDescr.h"

#include <ostream>

// Kinds without a dump of their own, such as close and forced, print nothing.
void PathDescr::dump(std::ostream&) const {}

Geom::Point PathDescr::endPoint() const
{
    // The casts are unchecked, so the kind bits must match the object's real type.
    switch (getType()) {
    case PathDescrKind::moveTo:
        return static_cast<PathDescrMoveTo const*>(this)->point;
    case PathDescrKind::lineTo:
        return static_cast<PathDescrLineTo const*>(this)->point;
    case PathDescrKind::cubicTo:
        return static_cast<PathDescrCubicTo const*>(this)->point;
    case PathDescrKind::arcTo:
        return static_cast<PathDescrArcTo const*>(this)->point;
    default:
        return Geom::Point(0, 0);
    }
}

void PathDescrMoveTo::dump(std::ostream& out) const
{
    out << "  m " << point[Geom::X] << " " << point[Geom::Y];
}

void PathDescrLineTo::dump(std::ostream& out) const
{
    out << "  l " << point[Geom::X] << " " << point[Geom::Y];
}

void PathDescrCubicTo::dump(std::ostream& out) const
{
    // The two tangents are printed as stored derivatives, not as Bezier control points.
    out << "  c " << point[Geom::X] << " " << point[Geom::Y] << " " << startTangent[Geom::X] << " "
        << startTangent[Geom::Y] << " " << endTangent[Geom::X] << " " << endTangent[Geom::Y] << " ";
}

void PathDescrArcTo::dump(std::ostream& out) const
{
    out << "  a " << point[Geom::X] << " " << point[Geom::Y] << " " << rx << " " << ry << " " << angle << " "
        << (clockwise ? 1 : 0) << " " << (large ? 1 : 0);
}

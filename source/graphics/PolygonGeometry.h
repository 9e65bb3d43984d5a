#pragma once
// Boolean operations, area, union area and intersection over union of simple polygons. A polygon
// is the vertices of one closed contour, each {x, y}, the closing edge implied.
#include "vxgeom_export.h"

#include <vector>

namespace gpc {

using Polygon = std::vector<std::vector<double>>;

enum Operation { Difference = 0, Intersection = 1, ExclusiveOr = 2, Union = 3 };

// result: the first contour of subject <operation> clip (any operation value but 0, 1 and 2 is
// the union). -1 with an empty result for a polygon of fewer than three vertices. draw shows the
// subject, the clip and every result contour as a debug picture.
VXGEOM_EXPORT int clip(Operation operation, Polygon& subject, Polygon& clip, Polygon& result, bool draw);
// Area of the intersection over area of the union; 0 when the union is smaller than the tools'
// tolerance. Both areas count every contour of the result, holes subtracted.
VXGEOM_EXPORT int calculateIOU(Polygon& a, Polygon& b, double& ratio);
// Area of the union of a and b, every contour counted, holes subtracted.
VXGEOM_EXPORT int calculateUnionArea(Polygon& a, Polygon& b, double& area);
// Subject blue, clip green, result red on a white 1000 x 1000 canvas (x and y times 500).
VXGEOM_EXPORT int drawGPCPictures(const Polygon& subject, const Polygon& clip, const Polygon& result);

} // namespace gpc

// The enclosed area of the polygon, whatever its orientation.
VXGEOM_EXPORT int calculateArea(const gpc::Polygon& polygon, double& area);

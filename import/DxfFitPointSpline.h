#pragma once
// The cubic through a DXF spline's fit points, as CAD programs make it when a file holds no
// control points: global interpolation over chord-length parameters with its ends' tangents
// fixed, either as stated or estimated from the five points around each end.
#include <QPointF>
#include <QVector>

class WkNurbsCurve;

namespace dxffitpointspline {

// Sets curve to the cubic through the points (repeated points counted once). A null tangent
// is estimated, both then, as a stated one only counts in pairs. False, curve left as it was,
// for fewer than two distinct points or a system that cannot be solved.
bool interpolate(const QVector<QPointF>& fitPoints, const QPointF& startTangent, const QPointF& endTangent,
                 WkNurbsCurve* curve);

} // namespace dxffitpointspline

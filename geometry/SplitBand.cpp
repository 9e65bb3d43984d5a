/*
 * Widens a drawn line into a thin closed band with Clipper and subtracts that band from an outline
 * with the boolean operation on lib2geom paths. The band is made first and can then be passed to
 * the cut for several outlines. Lines that are not finite or reach too far are turned away before
 * the conversion to integers.
 */
#include "geometry/SplitBand.h"

#include "geometry/ClipperPaths.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/PathBoolOp.h"

#include <clipper.hpp>

#include <cmath>

namespace splitband_detail {

// Half the width of the band, in Clipper units (0.002 mm).
constexpr double kBandHalfWidth = 2;
// Relative to the half width: a mitred corner may reach 2 x 2 = 4 units from the line before it is
// squared off.
constexpr double kBandMiterLimit = 2.0;
constexpr double kBandArcTolerance = 0.25;
// Lines reaching beyond this (mm) do not survive Clipper's integer scaling.
constexpr double kClipperReach = 2.0e6;

bool fitsClipper(const QPainterPath& line)
{
    // The control points enclose the curves, so this rectangle covers the whole line.
    const QRectF r = line.controlPointRect();
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) &&
           std::isfinite(r.bottom()) && std::fabs(r.left()) < kClipperReach && std::fabs(r.right()) < kClipperReach &&
           std::fabs(r.top()) < kClipperReach && std::fabs(r.bottom()) < kClipperReach;
}

} // namespace splitband_detail

QPainterPath splitBandAround(const QPainterPath& line)
{
    using namespace splitband_detail;
    if (!fitsClipper(line))
        return {};
    ClipperLib::ClipperOffset offset(kBandMiterLimit, kBandArcTolerance);
    // The square open ends carry the band past both end points, so a line ending exactly on an
    // outline still cuts through it.
    offset.AddPath(toClipperPath(line), ClipperLib::jtMiter, ClipperLib::etOpenSquare);
    ClipperLib::Paths bands;
    offset.Execute(bands, kBandHalfWidth);
    return bands.empty() ? QPainterPath() : fromClipperPath(bands.front(), true);
}

QList<QPainterPath> cutAlongBand(const QPainterPath& outline, const QPainterPath& band)
{
    const Geom::PathVector rest = pathBoolOp(painterPathToPathVector(band), painterPathToPathVector(outline), 2, 0, 0);
    QList<QPainterPath> pieces;
    for (const QPainterPath& piece : pathVectorToPainterPaths(rest))
        pieces.append(piece);
    return pieces;
}

// Loading lib2geom paths into the command list (optionally with cut positions) and converting back.
#include "geometry/boolean/Path.h"

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/exception.h>
#include <2geom/pathvector.h>
#include <2geom/sbasis-to-bezier.h>
#include <glib.h>

#include <cmath>
#include <iostream>
#include <typeinfo>

namespace path_geom_conversion_detail {

// lib2geom's line-segment test for Bezier curves: every inner control point lies within 1e-6 of its
// projection on the line through the end points (or of the end point when the ends coincide).
bool bezierIsStraight(Geom::BezierCurve const& curve)
{
    Geom::Point const a = curve.controlPoint(0);
    Geom::Point const b = curve.controlPoint(curve.order());
    Geom::Point const d = b - a;
    double const len2 = Geom::dot(d, d);
    for (unsigned i = 1; i < curve.order(); i++) {
        Geom::Point const p = curve.controlPoint(i);
        // When both ends coincide there is no line to project on, so the distance is taken from
        // the end point itself.
        Geom::Point projected = a;
        if (len2 > 0) {
            // The factor is not clamped to 0..1: the test is against the whole line, not just the
            // part between the ends.
            projected = a + d * (Geom::dot(p - a, d) / len2);
        }
        if (Geom::distance(p, projected) > 1e-6) {
            return false;
        }
    }
    return true;
}

// Curves [0, n) of a path as the engine reads them: a closed path adds its closing segment unless degenerate.
std::size_t loadedCurveCount(Geom::Path const& path)
{
    // size_closed counts the closing segment and size_open does not. Skipping a degenerate one
    // avoids a zero-length line before the close command.
    return path.closed() && !path.closingSegment().isDegenerate() ? path.size_closed() : path.size_open();
}

} // namespace path_geom_conversion_detail

void Path::AddCurve(Geom::Curve const& curve)
{
    using path_geom_conversion_detail::bezierIsStraight;
    // Most curves are plain line segments: their exact type is cheaper to test than a cast.
    if (typeid(curve) == typeid(Geom::LineSegment)) {
        AppendLineTo(curve.finalPoint());
        return;
    }
    // Catches subclasses that fail the exact type test, such as the closing segment of a lib2geom
    // path.
    if (auto const* line = dynamic_cast<Geom::LineSegment const*>(&curve)) {
        AppendLineTo(line->finalPoint());
        return;
    }
    if (auto const* cubic = dynamic_cast<Geom::CubicBezier const*>(&curve)) {
        if (bezierIsStraight(*cubic)) {
            AppendLineTo(cubic->finalPoint());
            return;
        }
        Geom::Point const p0 = (*cubic)[0], p1 = (*cubic)[1], p2 = (*cubic)[2], p3 = (*cubic)[3];
        // A Bezier's end derivatives are three times its outer control legs. With p0 = (0, 0) and
        // p1 = (1, 2) the start tangent is (3, 6); ToPathVector divides by 3 to get the control
        // point back.
        AppendCubicTo(p3, 3 * (p1 - p0), 3 * (p3 - p2));
        return;
    }
    if (auto const* arc = dynamic_cast<Geom::EllipticalArc const*>(&curve)) {
        double const theta = arc->rotationAngle().radians0();
        // Maps the angle from 0..360 degrees to the range from -180 up to, but not including, 180:
        // 90 stays 90 and 270 becomes -90.
        double const degrees = theta < M_PI ? theta / M_PI * 180 : (theta - 2 * M_PI) / M_PI * 180;
        // The sweep flag is stored inverted as clockwise, and ToPathVector inverts it again.
        AppendArcTo(arc->finalPoint(), arc->ray(Geom::X), arc->ray(Geom::Y), degrees, arc->largeArc(), !arc->sweep());
        return;
    }
    // Anything else goes through its cubic approximation.
    Geom::Path const approximation = Geom::path_from_sbasis(curve.toSBasis(), 0.1, true);
    // The approximation consists of cubics, so the nested calls end in the cubic branch or, for
    // straight ones, in a line.
    for (std::size_t i = 0; i < approximation.size_open(); i++) {
        AddCurve(approximation[i]);
    }
}

void Path::LoadPath(Geom::Path const& path, Geom::Affine const& transform, bool doTransformation, bool append)
{
    // Trace lines end without a flush: a flush a line dominated the conversion of large paths.
    std::cout << "LoadPath" << '\n';
    // The vector loaders reset once and then pass append as true; otherwise each path would wipe
    // out the one before it.
    if (!append) {
        SetBackData(false);
        Reset();
    }
    if (path.empty()) {
        return;
    }
    // The transform is applied before the curves are counted, because whether the closing segment
    // is degenerate depends on the final coordinates. With doTransformation false the transform is
    // ignored.
    Geom::Path const source = doTransformation ? path * transform : path;
    AppendMoveTo(source.initialPoint());
    std::size_t const n = path_geom_conversion_detail::loadedCurveCount(source);
    for (std::size_t i = 0; i < n; i++) {
        AddCurve(source[i]);
    }
    if (source.closed()) {
        AppendClose();
    }
}

void Path::LoadPathVector(Geom::PathVector const& paths)
{
    SetBackData(false);
    Reset();
    for (Geom::Path const& p : paths) {
        LoadPath(p, Geom::identity(), false, true);
    }
}

void Path::LoadPathVectorTransformed(Geom::PathVector const& paths, Geom::Affine const& transform,
                                     bool doTransformation)
{
    SetBackData(false);
    Reset();
    for (Geom::Path const& p : paths) {
        LoadPath(p, transform, doTransformation, true);
    }
}

void Path::LoadPathVectorWithCuts(Geom::PathVector const& paths, std::vector<Geom::PathVectorTime> const& crossings)
{
    SetBackData(false);
    Reset();
    if (cutPositions.capacity() < crossings.size()) {
        cutPositions.reserve(crossings.size());
    }
    // One cursor moves forward through the crossings, so they must be sorted by path and then by
    // curve, in the order of loading. An entry that matches no loaded curve stops the cursor, and
    // the entries after it are not read.
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < paths.size(); i++) {
        Geom::Path const& path = paths[i];
        if (path.empty()) {
            // i still counts an empty path, so the path_index values of later crossings keep
            // matching.
            continue;
        }
        AppendMoveTo(path.initialPoint());
        std::size_t const n = path_geom_conversion_detail::loadedCurveCount(path);
        for (std::size_t j = 0; j < n; j++) {
            AddCurve(path[j]);
            while (cursor < crossings.size() && crossings[cursor].path_index == i &&
                   crossings[cursor].curve_index == j) {
                // The cut is stored against the command just added. If the move is command 0 and
                // the first curve adds command 1, a crossing on curve 0 at t = 0.5 becomes piece
                // 1, t = 0.5.
                cutPositions.push_back({int(commands.size()) - 1, crossings[cursor].t});
                cursor++;
            }
        }
        if (path.closed()) {
            AppendClose();
        }
    }
}

Geom::PathVector Path::ToPathVector() const
{
    Geom::PathVector result;
    // Points into result, whose push_back may move the stored paths, so it is taken anew after
    // each push.
    Geom::Path* current = nullptr;
    Geom::Point last(0, 0);
    // Commands before any move (only possible through inserts) start a path at the origin.
    auto open = [&]() -> Geom::Path& {
        if (!current) {
            result.push_back(Geom::Path(last));
            current = &result.back();
        }
        return *current;
    };
    for (PathDescr const* d : commands) {
        int const kind = d->getType();
        std::cout << "c->getType():" << kind << '\n';
        // The try block sits inside the loop so that an exception costs one command and not the
        // whole conversion. Drawing commands update last after the append, so a dropped one leaves
        // it at the last accepted point.
        try {
            switch (kind) {
            case PathDescrKind::moveTo:
                last = static_cast<PathDescrMoveTo const*>(d)->point;
                result.push_back(Geom::Path(last));
                current = &result.back();
                break;
            case PathDescrKind::lineTo: {
                Geom::Point const p = static_cast<PathDescrLineTo const*>(d)->point;
                open().appendNew<Geom::LineSegment>(p);
                last = p;
                break;
            }
            case PathDescrKind::cubicTo: {
                auto const* c = static_cast<PathDescrCubicTo const*>(d);
                // Undoes the factor 3 of AddCurve: from (0, 0) with start tangent (3, 6) the first
                // control point is (1, 2).
                Geom::Point const c1 = last + c->startTangent / 3;
                Geom::Point const c2 = c->point - c->endTangent / 3;
                // The subtraction from 415 affects the trace text alone; the curve below uses the
                // unchanged coordinates.
                std::cout << "pathChangecub:lastP=" << last[Geom::X] << "," << 415 - last[Geom::Y] << '\n';
                std::cout << "pathChangecub:jiedian1=" << c1[Geom::X] << "," << 415 - c1[Geom::Y] << '\n';
                std::cout << "pathChangecub:jiedian2=" << c2[Geom::X] << "," << 415 - c2[Geom::Y] << '\n';
                std::cout << "pathChangecub:p=" << c->point[Geom::X] << "," << 415 - c->point[Geom::Y] << '\n';
                open().appendNew<Geom::CubicBezier>(c1, c2, c->point);
                last = c->point;
                break;
            }
            case PathDescrKind::arcTo: {
                auto const* a = static_cast<PathDescrArcTo const*>(d);
                double rotation = std::fmod(a->angle / 180 * M_PI, 2 * M_PI);
                // fmod keeps the sign of its first argument, so -90 degrees gives -pi/2 here and
                // is raised to 3 pi/2.
                if (rotation < 0) {
                    rotation += 2 * M_PI;
                }
                open().appendNew<Geom::EllipticalArc>(a->rx, a->ry, rotation, a->large, !a->clockwise, a->point);
                last = a->point;
                break;
            }
            case PathDescrKind::close:
                open().close(true);
                break;
            // Forced points have no counterpart in a lib2geom path and leave it unchanged.
            default:
                break;
            }
        } catch (Geom::Exception const& e) {
            // Non-finite coordinates cannot be stitched into a lib2geom path: drop that command.
            g_log(nullptr, G_LOG_LEVEL_WARNING, "ToPathVector: command of kind %d dropped: %s", kind, e.what());
        }
    }
    return result;
}

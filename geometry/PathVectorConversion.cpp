/*
 * Converts painter paths to lib2geom path vectors and back, and offers a cheap overlap test.
 * Inward, the elements are replayed in order onto a path builder that writes finished subpaths
 * straight into the result. Outward, one helper rebuilds a lib2geom path curve by curve; both
 * outward functions use it and differ in merging the pieces or keeping them apart.
 */
#include "geometry/PathVectorConversion.h"

#include <2geom/bezier-curve.h>
#include <2geom/path-sink.h>

namespace path_vector_conversion_detail {

Geom::Point toGeom(QPointF const& p)
{
    return Geom::Point(p.x(), p.y());
}

QPointF toQt(Geom::Point const& p)
{
    return QPointF(p[Geom::X], p[Geom::Y]);
}

QPainterPath piece(Geom::Path const& path)
{
    QPainterPath out;
    for (Geom::Curve const& curve : path) {
        auto const* bezier = dynamic_cast<Geom::BezierCurve const*>(&curve);
        if (!bezier) {
            continue; // elliptical arcs and other curves have no painter-path element
        }
        // The start point is needed once: later curves continue from where the last one ended.
        if (out.elementCount() == 0) {
            out.moveTo(toQt(bezier->controlPoint(0)));
        }
        if (bezier->size() == 2) {
            out.lineTo(toQt(bezier->controlPoint(1)));
        } else if (bezier->size() == 3) {
            // A quadratic has no fourth control point: its exact cubic keeps the shape.
            Geom::Point const p0 = bezier->controlPoint(0), p1 = bezier->controlPoint(1);
            Geom::Point const p2 = bezier->controlPoint(2);
            // Each inner control point lies two thirds of the way from an end to p1. With x values
            // 0, 3 and 6 the cubic gets 0, 2, 4 and 6.
            out.cubicTo(toQt(p0 + (p1 - p0) * (2.0 / 3)), toQt(p2 + (p1 - p2) * (2.0 / 3)), toQt(p2));
        } else {
            out.cubicTo(toQt(bezier->controlPoint(1)), toQt(bezier->controlPoint(2)), toQt(bezier->controlPoint(3)));
        }
    }
    return out;
}

// lib2geom's builder, except that a finished subpath is let go instead of cleared: clearing a path
// whose curves the result now shares copies every curve first, only to delete the copies.
class SharingPathBuilder : public Geom::PathBuilder
{
public:
    explicit SharingPathBuilder(Geom::PathVector& out)
        : Geom::PathBuilder(out)
    {
    }
    void flush() override
    {
        // Without an open subpath there is nothing to hand over, so a repeated flush adds no empty
        // path.
        if (_in_path) {
            _in_path = false;
            *_out++ = _path;
            _path = Geom::Path();
        }
    }
};

} // namespace path_vector_conversion_detail

Geom::PathVector painterPathToPathVector(QPainterPath const& path)
{
    using path_vector_conversion_detail::toGeom;
    Geom::PathVector result;
    path_vector_conversion_detail::SharingPathBuilder builder(result);
    for (int i = 0; i < path.elementCount(); i++) {
        QPainterPath::Element const e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            builder.moveTo(toGeom(e));
            break;
        case QPainterPath::LineToElement:
            builder.lineTo(toGeom(e));
            break;
        case QPainterPath::CurveToElement:
            // A curve takes three elements: this one is the first control point, the next two are
            // the second control point and the end. One cut short by the end of the path is
            // dropped.
            if (i + 2 < path.elementCount()) {
                builder.curveTo(toGeom(e), toGeom(path.elementAt(i + 1)), toGeom(path.elementAt(i + 2)));
            }
            // Passes over the two data elements: a curve at index 1 reads 2 and 3, and the loop
            // goes on at 4.
            i += 2;
            break;
        default:
            break;
        }
    }
    // The builder holds the last subpath until it is flushed, so without this it would be missing
    // from the result.
    builder.flush();
    return result;
}

QPainterPath pathVectorToPainterPath(Geom::PathVector const& paths)
{
    QPainterPath result;
    for (Geom::Path const& p : paths) {
        result.addPath(path_vector_conversion_detail::piece(p));
    }
    return result;
}

std::vector<QPainterPath> pathVectorToPainterPaths(Geom::PathVector const& paths)
{
    std::vector<QPainterPath> result;
    result.reserve(paths.size());
    // A path without Bézier curves still gives an empty entry, so indices match those of the
    // input.
    for (Geom::Path const& p : paths) {
        result.push_back(path_vector_conversion_detail::piece(p));
    }
    return result;
}

bool pathsTouch(QPainterPath const& a, QPainterPath const& b)
{
    QRectF const ra = a.boundingRect();
    QRectF const rb = b.boundingRect();
    // Each path is tested against the other's bounding rectangle, not its outline. A small square
    // in the notch of an L therefore counts as touching, even with a gap between them.
    return a.intersects(rb) || b.intersects(ra) || a.contains(rb.topLeft()) || b.contains(ra.topLeft());
}

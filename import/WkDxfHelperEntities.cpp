// The entity callbacks of the DXF import: each entity becomes one painter path in drawing
// coordinates, which goes to a block record or to the open or closed sink.
#include "geometry/PathFlatten.h"
#include "geometry/PathUtils.h"
#include "import/DxfEntityMath.h"
#include "import/DxfFitPointSpline.h"
#include "import/DxfInputCheck.h"
#include "import/WkDxfHelper.h"
#include "import/WkDxfHelper_p.h"

#include <QFont>
#include <QFontMetrics>
#include <QtDebug>
#include <algorithm>
#include <cmath>

namespace wkdxfentities {

constexpr double kRadToDeg = 57.29577951308232;

// Degrees brought into [0, 360).
double normalizedDegrees(double a)
{
    const double r = std::fmod(a, 360.0);
    return r < 0 ? r + 360.0 : r;
}

void appendBezierSpans(const WkNurbsCurve& curve, QPainterPath& path, QPointF& start)
{
    WkNurbsCurve bezier = curve;
    if (!bezier.makePiecewiseBezier()) {
        qWarning() << "DXF import: a spline whose knots do not rise is left out";
        return;
    }
    const int degree = bezier.degree();
    QVector<QPointF> seg;
    bool begun = false;
    for (int m = 0; m <= bezier.cvCount() - bezier.order(); ++m) {
        if (!bezier.convertSpanToBezier(m, seg))
            continue;
        if (!begun) {
            start = seg.first();
            path.moveTo(start);
            begun = true;
        }
        const int k = seg.size();
        if (k > 4 && k == bezier.order()) {
            for (const QPointF& p : sampleBezier(seg))
                path.lineTo(p);
            path.lineTo(seg[degree]);
        } else if (k == 4 && degree == 3) {
            path.cubicTo(seg[1], seg[2], seg[3]);
        } else if (k == 3 && degree == 2) {
            path.quadTo(seg[1], seg[2]);
        } else if (k == 2 && degree == 1) {
            path.lineTo(seg[1]);
        } else {
            qWarning() << "DXF import: invalid Bezier segment" << seg;
        }
    }
}

// Samples of the quotient of the curve of weighted points by the curve of their weights.
void appendRationalSpans(const WkNurbsCurve& weighted, const WkNurbsCurve& weights, QPainterPath& path,
                         QPointF& start)
{
    if (!weighted.isValid() || !weights.isValid()) {
        qWarning() << "DXF import: a spline whose knots do not rise is left out";
        return;
    }
    // As many points a span as the sampled Bezier pieces of high degrees have.
    constexpr int kSamples = 100;
    const int d = weighted.degree();
    bool begun = false;
    for (int m = 0; m <= weighted.cvCount() - weighted.order(); ++m) {
        const double a = weighted.knot(m + d - 1);
        const double b = weighted.knot(m + d);
        if (!(a < b))
            continue;
        for (int j = begun ? 1 : 0; j <= kSamples; ++j) {
            const double t = j == kSamples ? b : a + (b - a) * j / kSamples;
            const QPointF point = weighted.pointInSpan(m, t) / weights.pointInSpan(m, t).x();
            if (!begun) {
                start = point;
                path.moveTo(point);
                begun = true;
            } else {
                path.lineTo(point);
            }
        }
    }
}

} // namespace wkdxfentities

bool WkDxfHelper::seenFromBelow()
{
    return getExtrusion()->getDirection()[2] == -1.0;
}

QTransform WkDxfHelper::objectTransform()
{
    return objectToWorld(getExtrusion()->getDirection(), getExtrusion()->getElevation());
}

// The ends of a piece are its path's first point and current position, which are the points
// at 0 and 100 per cent of its length without measuring it (Qt measures curves by subdividing
// them, which takes minutes for the enormous arcs a broken file can describe). An entity that
// draws nothing, such as an arc of radius 0, makes no piece.
void WkDxfHelper::deliver(const QPainterPath& path, bool open)
{
    if (!d->error.isEmpty() || path.isEmpty())
        return;
    if (!d->currentBlock.isEmpty()) {
        const int block = findBlock(d->currentBlock);
        if (block >= 0) {
            d->elementCount += path.elementCount();
            d->blocks[block].append(path, resolvedColor(), open ? 1 : 0);
        }
        return;
    }
    if (open)
        addOpenPath(d->newOpenPiece(path, currentColor()));
    else
        addClosedPath(path);
}

void WkDxfHelper::addLine(const DL_LineData& data)
{
    // Started at its first end, the path of a line holds room for its two points alone instead of
    // the sixteen a new path reserves: a drawing may have tens of thousands. A point Qt refuses
    // to move to is left to it.
    const QPointF start(data.x1, data.y1);
    QPainterPath path;
    if (isPathCoordinate(start.x()) && isPathCoordinate(start.y())) {
        path = QPainterPath(start);
        path.reserve(2);
    } else {
        path.moveTo(start);
    }
    path.lineTo(data.x2, data.y2);
    deliver(path, true);
}

void WkDxfHelper::addArc(const DL_ArcData& data)
{
    const double cx = data.cx, cy = data.cy, r = data.radius;
    double a1 = data.angle1, a2 = data.angle2;
    QPainterPath path;
    if (r < 2000) {
        path.moveTo(pointOnCircle(cx, cy, a1, r));
        appendEllipticArc(path, QPointF(cx, cy), r, r, a1, counterClockwiseSweep(a1, a2));
    } else {
        // A large arc as a line string with a point every half degree; angles far outside one
        // turn are brought into it first, which keeps the number of points bounded.
        if (std::abs(a2 - a1) > 720) {
            a1 = wkdxfentities::normalizedDegrees(a1);
            a2 = wkdxfentities::normalizedDegrees(a2);
        }
        path.moveTo(pointOnCircle(cx, cy, a1, r));
        const double stop = a2 > a1 ? a2 : a2 + 360;
        for (double a = a1 + 0.5; a < stop; a += 0.5)
            path.lineTo(pointOnCircle(cx, cy, a, r));
        path.lineTo(pointOnCircle(cx, cy, a2, r));
    }
    deliver(objectTransform().map(path), true);
}

void WkDxfHelper::addCircle(const DL_CircleData& data)
{
    QPainterPath path;
    path.addEllipse(QPointF(data.cx, data.cy), data.radius, data.radius);
    deliver(objectTransform().map(path), false);
}

void WkDxfHelper::addEllipse(const DL_EllipseData& data)
{
    const double a = std::hypot(data.mx, data.my);
    const double b = a * data.ratio;
    const double rotation = angleDegrees(data.mx, data.my);
    // Centre and axis are world points, but the parameter turns about the extrusion: seen from
    // below it runs clockwise, as the parameter's negative does from above.
    const double turn = seenFromBelow() ? -1.0 : 1.0;
    const double s = data.angle1 * wkdxfentities::kRadToDeg;
    const double e = data.angle2 * wkdxfentities::kRadToDeg;
    const double sRad = turn * data.angle1;
    QPainterPath path;
    path.moveTo(data.cx + a * std::cos(sRad), data.cy + b * std::sin(sRad));
    appendEllipticArc(path, QPointF(data.cx, data.cy), a, b, turn * s, turn * counterClockwiseSweep(s, e));
    deliver(rotatePathAround(path, rotation, QPointF(data.cx, data.cy)), false);
}

void WkDxfHelper::addPolyline(const DL_PolylineData& data)
{
    d->vertices.clear();
    d->polylineClosed = (data.flags & 1) != 0;
    d->polylineAttributes = attributes;
    const double* direction = getExtrusion()->getDirection();
    std::copy(direction, direction + 3, d->polylineExtrusion);
}

void WkDxfHelper::addVertex(const DL_VertexData& data)
{
    d->vertices.append({data.x, data.y, data.z, data.bulge});
}

void WkDxfHelper::addSpline(const DL_SplineData& data)
{
    d->splineDegree = int(std::min<unsigned>(data.degree, 1000000u));
    d->splinePeriodic = (data.flags & 2) != 0;
    d->splineStartTangent = QPointF(data.tangentStartX, data.tangentStartY);
    d->splineEndTangent = QPointF(data.tangentEndX, data.tangentEndY);
}

void WkDxfHelper::addControlPoint(const DL_ControlPointData& data)
{
    d->controlPoints.append(QPointF(data.x, data.y));
    d->weights.append(data.w);
}

void WkDxfHelper::addFitPoint(const DL_FitPointData& data)
{
    d->fitPoints.append(QPointF(data.x, data.y));
}

void WkDxfHelper::addKnot(const DL_KnotData& data)
{
    d->knots.append(data.k);
}

void WkDxfHelper::clearCollections()
{
    d->vertices.clear();
    d->controlPoints.clear();
    d->weights.clear();
    d->knots.clear();
    d->fitPoints.clear();
}

void WkDxfHelper::appendPolyline(QPainterPath& path, QPointF& start)
{
    // A closed polyline comes back to its first vertex.
    const QVector<WkDxfVertex>& v = d->vertices;
    const int n = v.size();
    const int count = d->polylineClosed ? n + 1 : n;
    start = QPointF(v[0].x, v[0].y);
    path.moveTo(start);
    for (int i = 1; i < count; ++i) {
        const WkDxfVertex& p = v[i - 1];
        const WkDxfVertex& next = v[i == n ? 0 : i];
        const QPointF q(next.x, next.y);
        if (std::abs(p.bulge) > d->bulgeThreshold) {
            const WkDxfArc arc = bulgeToArc(QPointF(p.x, p.y), q, p.bulge);
            const double sweep = counterClockwiseSweep(arc.startAngle, arc.endAngle);
            const QPointF centre(arc.cx, arc.cy);
            if (p.bulge < 0)
                appendEllipticArc(path, centre, arc.radius, arc.radius, arc.endAngle, -sweep);
            else
                appendEllipticArc(path, centre, arc.radius, arc.radius, arc.startAngle, sweep);
            // The arc ends on the vertex itself, not on its recomputation from the centre.
            path.setElementPositionAt(path.elementCount() - 1, q.x(), q.y());
        } else {
            path.lineTo(q);
        }
    }
}

void WkDxfHelper::appendSpline(QPainterPath& path, QPointF& start, bool& failed)
{
    WkNurbsCurve& curve = d->curve;
    // Without control points a spline is the cubic through its fit points.
    if (d->controlPoints.isEmpty()) {
        if (!dxffitpointspline::interpolate(d->fitPoints, d->splineStartTangent, d->splineEndTangent, &curve)) {
            qWarning() << "DXF import: a spline through" << d->fitPoints.size() << "fit points is left out";
            failed = true;
            return;
        }
        wkdxfentities::appendBezierSpans(curve, path, start);
        return;
    }
    const int n = d->controlPoints.size();
    const int degree = d->splineDegree;
    const int order = degree + 1;
    if (n < order) {
        qWarning("not enough control points: %d", n);
        failed = true;
        return;
    }
    if (degree < 1 || degree > DxfInputCheck::kMaxSplineDegree) {
        qWarning() << "DXF import: a spline of degree" << degree << "is left out (degrees 1 to"
                   << DxfInputCheck::kMaxSplineDegree << "are read)";
        failed = true;
        return;
    }
    if (d->fitPoints.isEmpty()) {
        d->splinePeriodic = false;
    } else if (d->splinePeriodic && d->fitPoints.first() == d->fitPoints.last()) {
        d->fitPoints.removeLast();
    } else {
        d->splinePeriodic = false;
    }
    if (d->knots.size() > 1) {
        d->knots.removeFirst();
        d->knots.removeLast();
    }
    // The curve of the given points over the spline's knots.
    auto build = [this, n, degree, order](WkNurbsCurve& built, const QVector<QPointF>& points) {
        if (d->splinePeriodic && d->fitPoints.isEmpty()) {
            built.createPeriodicUniform(order, points, 1.0);
            return;
        }
        built.create(order, n);
        for (int i = 0; i < n; ++i)
            built.setCV(i, points[i]);
        if (d->knots.isEmpty() || d->knots.size() != degree + n - 1) {
            built.makeClampedUniformKnotVector(1.0);
        } else {
            for (int i = 0; i < d->knots.size(); ++i) {
                if (!built.setKnot(i, d->knots[i]))
                    qDebug() << "DXF import: spline knot" << i << "refused";
            }
        }
    };
    // A rational spline is the quotient of the curve of its weighted points by that of its
    // weights, which Bezier pieces cannot draw: it is sampled instead.
    const bool weighted = d->weights.size() == n && std::any_of(d->weights.begin(), d->weights.end(), [](double w) {
                              return w != 1.0;
                          }) && std::all_of(d->weights.begin(), d->weights.end(), [](double w) {
                              return w > 0 && std::isfinite(w);
                          });
    if (weighted) {
        QVector<QPointF> numerators(n), weights(n);
        for (int i = 0; i < n; ++i) {
            numerators[i] = d->controlPoints[i] * d->weights[i];
            weights[i] = QPointF(d->weights[i], 0);
        }
        WkNurbsCurve weightCurve;
        build(curve, numerators);
        build(weightCurve, weights);
        wkdxfentities::appendRationalSpans(curve, weightCurve, path, start);
        return;
    }
    build(curve, d->controlPoints);
    wkdxfentities::appendBezierSpans(curve, path, start);
}

void WkDxfHelper::endEntity()
{
    QPainterPath path;
    QPointF start(0, 0);
    const bool polyline = !d->vertices.isEmpty();
    if (polyline) {
        // An old-style polyline keeps the colour, layer and extrusion of its POLYLINE entity.
        setAttributes(d->polylineAttributes);
        setExtrusion(d->polylineExtrusion[0], d->polylineExtrusion[1], d->polylineExtrusion[2],
                     getExtrusion()->getElevation());
        appendPolyline(path, start);
    }
    if (!d->controlPoints.isEmpty() || !d->fitPoints.isEmpty()) {
        bool failed = false;
        appendSpline(path, start, failed);
        if (failed) {
            clearCollections();
            return;
        }
    }
    clearCollections();
    // Entities that collect nothing (hatches, images, leaders) end here too: they make no
    // shape and no layer.
    if (path.elementCount() < 2)
        return;
    // Polylines lie in their object coordinate system; spline points are world points.
    if (polyline) {
        path = objectTransform().map(path);
        start = path.elementAt(0);
    }
    deliver(path, !pointsCoincide(start, path.currentPosition()));
}

void WkDxfHelper::addText(const DL_TextData& data)
{
    QFont font(DxfInputCheck::decodeText(data.style), -1, -1, false);
    if (font.family().isEmpty())
        font.setFamily(QStringLiteral("Microsoft JhengHei"));
    QPainterPath path;
    path.addText(QPointF(data.ipx, data.ipy), font, DxfInputCheck::decodeText(data.text));
    const QRectF bounds = path.boundingRect();
    if (path.isEmpty() || bounds.height() <= 0)
        return;
    const QFontMetrics metrics(font);
    const double dy = (data.height - metrics.height()) / 2 + metrics.ascent();
    const double s = data.height / bounds.height();
    if (data.angle != 0)
        path = rotatePathAboutCenter(path, -data.angle * wkdxfentities::kRadToDeg);
    path = mirrorPathAboutCenter(path, 2);
    path = translatePath(path, QPointF(0, dy));
    path = scalePathAboutCenter(path, s, s);
    deliver(objectTransform().map(path), false);
}

void WkDxfHelper::addMText(const DL_MTextData& data)
{
    QString raw = DxfInputCheck::decodeText(data.text);
    if (raw.size() > kMaxMTextFormatLength) {
        qWarning() << "DXF import: an MTEXT of" << raw.size() << "characters is cut to" << kMaxMTextFormatLength;
        raw.truncate(kMaxMTextFormatLength);
    }
    const WkDxfTextFormat format = parseMTextFormat(raw);
    const QFont font(format.family, 1, format.bold ? 75 : 50, format.italic);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, format.text);
    const QRectF bounds = path.boundingRect();
    if (path.isEmpty() || bounds.height() <= 0)
        return;
    // Upright at its height, y up, then its attachment point (1 to 9: top, middle and bottom
    // rows of left, centre and right; top left where the file states none) on the insertion
    // point, turned about it.
    const double s = data.height / bounds.height();
    const QRectF box = QTransform::fromScale(s, -s).mapRect(bounds);
    const int attachment = data.attachmentPoint >= 1 && data.attachmentPoint <= 9 ? data.attachmentPoint - 1 : 0;
    const double column = (attachment % 3) / 2.0;
    const double row = (attachment / 3) / 2.0;
    const QPointF anchor(box.left() + column * box.width(), box.bottom() - row * box.height());
    const QTransform placement = QTransform::fromScale(s, -s) * QTransform::fromTranslate(-anchor.x(), -anchor.y())
        * QTransform().rotate(data.angle * wkdxfentities::kRadToDeg) * QTransform::fromTranslate(data.ipx, data.ipy);
    deliver(placement.map(path), false);
}

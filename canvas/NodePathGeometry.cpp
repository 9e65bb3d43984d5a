/*
 * Answers geometric questions about painter paths for node editing and paints the node markers and
 * handle lines. Paths are read by element index, where a cubic takes three elements in a row, so
 * the loops step over its data elements. The smooth handles come from turnAngleAtNode, whose
 * result tells the side of the turn, and rotatePointAround, which swings both handles by half of
 * it. No state is kept between calls: results are returned, except that the index walk adds to the
 * caller's set and the drawing functions leave their pen, brush and render hints on the painter.
 */
#include "canvas/NodePathGeometry.h"

#include <QColor>
#include <QDebug>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nodepathgeometry_detail {

QVector2D vec(const QPointF& p)
{
    return QVector2D(p);
}

// Finite handles where a neighbour coincides with the node and no direction exists: the handle
// on that side sits on the node, the other keeps the direction to its neighbour.
QList<QPointF> handlesWithoutTurn(const QPointF& node, const QPointF& vIn, const QPointF& vOut)
{
    return {node + vIn / 3, node + vOut / 3};
}

} // namespace nodepathgeometry_detail

int segmentIndexAtPoint(const QPointF& point, const QPainterPath& path, double zoomFactor)
{
    // A stroke of width w reaches w / 2 to each side. Each width is tried on the whole path before
    // the next, so a near segment wins over an earlier but farther one: a point 0.4 from the
    // second segment and 2 from the first hits the second at width 1, while width 6 alone would
    // give the first.
    const QList<double> widths = zoomFactor > 30 ? QList<double>{0.1} : QList<double>{1, 2, 3, 4, 5, 6};
    const int count = path.elementCount();
    for (double width : widths) {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        for (int i = 1; i < count; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            QPainterPath segment;
            // The element before i is the segment's start, also after a cubic, because i then
            // stands on that cubic's end point.
            segment.moveTo(path.elementAt(i - 1));
            if (e.isLineTo()) {
                segment.lineTo(e);
            } else if (e.isCurveTo() && i + 2 < count) {
                segment.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                // Moves on to the cubic's end point, which is the index returned: a cubic in
                // elements 1 to 3 reports 3.
                i += 2;
            } else {
                continue;
            }
            if (stroker.createStroke(segment).contains(point)) {
                qDebug() << "END VALUE I::" << i;
                return i;
            }
        }
    }
    return -1;
}

double nearestPercentOnPath(const QPainterPath& path, const QPointF& point)
{
    float best = 999999;
    double result = 0;
    for (double t = 0; t <= 1; t += 0.01) {
        const float d = QVector2D(path.pointAtPercent(t) - point).length();
        // The strict comparison keeps the first of equally near samples, so on a closed path a tie
        // between start and end goes to the start. Samples at 999999 or farther leave the result
        // at 0.
        if (d < best) {
            best = d;
            result = t;
        }
    }
    return result;
}

QList<QPainterPath> splitCubicPath(const QPainterPath& path, double t)
{
    using nodepathgeometry_detail::vec;
    // Only a move followed by one cubic passes; callers must be ready for the empty list.
    if (path.elementCount() < 4 || path.elementCount() > 4 || !path.elementAt(1).isCurveTo())
        return {};
    const QVector2D p0 = vec(path.elementAt(0));
    const QVector2D p1 = vec(path.elementAt(1));
    const QVector2D p2 = vec(path.elementAt(2));
    const QVector2D p3 = vec(path.elementAt(3));
    const float s = static_cast<float>(t);
    const float u = 1.0f - s;
    // De Casteljau's construction: each level interpolates the one before at s. For (0,0), (0,30),
    // (30,30), (30,0) and t = 0.5 the first level is (0,15), (15,30), (30,15), the second
    // (7.5,22.5), (22.5,22.5), and the halves meet at (15,22.5).
    const QVector2D p01 = u * p0 + s * p1;
    const QVector2D p12 = u * p1 + s * p2;
    const QVector2D p23 = u * p2 + s * p3;
    const QVector2D p012 = u * p01 + s * p12;
    const QVector2D p123 = u * p12 + s * p23;
    // For curves Qt maps the percentage to the curve parameter, so this point agrees with the
    // construction above. Both halves use the same m and therefore join without a gap.
    const QPointF m = path.pointAtPercent(t);

    QPainterPath first;
    first.moveTo(path.elementAt(0));
    first.cubicTo(p01.toPointF(), p012.toPointF(), m);
    QPainterPath second;
    second.moveTo(m);
    second.cubicTo(p123.toPointF(), p23.toPointF(), path.elementAt(3));
    return {first, second};
}

QPointF nearestPointOnPath(const QPointF& point, const QPainterPath& path)
{
    if (path.isEmpty())
        return point;
    // Curves become short straight edges here, so the point found on a curve is as exact as this
    // flattening.
    const QPolygonF polygon = path.toFillPolygon(QTransform());
    const QVector2D q(point);
    const float limit = std::numeric_limits<float>::max();
    float best = limit;
    QVector2D bestPoint;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        const QVector2D a(polygon[i]);
        const QVector2D b(polygon[i + 1]);
        const QVector2D v = b - a;
        const QVector2D dir = v.normalized();
        // The signed distance of q's projection along the edge from a. For a = (0,0), b = (10,0)
        // and q = (12,5) it is 12, and 100 < 144 picks b; for q = (4,5) it is 4 and gives (4,0).
        // An edge of length 0 has a null direction and yields a.
        const float proj = QVector2D::dotProduct(dir, q - a);
        QVector2D candidate;
        if (proj < 0)
            candidate = a;
        else if (v.lengthSquared() < proj * proj)
            candidate = b;
        else
            candidate = a + dir * proj;
        const float d = (candidate - q).lengthSquared();
        if (d < best) {
            best = d;
            bestPoint = candidate;
        }
    }
    // best is still at the limit when there was no edge to measure; the query point then comes
    // back unchanged.
    return best >= limit ? point : bestPoint.toPointF();
}

void collectDeletedNodeIndexes(QSet<int>& indexes, const QPainterPath& path, int start)
{
    qDebug() << "****indexSet" << indexes;
    const int last = path.elementCount() - 1;
    // Indexes already held are passed over, by 3 from a curve's data element and by 1 otherwise:
    // with cubics ending at 3 and 6, start 3 and the set {3}, index 6 is added. At most one index
    // is added per call, and none when the walk leaves the path.
    for (int k = start; k >= 0 && k <= last;) {
        const bool curveData = path.elementAt(k).type == QPainterPath::CurveToDataElement;
        if (curveData)
            qDebug() << "CurveToDataElement";
        if (!indexes.contains(k)) {
            indexes.insert(k);
            return;
        }
        k += curveData ? 3 : 1;
    }
}

double turnAngleAtNode(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    const QPointF w1 = b - a;
    const QPointF w2 = d - c;
    // Both vectors must have a length, as their product divides below; smoothNodeHandles returns
    // before this call when either side is 0.
    const double lengths = std::hypot(w1.x(), w1.y()) * std::hypot(w2.x(), w2.y());
    // Keep acos within its domain where rounding pushes the cosine just past +-1.
    const double cosine = std::clamp(QPointF::dotProduct(w1, w2) / lengths, -1.0, 1.0);
    const double theta = std::acos(cosine);
    const float cross = static_cast<float>(w1.x() * w2.y() - w1.y() * w2.x());
    // A positive cross product gives a result above pi, otherwise it lies between 0 and pi. Going
    // straight on gives pi, turning back gives 0; from (1,0) to (0,1) gives 3 pi / 2, to (0,-1) pi
    // / 2.
    return cross > 0 ? 2 * M_PI - theta : M_PI - theta;
}

QPointF rotatePointAround(const QPointF& point, const QPointF& centre, double angle)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return {centre.x() + dx * std::cos(angle) - dy * std::sin(angle),
            centre.y() + dx * std::sin(angle) + dy * std::cos(angle)};
}

QList<QPointF> smoothNodeHandles(const QLineF& lineIn, const QLineF& lineOut, int mode)
{
    const QPointF previous = lineIn.p1();
    const QPointF node = lineIn.p2();
    const QPointF next = lineOut.p2();
    if (lineIn == lineOut)
        return {node, node};
    QPointF vIn = previous - node;
    QPointF vOut = next - node;
    const double lenIn = std::hypot(vIn.x(), vIn.y());
    const double lenOut = std::hypot(vOut.x(), vOut.y());
    // The longer side is cut to the shorter: lengths 30 and 12 both become 12, which puts the
    // handles 4 from the node. Zero lengths are left out because the ratio would collapse the
    // other side too.
    if (mode == Symmetry && lenIn > 0 && lenOut > 0) {
        if (lenOut > lenIn)
            vOut *= lenIn / lenOut;
        else
            vIn *= lenOut / lenIn;
    }
    if (lenIn == 0 || lenOut == 0)
        return nodepathgeometry_detail::handlesWithoutTurn(node, vIn, vOut);
    const double c = turnAngleAtNode(previous, node, node, next);
    // Both cases come to half the turn, signed by its side. For previous (-1,0), node (0,0) and
    // next (0,1), c is 3 pi / 2 and rotIn pi / 4; turning the other handle by -rotIn puts the two
    // on one straight line through the node.
    const double rotIn = c <= M_PI ? -(M_PI / 2 - c / 2) : M_PI - c / 2;
    return {rotatePointAround(node + vIn / 3, node, rotIn), rotatePointAround(node + vOut / 3, node, -rotIn)};
}

void drawControlLines(QPainter* painter, const QList<QLineF>& lines)
{
    painter->setPen(QPen(QColor(QStringLiteral("#C00000")), 1));
    painter->setBrush(Qt::NoBrush);
    for (const QLineF& line : lines)
        painter->drawLine(line);
}

void drawRoundNodeMarkers(QPainter* painter, const QList<QPointF>& points)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    // Each marker is finished before the next, so where two overlap the later one covers the
    // earlier. The white disc leaves a black ring 2.5 wide.
    for (const QPointF& p : points) {
        painter->setBrush(QColor(QStringLiteral("#000000")));
        painter->drawEllipse(p, 6, 6);
        painter->setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter->drawEllipse(p, 3.5, 3.5);
    }
}

void drawSquareNodeMarkers(QPainter* painter, const QList<QPointF>& points)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    for (const QPointF& p : points) {
        painter->setBrush(QColor(QStringLiteral("#000000")));
        painter->drawRect(QRectF(p.x() - 6, p.y() - 6, 12, 12));
        painter->setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter->drawRect(QRectF(p.x() - 3.5, p.y() - 3.5, 7, 7));
    }
}

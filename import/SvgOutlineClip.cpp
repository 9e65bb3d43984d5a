#include "import/SvgOutlineClip.h"

#include <QLineF>
#include <QPolygonF>
#include <QVector>

#include <algorithm>

namespace svgoutlineclip {

QVector<QLineF> edgesOf(const QPainterPath& area)
{
    QVector<QLineF> edges;
    for (const QPolygonF& polygon : area.toSubpathPolygons()) {
        for (int i = 0; i + 1 < polygon.size(); ++i)
            edges.append(QLineF(polygon[i], polygon[i + 1]));
        if (polygon.size() > 2 && polygon.first() != polygon.last())
            edges.append(QLineF(polygon.last(), polygon.first()));
    }
    return edges;
}

} // namespace svgoutlineclip

QPainterPath SvgOutlineClip::flattened(const QPainterPath& path)
{
    // Qt flattens to half a unit of the coordinates it is given.
    constexpr qreal kScale = 100;
    QPainterPath out;
    out.setFillRule(path.fillRule());
    const QTransform down = QTransform::fromScale(1 / kScale, 1 / kScale);
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(kScale, kScale)))
        out.addPolygon(down.map(polygon));
    return out;
}

QPainterPath SvgOutlineClip::linesInside(const QPainterPath& path, const QPainterPath& area)
{
    const QVector<QLineF> edges = svgoutlineclip::edgesOf(area);
    const QRectF bounds = area.boundingRect();
    QPainterPath out;
    for (const QPolygonF& line : path.toSubpathPolygons()) {
        bool drawing = false;
        for (int i = 0; i + 1 < line.size(); ++i) {
            const QLineF segment(line[i], line[i + 1]);
            QVector<qreal> cuts{0, 1};
            const QRectF reach = QRectF(segment.p1(), segment.p2()).normalized();
            if (reach.intersects(bounds) || reach.width() == 0 || reach.height() == 0) {
                for (const QLineF& edge : edges) {
                    QPointF at;
                    if (segment.intersects(edge, &at) != QLineF::BoundedIntersection)
                        continue;
                    const QPointF d = segment.p2() - segment.p1();
                    const qreal length2 = QPointF::dotProduct(d, d);
                    if (length2 > 0)
                        cuts.append(std::clamp(QPointF::dotProduct(at - segment.p1(), d) / length2, qreal(0), qreal(1)));
                }
            }
            std::sort(cuts.begin(), cuts.end());
            for (int k = 0; k + 1 < cuts.size(); ++k) {
                if (cuts[k + 1] - cuts[k] <= 1e-12)
                    continue;
                if (!area.contains(segment.pointAt((cuts[k] + cuts[k + 1]) / 2))) {
                    drawing = false;
                    continue;
                }
                if (!drawing)
                    out.moveTo(segment.pointAt(cuts[k]));
                out.lineTo(segment.pointAt(cuts[k + 1]));
                drawing = true;
            }
        }
    }
    return out;
}

QList<WkSvgRecord> SvgOutlineClip::clipped(const WkSvgRecord& record, const QPainterPath& area)
{
    switch (record.kind) {
    case WkSvgRecord::Text:
        return area.contains(record.position) ? QList<WkSvgRecord>{record} : QList<WkSvgRecord>{};
    case WkSvgRecord::Image:
        return area.intersects(record.rect) ? QList<WkSvgRecord>{record} : QList<WkSvgRecord>{};
    case WkSvgRecord::Outline:
        break;
    }
    bool invertible = false;
    const QTransform toLocal = record.transform.inverted(&invertible);
    if (!invertible)
        return {};
    // Cut in device coordinates (millimetres), where the flattening's tolerance holds.
    const QPainterPath device = flattened(record.transform.map(record.path));
    QList<WkSvgRecord> out;
    if (record.fill.style() != Qt::NoBrush) {
        WkSvgRecord filled = record;
        filled.stroke = QPen(Qt::NoPen);
        filled.path = toLocal.map(device.intersected(area));
        if (!filled.path.isEmpty())
            out.append(filled);
    }
    if (record.stroke.style() != Qt::NoPen) {
        WkSvgRecord stroked = record;
        stroked.fill = QBrush(Qt::NoBrush);
        stroked.path = toLocal.map(linesInside(device, area));
        if (stroked.path.elementCount() >= 2)
            out.append(stroked);
    }
    return out;
}

/*
 * Cuts one record to an area and returns what is left as new records. Texts and images are kept or
 * dropped whole; outlines are mapped to device coordinates, flattened, cut and mapped back, so the
 * results keep the record's own transform. Fill and stroke are cut apart and come out as separate
 * records, the fill first.
 */
#include "import/SvgOutlineClip.h"

#include "geometry/ClipperPaths.h"

#include <QPolygonF>

QPainterPath SvgOutlineClip::flattened(const QPainterPath& path)
{
    // Qt flattens to half a unit of the coordinates it is given.
    constexpr qreal kScale = 100;
    QPainterPath out;
    out.setFillRule(path.fillRule());
    const QTransform down = QTransform::fromScale(1 / kScale, 1 / kScale);
    // Enlarging by 100 before flattening and shrinking afterwards turns the half unit into 0.005.
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(kScale, kScale)))
        out.addPolygon(down.map(polygon));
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
    // Without an inverse there is no way back to the record's own coordinates, so nothing remains.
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
        stroked.path = toLocal.map(linesInsideArea(device, flattened(area)).value_or(QPainterPath()));
        // A line takes at least a move and one more element.
        if (stroked.path.elementCount() >= 2)
            out.append(stroked);
    }
    return out;
}

/*
 * Builds a drawing tool's outline from the vector between its two points, with the first point as
 * local origin. Polygons take their vertices from regularPolygonPoints; the lock line is laid out
 * along +x at its full length and then turned to the direction of the vector.
 */
#include "canvas/ToolPath.h"

#include "geometry/PathUtils.h"

#include <QLineF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace toolpath_detail {

// A tab is 5 wide at its base, from 2.5 to 7.5, and 10 wide at its top, so it overhangs by 2.5 on
// both sides.
constexpr double kTabStart = 2.5;
constexpr double kTabHeight = 5;
constexpr double kTabTop = 10;
constexpr double kPeriod = 15;

// The tab pattern along +x from the origin, length l.
QPainterPath lockPattern(double l)
{
    QPainterPath path;
    path.moveTo(0, 0);
    QPointF pos(0, 0);
    double r = l;
    while (r > 0) {
        if (r < kTabStart) {
            path.lineTo(pos + QPointF(r, 0));
            r = 0;
        } else if (r < kTabTop) {
            // A remainder from 2.5 up to 10 has no room for a whole tab, and the line ends on the
            // tab's top.
            path.lineTo(pos + QPointF(kTabStart, 0));
            path.lineTo(pos + QPointF(0, kTabHeight));
            path.lineTo(pos + QPointF(r, kTabHeight));
            r = 0;
        } else {
            const double s = std::min(r, kPeriod);
            path.lineTo(pos + QPointF(kTabStart, 0));
            path.lineTo(pos + QPointF(0, kTabHeight));
            path.lineTo(pos + QPointF(kTabTop, kTabHeight));
            path.lineTo(pos + QPointF(kTabTop - kTabStart, 0));
            path.lineTo(pos + QPointF(s, 0));
            r -= s;
            pos += QPointF(s, 0);
        }
    }
    return path;
}

} // namespace toolpath_detail

QPolygonF regularPolygonPoints(double x, double y, double w, double h, int n)
{
    QPolygonF points;
    // Only the size is tested: a negative width or height, from dragging left or up, still gives a
    // polygon.
    if (std::abs(w) <= 1e-12 || std::abs(h) <= 1e-12 || n <= 0)
        return points;
    const double step = 360.0 / n;
    // With y down, 90 degrees is the bottom. For n = 6 the vertices start at 120 and end at 60,
    // level with each other.
    const double start = n % 2 ? 90 : 90 + step / 2;
    constexpr double pi = 3.141592653589793;
    for (int i = 0; i < n; ++i) {
        const double theta = (start + i * step) * pi / 180;
        points << QPointF(x + w / 2 + (w / 2) * std::cos(theta), y + h / 2 + (h / 2) * std::sin(theta));
    }
    return points;
}

QPainterPath makeToolPath(const QString& type, const QPointF& a, const QPointF& b, int edges)
{
    const QPointF v = b - a;
    QPainterPath path;
    if (type == QLatin1String("Line")) {
        path.moveTo(0, 0);
        path.lineTo(v);
    } else if (type == QLatin1String("Rectangle")) {
        path.addRect(QRectF(QPointF(0, 0), QPointF(v)));
    } else if (type == QLatin1String("Ellipse")) {
        path.addEllipse(QRectF(QPointF(0, 0), QPointF(v)));
    } else if (type == QLatin1String("Polygon")) {
        const QPolygonF points = regularPolygonPoints(0, 0, v.x(), v.y(), edges);
        if (!points.isEmpty()) {
            path.addPolygon(points);
            // addPolygon leaves the outline open; this line closes it.
            path.lineTo(path.elementAt(0));
        }
    } else if (type == QLatin1String("Lock")) {
        const QPainterPath pattern = toolpath_detail::lockPattern(QLineF(a, b).length());
        path = QTransform().rotate(vectorAngleDegrees(v)).map(pattern);
    }
    return path;
}

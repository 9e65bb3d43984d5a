/*
 * Keeps a chain of cubic segments as a flat point list and derives the drawn paths from it.
 * genPath builds the curve in object coordinates, reduces straight segments to lines, and maps the
 * result through the shape's transform. Setting or reading points does not rebuild the outline, so
 * genPath has to be called after a change of points.
 */
#include "document/VgVector.h"

#include "document/JsonCodecs.h"
#include "document/VgLayer.h"
#include "geometry/PathFlatten.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtGlobal>

namespace vgvector_detail {

bool samePoint(const QPointF& a, const QPointF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

} // namespace vgvector_detail

VgVector::VgVector(QObject* parent)
    : VgShape(parent)
{
    type = QStringLiteral("Vector");
}

void VgVector::genPath()
{
    path = QPainterPath();
    const int n = points.size();
    if (n < 4)
        return;
    QPainterPath p;
    p.moveTo(points.at(0));
    // Segments share their anchors: 7 points make (7 - 1) / 3 = 2 segments, and with 8 or 9 the
    // leftover points are ignored.
    for (int k = 0; k < (n - 1) / 3; ++k)
        p.cubicTo(points.at(3 * k + 1), points.at(3 * k + 2), points.at(3 * k + 3));
    p = simplifyPath(p);
    // The rectangle is taken before the transform and mapped afterwards, so it turns with the
    // shape instead of staying parallel to the axes.
    boundingPath = transform.map(rectPath(p.boundingRect()));
    path = transform.map(p);
    subPaths = splitPathIntoSubpaths(path);
    updateSubPathAreas();
    if (layer)
        layer->setNeedUpdate(true);
}

QPainterPath VgVector::simplifyPath(const QPainterPath& p)
{
    QPainterPath r;
    const int n = p.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            r.moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            r.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i > 0 && i + 2 < n) {
            const QPointF s = p.elementAt(i - 1);
            const QPointF c1 = e;
            const QPointF c2 = p.elementAt(i + 1);
            const QPointF end = p.elementAt(i + 2);
            if (vgvector_detail::samePoint(c1, s) && vgvector_detail::samePoint(c2, end))
                r.lineTo(end);
            else
                r.cubicTo(c1, c2, end);
            // A cubic takes three path elements; the two after the first have been used here.
            i += 2;
        }
    }
    return r;
}

QJsonValue VgVector::toJson() const
{
    QJsonArray array;
    for (const QPointF& p : points)
        array.append(pointToJson(p));
    QJsonObject o;
    o.insert(QStringLiteral("shape"), VgShape::toJson());
    o.insert(QStringLiteral("points"), array);
    o.insert(QStringLiteral("isFinished"), isFinished);
    return o;
}

void VgVector::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    VgShape::fromJson(o.value(QStringLiteral("shape")));
    // The saved outline stays as read; the points are appended without rebuilding it.
    const QJsonArray array = o.value(QStringLiteral("points")).toArray();
    for (const QJsonValue& entry : array)
        points.append(pointFromJson(entry));
    isFinished = jsonToBool(o.value(QStringLiteral("isFinished")));
}

VgShape* VgVector::clone()
{
    auto* copy = new VgVector(parent());
    VgShape::clone(copy);
    // Points are copied but genPath is not called here, and the copy counts as finished even when
    // its source is not.
    copy->points = points;
    copy->isFinished = true;
    return copy;
}

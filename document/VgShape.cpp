#include "document/VgShape.h"

#include "document/JsonCodecs.h"
#include "document/VgLayer.h"
#include "geometry/PathFlatten.h"

#include <QDebug>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPainterPathStroker>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace vgshape_detail {

// The registry: every shape that exists, keyed by id, and whether it is still registered (a
// shape taken out keeps its id, so that a new shape never shares the id of a live one). One
// recursive mutex guards it because deleting a shape under the lock runs its destructor, which
// locks again.
struct LiveShapeRegistry
{
    struct Entry
    {
        VgShape* shape;
        bool registered;
    };
    QRecursiveMutex mutex;
    std::unordered_map<int, Entry> shapes;
    int registeredCount = 0;
    int nextShapeId = 0;
};

LiveShapeRegistry& registry()
{
    static LiveShapeRegistry instance;
    return instance;
}

// u and v are equal when |u - v| * 1e12 <= min(|u|, |v|): two zeros are equal, zero and any
// other value are not.
bool relativeEqual(double u, double v)
{
    return qFuzzyCompare(u, v);
}

} // namespace vgshape_detail

int VgShape::selectTolerance = 10;
double VgShape::pixelSize = 1.0;

double polygonArea(const QPolygonF& polygon)
{
    const int n = polygon.size();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = polygon.at(i);
        const QPointF& b = polygon.at((i + 1) % n);
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(sum) / 2;
}

VgShape::VgShape(QObject* parent)
{
    // Nothing listens for a shape coming to or leaving its canvas or group, and an import
    // re-parents tens of thousands: the events go unsent.
    d_ptr->sendChildEvents = false;
    setParent(parent);
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    while (r.shapes.count(r.nextShapeId))
        r.nextShapeId = r.nextShapeId == std::numeric_limits<int>::max() ? 0 : r.nextShapeId + 1;
    id = r.nextShapeId;
    r.nextShapeId = id == std::numeric_limits<int>::max() ? 0 : id + 1;
    r.shapes.emplace(id, vgshape_detail::LiveShapeRegistry::Entry{this, true});
    ++r.registeredCount;
}

VgShape::~VgShape()
{
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.shapes.find(id);
    if (it == r.shapes.end() || it->second.shape != this)
        return;
    if (it->second.registered)
        --r.registeredCount;
    r.shapes.erase(it);
}

void VgShape::ignoreShape()
{
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.shapes.find(id);
    if (it == r.shapes.end() || it->second.shape != this || !it->second.registered)
        return;
    it->second.registered = false;
    --r.registeredCount;
    qInfo().noquote() << QString::asprintf("Shape Ignore 0x%X %d/%d",
                                           static_cast<unsigned>(reinterpret_cast<quintptr>(this) & 0xFFFFFFFFu), id,
                                           r.registeredCount);
}

void VgShape::deleteUnparentedShapes()
{
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    QSet<VgShape*> unparented;
    for (const auto& entry : r.shapes) {
        if (entry.second.registered && !entry.second.shape->parent())
            unparented.insert(entry.second.shape);
    }
    for (VgShape* shape : qAsConst(unparented))
        delete shape;
    for (auto& entry : r.shapes)
        entry.second.registered = false;
    r.registeredCount = 0;
    r.nextShapeId = 0;
}

VgShape* VgShape::liveShape(int id)
{
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.shapes.find(id);
    return it == r.shapes.end() || !it->second.registered ? nullptr : it->second.shape;
}

int VgShape::liveShapeCount()
{
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    return r.registeredCount;
}

void VgShape::expectShapes(int count)
{
    auto& r = vgshape_detail::registry();
    QMutexLocker lock(&r.mutex);
    r.shapes.reserve(r.shapes.size() + size_t(std::max(count, 0)));
}

QPainterPath VgShape::rectPath(const QRectF& r)
{
    // Every shape keeps one of these. Started at the corner, the path holds room for the
    // rectangle's five points alone instead of the sixteen a new path reserves; a copy of one
    // such rectangle with its corners moved has them in one block without growing it.
    static const QPainterPath unit = [] {
        QPainterPath p{QPointF()};
        p.reserve(5);
        p.addRect(QRectF(0, 0, 1, 1));
        return p;
    }();
    if (r.isNull() || !isPathCoordinate(r.x()) || !isPathCoordinate(r.y()) || !isPathCoordinate(r.width())
        || !isPathCoordinate(r.height())) {
        QPainterPath p(r.topLeft());
        p.addRect(r); // draws nothing, as Qt leaves these out
        return p;
    }
    const double right = r.x() + r.width();
    const double bottom = r.y() + r.height();
    QPainterPath p = unit;
    p.setElementPositionAt(0, r.x(), r.y());
    p.setElementPositionAt(1, right, r.y());
    p.setElementPositionAt(2, right, bottom);
    p.setElementPositionAt(3, r.x(), bottom);
    p.setElementPositionAt(4, r.x(), r.y());
    return p;
}

void VgShape::setPath(const QPainterPath& p)
{
    path = transform.map(p);
    subPaths = splitPathIntoSubpaths(path);
    finishSetPath(boundingFrame(p));
}

void VgShape::setSubPath(const QPainterPath& p)
{
    setSubPath(p, boundingFrame(p));
}

void VgShape::setSubPath(const QPainterPath& p, const QPainterPath& frame)
{
    path = transform.map(p);
    // Mapping may bring points of the piece together; unmapped it stays one piece.
    subPaths = transform.isIdentity() ? QList<QPainterPath>{path} : splitPathIntoSubpaths(path);
    finishSetPath(frame);
}

void VgShape::finishSetPath(const QPainterPath& frame)
{
    updateSubPathAreas();
    boundingPath = transform.map(frame);
    if (layer)
        layer->setNeedUpdate(true);
}

void VgShape::transformTo(const QTransform& t)
{
    if (isLocked)
        return;
    transform = transform * t;
    // The sub-paths share the outline's data: let go of them first, so that a move shifts the
    // outline where it lies instead of copying it (a large import moves every shape once). The
    // list keeps its storage for the outline's pieces again.
    for (QPainterPath& piece : subPaths)
        piece = QPainterPath();
    if (t.type() <= QTransform::TxTranslate) {
        path.translate(t.dx(), t.dy());
        boundingPath.translate(t.dx(), t.dy());
    } else {
        path = t.map(path);
        boundingPath = t.map(boundingPath);
    }
    splitPathIntoSubpaths(path, subPaths);
    updateSubPathAreas();
}

QRectF VgShape::boundingRect()
{
    return path.boundingRect();
}

void VgShape::updateSubPathAreas()
{
    subPathAreas.clear();
    subPathAreasStale = true;
}

const QList<double>& VgShape::getSubPathAreas() const
{
    if (!subPathAreasStale)
        return subPathAreas;
    subPathAreasStale = false;
    subPathAreas.clear();
    for (const QPainterPath& s : qAsConst(subPaths)) {
        const int n = s.elementCount();
        double area = 0;
        if (n > 0) {
            const QPainterPath::Element a = s.elementAt(0);
            const QPainterPath::Element z = s.elementAt(n - 1);
            if (vgshape_detail::relativeEqual(a.x, z.x) && vgshape_detail::relativeEqual(a.y, z.y)) {
                const QList<QPolygonF> polygons = s.toSubpathPolygons();
                if (!polygons.isEmpty())
                    area = polygonArea(polygons.first());
            }
        }
        subPathAreas.append(area);
    }
    return subPathAreas;
}

QPainterPath VgShape::toleranceOutline(const QPainterPath& subPath)
{
    QPainterPathStroker stroker;
    stroker.setWidth(selectTolerance * pixelSize);
    return stroker.createStroke(subPath);
}

int VgShape::contains(const QPointF& point)
{
    const QList<double>& areas = getSubPathAreas();
    for (int i = 0; i < subPaths.size(); ++i) {
        const double area = i < areas.size() ? areas.at(i) : 0.0;
        const QPainterPath& s = subPaths.at(i);
        // NaN compares unequal to 0 and is treated like a closed outline.
        if (area != 0) {
            QPainterPath filled = s;
            filled.setFillRule(Qt::OddEvenFill);
            if (filled.contains(point))
                return i;
        } else if (toleranceOutline(s).contains(point)) {
            return i;
        }
    }
    return -1;
}

double VgShape::subPathArea(int index) const
{
    const QList<double>& areas = getSubPathAreas();
    if (index < 0 || index >= areas.size())
        return 0;
    const double area = areas.at(index);
    if (area != 0 || index >= subPaths.size())
        return area;
    const QList<QPolygonF> polygons = toleranceOutline(subPaths.at(index)).toSubpathPolygons();
    return polygons.isEmpty() ? 0.0 : polygonArea(polygons.first());
}

void VgShape::clone(VgShape* shape)
{
    if (!shape)
        return;
    shape->path = path;
    shape->boundingPath = boundingPath;
    shape->transform = transform;
    shape->layer = layer;
    shape->subLayer = subLayer;
    shape->cutOrder = cutOrder;
    shape->power = power;
    shape->isLocked = isLocked;
    shape->cornerRadius = cornerRadius;
    shape->edgesNum = edgesNum;
    shape->rect = rect;
    shape->type = type;
    shape->radius = radius;
    shape->setParent(parent());
}

bool VgShape::isGroup() const
{
    return type == QLatin1String("VgGroup");
}

bool VgShape::isGroupOrigin() const
{
    const QObject* owner = parent();
    return owner && owner->inherits("VgGroup");
}

void VgShape::setPointMod(int index, int mod)
{
    Q_UNUSED(index)
    Q_UNUSED(mod)
}

int VgShape::getPointMod(int index) const
{
    Q_UNUSED(index)
    return 0;
}

QJsonValue VgShape::toJson() const
{
    bool invertible = false;
    QTransform inverse = transform.inverted(&invertible);
    // A zero scale cannot be undone: the path is then written in work coordinates.
    if (!invertible)
        inverse = QTransform();
    QJsonObject o;
    o.insert(QStringLiteral("layerIndex"), layerIndex);
    o.insert(QStringLiteral("rect"), rectToJson(rect));
    o.insert(QStringLiteral("transform"), transformToJson(transform));
    o.insert(QStringLiteral("cutOrder"), cutOrder);
    o.insert(QStringLiteral("power"), power);
    o.insert(QStringLiteral("isLocked"), isLocked);
    o.insert(QStringLiteral("cornerRadius"), cornerRadius);
    o.insert(QStringLiteral("edgesNum"), edgesNum);
    o.insert(QStringLiteral("path"), pathToJson(inverse.map(path)));
    o.insert(QStringLiteral("type"), type);
    o.insert(QStringLiteral("radius"), radius);
    return o;
}

void VgShape::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    layerIndex = jsonToInt(o.value(QStringLiteral("layerIndex")));
    rect = rectFromJson(o.value(QStringLiteral("rect")));
    transform = transformFromJson(o.value(QStringLiteral("transform")));
    cutOrder = jsonToInt(o.value(QStringLiteral("cutOrder")));
    power = jsonToInt(o.value(QStringLiteral("power")));
    isLocked = jsonToBool(o.value(QStringLiteral("isLocked")));
    cornerRadius = jsonToInt(o.value(QStringLiteral("cornerRadius")));
    edgesNum = jsonToInt(o.value(QStringLiteral("edgesNum")));
    setPath(pathFromJson(o.value(QStringLiteral("path"))));
    type = jsonToString(o.value(QStringLiteral("type")));
    radius = jsonToInt(o.value(QStringLiteral("radius")));
}

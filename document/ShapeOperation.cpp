#include "geometry/ShapeOperation.h"

#include "app/LogPrefix.h"
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddAndDelShapesCommand.h"
#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathUtils.h"
#include "geometry/PathVectorConversion.h"
#include "geometry/boolean/PathBoolOp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMap>
#include <QtGlobal>

#include <clipper.hpp>

#include <cmath>
#include <functional>

namespace shapeoperation_detail {

// Half the width of the strip the split line is widened into, in Clipper units (0.002 mm).
constexpr double kBandHalfWidth = 2;
constexpr double kBandMiterLimit = 2.0;
constexpr double kBandArcTolerance = 0.25;
// Lines reaching beyond this (mm) do not survive Clipper's integer scaling.
constexpr double kClipperReach = 2.0e6;

VgApplication* application()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

bool onMixedLayer(const VgShape* s)
{
    return s->getLayer() && s->getLayer()->getIsMixed();
}

bool isImageOrText(const VgShape* s)
{
    return s->getType() == QLatin1String("Image") || s->getType() == QLatin1String("Text");
}

Custom* newOutline(VgLayer* layer, const QPainterPath& path, QObject* parent)
{
    auto* c = new Custom(parent);
    c->setLayer(layer);
    c->setPath(path);
    return c;
}

bool fitsClipper(const QPainterPath& line)
{
    const QRectF r = line.controlPointRect();
    return std::isfinite(r.left()) && std::isfinite(r.right()) && std::isfinite(r.top()) &&
           std::isfinite(r.bottom()) && std::fabs(r.left()) < kClipperReach && std::fabs(r.right()) < kClipperReach &&
           std::fabs(r.top()) < kClipperReach && std::fabs(r.bottom()) < kClipperReach;
}

} // namespace shapeoperation_detail

class ShapeOperationPrivate
{
public:
    double closeLimit = 1;
    ShapeOperation::SplitLineType splitLineType = ShapeOperation::Line;
    // State of one splitShapesByLine call.
    QList<VgShape*> workList;
    QList<VgShape*> addedShapes;
    QList<VgShape*> removedShapes;
    ClipperLib::Path splitBand;

    // The walk shared by closing and splitting: the selection in order, every group dissolved
    // into its members, which are appended to the walk. ownStep handles the outline shapes;
    // member is true for shapes that came out of a group. Groups alone go to the removed list
    // for their members: the group's removal takes its members out of the design, and its
    // restoration by undo brings them back in their order.
    static void walkSelection(WkProject* project, QList<VgShape*>& added, QList<VgShape*>& removed,
                              const std::function<void(VgShape*, bool)>& ownStep);
    // Member results of a group crossed by the band into addedShapes; true when a closed member
    // was cut. Nested groups are walked in place.
    bool splitGroupMembers(VgGroup* g);
    // The shape minus the band, one new outline per resulting path.
    void appendCutPieces(const QPainterPath& outline, VgShape* s);
    static void pushReplacement(const QList<VgShape*>& added, const QList<VgShape*>& removed);
};

void ShapeOperationPrivate::walkSelection(WkProject* project, QList<VgShape*>& added, QList<VgShape*>& removed,
                                          const std::function<void(VgShape*, bool)>& ownStep)
{
    QList<VgShape*> list = project->getSelectedShapes();
    const int n = list.size();
    int idx = -1;
    while (!list.isEmpty()) {
        ++idx;
        VgShape* s = list.takeFirst();
        const bool member = idx >= n;
        if (shapeoperation_detail::onMixedLayer(s) || shapeoperation_detail::isImageOrText(s)) {
            if (member)
                added.append(s);
        } else if (auto* group = s->isGroup() ? qobject_cast<VgGroup*>(s) : nullptr) {
            if (!member)
                removed.append(s);
            list.append(group->originShapes());
        } else {
            ownStep(s, member);
        }
    }
}

void ShapeOperationPrivate::appendCutPieces(const QPainterPath& outline, VgShape* s)
{
    const QPainterPath band = fromClipperPath(splitBand, true);
    const Geom::PathVector result =
        pathBoolOp(painterPathToPathVector(band), painterPathToPathVector(outline), 2, 0, 0);
    for (const QPainterPath& piece : pathVectorToPainterPaths(result))
        addedShapes.append(shapeoperation_detail::newOutline(s->getLayer(), piece, nullptr));
}

bool ShapeOperationPrivate::splitGroupMembers(VgGroup* g)
{
    using namespace shapeoperation_detail;
    bool cut = false;
    QList<VgShape*> kept;
    for (VgShape* m : qAsConst(g->originShapes())) {
        if (auto* nested = m->isGroup() ? qobject_cast<VgGroup*>(m) : nullptr) {
            if (splitGroupMembers(nested))
                cut = true;
            continue;
        }
        // The copy, not the member, becomes or shapes the result: the member stays with the
        // group that undo brings back.
        VgShape* c = m->clone();
        c->setParent(nullptr);
        if (isImageOrText(c) || c->getIsLocked() || onMixedLayer(c)) {
            kept.append(c);
            continue;
        }
        if (isPathClosed(c->getPath())) {
            appendCutPieces(VgCanvas::roundedShapePath(c), c);
            cut = true;
        } else {
            addedShapes.append(newOutline(c->getLayer(), c->getPath(), nullptr));
        }
        delete c;
    }
    addedShapes.append(kept);
    return cut;
}

void ShapeOperationPrivate::pushReplacement(const QList<VgShape*>& added, const QList<VgShape*>& removed)
{
    VgApplication* app = shapeoperation_detail::application();
    if (!app)
        return;
    app->addNewCommand(new VgAddAndDelShapesCommand(app->project(), added, removed));
    if (VgCanvas* canvas = app->getCanvas())
        canvas->update();
}

ShapeOperation::ShapeOperation(QObject* parent)
    : QObject(parent), d(std::make_unique<ShapeOperationPrivate>())
{
}

ShapeOperation::~ShapeOperation() = default;

double ShapeOperation::getCloseLimit() const
{
    return d->closeLimit;
}

void ShapeOperation::setCloseLimit(double value)
{
    if (qFuzzyCompare(d->closeLimit, value))
        return;
    d->closeLimit = value;
    emit closeLimitChanged();
}

ShapeOperation::SplitLineType ShapeOperation::getSplitLineType() const
{
    return d->splitLineType;
}

void ShapeOperation::setSplitLineType(SplitLineType value)
{
    if (d->splitLineType == value)
        return;
    d->splitLineType = value;
    emit splitLineTypeChanged();
}

void ShapeOperation::closeShapes()
{
    qDebug() << "closeShapes";
    VgApplication* app = shapeoperation_detail::application();
    if (!app)
        return;
    WkProject* project = app->project();
    QList<VgShape*> added;
    QList<VgShape*> removed;
    WkDxfPathItemMap items;
    ShapeOperationPrivate::walkSelection(project, added, removed, [&](VgShape* s, bool member) {
        const QPainterPath path = s->getPath();
        const QPointF start = path.pointAtPercent(0);
        const QPointF end = path.pointAtPercent(1);
        if (start == end) {
            if (member)
                added.append(s);
            return;
        }
        VgLayer* layer = s->getLayer();
        const QString key = layer ? layer->getName() : QString();
        const QColor colour = layer ? layer->getQColor() : QColor(Qt::black);
        items[key].append(new WkDxfPathItem{start, end, path, colour});
        if (!member)
            removed.append(s);
    });

    const WkDxfPathItemLists joined = closePathItems(items, d->closeLimit);
    bool layersAdded = false;
    for (const WkDxfPathItem* item : joined.first + joined.second) {
        VgLayer* target = nullptr;
        for (VgLayer* layer : qAsConst(project->layerList())) {
            if (layer->getColor().compare(item->colour.name(), Qt::CaseInsensitive) == 0 &&
                layer->getMode() != VgLayer::Image) {
                target = layer;
                break;
            }
        }
        if (!target) {
            target = project->newLayer(item->colour);
            project->layerList().append(target);
            layersAdded = true;
        }
        target->setNeedUpdate(true);
        added.append(shapeoperation_detail::newOutline(target, item->path, nullptr));
    }
    for (const QList<WkDxfPathItem*>& list : qAsConst(items))
        qDeleteAll(list);
    // The layer panel lists the layers closing made.
    if (layersAdded)
        app->layerModel()->itemReset();

    if (added.isEmpty())
        return;
    ShapeOperationPrivate::pushReplacement(added, removed);
}

void ShapeOperation::splitShapes()
{
    qDebug() << "splitShapes";
    VgApplication* app = shapeoperation_detail::application();
    if (!app)
        return;
    QList<VgShape*> added;
    QList<VgShape*> removed;
    ShapeOperationPrivate::walkSelection(app->project(), added, removed, [&](VgShape* s, bool member) {
        const QList<QPainterPath> pieces = splitPathIntoSegments(s->getPath());
        if (pieces.size() <= 1 && !member)
            return;
        for (const QPainterPath& piece : pieces)
            added.append(shapeoperation_detail::newOutline(s->getLayer(), piece, s->parent()));
        if (!member)
            removed.append(s);
    });
    if (added.isEmpty())
        return;
    ShapeOperationPrivate::pushReplacement(added, removed);
}

bool ShapeOperation::SplitGroup(VgGroup* g)
{
    qDebug() << "SplitGroup";
    // Only meaningful inside a split by line, which holds the band.
    if (!g || d->splitBand.empty())
        return false;
    const bool cut = d->splitGroupMembers(g);
    if (!cut)
        d->removedShapes.append(g);
    return cut;
}

void ShapeOperation::splitShapesByLine(const QPainterPath& line)
{
    using namespace shapeoperation_detail;
    VgApplication* app = application();
    if (app && fitsClipper(line)) {
        ClipperLib::ClipperOffset offset(kBandMiterLimit, kBandArcTolerance);
        offset.AddPath(toClipperPath(line), ClipperLib::jtMiter, ClipperLib::etOpenSquare);
        ClipperLib::Paths bands;
        offset.Execute(bands, kBandHalfWidth);
        if (!bands.empty())
            d->splitBand = bands.front();
    }
    if (!d->splitBand.empty()) {
        d->workList = app->project()->getShapes();
        while (!d->workList.isEmpty()) {
            VgShape* s = d->workList.takeFirst();
            if (onMixedLayer(s) || !s->getPath().intersects(line) || isImageOrText(s) || s->getIsLocked())
                continue;
            if (auto* group = s->isGroup() ? qobject_cast<VgGroup*>(s) : nullptr) {
                if (SplitGroup(group))
                    d->removedShapes.append(s);
                continue;
            }
            if (!isPathClosed(s->getPath()))
                continue;
            d->appendCutPieces(VgCanvas::roundedShapePath(s), s);
            d->removedShapes.append(s);
        }
        if (!d->addedShapes.isEmpty()) {
            qInfo().noquote() << VG_LOG_PREFIX << "addShapes::" << d->addedShapes.size();
            qInfo().noquote() << VG_LOG_PREFIX << "delShapes::" << d->removedShapes.size();
            ShapeOperationPrivate::pushReplacement(d->addedShapes, d->removedShapes);
        }
    }
    // Nothing of this call may reach the next one.
    d->splitBand.clear();
    d->workList.clear();
    d->addedShapes.clear();
    d->removedShapes.clear();
}

/*
 * Replaces shapes of a project with new outlines: open paths joined, outlines broken into
 * segments, or closed shapes cut by a band around a line. Each operation gathers a list of shapes
 * to add and one to remove and pushes both as a single command, so one undo step covers the
 * replacement. Closing and splitting walk the selection through a shared helper, while the cut by
 * line goes through the project's shapes and keeps its band and lists in the private object for
 * that one call. Project and undo stack must be set first, or the operations change nothing; the
 * layer model is optional.
 */
#include "document/ShapeOperation.h"

#include "app/shell/LogPrefix.h"
#include "document/Custom.h"
#include "document/ShapeOutline.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "document/commands/VgAddAndDelShapesCommand.h"
#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"
#include "geometry/PathUtils.h"
#include "geometry/SplitBand.h"

#include <QDebug>
#include <QMap>
#include <QPointer>
#include <QUndoStack>
#include <QtGlobal>

#include <functional>

namespace shapeoperation_detail {

// A shape without a layer counts as not mixed.
bool onMixedLayer(const VgShape* s)
{
    return s->getLayer() && s->getLayer()->getIsMixed();
}

bool isImageOrText(const VgShape* s)
{
    return s->getType() == QLatin1String("Image") || s->getType() == QLatin1String("Text");
}

// Carries over just layer and path, no other setting of the source shape. With a null parent no
// QObject owns the result, so the caller has to pass it on.
Custom* newOutline(VgLayer* layer, const QPainterPath& path, QObject* parent)
{
    auto* c = new Custom(parent);
    c->setLayer(layer);
    c->setPath(path);
    return c;
}

} // namespace shapeoperation_detail

class ShapeOperationPrivate
{
public:
    explicit ShapeOperationPrivate(ShapeOperation* owner)
        : q(owner)
    {
    }

    ShapeOperation* q;
    // These pointers become null when their object is destroyed, and canEdit then stops the
    // operations.
    QPointer<WkProject> project;
    QPointer<QUndoStack> undoStack;
    QPointer<VgLayerModel> layerModel;
    // The limit handed to closePathItems when open paths are joined.
    double closeLimit = 1;
    ShapeOperation::SplitLineType splitLineType = ShapeOperation::Line;
    // State of one splitShapesByLine call.
    QList<VgShape*> workList;
    QList<VgShape*> addedShapes;
    QList<VgShape*> removedShapes;
    // Set only while splitShapesByLine runs; SplitGroup takes an empty band as a sign that no such
    // call is under way.
    QPainterPath splitBand;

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
    void pushReplacement(const QList<VgShape*>& added, const QList<VgShape*>& removed);
    bool canEdit() const { return project && undoStack; }
};

// Sorts the shapes into three cases: mixed-layer, image and text shapes pass unchanged, groups are
// opened, and the rest goes to ownStep, which fills the lists itself.
void ShapeOperationPrivate::walkSelection(WkProject* project, QList<VgShape*>& added, QList<VgShape*>& removed,
                                          const std::function<void(VgShape*, bool)>& ownStep)
{
    QList<VgShape*> list = project->getSelectedShapes();
    const int n = list.size();
    int idx = -1;
    while (!list.isEmpty()) {
        ++idx;
        VgShape* s = list.takeFirst();
        // Members are appended behind the n selected shapes, so the position tells them apart.
        // With A, G, B selected and G holding x and y, n is 3 and x and y come at 3 and 4.
        const bool member = idx >= n;
        if (shapeoperation_detail::onMixedLayer(s) || shapeoperation_detail::isImageOrText(s)) {
            // A member has to be added again because its group is being removed; a shape selected
            // by itself simply stays in the design.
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
    for (const QPainterPath& piece : cutAlongBand(outline, splitBand))
        addedShapes.append(shapeoperation_detail::newOutline(s->getLayer(), piece, nullptr));
}

bool ShapeOperationPrivate::splitGroupMembers(VgGroup* g)
{
    using namespace shapeoperation_detail;
    bool cut = false;
    QList<VgShape*> kept;
    for (VgShape* m : qAsConst(g->originShapes())) {
        if (auto* nested = m->isGroup() ? qobject_cast<VgGroup*>(m) : nullptr) {
            // A nested group adds its results to the same list and only passes its cut flag up.
            if (splitGroupMembers(nested))
                cut = true;
            continue;
        }
        // The copy, not the member, becomes or shapes the result: the member stays with the
        // group that undo brings back.
        VgShape* c = m->clone();
        // Detached, so that no parent destroys the copy while it is in use here.
        c->setParent(nullptr);
        // These members are not cut, but they need a copy in the result because their group goes.
        if (isImageOrText(c) || c->getIsLocked() || onMixedLayer(c)) {
            kept.append(c);
            continue;
        }
        // A closed member sets the flag without a test of whether the band meets it. Its corners
        // go through roundedOutline, as for shapes outside groups.
        if (isPathClosed(c->getPath())) {
            appendCutPieces(roundedOutline(c), c);
            cut = true;
        } else {
            addedShapes.append(newOutline(c->getLayer(), c->getPath(), nullptr));
        }
        // The copy only served as a source of layer and path. Copies in kept skip this line, as
        // they are part of the result.
        delete c;
    }
    // The unchanged copies follow this group's outlines in the list of added shapes.
    addedShapes.append(kept);
    return cut;
}

// QUndoStack::push takes ownership of the command and runs its redo at once, so the design has
// already changed when the signal goes out.
void ShapeOperationPrivate::pushReplacement(const QList<VgShape*>& added, const QList<VgShape*>& removed)
{
    undoStack->push(new VgAddAndDelShapesCommand(project, added, removed));
    emit q->shapesReplaced();
}

ShapeOperation::ShapeOperation(QObject* parent)
    : QObject(parent), d(std::make_unique<ShapeOperationPrivate>(this))
{
}

ShapeOperation::~ShapeOperation() = default;

void ShapeOperation::setProject(WkProject* project)
{
    d->project = project;
}

void ShapeOperation::setUndoStack(QUndoStack* stack)
{
    d->undoStack = stack;
}

void ShapeOperation::setLayerModel(VgLayerModel* model)
{
    d->layerModel = model;
}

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

// Collects the open outlines of the selection per layer name, has them joined within the close
// limit and replaces them with the results.
void ShapeOperation::closeShapes()
{
    qDebug() << "closeShapes";
    if (!d->canEdit())
        return;
    WkProject* project = d->project;
    QList<VgShape*> added;
    QList<VgShape*> removed;
    WkDxfPathItemMap items;
    ShapeOperationPrivate::walkSelection(project, added, removed, [&](VgShape* s, bool member) {
        const QPainterPath path = s->getPath();
        const QPointF start = path.pointAtPercent(0);
        const QPointF end = path.pointAtPercent(1);
        // The outline is already closed. Selected by itself it stays; as a member it is added back
        // unchanged, since its group is removed.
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
    // Counted before the loop, because outlineLayerFor may create layers.
    const int layerCount = project->layerList().size();
    // The target layer is looked up by the item's colour, not by the layer name the items were
    // collected under.
    for (const WkDxfPathItem* item : joined.first + joined.second)
        added.append(shapeoperation_detail::newOutline(project->outlineLayerFor(item->colour), item->path, nullptr));
    const bool layersAdded = project->layerList().size() != layerCount;
    // The items made in the walk are freed only after the loop above has read the joined lists.
    for (const QList<WkDxfPathItem*>& list : qAsConst(items))
        qDeleteAll(list);
    // The layer panel lists the layers closing made.
    if (layersAdded && d->layerModel)
        d->layerModel->itemReset();

    if (added.isEmpty())
        return;
    d->pushReplacement(added, removed);
}

// Replaces each outline of the selection with one outline per segment, on the layer it came from.
void ShapeOperation::splitShapes()
{
    qDebug() << "splitShapes";
    if (!d->canEdit())
        return;
    QList<VgShape*> added;
    QList<VgShape*> removed;
    ShapeOperationPrivate::walkSelection(d->project, added, removed, [&](VgShape* s, bool member) {
        const QList<QPainterPath> pieces = splitPathIntoSegments(s->getPath());
        // An outline of a single segment has nothing to split and stays. A member goes on even
        // then, or it would vanish with its group.
        if (pieces.size() <= 1 && !member)
            return;
        for (const QPainterPath& piece : pieces)
            added.append(shapeoperation_detail::newOutline(s->getLayer(), piece, s->parent()));
        if (!member)
            removed.append(s);
    });
    if (added.isEmpty())
        return;
    d->pushReplacement(added, removed);
}

// Puts the replacements of the group's members into addedShapes and tells whether a closed member
// was found.
bool ShapeOperation::SplitGroup(VgGroup* g)
{
    qDebug() << "SplitGroup";
    // Only meaningful inside a split by line, which holds the band.
    if (!g || d->splitBand.isEmpty())
        return false;
    const bool cut = d->splitGroupMembers(g);
    // The group has to go in both cases, because its replacements are already listed. Without a
    // cut it is listed here, and with a cut by splitShapesByLine, so it appears once.
    if (!cut)
        d->removedShapes.append(g);
    return cut;
}

void ShapeOperation::splitShapesByLine(const QPainterPath& line)
{
    using namespace shapeoperation_detail;
    // Without a project or undo stack the band stays empty, and the call goes straight to the
    // clearing at the end.
    if (d->canEdit())
        d->splitBand = splitBandAround(line);
    if (!d->splitBand.isEmpty()) {
        d->workList = d->project->getShapes();
        while (!d->workList.isEmpty()) {
            VgShape* s = d->workList.takeFirst();
            // The line itself selects the shapes, while the wider band does the cutting. This also
            // skips a locked group as a whole.
            if (onMixedLayer(s) || !s->getPath().intersects(line) || isImageOrText(s) || s->getIsLocked())
                continue;
            if (auto* group = s->isGroup() ? qobject_cast<VgGroup*>(s) : nullptr) {
                if (SplitGroup(group))
                    d->removedShapes.append(s);
                continue;
            }
            // Outside groups an open outline stays as it is, even where the line crosses it.
            if (!isPathClosed(s->getPath()))
                continue;
            d->appendCutPieces(roundedOutline(s), s);
            d->removedShapes.append(s);
        }
        // With nothing to add no command is pushed, so shapes already noted for removal stay in
        // the design.
        if (!d->addedShapes.isEmpty()) {
            qInfo().noquote() << VG_LOG_PREFIX << "addShapes::" << d->addedShapes.size();
            qInfo().noquote() << VG_LOG_PREFIX << "delShapes::" << d->removedShapes.size();
            d->pushReplacement(d->addedShapes, d->removedShapes);
        }
    }
    // Nothing of this call may reach the next one.
    d->splitBand = QPainterPath();
    // Clearing the lists drops the pointers without deleting the shapes, which the pushed command
    // still uses.
    d->workList.clear();
    d->addedShapes.clear();
    d->removedShapes.clear();
}

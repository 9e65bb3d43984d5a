/*
 * Edits the nodes of one shape's path on an overlay above the canvas. Entering binds the shape and
 * turns input on; updateNodes() then derives the node and handle lists that paint() draws, and
 * leaving clears them again. Nodes, handles and selection are all element indexes into the
 * QPainterPath, where a cubic takes three elements: first handle, second handle, end point. The
 * lists are not refreshed by themselves, so updateNodes() has to follow a change of path or
 * selection.
 */
#include "canvas/VgEditNode.h"

#include "canvas/NodePathGeometry.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgEditNodeCommand.h"
#include "canvas/VgEditNodeEnterCommand.h"
#include "canvas/VgEditNodeExitCommand.h"
#include "canvas/VgEditNodePrivate.h"
#include "document/VgGroup.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QUndoStack>

bool VgEditNodePrivate::isCurveEnd(const QPainterPath& path, int index)
{
    // Both handle and end point can be data elements, but only the end point has another data
    // element before it. In a move followed by one cubic, index 3 is the end and index 2 a handle.
    return index >= 3 && index < path.elementCount()
           && path.elementAt(index).type == QPainterPath::CurveToDataElement
           && path.elementAt(index - 1).type == QPainterPath::CurveToDataElement;
}

bool VgEditNodePrivate::isControlPoint(const QPainterPath& path, int index)
{
    if (index < 0 || index >= path.elementCount())
        return false;
    return path.elementAt(index).isCurveTo() || (index > 0 && path.elementAt(index - 1).isCurveTo());
}

double VgEditNodePrivate::scale() const
{
    // A zero scale is replaced by 1 so that callers can divide by the result.
    const double s = work().m11();
    return s != 0 ? s : 1;
}

VgCanvas* VgEditNodePrivate::canvas() const
{
    return qobject_cast<VgCanvas*>(q->parentItem());
}

void VgEditNodePrivate::writeShapePath(const QPainterPath& path)
{
    // The transform is reset first, so one left from before does not act on the new path.
    graphic->setTransform(QTransform());
    graphic->setPath(path);
}

void VgEditNodePrivate::pushEdit(const QPainterPath& after, const QList<int>& selectionBefore,
                                 const QList<int>& selectionAfter)
{
    // editPath serves as the path before the edit, so it must still hold the old outline here.
    push(new VgEditNodeCommand(q, graphic, editPath, after, selectionBefore, selectionAfter));
}

void VgEditNodePrivate::push(QUndoCommand* command)
{
    if (undoStack) {
        // The stack runs redo() at once and owns the command from here on; it may even delete it
        // when merging, so the pointer must not be used afterwards.
        undoStack->push(command);
        return;
    }
    // Without an undo stack the edit still takes effect.
    command->redo();
    delete command;
}

void VgEditNodePrivate::refreshGroup()
{
    if (graphic && qobject_cast<VgGroup*>(graphic->parent()))
        VgGroup::updateTopGroupPath(graphic);
}

void VgEditNodePrivate::emitSelectionMode()
{
    emit q->sig_SelectNodeChange(q->selectedNodeMode());
}

VgEditNode::VgEditNode(QQuickItem* parent)
    : VgOverlayItem(parent), d(std::make_unique<VgEditNodePrivate>(this))
{
    setAntialiasing(true);
    // The overlay ignores mouse and hover until enter(), so the items below get them while no
    // shape is being edited.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    d->addAction = new QAction(tr("Add"), this);
    d->deleteAction = new QAction(tr("Delete"), this);
    d->sharpenAction = new QAction(tr("Sharpen"), this);
    d->curveAction = new QAction(tr("Curve"), this);
    d->exitAction = new QAction(tr("Exit"), this);
    connect(d->addAction, &QAction::triggered, this, &VgEditNode::addNodeAction);
    connect(d->deleteAction, &QAction::triggered, this, &VgEditNode::deleteNodeAction);
    connect(d->sharpenAction, &QAction::triggered, this, &VgEditNode::sharpenNodeAction);
    connect(d->curveAction, &QAction::triggered, this, &VgEditNode::curveNodeAction);
    connect(d->exitAction, &QAction::triggered, this, &VgEditNode::editNodeExitAction);
}

VgEditNode::~VgEditNode() = default;

void VgEditNode::setTransform(QTransform* transform)
{
    // Keeps the pointer, not a copy: the transform must outlive its use here, and later changes to
    // it show up at the next updateNodes() or paint.
    d->transform = transform;
}

void VgEditNode::setDocument(WkProject* project, QUndoStack* undoStack)
{
    d->project = project;
    d->undoStack = undoStack;
}

WkProject* VgEditNode::project() const
{
    return d->project;
}

void VgEditNode::clear()
{
    // Drops the shape and everything derived from it. The transform, project and undo stack stay,
    // so the overlay can be entered again without being set up anew.
    d->graphic = nullptr;
    setHasContent(false);
    d->dragIndexes.clear();
    d->nodeIndexes.clear();
    d->handleIndexes.clear();
    d->selectedIndexes.clear();
    d->nodePoints.clear();
    d->handleLines.clear();
    d->hoverIndex = -1;
    d->pressedHandle = -1;
    d->rubberBand = QRectF(0, 0, 0, 0);
    d->showNewNode = false;
}

void VgEditNode::setGraphic(VgShape* shape)
{
    if (!shape)
        return;
    d->graphic = shape;
    setHasContent(true);
    // A working copy of the outline, kept beside the shape's own; setPath() writes both together.
    // The node lists and selection are not touched.
    d->editPath = shape->getPath();
}

void VgEditNode::setPath(const QPainterPath& path)
{
    if (!d->graphic)
        return;
    d->writeShapePath(path);
    d->editPath = path;
}

void VgEditNode::setSelectIndexes(const QList<int>& indexes)
{
    d->selectedIndexes = indexes;
}

void VgEditNode::editNodeEnterAction(VgShape* shape)
{
    // Entering is itself an undoable step. enter() changes the overlay directly and pushes
    // nothing.
    if (shape)
        d->push(new VgEditNodeEnterCommand(this, shape));
}

void VgEditNode::enter(VgShape* shape)
{
    forceActiveFocus();
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    // clear() must come before setGraphic(), since it would drop the new shape, and updateNodes()
    // must come after, since it does nothing without one.
    clear();
    setGraphic(shape);
    updateNodes();
    update();
    emit editNodeEnter();
}

void VgEditNode::editNodeExitAction()
{
    if (d->graphic)
        d->push(new VgEditNodeExitCommand(this, d->graphic));
}

void VgEditNode::exit()
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    if (QQuickItem* parent = parentItem())
        parent->forceActiveFocus();
    // Cleared before the signal goes out, so receivers already find no shape and an empty
    // selection.
    clear();
    update();
    if (QQuickItem* parent = parentItem())
        parent->update();
    emit editNodeExit();
}

void VgEditNode::updateNodes()
{
    if (!d->graphic)
        return;
    const QPainterPath path = d->graphic->getPath();
    const int n = path.elementCount();
    // Rebuilt from the shape on each call. The selection is kept, except for an empty path, where
    // no index can be valid.
    d->nodeIndexes.clear();
    d->handleIndexes.clear();
    d->nodePoints.clear();
    d->handleLines.clear();
    if (n == 0) {
        d->selectedIndexes.clear();
        return;
    }
    d->refreshGroup();
    const QTransform t = d->work();
    // The nodes fill nodePoints first, in the order of nodeIndexes; the handles of the selection
    // follow in the order of handleIndexes. Both are mapped to item coordinates.
    for (int i : nodeElementIndexes(path)) {
        d->nodeIndexes.append(i);
        d->nodePoints.append(t.map(VgEditNodePrivate::at(path, i)));
    }
    // Both handles of each cubic that ends or starts at a selected node; a handle retracted
    // onto its own node is neither shown nor grabbable.
    auto show = [&](int handle, int node) {
        const QPointF h = VgEditNodePrivate::at(path, handle);
        const QPointF p = VgEditNodePrivate::at(path, node);
        if (h == p)
            return;
        d->handleLines.append(QLineF(t.map(p), t.map(h)));
        d->nodePoints.append(t.map(h));
        d->handleIndexes.append(handle);
    };
    // With two cubics in elements 0 to 6 and node 3 selected, handles 2 and 1 come from the cubic
    // ending there and 4 and 5 from the one starting there. Selecting 3 and 6 lists handles 4 and
    // 5 twice. Indexes outside the path are passed over.
    for (int s : qAsConst(d->selectedIndexes)) {
        if (s < 0 || s >= n)
            continue;
        if (VgEditNodePrivate::isCurveEnd(path, s)) {
            show(s - 1, s);
            show(s - 2, s - 3);
        }
        if (s + 3 < n && path.elementAt(s + 1).isCurveTo()) {
            show(s + 1, s);
            show(s + 2, s + 3);
        }
    }
}

QList<int> VgEditNode::nodeElementIndexes(const QPainterPath& path)
{
    QList<int> indexes;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || e.isLineTo()) {
            indexes.append(i);
        } else if (e.isCurveTo() && i + 2 < n) {
            // Jumps from the first handle to the end point, so handles are not listed as nodes: a
            // move and two cubics give 0, 3 and 6.
            i += 2;
            indexes.append(i);
        }
    }
    return indexes;
}

QList<QPointF> VgEditNode::nodePositions(const QPainterPath& path)
{
    QList<QPointF> points;
    for (int i : nodeElementIndexes(path))
        points.append(VgEditNodePrivate::at(path, i));
    return points;
}

bool VgEditNode::isClosed(const QPainterPath& path)
{
    const int n = path.elementCount();
    // Compares the first and last element of the whole path, not of each subpath. A lone move
    // counts as closed, an empty path does not.
    return n > 0 && VgEditNodePrivate::at(path, 0) == VgEditNodePrivate::at(path, n - 1);
}

int VgEditNode::getCorrelationPoint(const QPainterPath& path, int index)
{
    const int n = path.elementCount();
    if (index > 0 && index < n) {
        const QPainterPath::Element e = path.elementAt(index);
        // A first handle belongs to the node just before it, a second handle to the one just
        // after. On a closed path handle 1 gets the last element instead of element 0, as both are
        // the same node. The index must be a handle: a cubic's end point is a data element too and
        // would give the element after it.
        if (e.isCurveTo())
            return index == 1 && isClosed(path) ? n - 1 : index - 1;
        if (e.type == QPainterPath::CurveToDataElement && index + 1 < n)
            return index + 1;
    }
    qDebug() << "6getCorrelationPoint has no successful index" << index;
    return -1;
}

int VgEditNode::getOppositeHandle(const QPainterPath& path, int index)
{
    const int n = path.elementCount();
    if (index < 0 || index >= n)
        return -1;
    const QPainterPath::Element e = path.elementAt(index);
    if (e.isCurveTo()) {
        // The opposite handle lies across the shared node, two elements away, wrapping at the
        // ends. In a path of two cubics (0 to 6), 4 gives 2 and 2 gives 4, while 1 gives 5 and 5
        // gives 1. A straight neighbour has no handle, hence -1.
        const int candidate = index - 2 >= 0 ? index - 2 : n - 2;
        if (candidate < 0)
            return -1;
        const QPainterPath::Element c = path.elementAt(candidate);
        return c.isLineTo() || c.isMoveTo() ? -1 : candidate;
    }
    if (e.type == QPainterPath::CurveToDataElement) {
        const int candidate = index + 2 <= n - 1 ? index + 2 : 1;
        if (candidate >= n)
            return -1;
        return path.elementAt(candidate).isLineTo() ? -1 : candidate;
    }
    return -1;
}

QList<int> VgEditNode::classifyNodeKinds(const QPainterPath& path)
{
    using P = VgEditNodePrivate;
    const int n = path.elementCount();
    const bool closed = isClosed(path);
    // The element after i starts a straight run: a line, or a cubic whose handles coincide.
    auto straightAfter = [&](int i) {
        if (i + 1 >= n)
            return false;
        const QPainterPath::Element next = path.elementAt(i + 1);
        return next.isLineTo() || (next.isCurveTo() && i + 2 < n && P::at(path, i + 1) == P::at(path, i + 2));
    };
    // The result has one kind per path element, so the same index serves both lists.
    QList<int> kinds;
    kinds.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isLineTo()) {
            kinds.append(straightAfter(i) ? Sharpen : Asymmetry);
        } else if (e.isCurveTo() && i + 1 < n) {
            const int o = getOppositeHandle(path, i);
            const int a = getCorrelationPoint(path, i);
            int kind = Asymmetry;
            // Symmetric means the node is the midpoint of its two handles. With handles at (30,10)
            // and (10,10) and the node at (20,10), both differences are (10,0).
            if (o != -1 && a != -1 && P::at(path, i) - P::at(path, a) == P::at(path, a) - P::at(path, o))
                kind = Symmetry;
            // A cubic decides the kind of the node it starts at, replacing what that node got one
            // step earlier. The two appends and the extra step cover both handles; the end point
            // is handled on the next pass.
            if (i > 0)
                kinds[i - 1] = kind;
            kinds.append(kind);
            kinds.append(kind);
            ++i;
        } else if (e.isMoveTo()) {
            int kind = Asymmetry;
            if (straightAfter(i)) {
                const bool endsWithCurve = path.elementAt(n - 1).type == QPainterPath::CurveToDataElement;
                // On a closed path the start is also the end, so a curve arriving there keeps it
                // from being a sharp corner.
                kind = closed && endsWithCurve ? Asymmetry : Sharpen;
            }
            kinds.append(kind);
        } else {
            kinds.append(Asymmetry);
        }
    }
    // First and last element are one node here and must report the same kind.
    if (n > 4 && closed)
        kinds[n - 1] = kinds[0];
    qDebug() << "retList::" << kinds;
    return kinds;
}

int VgEditNode::selectedNodeMode()
{
    if (d->selectedIndexes.isEmpty() || !d->graphic)
        return -1;
    // Kinds are worked out on first need and stored on the shape. A list already there is used as
    // it is, so an edit that changes the elements has to renew or empty it.
    if (d->graphic->getNodeKinds().isEmpty())
        d->graphic->setNodeKinds(classifyNodeKinds(d->editPath));
    const QList<int>& kinds = d->graphic->getNodeKinds();
    const int first = kinds.value(d->selectedIndexes.first(), -1);
    for (int s : qAsConst(d->selectedIndexes)) {
        // Differing kinds give -1, the same answer as no selection; an index beyond the list
        // counts as -1 too.
        if (kinds.value(s, -1) != first)
            return -1;
    }
    return first;
}

int VgEditNode::getPendingNodeMode() const
{
    return d->pendingNodeMode;
}

void VgEditNode::resetPendingNodeMode()
{
    // -1 means that no mode is pending.
    d->pendingNodeMode = -1;
}

bool VgEditNode::checkShowNewNode() const
{
    return d->showNewNode;
}

bool VgEditNode::checkSelectedIndexesIsEmpty() const
{
    return d->selectedIndexes.isEmpty();
}

bool VgEditNode::graphicPathElementCountIsAvailable() const
{
    qDebug() << "select::" << d->selectedIndexes;
    if (!d->graphic)
        return false;
    const QPainterPath path = d->graphic->getPath();
    // A single selected end element is refused, and so is a path with two nodes or fewer. Nodes
    // are counted, not elements: one cubic has four elements but two nodes and gives false. An
    // empty selection is not refused; checkSelectedIndexesIsEmpty() answers that.
    if (d->selectedIndexes.size() == 1) {
        const int only = d->selectedIndexes.first();
        if (only == 0 || only == path.elementCount() - 1)
            return false;
    }
    return nodeElementIndexes(path).size() > 2;
}

bool VgEditNode::checkgraphicPathElementCountNotOne() const
{
    qDebug() << "VgEditNode::checkgraphicPathElementCountNotOne::";
    // An empty path also gives true, as its count is 0; without a shape the answer is false.
    return d->graphic && d->graphic->getPath().elementCount() != 1;
}

VgShape* VgEditNode::getGraphic() const
{
    return d->graphic;
}

QList<int> VgEditNode::getSelectIndexes() const
{
    return d->selectedIndexes;
}

QList<int> VgEditNode::getNodeIndexes() const
{
    return d->nodeIndexes;
}

QList<int> VgEditNode::getHandleIndexes() const
{
    return d->handleIndexes;
}

QList<QPointF> VgEditNode::getNodePoints() const
{
    // Item coordinates, nodes first and then the shown handles.
    return d->nodePoints;
}

QPointF VgEditNode::getNewNodePoint() const
{
    // In path coordinates, unlike getNodePoints(); paint() maps it before drawing.
    return d->newNodePoint;
}

QRectF VgEditNode::getRubberBand() const
{
    return d->rubberBand;
}

QList<QAction*> VgEditNode::nodeActions() const
{
    return {d->addAction, d->deleteAction, d->sharpenAction, d->curveAction, d->exitAction};
}

void VgEditNode::paint(QPainter* painter)
{
    if (!d->graphic)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QTransform t = d->work();
    const QPainterPath path = d->graphic->getPath();
    const int n = path.elementCount();
    // Points are mapped one by one and the painter is left unscaled, so markers keep their size at
    // every zoom.
    auto item = [&](int index) { return t.map(VgEditNodePrivate::at(path, index)); };

    drawControlLines(painter, d->handleLines);
    QList<QPointF> nodes = d->nodePoints;
    QList<QPointF> handles;
    // nodePoints holds the handles as well; they are taken out so that they get square markers and
    // not round ones. The bound guards against a path that has become shorter since updateNodes().
    for (int h : qAsConst(d->handleIndexes)) {
        if (h < n) {
            nodes.removeOne(item(h));
            handles.append(item(h));
        }
    }
    drawRoundNodeMarkers(painter, nodes);
    drawSquareNodeMarkers(painter, handles);

    painter->setPen(QPen(QColor(QStringLiteral("#000000")), 0));
    painter->setBrush(QColor(QStringLiteral("#000000")));
    for (int s : qAsConst(d->selectedIndexes)) {
        // Selected nodes are filled discs, but while a handle is pressed its filled square is
        // drawn in their place.
        if (d->pressedHandle == -1 && s < n)
            painter->drawEllipse(item(s), 6, 6);
        else if (d->pressedHandle != -1 && d->pressedHandle < n)
            painter->drawRect(QRectF(item(d->pressedHandle) - QPointF(6, 6), QSizeF(12, 12)));
    }
    if (d->hoverIndex != -1 && d->hoverIndex < n) {
        const QPointF p = item(d->hoverIndex);
        QPainterPath ring;
        // Odd-even filling leaves the inner shape open, so the hovered marker becomes a ring 3
        // units thick: square for a handle, round for a node.
        ring.setFillRule(Qt::OddEvenFill);
        if (d->handleIndexes.contains(d->hoverIndex)) {
            ring.addRect(QRectF(p - QPointF(6, 6), QSizeF(12, 12)));
            ring.addRect(QRectF(p - QPointF(3, 3), QSizeF(6, 6)));
        } else {
            ring.addEllipse(p, 6, 6);
            ring.addEllipse(p, 3, 3);
        }
        painter->drawPath(ring);
    }
    // The preview of a new node gives way as soon as an existing node or handle is hovered.
    if (d->showNewNode && d->hoverIndex == -1)
        drawRoundNodeMarkers(painter, {t.map(d->newNodePoint)});
    painter->setPen(QColor(QStringLiteral("#882DA6FE")));
    painter->setBrush(QColor(QStringLiteral("#88D9EAF6")));
    // The band is already in item coordinates and is drawn unmapped. clear() sets it to zero size,
    // which counts as null; a band with only one side at zero is still drawn.
    if (!d->rubberBand.isNull())
        painter->drawRect(d->rubberBand);
}

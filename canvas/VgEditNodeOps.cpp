// The node editor's path operations: adding, deleting, sharpening and curving nodes.
#include "canvas/NodePathGeometry.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgEditNodePrivate.h"
#include "document/VgGroup.h"
#include "document/VgShape.h"

#include <QDebug>
#include <QMap>
#include <QSet>
#include <QVector>

// Appends two cubics to `out` in place of the one whose first handle is element `curveTo`. `out`
// must already end at that cubic's start, element `curveTo - 1`, because only handles and end
// points are added. When the split yields nothing, `out` is left as it was.
bool VgEditNodePrivate::splitCubicAtCandidate(QPainterPath& out, const QPainterPath& path, int curveTo) const
{
    QPainterPath segment;
    segment.moveTo(at(path, curveTo - 1));
    segment.cubicTo(at(path, curveTo), at(path, curveTo + 1), at(path, curveTo + 2));
    // The fraction is found on screen, where the pointer placed the candidate.
    const QTransform t = work();
    const QPainterPath mapped = t.map(segment);
    const double fraction = nearestPercentOnPath(mapped, t.map(newNodePoint));
    const QList<QPainterPath> halves = splitCubicPath(mapped, fraction);
    if (halves.isEmpty())
        return false;
    // The halves are in screen pixels while the path is kept in work units, so each is mapped back
    // before it is appended.
    const QTransform back = t.inverted();
    for (const QPainterPath& half : halves) {
        const QPainterPath h = back.map(half);
        // Element 0 of a half is its start, which `out` has already reached.
        out.cubicTo(at(h, 1), at(h, 2), at(h, 3));
    }
    return true;
}

void VgEditNode::addNodeAction()
{
    if (!d->graphic)
        return;
    qDebug() << "addNodeAction::";
    addNode(d->graphic->getPath(), d->newNodePoint);
    d->refreshGroup();
}

// Rebuilds the path with a node at the stored candidate `newNodePoint`; `point` is not read. The
// found index is matched against the last element of a segment, so a line compares `i` and a cubic
// compares `i + 2`. A result of -1 ends the call without an edit.
void VgEditNode::addNode(const QPainterPath& path, const QPointF& point)
{
    Q_UNUSED(point)
    if (!d->graphic)
        return;
    VgCanvas* canvas = d->canvas();
    const int found = segmentIndexAtPoint(d->newNodePoint, path, canvas ? canvas->getZoomFactor() : 1.0);
    if (found == -1)
        return;
    const int n = path.elementCount();
    QPainterPath out;
    QList<int> selection;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out.moveTo(e);
        } else if (e.isLineTo()) {
            // With element 0 a move, 1 and 2 lines and `found` 2, the new node becomes element 2
            // and the old end moves to 3, so the selection is {2}.
            if (i == found) {
                out.lineTo(d->newNodePoint);
                const int added = out.elementCount() - 1;
                selection.append(added);
                // The press that added the node drags it on.
                d->dragIndexes.append(added);
            }
            out.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < n) {
            if (i + 2 != found)
                out.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
            else
                d->splitCubicAtCandidate(out, path, i);
            // Together with the loop's increment this steps past all three elements of the cubic.
            i += 2;
        }
    }
    // The selection is filled only when a line was divided; after a cubic split it is empty.
    d->pushEdit(out, d->selectedIndexes, selection);
    d->emitSelectionMode();
}

void VgEditNode::deleteNodeAction()
{
    VgShape* shape = d->graphic;
    if (!shape)
        return;
    deleteNode(shape->getPath(), d->selectedIndexes);
    // The shape may have left node editing with the deletion; its group still follows.
    if (qobject_cast<VgGroup*>(shape->parent()))
        VgGroup::updateTopGroupPath(shape);
}

// Rebuilds the path without the listed nodes, pushes the result as one edit and returns it. Where
// too little is left to form a path, the shape is reduced to a single point and node editing ends.
// Without a shape or any index the path comes back unchanged.
QPainterPath VgEditNode::deleteNode(const QPainterPath& path, const QList<int>& indexes)
{
    using P = VgEditNodePrivate;
    if (!d->graphic || indexes.isEmpty())
        return path;
    qDebug() << " deleteNode1 ";
    const int n = path.elementCount();
    auto leaveWithPoint = [&](const QPointF& p) {
        QPainterPath single;
        single.moveTo(p);
        d->pushEdit(single, {}, {});
        editNodeExitAction();
        return single;
    };
    // When the list covers all elements but one, that one becomes the remaining point. The raw
    // list size is compared, so this relies on indexes that are distinct and in range.
    if (n - indexes.size() == 1) {
        for (int i = 0; i < n; ++i) {
            if (!indexes.contains(i))
                return leaveWithPoint(P::at(path, i));
        }
    }

    const bool closed = isClosed(path);
    // The set drops repeated and out-of-range indexes before they are used to read elements.
    QSet<int> selected;
    for (int i : indexes) {
        if (i >= 0 && i < n)
            selected.insert(i);
    }
    const bool startDeleted = selected.contains(0);
    // A closed path stores its start twice, as its first and last element, so both must go
    // together.
    if (startDeleted && closed)
        selected.insert(n - 1);
    qDebug() << " indexSet " << selected;
    // A deleted cubic end skips the whole cubic that leads into it.
    QSet<int> deleted;
    // The copy loop below meets a cubic at its first element, so the deletion is filed there: for
    // a cubic in elements 1 to 3, selecting node 3 records 1.
    for (int e : qAsConst(selected))
        deleted.insert(P::isCurveEnd(path, e) ? e - 2 : e);

    QPainterPath out;
    int from = 0;
    if (startDeleted && !closed) {
        // An open path loses its first segment with its start: it now begins at the first
        // node that stays.
        from = n;
        // With a cubic in elements 1 to 3 and a line to 4, deleting node 0 starts the new path at
        // element 3 and copying resumes at 4. If no node stays, `from` remains `n` and nothing is
        // copied.
        for (int node : nodeElementIndexes(path)) {
            if (!selected.contains(node)) {
                out.moveTo(P::at(path, node));
                from = node + 1;
                break;
            }
        }
    }
    // A run of deleted cubics keeps the first handle of its first cubic for the cubic that
    // follows it.
    bool pending = false;
    QPointF runHandle;
    for (int i = from; i < n;) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo() && i + 2 < n) {
            if (deleted.contains(i)) {
                // For cubics in elements 1 to 3 and 4 to 6 with node 3 deleted, handle 1 is kept
                // and the second cubic is written with points 1, 5 and 6, so one curve spans the
                // gap from node 0 to node 6.
                if (!pending) {
                    pending = true;
                    runHandle = e;
                }
            } else {
                out.cubicTo(pending ? runHandle : QPointF(e), P::at(path, i + 1), P::at(path, i + 2));
                pending = false;
            }
            i += 3;
            continue;
        }
        if (!deleted.contains(i)) {
            if (e.isMoveTo()) {
                out.moveTo(e);
                pending = false;
            } else if (e.isLineTo()) {
                // A line has no handles, so a handle kept from deleted cubics ahead of it is
                // dropped.
                out.lineTo(e);
                pending = false;
            }
        }
        ++i;
    }

    // Take three cubics ending at 3, 6 and 9, where 9 repeats 0. Deleting the start removes
    // elements 7 to 9, so the path restarts at point 6, and its first cubic gets points 7, 2 and
    // 3. The next one ends at 6 again and closes the path.
    if (startDeleted && closed && out.elementCount() > 1) {
        // The rebuilt path began at Qt's implicit origin: restart it at its last kept node so
        // that it stays closed.
        QPainterPath restarted;
        restarted.moveTo(P::at(out, out.elementCount() - 1));
        for (int j = 1; j < out.elementCount();) {
            const QPainterPath::Element e = out.elementAt(j);
            if (e.isCurveTo() && j + 2 < out.elementCount()) {
                QPointF first = e;
                // Only the first segment crosses the deleted start. It takes the handle left by
                // the deleted closing cubic, or the old start point if there is none.
                if (j == 1)
                    first = pending ? runHandle : P::at(path, 0);
                restarted.cubicTo(first, P::at(out, j + 1), P::at(out, j + 2));
                j += 3;
                continue;
            }
            if (e.isMoveTo())
                restarted.moveTo(e);
            else if (e.isLineTo())
                restarted.lineTo(e);
            ++j;
        }
        out = restarted;
    }

    const int count = out.elementCount();
    // Four elements with equal ends are a single cubic looping back to its own start; it collapses
    // to the first point of the original path.
    if (count == 4 && P::at(out, 3) == P::at(out, 0) && out.elementAt(1).isCurveTo())
        return leaveWithPoint(P::at(path, 0));
    // On a closed path the start node is selected through both of its elements.
    QList<int> selection{0};
    if (count > 0 && isClosed(out))
        selection.append(count - 1);
    d->pushEdit(out, d->selectedIndexes, selection);
    if (out.elementCount() <= 1)
        editNodeExitAction();
    d->emitSelectionMode();
    updateNodes();
    update();
    return out;
}

void VgEditNode::sharpenNodeAction()
{
    if (!d->graphic)
        return;
    // The mode must be set before `editNode`, which puts it back to -1 if it refuses the
    // selection. Operation 0 pulls handles in and straightens, while 1 builds curves.
    d->pendingNodeMode = Sharpen;
    qDebug() << "sharpenNodeAction::selectedIndexes::" << d->selectedIndexes;
    editNode(d->graphic->getPath(), d->selectedIndexes, 0);
}

void VgEditNode::curveNodeAction()
{
    if (d->graphic)
        editNode(d->graphic->getPath(), d->selectedIndexes, 1);
}

void VgEditNode::symmetryNodeAction()
{
    if (!d->graphic)
        return;
    d->pendingNodeMode = Symmetry;
    editNode(d->graphic->getPath(), d->selectedIndexes, 1);
}

void VgEditNode::asymmetryNodeAction()
{
    if (!d->graphic)
        return;
    d->pendingNodeMode = Asymmetry;
    editNode(d->graphic->getPath(), d->selectedIndexes, 1);
}

void VgEditNode::angularSymmetryNodeAction()
{
    if (!d->graphic)
        return;
    d->pendingNodeMode = AngularSymmetry;
    editNode(d->graphic->getPath(), d->selectedIndexes, 1);
}

// Works in three passes: it computes smooth handles for each selected node from its neighbours,
// rebuilds the path segment by segment, then shifts the selection to the new element numbers. The
// handle kind comes from the kinds stored in the shape, not from `pendingNodeMode`.
void VgEditNode::editNode(const QPainterPath& path, const QList<int>& selectedIndexes, int operation)
{
    using P = VgEditNodePrivate;
    if (!d->graphic)
        return;
    const int n = path.elementCount();
    // A lone first or last element is refused. The start of a closed path passes when both of its
    // elements are selected, as `deleteNode` leaves them.
    if (selectedIndexes.isEmpty()
        || (selectedIndexes.size() == 1 && (selectedIndexes.first() == 0 || selectedIndexes.first() == n - 1))) {
        qDebug() << "filtering ";
        // The kind asked for belonged to this refused action, not to the next edit.
        d->pendingNodeMode = -1;
        return;
    }
    const QList<int> kinds = d->graphic->getNodeKinds();
    QMap<int, NodeHandles> records;
    for (int i : selectedIndexes) {
        if (i < 0 || i >= n || records.contains(i))
            continue;
        // Neighbours are nodes, not handles, and wrap around at the ends. With three closed cubics
        // in ten elements, node 3 lies between 0 and 6, node 0 has 6 before it, and node 9 has 3
        // after it.
        int next = 0;
        if (i == n - 1)
            next = n > 1 && path.elementAt(1).isCurveTo() ? 3 : 1;
        else
            next = path.elementAt(i + 1).isCurveTo() ? i + 3 : i + 1;
        int previous = P::isCurveEnd(path, i) ? i - 3 : i - 1;
        if (i == 0)
            previous = path.elementAt(n - 1).type == QPainterPath::CurveToDataElement ? n - 4 : n - 2;
        // Very short paths give neighbours outside the path, such as 1 for a path of one element;
        // the bounds keep the reads valid.
        next = qBound(0, next, n - 1);
        previous = qBound(0, previous, n - 1);
        const int kind = kinds.isEmpty() ? Symmetry : kinds.value(i, Symmetry);
        const QPointF node = P::at(path, i);
        const QList<QPointF> handles =
            smoothNodeHandles(QLineF(P::at(path, previous), node), QLineF(node, P::at(path, next)), kind);
        records.insert(i, NodeHandles{handles.value(0), handles.value(1), node});
    }

    // Holds, at the end element of each segment, how many elements that segment gained or lost.
    QVector<int> change(n, 0);
    QPainterPath out;
    for (int j = 0; j < n; ++j) {
        const QPainterPath::Element e = path.elementAt(j);
        if (e.isMoveTo()) {
            out.moveTo(e);
        } else if (e.isLineTo()) {
            const bool startSelected = selectedIndexes.contains(j - 1);
            const bool endSelected = selectedIndexes.contains(j);
            if (operation == 0 || (!startSelected && !endSelected)) {
                out.lineTo(e);
            } else {
                // On the unselected side the handle rests on its node, so only the selected side
                // bends.
                out.cubicTo(startSelected ? records.value(j - 1).handleOut : P::at(path, j - 1),
                            endSelected ? records.value(j).handleIn : QPointF(e), e);
                change[j] += 2;
            }
        } else if (P::isCurveEnd(path, j)) {
            const bool startSelected = selectedIndexes.contains(j - 3);
            const bool endSelected = selectedIndexes.contains(j);
            const QPointF start = P::at(path, j - 3);
            const QPointF c1 = P::at(path, j - 2);
            const QPointF c2 = P::at(path, j - 1);
            const QPointF end = e;
            if (!startSelected && !endSelected) {
                out.cubicTo(c1, c2, end);
            } else if (operation == 1) {
                out.cubicTo(startSelected ? records.value(j - 3).handleOut : c1,
                            endSelected ? records.value(j).handleIn : c2, end);
            } else {
                // A cubic whose handles both sit on their nodes is a straight line.
                const bool straight = (startSelected && endSelected) || (endSelected && c1 == start)
                                      || (startSelected && !endSelected && c2 == end);
                // Sharpening pulls the handles of selected nodes onto them. If the opposite handle
                // already rests on its node, or both nodes are selected, nothing curved is left
                // and three elements become one.
                if (straight) {
                    out.lineTo(end);
                    change[j] -= 2;
                } else if (endSelected) {
                    out.cubicTo(c1, end, end);
                } else {
                    out.cubicTo(start, c2, end);
                }
            }
        }
    }
    QList<int> selection;
    // An index moves by the changes of all segments up to and including its own. Curving node 1 of
    // a path with lines to 1 and 2 adds two elements to each line; node 1 counts only the first
    // and becomes 3.
    for (int s : selectedIndexes) {
        int shift = 0;
        for (int k = 0; k <= s && k < n; ++k)
            shift += change[k];
        selection.append(s + shift);
    }
    d->pushEdit(out, d->selectedIndexes, selection);
    updateNodes();
    d->emitSelectionMode();
}

/*
 * Carries out one node edit both ways. On redo it works out the node kinds for the new path,
 * installs that path through the editor, refreshes the selection, and takes the shape out of the
 * project if one element or none is left. Undo puts back the old path, the kinds saved at
 * construction, the old selection and, if needed, the shape itself. Paths go through the editor
 * but kinds straight to the shape, so the editor must be editing this same shape whenever either
 * runs.
 */
#include "canvas/VgEditNodeCommand.h"

#include "canvas/VgEditNode.h"
#include "document/VgGroup.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vgeditnodecommand_detail {

// Relative comparison, scaled by the smaller magnitude, so 0 equals only 0 and not a tiny nonzero
// value.
bool fuzzyEqual(double p, double q)
{
    return std::abs(p - q) * 1e12 <= std::min(std::abs(p), std::abs(q));
}

} // namespace vgeditnodecommand_detail

// The shape must not be null, and its kinds are read here, so construct the command before
// anything changes them for this edit.
VgEditNodeCommand::VgEditNodeCommand(VgEditNode* editor, VgShape* shape, const QPainterPath& pathBefore,
                                     const QPainterPath& pathAfter, const QList<int>& selectionBefore,
                                     const QList<int>& selectionAfter)
    : editor(editor),
      shape(shape),
      pathBefore(pathBefore),
      pathAfter(pathAfter),
      selectionBefore(selectionBefore),
      selectionAfter(selectionAfter),
      nodeModesBefore(shape->getNodeKinds())
{
}

VgEditNodeCommand::~VgEditNodeCommand() = default;

bool VgEditNodeCommand::sameElement(const QPainterPath::Element& a, const QPainterPath::Element& b)
{
    using vgeditnodecommand_detail::fuzzyEqual;
    return fuzzyEqual(a.x, b.x) && fuzzyEqual(a.y, b.y) && a.type == b.type;
}

// Gives -1 when either path is empty.
int VgEditNodeCommand::firstDifferentElement(const QPainterPath& a, const QPainterPath& b)
{
    const int n = std::min(a.elementCount(), b.elementCount());
    for (int i = 0; i < n; ++i) {
        if (!sameElement(a.elementAt(i), b.elementAt(i)))
            return i;
    }
    return n - 1;
}

void VgEditNodeCommand::remapNodeModes()
{
    const int before = pathBefore.elementCount();
    const int after = pathAfter.elementCount();
    // Taken from the editor once and then cleared there, so the request cannot leak into the next
    // edit.
    if (nodeMode == -2) {
        nodeMode = editor->getPendingNodeMode();
        editor->resetPendingNodeMode();
    }
    QList<int> modes = shape->getNodeKinds();
    if (modes.isEmpty())
        modes = VgEditNode::classifyNodeKinds(pathBefore);

    // With equal counts the indexes still match, so old kinds stay in place; a mode of -1 leaves
    // even the selected nodes alone.
    if (after == before) {
        if (nodeMode != -1) {
            for (int i : qAsConst(selectionBefore)) {
                if (i >= 0 && i < modes.size())
                    modes[i] = nodeMode;
                else
                    qDebug() << "point was not found1!!";
            }
        }
        shape->setNodeKinds(modes);
        return;
    }

    // Starting from a fresh classification gives each new element a kind even where no old one can
    // be carried over.
    QList<int> temp = VgEditNode::classifyNodeKinds(pathAfter);
    qDebug() << "tempMap::" << temp;
    auto setAt = [&temp](int index, int value) {
        if (index >= 0 && index < temp.size())
            temp[index] = value;
    };
    if (after > before) {
        if (!selectionAfter.isEmpty() && selectionAfter.size() == selectionBefore.size()) {
            // Nodes turned into curves: the j-th node before is the j-th node after.
            const QList<int> nodesBefore = VgEditNode::nodeElementIndexes(pathBefore);
            // For example, curving node 1 of a start and two lines moves the nodes from 0, 1, 2 to
            // 0, 3, 4, so the kind at 2 goes to 4.
            const QList<int> nodesAfter = VgEditNode::nodeElementIndexes(pathAfter);
            for (int j = 0; j < nodesBefore.size() && j < nodesAfter.size(); ++j)
                setAt(nodesAfter[j], modes.value(nodesBefore[j], temp.value(nodesAfter[j])));
            for (int s : qAsConst(selectionAfter))
                setAt(s, nodeMode);
        } else {
            // Elements inserted at the first difference; the ones behind keep their own kinds.
            const int first = firstDifferentElement(pathBefore, pathAfter);
            // For example, splitting the cubic at 1 to 3 adds three elements. If its first control
            // point moved, 1 to 3 are new and 4 to 6 take the kinds of the old 1 to 3.
            const int added = after - before;
            for (int l = 0; l < after; ++l) {
                if (l < first) {
                    setAt(l, modes.value(l, temp[l]));
                } else if (l < first + added) {
                    qDebug() << "i::" << l;
                    const bool line = pathAfter.elementAt(l).isLineTo();
                    setAt(l, line ? 0 : 1);
                    if (line && l == 1)
                        setAt(0, 0);
                } else {
                    setAt(l, modes.value(l - added, temp[l]));
                }
            }
        }
    } else if ((before - after) % 2 == 0 && after != 0) {
        for (int s : qAsConst(selectionAfter))
            setAt(s, nodeMode);
    } else {
        // Old element indexes that disappear; what is left of the old list is then closed up to
        // match the new path.
        QSet<int> removed;
        bool closesOnStart = false;
        const QPointF last = before > 0 ? QPointF(pathBefore.elementAt(before - 1)) : QPointF();
        for (int e : qAsConst(selectionBefore)) {
            if (e < 0 || e >= before)
                continue;
            const QPainterPath::Element element = pathBefore.elementAt(e);
            // Only the second data element of a cubic is a node, and with the start at 0 the
            // earliest one is at 3.
            const bool curveEnd = e >= 3 && element.type == QPainterPath::CurveToDataElement
                                  && pathBefore.elementAt(e - 1).type == QPainterPath::CurveToDataElement;
            if (curveEnd) {
                removed << e - 2 << e - 1 << e;
            } else if (element.isLineTo()) {
                removed << e;
            } else if (element.isMoveTo()) {
                // A lone start at the very end has nothing after it: it goes alone.
                if (e + 1 >= before) {
                    removed << e;
                    continue;
                }
                const QPainterPath::Element next = pathBefore.elementAt(e + 1);
                if (QPointF(next) == last)
                    closesOnStart = true;
                qDebug() << "oldPath::" << e << pathBefore;
                // Losing the start of a cubic takes its two control points as well, so the old
                // end, element 3 when e is 0, becomes the new start.
                if (next.isCurveTo())
                    removed << e + 2 << e + 1 << e;
                else if (next.isLineTo())
                    removed << e;
            } else {
                qDebug() << "del error point ,e type::" << element.type;
                removed << e;
            }
        }
        // One survivor has no segment to describe, so the list is emptied; a later remap
        // classifies again when it finds none.
        if (removed.size() == before - 1 || selectionBefore.isEmpty()) {
            temp.clear();
        } else {
            // i walks the old elements and k the new ones. Removing 1 from four lines' worth of
            // elements 0 to 3 sends the old 0, 2, 3 to 0, 1, 2.
            int k = 0;
            for (int i = 0; i < before && k < temp.size(); ++i) {
                if (removed.contains(i))
                    continue;
                temp[k] = modes.value(i, temp[k]);
                ++k;
            }
        }
        if (temp.size() >= 2 && closesOnStart)
            setAt(after - 1, temp[0]);
    }
    shape->setNodeKinds(temp);
}

void VgEditNodeCommand::refresh(const QList<int>& selection)
{
    // The selection goes first because updateNodes shows the handles of the selected nodes.
    editor->setSelectIndexes(selection);
    editor->updateNodes();
    editor->update();
    if (VgShape* edited = editor->getGraphic()) {
        if (auto* group = qobject_cast<VgGroup*>(edited->parent()))
            VgGroup::updateTopGroupPath(group);
    }
}

void VgEditNodeCommand::redo()
{
    // Must run while the shape's kinds still belong to pathBefore, and before refresh rebuilds the
    // nodes from the new path.
    remapNodeModes();
    editor->setPath(pathAfter);
    refresh(selectionAfter);
    if (pathAfter.elementCount() <= 1) {
        if (WkProject* project = editor->project()) {
            // The index has to be read before the removal. Undo reinserts this same pointer, so
            // the shape object must outlive its removal.
            removedAt = project->shapeIndex(shape);
            project->delShape(shape);
        }
    }
    emit editor->updateGraphic();
}

void VgEditNodeCommand::undo()
{
    editor->setPath(pathBefore);
    shape->setNodeKinds(nodeModesBefore);
    refresh(selectionBefore);
    // Same test as in redo, so a shape is inserted only after an edit that took it out.
    if (pathAfter.elementCount() <= 1) {
        if (WkProject* project = editor->project())
            project->insertShape(shape, removedAt);
    }
    emit editor->updateGraphic();
}

// Pointer handling of the selection item: hover highlight and handle cursors, presses that pick
// a handle, a shape, a group member or a rubber band, the drags and the release that commits
// them, the context-menu press, middle-button panning and the double click into node or text
// editing.
#include "canvas/VgCanvas.h"
#include "canvas/HandleScale.h"
#include "canvas/VgCursor.h"
#include "canvas/VgSelect.h"
#include "canvas/VgSelectPrivate.h"
#include "canvas/VgSnap.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace vgselect_input_detail {

// Used to turn the radians of std::acos into the degrees that QTransform::rotate expects.
constexpr double kPi = 3.141592653589793;

// contains() answers with a sub path index, as the hover scan uses it, and with -1 for a miss.
// Index 0 is therefore a hit and must not be tested as a boolean.
bool hits(VgShape* shape, const QPointF& p)
{
    return shape->contains(p) != -1;
}

// removeOne() reports false when the shape was absent, and only then is it appended. A shape
// toggled off and on again thus ends up last in the list.
void toggle(QList<VgShape*>& list, VgShape* shape)
{
    if (!list.removeOne(shape))
        list.append(shape);
}

// All nine elements are checked, the projective column included, because one NaN or infinity would
// spread to the points mapped through the matrix.
bool isFinite(const QTransform& t)
{
    const double m[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    return std::all_of(std::begin(m), std::end(m), [](double v) { return std::isfinite(v); });
}

} // namespace vgselect_input_detail

// Gives null when the item has no parent or the parent is of another class, so callers test the
// result before use.
VgCanvas* VgSelectPrivate::canvas() const
{
    return qobject_cast<VgCanvas*>(q->parentItem());
}

// Maps work coordinates to view pixels. Without a project it is the identity, so both systems then
// coincide.
QTransform VgSelectPrivate::view() const
{
    return project ? project->getTransformWork() : QTransform();
}

// QTransform::inverted() returns the identity for a singular matrix, in which case the view point
// comes back unchanged.
QPointF VgSelectPrivate::toWork(const QPointF& viewPos) const
{
    return view().inverted().map(viewPos);
}

// Areas are in view pixels, so a work point has to go through view() first. Where areas overlap
// the lowest index wins: a corner (0 to 3) beats the move area (8), which beats the rotation
// handles (13 and up).
int VgSelectPrivate::handleAt(const QPointF& viewPos) const
{
    for (int i = 0; i < handleCount; ++i) {
        if (handleAreas.at(i).contains(viewPos))
            return i;
    }
    return -1;
}

// The four corners are mapped and tested as a polygon, so for a turned box the empty corners of
// its upright bounding rectangle do not count as inside.
bool VgSelectPrivate::boxContains(const QPointF& p) const
{
    return selTransform.map(QPolygonF(localRect)).containsPoint(p, Qt::OddEvenFill);
}

bool VgSelectPrivate::committable(const QTransform& t)
{
    return vgselect_input_detail::isFinite(t) && t.isInvertible();
}

// The null test comes first because a shape may have no layer, and getOutput() would then be
// called through a null pointer.
bool VgSelectPrivate::onOutputLayer(const VgShape* shape)
{
    return !shape->getLayer() || shape->getLayer()->getOutput();
}

// The turn is remembered even when there are no cursors; only the visible pointer change depends
// on them.
void VgSelectPrivate::setHandleCursor(int kind, const QTransform& turn)
{
    cursorTransform = turn;
    if (cursors)
        q->setCursor(cursors->cursorFor(kind, degreesOf(turn)));
}

// Only the project's list changes here. The box and handles follow when the caller runs
// updateSelected(), so several edits can share one rebuild.
void VgSelectPrivate::writeSelection(const QList<VgShape*>& shapes)
{
    project->setSelectedShapes(shapes);
}

// Scans the shapes from the end of the list, the top, to its start. The first hit becomes the
// hover shape, and a lower unlocked one replaces it if the sub path hit is smaller. With a 100 by
// 100 area above a 20 by 20 one, 10000 > 400, so the small shape wins and stays reachable under
// the large one.
void VgSelect::hoverMoveEvent(QHoverEvent* event)
{
    if (!d->project)
        return;
    const QPointF p = d->toWork(event->posF());
    // The scan reads a null hoverShape as nothing found yet, so the shape of the previous move has
    // to be dropped first.
    clearHoverShape();
    const QList<VgShape*> shapes = d->project->getShapes();
    for (int k = shapes.size() - 1; k >= 0; --k) {
        VgShape* shape = shapes.at(k);
        if (!VgSelectPrivate::onOutputLayer(shape))
            continue;
        const int sub = shape->contains(p);
        if (sub == -1)
            continue;
        if (!d->hoverShape) {
            // A locked shape on top hides what lies under it and keeps the cursor.
            if (shape->getIsLocked())
                return;
            d->hoverShape = shape;
            // The sub path is kept with the shape because the next hit compares its area with this
            // one, not with the area of the whole shape.
            d->hoverSubPath = sub;
        } else if (d->hoverShape->subPathArea(d->hoverSubPath) > shape->subPathArea(sub) && !shape->getIsLocked()) {
            d->hoverShape = shape;
            d->hoverSubPath = sub;
        }
        if (d->hoverShape->getLayer())
            d->hoverShape->getLayer()->setNeedUpdate(true);
    }
    if (d->hoverShape) {
        refresh();
        if (parentItem())
            parentItem()->update();
    }

    // Handle areas are in view pixels, so the raw event position is used here and not the work
    // point p.
    const int handle = d->handleAt(event->posF());
    if (handle == -1) {
        d->setHandleCursor(VgCursor::Arrow);
    } else if (handle <= 3 || (handle >= 9 && handle <= 12)) {
        d->setHandleCursor(VgCursor::Stretch, d->handleOrients.at(handle));
    } else if (handle <= 7) {
        // Qt applies the left factor first, and for pure rotations the angles add up: a handle
        // orientation of 30 degrees gives a cursor at 120. Handles 4 to 7 need this quarter turn,
        // while 0 to 3 and 9 to 12 use their orientation as it is.
        d->setHandleCursor(VgCursor::Stretch, QTransform().rotate(90) * d->handleOrients.at(handle));
    } else if (handle == VgSelectPrivate::moveHandle) {
        d->setHandleCursor(VgCursor::Move);
    } else {
        d->setHandleCursor(VgCursor::Rotate, d->handleOrients.at(handle));
    }
}

// Stores the press point in work coordinates before handing over to the button's handler, since
// the later drag measures from pressPos.
void VgSelect::mousePressEvent(QMouseEvent* event)
{
    if (!d->project)
        return;
    const QPointF viewPos = event->localPos();
    d->pressPos = d->toWork(viewPos);
    if (parentItem())
        parentItem()->forceActiveFocus();
    switch (event->button()) {
    case Qt::LeftButton:
        d->leftPress(d->pressPos, event->modifiers());
        break;
    case Qt::RightButton:
        d->rightPress(viewPos);
        break;
    case Qt::MiddleButton:
        // The release of the middle button puts this cursor back after panning.
        d->savedCursor = cursor();
        setCursor(Qt::ClosedHandCursor);
        break;
    default:
        break;
    }
    d->pressViewPos = viewPos;
    // Panning adds up steps from the last position, so the first step must start at the press.
    d->lastViewPos = viewPos;
    refresh();
}

// The buttons are compared for equality, not tested as flags: with two buttons held neither branch
// runs. lastViewPos still advances then, so a pan that resumes does not jump.
void VgSelect::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->project)
        return;
    const QPointF viewPos = event->localPos();
    d->moveViewPos = viewPos;
    if (event->buttons() == Qt::LeftButton) {
        d->leftDrag(d->toWork(viewPos), event->modifiers());
    } else if (event->buttons() == Qt::MiddleButton) {
        // The hand may have been replaced since the press, or the pan may have begun without one.
        // The cursor shown now is then saved, so that the release restores it.
        if (cursor().shape() != Qt::ClosedHandCursor) {
            d->savedCursor = cursor();
            setCursor(Qt::ClosedHandCursor);
        }
        // A point of exactly (0, 0) stands for no previous position; this move then only records
        // where it is.
        if (d->lastViewPos.isNull()) {
            d->lastViewPos = viewPos;
            return;
        }
        const QPointF step = viewPos - d->lastViewPos;
        // The translation is the right factor, so it acts in view pixels after the zoom. A pointer
        // step of (12, -5) shifts the picture by just that much at any scale.
        if (VgCanvas* c = d->canvas())
            c->setTransformWork(d->view() * QTransform::fromTranslate(step.x(), step.y()));
    }
    d->lastViewPos = viewPos;
    refresh();
}

// The left button finishes the selection or drag in work coordinates; the middle button only ends
// the pan by restoring the cursor.
void VgSelect::mouseReleaseEvent(QMouseEvent* event)
{
    if (!d->project)
        return;
    const QPointF viewPos = event->localPos();
    if (event->button() == Qt::LeftButton)
        d->leftRelease(d->toWork(viewPos), event->modifiers());
    else if (event->button() == Qt::MiddleButton)
        setCursor(d->savedCursor);
    d->releaseViewPos = viewPos;
    d->lastViewPos = viewPos;
    refresh();
}

// Opens text editing for a text shape under the pointer, or node editing for a single shape.
// Images, groups and mixed selections of type Multiple are left alone.
void VgSelect::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!d->project)
        return;
    const QPointF p = d->toWork(event->localPos());
    qDebug() << "mouseDoubleClickEvent";
    const QString type = d->project->getSelectedType();
    if (type == QLatin1String("Image") || type == QLatin1String("VgGroup") || type == QLatin1String("Multiple"))
        return;
    qDebug() << "project->selectedType" << type;
    // This local list keeps the shape pointers usable in the loops after deactivate() has emptied
    // the project's selection.
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    if (type == QLatin1String("Text")) {
        for (VgShape* shape : shapes) {
            if (vgselect_input_detail::hits(shape, p)) {
                deactivate();
                emit onEditText(shape, p);
                return;
            }
        }
    }
    if (shapes.size() > 1)
        return;
    for (VgShape* shape : shapes) {
        // A shape on a mixed layer does not open for node editing; one without a layer does.
        if (!shape->getLayer() || !shape->getLayer()->getIsMixed()) {
            emit onEditNode(shape);
            deactivate();
            return;
        }
    }
}

// Decides what the coming drag will do, in order of priority: Shift edits the selection or starts
// a band, then a handle, then a multi-selection under the pointer, then the single shape or group
// member, and last an empty rubber band. The outcome is left in activeHandle, where -1 means a
// band, for leftDrag() and leftRelease() to read.
void VgSelectPrivate::leftPress(const QPointF& p, Qt::KeyboardModifiers mods)
{
    using vgselect_input_detail::hits;
    if (VgCanvas* c = canvas())
        emit c->mouseLeftPress(p);
    QList<VgShape*> sel = project->getSelectedShapes();
    selection = sel;

    if (mods & Qt::ShiftModifier) {
        if (hoverShape) {
            if (enteredGroup && groupEditMode && hoverShape.data() == anchorGroup.data()) {
                // Shift-clicks inside an edited group add or remove its members one by one.
                for (VgShape* member : enteredGroup->originShapes()) {
                    if (hits(member, p) && member->getLayer() && member->getLayer()->getOutput()) {
                        vgselect_input_detail::toggle(selection, member);
                        qDebug() << "contains::" << enteredGroup->originShapes().contains(member);
                        writeSelection(selection);
                        q->updateSelected();
                        return;
                    }
                }
                // In group editing a Shift-click that hits no member on an output layer changes
                // nothing; in particular it does not toggle the whole group.
                return;
            }
            vgselect_input_detail::toggle(selection, hoverShape);
            writeSelection(selection);
            q->updateSelected();
            return;
        }
        // Shift normally keeps the selection so that the band adds to it. Group members are
        // dropped first, because the band collects the project's shapes.
        if (groupEditMode)
            writeSelection({});
        rubberBand = QRectF(p, QSizeF(0, 0));
        return;
    }

    // Hover handling stays off while the button is down, which keeps hoverShape from changing
    // under the drag. leftRelease() turns it on again.
    q->setAcceptHoverEvents(false);
    activeHandle = -1;
    const int handle = handleAt(view().map(p));
    if (handle != -1) {
        activeHandle = handle;
        q->updateSelected();
        // Copied after updateSelected(), which rebuilds localRect. The scale is computed against
        // this rectangle, so an older one would give wrong factors.
        startRect = localRect;
        return;
    }
    // Pressing any member of a multi-selection drags them all. Without this early return the code
    // below would narrow the selection to the shape under the pointer.
    if (sel.size() >= 2 && std::any_of(sel.begin(), sel.end(), [&](VgShape* s) { return hits(s, p); })) {
        activeHandle = moveHandle;
        setHandleCursor(VgCursor::Move);
        return;
    }
    // A press outside the box gives up the selection and group editing. Inside the box the
    // selection survives, so even a gap between its outlines can be used to move it.
    if (!boxContains(p)) {
        sel.clear();
        selection.clear();
        writeSelection({});
        enteredGroup = nullptr;
        groupEditMode = false;
    }
    if (!hoverShape) {
        enteredGroup = nullptr;
        groupEditMode = false;
    } else if (groupEditMode) {
        // The pointer still hovers over the anchor group as a whole, so its members have to be
        // tested one by one to find the one meant.
        if (enteredGroup && hoverShape.data() == anchorGroup.data()) {
            qDebug() << QStringLiteral("is in a group");
            // The last member under the pointer wins.
            for (VgShape* member : enteredGroup->originShapes()) {
                if (hits(member, p)) {
                    hoverShape = member;
                    sel = {member};
                    writeSelection(sel);
                    q->updateSelected();
                }
            }
        } else {
            groupEditMode = false;
            enteredGroup = nullptr;
        }
    } else {
        sel = {hoverShape};
        writeSelection(sel);
    }
    // sel mirrors what was written to the project above: if nothing is left a band starts at the
    // press point, otherwise the press turns into a move.
    if (sel.isEmpty()) {
        rubberBand = QRectF(p, QSizeF(0, 0));
    } else {
        activeHandle = moveHandle;
        setHandleCursor(VgCursor::Move);
    }
    q->updateSelected();
    startRect = localRect;
}

// Recomputes the whole drag from the press point on each move instead of adding steps, so rounding
// errors do not build up. Only dragTransform changes; nothing is committed before the release.
void VgSelectPrivate::leftDrag(const QPointF& p, Qt::KeyboardModifiers mods)
{
    q->clearHoverShape();
    if (activeHandle == -1) {
        if (groupEditMode)
            return;
        // Dragging left or up gives a negative width or height here; leftRelease() normalizes the
        // band before using it.
        rubberBand.setCoords(pressPos.x(), pressPos.y(), p.x(), p.y());
        q->updateSelected();
        return;
    }
    // The ends of a flat box drag like the edge they stand for.
    static const int edgeOfLineEnd[] = {7, 5, 4, 6};
    // Handle 9 becomes 7, 10 becomes 5, 11 becomes 4 and 12 becomes 6. The result is stored in
    // activeHandle, so later moves of the same drag take the edge path directly.
    if (activeHandle >= 9 && activeHandle <= 12)
        activeHandle = edgeOfLineEnd[activeHandle - 9];
    if (activeHandle <= 7) {
        // Both points go into the frame of the box, where startRect lies upright even if the
        // selection is turned.
        const QTransform local = selTransform.inverted();
        dragTransform = scaleTransform(activeHandle, local.map(pressPos), local.map(p), startRect, mods);
    } else if (activeHandle == moveHandle) {
        dragTransform = moveTransform(p, pressPos);
    } else {
        dragTransform = rotateTransform(pressPos, p, selTransform.mapRect(startRect));
    }
    for (VgShape* shape : project->getSelectedShapes()) {
        if (shape->getLayer())
            shape->getLayer()->setNeedUpdate(true);
    }
    if (VgCanvas* c = canvas())
        c->update();
    q->updateSelected();
}

// Starts from the plain pointer step, then lets snapping and alignment correct it. With no canvas
// or snapping switched off the plain step is returned and lastSnap stays as it was.
QTransform VgSelectPrivate::moveTransform(const QPointF& p, const QPointF& p0)
{
    const QPointF step = p - p0;
    QTransform t = QTransform::fromTranslate(step.x(), step.y());
    VgCanvas* c = canvas();
    if (!c || !c->getEnableAadsorption())
        return t;
    const QTransform v = view();
    // Converts 4 view pixels to work units by dividing by the zoom: 2 units at zoom 2, 8 units at
    // zoom 0.5. Using both m11 and m21 keeps the result right for a rotated view.
    const double tolerance = 4 / std::sqrt(v.m11() * v.m11() + v.m21() * v.m21());
    const QRectF start = selTransform.mapRect(startRect);
    const QRectF area = c->getBackgroundRect();
    const QList<VgShape*> all = project->getShapes();
    const QList<VgShape*> moved = project->getSelectedShapes();
    SnapResult r = checkSnap(area, t.mapRect(start), all, moved, tolerance);
    if (r.snapped) {
        // The correction is added to the pointer step: a step of 10 with an offset of 1.5 moves
        // the shapes by 11.5.
        t = QTransform::fromTranslate(step.x() + r.offset.x(), step.y() + r.offset.y());
        r.snappedRect = t.mapRect(start);
    }
    lastSnap = r;
    // Alignment is worked out from the rectangle as snapped, so its transform has to come after t
    // in the product.
    return t * alignTransform(t.mapRect(start), area, all, moved);
}

// Read from left to right: work to box frame, scale there, back to work. A turned box is thus
// stretched along its own sides and not along the work axes.
QTransform VgSelectPrivate::scaleTransform(int handle, const QPointF& a, const QPointF& b, const QRectF& r,
                                           Qt::KeyboardModifiers mods) const
{
    return selTransform.inverted() * handleScaleTransform(handle, a, b, r, mods) * selTransform;
}

// The dot product gives the size of the angle, 0 to 180 degrees, and the cross product its sign.
// With the centre at (0, 0), a at (10, 0) and b at (0, 10), the cosine is 0 and the cross product
// 100, so the turn is +90; with b at (0, -10) it is -90.
QTransform VgSelectPrivate::rotateTransform(const QPointF& a, const QPointF& b, const QRectF& r) const
{
    const QPointF c = r.center();
    const QPointF d1 = a - c;
    const QPointF d2 = b - c;
    const double lengths = std::hypot(d1.x(), d1.y()) * std::hypot(d2.x(), d2.y());
    // Written as a negation so that NaN is caught as well as zero.
    if (!(lengths > 0) || !std::isfinite(lengths))
        return dragTransform;
    // Rounding can push the quotient slightly past 1, for which std::acos returns NaN.
    const double cosine = std::clamp(QPointF::dotProduct(d1, d2) / lengths, -1.0, 1.0);
    double theta = std::acos(cosine) * 180 / vgselect_input_detail::kPi;
    if (!((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) > 0))
        theta = -theta;
    return QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(theta) *
           QTransform::fromTranslate(c.x(), c.y());
}

// The loop does not stop at the first hit, so with overlapping members the last one in the group's
// order stays selected.
void VgSelectPrivate::pickGroupMember(VgGroup* group, const QPointF& p)
{
    for (VgShape* member : group->originShapes()) {
        if (!vgselect_input_detail::hits(member, p))
            continue;
        hoverShape = member;
        writeSelection({member});
        q->updateSelected();
        groupEditMode = true;
        // A member that is itself a group becomes the armed one, so the next click goes one level
        // deeper.
        if (member->isGroup())
            enteredGroup = qobject_cast<VgGroup*>(member);
        if (!group->isGroupOrigin())
            anchorGroup = group;
    }
}

// Ends a press in fixed order: a click adjusts group editing and the selection, a drag is
// committed, a band collects its shapes, and then the drag state is cleared and hover comes back.
void VgSelectPrivate::leftRelease(const QPointF& p, Qt::KeyboardModifiers mods)
{
    QList<VgShape*> sel = project->getSelectedShapes();
    // A click is a release on the press point in work coordinates; the group and reselection steps
    // below apply only to it.
    const bool click = p == pressPos;
    const bool shift = mods & Qt::ShiftModifier;
    if (click && sel.size() == 1) {
        VgShape* shape = sel.first();
        auto* parentGroup = qobject_cast<VgGroup*>(shape->parent());
        if (shape->isGroup()) {
            auto* group = qobject_cast<VgGroup*>(shape);
            const bool mixed = shape->getLayer() && shape->getLayer()->getIsMixed();
            if (group && !mixed) {
                // A first click arms the group, a second one picks the member under the pointer.
                if (group == enteredGroup) {
                    pickGroupMember(group, p);
                } else {
                    groupEditMode = false;
                    enteredGroup = group;
                }
            }
        } else if (parentGroup) {
            if (parentGroup == enteredGroup) {
                if (parentGroup->originShapes().contains(shape)) {
                    hoverShape = shape;
                    writeSelection({shape});
                    q->updateSelected();
                    groupEditMode = true;
                }
            } else {
                groupEditMode = false;
            }
        } else {
            groupEditMode = false;
            enteredGroup = nullptr;
        }
        // pickGroupMember() may have written another selection, so the list is read again before
        // the steps that depend on it.
        sel = project->getSelectedShapes();
    }
    if (click && sel.size() >= 2)
        groupEditMode = shift;
    // A plain click on one member of a multi-selection reduces it to that shape. leftPress() kept
    // them all because it could not yet tell a click from a drag.
    if (click && !shift && hoverShape) {
        sel = {hoverShape};
        writeSelection(sel);
    }

    if (activeHandle != -1 && !dragTransform.isIdentity()) {
        // A drag that collapses the selection (a zero scale) or has no finite value cannot be
        // undone, so it is dropped instead of committed.
        if (committable(dragTransform)) {
            const QList<VgShape*> shapes = project->getSelectedShapes();
            // The list holds one transform for all the shapes, not one per shape.
            emit q->transformTo(shapes, {dragTransform});
            // Rotation handles start at 13. For a multi-selection the turn is added up here: 30
            // degrees so far and a drag of 15 make 45.
            if (activeHandle >= 13 && shapes.size() >= 2)
                groupAngle += degreesOf(dragTransform);
        }
        dragTransform = QTransform();
    }
    // Cleared only now because the rotation test above still needs the handle.
    activeHandle = -1;

    // Runs with Shift held or with nothing selected, and adds unlocked shapes on output layers
    // that the band touches. After a mere click the band has zero size; addRect() skips such a
    // null rectangle, so nothing is collected.
    if (shift || sel.isEmpty()) {
        QPainterPath band;
        // A band from (50, 40) to (20, 10) is stored with width and height -30; normalizing makes
        // it start at (20, 10) with size 30 by 30.
        band.addRect(rubberBand.normalized());
        for (VgShape* shape : project->getShapes()) {
            if (onOutputLayer(shape) && !shape->getIsLocked() && shape->getPath().intersects(band) &&
                !sel.contains(shape))
                sel.append(shape);
        }
        writeSelection(sel);
    }
    rubberBand = QRectF(0, 0, 0, 0);
    lastSnap = SnapResult();
    // Comes after the drag and band are reset, so that the box is rebuilt from the final state.
    q->updateSelected();
    q->setAcceptHoverEvents(true);
}

// Brings the selection in line with the shape under the pointer before announcing the press, so
// receivers of mouseRightPress find it up to date. The signal carries view pixels, whereas
// mouseLeftPress carries work coordinates.
void VgSelectPrivate::rightPress(const QPointF& viewPos)
{
    using vgselect_input_detail::hits;
    const QPointF p = toWork(viewPos);
    const QList<VgShape*> shapes = project->getShapes();
    for (int k = shapes.size() - 1; k >= 0; --k) {
        VgShape* shape = shapes.at(k);
        if (!onOutputLayer(shape) || !hits(shape, p))
            continue;
        // A hover shape already found is kept; otherwise the topmost hit is taken, as the scan
        // runs from the end of the list.
        if (!hoverShape)
            hoverShape = shape;
        if (hoverShape->getLayer())
            hoverShape->getLayer()->setNeedUpdate(true);
    }
    const QList<VgShape*> sel = project->getSelectedShapes();
    VgCanvas* c = canvas();
    // A right press on any member of a multi-selection keeps it whole, so that it can be acted on
    // together.
    if (sel.size() >= 2 && std::any_of(sel.begin(), sel.end(), [&](VgShape* s) { return hits(s, p); })) {
        q->updateSelected();
        if (c)
            emit c->mouseRightPress(viewPos);
        return;
    }
    // Empties the selection for a press outside the box. A hover shape is selected next in either
    // case, so the selection stays empty only over free space.
    if (!boxContains(p))
        writeSelection({});
    if (hoverShape)
        writeSelection({hoverShape});
    q->updateSelected();
    if (c)
        emit c->mouseRightPress(viewPos);
}

/*
 * Keeps and paints the box round the selected shapes, with its handles, and reports its size and
 * angle. updateSelected is the centre: it reads the project's selection, derives outline and
 * rectangles, has rebuildHandles place the handle areas and then signals the change. The setters
 * for rectangle and angle only emit transformTo with a relative transform and refresh the box. All
 * state sits in d, and updateSelected and paint return at once until activate has set a project.
 */
#include "canvas/VgSelect.h"

#include "canvas/VgSelectPrivate.h"
#include "canvas/VgSnap.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vgselect_box_detail {

// Rotation zones: circles of 10 * sqrt(2) * 2 pixels on the corners.
const double kRotateRadius = 10 * std::sqrt(2.0) * 2;

// Expects the corners as elements 0 to 3 in order round the box. Nothing is checked here, so
// callers rule out an empty outline first.
QPointF corner(const QPainterPath& outline, int i)
{
    return QPointF(outline.elementAt(i));
}

// Radians from the positive x axis towards positive y: (0, 1) gives pi/2. A zero vector gives 0,
// which the handles of a single-point box rely on.
double angleOf(const QPointF& direction)
{
    return std::atan2(direction.y(), direction.x());
}

QTransform turn(double radians)
{
    return QTransform().rotateRadians(radians);
}

QPainterPath handleSquare()
{
    QPainterPath square;
    square.addRect(-5, -5, 10, 10);
    return square;
}

// Angles in (-180, 180].
double normalisedDegrees(double degrees)
{
    // fmod keeps the sign, so one correction is enough: 270 becomes -90, -270 becomes 90 and -180
    // becomes 180.
    double a = std::fmod(degrees, 360.0);
    if (a > 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    return a;
}

} // namespace vgselect_box_detail

VgSelect::VgSelect(QQuickItem* parent)
    : VgOverlayItem(parent), d(std::make_unique<VgSelectPrivate>(this))
{
    setAntialiasing(true);
}

VgSelect::~VgSelect() = default;

VgShape* VgSelect::getHoverShape() const
{
    return d->hoverShape;
}

QTransform VgSelect::getDragTransform() const
{
    return d->dragTransform;
}

QRectF VgSelect::getLocalRect() const
{
    return d->localRect;
}

QPainterPath VgSelect::getOutline() const
{
    return d->outline;
}

QPainterPath VgSelect::getHandleArea(int index) const
{
    if (index < 0 || index >= VgSelectPrivate::handleCount)
        return QPainterPath();
    return d->handleAreas.at(index);
}

int VgSelect::getActiveHandle() const
{
    return d->activeHandle;
}

QRectF VgSelect::getRubberBand() const
{
    return d->rubberBand;
}

const SnapResult& VgSelect::getLastSnap() const
{
    return d->lastSnap;
}

bool VgSelect::isGroupEditMode() const
{
    return d->groupEditMode;
}

VgShape* VgSelect::getEnteredGroup() const
{
    return d->enteredGroup;
}

void VgSelect::activate(WkProject* newProject)
{
    // Without this, selection changes in the previous project would go on calling updateSelected.
    if (d->project && d->project != newProject)
        disconnect(d->project, nullptr, this, nullptr);
    d->project = newProject;
    // The box follows selection changes made elsewhere too (a cleared project deletes the shapes
    // the item would otherwise still paint).
    if (d->project)
        connect(d->project, &WkProject::selectedShapesChanged, this, &VgSelect::updateSelected, Qt::UniqueConnection);
    if (d->project && !d->project->getShapes().isEmpty())
        d->project->setSelectedShapes({d->project->getShapes().last()});
    updateSelected();
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setVisible(true);
}

void VgSelect::setCursors(VgCursor* cursors)
{
    d->cursors = cursors;
}

void VgSelect::deactivate()
{
    setVisible(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    if (d->project)
        d->project->setSelectedShapes({});
    clearHoverShape();
}

// The hovered shape is dereferenced here, so this has to run while it still exists.
void VgSelect::clearHoverShape()
{
    if (!d->hoverShape)
        return;
    if (d->hoverShape->getLayer())
        d->hoverShape->getLayer()->setNeedUpdate(true);
    d->hoverShape = nullptr;
    d->hoverSubPath = -1;
    refresh();
    if (parentItem())
        parentItem()->update();
}

void VgSelect::clear()
{
    clearHoverShape();
    if (d->project)
        d->project->setSelectedShapes({});
    updateSelected();
}

void VgSelect::selectAll()
{
    if (!d->project)
        return;
    QList<VgShape*> all;
    for (VgShape* shape : d->project->getShapes()) {
        if (VgSelectPrivate::onOutputLayer(shape) && !shape->getIsLocked())
            all.append(shape);
    }
    d->project->setSelectedShapes(all);
    updateSelected();
}

QVariant VgSelect::getSelectBoundingRect() const
{
    return QVariant(d->selectBoundingRect);
}

void VgSelect::setSelectBoundingRect(const QVariant& value)
{
    using Private = VgSelectPrivate;
    if (!d->project)
        return;
    const QRectF c = d->selectBoundingRect;
    const QRectF r = value.toRectF();
    // A zero width or height gives no ratio to scale by, so that direction keeps factor 1 and is
    // only moved.
    const double sx = Private::fuzzyZero(c.width()) ? 1 : r.width() / c.width();
    const double sy = Private::fuzzyZero(c.height()) ? 1 : r.height() / c.height();
    // Old centre to the origin, scale, then out to the new centre. From (0, 0, 100, 50) to (10,
    // 10, 200, 50) sx is 2 and sy is 1, and the left edge x = 0 goes to -50, -100 and finally 10.
    const QTransform t = QTransform::fromTranslate(-c.center().x(), -c.center().y()) * QTransform::fromScale(sx, sy) *
                         QTransform::fromTranslate(r.center().x(), r.center().y());
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    // The shapes are not changed here: the receiver of transformTo has to apply the transform, and
    // updateSelected then reads the result.
    if (!shapes.isEmpty() && VgSelectPrivate::committable(t))
        emit transformTo(shapes, {t});
    updateSelected();
}

double VgSelect::getSelectedAngle() const
{
    if (!d->project)
        return 0;
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    // Several shapes have no common transform to read an angle from, so groupAngle sums the turns
    // applied to this selection, and a drag in progress is added on top.
    if (shapes.size() >= 2) {
        return vgselect_box_detail::normalisedDegrees(d->groupAngle + VgSelectPrivate::degreesOf(d->dragTransform));
    }
    return VgSelectPrivate::degreesOf(shapes.size() == 1 ? shapes.first()->getTransform() : QTransform());
}

void VgSelect::setSelectedAngle(double angle)
{
    if (!d->project)
        return;
    const QList<VgShape*> shapes = d->project->getSelectedShapes();
    // The emitted transform is relative: going from 30 to 45 degrees is a turn of 15 about the box
    // centre.
    const double delta = angle - getSelectedAngle();
    const QPointF c = d->selTransform.mapRect(d->localRect).center();
    const QTransform t = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(delta) *
                         QTransform::fromTranslate(c.x(), c.y());
    if (!shapes.isEmpty() && VgSelectPrivate::committable(t)) {
        emit transformTo(shapes, {t});
        // A single shape's angle is read from its transform, but for several it has to be
        // remembered here: 170 plus a turn of 20 is stored as -170.
        if (shapes.size() >= 2)
            d->groupAngle = vgselect_box_detail::normalisedDegrees(d->groupAngle + delta);
    }
    updateSelected();
}

void VgSelect::updateSelected()
{
    using namespace vgselect_box_detail;
    if (!d->project)
        return;
    d->selection = d->project->getSelectedShapes();
    // Compared as sets, so a new order of the same shapes keeps the summed angle, while an added
    // or removed shape resets it to 0.
    if (QSet<VgShape*>(d->selection.begin(), d->selection.end()) !=
        QSet<VgShape*>(d->angleOwners.begin(), d->angleOwners.end())) {
        d->angleOwners = d->selection;
        d->groupAngle = 0;
    }
    d->outline = QPainterPath();
    d->selTransform = QTransform();
    d->localRect = QRectF(0, 0, 0, 0);

    // Covers only the other members of the group; paint adds the selected member's rectangle with
    // the drag applied, so the frame follows it.
    d->groupRect = QRectF(0, 0, 0, 0);
    if (d->selection.size() == 1 && d->selection.first()->isGroupOrigin()) {
        VgShape* member = d->selection.first();
        if (auto* group = qobject_cast<VgGroup*>(member->parent())) {
            for (VgShape* other : group->originShapes()) {
                if (other != member)
                    d->groupRect = d->groupRect.united(other->getBoundingPath().boundingRect());
            }
        }
    }

    if (d->selection.size() == 1) {
        VgShape* shape = d->selection.first();
        if (!shape->getIsLocked()) {
            // The outline includes the drag, while localRect comes from undoing the shape's own
            // transform and so gives the unrotated size. A locked shape leaves the outline empty
            // and gets no handles.
            d->outline = d->dragTransform.map(shape->getBoundingPath());
            d->selTransform = shape->getTransform();
            d->localRect = d->selTransform.inverted().map(shape->getBoundingPath()).boundingRect();
        }
    } else if (d->selection.size() > 1) {
        QRectF box;
        for (VgShape* shape : qAsConst(d->selection)) {
            if (!shape->getIsLocked())
                box = box.united(d->dragTransform.map(shape->getBoundingPath()).boundingRect());
        }
        d->localRect = box;
        if (!box.isNull())
            d->outline.addRect(box);
    }

    double boxAngle = 0;
    if (!d->outline.isEmpty()) {
        // Points from the centre to the middle of the side between corners 1 and 2. For an upright
        // box (0, 0, 100, 50) that is (100, 25) minus (50, 25), so the angle is 0.
        const QPointF m = (corner(d->outline, 1) + corner(d->outline, 2)) / 2;
        boxAngle = angleOf(m - d->outline.boundingRect().center());
    }
    d->rebuildHandles(boxAngle);

    d->project->setSelectedType(d->selectionType());
    d->selectBoundingRect = QRectF(0, 0, 0, 0);
    // Unlike the box above, this takes in locked shapes and leaves out the drag.
    for (VgShape* shape : qAsConst(d->selection))
        d->selectBoundingRect = d->selectBoundingRect.united(shape->boundingRect());

    emit onSelectBoundingRectChanged();
    emit selectedAngleChanged();
    emit selectedChanged();

    if (d->selection.size() == 1 && !d->selection.first()->getIsLocked()) {
        if (auto* group = qobject_cast<VgGroup*>(d->selection.first()->parent())) {
            group->updateGroupPath();
            if (parentItem())
                parentItem()->update();
        }
    }
    refresh();
}

// Indexes 0 to 3 are the corner squares, 4 to 7 the sides, 9 and 10 the ends of a box without
// height, 11 and 12 those of a box without width, and 13 to 16 the rotation circles. Areas are in
// view coordinates, so squares and circles keep their pixel size at every zoom. An empty outline
// leaves all areas empty.
void VgSelectPrivate::rebuildHandles(double boxAngle)
{
    using namespace vgselect_box_detail;
    for (int i = 0; i < handleCount; ++i) {
        handleAreas[i] = QPainterPath();
        handleOrients[i] = QTransform();
    }
    if (outline.isEmpty())
        return;
    const QTransform v = view();
    const QPointF cv = v.map(outline).boundingRect().center();
    const QPainterPath square = handleSquare();
    const bool flat = fuzzyZero(localRect.width()) || fuzzyZero(localRect.height());

    for (int i = 0; i < 4; ++i) {
        const QPointF p = v.map(corner(outline, i));
        const QTransform orient = turn(angleOf(p - cv));
        handleOrients[13 + i] = orient;
        QPainterPath circle;
        circle.addEllipse(QPointF(0, 0), kRotateRadius, kRotateRadius);
        handleAreas[13 + i] = circle.translated(p);
        if (flat)
            continue;
        handleOrients[i] = orient;
        handleAreas[i] = (turn(boxAngle) * QTransform::fromTranslate(p.x(), p.y())).map(square);

        const QPointF a = corner(outline, i);
        const QPointF b = corner(outline, (i + 1) % 4);
        const double phi = angleOf(b - a);
        const QPointF mid = v.map((a + b) / 2);
        handleOrients[4 + i] = turn(phi);
        const double length = QLineF(v.map(a), v.map(b)).length();
        // Stretches the 10 by 10 square to the side's length on view: 200 pixels give a factor of
        // 20, so -5 to 5 becomes -100 to 100. The thickness stays 10.
        const QTransform strip = QTransform::fromScale(length / 10, 1) * turn(phi);
        handleAreas[4 + i] = (strip * QTransform::fromTranslate(mid.x(), mid.y())).map(square);
    }
    handleAreas[moveHandle] = v.map(outline);

    if (flat) {
        // A box of zero width (also a single point) is held at its top and bottom ends, one of
        // zero height at its left and right ends.
        const bool thin = fuzzyZero(localRect.width());
        // Without width, corners 0 and 1 coincide and the far end is corner 2; without height it
        // is corner 1.
        const QPointF first = corner(outline, 0);
        const QPointF second = corner(outline, thin ? 2 : 1);
        const int firstHandle = thin ? 11 : 9;
        const double phi = angleOf(second - first);
        int handle = firstHandle;
        for (const QPointF& end : {first, second}) {
            const QPointF p = v.map(end);
            handleOrients[handle] = turn(phi);
            handleAreas[handle] = (turn(phi) * QTransform::fromTranslate(p.x(), p.y())).map(square);
            ++handle;
        }
    }
}

// An empty selection gives an empty string. Two different types give Multiple, but if one of the
// two is an image the result is Image, in either order.
QString VgSelectPrivate::selectionType() const
{
    const QString image = QStringLiteral("Image");
    const QString invalid = QStringLiteral("Invalid");
    QString t;
    for (VgShape* shape : selection) {
        const QString s = shape->getType();
        if (t.isEmpty())
            t = s;
        else if (s == image || t == image)
            t = image;
        else if (t != s && t != invalid)
            t = QStringLiteral("Multiple");
        if (shape->getLayer() && shape->getLayer()->getIsMixed())
            t = invalid;
    }
    return t;
}

void VgSelect::paint(QPainter* painter)
{
    if (!d->project)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(QStringLiteral("#2B2C2C")), 1);
    pen.setCosmetic(true);
    const auto usePen = [&](const QColor& colour) {
        pen.setColor(colour);
        painter->setPen(pen);
    };
    const QTransform t0 = painter->transform();
    painter->setTransform(d->view() * t0);

    if (!d->rubberBand.isNull()) {
        usePen(QColor(QStringLiteral("#882DA6FE")));
        painter->setBrush(QColor(QStringLiteral("#88D9EAF6")));
        painter->drawRect(d->rubberBand);
    }
    painter->setBrush(Qt::NoBrush);
    if (d->hoverShape) {
        usePen(QColor(QStringLiteral("#00D3EF")));
        painter->drawPath(d->dragTransform.map(d->hoverShape->getPath()));
    }
    if (!d->selection.isEmpty()) {
        QColor grey(QStringLiteral("#2B2C2C"));
        grey.setAlpha(128);
        usePen(grey);
        QPainterPath boxes;
        for (VgShape* shape : qAsConst(d->selection))
            boxes.addPath(shape->getBoundingPath());
        // The shapes' own paths need the drag applied here, while outline already contains it.
        painter->drawPath(d->dragTransform.map(boxes));
    }
    const QColor boxColour(QStringLiteral("#882B2C2C"));
    usePen(boxColour);
    painter->drawPath(d->outline);
    if (d->enteredGroup && d->groupEditMode) {
        usePen(QColor(QStringLiteral("#8800ffff")));
        painter->drawRect(d->groupRect.united(d->dragTransform.mapRect(d->selectBoundingRect)));
        usePen(boxColour);
    }
    if (d->lastSnap.snapped) {
        painter->save();
        paintSnapGuides(painter, d->lastSnap);
        painter->restore();
    }

    // Handle areas already contain the view transform, so it has to come off again or it would
    // apply twice.
    painter->setTransform(t0);
    painter->setBrush(QColor(QStringLiteral("#FFFFFF")));
    for (int i : VgSelectPrivate::paintedHandles)
        painter->drawPath(d->handleAreas.at(i));
}

// Has to mirror paint: a part that is painted but not tested here would let refresh report the
// item as having no content while there is something to draw.
bool VgSelectPrivate::drawsNothing() const
{
    const auto emptyArea = [this](int handle) { return handleAreas.at(handle).isEmpty(); };
    return !project
        || (rubberBand.isNull() && !hoverShape && selection.isEmpty() && outline.isEmpty()
            && !(enteredGroup && groupEditMode) && !lastSnap.snapped
            && std::all_of(paintedHandles.begin(), paintedHandles.end(), emptyArea));
}

void VgSelect::refresh()
{
    setHasContent(!d->drawsNothing());
    update();
}

// Rounded corners of the selection: one radius for all shapes, or four for a single rectangle.
// Every change goes through the undo stack only, so that redo repeats exactly what was done.
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "document/Custom.h"
#include "document/WkProject.h"
#include "document/commands/VgRadiuseShapeCommand.h"

#include <QPainterPath>

namespace vgapp_radius_detail {

bool isRectangle(const VgShape* shape)
{
    return shape->getType() == QLatin1String("Rectangle") && qobject_cast<const Custom*>(shape);
}

// A path whose first and last points meet.
bool endsWhereItStarts(const QPainterPath& path)
{
    const QPainterPath::Element first = path.elementAt(0);
    const QPainterPath::Element last = path.elementAt(path.elementCount() - 1);
    // QPointF compares fuzzily.
    return QPointF(first) == QPointF(last);
}

} // namespace vgapp_radius_detail

Custom* VgApplication::selectedRectangle() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.size() != 1 || !vgapp_radius_detail::isRectangle(selection.first()))
        return nullptr;
    return qobject_cast<Custom*>(selection.first());
}

bool VgApplication::checkSelectShapesEnableCornerRadius() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.isEmpty())
        return false;
    static const QStringList unrounded{QStringLiteral("Image"), QStringLiteral("Text"), QStringLiteral("Ellipse"),
                                       QStringLiteral("Line")};
    for (const VgShape* shape : selection) {
        const QPainterPath path = shape->getPath();
        if (path.elementCount() == 0)
            continue;
        if (unrounded.contains(shape->getType()) || !vgapp_radius_detail::endsWhereItStarts(path))
            return false;
        if (shape->getType() == QLatin1String("Vector") && path.elementCount() < 2)
            return false;
    }
    return true;
}

bool VgApplication::checkSelectShapesEnable_4_CornerRadius() const
{
    return selectedRectangle() != nullptr;
}

void VgApplication::setRadiusOfSelectShapes(int value)
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.isEmpty())
        return;
    // One command for each shape, so that every rectangle gets its four corners too.
    d->undoStack->beginMacro(tr("Corner radius"));
    for (VgShape* shape : selection)
        addNewCommand(new VgRadiuseShapeCommand({shape}, value));
    d->undoStack->endMacro();
    refreshUndoEnable();
    if (d->canvas)
        d->canvas->update();
}

void VgApplication::setRadiusOfSelectShapes(int lu, int ru, int rd, int ld)
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.isEmpty())
        return;
    // Four corners belong to a single rectangle; any other selection takes the first as radius.
    if (selectedRectangle())
        addNewCommand(new VgRadiuseShapeCommand(selection, lu, ru, rd, ld));
    else
        addNewCommand(new VgRadiuseShapeCommand(selection, lu));
    if (d->canvas)
        d->canvas->update();
}

bool VgApplication::checkRectangleRadius() const
{
    const Custom* rectangle = selectedRectangle();
    if (!rectangle)
        return false;
    const int lu = rectangle->getLeftupRadius();
    return rectangle->getRightupRadius() == lu && rectangle->getRightdownRadius() == lu &&
           rectangle->getLeftdownRadius() == lu;
}

QList<int> VgApplication::getRectangleRadius() const
{
    const Custom* rectangle = selectedRectangle();
    if (!rectangle)
        return {};
    return {rectangle->getLeftupRadius(), rectangle->getRightupRadius(), rectangle->getRightdownRadius(),
            rectangle->getLeftdownRadius()};
}

// Arrays: copies of the selected shapes in rows and columns or turned about a centre, laid out
// as the array preview draws them, all added in one undo step; the selection stays.
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgPreviewArray.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QRectF>

VgShape* VgApplication::placedCopy(VgShape* source, const QTransform& move)
{
    VgShape* copy = source->clone();
    // A locked shape keeps its lock, yet its copy still lands where it is placed.
    copy->setIsLocked(false);
    copy->transformTo(move);
    copy->setIsLocked(source->getIsLocked());
    return copy;
}

void VgApplication::addCopies(const QList<QTransform>& moves)
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    QList<VgShape*> copies;
    for (const QTransform& move : moves) {
        for (VgShape* shape : selection)
            copies.append(placedCopy(shape, move));
    }
    // No copies, no undo step.
    if (!copies.isEmpty())
        addShapesAction(copies);
    if (d->canvas)
        d->canvas->update();
}

void VgApplication::gridArray(int rows, int columns, double spacingrow, double spacingcolumn, double offsetx,
                              double offsety)
{
    QRectF bounds;
    for (VgShape* shape : d->project->getSelectedShapes())
        bounds = bounds.united(shape->boundingRect());
    QList<QTransform> moves;
    for (const QPointF& offset :
         VgPreviewArray::gridOffsets(bounds.size(), rows, columns, spacingrow, spacingcolumn, offsetx, offsety))
        moves.append(QTransform::fromTranslate(offset.x(), offset.y()));
    addCopies(moves);
}

void VgApplication::circularArray(QPointF center, int rotationangle, int rotationoffset, int number)
{
    // The centre comes in the user's origin coordinates of the background grid.
    const VgBackgroundGrid* grid = d->canvas ? d->canvas->getBackgroundGrid() : nullptr;
    const QPointF work = grid ? grid->getTransform().inverted().map(center) : center;
    const QVector<QTransform> turns = VgPreviewArray::circularTransforms(work, rotationangle, rotationoffset, number);
    addCopies(QList<QTransform>(turns.cbegin(), turns.cend()));
}

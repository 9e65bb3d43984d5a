/*
 * Rounds shapes through a single path for both constructors: each fills four corner values and
 * redo derives the rest from them. Redo records the old radii just before it writes, and undo
 * reads them back by list position. A lone rectangle gets its corners set individually in addition
 * to the common radius.
 */
#include "document/commands/VgRadiuseShapeCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/Custom.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "geometry/PathUtils.h"

#include <QDebug>

VgRadiuseShapeCommand::VgRadiuseShapeCommand(const QList<VgShape*>& shapes, int radius)
    : shapes(shapes), radius(radius), corners{radius, radius, radius, radius}
{
    qInfo().noquote() << VG_LOG_PREFIX << "RadiuseShape:" << radius;
}

// The arguments run around the shape while the record runs by side, so 1, 2, 3, 4 is stored as lu
// 1, ld 4, ru 2, rd 3.
VgRadiuseShapeCommand::VgRadiuseShapeCommand(const QList<VgShape*>& shapes, int lu, int ru, int rd, int ld)
    : shapes(shapes), radius(maxOfFour(lu, ru, rd, ld)), corners{lu, ld, ru, rd}
{
    qInfo().noquote() << VG_LOG_PREFIX << "RadiuseShape:" << lu << ru;
}

Custom* VgRadiuseShapeCommand::singleRectangle() const
{
    if (shapes.size() != 1 || shapes.first()->getType() != QLatin1String("Rectangle"))
        return nullptr;
    // Null as well when the type name matches but the object is not a Custom; callers then use the
    // common radius alone.
    return qobject_cast<Custom*>(shapes.first());
}

void VgRadiuseShapeCommand::redo()
{
    // Redo can run again after undo; without clearing, undo would read the first run's values.
    previousRadius.clear();
    for (const VgShape* shape : qAsConst(shapes))
        previousRadius.append(shape->getRadius());
    if (Custom* rectangle = singleRectangle()) {
        previousCorners = {rectangle->getLeftupRadius(), rectangle->getLeftdownRadius(),
                           rectangle->getRightupRadius(), rectangle->getRightdownRadius()};
        rectangle->setLeftupRadius(corners.lu);
        rectangle->setLeftdownRadius(corners.ld);
        rectangle->setRightupRadius(corners.ru);
        rectangle->setRightdownRadius(corners.rd);
        if (VgLayer* layer = rectangle->getLayer())
            layer->setNeedUpdate(true);
    }
    // Corners 0, 5, 10 and 0 give a common radius of 10; equal corners give that same value.
    const int largest = maxOfFour(corners.lu, corners.ld, corners.ru, corners.rd);
    for (VgShape* shape : qAsConst(shapes)) {
        shape->setRadius(largest);
        WkProject::setShapeLayerNeedUpdate(shape);
    }
}

void VgRadiuseShapeCommand::undo()
{
    if (Custom* rectangle = singleRectangle()) {
        rectangle->setLeftupRadius(previousCorners.lu);
        rectangle->setLeftdownRadius(previousCorners.ld);
        rectangle->setRightupRadius(previousCorners.ru);
        rectangle->setRightdownRadius(previousCorners.rd);
        if (VgLayer* layer = rectangle->getLayer())
            layer->setNeedUpdate(true);
    }
    for (int i = 0; i < shapes.size(); ++i) {
        shapes.at(i)->setRadius(previousRadius.value(i));
        WkProject::setShapeLayerNeedUpdate(shapes.at(i));
    }
}

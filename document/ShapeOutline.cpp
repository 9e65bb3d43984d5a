/*
 * Builds the outline of a shape with rounded corners from its stored path, leaving the shape
 * itself unchanged.
 */
#include "document/ShapeOutline.h"

#include "document/Custom.h"
#include "geometry/CornerRadius.h"

#include <QDebug>

QPainterPath roundedOutline(const VgShape* shape)
{
    // A shape typed as a rectangle that is not a Custom falls through to the single radius below.
    if (shape->getType() == QLatin1String("Rectangle")) {
        if (const auto* rectangle = qobject_cast<const Custom*>(shape))
            return roundedRectangleOutline(rectangle);
    }
    return pathWithCornerRadius(shape->getPath(), shape->getRadius());
}

QPainterPath roundedRectangleOutline(const Custom* rectangle)
{
    const QPainterPath path = rectangle->getPath();
    qDebug() << "pathOrigin::" << path;
    qDebug() << "_radius" << rectangle->getRadius();
    const std::array<int, 4> radii = {rectangle->getLeftupRadius(), rectangle->getRightupRadius(),
                                      rectangle->getRightdownRadius(), rectangle->getLeftdownRadius()};
    // One corner of 3 with the rest 0 is enough to rebuild the path.
    if (rectangle->getRadius() == 0 && radii == std::array<int, 4>{})
        return path;
    return rectangleWithCornerRadii(path, radii);
}

/*
 * Forwards the canvas's corner-radius calls to the shared geometry and outline functions, so the
 * rounding rules are kept there and not in the canvas.
 */
#include "canvas/VgCanvas.h"

#include "document/ShapeOutline.h"
#include "geometry/CornerRadius.h"

bool VgCanvas::checkSamePoint(const QPainterPath::Element& elem1, const QPainterPath::Element& elem2)
{
    return isSamePathPoint(elem1, elem2);
}

QPainterPath VgCanvas::getShapePathWithRadius(const QPainterPath& path, int radius)
{
    return pathWithCornerRadius(path, radius);
}

QPainterPath VgCanvas::getShapePathWithRadius(Custom* rectangle)
{
    return roundedRectangleOutline(rectangle);
}

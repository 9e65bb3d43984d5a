/*
 * Turns the drag of a handle into a size ratio for each affected axis, lets the modifier keys
 * adjust the fixed point and the ratios, and wraps the scaling between two shifts so that this
 * point stays in place.
 */
#include "canvas/HandleScale.h"

#include <algorithm>
#include <cmath>

namespace handlescale_detail {

bool isZeroSize(double v)
{
    return std::abs(v) <= 1e-12;
}

} // namespace handlescale_detail

QTransform handleScaleTransform(int handle, const QPointF& a, const QPointF& b, const QRectF& r,
                                Qt::KeyboardModifiers mods)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double w = r.width();
    const double h = r.height();
    const bool corner = handle >= 0 && handle <= 3;
    // Guards the divisions below, but only for the axes the handle scales: a flat line of zero
    // height can still be widened by handle 5 or 7.
    if ((corner || handle == 5 || handle == 7) && handlescale_detail::isZeroSize(w))
        return QTransform();
    if ((corner || handle == 4 || handle == 6) && handlescale_detail::isZeroSize(h))
        return QTransform();
    QPointF anchor;
    double sx = 1;
    double sy = 1;
    switch (handle) {
    // On the left and top sides a positive movement shrinks: width 100 and dx 20 give 0.8, where
    // the right side gives 1.2. Dragging past the fixed side, with dx 150, gives -0.5, a mirror
    // image.
    case 0:
        anchor = r.bottomRight();
        sx = (w - dx) / w;
        sy = (h - dy) / h;
        break;
    case 1:
        anchor = r.bottomLeft();
        sx = (w + dx) / w;
        sy = (h - dy) / h;
        break;
    case 2:
        anchor = r.topLeft();
        sx = (w + dx) / w;
        sy = (h + dy) / h;
        break;
    case 3:
        anchor = r.topRight();
        sx = (w - dx) / w;
        sy = (h + dy) / h;
        break;
    case 4:
        anchor = r.bottomLeft();
        sy = (h - dy) / h;
        break;
    case 5:
        anchor = r.topLeft();
        sx = (w + dx) / w;
        break;
    case 6:
        anchor = r.topLeft();
        sy = (h + dy) / h;
        break;
    case 7:
        anchor = r.topRight();
        sx = (w - dx) / w;
        break;
    default:
        return QTransform();
    }
    if (mods & Qt::ControlModifier)
        anchor = r.center();
    // The larger ratio serves both axes and each keeps its own sign, so mirroring survives: 1.2
    // and -0.5 become 1.2 and -1.2.
    if (corner && !(mods & Qt::ShiftModifier)) {
        const double s = std::max(std::abs(sx), std::abs(sy));
        sx = std::copysign(s, sx);
        sy = std::copysign(s, sy);
    }
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform::fromScale(sx, sy) *
           QTransform::fromTranslate(anchor.x(), anchor.y());
}

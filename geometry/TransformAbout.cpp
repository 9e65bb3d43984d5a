/*
 * Builds a zoom or turn by moving the point to the origin, transforming there and moving back; Qt
 * applies the factors left to right.
 */
#include "geometry/TransformAbout.h"

QTransform zoomAbout(double factor, const QPointF& point)
{
    return QTransform::fromTranslate(-point.x(), -point.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(point.x(), point.y());
}

QTransform rotationAbout(double degrees, const QPointF& point)
{
    return QTransform::fromTranslate(-point.x(), -point.y()) * QTransform().rotate(degrees)
        * QTransform::fromTranslate(point.x(), point.y());
}

#pragma once
// The resize by one of the eight handles of a rectangle, shared by the selection box and the
// smart-fill frame.
#include <QPointF>
#include <QRectF>
#include <QTransform>

// The scale that drags handle `handle` of r (corners 0..3 from the top-left clockwise, edges
// 4..7 top, right, bottom, left) from a to b, about the opposite corner or edge, or about the
// centre with Ctrl. Corners keep the proportions unless Shift frees them. Identity for another
// handle or when the size along a scaled axis is zero.
QTransform handleScaleTransform(int handle, const QPointF& a, const QPointF& b, const QRectF& r,
                                Qt::KeyboardModifiers mods);

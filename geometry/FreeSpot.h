#pragma once
// Where a new box goes on an area that already holds boxes: as near the area's middle as it can
// lie inside the area without touching any of them.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The top-left corner for a box of size inside area, on a grid of step from the centred place,
// nearest the centre first: the first place that keeps gap clear of every taken box. When none
// does, the place covering the least of them, and never one exactly over a taken box while
// another place is left. A box larger than the area is centred on it in that direction.
QPointF freeSpot(const QSizeF& size, const QRectF& area, const QList<QRectF>& taken, double step, double gap);

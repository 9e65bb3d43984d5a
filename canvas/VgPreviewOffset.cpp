#include "canvas/VgPreviewOffset.h"

#include "geometry/PathFlatten.h"

VgPreviewOffset::VgPreviewOffset(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VgPreviewOffset::paint(QPainter*)
{
    // The offset outline is drawn by the offset preview's own painting, which is not built yet.
}

void VgPreviewOffset::setWorkTransform(QTransform* transform)
{
    workTransform = transform;
    update();
}

void VgPreviewOffset::setPaths(const QList<QPainterPath>& paths)
{
    sourcePaths.clear();
    for (const QPainterPath& path : paths) {
        for (const QPainterPath& subPath : splitPathIntoSubpaths(path))
            sourcePaths << flattenPath(subPath);
    }
    update();
}

/*
 * Turns the source outlines into one offset outline and paints it over the canvas. setPaths,
 * setOffset and setOffsetType each recompute the stored path through refreshOutline, so paint only
 * has to draw it under the work transform.
 */
#include "canvas/VgPreviewOffset.h"

#include "geometry/ClipperPaths.h"
#include "geometry/PathFlatten.h"

#include <QPainter>
#include <QPen>

VgPreviewOffset::VgPreviewOffset(QQuickItem* parent)
    : VgOverlayItem(parent)
{
    setAntialiasing(true);
}

void VgPreviewOffset::setOffset(double offset)
{
    // Zero compares equal only to zero here, so a change to or from a zero distance is never
    // dropped.
    if (qFuzzyCompare(offset, m_offset))
        return;
    m_offset = offset;
    setHasContent(m_offset != 0);
    refreshOutline();
    emit offsetChanged();
    update();
}

void VgPreviewOffset::setOffsetType(OffsetType type)
{
    if (type == m_offsetType)
        return;
    m_offsetType = type;
    refreshOutline();
    emit offsetTypeChanged();
    update();
}

void VgPreviewOffset::setWorkTransform(const QTransform* transform)
{
    // The pointer is kept, not the matrix, so the transform has to outlive this item or be
    // replaced first.
    m_workTransform = transform;
    update();
}

void VgPreviewOffset::setPaths(const QList<QPainterPath>& paths)
{
    m_sourcePaths.clear();
    for (const QPainterPath& path : paths) {
        for (const QPainterPath& sub : splitPathIntoSubpaths(path))
            m_sourcePaths.append(flattenPath(sub));
    }
    // An outline made for an earlier selection must not be confirmed for this one.
    m_offsetPath = QPainterPath();
    refreshOutline();
    update();
}

void VgPreviewOffset::refreshOutline()
{
    if (m_offset == 0)
        return;
    // Round joins for ROUND; mitred joins (limit 2) for SQUARE.
    m_offsetPath = offsetPaths(m_sourcePaths, m_offset, m_offsetType == ROUND ? 1 : 2);
}

void VgPreviewOffset::paint(QPainter* painter)
{
    if (m_offset == 0)
        return;
    if (m_workTransform)
        painter->setTransform(*m_workTransform * painter->transform());
    // Width 0 makes a cosmetic pen: the line stays one pixel wide at every zoom.
    painter->setPen(QPen(QColor(0, 0, 255), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_offsetPath);
}

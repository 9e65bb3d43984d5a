/*
 * Holds a combined path and a list of separate outlines: each append adds to both and clear
 * empties both, while setPath changes the combined path alone.
 */
#include "import/VgContours.h"

VgContours::VgContours(QObject* parent)
    : QObject(parent)
{
}

void VgContours::append(const QPainterPath& outline)
{
    m_path.addPath(outline);
    m_paths.append(outline);
}

void VgContours::append(const QList<QPainterPath>& outlines)
{
    int elements = m_path.elementCount();
    for (const QPainterPath& outline : outlines)
        elements += outline.elementCount();
    m_path.reserve(elements);
    m_paths.reserve(m_paths.size() + outlines.size());
    for (const QPainterPath& outline : outlines)
        append(outline);
}

void VgContours::append(const QList<QPainterPath>& outlines, const QPainterPath& combined)
{
    // An empty path takes over the combined one by assignment, which shares its data and copies no
    // elements.
    if (m_path.elementCount() == 0)
        m_path = combined;
    else
        m_path.addPath(combined);
    m_paths.append(outlines);
}

void VgContours::clear()
{
    m_path = QPainterPath();
    m_paths.clear();
}

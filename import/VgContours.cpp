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

void VgContours::clear()
{
    m_path = QPainterPath();
    m_paths.clear();
}

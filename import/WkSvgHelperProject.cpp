// The SVG import's side facing the project: the records of a render become design shapes.
#include "import/WkSvgHelper.h"
#include "import/ImportPalette.h"
#include "import/WkSvgShapeMaker.h"

#include <QtDebug>

bool WkSvgHelper::load(const QString& fileName)
{
    return loadIntoProject(fileName, nullptr);
}

bool WkSvgHelper::loadIntoProject(const QString& fileName, WkProject* project)
{
    // Reset before render() can fail, so that a failed load does not report the merged colours of
    // an earlier one.
    m_mergedColours = 0;
    if (!render(fileName)) {
        qWarning().noquote() << "SVG import:" << m_error;
        return false;
    }
    if (m_records.isEmpty()) {
        m_error = QStringLiteral("%1 holds nothing that can be imported").arg(fileName);
        qWarning().noquote() << "SVG import:" << m_error;
        return false;
    }
    // The palette needs the colours of all outlines before the first shape is made; text runs and
    // bitmaps add none.
    QList<QColor> colours;
    for (const WkSvgRecord& record : qAsConst(m_records)) {
        if (record.kind == WkSvgRecord::Outline)
            colours.append(record.colour);
    }
    const ImportPalette palette(colours);
    m_mergedColours = project ? palette.mergedCount() : 0;
    WkSvgShapeMaker maker(project, palette);
    // Shapes go behind those of earlier loads, in record order; a load does not clear m_shapes.
    for (const WkSvgRecord& record : qAsConst(m_records))
        m_shapes.append(maker.make(record));
    return true;
}

// The SVG import's side facing the project: the records of a render become design shapes.
#include "import/WkSvgHelper.h"
#include "import/WkSvgShapeMaker.h"

#include <QtDebug>

bool WkSvgHelper::load(const QString& fileName)
{
    return loadIntoProject(fileName, nullptr);
}

bool WkSvgHelper::loadIntoProject(const QString& fileName, WkProject* project)
{
    if (!render(fileName)) {
        qWarning().noquote() << "SVG import:" << m_error;
        return false;
    }
    WkSvgShapeMaker maker(project);
    for (const WkSvgRecord& record : qAsConst(m_records))
        m_shapes.append(maker.make(record));
    return true;
}

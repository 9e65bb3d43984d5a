/*
 * Walks the lines of several programs as one sequence, passing over empty parts, so the cursor
 * rests either on a line or past the last part.
 */
#include "device/serial/ProgramCursor.h"

#include <utility>

namespace vg::device {

ProgramCursor::ProgramCursor(QVector<GcodeProgram> parts) : m_parts(std::move(parts))
{
    for (const GcodeProgram& part : qAsConst(m_parts))
        m_lineCount += part.lineCount();
    enterPart();
}

void ProgramCursor::next()
{
    ++m_at;
    if (!(m_at != m_end)) {
        ++m_part;
        enterPart();
    }
}

void ProgramCursor::enterPart()
{
    while (m_part < m_parts.size() && m_parts.at(m_part).isEmpty())
        ++m_part;
    // Past the last part the iterators keep their old values.
    if (m_part < m_parts.size()) {
        const GcodeLines& lines = m_parts.at(m_part).lines();
        m_at = lines.begin();
        m_end = lines.end();
    }
}

} // namespace vg::device

#pragma once
// Where the streaming of a program stands: the lines of its parts (an unlock line, then the job)
// one after another, read in place from the programs' buffers.
#include "gcode/GcodeProgram.h"

#include <QVector>

#include <string_view>

namespace vg::device {

class ProgramCursor
{
public:
    ProgramCursor() = default;
    explicit ProgramCursor(QVector<GcodeProgram> parts);

    int lineCount() const { return m_lineCount; }
    bool atEnd() const { return m_part >= m_parts.size(); }
    // The line under the cursor as it goes out, with one line end; only when not at the end.
    std::string_view line() const { return m_at.withLineEnd(); }
    void next();

private:
    // Onto the first line of the current part or a later one.
    void enterPart();

    QVector<GcodeProgram> m_parts;
    int m_part = 0;
    GcodeLines::const_iterator m_at;
    GcodeLines::const_iterator m_end;
    int m_lineCount = 0;
};

} // namespace vg::device

#include "gcode/ProgramFile.h"

#include "gcode/GcodeLines.h"
#include "gcode/GcodeProgram.h"

#include <QDebug>

ProgramFile::ProgramFile(const QString& path)
    : m_file(path)
{
}

bool ProgramFile::open()
{
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    qWarning().noquote() << "saveGCode: cannot open" << m_file.fileName() << m_file.errorString();
    return false;
}

void ProgramFile::append(const GcodeLines& lines)
{
    if (m_failed || lines.isEmpty())
        return;
    if (m_lineEndPending && !GcodeProgram::writeText(m_file, "\n"))
        m_failed = true;
    else if (!GcodeProgram::writeText(m_file, lines.joined()))
        m_failed = true;
    m_lineEndPending = true;
}

bool ProgramFile::commit(const GcodeLines& lines)
{
    append(lines);
    if (m_failed) {
        qWarning().noquote() << "saveGCode: cannot write" << m_file.fileName() << m_file.errorString();
        m_file.cancelWriting();
        return false;
    }
    if (!m_file.commit()) {
        qWarning().noquote() << "saveGCode: cannot write" << m_file.fileName() << m_file.errorString();
        return false;
    }
    return true;
}

void ProgramFile::cancel()
{
    m_file.cancelWriting();
}

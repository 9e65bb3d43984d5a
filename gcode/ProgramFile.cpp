#include "gcode/ProgramFile.h"

#include "gcode/GcodeLines.h"
#include "gcode/GcodeProgram.h"

#include <QDebug>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace programFileDetail {

// How much more is written before the next sync beside the writing is asked for.
constexpr qint64 kSyncEveryBytes = 16 * 1024 * 1024;

} // namespace programFileDetail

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
    startWriteBack();
}

void ProgramFile::startWriteBack()
{
#ifdef Q_OS_LINUX
    // The disk takes the pieces while the rest is still written, so the sync at the commit waits
    // for the last ones only. Only a hint: a failure here shows in that sync.
    if (m_failed)
        return;
    if (!m_file.flush()) {
        m_failed = true;
        return;
    }
    const qint64 end = m_file.pos();
    const int fd = m_file.handle();
    if (fd < 0)
        return;
    if (end > m_writtenBack) {
        ::sync_file_range(fd, m_writtenBack, end - m_writtenBack, SYNC_FILE_RANGE_WRITE);
        m_writtenBack = end;
    }
    // The disk's own cache is emptied as the program goes too, rather than all at the end.
    if (end - m_syncAsked >= programFileDetail::kSyncEveryBytes) {
        if (!m_sync)
            m_sync = std::make_unique<BackgroundFileSync>(fd);
        m_sync->request();
        m_syncAsked = end;
    }
#endif
}

bool ProgramFile::commit(const GcodeLines& lines)
{
    append(lines);
    if (m_sync && !m_sync->finish())
        m_failed = true;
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
    m_sync.reset();
    m_file.cancelWriting();
}

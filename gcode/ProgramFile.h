#pragma once
// A program file written while its program is generated: lines that have left the writer go out
// as they come, the last ones at the end, so a large program is never held whole. Written beside
// the target and renamed over it once whole, so a failed write never leaves half a program. The
// file holds the lines joined by '\n' without a final one, in the locale's encoding.
#include "gcode/BackgroundFileSync.h"

#include <QSaveFile>
#include <QString>

#include <memory>

class GcodeLines;

class ProgramFile
{
public:
    // path: a local file whose folder exists.
    explicit ProgramFile(const QString& path);

    bool open();
    // Lines that come before any appended later. A failure to write shows in commit().
    void append(const GcodeLines& lines);
    // The last lines; true when the whole program was written and put in place.
    bool commit(const GcodeLines& lines);
    // Leaves the target as it was.
    void cancel();

private:
    // Starts writing what has been written so far to the disk, without waiting for it.
    void startWriteBack();

    QSaveFile m_file;
    bool m_failed = false;
    // The line end between the lines written and the next ones.
    bool m_lineEndPending = false;
    // The bytes whose writing to the disk has been started.
    qint64 m_writtenBack = 0;
    // Where the last sync beside the writing was asked for; the thread goes before the file.
    qint64 m_syncAsked = 0;
    std::unique_ptr<BackgroundFileSync> m_sync;
};

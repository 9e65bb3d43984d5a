#pragma once
// Writes one dump file into the dump folder (owner-only) when the program crashes, for the
// crash report of the next start: the signal and faulting address, the crashed thread's raw
// frames and symbolised trace, and the memory map that places the frames.
#include <QObject>
#include <QString>

class QBreakpadHandlerPrivate;

class QBreakpadHandler : public QObject
{
    Q_OBJECT
public:
    static QBreakpadHandler* instance();
    ~QBreakpadHandler() override;

    void setDumpPath(const QString& path);
    QString dumpPath() const;

private:
    QBreakpadHandler();
    QBreakpadHandlerPrivate* d;
};

// Called after a dump was attempted; true when the dump was written.
bool dumpCallback(const char* dumpFolder, const char* dumpId, void* context, bool succeeded);
// How long a crash waits for its trace to be symbolised (10 s unless set): the symbolising runs
// in a copy of the crashed process, which a broken heap can stop; the dump keeps what it wrote.
void setCrashTraceLimitMs(int milliseconds);

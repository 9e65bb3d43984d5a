#pragma once
// Writes one dump file (a symbolised stack trace of the crashed thread) into the dump folder
// when the program crashes, for the crash report of the next start.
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

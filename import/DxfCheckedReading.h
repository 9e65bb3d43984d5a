#pragma once
// DxfInputCheck::check with the checking on a thread of its own: the calling thread takes the
// groups into sink as the check passes them on, in the same order and with the same values, so
// that scanning and checking the text runs beside what the sink makes of it. The values the sink
// reads as numbers (DxfGroupSink::numberOf) are read there too and come with their groups. Where
// the process may use one processor only, the check runs on the calling thread as it is.
#include <QByteArray>
#include <QString>

class DxfGroupSink;

class DxfCheckedReading
{
public:
    // What DxfInputCheck::check returns for the same bytes and sink. An exception thrown by the
    // sink or by the check reaches the caller after the checking thread has stopped.
    static bool check(const QByteArray& bytes, DxfGroupSink* sink, QString* error);
};

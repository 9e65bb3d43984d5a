#pragma once
// What a peer may send back for one HTTP request: a body of at most so many bytes, ended within so
// long of the request's last byte sent. A reply that announces or brings more, or drags on longer,
// is aborted at once; the reason stays with the reply for its readers and goes to the log.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QNetworkReply;

namespace vg::util {

struct ReplyLimits
{
    // A JSON answer is a few kilobytes; this leaves room for the longest lists.
    static constexpr qint64 jsonBytes = 4 * 1024 * 1024;
    static constexpr int jsonMs = 60000;
    // A file over a slow link.
    static constexpr int fileMs = 10 * 60000;

    // How the body leaves the reply. Qt holds only a little of it at a time unless it is kept.
    enum Reading {
        // Gathered as it comes; the reader takes it at the end with replyBody.
        Gathered,
        // The reader takes it as it comes, on readyRead.
        Streamed,
        // Left in the reply for the reader at the end: Qt holds all of it meanwhile.
        Kept,
    };

    // A body announced or received beyond this aborts the reply.
    qint64 maxBytes = jsonBytes;
    // Milliseconds from the last upload progress (the request's start for a bodiless one) to the
    // reply's end; -1 is none.
    int totalMs = jsonMs;
    Reading reading = Gathered;

    // A file of the caller's own cap.
    static ReplyLimits file(qint64 maxBytes, Reading reading = Gathered) { return {maxBytes, fileMs, reading}; }
};

// Call on the reply's thread right after the request is sent, before its thread's event loop
// runs again: sets the reply's read buffer and aborts it once it goes beyond the limits.
void limitReply(QNetworkReply* reply, const ReplyLimits& limits);
// Takes the body gathered so far followed by what is still in the reply; empty once the reply was
// cut off.
QByteArray replyBody(QNetworkReply* reply);
// Why limitReply aborted the reply; empty when it did not.
QString cutOffReason(const QNetworkReply* reply);
// That reason, else the reply's own error text.
QString replyErrorText(const QNetworkReply* reply);

} // namespace vg::util

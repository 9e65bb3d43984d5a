#include "net/ReplyLimits.h"

#include "app/shell/LogRedaction.h"

#include <QDebug>
#include <QList>
#include <QNetworkReply>
#include <QTimer>

namespace vg::util {

namespace {

const QString guardName = QStringLiteral("vgReplyGuard");
// What Qt holds of a body that is read as it comes. Qt stops reading the connection until its
// reader takes it, so the reader must: a body left in the reply would stall there.
constexpr qint64 chunkBytes = 256 * 1024;

// Holds one reply to its limits; the reply's child, so it goes with it.
class ReplyGuard : public QObject
{
public:
    ReplyGuard(QNetworkReply* watched, const ReplyLimits& limits)
        : QObject(watched), reply(watched), limits(limits)
    {
        setObjectName(guardName);
    }

    void check(qint64 bytes)
    {
        if (bytes > limits.maxBytes)
            cutOff(QStringLiteral("reply larger than %1 bytes").arg(limits.maxBytes));
    }

    void gather()
    {
        if (!reason.isEmpty())
            return;
        const QByteArray piece = reply->readAll();
        if (piece.isEmpty())
            return;
        pieces.append(piece);
        gathered += piece.size();
        check(gathered);
    }

    QByteArray take()
    {
        QByteArray body;
        body.reserve(int(gathered + reply->bytesAvailable()));
        for (const QByteArray& piece : qAsConst(pieces))
            body += piece;
        pieces.clear();
        gathered = 0;
        return body;
    }

    void cutOff(const QString& why)
    {
        if (!reason.isEmpty() || reply->isFinished())
            return;
        reason = why;
        pieces.clear();
        qWarning().noquote()
            << QStringLiteral("HTTP reply from %1 aborted: %2").arg(loggedUrl(reply->url().toString()), why);
        reply->abort();
    }

    QNetworkReply* reply;
    const ReplyLimits limits;
    // As they came, joined once at the end: one growing array would take up to twice the body.
    QList<QByteArray> pieces;
    qint64 gathered = 0;
    QString reason;
};

ReplyGuard* guardOf(const QNetworkReply* reply)
{
    // Only limitReply gives a reply a child of this name.
    QObject* guard = reply ? reply->findChild<QObject*>(guardName, Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<ReplyGuard*>(guard);
}

} // namespace

void limitReply(QNetworkReply* reply, const ReplyLimits& limits)
{
    auto* guard = new ReplyGuard(reply, limits);
    const qint64 readBuffer = limits.reading == ReplyLimits::Kept ? 0 : qMin(chunkBytes, limits.maxBytes + 1);
    reply->setReadBufferSize(readBuffer);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, guard, [reply, guard, readBuffer] {
        // Qt's HTTP thread takes the size only once the request is under way there: told again
        // with the headers, it holds back the body from then on.
        if (readBuffer > 0)
            reply->setReadBufferSize(readBuffer);
        // The announced length is refused before any of the body; from the event loop, as Qt goes
        // on with the reply's headers after this signal.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            QMetaObject::invokeMethod(guard, [guard, bytes = length.toLongLong()] { guard->check(bytes); },
                                      Qt::QueuedConnection);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, guard,
                     [guard](qint64 received, qint64 total) { guard->check(qMax(received, total)); });
    // Qt reports progress at most every few milliseconds; a body that is not read as it comes is
    // measured on every piece.
    if (limits.reading == ReplyLimits::Gathered)
        QObject::connect(reply, &QNetworkReply::readyRead, guard, [guard] { guard->gather(); });
    else if (limits.reading == ReplyLimits::Kept)
        QObject::connect(reply, &QNetworkReply::readyRead, guard,
                         [reply, guard] { guard->check(reply->bytesAvailable()); });
    if (limits.totalMs < 0)
        return;
    const int totalMs = limits.totalMs;
    auto* clock = new QTimer(guard);
    clock->setSingleShot(true);
    QObject::connect(clock, &QTimer::timeout, guard, [guard, totalMs] {
        guard->cutOff(QStringLiteral("no complete reply within %1 ms").arg(totalMs));
    });
    // A long upload is no slow reply: the clock runs from its last byte.
    QObject::connect(reply, &QNetworkReply::uploadProgress, clock, [clock, totalMs] { clock->start(totalMs); });
    QObject::connect(reply, &QNetworkReply::finished, clock, &QTimer::stop);
    clock->start(totalMs);
}

QByteArray replyBody(QNetworkReply* reply)
{
    if (!reply)
        return QByteArray();
    ReplyGuard* guard = guardOf(reply);
    if (guard && !guard->reason.isEmpty())
        return QByteArray();
    QByteArray body = guard ? guard->take() : QByteArray();
    if (reply->isOpen())
        body += reply->readAll();
    return body;
}

QString cutOffReason(const QNetworkReply* reply)
{
    const ReplyGuard* guard = guardOf(reply);
    return guard ? guard->reason : QString();
}

QString replyErrorText(const QNetworkReply* reply)
{
    if (!reply)
        return QString();
    const QString reason = cutOffReason(reply);
    return reason.isEmpty() ? reply->errorString() : reason;
}

} // namespace vg::util

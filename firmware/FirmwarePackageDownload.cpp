/*
 * Fetches one package with a single GET, writing and hashing each chunk as it arrives. start opens
 * the file, sends the request and arms the silence timer; onReadyRead takes the chunks and rearms
 * it; onFinished judges the result and emits the one signal. Whoever detects a problem on the way
 * records it in failure and aborts the reply, which leads to onFinished as well, so that clean-up
 * has one place. The first failure recorded is the one that counts.
 */
#include "firmware/FirmwarePackageDownload.h"

#include "app/shell/PrivateFiles.h"
#include "net/ReplyLimits.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

using vg::firmware::FirmwarePackageDownload;

namespace {

// Shared because onFinished compares against it: this text goes to the listener as it is, other
// failures are summed up in a general one.
const QString mismatch = QStringLiteral("File MD5 validation failed");

} // namespace

class FirmwarePackageDownloadPrivate
{
public:
    explicit FirmwarePackageDownloadPrivate(FirmwarePackageDownload* owner, QNetworkAccessManager* manager)
        : q(owner), network(manager)
    {
        silence.setSingleShot(true);
        QObject::connect(&silence, &QTimer::timeout, owner, [this] {
            qDebug() << "Download timeout, aborting.";
            // Set before the abort, which makes the reply finish with a cancel error of its own;
            // onFinished keeps a failure that is already there.
            failure = QStringLiteral("silent for %1 ms").arg(request.silenceMs);
            if (reply)
                reply->abort();
        });
    }

    void onReadyRead()
    {
        const QByteArray chunk = reply->readAll();
        hash.addData(chunk);
        // A short write, as on a full disk, ends the download at once. The return matters:
        // onFinished may have run inside abort, and rearming the timer would leave it ticking
        // without a download.
        if (file->write(chunk) != chunk.size()) {
            failure = file->errorString();
            reply->abort();
            return;
        }
        // Restarts the countdown, so with 30000 ms a download may take an hour as long as no gap
        // between chunks reaches 30 seconds.
        silence.start(request.silenceMs);
    }

    void onFinished()
    {
        silence.stop();
        QNetworkReply* done = reply;
        reply = nullptr;
        done->deleteLater();
        const int status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (failure.isEmpty() && done->error() != QNetworkReply::NoError)
            failure = vg::util::replyErrorText(done);
        // Redirects are not followed, so a 302 arrives without a network error and is caught here
        // by its status.
        if (failure.isEmpty() && status != 200)
            failure = QStringLiteral("HTTP status %1").arg(status);
        const bool digestMatches = QString::fromLatin1(hash.result().toHex()).compare(request.md5, Qt::CaseInsensitive) == 0;
        if (failure.isEmpty() && !digestMatches)
            failure = mismatch;
        // commit puts the temporary file in the target's place, so it is tried only after
        // transfer, status and digest have passed; its own error still counts as a failure.
        if (failure.isEmpty() && !file->commit())
            failure = file->errorString();
        if (!failure.isEmpty()) {
            qWarning() << "firmware package download failed:" << failure;
            file->cancelWriting();
        } else {
            qDebug() << "Download successful! File saved to:" << request.filePath;
        }
        // With reply and file both cleared, isRunning is false before the signal goes out, so a
        // slot may start the next download.
        file.reset();
        // The listener gets one of three texts: empty, the mismatch, or the general one. "HTTP
        // status 404" thus goes to the log only.
        const QString reason = failure.isEmpty() || failure == mismatch ? failure : QStringLiteral("File download failed");
        emit q->finished(request.filePath, reason);
    }

    FirmwarePackageDownload* q;
    QNetworkAccessManager* network;
    FirmwarePackageDownload::Request request;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QSaveFile> file;
    QCryptographicHash hash{QCryptographicHash::Md5};
    QString failure;
    QTimer silence;
};

namespace vg::firmware {

FirmwarePackageDownload::FirmwarePackageDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), d(std::make_unique<FirmwarePackageDownloadPrivate>(this, network))
{
}

FirmwarePackageDownload::~FirmwarePackageDownload()
{
    if (d->reply) {
        // Disconnected first, as abort emits finished and would otherwise run onFinished on an
        // object that is being destroyed. The uncommitted QSaveFile discards its temporary file
        // when d goes.
        QObject::disconnect(d->reply, nullptr, this, nullptr);
        d->reply->abort();
        d->reply->deleteLater();
    }
}

bool FirmwarePackageDownload::isRunning() const
{
    return d->reply != nullptr || d->file != nullptr;
}

bool FirmwarePackageDownload::start(const Request& request)
{
    if (isRunning())
        return false;
    d->request = request;
    d->failure.clear();
    d->hash.reset();
    d->file = std::make_unique<QSaveFile>(request.filePath);
    if (!d->file->open(QIODevice::WriteOnly)) {
        qWarning() << "firmware package: cannot write" << request.filePath << d->file->errorString();
        d->file.reset();
        // Queued, so the caller sees start return before the signal arrives, as with a failure on
        // the network.
        QMetaObject::invokeMethod(this, [this, path = request.filePath] { emit finished(path, QStringLiteral("File download failed")); },
                                  Qt::QueuedConnection);
        return true;
    }
    vg::util::makeFilePrivate(*d->file);
    QNetworkRequest get(request.url);
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    d->reply = d->network->get(get);
    // Silence is the limit in time: a package is large and the link may be slow.
    vg::util::limitReply(d->reply, {request.maxBytes, -1, vg::util::ReplyLimits::Streamed});
    connect(d->reply, &QNetworkReply::readyRead, this, [this] { d->onReadyRead(); });
    connect(d->reply, &QNetworkReply::finished, this, [this] { d->onFinished(); });
    connect(d->reply, &QNetworkReply::downloadProgress, this, [](qint64 received, qint64 total) {
        // total is -1 when the server states no length, and no share can be given then. 1048576 of
        // 4194304 bytes is logged as 25.0%.
        if (total > 0)
            qDebug().noquote() << QStringLiteral("Downloading: %1 / %2 bytes (%3%)")
                                      .arg(received)
                                      .arg(total)
                                      .arg(static_cast<double>(received) * 100.0 / static_cast<double>(total), 0, 'f', 1);
    });
    // Armed before the first byte, so a server that accepts the request and never answers is cut
    // off too.
    d->silence.start(request.silenceMs);
    return true;
}

} // namespace vg::firmware

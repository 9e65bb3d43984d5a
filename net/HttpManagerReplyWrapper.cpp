#include "net/HttpManagerReplyWrapper.h"

#include "app/shell/ThreadHandOver.h"
#include "net/FailedNetworkReply.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QPair>
#include <QMutex>
#include <QPointer>
#include <QTimerEvent>
#include <atomic>

namespace {
std::atomic<int> requestCounter{0};
}

class HttpManagerReplyWrapperPrivate
{
public:
    int id = -1;
    // Owned by the access manager; the pointer clears itself when a stopped manager deletes it.
    QPointer<QNetworkReply> reply;
    // Guards the callback lists, the body, the finished flag and the waiting loops: callers
    // register and read on their own threads while the reply finishes on the manager's.
    mutable QMutex mutex;
    QList<HttpManagerReplyWrapper::ReplyCallback> finishedCallbacks;
    QList<HttpManagerReplyWrapper::ReplyCallback> readyReadCallbacks;
    QList<HttpManagerReplyWrapper::ProgressCallback> downloadProgressCallbacks;
    QList<HttpManagerReplyWrapper::ProgressCallback> uploadProgressCallbacks;
    // The last step with a size each way, {done, total}: a transfer whose last step was its whole
    // size hands that step to a callback registered after it.
    QPair<qint64, qint64> downloadStep{0, 0};
    QPair<qint64, qint64> uploadStep{0, 0};
    QList<QEventLoop*> loops;
    bool finished = false;
    QByteArray data;
    QElapsedTimer timer;
    std::atomic<int> connectTimeout{HttpManagerReplyWrapper::defaultTimeoutMs};
    std::atomic<int> idleTimeout{HttpManagerReplyWrapper::defaultTimeoutMs};
};

HttpManagerReplyWrapper::HttpManagerReplyWrapper(QNetworkReply* reply, int id, int connectTimeout, int idleTimeout,
                                                 QObject* parent)
    : QObject(parent), d(std::make_shared<HttpManagerReplyWrapperPrivate>())
{
    d->reply = reply;
    d->connectTimeout = connectTimeout;
    d->idleTimeout = idleTimeout;
    d->id = id == -1 ? takeRequestNumber() : id;
    d->timer.start();
    connectReply();
    startTimer(1000, Qt::CoarseTimer);
}

HttpManagerReplyWrapper::HttpManagerReplyWrapper(QNetworkReply* reply, AlreadyFinished)
    : d(std::make_shared<HttpManagerReplyWrapperPrivate>())
{
    reply->setParent(this);
    d->reply = reply;
    d->finished = true;
    d->timer.start();
}

HttpManagerReplyWrapper::~HttpManagerReplyWrapper()
{
    VG_TSAN_ACQUIRE(this); // what the last holder did, before its deleteLater
    QNetworkReply* reply = d->reply;
    if (!reply || reply->parent() == this)
        return;
    // Nobody is left to hear about it, so the reply's end must not come back here.
    disconnect(reply, nullptr, this, nullptr);
    if (!isFinished())
        reply->abort();
    reply->deleteLater();
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManagerReplyWrapper::share(HttpManagerReplyWrapper* wrapper)
{
    return std::shared_ptr<HttpManagerReplyWrapper>(wrapper, [](HttpManagerReplyWrapper* w) {
        VG_TSAN_RELEASE(w);
        w->deleteLater();
    });
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManagerReplyWrapper::failed(QNetworkReply::NetworkError error,
                                                                         const QString& text)
{
    return share(new HttpManagerReplyWrapper(new FailedNetworkReply(error, text), AlreadyFinished{}));
}

int HttpManagerReplyWrapper::nextRequestNumber()
{
    return requestCounter.load();
}

int HttpManagerReplyWrapper::takeRequestNumber()
{
    return requestCounter.fetch_add(1);
}

void HttpManagerReplyWrapper::connectReply()
{
    QNetworkReply* reply = d->reply;
    if (!reply)
        return;
    connect(reply, &QNetworkReply::finished, this, [this] { handleFinished(); }, Qt::DirectConnection);
    connect(reply, &QNetworkReply::readyRead, this, [this] { handleReadyRead(); }, Qt::DirectConnection);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 done, qint64 total) { handleProgress(true, done, total); }, Qt::DirectConnection);
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this](qint64 done, qint64 total) { handleProgress(false, done, total); }, Qt::DirectConnection);
}

void HttpManagerReplyWrapper::handleFinished()
{
    vg::VisibleMutexLocker lock(&d->mutex);
    if (d->finished)
        return;
    // Callbacks registered while the list runs (from a callback or from another thread) join the
    // next round, so each runs once and none is lost.
    while (!d->finishedCallbacks.isEmpty()) {
        QList<ReplyCallback> round;
        round.swap(d->finishedCallbacks);
        lock.unlock();
        for (const ReplyCallback& callback : round)
            if (callback)
                callback(d->reply);
        // Dropping the callbacks may drop the manager's reference to this wrapper: the deletion
        // it leads to is deferred, so the rest of this function still runs on a live object.
        round.clear();
        lock.relock();
    }
    d->finished = true;
    for (QEventLoop* loop : qAsConst(d->loops))
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
}

void HttpManagerReplyWrapper::handleReadyRead()
{
    vg::VisibleMutexLocker lock(&d->mutex);
    const QList<ReplyCallback> callbacks = d->readyReadCallbacks;
    lock.unlock();
    for (const ReplyCallback& callback : callbacks)
        if (callback)
            callback(d->reply);
}

void HttpManagerReplyWrapper::handleProgress(bool download, qint64 done, qint64 total)
{
    d->timer.restart();
    vg::VisibleMutexLocker lock(&d->mutex);
    if (total > 0)
        (download ? d->downloadStep : d->uploadStep) = {done, total};
    const QList<ProgressCallback> callbacks = download ? d->downloadProgressCallbacks : d->uploadProgressCallbacks;
    lock.unlock();
    for (const ProgressCallback& callback : callbacks)
        if (callback)
            callback(done, total);
}

HttpManagerReplyWrapper* HttpManagerReplyWrapper::onFinished(ReplyCallback callback)
{
    vg::VisibleMutexLocker lock(&d->mutex);
    if (!d->finished) {
        d->finishedCallbacks.append(std::move(callback));
        return this;
    }
    lock.unlock();
    if (callback)
        callback(d->reply);
    return this;
}

HttpManagerReplyWrapper* HttpManagerReplyWrapper::onReadyRead(ReplyCallback callback)
{
    vg::VisibleMutexLocker lock(&d->mutex);
    d->readyReadCallbacks.append(std::move(callback));
    return this;
}

HttpManagerReplyWrapper* HttpManagerReplyWrapper::onDownloadProgress(ProgressCallback callback)
{
    addProgressCallback(true, std::move(callback));
    return this;
}

HttpManagerReplyWrapper* HttpManagerReplyWrapper::onUploadProgress(ProgressCallback callback)
{
    addProgressCallback(false, std::move(callback));
    return this;
}

void HttpManagerReplyWrapper::addProgressCallback(bool download, ProgressCallback callback)
{
    vg::VisibleMutexLocker lock(&d->mutex);
    // A small transfer may be whole before its caller gets to register (the request starts when it
    // is made): its last step is handed over here. Once whole no later step with a size comes, so
    // none can overtake it.
    const QPair<qint64, qint64> step = download ? d->downloadStep : d->uploadStep;
    const bool whole = step.second > 0 && step.first == step.second;
    (download ? d->downloadProgressCallbacks : d->uploadProgressCallbacks).append(callback);
    lock.unlock();
    if (whole && callback)
        callback(step.first, step.second);
}

void HttpManagerReplyWrapper::clearCallbacks()
{
    vg::VisibleMutexLocker lock(&d->mutex);
    d->finishedCallbacks.clear();
    d->readyReadCallbacks.clear();
    d->downloadProgressCallbacks.clear();
    d->uploadProgressCallbacks.clear();
}

QByteArray HttpManagerReplyWrapper::data() const
{
    vg::VisibleMutexLocker lock(&d->mutex);
    return d->data;
}

void HttpManagerReplyWrapper::setData(const QByteArray& bytes)
{
    vg::VisibleMutexLocker lock(&d->mutex);
    d->data = bytes;
}

void HttpManagerReplyWrapper::setConnectTimeout(int milliseconds)
{
    d->connectTimeout = milliseconds;
}

void HttpManagerReplyWrapper::setIdleTimeout(int milliseconds)
{
    d->idleTimeout = milliseconds;
}

int HttpManagerReplyWrapper::connectTimeout() const
{
    return d->connectTimeout;
}

int HttpManagerReplyWrapper::idleTimeout() const
{
    return d->idleTimeout;
}

int HttpManagerReplyWrapper::id() const
{
    return d->id;
}

QNetworkReply* HttpManagerReplyWrapper::reply() const
{
    return d->reply;
}

bool HttpManagerReplyWrapper::isFinished() const
{
    vg::VisibleMutexLocker lock(&d->mutex);
    return d->finished;
}

void HttpManagerReplyWrapper::abort()
{
    QNetworkReply* reply = d->reply;
    if (reply && !isFinished())
        QMetaObject::invokeMethod(reply, "abort");
}

void HttpManagerReplyWrapper::waitForFinished()
{
    vg::VisibleMutexLocker lock(&d->mutex);
    if (d->finished)
        return;
    QEventLoop loop;
    d->loops.append(&loop);
    lock.unlock();
    // The finished handling posts its quit to this loop, so it is not lost when it comes before exec.
    loop.exec();
    lock.relock();
    d->loops.removeOne(&loop);
}

void HttpManagerReplyWrapper::timerEvent(QTimerEvent*)
{
    QNetworkReply* reply = d->reply;
    if (!reply || isFinished())
        return;
    int limit = d->connectTimeout;
    if (reply->isOpen())
        limit = reply->isFinished() ? -1 : d->idleTimeout.load();
    if (limit != -1 && d->timer.elapsed() > limit)
        abort();
}

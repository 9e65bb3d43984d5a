#include "net/HttpManager.h"

#include "app/shell/LogRedaction.h"
#include "app/shell/ThreadHandOver.h"
#include "net/HttpManagerReplyWrapper.h"
#include "net/UncompressedNetworkAccessManager.h"

#include <QDebug>
#include <QHash>
#include <QHttpMultiPart>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace {

using WrapperPointer = std::shared_ptr<HttpManagerReplyWrapper>;
using Send = std::function<QNetworkReply*(QNetworkAccessManager&, const QNetworkRequest&)>;

// What one request operation sends and how its reply is kept.
struct Outgoing
{
    QString logPrefix;
    QString url;
    HttpHeaders headers;
    int flags = 0;
    // get and the bytes and multipart posts always keep the body; the others only when logging it.
    bool bufferBody = true;
    const QByteArray* body = nullptr;
    Send send;
    vg::util::ReplyLimits limits;
};

// Bodies from this size on are logged by their size only.
constexpr int loggedBodyLimit = 10240;

QString shownBody(const QByteArray& body)
{
    return body.size() >= loggedBodyLimit ? QStringLiteral("%1 bytes").arg(body.size()) : vg::util::loggedBody(body);
}

QString requestText(int number, const Outgoing& outgoing)
{
    QString text = QStringLiteral("request(%1):\nurl: %2\n").arg(number).arg(vg::util::loggedUrl(outgoing.url));
    for (auto it = outgoing.headers.cbegin(); it != outgoing.headers.cend(); ++it)
        text += QStringLiteral("     %1: %2\n")
                    .arg(QString::fromUtf8(it.key().constData()), vg::util::loggedHeaderValue(it.key(), it.value()));
    if (outgoing.body)
        text += QStringLiteral("body: %1\n").arg(shownBody(*outgoing.body));
    return text;
}

WrapperPointer notRunning()
{
    return HttpManagerReplyWrapper::failed(QNetworkReply::OperationCanceledError,
                                           QStringLiteral("HTTP manager is not running"));
}

WrapperPointer refused(const QString& why)
{
    return HttpManagerReplyWrapper::failed(QNetworkReply::ProtocolInvalidOperationError, why);
}

} // namespace

class HttpManagerPrivate
{
public:
    std::atomic<bool> started{false};
    // The thread and its network access are made with the first request: a program that starts
    // several managers pays for neither before it sends anything.
    std::once_flag threadStarted;
    std::atomic<bool> threadRunning{false};
    QThread thread;
    // Lives on the thread: the context of every hand-over.
    QObject* anchor = nullptr;
    std::shared_ptr<QNetworkAccessManager> manager;
    QHash<QNetworkReply*, WrapperPointer> replies;

    // Calls from the manager's own thread (a callback issuing a request) run inline. Others wait
    // for the work through a promise the posted call owns: dropped unrun (the thread has ended),
    // it releases the wait as well.
    void runOnThread(const std::function<void()>& work)
    {
        if (QThread::currentThread() == &thread) {
            work();
            return;
        }
        std::call_once(threadStarted, [this] {
            thread.start();
            threadRunning = true;
        });
        auto promise = std::make_shared<std::promise<void>>();
        std::future<void> finished = promise->get_future();
        // The posted call must be the promise's only holder, or a call dropped unrun (at the
        // program's exit no event is delivered any more) would leave the wait hanging.
        QMetaObject::invokeMethod(anchor, vg::handedOver([&work, done = std::move(promise)] {
            work();
            done->set_value();
        }), Qt::QueuedConnection);
        finished.wait();
    }

    // On the thread: the network access of a started manager, made when first wanted.
    bool ensureManager();
    WrapperPointer issue(const Outgoing& outgoing);
    WrapperPointer issueFromAnyThread(const Outgoing& outgoing)
    {
        WrapperPointer result;
        runOnThread([&] { result = issue(outgoing); });
        return result;
    }
    // The answer to a request that is not sent: the manager's state decides the error.
    WrapperPointer refusal(const QString& why) const { return started ? refused(why) : notRunning(); }
    void cancelPending();
};

bool HttpManagerPrivate::ensureManager()
{
    if (!started)
        return false;
    if (!manager) {
        auto made = std::make_shared<vg::util::UncompressedNetworkAccessManager>();
        made->setAutoDeleteReplies(false);
        QObject::connect(made.get(), &QNetworkAccessManager::finished, made.get(),
                         [this](QNetworkReply* reply) { replies.remove(reply); });
        manager = made;
    }
    return true;
}

WrapperPointer HttpManagerPrivate::issue(const Outgoing& outgoing)
{
    if (!ensureManager())
        return notRunning();
    const int number = HttpManagerReplyWrapper::takeRequestNumber();
    QNetworkRequest request(QUrl(outgoing.url, QUrl::TolerantMode));
    if (outgoing.body && !outgoing.headers.contains("content-type"))
        request.setRawHeader("content-type", "application/json");
    for (auto it = outgoing.headers.cbegin(); it != outgoing.headers.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
    QNetworkReply* reply = outgoing.send(*manager, request);
    if (outgoing.flags & HttpManager::LogRequest)
        qDebug().noquote() << QStringLiteral("[%1] - %2").arg(outgoing.logPrefix, requestText(number, outgoing));

    WrapperPointer wrapper = HttpManagerReplyWrapper::share(new HttpManagerReplyWrapper(
        reply, number, HttpManagerReplyWrapper::defaultTimeoutMs, HttpManagerReplyWrapper::defaultTimeoutMs));
    const bool buffer = outgoing.bufferBody || (outgoing.flags & HttpManager::LogResponse);
    const int flags = outgoing.flags;
    const QString prefix = outgoing.logPrefix;
    // The callback holds the wrapper until the finished callbacks have run.
    wrapper->onFinished([wrapper, number, flags, buffer, prefix](QNetworkReply* finished) {
        // An aborted reply is closed and has nothing left to read.
        if (!buffer || !finished || !finished->isOpen())
            return;
        wrapper->setData(vg::util::replyBody(finished));
        if (flags & HttpManager::LogResponse)
            qDebug().noquote() << QStringLiteral("[%1] - response(%2):\n%3")
                                      .arg(prefix)
                                      .arg(number)
                                      .arg(shownBody(wrapper->data()));
    });
    // After the wrapper's own handlers, so that a reply cut off in a signal has already been seen
    // there. A body nobody buffers stays in the reply for the caller's own finished callbacks.
    vg::util::ReplyLimits limits = outgoing.limits;
    if (!buffer)
        limits.reading = vg::util::ReplyLimits::Kept;
    vg::util::limitReply(reply, limits);
    replies.insert(reply, wrapper);
    return wrapper;
}

void HttpManagerPrivate::cancelPending()
{
    // Aborting finishes a reply at once, and its end removes it from the table: walk a copy.
    const QList<WrapperPointer> pending = replies.values();
    for (const WrapperPointer& wrapper : pending)
        wrapper->abort();
}

HttpManager::HttpManager(QObject* parent)
    : QObject(parent), d(std::make_shared<HttpManagerPrivate>())
{
    d->thread.setObjectName(QStringLiteral("HttpManager"));
    d->anchor = new QObject;
    d->anchor->moveToThread(&d->thread);
    vg::markEndOf(&d->thread);
}

HttpManager::~HttpManager()
{
    stop();
    d->thread.quit();
    d->thread.wait();
    // The network access and its replies were last touched there.
    VG_TSAN_ACQUIRE(&d->thread);
    delete d->anchor;
    qDebug().noquote() << QStringLiteral("[HttpManager::~HttpManager]");
}

bool HttpManager::start()
{
    d->started = true;
    return true;
}

void HttpManager::stop()
{
    // Nothing was sent, so nothing is pending.
    if (!d->started.exchange(false) || !d->threadRunning)
        return;
    HttpManagerPrivate* p = d.get();
    d->runOnThread([p] {
        // Taken out first, so that a callback issuing a request while the rest is cancelled
        // gets a refusal instead of a new pending reply.
        std::shared_ptr<QNetworkAccessManager> manager = std::move(p->manager);
        if (!manager)
            return;
        p->cancelPending();
        p->replies.clear();
        manager->disconnect();
    });
}

bool HttpManager::isStarted() const
{
    return d->started;
}

bool HttpManager::isNetworkThread() const
{
    return QThread::currentThread() == &d->thread;
}

void HttpManager::abortAll()
{
    if (!d->threadRunning)
        return;
    HttpManagerPrivate* p = d.get();
    d->runOnThread([p] { p->cancelPending(); });
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManager::get(QString url, HttpHeaders headers, int flags,
                                                          vg::util::ReplyLimits limits)
{
    return d->issueFromAnyThread({QStringLiteral("HttpManager::get"), url, headers, flags, true, nullptr,
                                  [](QNetworkAccessManager& m, const QNetworkRequest& r) { return m.get(r); },
                                  limits});
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManager::post(QString url, QByteArray body, HttpHeaders headers,
                                                           int flags, vg::util::ReplyLimits limits)
{
    return d->issueFromAnyThread(
        {QStringLiteral("HttpManager::post"), url, headers, flags, true, &body,
         [&body](QNetworkAccessManager& m, const QNetworkRequest& r) { return m.post(r, body); }, limits});
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManager::post(QString url, QIODevice* device, HttpHeaders headers,
                                                           int flags, vg::util::ReplyLimits limits)
{
    if (device && device->isReadable())
        return d->issueFromAnyThread(
            {QStringLiteral("HttpManager::post"), url, headers, flags, false, nullptr,
             [device](QNetworkAccessManager& m, const QNetworkRequest& r) { return m.post(r, device); }, limits});
    WrapperPointer result;
    HttpManagerPrivate* p = d.get();
    d->runOnThread([&] { result = p->refusal(QStringLiteral("The request body is not open for reading")); });
    return result;
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManager::post(QString url, QHttpMultiPart* multipart,
                                                           HttpHeaders headers, int flags,
                                                           vg::util::ReplyLimits limits)
{
    return sendMultipart("POST", url, multipart, headers, flags, limits);
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManager::sendMultipart(const QByteArray& verb, QString url,
                                                                    QHttpMultiPart* multipart, HttpHeaders headers,
                                                                    int flags, vg::util::ReplyLimits limits)
{
    if (multipart)
        multipart->moveToThread(&d->thread);
    WrapperPointer result;
    HttpManagerPrivate* p = d.get();
    d->runOnThread([&] {
        if (!multipart || !p->ensureManager()) {
            delete multipart;
            result = p->refusal(QStringLiteral("No multipart body"));
            return;
        }
        const QString prefix = verb == "POST" ? QStringLiteral("HttpManager::post")
                                              : QStringLiteral("HttpManager::") + QString::fromLatin1(verb);
        result = p->issue({prefix, url, headers, flags, true, nullptr,
                           [multipart, verb](QNetworkAccessManager& m, const QNetworkRequest& r) {
                               return verb == "POST" ? m.post(r, multipart)
                                                     : m.sendCustomRequest(r, verb, multipart);
                           },
                           limits});
        QNetworkReply* reply = result->reply();
        connect(reply, &QNetworkReply::uploadProgress, reply, [prefix](qint64 sent, qint64 total) {
            if (total > 0)
                qDebug().noquote() << QStringLiteral("[%1] - upload progress: %2% (%3 of %4 bytes sent)")
                                          .arg(prefix)
                                          .arg(int(double(sent) / double(total) * 100))
                                          .arg(sent)
                                          .arg(total);
        });
        multipart->setParent(reply);
    });
    return result;
}

std::shared_ptr<HttpManagerReplyWrapper> HttpManager::deleteResource(QString url, HttpHeaders headers, int flags,
                                                                     vg::util::ReplyLimits limits)
{
    return d->issueFromAnyThread(
        {QStringLiteral("HttpManager::deleteResource"), url, headers, flags, false, nullptr,
         [](QNetworkAccessManager& m, const QNetworkRequest& r) { return m.deleteResource(r); }, limits});
}

#pragma once
// One pending reply of the HTTP manager: callbacks for its end, its data and its progress, a
// connect and an idle limit tested once a second, the buffered body, and a blocking wait.
// Lives on the manager's thread, where every reply signal and every callback runs; callers on
// other threads register callbacks and read the body.
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <functional>
#include <memory>

class HttpManagerReplyWrapperPrivate;

class HttpManagerReplyWrapper : public QObject
{
public:
    using ReplyCallback = std::function<void(QNetworkReply*)>;
    using ProgressCallback = std::function<void(qint64, qint64)>;
    static constexpr int defaultTimeoutMs = 20000;

    // An id of -1 takes the next request number.
    HttpManagerReplyWrapper(QNetworkReply* reply, int id, int connectTimeout, int idleTimeout,
                            QObject* parent = nullptr);
    ~HttpManagerReplyWrapper() override;
    HttpManagerReplyWrapper(const HttpManagerReplyWrapper&) = delete;
    HttpManagerReplyWrapper& operator=(const HttpManagerReplyWrapper&) = delete;

    // Holds a wrapper so that it is destroyed on its own thread's event loop, whichever thread
    // drops the last reference.
    static std::shared_ptr<HttpManagerReplyWrapper> share(HttpManagerReplyWrapper* wrapper);
    // A wrapper that has already finished with the error, for a request that was never sent;
    // it takes no request number. Make it on a thread that runs an event loop.
    static std::shared_ptr<HttpManagerReplyWrapper> failed(QNetworkReply::NetworkError error, const QString& text);

    // The number the next request takes; numbers are shared by every manager and wrapper.
    static int nextRequestNumber();
    static int takeRequestNumber();

    // On a finished wrapper the callback runs at once, on the calling thread. Each finished
    // callback runs exactly once, also when registered while the reply is finishing.
    HttpManagerReplyWrapper* onFinished(ReplyCallback callback);
    HttpManagerReplyWrapper* onReadyRead(ReplyCallback callback);
    // A callback registered once the transfer is whole hears its last step at once, on the
    // calling thread.
    HttpManagerReplyWrapper* onDownloadProgress(ProgressCallback callback);
    HttpManagerReplyWrapper* onUploadProgress(ProgressCallback callback);
    void clearCallbacks();

    QByteArray data() const;
    void setData(const QByteArray& bytes);

    // Milliseconds; -1 is no limit. The connect limit holds while the reply is not open, the
    // idle limit afterwards; progress restarts the clock.
    void setConnectTimeout(int milliseconds);
    void setIdleTimeout(int milliseconds);
    int connectTimeout() const;
    int idleTimeout() const;

    int id() const;
    // Null once the manager that issued it was stopped (the access manager took its replies along).
    QNetworkReply* reply() const;
    bool isFinished() const;
    void abort();
    // Keeps the calling thread's events running until the finished callbacks have run.
    void waitForFinished();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct AlreadyFinished {};
    HttpManagerReplyWrapper(QNetworkReply* reply, AlreadyFinished);
    void connectReply();
    void handleFinished();
    void handleReadyRead();
    void handleProgress(bool download, qint64 done, qint64 total);
    void addProgressCallback(bool download, ProgressCallback callback);

    std::shared_ptr<HttpManagerReplyWrapperPrivate> d;
};

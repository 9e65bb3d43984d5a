#pragma once
// HTTP requests on a network thread of their own, made with the first request. A caller on any
// thread asks for a GET, POST or DELETE and gets at once the wrapper through which it follows the
// reply; the caller waits only for the hand-over, never for the transfer. Every request ends in
// exactly one run of its finished callbacks: a request that cannot be sent (manager not started,
// bad argument) gets a wrapper that has already failed, and stopping the manager cancels what is
// pending. Every reply is held to its limits: a JSON answer's unless the caller gives its own.
#include "net/ReplyLimits.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

class HttpManagerPrivate;
class HttpManagerReplyWrapper;
class QHttpMultiPart;
class QIODevice;

using HttpHeaders = QMap<QByteArray, QByteArray>;

class HttpManager : public QObject
{
    Q_OBJECT
public:
    // Request flags.
    enum Flag { LogRequest = 1, LogResponse = 2 };

    explicit HttpManager(QObject* parent = nullptr);
    ~HttpManager() override;
    HttpManager(const HttpManager&) = delete;
    HttpManager& operator=(const HttpManager&) = delete;

    bool start();
    void stop();
    bool isStarted() const;
    // True on the manager's own thread, where replies and their callbacks run.
    bool isNetworkThread() const;
    // Cancels every pending request; each ends with QNetworkReply::OperationCanceledError.
    void abortAll();

    std::shared_ptr<HttpManagerReplyWrapper> get(QString url, HttpHeaders headers = {}, int flags = 0,
                                                 vg::util::ReplyLimits limits = {});
    // Without a "content-type" header the body goes out as "application/json".
    std::shared_ptr<HttpManagerReplyWrapper> post(QString url, QByteArray body, HttpHeaders headers = {},
                                                  int flags = 0, vg::util::ReplyLimits limits = {});
    // The device stays the caller's and must stay open until the reply has finished.
    std::shared_ptr<HttpManagerReplyWrapper> post(QString url, QIODevice* device, HttpHeaders headers = {},
                                                  int flags = 0, vg::util::ReplyLimits limits = {});
    // Takes the multipart over, sent or not.
    std::shared_ptr<HttpManagerReplyWrapper> post(QString url, QHttpMultiPart* multipart, HttpHeaders headers = {},
                                                  int flags = 0, vg::util::ReplyLimits limits = {});
    // The same with another verb, such as a DELETE that carries a form.
    std::shared_ptr<HttpManagerReplyWrapper> sendMultipart(const QByteArray& verb, QString url,
                                                           QHttpMultiPart* multipart, HttpHeaders headers = {},
                                                           int flags = 0, vg::util::ReplyLimits limits = {});
    std::shared_ptr<HttpManagerReplyWrapper> deleteResource(QString url, HttpHeaders headers = {}, int flags = 0,
                                                            vg::util::ReplyLimits limits = {});

private:
    std::shared_ptr<HttpManagerPrivate> d;
};

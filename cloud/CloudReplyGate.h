#pragma once
// Brings the end of a transport request back to the thread of the object that asked for it. The
// transport finishes replies on its own thread; the gate posts each outcome to its receiver and
// stops posting the moment it is closed, so an object that closes its gate first in its
// destructor never sees a handler run while or after it goes.
#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <functional>
#include <memory>

class HttpManagerReplyWrapper;
class QObject;
class CloudReplyGateState;

// What a finished request left behind, read on the transport's thread.
struct CloudReply
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    int httpStatus = 0;
    QByteArray body;

    bool failed() const { return error != QNetworkReply::NoError; }
};

class CloudReplyGate
{
public:
    using Handler = std::function<void(const CloudReply&)>;

    explicit CloudReplyGate(QObject* receiver);
    ~CloudReplyGate();
    CloudReplyGate(const CloudReplyGate&) = delete;
    CloudReplyGate& operator=(const CloudReplyGate&) = delete;

    // The handler runs once, from the receiver's event loop, unless the gate closes first.
    void deliver(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, Handler handler);
    // Runs call once from the receiver's event loop, unless the gate closes first; any thread.
    void post(std::function<void()> call);
    // The same as a callable that may outlive the gate (for work on other threads).
    using Poster = std::function<void(std::function<void()>)>;
    Poster poster() const;
    void close();

private:
    std::shared_ptr<CloudReplyGateState> state;
};

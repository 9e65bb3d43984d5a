#include "cloud/CloudReplyGate.h"

#include "app/shell/Logger.h"
#include "app/shell/ThreadHandOver.h"
#include "net/HttpManagerReplyWrapper.h"
#include "net/ReplyLimits.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

class CloudReplyGateState
{
public:
    QMutex mutex;
    QObject* receiver = nullptr;
};

namespace {

void postTo(CloudReplyGateState& state, std::function<void()> call)
{
    // Posting holds the lock, so a closing owner waits until the event is queued, and its
    // destructor then drops the event with the rest of its posted events.
    vg::VisibleMutexLocker lock(&state.mutex);
    if (state.receiver)
        QMetaObject::invokeMethod(state.receiver, vg::handedOver(std::move(call)), Qt::QueuedConnection);
}

} // namespace

CloudReplyGate::CloudReplyGate(QObject* receiver)
    : state(std::make_shared<CloudReplyGateState>())
{
    state->receiver = receiver;
}

CloudReplyGate::~CloudReplyGate()
{
    close();
}

void CloudReplyGate::close()
{
    vg::VisibleMutexLocker lock(&state->mutex);
    state->receiver = nullptr;
}

void CloudReplyGate::deliver(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, Handler handler)
{
    HttpManagerReplyWrapper* raw = wrapper.get();
    std::shared_ptr<CloudReplyGateState> shared = state;
    wrapper->onFinished([shared, raw, handler](QNetworkReply* reply) {
        CloudReply outcome;
        if (reply) {
            outcome.error = reply->error();
            // Qt names the whole address in its error texts, and a query may carry a token. The
            // text is copied: the reply's own stays with the reply on its thread.
            const QString text = redactUrlQueries(vg::util::replyErrorText(reply));
            outcome.errorText = QString(text.constData(), text.size());
            outcome.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        } else {
            // The transport was stopped and took its replies along.
            outcome.error = QNetworkReply::OperationCanceledError;
            outcome.errorText = QStringLiteral("Operation canceled");
        }
        outcome.body = raw->data();
        postTo(*shared, [handler, outcome] { handler(outcome); });
    });
}

void CloudReplyGate::post(std::function<void()> call)
{
    postTo(*state, std::move(call));
}

CloudReplyGate::Poster CloudReplyGate::poster() const
{
    std::shared_ptr<CloudReplyGateState> shared = state;
    return [shared](std::function<void()> call) { postTo(*shared, std::move(call)); };
}

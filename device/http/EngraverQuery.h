#pragma once
// One query of a networked engraver whose answer reaches a callback later on the thread of a
// context object, exactly once and only while the context exists: the value read from a reply
// that succeeded, or none for a failed reply, a missing driver or no answer within the limit.
// Nothing waits for it: the request runs on the HTTP manager's thread.
#include "device/serial/HandOver.h"
#include "device/http/HttpDeviceDriver.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vg::device::detail {

template <typename T>
using QueryDone = std::function<void(std::optional<T>)>;
using QuerySend = std::function<void(vgd::HttpDeviceDriver& driver, vgd::HttpFinishedFunc reply)>;

// Called on the context's thread.
template <typename T>
void askEngraver(const std::shared_ptr<vgd::HttpDeviceDriver>& driver, const QuerySend& send,
                 std::function<T(const QVariantMap& payload)> read, QObject* context, int limitMs, QueryDone<T> done)
{
    // Touched only on the context's thread, where the reply and the limit race: the first settles.
    struct Pending
    {
        QueryDone<T> done;
        void settle(std::optional<T> value)
        {
            if (done)
                std::exchange(done, nullptr)(std::move(value));
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    if (!driver) {
        QMetaObject::invokeMethod(context, [pending] { pending->settle(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(limitMs, context, [pending] { pending->settle(std::nullopt); });
    const HandOver<QObject> toContext(context);
    send(*driver, [toContext, pending, read = std::move(read)](bool failed, const vgd::HttpResponse& response) {
        std::optional<T> value;
        if (vgd::succeeded(failed, response))
            value = read(response.payload.toMap());
        toContext([pending, value = std::move(value)](QObject*) mutable { pending->settle(std::move(value)); });
    });
}

// Entries "WIDTHxHEIGHT" in order; an entry that does not split into two parts at "x" is skipped,
// a part that is not a number reads as 0.
QList<QSize> parseFrameSizes(const QVariantList& entries);

} // namespace vg::device::detail

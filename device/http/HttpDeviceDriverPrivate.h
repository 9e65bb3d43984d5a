#pragma once
// What the driver's endpoint sources share: the host, the manager, the four kinds of request
// and the reply handling.
#include "device/http/HttpDeviceDriver.h"
#include "net/HttpManager.h"

#include <QMutex>
#include <QPointer>
#include <QVariantMap>

class HttpManagerReplyWrapper;

namespace vgd {

using ReplyWrapper = std::shared_ptr<HttpManagerReplyWrapper>;

class HttpDeviceDriverPrivate
{
public:
    explicit HttpDeviceDriverPrivate(HttpManager* manager);

    QString buildUrl(const QString& path) const;

    // The request operations; without a manager they give a wrapper that has already failed.
    // Replies are held to a JSON answer's limits unless others are given.
    ReplyWrapper get(const QString& path, int flags, const HttpHeaders& headers = {},
                     const vg::util::ReplyLimits& limits = {}) const;
    ReplyWrapper postJson(const QString& path, const QVariantMap& fields, int flags,
                          const vg::util::ReplyLimits& limits = {}) const;
    ReplyWrapper postRaw(const QString& path, const QByteArray& bytes, int flags) const;
    ReplyWrapper postFile(const QString& path, const QByteArray& bytes, const QString& fileName, int flags) const;

    // Runs the callback once the reply has ended, on the manager's thread.
    static void commonProcess(HttpFinishedFunc callback, const ReplyWrapper& wrapper);
    static void commonProcess(HttpFinishedFunc2 callback, const ReplyWrapper& wrapper);
    // A calibration answers only when it is done, minutes after the request.
    static vg::util::ReplyLimits calibrationLimits(const DriverIdleLimits& idle);

    // Guards the host and the limits, which may change while other threads send.
    mutable QMutex mutex;
    QString host;
    DriverIdleLimits idleLimits;
    QPointer<HttpManager> manager;
};

// Log flags of the manager's requests.
constexpr int LogRequestLine = HttpManager::LogRequest;
constexpr int LogResponseLine = HttpManager::LogResponse;
constexpr int LogBoth = HttpManager::LogRequest | HttpManager::LogResponse;

} // namespace vgd

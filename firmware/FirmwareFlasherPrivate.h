#pragma once
// The state of the factory provisioning object: its transport, the engraver's address, the
// chosen server, the device record, the calibration items and the refresh under way.
#include "cloud/CloudReplyGate.h"
#include "firmware/FlasherDeviceInfo.h"
#include "net/HttpManager.h"

#include <QPointer>

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class FactoryEnvironment;
class HttpManagerReplyWrapper;
class QObject;

namespace vg::device {
class DeviceManager;
}

class FirmwareFlasherPrivate
{
public:
    // Connect and idle limit of every request but the archive upload.
    static constexpr int requestLimitMs = 3000;
    static constexpr int archiveIdleLimitMs = 30000;

    explicit FirmwareFlasherPrivate(QObject* owner);
    ~FirmwareFlasherPrivate();

    QString deviceUrl(const QString& path) const;
    QString serverUrl(const QString& path) const;

    void restartClock();
    qint64 elapsedMs() const;

    // Sets the limits and hands the outcome to handler on the owner's thread. current tells the
    // handler that no reset came in between, so that what it learnt belongs to the record.
    using Handler = std::function<void(const CloudReply& reply, bool current)>;
    void deliver(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, Handler handler,
                 int idleMs = requestLimitMs);

    std::shared_ptr<HttpManager> transport;
    CloudReplyGate gate;
    QString deviceHost;
    // The engraver model of the last refresh.
    int deviceType = -1;
    QString serverAddress;
    bool scanDeviceConnected = false;
    QPointer<FactoryEnvironment> environment;
    QPointer<vg::device::DeviceManager> devices;
    FlasherDeviceInfo record;
    QVariantList calibrationItems;
    // Bumped by reset: replies of earlier requests no longer write the record.
    quint64 generation = 0;

    QElapsedTimer clock;
    std::function<qint64()> pinnedClock;

    int refreshCallbackId = -1;
    QStringList messages;
    QList<std::function<void()>> steps;
    int nextStep = 0;
};

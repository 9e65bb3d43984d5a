/*
 * Drives a factory station: it reads an engraver's state over HTTP, flashes its serial number and
 * exposes the results as properties for the interface. A refresh is a list of steps run one after
 * another; a step sends its request, and the reply handler schedules the next step or ends the run
 * with a failure. Replies write into one shared record, and deviceInfoChanged then also rebuilds
 * the calibration rows. Set the peers before refreshing, since the connection comes from the
 * device manager. A separate timer watches for the barcode scanner.
 */
#include "firmware/FirmwareFlasher.h"

#include "app/shell/QmlUtils.h"
#include "app/shell/ItemAnnouncer.h"
#include "device/DeviceManager.h"
#include "device/models/EDeviceType.h"
#include "device/HttpDevice.h"
#include "firmware/CalibrationItems.h"
#include "firmware/FactoryEnvironment.h"
#include "firmware/FirmwareFlasherPrivate.h"
#include "firmware/FlasherJson.h"
#include "firmware/FlasherTimingLabel.h"
#include "firmware/UsbInstanceScan.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// A text as a JSON string, quotation marks, backslashes and control characters escaped.
QByteArray flasherJsonString(const QString& text)
{
    // A JSON document needs an array or object at its top, so the text is wrapped in an array and
    // the two brackets are cut off again: [&quot;A1&quot;] becomes &quot;A1&quot;.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

FirmwareFlasher::FirmwareFlasher(QObject* parent)
    : QObject(parent)
    , d(std::make_shared<FirmwareFlasherPrivate>(this))
{
    // Starts the one-second poll handled in timerEvent; coarse timing is enough for noticing a
    // plugged-in scanner.
    startTimer(1000, Qt::CoarseTimer);
    // Every change of the record passes through here to the rows, so code that alters the record
    // only has to emit deviceInfoChanged.
    connect(this, &FirmwareFlasher::deviceInfoChanged, this, &FirmwareFlasher::updateCalibrationItem);
    ItemAnnouncer::instance().announce(this);
}

void FirmwareFlasher::setPeers(FactoryEnvironment* environment, vg::device::DeviceManager* manager)
{
    d->environment = environment;
    d->devices = manager;
    // The list is read from the environment on demand, so a new environment means a new list.
    emit serverListChanged();
}

const FactoryEnvironment& FirmwareFlasher::environment() const
{
    return FactoryEnvironment::orDefault(d->environment);
}

vg::device::IDeviceBase* FirmwareFlasher::currentConnection() const
{
    return d->devices ? d->devices->currentDevice() : nullptr;
}

FirmwareFlasher::~FirmwareFlasher() = default;

bool FirmwareFlasher::scanDeviceConnected() const
{
    return d->scanDeviceConnected;
}

void FirmwareFlasher::setScanDeviceConnected(bool connected)
{
    // The timer calls this every second; the check keeps the signal to real changes.
    if (d->scanDeviceConnected == connected)
        return;
    d->scanDeviceConnected = connected;
    emit scanDeviceConnectedChanged();
}

QVariantMap FirmwareFlasher::deviceInfo() const
{
    return d->record.toVariantMap();
}

QVariantList FirmwareFlasher::serverList() const
{
    QVariantList list;
    for (const FactoryEnvironment::Server& server : environment().servers())
        list.append(QVariantMap{{QStringLiteral("name"), server.name}, {QStringLiteral("address"), server.address}});
    return list;
}

QString FirmwareFlasher::serverAddress() const
{
    return d->serverAddress;
}

void FirmwareFlasher::setServerAddress(const QString& address)
{
    if (address == d->serverAddress)
        return;
    // One copy is kept because servers() returns by value: begin and end taken from two calls
    // would belong to different lists.
    const QList<FactoryEnvironment::Server> servers = environment().servers();
    const bool listed = std::any_of(servers.begin(), servers.end(),
                                    [&](const FactoryEnvironment::Server& server) { return server.address == address; });
    // The match is exact, so even an added trailing slash is refused. The former address stays in
    // force and no signal is sent.
    if (!listed) {
        qWarning() << "factory station: refused a server address outside the server list:" << address;
        return;
    }
    d->serverAddress = address;
    emit serverAddressChanged();
}

QVariantList FirmwareFlasher::calibrationItems() const
{
    return d->calibrationItems;
}

void FirmwareFlasher::setElapsedClock(std::function<qint64()> elapsedMs)
{
    d->pinnedClock = std::move(elapsedMs);
}

void FirmwareFlasher::updateCalibrationItem()
{
    vg::device::IDeviceBase* connection = currentConnection();
    // Without a connected device the previous rows stay as they are.
    if (!connection || !connection->device())
        return;
    d->calibrationItems = CalibrationItems::of(connection->deviceType(), d->record);
    emit calibrationItemsChanged();
}

// Starts a run and returns before its first step. The callback receives success, a text and a
// code: 1 when the connection is not a networked engraver, 0 when a run has ended, whether well or
// badly.
void FirmwareFlasher::refresh(const QJSValue& callback)
{
    d->refreshCallbackId = QmlUtils::registerCallback(callback);
    auto* device = qobject_cast<vg::device::HttpDevice*>(currentConnection());
    // Null both when nothing is connected and when the connection is of another kind.
    if (!device) {
        QmlUtils::invokeMethod(this, d->refreshCallbackId,
                               {false, QCoreApplication::translate("FirmwareFlasher", "Only networked engravers are supported"), 1});
        return;
    }
    d->deviceType = device->deviceType();
    buildRefreshSteps(d->deviceType);
    d->nextStep = 0;
    d->messages.clear();
    d->deviceHost = device->host();
    QMetaObject::invokeMethod(this, [this] { runNextStep(true); }, Qt::QueuedConnection);
}

// Queues five steps in a fixed order, device information first. The models differ only in the
// third, which reads the focus state from a different place.
void FirmwareFlasher::buildRefreshSteps(int deviceType)
{
    const bool qm44 = deviceType == vg::device::VektanR5;
    d->steps = {[this] { updateDeviceInfo(); }, [this] { updateCameraConfigState(); }};
    if (qm44)
        d->steps.append([this] { updateQM44FocusConfigState(); });
    else
        d->steps.append([this] { updateFocusConfigState(); });
    d->steps.append([this] { updateIoTState(); });
    d->steps.append([this] { updateServerState(); });
}

// Each step must lead back here through scheduleNextStep, or the run stalls and the callback is
// never called. A failed step skips all the remaining ones.
void FirmwareFlasher::runNextStep(bool ok)
{
    if (!ok) {
        finishRefresh(false);
        return;
    }
    if (d->nextStep < d->steps.size()) {
        // The position advances before the step runs: the first call runs step 0 and leaves 1, and
        // after the fifth step the position equals the size, which ends the run.
        d->steps.at(d->nextStep++)();
        return;
    }
    emit deviceInfoChanged();
    finishRefresh(true);
}

void FirmwareFlasher::finishRefresh(bool ok)
{
    // Messages gathered during the run are handed over together, one per line.
    QmlUtils::invokeMethod(this, d->refreshCallbackId, {ok, d->messages.join(QLatin1Char('\n')), 0});
}

void FirmwareFlasher::scheduleNextStep(bool ok)
{
    // Queued, so the reply handler returns before the next step begins and steps do not nest on
    // the stack.
    QMetaObject::invokeMethod(this, [this, ok] { runNextStep(ok); }, Qt::QueuedConnection);
}

// First refresh step. It succeeds only if the transfer worked and the engraver reported error code
// 0; the identity is then copied into the record. A reply that is no longer current changes
// nothing in the record and ends the run as failed.
void FirmwareFlasher::updateDeviceInfo()
{
    d->restartClock();
    auto wrapper = d->transport->get(d->deviceUrl(QStringLiteral("/system/basicInfo")), {},
                                     HttpManager::LogRequest | HttpManager::LogResponse);
    d->deliver(wrapper, [this](const CloudReply& reply, bool current) {
        bool ok = false;
        if (reply.failed()) {
            d->messages << QCoreApplication::translate("FirmwareFlasher", "Could not get the device information: ") + d->deviceHost + QLatin1Char('/') + reply.errorText;
        } else {
            QJsonParseError parse{};
            const QJsonObject object = QJsonDocument::fromJson(reply.body, &parse).object();
            const int code = FlasherJson::errorcode(object);
            ok = code == 0;
            // A good reply that is not current matches neither branch, so it adds no message.
            if (ok && current)
                FlasherJson::readIdentity(object.value(QStringLiteral("payload")).toObject(), d->record);
            else if (!ok)
                d->messages << QCoreApplication::translate("FirmwareFlasher", "Error code: %1%2").arg(code).arg(
                    parse.error == QJsonParseError::NoError ? QString() : QLatin1Char('/') + parse.errorString());
        }
        if (current) {
            // Reading the last message is valid here because both ways of failing have just added
            // one.
            d->record.snDownloadDuration =
                ok ? FlasherTimingLabel::success(FlasherTimingLabel::Download, d->elapsedMs())
                   : FlasherTimingLabel::failure(FlasherTimingLabel::Download, d->elapsedMs(), d->messages.last());
            emit deviceInfoChanged();
        }
        scheduleNextStep(ok && current);
    });
}

// Refuses unless the focus and camera parameters are recorded as flashed, so a refresh should have
// filled the record and device type beforehand. Every path answers through the callback with a
// success value and a text, which is empty on success.
void FirmwareFlasher::flashSerialNumber(const QString& value, const QJSValue& callback)
{
    d->restartClock();
    // Registered before the checks because refusals are reported through it too.
    const int callbackId = QmlUtils::registerCallback(callback);
    // A QM44 engraver keeps its focus calibration in its own record, not in the focus file.
    const bool focusFlashed = d->deviceType == vg::device::VektanR5 ? d->record.qm44FocusConfigFlashed
                                                                     : d->record.focusConfigFlashed;
    if (!focusFlashed) {
        QmlUtils::invokeMethod(this, callbackId, {0, QCoreApplication::translate("FirmwareFlasher", "Flashing the SN failed; the focus parameters were not flashed")});
        return;
    }
    if (!d->record.cameraConfigFlashed) {
        QmlUtils::invokeMethod(this, callbackId, {0, QCoreApplication::translate("FirmwareFlasher", "Flashing the SN failed; the camera parameters were not flashed")});
        return;
    }
    // The value is inserted as an escaped JSON string, so a quotation mark in it cannot end the
    // string early.
    const QByteArray body = QByteArrayLiteral("{ \"sn\": ") + flasherJsonString(value) + QByteArrayLiteral(" }");
    auto wrapper = d->transport->post(d->deviceUrl(QStringLiteral("/system/setSN")), body);
    d->deliver(wrapper, [this, callbackId](const CloudReply& reply, bool current) {
        QString message;
        bool ok = false;
        if (reply.failed()) {
            message = reply.errorText;
        } else {
            ok = FlasherJson::errorcode(FlasherJson::objectOf(reply.body)) == 0;
            if (!ok)
                message = QCoreApplication::translate("FirmwareFlasher", "Flashing failed");
        }
        // The caller still gets its answer when the reply is not current; only the record and its
        // label are left alone.
        if (current) {
            d->record.snUploadDuration =
                ok ? FlasherTimingLabel::success(FlasherTimingLabel::Upload, d->elapsedMs())
                   : FlasherTimingLabel::failure(FlasherTimingLabel::Upload, d->elapsedMs(), message);
            emit deviceInfoChanged();
        }
        QmlUtils::invokeMethod(this, callbackId, {ok, message});
    });
}

// Drops running requests and everything known about the engraver. Raising the generation sets
// later work apart from what was started before, and the signal lets the interface and the rows
// follow the emptied record.
void FirmwareFlasher::reset()
{
    d->transport->abortAll();
    ++d->generation;
    d->deviceHost.clear();
    d->record = FlasherDeviceInfo();
    emit deviceInfoChanged();
}

// Scans the present USB devices afresh on each tick, so unplugging the scanner is noticed in the
// same way as plugging it in.
void FirmwareFlasher::timerEvent(QTimerEvent*)
{
    const QStringList ids = environment().usbInstanceIds();
    setScanDeviceConnected(UsbInstanceScan::hasBarcodeScanner(UsbInstanceScan::vendorProductIds(ids)));
}

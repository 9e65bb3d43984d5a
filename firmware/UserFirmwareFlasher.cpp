/*
 * Moves calibration data from the current networked engraver to the cloud as a chain of
 * asynchronous requests. An upload downloads the camera settings, then the focus settings, zips
 * both, posts the archive and finally reports its returned address. Each step starts in the reply
 * handler of the one before, and a failure ends the chain by answering the callback. The steps
 * share the device host, the server address and the identity record. Only a device information
 * request fills that record, so one must have succeeded before an upload if the report is to name
 * the engraver.
 */
#include "firmware/UserFirmwareFlasher.h"

#include "app/shell/QmlUtils.h"
#include "app/shell/ItemAnnouncer.h"
#include "cloud/CloudReplyGate.h"
#include "device/DeviceManager.h"
#include "device/HttpDevice.h"
#include "firmware/FactoryEnvironment.h"
#include "firmware/FlasherDeviceInfo.h"
#include "firmware/FlasherJson.h"
#include "firmware/FocusConfigCheck.h"
#include "firmware/FocusFileArchive.h"
#include "firmware/FocusFileUpload.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// Milliseconds, so 3 seconds: the connect limit of every request here, and the idle limit unless
// the caller of deliver passes another.
constexpr int userRequestLimitMs = 3000;
// Passed for the archive post only, which may stay idle ten times as long as the other requests.
constexpr int userArchiveIdleLimitMs = 30000;

// Both settings files are fetched from the same path, "/work/download", so this header is what
// tells the engraver which one is wanted.
const HttpHeaders userDownloadHeaders(const char* fileName)
{
    return {{QByteArrayLiteral("Content-Disposition"), QByteArray(fileName)}};
}

} // namespace

class UserFirmwareFlasherPrivate
{
public:
    // The default production address serves until setPeers brings the station's own, so serverUrl
    // has a server to work with from the start.
    explicit UserFirmwareFlasherPrivate(QObject* owner)
        : transport(std::make_shared<HttpManager>())
        , gate(owner)
        , serverAddress(FactoryEnvironment::orDefault(nullptr).productionAddress())
    {
        transport->start();
    }
    // The handlers capture the flasher, which is already being destroyed at this point. The gate
    // is therefore closed first, before stopping the transport can end requests that are still
    // open.
    ~UserFirmwareFlasherPrivate()
    {
        gate.close();
        transport->stop();
    }

    // Every request of the flasher passes through here, which gives each one its time limits
    // before its reply can reach the handler.
    void deliver(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, CloudReplyGate::Handler handler,
                 int idleMs = userRequestLimitMs)
    {
        // The connect limit stays at 3 seconds even when the caller asks for a longer idle limit.
        wrapper->setConnectTimeout(userRequestLimitMs);
        wrapper->setIdleTimeout(idleMs);
        gate.deliver(wrapper, std::move(handler));
    }

    std::shared_ptr<HttpManager> transport;
    CloudReplyGate gate;
    // Written by takeCurrentHost alone and empty until its first success; deviceUrl builds on
    // whatever it holds.
    QString deviceHost;
    QString serverAddress;
    // Turns null by itself when the manager is destroyed, so one null check covers both a manager
    // never set and one that is gone.
    QPointer<vg::device::DeviceManager> devices;
    // Written when device information arrives, read by deviceInfo and by the report that follows
    // an upload.
    FlasherDeviceInfo record;
};

UserFirmwareFlasher::UserFirmwareFlasher(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<UserFirmwareFlasherPrivate>(this))
{
    // The private part is built by now, which matters because setPeers, the owner's answer to
    // this, writes to it.
    ItemAnnouncer::instance().announce(this);
}

// Both pointers may be null: the environment then falls back to the default one, and without a
// manager takeCurrentHost fails.
void UserFirmwareFlasher::setPeers(const FactoryEnvironment* environment, vg::device::DeviceManager* manager)
{
    setServerAddress(FactoryEnvironment::orDefault(environment).productionAddress());
    d->devices = manager;
}

// Defined here because the unique_ptr can only delete the private class where its full definition
// is known.
UserFirmwareFlasher::~UserFirmwareFlasher() = default;

QVariantMap UserFirmwareFlasher::deviceInfo() const
{
    // Works on a copy, so the record itself keeps its timing entries. The loop takes the iterator
    // that erase returns, since the erased one may no longer be advanced.
    QVariantMap map = d->record.toVariantMap();
    // The end user's record has no timing labels.
    for (auto it = map.begin(); it != map.end();)
        it = it.key().endsWith(QLatin1String("Duration")) ? map.erase(it) : std::next(it);
    return map;
}

QString UserFirmwareFlasher::serverAddress() const
{
    return d->serverAddress;
}

void UserFirmwareFlasher::setServerAddress(const QString& address)
{
    // Setting the same address again emits nothing, so a two-way binding in QML does not run in
    // circles.
    if (address == d->serverAddress)
        return;
    d->serverAddress = address;
    emit serverAddressChanged();
}

// The path must begin with its own slash, as none is put in between. Host and path go in through
// one arg call, so a percent sign followed by a digit in either is not taken for a placeholder.
QString UserFirmwareFlasher::deviceUrl(const QString& path) const
{
    return QStringLiteral("http://%1%2").arg(d->deviceHost, path);
}

// Unlike deviceUrl this adds no scheme: the server address has to carry it.
QString UserFirmwareFlasher::serverUrl(const QString& path) const
{
    return QStringLiteral("%1%2").arg(d->serverAddress, path);
}

// The cast yields null both for no current device and for one that is not an HttpDevice. In either
// case the host taken earlier stays in place, so callers must stop on false rather than build a
// URL.
bool UserFirmwareFlasher::takeCurrentHost()
{
    auto* device = d->devices ? qobject_cast<vg::device::HttpDevice*>(d->devices->currentDevice()) : nullptr;
    if (!device)
        return false;
    d->deviceHost = device->host();
    return true;
}

void UserFirmwareFlasher::answer(int callbackId, bool ok, const QString& message)
{
    QmlUtils::invokeMethod(this, callbackId, {ok, message});
}

void UserFirmwareFlasher::refresh(const QJSValue& callback)
{
    // The callback is registered at once and travels on as a number, which the reply handlers
    // capture in place of the script value.
    const int callbackId = QmlUtils::registerCallback(callback);
    if (takeCurrentHost())
        updateDeviceInfo(callbackId);
    else
        QmlUtils::invokeMethod(this, callbackId, {false, QCoreApplication::translate("UserFirmwareFlasher", "Only networked engravers are supported"), 1});
}

void UserFirmwareFlasher::refreshDeviceInfo()
{
    // -1 stands for no callback: the outcome then shows only in the log and, once a reply has
    // come, in deviceInfoChanged.
    updateDeviceInfo(-1);
}

void UserFirmwareFlasher::updateDeviceInfo(int callbackId)
{
    if (!takeCurrentHost()) {
        qDebug() << "UserFirmwareFlasher: only networked engravers are supported";
        if (callbackId >= 0)
            QmlUtils::invokeMethod(this, callbackId, {false, QCoreApplication::translate("UserFirmwareFlasher", "Only networked engravers are supported"), 1});
        return;
    }
    auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/system/basicInfo")), {},
                                     HttpManager::LogRequest | HttpManager::LogResponse);
    d->deliver(wrapper, [this, callbackId](const CloudReply& reply) {
        bool ok = false;
        QString error;
        // A request can fail in two ways: the transport reports an error, or the engraver answers
        // with an errorcode other than 0. Each gets its own message.
        if (reply.failed()) {
            error = QCoreApplication::translate("UserFirmwareFlasher", "Could not get the device information: %1").arg(reply.errorText);
        } else {
            const QJsonObject object = FlasherJson::objectOf(reply.body);
            const int code = FlasherJson::errorcode(object);
            ok = code == 0;
            // The record is touched only on code 0, so after a failed request it still holds the
            // identity read before.
            if (ok)
                FlasherJson::readIdentity(object.value(QStringLiteral("payload")).toObject(), d->record);
            else
                error = QCoreApplication::translate("UserFirmwareFlasher", "Could not get the device information, error code: %1").arg(code);
        }
        qDebug().noquote() << "UserFirmwareFlasher:" << (ok ? QStringLiteral("device information received") : error);
        // Emitted on failure as well, and ahead of the callback, so listeners to deviceInfo have
        // been told before the callback runs.
        emit deviceInfoChanged();
        if (callbackId >= 0)
            answer(callbackId, ok, error);
    });
}

void UserFirmwareFlasher::uploadFiles(const QJSValue& callback)
{
    const int callbackId = QmlUtils::registerCallback(callback);
    // The engraver may have changed since the dialog opened.
    if (!takeCurrentHost()) {
        answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The device has no address"));
        return;
    }
    auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/work/download")), userDownloadHeaders("cameraConfig.txt"));
    d->deliver(wrapper, [this, callbackId](const CloudReply& reply) {
        if (reply.failed()) {
            answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The camera settings file could not be downloaded"));
            return;
        }
        if (reply.body.isEmpty()) {
            answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The camera settings file is empty"));
            return;
        }
        // The engraver may send a JSON error in place of the file. A body without an errorcode
        // falls back to 0 and counts as the file, while one with, say, errorcode 5 ends the upload
        // here.
        if (FlasherJson::integer(FlasherJson::objectOf(reply.body), QStringLiteral("errorcode"), 0) != 0) {
            answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The camera calibration data has not been uploaded"));
            return;
        }
        // Kept by value because the second download finishes long after this handler has returned.
        const QByteArray cameraConfig = reply.body;
        validateAndGetFocusConfig([this, callbackId, cameraConfig](bool ok, const QByteArray& focusConfig,
                                                                   const QString& error) {
            if (ok)
                uploadArchive(callbackId, cameraConfig, focusConfig);
            else
                answer(callbackId, false, error);
        });
    });
}

// Runs only after both downloads succeeded. From here on the engraver is no longer asked; the
// remaining requests go to the server.
void UserFirmwareFlasher::uploadArchive(int callbackId, const QByteArray& cameraConfig, const QByteArray& focusConfig)
{
    // Removed with everything in it on every outcome.
    QTemporaryDir workFolder(QDir::tempPath() + QStringLiteral("/calibration_files_")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                             + QStringLiteral("_XXXXXX"));
    const QString archivePath = workFolder.filePath(QStringLiteral("calibration_files.zip"));
    // The folder is tested first, so nothing is written when it could not be created.
    if (!workFolder.isValid()
        || !FocusFileArchive::write({{QStringLiteral("cameraConfig.txt"), cameraConfig},
                                     {QStringLiteral("param_line.yml"), focusConfig}},
                                    archivePath, 9, FocusFileArchive::DiscardArchive)) {
        answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The ZIP file could not be created"));
        return;
    }
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The ZIP file cannot be read"));
        return;
    }
    // The whole archive is read into memory because the folder vanishes when this function
    // returns, while the post is still under way.
    const QByteArray archive = file.readAll();
    file.close();
    QHttpMultiPart* form = FocusFileUpload::inMemory(QStringLiteral("calibration_files.zip"), archive);
    auto wrapper = d->transport->post(serverUrl(QStringLiteral("/file-api/operation/upload")), form);
    d->deliver(
        wrapper,
        [this, callbackId](const CloudReply& reply) {
            if (reply.failed()) {
                answer(callbackId, false, tr("File upload failed: %1").arg(reply.errorText));
                return;
            }
            // Parsed directly here so that an answer that is no JSON object gets a message of its
            // own, apart from one whose "data" is missing.
            const QJsonDocument document = QJsonDocument::fromJson(reply.body);
            if (!document.isObject()) {
                answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The upload answer is not valid JSON"));
                return;
            }
            const QJsonObject object = document.object();
            if (!object.value(QStringLiteral("data")).isObject()) {
                answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The upload answer has the wrong form"));
                return;
            }
            if (!FlasherJson::cloudAccepted(object)) {
                answer(callbackId, false, tr("File upload failed: %1").arg(FlasherJson::cloudMessage(object)));
                return;
            }
            // A missing address, or one that is not text, comes out as an empty string and is
            // caught by the next check.
            const QString url = FlasherJson::cloudData(object).value(QStringLiteral("fileUrl")).toString();
            if (url.isEmpty()) {
                answer(callbackId, false, QCoreApplication::translate("UserFirmwareFlasher", "The upload answer has no address"));
                return;
            }
            // The callback is still unanswered: success is told only once the report has been
            // accepted too.
            reportArchive(callbackId, url);
        },
        userArchiveIdleLimitMs);
}

// Identity comes from the record as it stands at this moment; nothing here requests it again.
void UserFirmwareFlasher::reportArchive(int callbackId, const QString& archiveUrl)
{
    const QJsonObject report{{QStringLiteral("deviceMac"), d->record.mac},
                             {QStringLiteral("deviceModel"), d->record.deviceModel},
                             {QStringLiteral("deviceSn"), d->record.serialNumber},
                             {QStringLiteral("zipFile"), archiveUrl}};
    auto wrapper = d->transport->post(serverUrl(QStringLiteral("/pc-api/ota/focusFiles/save")), FlasherJson::body(report));
    d->deliver(wrapper, [this, callbackId](const CloudReply& reply) {
        QString message;
        if (reply.failed())
            message = QCoreApplication::translate("UserFirmwareFlasher", "Network error while reporting the file: %1").arg(reply.errorText);
        else if (const QJsonObject object = FlasherJson::objectOf(reply.body); !FlasherJson::cloudAccepted(object))
            message = QCoreApplication::translate("UserFirmwareFlasher", "Reporting the file failed: %1").arg(FlasherJson::cloudMessage(object));
        // An empty message doubles as the success flag. This holds because both failure texts have
        // fixed words of their own, so they are not empty even if the server gives no reason.
        answer(callbackId, message.isEmpty(), message);
    });
}

// Uses the device host as it is, so callers run takeCurrentHost first. The result goes to done,
// with the bytes on success or an error text otherwise.
void UserFirmwareFlasher::validateAndGetFocusConfig(FocusConfigDone done)
{
    auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/work/download")), userDownloadHeaders("param_line.yml"));
    d->deliver(wrapper, [done](const CloudReply& reply) {
        if (reply.failed()) {
            done(false, {}, QCoreApplication::translate("UserFirmwareFlasher", "The focus settings file could not be downloaded"));
            return;
        }
        if (reply.body.isEmpty()) {
            done(false, {}, QCoreApplication::translate("UserFirmwareFlasher", "The focus settings file is empty"));
            return;
        }
        QString error;
        if (FocusConfigCheck::looksLikeYaml(reply.body, error))
            done(true, reply.body, QString());
        else
            done(false, {}, error);
    });
}

void UserFirmwareFlasher::downloadFocusFiles(const QJSValue& callback)
{
    qDebug() << "UserFirmwareFlasher::downloadFocusFiles called";
    // This path keeps the script value itself instead of a registered id; a value that is not
    // callable is passed over silently.
    const auto callBack = [this, callback](bool ok, const QString& text) {
        if (callback.isCallable())
            QmlUtils::invokeMethod(this, callback, {ok, text});
    };
    if (!takeCurrentHost()) {
        callBack(false, QCoreApplication::translate("UserFirmwareFlasher", "The device has no address"));
        return;
    }
    // The settings file serves only as a precondition here: its bytes are dropped, and the focus
    // file is requested only if they pass the check.
    validateAndGetFocusConfig([this, callBack](bool ok, const QByteArray&, const QString& error) {
        if (!ok) {
            callBack(false, error);
            return;
        }
        auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/focus/download")));
        d->deliver(wrapper, [callBack](const CloudReply& reply) {
            // The second argument has two meanings: the file's content as UTF-8 text on success,
            // the error message otherwise.
            callBack(!reply.failed(), reply.failed() ? QCoreApplication::translate("UserFirmwareFlasher", "The focus file could not be downloaded") : QString::fromUtf8(reply.body));
        });
    });
}

// Posts to the same path as reportArchive, but with just an action in the body, so it needs
// neither an engraver nor an identity.
void UserFirmwareFlasher::reportFocusFiles(const QJSValue& callback)
{
    qDebug() << "UserFirmwareFlasher::reportFocusFiles called";
    auto wrapper = d->transport->post(serverUrl(QStringLiteral("/pc-api/ota/focusFiles/save")),
                                      FlasherJson::body({{QStringLiteral("action"), QStringLiteral("report")}}));
    d->deliver(wrapper, [this, callback](const CloudReply& reply) {
        // The body is looked at only when the transport succeeded; a refusal by the cloud and a
        // network error end in the same message.
        const bool ok = !reply.failed() && FlasherJson::cloudAccepted(FlasherJson::objectOf(reply.body));
        if (callback.isCallable())
            QmlUtils::invokeMethod(this, callback,
                                   {ok, ok ? QString::fromUtf8(reply.body) : QCoreApplication::translate("UserFirmwareFlasher", "The focus file could not be reported")});
    });
}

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

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

constexpr int userRequestLimitMs = 3000;
constexpr int userArchiveIdleLimitMs = 30000;

const HttpHeaders userDownloadHeaders(const char* fileName)
{
    return {{QByteArrayLiteral("Content-Disposition"), QByteArray(fileName)}};
}

} // namespace

class UserFirmwareFlasherPrivate
{
public:
    explicit UserFirmwareFlasherPrivate(QObject* owner)
        : transport(std::make_shared<HttpManager>())
        , gate(owner)
        , serverAddress(FactoryEnvironment::orDefault(nullptr).productionAddress())
    {
        transport->start();
    }
    ~UserFirmwareFlasherPrivate()
    {
        gate.close();
        transport->stop();
    }

    void deliver(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, CloudReplyGate::Handler handler,
                 int idleMs = userRequestLimitMs)
    {
        wrapper->setConnectTimeout(userRequestLimitMs);
        wrapper->setIdleTimeout(idleMs);
        gate.deliver(wrapper, std::move(handler));
    }

    std::shared_ptr<HttpManager> transport;
    CloudReplyGate gate;
    QString deviceHost;
    QString serverAddress;
    QPointer<vg::device::DeviceManager> devices;
    FlasherDeviceInfo record;
};

UserFirmwareFlasher::UserFirmwareFlasher(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<UserFirmwareFlasherPrivate>(this))
{
    ItemAnnouncer::instance().announce(this);
}

void UserFirmwareFlasher::setPeers(const FactoryEnvironment* environment, vg::device::DeviceManager* manager)
{
    setServerAddress(FactoryEnvironment::orDefault(environment).productionAddress());
    d->devices = manager;
}

UserFirmwareFlasher::~UserFirmwareFlasher() = default;

QVariantMap UserFirmwareFlasher::deviceInfo() const
{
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
    if (address == d->serverAddress)
        return;
    d->serverAddress = address;
    emit serverAddressChanged();
}

QString UserFirmwareFlasher::deviceUrl(const QString& path) const
{
    return QStringLiteral("http://%1%2").arg(d->deviceHost, path);
}

QString UserFirmwareFlasher::serverUrl(const QString& path) const
{
    return QStringLiteral("%1%2").arg(d->serverAddress, path);
}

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
    const int callbackId = QmlUtils::registerCallback(callback);
    if (takeCurrentHost())
        updateDeviceInfo(callbackId);
    else
        QmlUtils::invokeMethod(this, callbackId, {false, QStringLiteral("仅支持HTTP设备"), 1});
}

void UserFirmwareFlasher::refreshDeviceInfo()
{
    updateDeviceInfo(-1);
}

void UserFirmwareFlasher::updateDeviceInfo(int callbackId)
{
    if (!takeCurrentHost()) {
        qDebug() << "UserFirmwareFlasher: 仅支持HTTP设备";
        if (callbackId >= 0)
            QmlUtils::invokeMethod(this, callbackId, {false, QStringLiteral("仅支持HTTP设备"), 1});
        return;
    }
    auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/system/basicInfo")), {},
                                     HttpManager::LogRequest | HttpManager::LogResponse);
    d->deliver(wrapper, [this, callbackId](const CloudReply& reply) {
        bool ok = false;
        QString error;
        if (reply.failed()) {
            error = QStringLiteral("设备信息获取失败: %1").arg(reply.errorText);
        } else {
            const QJsonObject object = FlasherJson::objectOf(reply.body);
            const int code = FlasherJson::errorcode(object);
            ok = code == 0;
            if (ok)
                FlasherJson::readIdentity(object.value(QStringLiteral("payload")).toObject(), d->record);
            else
                error = QStringLiteral("设备信息获取失败，错误码: %1").arg(code);
        }
        qDebug().noquote() << "UserFirmwareFlasher:" << (ok ? QStringLiteral("设备信息获取成功") : error);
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
        answer(callbackId, false, QStringLiteral("设备地址为空"));
        return;
    }
    auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/work/download")), userDownloadHeaders("cameraConfig.txt"));
    d->deliver(wrapper, [this, callbackId](const CloudReply& reply) {
        if (reply.failed()) {
            answer(callbackId, false, QStringLiteral("相机配置文件下载失败"));
            return;
        }
        if (reply.body.isEmpty()) {
            answer(callbackId, false, QStringLiteral("相机配置文件为空"));
            return;
        }
        if (FlasherJson::integer(FlasherJson::objectOf(reply.body), QStringLiteral("errorcode"), 0) != 0) {
            answer(callbackId, false, QStringLiteral("相机标定数据未上传"));
            return;
        }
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

void UserFirmwareFlasher::uploadArchive(int callbackId, const QByteArray& cameraConfig, const QByteArray& focusConfig)
{
    // Removed with everything in it on every outcome.
    QTemporaryDir workFolder(QDir::tempPath() + QStringLiteral("/calibration_files_")
                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                             + QStringLiteral("_XXXXXX"));
    const QString archivePath = workFolder.filePath(QStringLiteral("calibration_files.zip"));
    if (!workFolder.isValid()
        || !FocusFileArchive::write({{QStringLiteral("cameraConfig.txt"), cameraConfig},
                                     {QStringLiteral("param_line.yml"), focusConfig}},
                                    archivePath, 9, FocusFileArchive::DiscardArchive)) {
        answer(callbackId, false, QStringLiteral("创建ZIP文件失败"));
        return;
    }
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        answer(callbackId, false, QStringLiteral("无法读取ZIP文件"));
        return;
    }
    const QByteArray archive = file.readAll();
    file.close();
    QHttpMultiPart* form = FocusFileUpload::inMemory(QStringLiteral("calibration_files.zip"), archive);
    auto wrapper = d->transport->post(serverUrl(QStringLiteral("/file-api/operation/upload")), form);
    d->deliver(
        wrapper,
        [this, callbackId](const CloudReply& reply) {
            if (reply.failed()) {
                answer(callbackId, false, tr("文件上传失败: %1").arg(reply.errorText));
                return;
            }
            const QJsonDocument document = QJsonDocument::fromJson(reply.body);
            if (!document.isObject()) {
                answer(callbackId, false, QStringLiteral("上传响应JSON格式错误"));
                return;
            }
            const QJsonObject object = document.object();
            if (!object.value(QStringLiteral("data")).isObject()) {
                answer(callbackId, false, QStringLiteral("上传响应格式错误"));
                return;
            }
            if (!FlasherJson::cloudAccepted(object)) {
                answer(callbackId, false, tr("文件上传失败: %1").arg(FlasherJson::cloudMessage(object)));
                return;
            }
            const QString url = FlasherJson::cloudData(object).value(QStringLiteral("fileUrl")).toString();
            if (url.isEmpty()) {
                answer(callbackId, false, QStringLiteral("上传响应中缺少URL"));
                return;
            }
            reportArchive(callbackId, url);
        },
        userArchiveIdleLimitMs);
}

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
            message = QStringLiteral("文件上报网络错误: %1").arg(reply.errorText);
        else if (const QJsonObject object = FlasherJson::objectOf(reply.body); !FlasherJson::cloudAccepted(object))
            message = QStringLiteral("文件上报失败: %1").arg(FlasherJson::cloudMessage(object));
        answer(callbackId, message.isEmpty(), message);
    });
}

void UserFirmwareFlasher::validateAndGetFocusConfig(FocusConfigDone done)
{
    auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/work/download")), userDownloadHeaders("param_line.yml"));
    d->deliver(wrapper, [done](const CloudReply& reply) {
        if (reply.failed()) {
            done(false, {}, QStringLiteral("对焦配置文件下载失败"));
            return;
        }
        if (reply.body.isEmpty()) {
            done(false, {}, QStringLiteral("对焦配置文件为空"));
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
    const auto callBack = [this, callback](bool ok, const QString& text) {
        if (callback.isCallable())
            QmlUtils::invokeMethod(this, callback, {ok, text});
    };
    if (!takeCurrentHost()) {
        callBack(false, QStringLiteral("设备地址为空"));
        return;
    }
    validateAndGetFocusConfig([this, callBack](bool ok, const QByteArray&, const QString& error) {
        if (!ok) {
            callBack(false, error);
            return;
        }
        auto wrapper = d->transport->get(deviceUrl(QStringLiteral("/focus/download")));
        d->deliver(wrapper, [callBack](const CloudReply& reply) {
            callBack(!reply.failed(), reply.failed() ? QStringLiteral("下载焦点文件失败") : QString::fromUtf8(reply.body));
        });
    });
}

void UserFirmwareFlasher::reportFocusFiles(const QJSValue& callback)
{
    qDebug() << "UserFirmwareFlasher::reportFocusFiles called";
    auto wrapper = d->transport->post(serverUrl(QStringLiteral("/pc-api/ota/focusFiles/save")),
                                      FlasherJson::body({{QStringLiteral("action"), QStringLiteral("report")}}));
    d->deliver(wrapper, [this, callback](const CloudReply& reply) {
        const bool ok = !reply.failed() && FlasherJson::cloudAccepted(FlasherJson::objectOf(reply.body));
        if (callback.isCallable())
            QmlUtils::invokeMethod(this, callback,
                                   {ok, ok ? QString::fromUtf8(reply.body) : QStringLiteral("报告焦点文件失败")});
    });
}

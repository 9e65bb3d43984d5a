// Device: the firmware link. The transfer runs on a thread of its own; the Device carries its bytes
// to the serial line (which then belongs to it alone), its replies back, and turns its outcome
// into the Device's signals and status.
#include "device/Device.h"

#include "app/shell/ThreadHandOver.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DevicePrivate.h"
#include "device/profiles/DeviceTypes.h"
#include "device/IFirmwareMatch.h"
#include "device/IFirmwareTransfer.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {

// The firmware service's model code of each firmware-name pattern; others have none.
QString firmwareModelCode(const QString& pattern)
{
    static const QMap<QString, QString> codes = {
        {QStringLiteral("QM22PRO-MASTER.*$"), QStringLiteral("QM22-Pro")},
        {QStringLiteral("QM22-MASTER.*$"), QStringLiteral("QM22")},
        {QStringLiteral("QM33-S-MASTER.*$"), QStringLiteral("QM33-S")},
        {QStringLiteral("QM33-Pro-MASTER.*$"), QStringLiteral("QM33-Pro")},
        {QStringLiteral("QM33-MASTER.*$"), QStringLiteral("QM33")},
        {QStringLiteral("QM11-Pro.*$"), QStringLiteral("QM11-Pro")},
        {QStringLiteral("QM-11.*$"), QStringLiteral("QM-11")},
    };
    return codes.value(pattern);
}

// The networked models take their firmware through their HTTP interface.
bool usesHttpFirmwarePath(const QString& displayName)
{
    return vg::device::isNetworkedModel(vg::device::deviceModelByDisplayName(displayName, -1));
}

} // namespace

void Device::setFirmwareTransferFactory(std::function<IFirmwareTransfer*()> factory)
{
    d->otaTaskFactory = std::move(factory);
}

void Device::setFirmwareMatch(IFirmwareMatch* match)
{
    delete d->otaMatch;
    d->otaMatch = match;
    d->otaMatchHandlersConnected = false;
    if (match)
        match->setParent(this);
}

void Device::setFirmwareHttpDriver(std::weak_ptr<vgd::HttpDeviceDriver> driver)
{
    d->httpDriver = std::move(driver);
}

void Device::setFirmwareMatchDelay(int ms)
{
    d->firmwareMatchDelayMs = ms;
}

IFirmwareMatch* DevicePrivate::firmwareMatch()
{
    return otaMatch;
}

void Device::updateFirmware()
{
    if (!d->otaTaskFactory) {
        qWarning() << "firmware update asked for, but no firmware transfer was handed in";
        emit sigFirmwareUpdateFailed();
        return;
    }
    emit sigUploadFirmwareProgress(0);
    qInfo() << "request update firmware";
    d->releaseOtaTask();
    d->otaTask = d->otaTaskFactory();
    d->otaThread = new QThread;
    d->otaThread->setObjectName(QStringLiteral("FirmwareTransfer"));
    vg::markEndOf(d->otaThread);
    d->otaTask->moveToThread(d->otaThread);
    d->otaThread->start(QThread::InheritPriority);
    setStatus(UPGRADE);
    // A networked engraver hands its Device its interface; a profile may also name the model.
    const bool httpPath = !d->httpDriver.expired() || (d->config && usesHttpFirmwarePath(d->config->displayName()));
    d->connectOtaTask(httpPath);
    IFirmwareTransfer* task = d->otaTask;
    const QString file = d->firmwareFile;
    task->setExpectedDigest(d->firmwareDigest);
    if (httpPath) {
        task->setHttpDriver(d->httpDriver.lock());
        QMetaObject::invokeMethod(task, vg::handedOver([task, file] { task->httpUpload(file); }),
                                  Qt::QueuedConnection);
        return;
    }
    // The serial line carries nothing but the transfer until it ends.
    d->linkSetRaw(true);
    task->setDeviceVersion(d->firmwareVersion);
    const QString id = d->deviceId;
    QMetaObject::invokeMethod(task, vg::handedOver([task, file, id] { task->startUpload(file, id); }),
                              Qt::QueuedConnection);
}

void DevicePrivate::connectOtaTask(bool httpPath)
{
    IFirmwareTransfer* task = otaTask;
    QObject::connect(task, &IFirmwareTransfer::sigSendMsg, q, [this](const QByteArray& bytes) { onOtaSendMsg(bytes); });
    QObject::connect(task, &IFirmwareTransfer::sigUpdateFinished, q, [this] {
        emit q->sigFirmwareUpdateFinished();
        // The next connect greets the controller again: it restarted with the new firmware.
        initialized = false;
        q->setHasNewFirmware(false);
        endFirmwareTransfer(true);
    });
    QObject::connect(task, &IFirmwareTransfer::sigUpdateFailed, q, [this] {
        emit q->sigFirmwareUpdateFailed();
        endFirmwareTransfer(true);
    });
    QObject::connect(task, &IFirmwareTransfer::sigUpdateCancel, q, [this] {
        emit q->sigFirmwareUpdateCancel();
        endFirmwareTransfer(true);
    });
    QObject::connect(task, &IFirmwareTransfer::sigPackageRefused, q, [this] {
        // The package is not the one verified: it is not offered again until it is fetched anew.
        q->setHasNewFirmware(false);
        emit q->sigFirmwarePackageRefused();
        endFirmwareTransfer(true);
    });
    QObject::connect(task, &IFirmwareTransfer::sigUploadError, q, [this](const QString& message) {
        qDebug() << message;
        emit q->sigFirmwareUpdateFailed();
        endFirmwareTransfer(true);
    });
    QObject::connect(task, &IFirmwareTransfer::sigSendProgress, q,
                     [this](float percent) { emit q->sigUploadFirmwareProgress(static_cast<int>(percent)); });
    QObject::connect(task, &IFirmwareTransfer::sigCancelRefused, q, [this] { emit q->sigFirmwareUpdateCannotCancel(); });
    QObject::connect(task, &IFirmwareTransfer::sigEngraverSilent, q, [this] {
        emit q->sigFirmwareUpdateNoAnswer();
        endFirmwareTransfer(true);
    });
    QObject::connect(task, &IFirmwareTransfer::sigEngraverUpdated, q, [this] {
        emit q->sigFirmwareUpdateFinished();
        q->setHasNewFirmware(false);
        endFirmwareTransfer(false);
        // The engraver restarts with its new firmware.
        q->disconnect();
    });
    if (!httpPath)
        return;
    // Pushes and progress answers meet in the transfer, which alone decides how the update ends.
    otaStatusConnection = QObject::connect(q, &Device::sigOtaStatus, q, [this](int state, int process) {
        QMetaObject::invokeMethod(otaTask, vg::handedOver([t = otaTask, state, process] { t->engraverOtaStatus(state, process); }),
                                  Qt::QueuedConnection);
    });
}

void DevicePrivate::onOtaSendMsg(const QByteArray& bytes)
{
    if (!portOpen) {
        // No line to write on: the transfer cannot go on.
        if (otaTask)
            QMetaObject::invokeMethod(otaTask, vg::handedOver([t = otaTask] { t->notifyIOStatus(); }),
                                      Qt::QueuedConnection);
        return;
    }
    linkWriteRaw(bytes);
}

void DevicePrivate::endFirmwareTransfer(bool backToReady)
{
    // Replies belong to the dispatcher again, and status pushes to nothing of this transfer.
    linkSetRaw(false);
    QObject::disconnect(otaStatusConnection);
    if (otaTask)
        QObject::disconnect(otaTask, nullptr, q, nullptr);
    if (backToReady && status == Device::UPGRADE)
        q->setStatus(Device::READY);
}

void DevicePrivate::releaseOtaTask()
{
    if (!otaTask)
        return;
    QObject::disconnect(otaTask, nullptr, q, nullptr);
    QObject::disconnect(otaStatusConnection);
    // The thread ends before its object goes, so no running thread is destroyed.
    otaThread->quit();
    otaThread->wait();
    VG_TSAN_ACQUIRE(otaThread);
    delete otaTask;
    delete otaThread;
    otaTask = nullptr;
    otaThread = nullptr;
}

void Device::cancelUpdateFirmware()
{
    if (!d->otaTask)
        return;
    qInfo() << "cancel update firmware";
    QMetaObject::invokeMethod(d->otaTask, vg::handedOver([t = d->otaTask] { t->cancelUpdate(); }),
                              Qt::QueuedConnection);
}

void Device::matchFirmware()
{
    IFirmwareMatch* match = d->firmwareMatch();
    if (!match)
        return;
    if (!d->otaMatchHandlersConnected) {
        QObject::connect(match, &IFirmwareMatch::matchSuccess, this, [this, match](const QString& path, const QString& md5) {
            setNewFirmwareFile(path, md5, match->offeredVersion());
        });
        QObject::connect(match, &IFirmwareMatch::matchFail, this,
                         [](const QString& text) { qInfo() << "ota error:" << text; });
        d->otaMatchHandlersConnected = true;
    }
    QTimer::singleShot(d->firmwareMatchDelayMs, this, [this] {
        const QString code = firmwareModelCode(d->config ? d->config->patternStr() : QString());
        if (!code.isEmpty() && d->firmwareMatch())
            d->firmwareMatch()->match(code, d->firmwareVersion);
    });
}

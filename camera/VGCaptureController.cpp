/*
 * Owns the current capture and ties it to the engraver and the panel. updateCurDevice() replaces
 * the capture through the factory, and the simple calls pass through to it, with a fallback answer
 * while there is none. Once a capture runs, the engraver's door signal is followed and switches
 * scanTimer. Each tick requests a picture, whose saved path returns through
 * solt_handleImageSaved() to be decoded on a worker thread; the watcher's handler in the
 * constructor then checks and emits the text. Camera presence reports start the capture with the
 * stored config or stop it.
 */
#include "camera/VGCaptureController.h"

#include "app/shell/ThreadHandOver.h"
#include "camera/CaptureFactory.h"
#include "camera/MaterialCodeScan.h"
#include "camera/VGImageCaptureBase.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/models/EDeviceType.h"
#include "device/IDeviceBase.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

namespace captureControllerRules {
constexpr int kScanIntervalMs = 1000;
constexpr int kExposureAfterCalibration = 17;
// Compared with Device::cameraStatus(); a report of any other value stops the capture.
constexpr int kEngraverCameraPresent = 2;
} // namespace captureControllerRules

class VGCaptureControllerPrivate
{
public:
    explicit VGCaptureControllerPrivate(VGCaptureController* q)
        : q(q)
    {
    }

    void dropCapture();
    void adoptCapture(VGImageCaptureBase* made);
    // Listens to one engraver's signal at a time, once: a new device replaces the old one.
    void followDoor(Device* device);
    void followCameraPresence(Device* device);
    void onDoorStatus(int status);
    void scanPicture(const QString& path);

    VGCaptureController* q;
    VGImageCaptureBase* capture = nullptr;
    QTimer scanTimer;
    CaptureConfig current;
    QPointer<vg::device::DeviceManager> devices;
    QPointer<DeviceCtl> deviceCtl;
    QString appDir;
    bool factoryCheck = false;
    VGCaptureController::CaptureFactory factory = &createCapture;
    QPointer<Device> doorDevice;
    QPointer<Device> cameraPresenceDevice;
    QMetaObject::Connection doorConnection;
    QMetaObject::Connection cameraPresenceConnection;
    QFutureWatcher<std::optional<QString>> decoding;
};

void VGCaptureControllerPrivate::dropCapture()
{
    if (!capture)
        return;
    // Stopped while still connected, so listeners can learn of the stop. The disconnect comes
    // before the delete, so nothing emitted during destruction reaches the controller.
    capture->stop();
    QObject::disconnect(capture, nullptr, q, nullptr);
    delete capture;
    capture = nullptr;
}

void VGCaptureControllerPrivate::adoptCapture(VGImageCaptureBase* made)
{
    // The factory may give null; the controller then has no capture and its calls answer
    // accordingly.
    capture = made;
    if (!capture)
        return;
    QObject::connect(capture, &VGImageCaptureBase::sign_captureImageSaved, q, &VGCaptureController::solt_handleImageSaved);
    QObject::connect(capture, &VGImageCaptureBase::sign_captureImage, q, &VGCaptureController::solt_handleCaptureImage);
    QObject::connect(capture, &VGImageCaptureBase::sign_captureStatusChange, q,
                     &VGCaptureController::solt_onCaptureStatusChange);
    QObject::connect(capture, &VGImageCaptureBase::sign_captureCameraDescriptionsChange, q,
                     &VGCaptureController::slot_onCaptureCamerasChange);
    QObject::connect(capture, &VGImageCaptureBase::sign_captureImageError, q, &VGCaptureController::imageCaptureError);
    QObject::connect(capture, &VGImageCaptureBase::sign_exposure, q, &VGCaptureController::sign_exposure);
}

void VGCaptureControllerPrivate::followDoor(Device* device)
{
    // A null device leaves the present connection in place. doorDevice is a QPointer and clears
    // itself when the device is destroyed, so a new device at the same address is not mistaken for
    // the old one.
    if (!device || device == doorDevice)
        return;
    QObject::disconnect(doorConnection);
    doorDevice = device;
    doorConnection = QObject::connect(device, &Device::doorStatus, q, [this](int status) { onDoorStatus(status); });
}

// Works like followDoor() but with its own connection, since it is set up in updateCurDevice(),
// before the engraver's camera runs, and its reports are what start that camera.
void VGCaptureControllerPrivate::followCameraPresence(Device* device)
{
    if (!device || device == cameraPresenceDevice)
        return;
    QObject::disconnect(cameraPresenceConnection);
    cameraPresenceDevice = device;
    cameraPresenceConnection =
        QObject::connect(device, &Device::cameraStatusChanged, q, &VGCaptureController::slotCameraStatusChange);
}

void VGCaptureControllerPrivate::onDoorStatus(int status)
{
    qDebug() << "enter there::" << status;
    // 0 starts the scan and 1 stops it; any other status leaves the timer as it is. A repeated 0
    // restarts the interval, so the next picture is a full second away.
    if (status == 0) {
        if (factoryCheck && capture && capture->isDeviceCamera())
            return;
        scanTimer.start();
    } else if (status == 1) {
        scanTimer.stop();
    }
}

void VGCaptureControllerPrivate::scanPicture(const QString& path)
{
    // One decode at a time, off the GUI thread; a scan that comes meanwhile is skipped, the next
    // tick brings another.
    if (decoding.isRunning())
        return;
    // The path is copied into the task and the image is loaded there as well, so the GUI thread
    // neither reads nor decodes the file. The result is picked up by the finished handler.
    decoding.setFuture(QtConcurrent::run(vg::handedOver([path] { return vg::camera::decodeBarcode(QImage(path)); })));
}

VGCaptureController::VGCaptureController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<VGCaptureControllerPrivate>(this))
{
    d->scanTimer.setInterval(captureControllerRules::kScanIntervalMs);
    connect(&d->scanTimer, &QTimer::timeout, this, [this] {
        // The name has to contain "QR_code", the word by which solt_handleImageSaved() recognises
        // a scan. The same path is used on every tick.
        captureImage(d->appDir + QStringLiteral("/image/QR_code.jpg"));
    });
    connect(&d->decoding, &QFutureWatcher<std::optional<QString>>::finished, this, [this] {
        const std::optional<QString> text = d->decoding.result();
        // A code read after the lid was closed again is not asked for any more.
        if (!text || !d->scanTimer.isActive())
            return;
        if (!vg::camera::isMaterialCodeText(*text)) {
            // Only the length is logged, not the refused text.
            qWarning() << "VGCaptureController: barcode text refused as a material code, length" << text->size();
            return;
        }
        emit materialCodeRead(*text);
    });
}

VGCaptureController::~VGCaptureController()
{
    // Deleted here, while d still exists: signals sent as the capture goes down reach slots that
    // read d. Left to a QObject parent, the delete would come after d is gone.
    delete d->capture;
    d->capture = nullptr;
}

void VGCaptureController::setDeviceManager(vg::device::DeviceManager* devices)
{
    d->devices = devices;
}

void VGCaptureController::setDeviceCtl(DeviceCtl* deviceCtl)
{
    d->deviceCtl = deviceCtl;
}

void VGCaptureController::setAppDir(const QString& dir)
{
    d->appDir = dir;
}

void VGCaptureController::setFactoryCheck(bool factoryCheck)
{
    d->factoryCheck = factoryCheck;
}

void VGCaptureController::setCaptureFactory(CaptureFactory factory)
{
    // An empty function brings back the default, so updateCurDevice() can call the factory without
    // a check.
    d->factory = factory ? std::move(factory) : CaptureFactory(&createCapture);
}

void VGCaptureController::updateCurDevice(const CaptureConfig& config)
{
    // A local camera (type 0) does not depend on the engraver, so going from one type 0 config to
    // another keeps the capture. A change to or from the engraver's camera builds a new one.
    if (d->capture && !d->capture->isDeviceCamera() && config.type == 0) {
        // The local camera keeps running; only the engraver it serves changed.
        d->current = config;
        // A capture that keeps running has no new start to bring the door connection about, so the
        // new engraver is followed from here.
        if (d->capture->status() == CaptureStatus::Running)
            slot_ConnectDeviceEvent();
        return;
    }
    d->dropCapture();
    d->adoptCapture(d->factory(config.type, this));
    if (d->capture)
        d->capture->setConfig(config);
    // Presence is followed only for the engraver's own camera, type 1, and not over a serial
    // connection. Without both peers there is no device to follow, and the capture is still
    // replaced.
    if (config.type == 1 && d->devices && d->deviceCtl) {
        vg::device::IDeviceBase* device = d->devices->currentDevice();
        if (device && device->connectionKind() != vg::device::SerialConnection)
            d->followCameraPresence(d->deviceCtl->currDevice());
    }
    // Kept for slotCameraStatusChange(), which starts the capture with it when the engraver
    // reports its camera.
    d->current = config;
}

bool VGCaptureController::start(const CaptureConfig& config)
{
    return d->capture && d->capture->start(config);
}

void VGCaptureController::stop()
{
    if (!d->capture)
        return;
    qDebug() << "------- VGCaptureController B -------";
    d->capture->stop();
    qDebug() << "------- VGCaptureController E -------";
}

int VGCaptureController::captureImage(const QString& path)
{
    return d->capture ? d->capture->captureImage(path) : -1;
}

CaptureStatus VGCaptureController::status() const
{
    return d->capture ? d->capture->status() : CaptureStatus::Stopped;
}

QString VGCaptureController::selectedCameraName() const
{
    return d->capture ? d->capture->selectedCameraName() : QString();
}

QString VGCaptureController::cameraName() const
{
    return d->capture ? d->capture->cameraName() : QString();
}

QStringList VGCaptureController::cameraDescriptions() const
{
    return d->capture ? d->capture->cameraDescriptions() : QStringList();
}

QSize VGCaptureController::captureSize() const
{
    return d->capture ? d->capture->captureSize() : QSize();
}

bool VGCaptureController::setExposure(int exposure)
{
    return d->capture && d->capture->setExposure(exposure);
}

std::optional<bool> VGCaptureController::isDeviceCamera() const
{
    // No value means there is no capture, which callers can tell apart from false, the answer of a
    // local camera.
    if (!d->capture)
        return std::nullopt;
    return d->capture->isDeviceCamera();
}

void VGCaptureController::exitCalibrationModifyExposure()
{
    // Touches only a running engraver camera, and sends nothing when the exposure already has the
    // wanted value.
    if (d->capture && d->capture->status() == CaptureStatus::Running && d->capture->isDeviceCamera()
        && d->capture->exposure() != captureControllerRules::kExposureAfterCalibration)
        d->capture->setExposure(captureControllerRules::kExposureAfterCalibration);
}

bool VGCaptureController::isScanning() const
{
    return d->scanTimer.isActive();
}

VGImageCaptureBase* VGCaptureController::capture() const
{
    return d->capture;
}

void VGCaptureController::solt_handleImageSaved(int id, const QString& path)
{
    // The path alone decides where a picture goes, and the test is case-sensitive.
    // "CaptureVideo_1.jpg" goes out as a live-view frame, "QR_code.jpg" goes to the decoder, and
    // any other name is a photo. Whoever requests a picture therefore picks its route by naming
    // the file.
    if (path.contains(QLatin1String("CaptureVideo"))) {
        emit sign_onCaptureVideoSavedClicked(id, path);
    } else if (path.contains(QLatin1String("QR_code"))) {
        // A scan picture saved after the lid was closed finds the timer stopped and is not
        // decoded.
        if (d->scanTimer.isActive())
            d->scanPicture(path);
    } else {
        qInfo() << "VGCaptureController::solt_handleImageSaved  capture success:" << id << ":" << path;
        emit sign_onCaptureImageSavedClicked(id, path);
    }
}

void VGCaptureController::solt_handleCaptureImage(int id, const QImage& image)
{
    emit sign_onCaptureImageClicked(id, image);
}

void VGCaptureController::solt_onCaptureStatusChange(CaptureStatus status)
{
    if (status == CaptureStatus::Running) {
        // The device is looked up when control is back in the event loop, so a change of engraver
        // still under way in the caller is finished by then. With this as context, the call is
        // dropped if the controller is destroyed first.
        QTimer::singleShot(0, this, [this] {
            vg::device::IDeviceBase* device = d->devices ? d->devices->currentDevice() : nullptr;
            if (device)
                d->followDoor(device->device());
        });
    }
    emit sign_onCaptureStatusChange(status);
}

void VGCaptureController::slot_onCaptureCamerasChange(const QStringList& list)
{
    emit sign_onCaptureCamerasChange(list);
}

void VGCaptureController::slot_ConnectDeviceEvent()
{
    // Takes the device from DeviceCtl, while the deferred call above goes through DeviceManager;
    // followDoor() ignores the second of the two if both name the same device.
    if (d->deviceCtl)
        d->followDoor(d->deviceCtl->currDevice());
}

void VGCaptureController::slotCameraStatusChange()
{
    Device* device = d->deviceCtl ? d->deviceCtl->currDevice() : nullptr;
    if (!device || !d->capture)
        return;
    if (device->cameraStatus() == captureControllerRules::kEngraverCameraPresent) {
        // A repeated report of presence does not restart a camera that is already running.
        if (d->capture->status() != CaptureStatus::Running)
            d->capture->start(d->current);
    } else {
        d->capture->stop();
    }
}

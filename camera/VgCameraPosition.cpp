/*
 * Joins the camera panel to the capture controller, the camera calibration object and the canvas
 * grid. Panel calls go down to the controller, and its signals come back into slots that store the
 * new state first and then notify the panel. A change of current engraver takes a path of its own:
 * updateCurDevice turns the connection kind into capture settings and hands them to the
 * controller. Changes to the shown photo all pass through shiftPhoto, which rebuilds the grid and
 * asks for a repaint. The peers may be missing or destroyed at any time, so they are tested at
 * each use, whereas the controller exists from construction on.
 */
#include "camera/VgCameraPosition.h"

#include "camera/CameraPhotoPlacement.h"
#include "camera/VGCaptureController.h"
#include "camera/VgCamera.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/models/EDeviceType.h"
#include "device/HttpDevice.h"
#include "device/IDeviceBase.h"
#include "document/VgBackgroundGrid.h"

#include <QDebug>
#include <QDir>
#include <QPointer>
#include <algorithm>

// State behind the panel's properties. The peers are guarded pointers that turn null when their
// object is destroyed, since this class does not own them.
class VgCameraPositionPrivate
{
public:
    // A child of the VgCameraPosition object, which deletes it; the plain pointer holds no
    // ownership.
    VGCaptureController* controller = nullptr;
    QPointer<vg::device::DeviceManager> devices;
    QPointer<DeviceCtl> deviceCtl;
    QPointer<VgCamera> camera;
    // Asked again for each photo change, so a canvas that is created or replaced later is picked
    // up without a new call to the setter.
    std::function<VgBackgroundGrid*()> gridSource;
    QString appDir;
    bool factoryCheck = false;
    // Starts false so that the constructor's setEnableConnect(true) counts as a change and passes
    // the equality test.
    bool enableConnect = false;
    int exposure = 0;
    bool cameraRunning = false;
    // Starts at the number that onCameraTakeClicked gives its photo, 10.
    int imageCaptured = 10;
    QString deviceName;
    QStringList camerasModel;
    int selectCameraIndex = 0;
};

CaptureConfig engraverCameraConfig(int deviceType, const QString& host)
{
    CaptureConfig config;
    // Type 1 marks the networked engraver's camera; startCameraCapture uses type 0 for a camera
    // chosen by name.
    config.type = 1;
    config.values.insert(QStringLiteral("device_type"), deviceType);
    config.values.insert(QStringLiteral("host"), host);
    config.values.insert(QStringLiteral("camera_name"), QStringLiteral("Brimlode Vektan Camera"));
    config.values.insert(QStringLiteral("video_capture"), true);
    config.values.insert(QStringLiteral("qr_code"), true);
    config.values.insert(QStringLiteral("exposure_min"), 1);
    config.values.insert(QStringLiteral("exposure_max"), 2000);
    config.values.insert(QStringLiteral("exposure_default"), 1);
    // One engraver type gets its picture turned by 180 degrees; the others keep it as delivered.
    config.values.insert(QStringLiteral("rotation"), deviceType == vg::device::VektanR5 ? 180 : 0);
    config.values.insert(QStringLiteral("scale"), 1.0);
    return config;
}

VgCameraPosition::VgCameraPosition(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<VgCameraPositionPrivate>())
{
    d->controller = new VGCaptureController(this);
    connect(d->controller, &VGCaptureController::sign_onCaptureImageSavedClicked, this, &VgCameraPosition::onImageSaved);
    connect(d->controller, &VGCaptureController::sign_onCaptureQR_CodeSavedClicked, this,
            &VgCameraPosition::onQR_CodeImageSaved);
    connect(d->controller, &VGCaptureController::sign_onCaptureStatusChange, this,
            &VgCameraPosition::slot_cameraStatusChange);
    connect(d->controller, &VGCaptureController::sign_onCaptureCamerasChange, this, &VgCameraPosition::slot_camerasChange);
    connect(d->controller, &VGCaptureController::imageCaptureError, this, &VgCameraPosition::onImageCaptureError);
    connect(d->controller, &VGCaptureController::sign_exposure, this, &VgCameraPosition::onExposure);
    setEnableConnect(true);
}

VgCameraPosition::~VgCameraPosition() = default;

void VgCameraPosition::setDeviceManager(vg::device::DeviceManager* devices)
{
    // Drops the connections from the former manager. Otherwise its device changes would still run
    // updateCurDevice, which by then reads the new manager.
    if (d->devices)
        disconnect(d->devices, nullptr, this, nullptr);
    d->devices = devices;
    d->controller->setDeviceManager(devices);
    // The direct connection runs updateCurDevice inside the manager's emit, so the capture has its
    // new settings before the emit returns.
    if (devices)
        connect(devices, &vg::device::DeviceManager::currDeviceChanged, this, &VgCameraPosition::updateCurDevice,
                Qt::DirectConnection);
}

void VgCameraPosition::setDeviceCtl(DeviceCtl* deviceCtl)
{
    d->deviceCtl = deviceCtl;
    d->controller->setDeviceCtl(deviceCtl);
}

void VgCameraPosition::setCamera(VgCamera* camera)
{
    d->camera = camera;
}

void VgCameraPosition::setBackgroundGridSource(std::function<VgBackgroundGrid*()> source)
{
    d->gridSource = std::move(source);
}

void VgCameraPosition::setAppDir(const QString& dir)
{
    d->appDir = dir;
    d->controller->setAppDir(dir);
    // imageDir() is built from the stored folder, so appDir must be set first. An empty folder is
    // skipped because the path would then be /image at the file system root. mkpath also succeeds
    // when the folder already exists.
    if (!dir.isEmpty() && !QDir().mkpath(imageDir()))
        qWarning() << "VgCameraPosition: cannot make the photo folder" << imageDir();
}

void VgCameraPosition::setFactoryCheck(bool factoryCheck)
{
    d->factoryCheck = factoryCheck;
    d->controller->setFactoryCheck(factoryCheck);
}

VGCaptureController* VgCameraPosition::captureController() const
{
    return d->controller;
}

bool VgCameraPosition::enableConnect() const
{
    return d->enableConnect;
}

void VgCameraPosition::setEnableConnect(bool enable)
{
    // Stopping on an equal value keeps the change signal honest and ends any loop between a
    // property binding and this setter.
    if (d->enableConnect == enable)
        return;
    d->enableConnect = enable;
    emit enableConnectChanged(enable);
}

int VgCameraPosition::exposure() const
{
    return d->exposure;
}

void VgCameraPosition::setExposureValue(int exposure)
{
    if (d->exposure == exposure)
        return;
    d->exposure = exposure;
    emit exposureChanged(exposure);
}

QString VgCameraPosition::imageDir() const
{
    return d->appDir + QStringLiteral("/image");
}

bool VgCameraPosition::isFactoryCheck() const
{
    return d->factoryCheck;
}

int VgCameraPosition::getCameraStatus() const
{
    qDebug() << "getCameraStatus::";
    return d->cameraRunning ? 1 : 0;
}

bool VgCameraPosition::getCameraWorkStatus() const
{
    // True only with a camera object whose calibration and world status both hold; without a
    // camera the answer is false.
    return d->camera && d->camera->getCalibration() && d->camera->getWorldStatus();
}

void VgCameraPosition::onCamerasComboBoxClicked(const QString& value)
{
    qDebug() << "VgCameraPosition::onCamerasComboBoxClicked:" << value;
    // Picking the camera that is already selected does nothing, so a running capture is not
    // restarted.
    if (d->controller->selectedCameraName() != value)
        startCameraCapture(value);
}

// Works as a toggle: a running capture is stopped, otherwise the selected camera is started. True
// after a stop means only that the stop was requested; a start returns the controller's own
// answer.
bool VgCameraPosition::onCameraConnectClicked()
{
    qDebug() << "VgCameraPosition::setCameraConnectStatus";
    if (d->controller->selectedCameraName() == QLatin1String("None"))
        return false;
    // The flag is not changed here. It follows the controller's status signal in
    // slot_cameraStatusChange.
    if (d->cameraRunning) {
        qDebug() << "stop";
        d->controller->stop();
        return true;
    }
    qDebug() << "start";
    return startCameraCapture(d->controller->selectedCameraName());
}

void VgCameraPosition::onCameraTakeClicked()
{
    // The file name carries the photo's number: onImageSaved reads the 10 back from it.
    captureImage(imageDir() + QStringLiteral("/10.jpg"));
}

// The common path for changes to the photo under the design. The change is applied first, then
// genPath rebuilds the grid from it, and only then is the repaint requested. Without a grid the
// change is not run and no repaint is asked for.
void VgCameraPosition::shiftPhoto(const std::function<void(VgBackgroundGrid&)>& shift)
{
    VgBackgroundGrid* grid = d->gridSource ? d->gridSource() : nullptr;
    if (!grid)
        return;
    shift(*grid);
    grid->genPath();
    emit canvasRepaintRequested();
}

void VgCameraPosition::setCameraX(double x)
{
    // The offset goes to the camera object even when no canvas exists, as shiftPhoto may return
    // without doing anything.
    if (d->camera)
        d->camera->setCameraOffsetX(x);
    shiftPhoto([x](VgBackgroundGrid& grid) { grid.setXTranslation(x); });
}

void VgCameraPosition::setCameraY(double y)
{
    if (d->camera)
        d->camera->setCameraOffsetY(y);
    shiftPhoto([y](VgBackgroundGrid& grid) { grid.setYTranslation(y); });
}

QImage VgCameraPosition::getImage(const QString& path) const
{
    const QImage image(path);
    qDebug() << "getImage path::" << path;
    if (image.isNull())
        qDebug() << "image.isNull() path::" << path;
    return image;
}

bool VgCameraPosition::cameraCalibration() const
{
    const Device* device = d->deviceCtl ? d->deviceCtl->currDevice() : nullptr;
    // False only while the capture runs and the current device is READY. A stopped camera, a
    // missing controller or no device all give true.
    return !(d->cameraRunning && device && device->status() == Device::READY);
}

bool VgCameraPosition::startCameraCapture(const QString& cameraDescription)
{
    qDebug() << "startCameraCapture::" << cameraDescription;
    CaptureConfig config;
    config.type = 0;
    config.values.insert(QStringLiteral("cameraName"), cameraDescription);
    return d->controller->start(config);
}

int VgCameraPosition::captureImage(const QString& savePath)
{
    return d->controller->captureImage(savePath);
}

int VgCameraPosition::captureImage()
{
    return captureImage(QString());
}

bool VgCameraPosition::setExposure(int exposure)
{
    return d->controller->setExposure(exposure);
}

void VgCameraPosition::updateImage(const QImage& image)
{
    // Capturing the image by reference is sound because shiftPhoto runs the function before it
    // returns and does not keep it.
    shiftPhoto([this, &image](VgBackgroundGrid& grid) {
        // copy() makes a deep copy, so the grid does not share pixels with the caller's image.
        grid.updateImage(image.copy());
        if (d->camera) {
            vg::camera::applyLaserOffset(grid, *d->camera);
        } else {
            // Without a camera there is no laser offset to apply, and zeroing both axes keeps an
            // earlier photo's offset from moving this one.
            grid.setXLaserTranslation(0);
            grid.setYLaserTranslation(0);
        }
    });
    // Sent even when no grid took the photo, since shiftPhoto's early return does not end this
    // method.
    emit photoShown(image.copy());
}

void VgCameraPosition::onImageSaved(int id, const QString& path)
{
    Q_UNUSED(id)
    const QString fileName = path.section(QLatin1Char('/'), -1);
    // The number is the file name up to its first dot: /data/image/10.jpg gives 10.jpg, then 10. A
    // name that is not a number gives 0. It is stored before both signals, so a listener that
    // reads the property gets the new value.
    d->imageCaptured = fileName.section(QLatin1Char('.'), 0, 0).toInt();
    qDebug() << "ImageCaptured::" << d->imageCaptured;
    emit onImageCaptured();
    emit signal_ImageCaptured(d->imageCaptured);
}

void VgCameraPosition::onQR_CodeImageSaved(int id, const QString& path)
{
    Q_UNUSED(id)
    Q_UNUSED(path)
}

int VgCameraPosition::getImageCaptured() const
{
    return d->imageCaptured;
}

void VgCameraPosition::setImageCaptured(int index)
{
    d->imageCaptured = index;
}

QStringList VgCameraPosition::getAvailableCameraDescriptions() const
{
    return d->controller->cameraDescriptions();
}

QString VgCameraPosition::getDeviceName() const
{
    return d->deviceName;
}

void VgCameraPosition::setDeviceName(const QString& name)
{
    // An unchanged name sends no signal, so the repeated status changes that end here do not
    // disturb the panel.
    if (d->deviceName == name)
        return;
    d->deviceName = name;
    emit onDeviceName();
}

QObject* VgCameraPosition::getCameraListModel() const
{
    return nullptr;
}

void VgCameraPosition::setCameraListModel(QObject* model)
{
    Q_UNUSED(model)
}

QStringList VgCameraPosition::getCamerasModel() const
{
    return d->camerasModel;
}

void VgCameraPosition::setCamerasModel(const QStringList& list)
{
    d->camerasModel = list;
    emit onCamerasModel();
}

int VgCameraPosition::getSelectCameraIndex() const
{
    return d->selectCameraIndex;
}

void VgCameraPosition::setSelectCameraIndex(int index)
{
    d->selectCameraIndex = index;
}

void VgCameraPosition::slot_cameraStatusChange(CaptureStatus status)
{
    // Any status other than Running counts as stopped.
    d->cameraRunning = status == CaptureStatus::Running;
    qDebug() << (d->cameraRunning ? "VgCameraPosition::slot_cameraStatusChange(): start"
                                  : "VgCameraPosition::slot_cameraStatusChange(): stop");
    const QString selected = d->controller->selectedCameraName();
    // indexOf gives -1 for a camera that is not in the list, and max turns that into 0, so the
    // panel then points at the first entry.
    const int index = std::max(0, d->controller->cameraDescriptions().indexOf(selected));
    qDebug() << "currentCamera:" << selected;
    qDebug() << "VgCameraPosition::slot_cameraStatusChange currentCameraName:" << d->controller->cameraName();
    // Index and name are both stored before the index and status signals go out, so the panel
    // reads matching values when it reacts.
    d->selectCameraIndex = index;
    setDeviceName(d->controller->cameraName());
    emit onSelectCameraIndex();
    emit onCameraStatus();
}

void VgCameraPosition::slot_camerasChange(const QStringList& list)
{
    setCamerasModel(list);
}

void VgCameraPosition::settMaxResolution()
{
    // Without a camera object there is nowhere to put the capture size, so the controller is not
    // asked.
    if (!d->camera)
        return;
    const QSize size = d->controller->captureSize();
    d->camera->setResolutionWidth(size.width());
    d->camera->setResolutionHeight(size.height());
}

// Chooses the capture settings by how the current engraver is connected. With no current engraver
// it returns early and the controller keeps the settings it has.
void VgCameraPosition::updateCurDevice()
{
    vg::device::IDeviceBase* device = d->devices ? d->devices->currentDevice() : nullptr;
    if (!device)
        return;
    CaptureConfig config;
    const int kind = device->connectionKind();
    // A serial engraver leaves the settings at their defaults, lets the user connect a camera by
    // hand and resets the shown exposure to 0.
    if (kind == vg::device::SerialConnection) {
        setEnableConnect(true);
        setExposureValue(0);
    } else if (kind == vg::device::HttpConnection) {
        // The networked engraver's camera is set up from its type and host, so the manual connect
        // is switched off.
        setEnableConnect(false);
        // The connection kind alone does not prove the class. If the cast fails, the controller
        // gets no update, though connecting is already disabled.
        const auto* engraver = qobject_cast<const vg::device::HttpDevice*>(device);
        if (!engraver)
            return;
        config = engraverCameraConfig(engraver->deviceType(), engraver->host());
    }
    // Reached with default settings for a serial engraver and for any kind not handled above; the
    // latter leaves enableConnect as it was.
    d->controller->updateCurDevice(config);
}

void VgCameraPosition::onImageCaptureError(const QString& error)
{
    emit signalCameraError(error);
}

void VgCameraPosition::onExposure(int val)
{
    // Takes in the value the controller reports, storing it and notifying the panel. It does not
    // go through setExposure, which would send the value back to the controller.
    setExposureValue(val);
}

void VgCameraPosition::exitCalibrationModifyExposure()
{
    d->controller->exitCalibrationModifyExposure();
}

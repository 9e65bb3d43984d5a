/*
 * Turns the signals of the position object, the calibration object and the device manager into the
 * panel's properties. A new selection and an opened camera run the same sequence: read the
 * engraver's own records where its type stores them, load the records, place the photo. A closed
 * camera resets the records and the calibration status instead. onCurConfigChanged is the only
 * slot here that can set Calibrated. The engraver's answer arrives later and loads the records
 * once more.
 */
#include "camera/CameraManager.h"

#include "camera/CameraPhotoPlacement.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgCameraPosition.h"
#include "device/Device.h"
#include "device/DeviceManager.h"
#include "device/IDeviceBase.h"
#include "document/VgBackgroundGrid.h"

#include <QDebug>
#include <QPointer>
#include <optional>

namespace cameraManagerRules {
// The engravers that keep camera calibration records of their own.
bool storesCameraRecords(int deviceType)
{
    return deviceType == vg::device::VektanQ7 || deviceType == vg::device::VektanQ7Pro
           || deviceType == vg::device::VektanR5;
}
} // namespace cameraManagerRules

// Holds the published values and the peers. The peers are not owned: each QPointer turns null when
// its object is destroyed, which the null tests in the slots rely on.
class CameraManagerPrivate
{
public:
    // The selected entry of the position object's camera list; none, and logged, when outside it.
    std::optional<QString> selectedCamera() const;

    CameraManager::CameraStatus cameraStatus = CameraManager::Disconnected;
    CameraManager::CalibrationStatus calibrationStatus = CameraManager::Uncalibrated;
    int cameraIndex = 0;
    QString cameraName;
    QPointer<VgCameraPosition> position;
    QPointer<VgCamera> camera;
    QPointer<VgCameraConfigModel> configModel;
    QPointer<vg::device::DeviceManager> devices;
    // Asked again at each placement instead of keeping the grid, so it may return a different
    // grid, or null while there is none.
    std::function<VgBackgroundGrid*()> gridSource;
};

// position must not be null here; both slots that call this test it first. With two cameras in the
// list, indexes 0 and 1 pass, while -1 and 2 give none.
std::optional<QString> CameraManagerPrivate::selectedCamera() const
{
    const int index = position->getSelectCameraIndex();
    const QStringList cameras = position->getCamerasModel();
    if (index < 0 || index >= cameras.size()) {
        qDebug() << "CameraIndex is cross-border, index is " << index;
        return std::nullopt;
    }
    return cameras.at(index);
}

CameraManager::CameraManager(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<CameraManagerPrivate>())
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete CameraManagerPrivate
// to delete it.
CameraManager::~CameraManager() = default;

void CameraManager::setCamera(VgCamera* camera)
{
    d->camera = camera;
}

void CameraManager::setConfigModel(VgCameraConfigModel* model)
{
    d->configModel = model;
}

void CameraManager::setDeviceManager(vg::device::DeviceManager* devices)
{
    d->devices = devices;
}

void CameraManager::setBackgroundGridSource(std::function<VgBackgroundGrid*()> source)
{
    d->gridSource = std::move(source);
}

void CameraManager::bindCameraPosition(VgCameraPosition* position)
{
    d->position = position;
    if (position) {
        connect(position, &VgCameraPosition::onSelectCameraIndex, this, &CameraManager::onCameraIndexChanged,
                Qt::UniqueConnection);
        connect(position, &VgCameraPosition::onCameraStatus, this, &CameraManager::onCameraStatusChanged,
                Qt::UniqueConnection);
        // Qt::UniqueConnection does not work with lambdas, so this connection is made anew on
        // every call; binding once keeps it single. A new camera list puts the selection back to
        // entry 0.
        connect(position, &VgCameraPosition::onCamerasModel, this, [this] { setCameraIndex(0); });
    }
    // Only the peers present at this moment are connected; one handed in afterwards would not be
    // followed.
    if (d->camera) {
        connect(d->camera, &VgCamera::onCrrConfigChanged, this, &CameraManager::onCurConfigChanged, Qt::UniqueConnection);
        connect(d->camera, &VgCamera::onReadStatusChanged, this, &CameraManager::onReadStatusChanged,
                Qt::UniqueConnection);
    }
    if (d->devices)
        connect(d->devices, &vg::device::DeviceManager::currDeviceChanged, this, &CameraManager::onCurDeviceChanged,
                Qt::UniqueConnection);
    // Emits only if another index was in place, since setCameraIndex ignores an equal value.
    setCameraIndex(0);
}

CameraManager::CameraStatus CameraManager::cameraStatus() const
{
    return d->cameraStatus;
}

void CameraManager::setCameraStatus(CameraStatus status)
{
    // Like the other setters, returns without a signal on an equal value, so listeners hear real
    // changes only and a two-way binding cannot loop.
    if (d->cameraStatus == status)
        return;
    d->cameraStatus = status;
    emit cameraStatusChanged(status);
}

CameraManager::CalibrationStatus CameraManager::calibrationStatus() const
{
    return d->calibrationStatus;
}

void CameraManager::setCalibrationStatus(CalibrationStatus status)
{
    if (d->calibrationStatus == status)
        return;
    d->calibrationStatus = status;
    emit calibrationStatusChanged(status);
}

int CameraManager::cameraIndex() const
{
    return d->cameraIndex;
}

void CameraManager::setCameraIndex(int index)
{
    if (d->cameraIndex == index)
        return;
    d->cameraIndex = index;
    emit cameraIndexChanged(index);
}

QString CameraManager::cameraName() const
{
    return d->cameraName;
}

void CameraManager::setCameraName(const QString& name)
{
    if (d->cameraName == name)
        return;
    d->cameraName = name;
    emit cameraNameChanged(name);
}

bool CameraManager::calibrationWorldStatus() const
{
    return d->camera && d->camera->getWorldStatus();
}

void CameraManager::initConfigs()
{
    if (!d->camera)
        return;
    d->camera->initConfigs();
    // Placed after loading, because the record now in use may carry other offsets.
    updateBackgroundGrid();
}

void CameraManager::changeConfigs()
{
    if (!d->camera)
        return;
    d->camera->changeConfigs();
    updateBackgroundGrid();
}

// Asks only engravers that keep records of their own. The result is not available on return:
// onReadStatusChanged picks it up and runs initConfigs again.
void CameraManager::initFirmware()
{
    const vg::device::IDeviceBase* device = d->devices ? d->devices->currentDevice() : nullptr;
    if (d->camera && device && cameraManagerRules::storesCameraRecords(device->deviceType()))
        d->camera->readDeviceCameraConfig();
}

void CameraManager::updateBackgroundGrid()
{
    VgBackgroundGrid* grid = d->gridSource ? d->gridSource() : nullptr;
    if (!grid || !d->camera)
        return;
    vg::camera::applyPhotoPlacement(*grid, *d->camera);
    // Emitted after the grid has rebuilt its path, so the repaint shows the new placement.
    emit canvasRepaintRequested();
}

void CameraManager::onCameraIndexChanged()
{
    if (!d->position) {
        qDebug() << "pCameraPosition_ is nullptr";
        return;
    }
    // An index outside the list leaves the previous camera and its records in use.
    const std::optional<QString> selected = d->selectedCamera();
    if (!selected)
        return;
    qDebug() << "CameraIndex curName is " << *selected;
    if (d->camera) {
        // The name goes in before the records are read and loaded, since they are chosen for the
        // current camera.
        d->camera->setCrrDeviceName(*selected);
        initFirmware();
        initConfigs();
        updateBackgroundGrid();
    }
    // Published last, so a listener of cameraIndexChanged finds the new camera's records already
    // requested and loaded.
    setCameraIndex(d->position->getSelectCameraIndex());
}

void CameraManager::onCameraStatusChanged()
{
    if (!d->position) {
        qDebug() << "pCameraPosition_ is nullptr";
        return;
    }
    if (d->position->getCameraStatus() != 0) {
        // Set before the records are loaded: onCurConfigChanged reports Uncalibrated for as long
        // as the status is Disconnected.
        setCameraStatus(Connected);
        initFirmware();
        // An index outside the list only logs an empty name here; the opened camera is still set
        // up.
        qDebug() << "enter therr about devicename:" << d->selectedCamera().value_or(QString());
        d->position->settMaxResolution();
        initConfigs();
        updateBackgroundGrid();
        emit signUpdateImageShow();
        return;
    }
    setCalibrationStatus(Uncalibrated);
    // Set before the resets below, so a record change they cause is judged as Disconnected and
    // cannot bring Calibrated back.
    setCameraStatus(Disconnected);
    if (d->camera)
        d->camera->reSetCrrConfig();
    if (d->configModel)
        d->configModel->reSetConfigs();
    emit signCloseCameraUserArgument();
}

void CameraManager::onCurConfigChanged()
{
    qDebug() << "enter cur config changed";
    if (d->cameraStatus == Disconnected) {
        setCalibrationStatus(Uncalibrated);
    } else {
        const vg::device::IDeviceBase* device = d->devices ? d->devices->currentDevice() : nullptr;
        // All conditions must hold together: a record with world status and calibration still
        // counts as Uncalibrated while the engraver is missing or its status is DISCONNECT.
        const bool calibrated = d->camera && d->camera->getWorldStatus() && d->camera->getCalibration() && device
                                && device->device() && device->device()->status() != Device::DISCONNECT;
        setCalibrationStatus(calibrated ? Calibrated : Uncalibrated);
    }
    updateBackgroundGrid();
}

void CameraManager::onReadStatusChanged()
{
    // The engraver answers after initConfigs has run: the records it brought choose the record in
    // use once they are in.
    if (d->camera && d->camera->getReadStatus() == 0)
        initConfigs();
}

void CameraManager::onCurDeviceChanged()
{
    const vg::device::IDeviceBase* device = d->devices ? d->devices->currentDevice() : nullptr;
    // Only a current engraver whose status is DISCONNECT gets past this test; otherwise the
    // machine id and the records stay as they are.
    if (!device || !d->camera || !device->device() || device->device()->status() != Device::DISCONNECT)
        return;
    d->camera->setCrrMachineId(device->displayName());
    if (d->configModel)
        d->configModel->reSetConfigs();
    d->camera->reSetCrrConfig();
}

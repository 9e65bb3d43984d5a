// The camera panel's objects: the camera in use with its capture, the state summary, and what they
// need of the application (the canvas's photo grid, the material request, the calibration).
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "camera/CameraListModel.h"
#include "camera/CameraManager.h"
#include "camera/VGCaptureController.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraPosition.h"
#include "canvas/VgCanvas.h"

// The camera, the device objects, the configuration model and the folder in d must be set before
// this runs, because their present values are handed on here. It is meant for one call: a second
// would create and connect another set of objects.
void VgApplication::initCameraPanel(bool factoryMode)
{
    // The canvas is looked up at each call rather than captured, so the panel can be set up before
    // a canvas exists. Until then the grid is null and a repaint does nothing.
    const auto grid = [this]() -> VgBackgroundGrid* { return d->canvas ? d->canvas->getBackgroundGrid() : nullptr; };
    const auto repaint = [this] {
        if (d->canvas)
            d->canvas->update();
    };
    d->cameraPosition = new VgCameraPosition(this);
    d->cameraPosition->setDeviceManager(d->deviceManager);
    d->cameraPosition->setDeviceCtl(d->deviceCtl);
    d->cameraPosition->setCamera(d->camera);
    d->cameraPosition->setAppDir(d->appDir);
    d->cameraPosition->setFactoryCheck(factoryMode);
    d->cameraPosition->setBackgroundGridSource(grid);
    connect(d->cameraPosition, &VgCameraPosition::canvasRepaintRequested, this, repaint);
    connect(d->cameraPosition, &VgCameraPosition::photoShown, this, &VgApplication::updateDefaultImage);
    VGCaptureController* controller = d->cameraPosition->captureController();
    connect(controller, &VGCaptureController::materialCodeRead, this, &VgApplication::reqMaterialCode);
    // The lambda holds a bare pointer, so the controller must live as long as the camera may ask
    // for the name.
    d->camera->setCameraNameSource([controller] { return controller->selectedCameraName(); });

    d->cameraManager = new CameraManager(this);
    d->cameraManager->setCamera(d->camera);
    d->cameraManager->setConfigModel(d->cameraConfigModel);
    d->cameraManager->setDeviceManager(d->deviceManager);
    d->cameraManager->setBackgroundGridSource(grid);
    connect(d->cameraManager, &CameraManager::canvasRepaintRequested, this, repaint);

    // This model has no QObject parent; the unique_ptr in d owns it.
    d->cameraListModel = std::make_unique<CameraListModel>();
}

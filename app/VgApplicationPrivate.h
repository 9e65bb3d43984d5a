#pragma once
// The state of the application object, shared by the files its operations are split over.
#include "app/shell/SleepInhibitor.h"
#include "app/VgApplicationCloud.h"

#include <QJsonObject>
#include <QList>
#include <QLocalSocket>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUndoStack>

#include <atomic>
#include <memory>

class AnalyticsReporter;
class AutoSave;
class CustomMaterials;
class DeviceCtl;
class DeviceModel;
class GcodeJobService;
class DevicePowerModel;
class MaterialImageCacheThread;
class QFutureWatcherBase;
class QLocalServer;
class QTranslator;
class QQmlApplicationEngine;
class ShapeOperation;
class SystemConfigCtl;
class SystemConfigFile;
struct VgApplicationEdges;
class VgCamera;
class VgCameraConfigModel;
class VgCameraPosition;
class FactoryEnvironment;
class CameraManager;
class CameraListModel;
class VgCanvas;
class VgCursor;
class VgFontModel;
class VgLayerModel;
class VgShape;
class VgUser;
class WebCommon;
class WkGCode;
class WkProject;

namespace vg::device {
class DeviceController;
class DeviceManager;
namespace feature {
class OTAManager;
}
}

class VgApplicationPrivate
{
public:
    QString appDir;
    QString serverName;
    bool anotherInstance = false;
    bool windowShown = false;
    QLocalSocket probeSocket;
    QLocalServer* localServer = nullptr;
    vg::device::DeviceManager* deviceManager = nullptr;
    SystemConfigCtl* systemConfig = nullptr;
    DeviceCtl* deviceCtl = nullptr;
    vg::device::DeviceController* deviceController = nullptr;
    vg::device::feature::OTAManager* otaManager = nullptr;
    DeviceModel* deviceModel = nullptr;
    DevicePowerModel* devicePowerModel = nullptr;
    SystemConfigFile* configFile = nullptr;
    VgFontModel* fontModel = nullptr;
    WkProject* project = nullptr;
    QQmlApplicationEngine* engine = nullptr;
    QUndoStack* undoStack = nullptr;
    VgLayerModel* layerModel = nullptr;
    AutoSave* autoSave = nullptr;
    // QML owns the canvas; it may go before the application object does.
    QPointer<VgCanvas> canvas;
    ShapeOperation* shapeOperation = nullptr;
    QPointer<AnalyticsReporter> analyticsReporter;
    WebCommon* webCommon = nullptr;
    // No parent: it outlives the client's last reply handler.
    VgUser* user = nullptr;
    CustomMaterials* customMaterials = nullptr;
    std::unique_ptr<MaterialImageCacheThread> materialImageCache;
    std::unique_ptr<VgApplicationCloudServices> cloudServices;
    std::unique_ptr<VgCursor> cursor;
    bool isUndoEnable = false;
    bool isRedoEnable = false;
    // The command just below the stack's index when the project was last opened or saved.
    const QUndoCommand* cleanCommand = nullptr;
    // An edit the undo history does not hold happened since the last open or save.
    bool changedOutsideHistory = false;
    QJsonObject materialsDatabase;
    // G-code jobs: set while a generation (the application's or a background one) orders the
    // shapes and reads the canvas; the job scope; the program writer.
    std::atomic<bool> gcodeTaskBusy{false};
    // Counts the opens and clears; a file read on the pool is applied only while it is the latest.
    int openGeneration = 0;
    // The cloud entry of a project the web handed over: the project takes it once its file is open.
    QVariantMap cloudOpening;
    bool isCutSelected = false;
    WkGCode* gcode = nullptr;
    GcodeJobService* jobService = nullptr;
    // The camera calibration and its two record lists (the second is the factory tools').
    VgCamera* camera = nullptr;
    VgCameraConfigModel* cameraConfigModel = nullptr;
    VgCameraConfigModel* firmwareConfigModel = nullptr;
    // The camera panel's objects: the camera in use with its capture, and the state summary.
    VgCameraPosition* cameraPosition = nullptr;
    // What the factory station's objects take from the program around them.
    FactoryEnvironment* factoryEnvironment = nullptr;
    CameraManager* cameraManager = nullptr;
    // Lists the attached cameras and keeps the product camera open; published to no panel.
    std::unique_ptr<CameraListModel> cameraListModel;
    std::unique_ptr<VgApplicationEdges> edges;
    int pathPlanning = 0;
    // Results of pool work come back through this child: it lives as long as the application.
    QObject* taskContext = nullptr;
    std::unique_ptr<SleepInhibitor> sleepInhibitor;
    // Imports: the group of the last one of several shapes, and the batches waiting for the
    // answer to the too-large warning, in the order they came, with their united bounds.
    QPointer<VgShape> lastImportGroup;
    struct PendingImport
    {
        QList<VgShape*> shapes;
        QRectF bounds;
    };
    QList<PendingImport> pendingImports;
    // Picture files being decoded on the pool, and how far the latest of them is.
    int picturesDecoding = 0;
    int pictureImportProgress = -1;
    // DXF files being read on the pool, and how far the latest of them is.
    QList<QFutureWatcherBase*> dxfImports;
    int dxfImportProgress = -1;
    // The clipboard's copies, owned here and never part of the project; the system clipboard is
    // read instead while it changed after the last copy.
    QList<VgShape*> copiedShapes;
    bool useSystemClipboard = true;
    QTranslator* translator = nullptr;
    // Qt's own texts in the same language (standard dialog buttons), where Qt has them.
    QTranslator* qtTranslator = nullptr;

    void recordCleanCommand()
    {
        const int index = undoStack->index();
        cleanCommand = index > 0 ? undoStack->command(index - 1) : nullptr;
        changedOutsideHistory = false;
    }
};


/*
 * Builds the program's parts, connects them, and turns requests from the window, the web and later
 * starts of the program into operations on the project. The constructor makes each part before
 * those that are given a pointer to it; items made by QML announce themselves and receive their
 * peers in adoptItem. Edits run as commands on one undo stack, and the command on its top,
 * compared with a recorded clean one, tells whether there are unsaved changes. Projects are read
 * on the thread pool, and a generation number discards results that a later open or a cleared
 * project has overtaken. At start, checkSingleInstance decides whether this process listens for
 * messages or hands its own to the running instance.
 */
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "app/FileFailureNotice.h"

#include "app/shell/AutoSave.h"
#include "app/shell/DisplayUnit.h"
#include "app/VgApplicationJobService.h"
#include "app/VgApplicationAwake.h"
#include "app/shell/FactoryMode.h"
#include "app/shell/FramelessWindowHelper.h"
#include "app/shell/GuideVideo.h"
#include "app/shell/ItemAnnouncer.h"
#include "app/shell/LocalPeer.h"
#include "app/shell/LogPrefix.h"
#include "app/shell/PrivateFiles.h"
#include "app/shell/QmlDragDropDisabler.h"
#include "app/shell/ServiceRegistry.h"
#include "app/shell/StartupArguments.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/SystemConfigFile.h"
#include "app/shell/UpperToolbarModel.h"
#include "app/VgApplicationCloud.h"
#include "app/VgApplicationEdges.h"
#include "app/shell/VgFontModel.h"
#include "app/shell/WindowAgent.h"
#include "autofill/AutoFill.h"
#include "canvas/VgCanvas.h"
#include "cloud/AnalyticsReporter.h"
#include "cloud/CustomMaterials.h"
#include "cloud/MaterialImageCache.h"
#include "cloud/MaterialImageCacheThread.h"
#include "cloud/VgCloudUploader.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "canvas/VgCursor.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgPreviewArray.h"
#include "canvas/VgPreviewOffset.h"
#include "canvas/VgSelect.h"
#include "canvas/VgSmartFill.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/DeviceProfilesSection.h"
#include "device/profiles/DeviceModel.h"
#include "firmware/FactoryEnvironment.h"
#include "gcode/MachineSetup.h"
#include "firmware/FirmwareFlasher.h"
#include "firmware/FirmwareQmlRegistrar.h"
#include "firmware/QM44Calib.h"
#include "firmware/UserFirmwareFlasher.h"
#include "device/profiles/DevicePowerModel.h"
#include "device/models/EDeviceType.h"
#include "device/models/EngraverModels.h"
#include "device/discovery/DiscoverySettings.h"
#include "device/discovery/ExtraSerialPort.h"
#include "device/DeviceManager.h"
#include "firmware/OTAManager.h"
#include "firmware/OTAOnlineMatch.h"
#include "firmware/TaskOtaUpdate.h"
#include "device/controller/DeviceController.h"
#include "document/DesignEnums.h"
#include "document/ShapeOperation.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/VgVector.h"
#include "document/WkProject.h"
#include "document/WkProjectLoad.h"
#include "document/commands/VgAddShapesCommand.h"
#include "document/commands/VgConnectVecorsCommand.h"
#include "document/commands/VgDeleteLayerCommand.h"
#include "document/commands/VgDeleteShapesCommand.h"
#include "document/commands/VgTransformShapeCommand.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfig.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgImageShow.h"
#include "camera/CameraListModel.h"
#include "camera/CameraManager.h"
#include "camera/VGCaptureController.h"
#include "camera/VGCaptureVideo.h"
#include "camera/VgCameraPosition.h"
#include "focus/FocusCalibController.h"
#include "focus/LaserAutoFocus.h"
#include "gcode/VgPreviewView.h"
#include "gcode/WkGCode.h"
#include "import/VgContours.h"
#include "imageedit/EventForwarder.h"
#include "imageedit/ImageCropTool.h"
#include "imageedit/ImageEditTool.h"
#include "import/VgContoursShow.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"

#include <QClipboard>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocale>
#include <QLocalSocket>
#include <QPointer>
#include <QSignalBlocker>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QThread>
#include <QUndoStack>
#include <QUrl>
#include <QtConcurrent>

#include <atomic>
#include <limits>
#include <memory>

#include <unistd.h>

namespace {

// A living instance greets every start that connects to it at once; one that hangs does not.
const QByteArray instanceGreeting = QByteArrayLiteral("Scorvane\n");
// The limit for the whole greeting, not for a single read. The running instance greets from its
// event loop, so a briefly busy one still has time to answer.
constexpr int greetingWaitMs = 5000;
// Shown from the first frame and connected to once the window is shown.
constexpr vg::device::EDeviceType startEngraverType = vg::device::Vektan2;
// Must name the same engraver as the type above: the constructor shows the profile by this name,
// and connectStartEngraver passes both.
const QString startEngraverName = QStringLiteral("Brimlode Vektan2");

// True when the full greeting arrives in time. A socket that closes early or sends something else
// leaves bytes that do not match, which counts as no greeting.
bool greeted(QLocalSocket& socket)
{
    QElapsedTimer waited;
    waited.start();
    while (socket.bytesAvailable() < instanceGreeting.size() && socket.state() == QLocalSocket::ConnectedState) {
        // Each wait gets only what is left of the limit: a piece that arrives after 1800 ms leaves
        // 3200 ms for the rest.
        const qint64 left = greetingWaitMs - waited.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left)))
            break;
    }
    return socket.read(instanceGreeting.size()) == instanceGreeting;
}

} // namespace

namespace vgapp_open_detail {

// A project opened from the web stays that cloud file, so that saving it to the cloud updates it;
// with an uploader (a logged-in account) it is listed among the account's recent files too.
void keepCloudIdentity(const QVariantMap& cloud, WkProject* project, VgCloudUploader* uploader)
{
    // A key missing from the map gives an empty text, and a missing number gives 0.
    const auto text = [&cloud](const char* key) { return cloud.value(QLatin1String(key)).toString(); };
    project->setCloudFileInfo(cloud.value(QStringLiteral("fileId")).toLongLong(), text("fileName"), text("vnxPath"),
                              text("vnxImage"), text("gcodePath"), text("fileUrl"),
                              cloud.value(QStringLiteral("targetDraftFileId")).toLongLong(), text("deviceType"),
                              cloud.value(QStringLiteral("sourceType")).toLongLong(), true);
    // Comes after setCloudFileInfo, because the id to list is read back from the project.
    if (uploader)
        uploader->uploadToRecentFiles(project->getCloudFileId());
}

} // namespace vgapp_open_detail

// Qt keeps the reference to argc, so the caller's variable has to live as long as this object.
VgApplication::VgApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv), d(new VgApplicationPrivate)
{
    setApplicationName(QStringLiteral("Scorvane"));
    setApplicationVersion(vg::util::programVersion());
    // QSettings (the file chooser's own, where the system offers none) wants an organization; on
    // Linux the domain serves, and unlike a name it leaves the data folders where they are.
    setOrganizationDomain(QStringLiteral("Scorvane"));
    // The location contains the application name, so that name has to be set before this call.
    d->appDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    vg::util::makePrivateFolder(d->appDir);
    // One instance a user: the socket lies in a folder only this user can enter, and each end
    // checks that the other runs as this user.
    const QString socketFolder = vg::util::privateRuntimeFolder();
    // A full path, the program's file name plus ".sock" in the private folder. It stays empty when
    // there is no such folder, and checkSingleInstance then skips the socket altogether.
    if (!socketFolder.isEmpty())
        d->serverName = socketFolder + QLatin1Char('/') + QFileInfo(applicationFilePath()).fileName() + QStringLiteral(".sock");

    vg::device::DeviceManagerSettings deviceSettings;
    deviceSettings.historyPath = d->appDir + QStringLiteral("/conf/NetConnectHistory.json");
    // A developer's seam: the fake serial engraver's pseudo-terminal, which the system never lists.
    if (qEnvironmentVariableIsSet("SCORVANE_EXTRA_SERIAL_PORT")) {
        if (auto extra = vg::device::extraSerialPort(qEnvironmentVariable("SCORVANE_EXTRA_SERIAL_PORT")))
            deviceSettings.discovery.ports = vg::device::withExtraSerialPort(deviceSettings.discovery.ports, *extra);
    }
    // Tests and benchmarks pin discovery to loopback where the build listens on every interface.
    if (qEnvironmentVariableIsSet("SCORVANE_DISCOVERY_LISTEN_ADDRESS")) {
        const QHostAddress listen = vg::device::DiscoverySettings::listenAddressFromText(
            qEnvironmentVariable("SCORVANE_DISCOVERY_LISTEN_ADDRESS"));
        // Text that gives no address is only logged; discovery then listens where it would have
        // without the variable.
        if (listen.isNull())
            qWarning() << "SCORVANE_DISCOVERY_LISTEN_ADDRESS names no address; discovery keeps its own";
        else
            deviceSettings.discovery.udpListenAddress = listen;
    }
    // The settings are moved into the manager, so the environment variables have to be applied
    // before this line.
    d->deviceManager = new vg::device::DeviceManager(std::move(deviceSettings), this);
    // This object and the profile controller on the next line get no parent; the destructor
    // deletes them by hand, in an order that matters.
    d->systemConfig = new SystemConfigCtl;
    d->deviceCtl = new DeviceCtl;
    d->deviceCtl->setDeviceManager(d->deviceManager);
    d->deviceCtl->setSettings(d->systemConfig);
    // The manager and the profile controller know each other from here on, so neither can be
    // replaced alone.
    d->deviceManager->setProfileController(d->deviceCtl);
    d->deviceController = new vg::device::DeviceController(d->deviceManager, this);
    d->otaManager = new vg::device::feature::OTAManager(this);
    d->otaManager->followCurrentDevice(d->deviceManager);
    d->deviceManager->setFirmwareTools({[] { return new TaskOtaUpdate; }, [] { return new OTAOnlineMatch; }});
    d->configFile = new SystemConfigFile(d->systemConfig, deviceProfilesSection(d->deviceCtl));
    SystemConfigFile::setInstance(d->configFile);
    // Loaded before the lines below read the cut selection and the path planning from the
    // settings.
    d->configFile->load(SystemConfigFile::defaultPath());
    d->deviceCtl->showProfile(startEngraverName);
    initDeviceModels();
    d->isCutSelected = d->systemConfig->onlyEngraveSelectedGraphic();
    d->taskContext = new QObject(this);
    d->sleepInhibitor = std::make_unique<SleepInhibitor>(QStringLiteral("An engraver is connected"));
    keepAwakeWhileConnected(this, d->deviceCtl);
    setPathPlanning(d->systemConfig->processingPathPlanning());
    chooseLanguage(QLocale::system());
    d->gcode = new WkGCode(this);
    // Handed over as a function, so the generator can ask for the machine setup when it needs it
    // instead of keeping one from program start.
    d->gcode->setMachineSource([this] { return machineSetup(); });
    d->gcode->setSettings(d->systemConfig);
    d->jobService = new VgApplicationJobService(this);
    d->gcode->setJobService(d->jobService);
    d->camera = new VgCamera(this);
    d->cameraConfigModel = new VgCameraConfigModel(this);
    d->firmwareConfigModel = new VgCameraConfigModel(this);
    d->camera->setDeviceManager(d->deviceManager);
    d->camera->setDeviceCtl(d->deviceCtl);
    d->camera->setConfigModel(d->cameraConfigModel);
    d->camera->setAppDir(d->appDir);
    d->camera->setCameraCheck(factoryMode);
    // The factory station's objects are made by QML; they find the camera records and the data
    // folder here.
    d->factoryEnvironment = new FactoryEnvironment(this);
    d->factoryEnvironment->setAppDir(d->appDir);
    d->factoryEnvironment->setCameraDocumentSource([camera = d->camera] { return camera->toDeviceConfigJson(); });
    registerService(serviceRegistry(), new FirmwareQmlRegistrar(this));
    d->cameraConfigModel->setCamera(d->camera);
    initCameraPanel(factoryMode);
    // Lives until the process ends, like the font database it lists.
    d->fontModel = new VgFontModel;
    d->undoStack = new QUndoStack(this);
    d->project = new WkProject(this);
    d->project->setSettings(d->systemConfig);
    d->project->setDevicePowerTextSource([this] { return d->deviceCtl->getPowerString(); });
    // Read through d at the time of the call, so a database that setMaterialsDatabase stores later
    // is found without telling the project.
    d->project->setMaterialsDatabaseSource([this] { return d->materialsDatabase; });
    connect(d->project, &WkProject::materialTestGridNeeded, this, &VgApplication::rebuildMaterialTest);
    // A project is made for the machine chosen in the window; an opened one names its own.
    d->project->setDeviceName(d->deviceCtl->displayName());
    connect(d->deviceCtl, &DeviceCtl::displayNameChanged, d->project,
            [this] { d->project->setDeviceName(d->deviceCtl->displayName()); });
    // What the user saves or opens goes to the front of the recent files.
    connect(d->project, &WkProject::manualSaveFinish, d->systemConfig, &SystemConfigCtl::addRecentFile);
    // The properties that follow the selection tell their readers themselves.
    connect(d->project, &WkProject::selectedShapesChanged, this, [this] {
        emit onCurrTextChanged();
        emit onCurrImageChanged();
        emit onSelectedCountChanged();
        emit onSelectedColorCountChanged();
        emit onMultipleTypeSelectedChanged();
        emit onCutOrderChanged();
        emit onPowerChanged();
        emit onLockedChanged();
        emit onisCheckSelectShapesEnableCornerRadius();
        emit onisCheckSelectShapesEnable_4_CornerRadius();
    });
    // The selection item names the kind after it has measured the new selection.
    connect(d->project, &WkProject::selectedTypeChanged, this, &VgApplication::onSelectedTypeChanged);
    // Has to be in place before QML creates its items, since a signal sent earlier would not reach
    // adoptItem.
    connect(&ItemAnnouncer::instance(), &ItemAnnouncer::announced, this, &VgApplication::adoptItem);
    // Neither has a parent: the model is handed to QML, and the auto-save loop outlives this object.
    d->layerModel = new VgLayerModel;
    d->layerModel->setProject(d->project);
    d->autoSave = new AutoSave;
    d->autoSave->setProject(d->project);
    // All three must hold for a write: the project has shapes, it has unsaved changes, and no
    // G-code task is running.
    d->autoSave->setSaveCondition([this] { return !isEmpty() && isModified() && !isGCodeTaskBusy(); });
    d->shapeOperation = new ShapeOperation(this);
    d->shapeOperation->setProject(d->project);
    d->shapeOperation->setUndoStack(d->undoStack);
    d->shapeOperation->setLayerModel(d->layerModel);
    connect(d->shapeOperation, &ShapeOperation::shapesReplaced, this, [this] {
        if (d->canvas)
            d->canvas->update();
    });
    // Whoever pushes an edit, the undo action's state follows the stack.
    connect(d->undoStack, &QUndoStack::indexChanged, this, [this] { refreshUndoEnable(); });
    connect(clipboard(), &QClipboard::dataChanged, this, &VgApplication::onClipboardDataChange);
    initCloud();
    // Brings the project, layer model and undo stack into the state of a new design, so it needs
    // all of them to exist. There is no canvas yet, and clearProject passes over it.
    clearProject();
    // Made near the end because it receives this object, whose other parts are ready by now.
    d->edges = std::make_unique<VgApplicationEdges>(this);
    initEdges();
}

// The caller borrows the object; it ends early in the destructor.
VgApplicationEdges* VgApplication::edges() const
{
    return d->edges.get();
}

VgCamera* VgApplication::camera() const
{
    return d->camera;
}

// Fills the two list models directly from the profile controller, then keeps them current by
// signals. The first filling is needed because the controller already exists and its earlier
// changes reached no model. Neither model has a parent, so the destructor deletes both.
void VgApplication::initDeviceModels()
{
    d->deviceModel = new DeviceModel;
    d->deviceModel->setDeviceConfigs(d->deviceCtl->deviceConfigsRef());
    d->devicePowerModel = new DevicePowerModel;
    d->devicePowerModel->setPowers(d->deviceCtl->powersRef());
    connect(d->deviceCtl, &DeviceCtl::deviceConfigsChanged, d->deviceModel, &DeviceModel::onDevicesConfigChanged);
    connect(d->deviceCtl, &DeviceCtl::powersChanged, d->devicePowerModel, &DevicePowerModel::onPowersChanged);
    // Called once by hand, since the connection below only reports later changes of the power
    // types.
    d->devicePowerModel->onUpdateTypes(d->deviceCtl->powerTypes());
    connect(d->deviceCtl, &DeviceCtl::powerTypesChanged, d->devicePowerModel, &DevicePowerModel::onUpdateTypes);
    connect(d->deviceCtl, &DeviceCtl::showToast, this, &VgApplication::showToastMessage);
}

// The web client, the custom materials and the user hold pointers to one another, so each is
// created first and then introduced to the others. The cloud services come last, as they receive
// this object and may look for those parts through it.
void VgApplication::initCloud()
{
    d->customMaterials = new CustomMaterials(this);
    d->webCommon = new WebCommon(this);
    d->webCommon->setAppDir(d->appDir);
    d->webCommon->setMaterials(d->customMaterials);
    // Lets the web client import a file without knowing this class; the answer of import goes back
    // to it.
    d->webCommon->setProjectImporter([this](const QString& path) { return import(path, false, 0); });
    d->customMaterials->setWebCommon(d->webCommon);
    connect(d->customMaterials, &CustomMaterials::showToast, this, &VgApplication::showToastMessage);
    d->user = new VgUser;
    d->user->setWebCommon(d->webCommon);
    d->webCommon->setUser(d->user);
    d->webCommon->initUserConnections();
    d->materialImageCache = std::make_unique<MaterialImageCacheThread>(d->appDir);
    d->cloudServices = std::make_unique<VgApplicationCloudServices>(this);
}

// Parts without a parent are deleted here by hand, users before what they use, beginning with the
// QML engine, whose items work on the rest. Objects that have this one as their parent are left to
// QObject's destructor, which runs after this body. The web client is such a child too, but
// deleting it early is allowed, because a deleted child leaves its parent's list.
VgApplication::~VgApplication()
{
    delete d->engine;
    d->edges.reset();
    d->materialImageCache.reset();
    // The client first: it ends the library download, which reads the services' model.
    delete d->webCommon;
    d->cloudServices.reset();
    delete d->user;
    d->cursor.reset();
    // Cleared before the object goes, so that the static pointer does not outlive it.
    SystemConfigFile::setInstance(nullptr);
    // Goes before the settings and the profile controller, both of which it was built from.
    delete d->configFile;
    delete d->deviceModel;
    delete d->devicePowerModel;
    // Still points to the settings, so it is deleted before them.
    delete d->deviceCtl;
    delete d->systemConfig;
    delete d;
}

QString VgApplication::getAppDir() const
{
    return d->appDir;
}

WkProject* VgApplication::project() const
{
    return d->project;
}

// The start engraver is tried by name first. The scan follows whatever comes of that, since the
// result of the attempt is not looked at here.
void VgApplication::connectStartEngraver()
{
    d->deviceManager->tryConnect(startEngraverType, startEngraverName);
    d->deviceManager->launchAutoScan();
}

vg::device::DeviceManager* VgApplication::deviceManager() const
{
    return d->deviceManager;
}

vg::device::DeviceController* VgApplication::deviceController() const
{
    return d->deviceController;
}

SystemConfigCtl* VgApplication::systemConfig() const
{
    return d->systemConfig;
}

DeviceCtl* VgApplication::deviceCtl() const
{
    return d->deviceCtl;
}

// Null as long as no QML engine has been made, so callers have to check, as callQmlRoot does.
QQmlApplicationEngine* VgApplication::engine() const
{
    return d->engine;
}

QString VgApplication::serverName() const
{
    return d->serverName;
}

// Afterwards isAnotherInstanceRunning tells the caller which way it went. With a greeted instance,
// the probe socket stays connected for sendToRunningInstance; with none, this process becomes the
// listening one. Without a private folder, or with a socket held by another user, it runs without
// listening.
void VgApplication::checkSingleInstance()
{
    d->anotherInstance = false;
    if (d->serverName.isEmpty()) {
        qWarning() << "no private folder for the single-instance socket: this start runs on its own";
        return;
    }
    d->probeSocket.connectToServer(d->serverName, QIODevice::ReadWrite);
    // Half a second is the longest wait for the connection itself; the greeting has its own limit.
    if (d->probeSocket.waitForConnected(500)) {
        if (!vg::util::isSameUserPeer(d->probeSocket.socketDescriptor())) {
            qWarning() << "the single-instance socket is held by another user: nothing is sent to it";
            d->probeSocket.abort();
            return;
        }
        // A connection alone proves little, so only the greeting makes this process step back.
        if (greeted(d->probeSocket)) {
            d->anotherInstance = true;
            return;
        }
        // The kernel still takes connections for a process that hangs or is stopped.
        qWarning() << "the running instance does not answer: this start takes its place";
        d->probeSocket.abort();
    }
    // Reached when nobody is connected, or when the one connected stayed silent. A socket file
    // left in the way is dealt with there.
    startLocalServer();
}

bool VgApplication::isAnotherInstanceRunning() const
{
    return d->anotherInstance;
}

// Needs the connection that checkSingleInstance left open. The receiver acts on the message when
// the connection closes, so the disconnect is what marks its end. The call blocks: up to 1000 ms
// for the writing, then a fixed 1000 ms.
void VgApplication::sendToRunningInstance(const QString& message)
{
    d->probeSocket.write(message.toUtf8());
    d->probeSocket.flush();
    d->probeSocket.waitForBytesWritten(1000);
    d->probeSocket.disconnectFromServer();
    QThread::msleep(1000);
}

void VgApplication::startLocalServer()
{
    d->localServer = new QLocalServer(this);
    // Has to be set before listen, which creates the socket file with these access rights.
    d->localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(d->localServer, &QLocalServer::newConnection, this, &VgApplication::NewLocalConnection);
    // A socket file that a dead or silent instance left behind makes the first attempt fail with
    // "address in use". Removing it is acceptable here because checkSingleInstance has just found
    // no instance that answers; the second attempt then creates a new file.
    if (!d->localServer->listen(d->serverName) && d->localServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(d->serverName);
        d->localServer->listen(d->serverName);
    }
}

// Serves one start of the program: greets it, collects its message and, once it disconnects,
// handles the message and asks for the window to come forward.
void VgApplication::NewLocalConnection()
{
    QLocalSocket* socket = d->localServer->nextPendingConnection();
    if (!socket)
        return;
    if (!vg::util::isSameUserPeer(socket->socketDescriptor())) {
        qWarning() << "refused a local connection from another user";
        socket->abort();
        socket->deleteLater();
        return;
    }
    qDebug() << "localSocket";
    // This is what greeted waits for in the other process, so it is sent before anything is read.
    socket->write(instanceGreeting);
    // The message is read when the sender closes; nothing blocks the GUI thread while it arrives.
    auto* buffer = new QByteArray;
    // Both handlers share the buffer, so it lives on the heap; the one for the disconnect frees
    // it.
    connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] { buffer->append(socket->readAll()); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
        // Takes in bytes that arrived together with the close and have not been read yet.
        buffer->append(socket->readAll());
        // A start without a message opens nothing, but the window is still brought forward.
        if (!buffer->isEmpty())
            handleLocalMessage(*buffer);
        delete buffer;
        socket->deleteLater();
        emit activateWindow();
    });
}

// A JSON object is handled by its "type"; one of an unknown type is logged and otherwise ignored.
// Anything else, a JSON array included, is taken as a plain path or address, so the bytes
// /home/u/a.vnx open that project.
void VgApplication::handleLocalMessage(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject()) {
        qDebug() << "Response is Empty or not a vaild json" << bytes;
        openText(QString::fromUtf8(bytes), {});
        return;
    }
    const QJsonObject message = document.object();
    const QString type = message.value(QStringLiteral("type")).toString();
    // Logged in redacted form, since a message can carry a login code or a session id.
    qDebug().noquote() << "Received message JSON:" << vg::util::redactedMessageText(message);
    qDebug() << "Message type:" << type;
    if (type == QLatin1String("openFile")) {
        d->project->setProjectId(message.value(QStringLiteral("projectId")).toString());
        openText(message.value(QStringLiteral("fileUrl")).toString(), message);
    } else if (type == QLatin1String("login")) {
        callQmlRoot("loginBack", message.value(QStringLiteral("code")).toString());
    } else if (type == QLatin1String("sessionId")) {
        qInfo() << "Received sessionId from URL scheme:" << "(hidden)";
        // callQmlRoot would return without a word in this case; checking here as well puts the
        // reason in the log.
        if (!d->engine || d->engine->rootObjects().isEmpty()) {
            qWarning() << "No QML root objects found, cannot show sessionId dialog";
            return;
        }
        callQmlRoot("loginIn", message.value(QStringLiteral("sessionId")).toString());
        qInfo() << "SessionId dialog invoked with sessionId:" << "(hidden)";
    }
}

void VgApplication::openText(const QString& text, const QJsonObject& message)
{
    if (text.endsWith(QLatin1String("vnx"))) {
        // Source type 1 marks a project handed over from the cloud. Its details are kept in
        // cloudOpening until openProject takes them; a project from elsewhere empties them, so
        // that it cannot inherit the identity of an earlier file.
        if (message.value(QStringLiteral("sourceType")).toInt() == 1) {
            QVariantMap info;
            info.insert(QStringLiteral("fileUrl"), text);
            info.insert(QStringLiteral("fileId"), message.value(QStringLiteral("fileId")).toInt());
            for (const char* key : {"fileName", "vnxPath", "vnxImage", "gcodePath", "deviceType"})
                info.insert(QLatin1String(key), message.value(QLatin1String(key)).toString());
            info.insert(QStringLiteral("targetDraftFileId"), message.value(QStringLiteral("targetDraftFileId")).toInt());
            info.insert(QStringLiteral("sourceType"), message.value(QStringLiteral("sourceType")).toInt());
            d->cloudOpening = info;
            emit cloudFileInfoReady(info);
        } else {
            d->cloudOpening.clear();
        }
        // Sent after cloudOpening is settled, because a receiver may call openProject at once, and
        // that reads the details and clears them.
        emit pathChanged(text);
    } else if (!text.isEmpty()) {
        // Whatever is not a project goes to the import; empty text does nothing.
        importUrl(text);
    }
}

// Calls a function of the first root object and drops its result. QML functions are found by a
// signature of QVariant arguments and a QVariant result, so both are passed as that type even when
// the argument is a string. Without a loaded window the call is dropped.
void VgApplication::callQmlRoot(const char* function, const QVariant& argument)
{
    if (!d->engine || d->engine->rootObjects().isEmpty())
        return;
    QVariant result;
    QMetaObject::invokeMethod(d->engine->rootObjects().first(), function, Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, argument));
}

// The types are registered as uncreatable: QML can read their enum values, and an attempt to
// create one gives the message passed here.
void VgApplication::registerQmlEnums()
{
    qmlRegisterUncreatableMetaObject(vg::device::staticMetaObject, "org.Vg.qml", 1, 0, "Engraver",
                                     QStringLiteral("Engraver only names numbers"));
    vg::device::EngraverModels::registerQml();
    qmlRegisterUncreatableMetaObject(vg::design::staticMetaObject, "org.Vg.qml", 1, 0, "Design",
                                     QStringLiteral("Design only names numbers"));
}

bool VgApplication::isCameraCheck() const
{
    return factoryMode;
}

// Only puts the path together; whether the file exists is not checked.
QString VgApplication::getVideoPath() const
{
    return d->appDir + QStringLiteral("/video/") + vg::util::guideVideoFileName();
}

double VgApplication::getMm2Unit(double mm) const
{
    return millimetresInUnit(mm, d->systemConfig->unit());
}

double VgApplication::getMm2Unit(double value, int unit)
{
    return millimetresInUnit(value, unit);
}

// The reverse of getMm2Unit: 2 in unit 1 gives 50.8 mm. An unknown unit gives 0 in both
// directions.
double VgApplication::getUnit2Mm(int unit, double value)
{
    return unit == 0 ? value : unit == 1 ? value * 25.4 : 0;
}

int VgApplication::getUnit() const
{
    return d->systemConfig->unit();
}

// The settings take the new unit first, then the project, and the signal comes last, so a receiver
// that asks getUnit already gets the new value. Setting the current unit again does nothing.
void VgApplication::setUnit(int unit)
{
    if (unit == getUnit())
        return;
    {
        // The settings' own signal would announce the change a second time.
        const QSignalBlocker quiet(d->systemConfig);
        d->systemConfig->setUnit(unit);
    }
    d->project->setUnit(unit);
    d->project->unitChange(unit);
    emit onUnitChanged();
}

bool VgApplication::usingInch() const
{
    return d->systemConfig->unit() != 0;
}

// The tolerance is one static value shared by all shapes. 3.9 is stored as 3, and -3.9 as -3.
void VgApplication::setSelectTolerance(double tolerance)
{
    // Truncated toward zero; bounded first so that no value overflows the integer.
    VgShape::selectTolerance = static_cast<int>(
        qBound(double(std::numeric_limits<int>::min()), tolerance, double(std::numeric_limits<int>::max())));
}

QList<VgShape*> VgApplication::getAllShape(const QList<VgShape*>& shapes, bool containsGroup)
{
    return VgGroup::expanded(shapes, containsGroup);
}

QUndoStack* VgApplication::undoStack() const
{
    return d->undoStack;
}

// The push runs the command's redo at once, so the edit happens here and must not be done
// beforehand as well. It also drops commands that had been undone. The stack owns the command from
// now on and may merge and delete it, so the caller should not use the pointer again.
void VgApplication::addNewCommand(QUndoCommand* command)
{
    d->undoStack->push(command);
    refreshUndoEnable();
}

// Each value is stored before its signal, so a receiver that reads it back gets the new one. The
// signals are sent even when nothing changed, which happens after addNewCommand, as the stack's
// own signal has already led here.
void VgApplication::refreshUndoEnable()
{
    d->isUndoEnable = d->undoStack->canUndo();
    emit onIsUndoEnableChanged();
    d->isRedoEnable = d->undoStack->canRedo();
    emit onIsRedoEnableChanged();
}

bool VgApplication::getIsUndoEnable() const
{
    return d->isUndoEnable;
}

bool VgApplication::getIsRedoEnable() const
{
    return d->isRedoEnable;
}

QJsonObject VgApplication::materialsDatabase() const
{
    return d->materialsDatabase;
}

// The project needs no separate notice, because it reads the database through the function set in
// the constructor. The signal is sent for an equal database too.
void VgApplication::setMaterialsDatabase(const QJsonObject& database)
{
    d->materialsDatabase = database;
    emit materialsDatabaseChanged();
}

VgLayerModel* VgApplication::layerModel() const
{
    return d->layerModel;
}

AutoSave* VgApplication::autoSave() const
{
    return d->autoSave;
}

// Whatever points at shapes or layers lets go before the project deletes them: the undo commands,
// the clean mark, the copies and the canvas. Only then do the layer model and the window read the
// new state.
void VgApplication::clearProject()
{
    // A project still being read is not wanted any more.
    ++d->openGeneration;
    // The commands refer to shapes of the old design, so they go first.
    d->undoStack->clear();
    // A new design has nothing unsaved; the clean mark must not point at a deleted command.
    d->recordCleanCommand();
    // The copies refer to the layers about to go, and so may the canvas's hovered and edited shapes.
    keepCopies({});
    if (d->canvas)
        d->canvas->reset();
    d->project->clear();
    // The model can only be reset once the project has its new layers.
    d->layerModel->itemReset();
    // The new design starts with the default material.
    emit materialStringChanged();
    emit materialThumbnailChanged();
    refreshUndoEnable();
    refreshSelectionView();
}

// Works in two steps: the file is read on the thread pool, then the result is built into the
// project on this thread. The call returns before the project has changed, so callers must not
// expect the new shapes right after it.
void VgApplication::openProject(const QString& path)
{
    qInfo().noquote() << VG_LOG_PREFIX << "openProject:" << path;
    // If one open gets number 5 and a second gets 6 before the first is read, the first finds 5
    // unequal to 6 and changes nothing.
    const int generation = ++d->openGeneration;
    // Only the file the web handed over is that cloud entry.
    const QUrl handedOver(d->cloudOpening.value(QStringLiteral("fileUrl")).toString());
    const QVariantMap cloud = (handedOver.isLocalFile() ? handedOver.toLocalFile() : handedOver.toString()) == path
                                  ? d->cloudOpening
                                  : QVariantMap();
    // Used up by this call whether it matched or not, so a later open cannot pick it up.
    d->cloudOpening.clear();
    const auto finish = [this] {
        d->recordCleanCommand();
        // The window follows the opened project: its material, its machine and its laser power.
        emit materialStringChanged();
        emit materialThumbnailChanged();
        emit projectImport(d->project->getDeviceName(), d->project->getPower());
        d->layerModel->itemReset();
        // The canvas keeps its last picture until asked to paint again.
        refreshSelectionView();
    };
    if (QFileInfo(path).suffix().toLower() != QLatin1String("vnx")) {
        finish();
        return;
    }
    // Reading, inflating and decoding pictures takes seconds for a large photo: it runs on the
    // pool, and only the building of layers and shapes comes back to this thread.
    auto* watcher = new QFutureWatcher<WkProjectLoad>(this);
    // With this object as the context, the function runs on its thread, where shapes may be built
    // and the window told.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, path, finish, cloud] {
        // Comes before the early return, so the watcher of an overtaken file is released as well.
        watcher->deleteLater();
        // A later open, or a project cleared meanwhile, supersedes this file.
        if (generation != d->openGeneration)
            return;
        const bool opened = d->project->open(watcher->result());
        // The recovery copy is known by its path. It gives the project no title and does not enter
        // the recent files, as the user did not choose that file.
        const bool recovered = path == d->autoSave->getTmpFilePath();
        if (opened && !recovered) {
            d->project->setTitle(QFileInfo(path).baseName());
            d->systemConfig->addRecentFile(path);
            if (!cloud.isEmpty())
                vgapp_open_detail::keepCloudIdentity(cloud, d->project, d->user->loginStatus() ? cloudUploader() : nullptr);
        } else if (!opened) {
            // The project is left as it was; the details are in the log.
            requesShowToast(vgapp::fileFailureNotice(path), 5000);
        }
        // Goes through the pictures inside groups as well and stops at the first refused one, so a
        // design with many of them shows one message, not a row of them.
        if (opened) {
            for (VgShape* shape : getAllShape(d->project->getShapes(), false)) {
                auto* image = qobject_cast<VgImage*>(shape);
                if (image && !image->pictureRefusal().isEmpty()) {
                    requesShowToast(image->pictureRefusal(), 5000);
                    break;
                }
            }
        }
        // Runs for a failed open too. It records the clean state, so the mark for a recovered
        // design has to follow it.
        finish();
        // A design brought back from the recovery copy is saved nowhere else yet.
        if (opened && recovered)
            markChangedOutsideHistory();
    });
    // The future is set after the connection is made, so that even a very quick read cannot finish
    // unnoticed.
    watcher->setFuture(QtConcurrent::run(&WkProjectLoad::read, path));
}

void VgApplication::saveProject(const QString& fileurl)
{
    qInfo().noquote() << VG_LOG_PREFIX << "saveProject:" << fileurl;
    QString path = QUrl(fileurl).toLocalFile();
    if (path.isEmpty())
        path = fileurl;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("vnx"))
        d->project->saveManual(path);
    d->recordCleanCommand();
}

void VgApplication::requesShowToast(const QString& msg, int interval)
{
    emit showToastMessage(msg, interval);
}

bool VgApplication::isEmpty() const
{
    return d->project->getShapes().isEmpty();
}

// Compares the command on top of the stack with the one recorded as clean. Say the design is saved
// at index 3, with command 2 on top: another edit makes it modified, and undoing that edit makes
// it unmodified again. Undoing and then making a different edit reaches index 3 with another
// command, which still counts as modified. At index 0 the top is null.
bool VgApplication::isModified() const
{
    const int index = d->undoStack->index();
    const QUndoCommand* top = index > 0 ? d->undoStack->command(index - 1) : nullptr;
    return top != d->cleanCommand || d->changedOutsideHistory;
}

// For changes that are not on the undo stack. Undoing commands does not take this mark back.
void VgApplication::markChangedOutsideHistory()
{
    d->changedOutsideHistory = true;
    emit changedOutsideHistory();
}

bool VgApplication::isGCodeTaskBusy() const
{
    return d->gcodeTaskBusy.load();
}

// Tests and sets the flag in one step, so of several callers at once only one gets true. That one
// has to call endGCodeTask when it is done, on its error paths too, or no later task can begin and
// the auto-save stays off.
bool VgApplication::tryBeginGCodeTask()
{
    bool expected = false;
    return d->gcodeTaskBusy.compare_exchange_strong(expected, true);
}

// Clears the flag without asking who set it, so a caller that got false from tryBeginGCodeTask
// must not call this.
void VgApplication::endGCodeTask()
{
    d->gcodeTaskBusy.store(false);
}

bool VgApplication::getIsCutSelected() const
{
    return d->isCutSelected;
}

// Changes the value for the running program; the settings it came from at start are not written
// here.
void VgApplication::setIsCutSelected(bool value)
{
    if (value == d->isCutSelected)
        return;
    d->isCutSelected = value;
    emit onIsCutSelectedChanged();
}

// The arguments are ignored: mode, origin and bounds come from the current job design. Without a
// work area the answer is the point (0, 0).
QPointF VgApplication::getStartPoint(int mode, int joborigin, QRectF boundrect) const
{
    Q_UNUSED(mode)
    Q_UNUSED(joborigin)
    Q_UNUSED(boundrect)
    const JobDesign design = jobDesign();
    return design.hasWorkArea ? design.startPoint() : QPointF();
}

QTransform VgApplication::getUnitTransform(int unit)
{
    return unitTransform(unit);
}

QPointF VgApplication::getAbsStartPoint(double width, double height) const
{
    return jobDesign().centredCorner(width, height);
}

WkGCode* VgApplication::gcode() const
{
    return d->gcode;
}

GcodeJobService* VgApplication::jobService() const
{
    return d->jobService;
}

// Called through adoptItem when QML has made the canvas. Null is allowed: it is stored and passed
// to the firmware updates, and the rest is skipped.
void VgApplication::setCanvas(VgCanvas* canvas)
{
    d->canvas = canvas;
    // Firmware updates are offered only while the canvas shows.
    d->otaManager->setCanvasItem(canvas);
    if (!canvas)
        return;
    canvas->setPeers({d->project, d->undoStack, d->systemConfig, cursor(), d->layerModel, d->shapeOperation});
    // The reporter can arrive before or after the canvas, so both this method and
    // injectAnalyticsReporter pass it on.
    canvas->setAnalyticsReporter(d->analyticsReporter);
    canvas->getAutoFill()->setUser(d->user);
    d->camera->setCallbackContext(canvas);
    // Unique connections keep a canvas that is set twice from receiving each signal twice. They
    // work with member functions, not with lambdas.
    connect(d->camera, &VgCamera::worldPictureReady, canvas->getAutoFill(), &AutoFill::setMat, Qt::UniqueConnection);
    connect(canvas, &VgCanvas::currTextChanged, this, &VgApplication::onCurrTextChanged, Qt::UniqueConnection);
    connectCanvasHooks(canvas);
    applyWorkAreaSize();
}

VgCanvas* VgApplication::getCanvas() const
{
    return d->canvas;
}

ShapeOperation* VgApplication::shapeOperation() const
{
    return d->shapeOperation;
}

// May be called with null, which also takes the reporter away from the canvas.
void VgApplication::injectAnalyticsReporter(AnalyticsReporter* reporter)
{
    d->analyticsReporter = reporter;
    if (d->canvas)
        d->canvas->setAnalyticsReporter(reporter);
    if (!reporter)
        return;
    // The facts are collected when the reporter asks for them, so they describe the layers and the
    // kit of that moment.
    reporter->setProcessingFacts([this] {
        AnalyticsReporter::ProcessingFacts facts;
        facts.engraveKit = d->deviceCtl->getCurentEngraveKit();
        for (VgLayer* layer : d->project->layerList()) {
            if (!layer)
                continue;
            facts.layerModes.append(layer->getMode());
            facts.materials.insert(layer->getMaterialNameCode(),
                                   d->project->getLayerMaterial(layer->getMaterialNameCode(),
                                                                layer->getMaterialThickness()));
        }
        return facts;
    });
}

AnalyticsReporter* VgApplication::analyticsReporter() const
{
    return d->analyticsReporter;
}

WebCommon* VgApplication::webCommon() const
{
    return d->webCommon;
}

// This object and the next two belong to the cloud services: they are available once initCloud has
// run and until the destructor ends those services.
ImageDataManager* VgApplication::imageDataManager() const
{
    return d->cloudServices->imageLibrary;
}

VgUserService* VgApplication::userService() const
{
    return d->cloudServices->userService;
}

VgCloudUploader* VgApplication::cloudUploader() const
{
    return d->cloudServices->uploader;
}

VgUser* VgApplication::user() const
{
    return d->user;
}

CustomMaterials* VgApplication::customMaterials() const
{
    return d->customMaterials;
}

MaterialImageCache* VgApplication::materialImageCache() const
{
    return d->materialImageCache->cache();
}

// Created on first use and then shared, so the canvas and the smart fill work with the same cursor
// object.
VgCursor* VgApplication::cursor() const
{
    if (!d->cursor)
        d->cursor = std::make_unique<VgCursor>();
    return d->cursor.get();
}

void VgApplication::addShapesAction(const QList<VgShape*>& shapes)
{
    addNewCommand(new VgAddShapesCommand(d->project, shapes));
}

// Deletes exactly what it is given; leaving out locked shapes is up to the caller, as
// deleteSelectedShapes does.
void VgApplication::deleteShapes(const QList<VgShape*>& shapes)
{
    addNewCommand(new VgDeleteShapesCommand(d->project, shapes));
}

// A single selected shape on a mixed layer stands for the whole layer; in other cases the shapes
// themselves are removed. Either way it is one step on the undo stack.
void VgApplication::deleteSelectedShapes()
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    VgLayer* only = selection.size() == 1 ? selection.first()->getLayer() : nullptr;
    if (only && only->getIsMixed()) {
        // A material-test grid goes with its layer, unless that is the project's only layer.
        const int index = d->project->layerList().indexOf(only);
        if (index >= 0 && d->project->layerList().size() > 1)
            deleteLayerAction(index);
    } else {
        QList<VgShape*> removable;
        for (VgShape* shape : selection) {
            // Locked shapes and shapes on mixed layers stay. Of three selected shapes, one locked
            // and one on a mixed layer, only the third is deleted.
            if (!shape->getIsLocked() && !(shape->getLayer() && shape->getLayer()->getIsMixed()))
                removable.append(shape);
        }
        // Without this check, a selection of locked shapes would leave an undo step that does
        // nothing.
        if (!removable.isEmpty())
            deleteShapes(removable);
    }
    // Node editing ends first, since the shape being edited may have just been removed; then the
    // selection is measured again and the canvas painted.
    if (d->canvas) {
        d->canvas->editNodeExit();
        if (VgSelect* select = d->canvas->getSelect())
            select->updateSelected();
        d->canvas->update();
    }
}

// An index out of range is ignored. Nothing here protects the project's last layer, so a caller
// that must keep it has to check, as deleteSelectedShapes does.
void VgApplication::deleteLayerAction(int index)
{
    if (index < 0 || index >= d->project->layerList().size())
        return;
    addNewCommand(new VgDeleteLayerCommand(index, d->layerModel));
    if (VgLayer* groups = d->project->getGroupLayer())
        groups->setNeedUpdate(true);
    if (d->canvas) {
        if (VgSelect* select = d->canvas->getSelect())
            select->updateSelected();
        d->canvas->update();
    }
}

void VgApplication::connectVectorsAction(VgShape* first, VgVector* second, VgVector* joined)
{
    addNewCommand(new VgConnectVecorsCommand(d->project, first, second, joined));
}

void VgApplication::unconnectVectorsAction(VgShape* first, VgVector* second, VgVector* joined)
{
    connectVectorsAction(first, second, joined);
}

// Takes a list of transforms, while the overload below passes one transform for the whole list of
// shapes. Both are undoable and take effect with the push.
void VgApplication::transformShapes(const QList<VgShape*>& shapes, const QList<QTransform>& transforms)
{
    addNewCommand(new VgTransformShapeCommand(shapes, transforms));
}

void VgApplication::transformShapes(const QList<VgShape*>& shapes, const QTransform& transform)
{
    addNewCommand(new VgTransformShapeCommand(shapes, {transform}));
}

// Gives a newly announced item the objects it works with. The first matching type wins, so a class
// derived from another in this chain has to be tested before its base. An item of an unlisted type
// is left alone.
void VgApplication::adoptItem(QObject* item)
{
    if (auto* contours = qobject_cast<VgContoursShow*>(item)) {
        // The selection when it is exactly one image, otherwise the project's current image.
        contours->setPictureSource([project = QPointer<WkProject>(d->project)] {
            // The item can outlive the project; the guarded pointer turns null when the project is
            // deleted, and the answer is then an empty picture.
            if (!project)
                return QImage();
            const QList<VgShape*> selection = project->getSelectedShapes();
            VgImage* image = selection.size() == 1 ? qobject_cast<VgImage*>(selection.first()) : nullptr;
            // Also reached when the single selected shape is not an image.
            if (!image)
                image = project->getDefaultImage();
            return image ? image->getOrginImage() : QImage();
        });
    } else if (auto* canvas = qobject_cast<VgCanvas*>(item)) {
        setCanvas(canvas);
    } else if (auto* smartFill = qobject_cast<VgSmartFill*>(item)) {
        // The same cursor object the canvas gets, created here if this item comes first.
        smartFill->setCursors(cursor());
    } else if (auto* pictureView = qobject_cast<VgImageShow*>(item)) {
        pictureView->setAppDir(d->appDir);
    } else if (auto* focusCalibration = qobject_cast<FocusCalibController*>(item)) {
        focusCalibration->setPeers(d->appDir, d->deviceManager);
    } else if (auto* autoFocus = qobject_cast<LaserAutoFocus*>(item)) {
        autoFocus->setPeers(d->deviceCtl, d->deviceManager);
    } else if (auto* toolbar = qobject_cast<UpperToolbarModel*>(item)) {
        // The model announces itself in its constructor before it takes over the stored kit, so
        // with this connection made now, even that first change reaches the profile controller.
        connect(toolbar, &UpperToolbarModel::onKitIndexChanged, d->deviceCtl, &DeviceCtl::switchKitType);
        toolbar->setSettings(d->systemConfig);
    } else if (auto* flasher = qobject_cast<FirmwareFlasher*>(item)) {
        flasher->setPeers(d->factoryEnvironment, d->deviceManager);
    } else if (auto* userFlasher = qobject_cast<UserFirmwareFlasher*>(item)) {
        userFlasher->setPeers(d->factoryEnvironment, d->deviceManager);
    } else if (auto* qm44 = qobject_cast<QM44Calib*>(item)) {
        qm44->setDeviceManager(d->deviceManager);
    } else if (auto* captureVideo = qobject_cast<VGCaptureVideo*>(item)) {
        captureVideo->setCameraPosition(d->cameraPosition);
    }
}

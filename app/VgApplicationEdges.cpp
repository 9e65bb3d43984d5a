// The application object's materials surface, its outward requests (update check, 3D-to-2D
// program, SVG upload) and the edges of its life: the guide video, the crash report, file-open
// and quit requests, the quit sequence and the hooks between canvas and engraver.
#include "app/VgApplicationEdges.h"

#include "app/shell/FileHelpers.h"
#include "app/shell/GuideVideo.h"
#include "app/shell/GuideVideoCheck.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/SystemConfigFile.h"
#include "app/shell/UiLanguage.h"
#include "app/shell/JsonHelpers.h"
#include "app/VgApplication.h"
#include "app/VgApplicationMaterials.h"
#include "app/shell/systemInfo.h"
#include "camera/VgCamera.h"
#include "canvas/VgCanvas.h"
#include "cloud/CloudAddresses.h"
#include "cloud/CustomMaterials.h"
#include "cloud/UpdateCheck.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/controller/DeviceController.h"
#include "document/CustomMaterialRecords.h"
#include "document/MaterialLibrary.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/WkProject.h"
#include "net/HttpManager.h"
#include "net/HttpRequestHelpers.h"
#include "net/SharedHttpManager.h"
#include "net/UncompressedNetworkAccessManager.h"
#include "app/shell/InstalledFiles.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QUrlQuery>
#include <QWindow>
#include <cmath>
#include <memory>

namespace {

// The crash report waits until the start has settled.
constexpr int crashReportDelayMs = 5000;


} // namespace

// The materials and the update check receive a function instead of a network manager, so building
// this object does not create one; the first real request does.
VgApplicationEdges::VgApplicationEdges(VgApplication* app)
    : materials(new VgApplicationMaterials(app, [this] { return network(); })),
      guideVideo(new GuideVideoCheck(app)),
      updateCheck(new UpdateCheck([this] { return network(); }, app)),
      app(app)
{
    // The built-in program is only the default; set3DTo2DProgram replaces it.
    converterProgram = QStringLiteral(SCORVANE_3D_TO_2D_PROGRAM);
    // Single shot, so a run of the program tries to send a crash report at most once by this
    // timer.
    crashReportTimer.setSingleShot(true);
    crashReportTimer.setInterval(crashReportDelayMs);
}

// Made on the first call and shared by later callers. There is no lock around the creation, so
// calls belong on one thread.
QNetworkAccessManager* VgApplicationEdges::network()
{
    if (!madeNetwork)
        madeNetwork = new vg::util::UncompressedNetworkAccessManager(app);
    return madeNetwork;
}

// Covers an exit on which runQuitSequence did not already stop the converter. Killing it here
// limits the wait to three seconds; QProcess's own destructor would also kill a running program,
// but with a longer default wait.
VgApplicationEdges::~VgApplicationEdges()
{
    if (converter.state() != QProcess::NotRunning) {
        converter.kill();
        converter.waitForFinished(3000);
    }
}

// Connects the helpers' signals to the application's own signals, then loads the start-up
// materials. The connections come first so that whatever updateMaterial and the loading emit
// already reaches the listeners.
void VgApplication::initEdges()
{
    VgApplicationEdges* e = edges();
    VgApplicationMaterials* m = e->materials;
    connect(m, &VgApplicationMaterials::materialStringChanged, this, &VgApplication::materialStringChanged);
    connect(m, &VgApplicationMaterials::materialThumbnailChanged, this, &VgApplication::materialThumbnailChanged);
    connect(m, &VgApplicationMaterials::requestUpdateMaterialParams, this, &VgApplication::requestUpdateMaterialParams);
    connect(m, &VgApplicationMaterials::newQRCode, this, &VgApplication::newQRCode);
    connect(m, &VgApplicationMaterials::materialScanFailed, this,
            [this](const QString& message) { requesShowToast(message, 5000); });
    connect(customMaterials(), &CustomMaterials::customMaterialRefresh, this, &VgApplication::customMaterialRefresh);
    connect(systemConfig(), &SystemConfigCtl::onLanguageChanged, this, &VgApplication::transStringChanged);
    connect(e->updateCheck, &UpdateCheck::alreadyLatest, this, &VgApplication::alreadyLatest);
    connect(e->updateCheck, &UpdateCheck::findNewVersion, this, &VgApplication::findNewVersion);
    connect(e->updateCheck, &UpdateCheck::checkError, this, &VgApplication::checkError);
    connect(e->guideVideo, &GuideVideoCheck::percentChanged, this, &VgApplication::videoDownloadPercentChanged);
    // A function and not a value: the project is asked for its materials at the time they are
    // needed, so a project opened later is the one that answers.
    customMaterials()->setProjectMaterials([this] { return project()->getMateCust(); });

    // The start-up material first, then the user's own materials; the library follows once the
    // window is shown (startBackgroundWork).
    updateMaterial(systemConfig()->getJoMaterial());
    m->resetCustomNameCounter();
    // runQuitSequence saves to this same path, which is how the user's materials carry over to the
    // next start.
    materialCustomLoad(m->customMaterialsPath());

    // WebCommon is the context object of this and the following lambdas: Qt drops the connections
    // when it is destroyed, so they cannot run and use it afterwards.
    connect(&e->crashReportTimer, &QTimer::timeout, webCommon(), [this] { sendCrashReport(); });
    e->crashReportTimer.start();
    connect(this, &QCoreApplication::aboutToQuit, webCommon(), [this] { runQuitSequence(); });
    // The output is left to gather in QProcess and is read in one piece when the program ends. It
    // holds both output channels, from which svgPathsFromOutput picks the lines that name a file.
    connect(&e->converter, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), webCommon(), [this] {
        const QStringList paths = svgPathsFromOutput(edges()->converter.readAll());
        importConvertedSvgs(paths);
        edges()->converter.close();
    });
    // A program that fails to start does not emit finished, so for that case this log line is the
    // only response.
    connect(&e->converter, &QProcess::errorOccurred, webCommon(),
            [](QProcess::ProcessError error) { qInfo() << "3D-to-2D program error:" << error; });
}

// Work that can wait for the window. It relies on the connections made in initEdges, through which
// the video's progress reaches the application's listeners.
void VgApplication::startBackgroundWork()
{
    VgApplicationEdges* e = edges();
    e->materials->initMaterialsDatabase(vg::util::installedDataPath(QStringLiteral("offline-data/materials.json")));
    // The video uses the shared network manager. Its address is the file bucket, the /video/
    // folder and the file name, and the checksum goes along so that the file can be compared with
    // it.
    e->guideVideo->start(e->network(), getVideoPath(),
                         webCommon()->addresses().fileBucket + QStringLiteral("/video/") + vg::util::guideVideoFileName(),
                         vg::util::guideVideoMd5());
    qInfo() << "Initializing images database...";
    webCommon()->initImagesDatabase();
}

VgApplicationMaterials* VgApplication::materials() const
{
    return edges()->materials;
}

// Const for the caller, though the first call may create the manager inside the edges object.
QNetworkAccessManager* VgApplication::networkManager() const
{
    return edges()->network();
}

QVariant VgApplication::getMaterialsDatabase() const
{
    return materials()->filteredDatabase();
}

QString VgApplication::buildMaterialJson(int nameCode, QString thickness, QString size, bool applyToAllLayers) const
{
    return materials()->buildMaterialJson(nameCode, thickness, size, applyToAllLayers);
}

// The verdict rests on the JSON alone; the name code is accepted but has no influence.
int VgApplication::checkMaterialValidity(int nameCode, QString materialJson) const
{
    Q_UNUSED(nameCode)
    return materials()->checkMaterialValidity(materialJson);
}

QString VgApplication::getLocalSvgPath(int imageId) const
{
    return materials()->localSvgPath(imageId);
}

QString VgApplication::getMaterialString() const
{
    return materials()->materialString();
}

QString VgApplication::getMaterialThumbnail() const
{
    return materials()->materialThumbnail();
}

// Converted to a variant map because QML reads that as a plain JavaScript object.
QVariant VgApplication::getCustomMaterialsDatabase() const
{
    return customMaterials()->localDatabase().toVariantMap();
}

QVariant VgApplication::getCloudCustomMaterialsDatabase() const
{
    return customMaterials()->cloudMaterials().toVariantMap();
}

bool VgApplication::addCustomMaterial(QJsonObject materialData)
{
    qDebug() << "VgApplication::addCustomMaterial: adding new material";
    return customMaterials()->addCustomMaterial(materialData);
}

bool VgApplication::updateCustomMaterial(QJsonObject materialData)
{
    qDebug() << "VgApplication::updateCustomMaterial: updating material";
    return customMaterials()->updateCustomMaterial(materialData);
}

void VgApplication::deleteCustomMaterial(QString id)
{
    customMaterials()->deleteCustomMaterial(id);
}

QString VgApplication::buildCustomMaterialJson(QJsonObject customMaterialData, QString thickness, QString size,
                                               bool applyToAllLayers) const
{
    return materials()->buildCustomMaterialJson(customMaterialData, thickness, size, applyToAllLayers);
}

void VgApplication::materialCustomLoad(QString path)
{
    customMaterials()->load(path);
}

void VgApplication::materialCustomSave(QString path)
{
    customMaterials()->save(path);
}

void VgApplication::materialCustomToJson()
{
    customMaterials()->localDatabase();
}

QJsonObject VgApplication::convertOldMaterialToNew(QJsonObject oldMaterial)
{
    return CustomMaterialRecords::fromProjectRecord(oldMaterial);
}

void VgApplication::materialCustomAdd(QString json)
{
    customMaterials()->listAdd(json);
}

void VgApplication::materialCustomUpdate(QString json)
{
    customMaterials()->listUpdate(json);
}

void VgApplication::materialCustomDelete(QString id)
{
    customMaterials()->listDelete(id);
}

// The text form of the overload below. Text that does not parse as a JSON object is dropped, and
// the present material stays as it is.
void VgApplication::updateMaterial(QString json)
{
    QJsonObject selection;
    if (jsonObjectFromText(json, &selection))
        updateMaterial(selection);
}

void VgApplication::updateMaterial(QJsonObject jsonObj)
{
    materials()->updateMaterial(jsonObj);
}

void VgApplication::updateProjectPower(int index, bool force)
{
    materials()->updateProjectPower(index, force);
}

double VgApplication::getMaterialThickness()
{
    return project()->getDefaultMaterialThickness();
}

QString VgApplication::getCurrLayerMaterial()
{
    return materials()->currLayerMaterial();
}

// Gives an empty string when no layer is current; otherwise the project's name for the layer's
// material code.
QString VgApplication::getCurrLayerMaterialName()
{
    VgLayer* layer = project()->getCurrLayer();
    return layer ? project()->getMapName(layer->getMaterialNameCode()) : QString();
}

QString VgApplication::getCurrLayerMaterialThickness()
{
    return materials()->currLayerMaterialThickness();
}

// Zero has several meanings here: the text was not a JSON object, the key is missing or not a
// whole number, or the mode really is 0. Callers cannot tell these apart.
int VgApplication::getMaterialLayerMode(QString json)
{
    QJsonObject selection;
    return jsonObjectFromText(json, &selection) ? selection.value(QStringLiteral("layermodel")).toInt() : 0;
}

QString VgApplication::getMaterialName(QString json)
{
    QJsonObject record;
    return jsonObjectFromText(json, &record) ? record.value(QStringLiteral("name")).toString() : QString();
}

// Only a JSON string is returned: {"thickness":"3"} gives 3 as text, while the number in
// {"thickness":3} gives an empty string, as does text that cannot be parsed.
QString VgApplication::getMaterialThickness(QString json)
{
    QJsonObject record;
    return jsonObjectFromText(json, &record) ? record.value(QStringLiteral("thickness")).toString() : QString();
}

void VgApplication::changeDefaultmMaterial()
{
    materials()->changeDefaultMaterial();
}

void VgApplication::reqMaterialCode(QString url)
{
    materials()->reqMaterialCode(url);
}

void VgApplication::reqMaterialNo()
{
    materials()->reqMaterialNo();
}

void VgApplication::reqMaterial(QString code)
{
    materials()->reqMaterial(code);
}

void VgApplication::updateQRMaterial(QString json, int mode)
{
    materials()->updateQRMaterial(json, mode);
}

void VgApplication::updateMaterialNameMap()
{
    materials()->updateMaterialNameMap();
}

void VgApplication::setBtnStatus(int status)
{
    materials()->setBtnStatus(status);
}

void VgApplication::setFlagstatus(int status)
{
    materials()->setFlagStatus(status);
}

void VgApplication::startTimerqrurl()
{
    materials()->startQrUrlTimer();
}

int VgApplication::getVideoDownloadPercent() const
{
    return edges()->guideVideo->percent();
}

QString VgApplication::transString() const
{
    // An index beyond the table (a settings file from elsewhere) reads as English.
    const QString code = vg::util::languageCode(systemConfig()->language());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// The language goes through transString, so the check is given a usable code even when the
// settings hold an index outside the language table.
void VgApplication::checkUpdateAction()
{
    edges()->updateCheck->check(webCommon()->getNewBaseUrl(), transString(), applicationVersion());
}

// Takes over two events sent by the system, file-open and quit. Returning true ends the handling
// here; everything else, including a quit with no visible window, goes on to the base class.
bool VgApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        qDebug() << "Open file" << open->file();
        // Logged without its query, because the query can carry a session id or a whole payload.
        qDebug() << "Open url" << open->url().toString(QUrl::RemoveQuery);
        // A file wins over a link: the query is examined only when the event names no file.
        if (!open->file().isEmpty()) {
            emit pathChanged(open->url().toString());
        } else if (!open->url().isEmpty()) {
            const QUrlQuery query(open->url());
            if (query.hasQueryItem(QStringLiteral("data"))) {
                // The payload is JSON in base64 inside a URL query. Full decoding first turns
                // escapes such as %3D back into =, and only then is the base64 undone. If the
                // result is not a JSON object, the link has no further effect.
                const QByteArray encoded = query.queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded).toLatin1();
                const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromBase64(encoded));
                if (document.isObject()) {
                    const QJsonObject payload = document.object();
                    const QString target =
                        webCommon()->makeIt(QUrl::fromPercentEncoding(payload.value(QStringLiteral("u")).toString().toUtf8()),
                                            payload.value(QStringLiteral("fileName")).toString());
                    // A name ending in vnx is opened as a project under the id from the payload;
                    // other targets are imported into the present project. The comparison is
                    // case-sensitive.
                    if (target.endsWith(QLatin1String("vnx"))) {
                        project()->setProjectId(payload.value(QStringLiteral("id")).toString());
                        openText(target, payload);
                    } else {
                        importUrl(target);
                    }
                }
            } else if (query.hasQueryItem(QStringLiteral("sessionId"))) {
                callQmlRoot("loginIn", query.queryItemValue(QStringLiteral("sessionId"), QUrl::FullyDecoded));
            }
        }
        // Done after every file-open event, whichever branch ran, so that the canvas and the layer
        // list show what may have been added.
        if (VgCanvas* canvas = getCanvas()) {
            canvas->update();
            layerModel()->itemReset();
        }
        return true;
    }
    if (event->type() == QEvent::Quit) {
        // While the main window is open, its own close check (with its offer to save) decides;
        // closing it posts this event again, and then the program ends.
        auto* window = engine() ? qobject_cast<QWindow*>(engine()->rootObjects().value(0)) : nullptr;
        // The window is null when there is no engine, no root object, or a root that is not a
        // window; the quit then goes straight to the base class.
        if (window && window->isVisible()) {
            QVariant ignored;
            QMetaObject::invokeMethod(window, "cppClose", Q_RETURN_ARG(QVariant, ignored));
            // The base class must not see the event now, or the program would quit before the user
            // has answered the close check.
            return true;
        }
    }
    // Timers, queued calls and deferred deletions addressed to the application go on as usual.
    return QGuiApplication::event(event);
}

// Needs three things in turn: a dump, the user's consent and a log to go with it. If one is absent
// nothing is sent, and the dump stays on disk for a later start.
void VgApplication::sendCrashReport()
{
    const QString dumpFolder = getAppDir() + QStringLiteral("/CrashDumps/");
    const QString dump = findLatestFile(dumpFolder, QStringLiteral("dmp"));
    if (dump.isEmpty())
        return;
    // A dump holds the program's memory: it leaves the computer only when the user allowed it.
    if (!systemConfig()->crashReportConsent()) {
        qInfo() << "a crash report is waiting for the user's consent";
        return;
    }
    // The limit is the end of the dump's day. For a dump written at 14:20 it is 23:59:59 that day,
    // so the log that was being written around the crash still qualifies while logs of later days
    // are passed over.
    const QDateTime limit(QFileInfo(dump).lastModified().date(), QTime(23, 59, 59));
    const QString logFolder = getAppDir() + QStringLiteral("/Logs/");
    // The log nearest the crash is preferred; the newest of all is used when none falls within the
    // limit.
    QString log = findLatestFileBefore(logFolder, QStringLiteral("log"), limit);
    if (log.isEmpty())
        log = findLatestFile(logFolder, QStringLiteral("log"));
    if (log.isEmpty())
        return;
    systemInfo info;
    // The callback copies the folder path and does not hold the application, so it can run
    // whenever the reply comes. Any non-empty reply counts as delivery and empties the whole dump
    // folder, older dumps included.
    webCommon()->uploadDump(dump, log, info.toJson(), [dumpFolder](const QByteArray& body) {
        if (body.isEmpty()) {
            // Kept for the next start: the report did not arrive.
            qWarning() << "handleUploadDmpRep failed or no data received.";
            return;
        }
        qInfo() << "handleUploadDpRep Response data received:" << body;
        removeDirContents(dumpFolder);
    });
}

// Runs on aboutToQuit, while the services it calls still exist. The order matters: users' data is
// saved first, then workers, converter and device are stopped, and settings are written after
// those so that changes they make on the way out are kept.
void VgApplication::runQuitSequence()
{
    VgApplicationEdges* e = edges();
    if (e->quitDone)
        return;
    // Set before the work begins, so that a second call made during the sequence returns at once.
    e->quitDone = true;
    qInfo() << "quit: custom materials";
    materialCustomSave(materials()->customMaterialsPath());
    qInfo() << "quit: image worker";
    webCommon()->stopImageWorker();
    if (e->converter.state() != QProcess::NotRunning) {
        // The converter is killed without being asked to finish, and the quit waits for it for
        // three seconds at the longest.
        e->converter.kill();
        e->converter.waitForFinished(3000);
    }
    qInfo() << "quit: device";
    // No scan or connect thread outlives the event loop either.
    deviceManager()->shutDown();
    qInfo() << "quit: settings";
    SystemConfigFile::instance()->save(SystemConfigFile::defaultPath());
    qInfo() << "quit: camera records";
    camera()->saveLocalConfigs(camera()->getDefaultDeviceName());
    qInfo() << "quit: temporary files";
    removeDirContents(getAppDir() + QStringLiteral("/tmp/"));
    qInfo() << "quit: network";
    sharedHttpManager(this)->stop();
    qInfo() << "quit: sleep";
    enableSleep();
}

// Picks the file names out of the converter's mixed output; other lines are ignored. The prefix is
// nine characters long, so "svg_path: /tmp/a.svg" followed by a carriage return becomes
// "/tmp/a.svg".
QStringList VgApplication::svgPathsFromOutput(const QByteArray& output)
{
    QStringList paths;
    for (const QByteArray& rawLine : output.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith("svg_path:"))
            paths.append(QString::fromUtf8(line.mid(9).trimmed()));
    }
    return paths;
}

// Takes effect at the next open3DTo2DProgram; a program already running is left alone. An empty
// name turns the feature off.
void VgApplication::set3DTo2DProgram(const QString& program)
{
    edges()->converterProgram = program;
}

// Starts the converter and returns without waiting. Only one can run at a time, and a further call
// meanwhile does nothing. The results arrive in the finished handler set up by initEdges.
void VgApplication::open3DTo2DProgram()
{
    VgApplicationEdges* e = edges();
    if (e->converter.state() != QProcess::NotRunning)
        return;
    if (e->converterProgram.isEmpty()) {
        qInfo() << "no 3D-to-2D program is configured";
        return;
    }
    // Without a canvas the rectangle is empty, and the program is given 0 and 0 as its width and
    // height.
    const QRectF area = getCanvas() ? getCanvas()->getBackgroundRect() : QRectF();
    const int language = systemConfig()->language();
    // Merged so that a path line is found whichever of the two channels the program prints it to.
    e->converter.setProcessChannelMode(QProcess::MergedChannels);
    e->converter.setProgram(e->converterProgram);
    // The arguments are positional: a language flag, 1 for language indexes 1 and 2 and 0 for the
    // others, then width, height and the application folder. The sizes have at most six
    // significant digits, so 410.5 is passed as 410.5.
    e->converter.setArguments({language == 1 || language == 2 ? QStringLiteral("1") : QStringLiteral("0"),
                               QString::number(area.width(), 'g', 6), QString::number(area.height(), 'g', 6), getAppDir()});
    e->converter.start(QIODevice::ReadWrite);
}

// Lays out count cells the size of area in a near-square grid, filled row by row, and returns
// their centres. Five cells of 100 by 80 make 3 columns and 2 rows; with area at the origin the
// grid starts at (-100, -40), the first centre is (-50, 0) and the fifth (50, 80). For a count of
// zero or less the list is empty and grid is not written.
QList<QPointF> VgApplication::gridCentres(int count, const QRectF& area, QRectF* grid)
{
    QList<QPointF> centres;
    if (count <= 0)
        return centres;
    const int columns = int(std::ceil(std::sqrt(double(count))));
    // Integer division rounded up, so a partly filled last row still counts: (5 + 2) / 3 gives 2.
    const int rows = (count + columns - 1) / columns;
    QRectF cells(0, 0, area.width() * columns, area.height() * rows);
    // Centred on the work area, so the grid spreads evenly to all sides of it.
    cells.moveCenter(area.center());
    for (int i = 0; i < count; ++i)
        centres.append(QPointF(cells.left() + (i % columns) * area.width() + area.width() / 2,
                               cells.top() + (i / columns) * area.height() + area.height() / 2));
    if (grid)
        *grid = cells;
    return centres;
}

// Imports each file the converter named and, when more than one arrived as a group, spreads the
// groups over a grid so that they do not lie on top of each other. A single group stays where the
// import put it.
void VgApplication::importConvertedSvgs(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QList<VgShape*> groups;
    for (const QString& path : paths) {
        // Counted before the import, to tell afterwards whether it added anything.
        const int before = project()->getShapes().size();
        if (!import(path, true, 1))
            continue;
        const QList<VgShape*> shapes = project()->getShapes();
        // New shapes are expected at the end of the list. Without the size check, an import that
        // added nothing would pick up an older group that happens to be last.
        if (shapes.size() > before && qobject_cast<VgGroup*>(shapes.last()))
            groups.append(shapes.last());
    }
    VgCanvas* canvas = getCanvas();
    if (groups.size() > 1 && canvas) {
        QRectF grid;
        const QList<QPointF> centres = gridCentres(groups.size(), canvas->getBackgroundRect(), &grid);
        for (int i = 0; i < groups.size(); ++i) {
            // The distance from the group's present centre to its cell's centre: from (20, 30) to
            // (50, 0) the shift is (30, -30).
            const QPointF shift = centres.at(i) - groups.at(i)->boundingRect().center();
            groups.at(i)->transformTo(QTransform::fromTranslate(shift.x(), shift.y()));
        }
        // The part of the canvas the grid is fitted into, with margins of 25 at the left, right
        // and bottom and 50 at the top. A canvas of 850 by 650 leaves 800 by 575.
        const QRectF view(25, 50, canvas->width() - 50, canvas->height() - 50 - 25);
        canvas->setTransformWork(VgCanvas::rectFitToRect(grid, view));
    }
    layerModel()->itemReset();
}

// Posts the file's text as JSON with the user's access token; the outcome comes later through the
// callbacks. Only success is signalled to the application, while failures are just logged.
void VgApplication::uploadSVGData(const QString& path)
{
    // The path is appended without a slash of its own, so the base address has to end in one.
    QNetworkRequest request(QUrl(webCommon()->getBaseUrl() + QStringLiteral("app-api/member/image/save")));
    const QJsonObject userObject = QJsonDocument::fromJson(user()->userObjString().toUtf8()).object();
    request.setRawHeader("Authorization",
                         QStringLiteral("Bearer %1").arg(userObject.value(QStringLiteral("accessToken")).toString()).toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QFile file(path);
    // The request has only been prepared up to here, so an unreadable file means that nothing is
    // sent.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open SVG file";
        return;
    }
    const QString content = QString::fromUtf8(file.readAll());
    file.close();
    const QJsonObject body{{QStringLiteral("file"), QJsonObject{{QStringLiteral("fileName"), QStringLiteral("custom_filename.ico")},
                                                               {QStringLiteral("content"), content}}}};
    // The reply may come after the application object is gone; the guarded pointer is then null
    // and the signal is skipped.
    const QPointer<VgApplication> self(this);
    httpPostRequest(
        networkManager(), request, QJsonDocument(body).toJson(QJsonDocument::Compact),
        [self](const QString& reply) {
            const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
            if (!document.isObject()) {
                qDebug() << "Response is Empty or not a vaild json";
                return;
            }
            // Zero means success, so a reply without a code must not read as zero; the default of
            // -1 makes it an error.
            const int code = document.object().value(QStringLiteral("code")).toInt(-1);
            if (code != 0) {
                qDebug() << "Response is Error: " << code;
                return;
            }
            if (self)
                emit self->onSvgAddToMineSuccess();
        },
        [](const QString& error) { qDebug() << "Error::::::: " << error; }, true, "UTF-8");
}

// Gives the canvas the size of the current machine. With no configuration chosen the index is
// negative and the present area stays. The top left corner is kept and only the size changes.
void VgApplication::applyWorkAreaSize()
{
    VgCanvas* canvas = getCanvas();
    if (!canvas || deviceCtl()->currConfigIdx() < 0)
        return;
    // Through the canvas, which keeps the grid's origin corner where the machine has it.
    canvas->setBackgroundRect(QRectF(canvas->getBackgroundRect().topLeft(), deviceCtl()->size()));
}

// Connects once in the life of the process; later calls return at once. The device handlers ask
// for the canvas each time they run, whereas the laser handlers at the end are bound to the canvas
// of this first call.
void VgApplication::connectCanvasHooks(VgCanvas* canvas)
{
    static bool hooked = false;
    if (hooked)
        return;
    hooked = true;
    connect(deviceCtl(), &DeviceCtl::sizeChanged, this, [this] { applyWorkAreaSize(); });
    // Shared because connect stores a copy of the lambda: that copy and the local one called below
    // must see the same list, or the current device could be connected twice.
    auto watched = std::make_shared<QList<QPointer<Device>>>();
    const auto watchStatus = [this, watched] {
        Device* device = deviceCtl()->currDevice();
        // The list holds guarded pointers, which turn null when a device is deleted. A new device
        // that happens to get the same address is therefore not taken for one already watched.
        if (!device || watched->contains(device))
            return;
        watched->append(device);
        device->setSupCutJobSource([this] { return supCutJob(); });
        // Looks at the device that is current now, not at the one that sent the signal, so losing
        // a device the user has switched away from does not change the tool.
        connect(device, &Device::onStatusChanged, this, [this] {
            Device* current = deviceCtl()->currDevice();
            VgCanvas* now = getCanvas();
            // Moving the laser needs a connected machine, so the canvas leaves that tool when the
            // connection ends.
            if (current && now && current->status() == Device::DISCONNECT && now->state() == QLatin1String("LaserMove"))
                now->setState(QStringLiteral("Select"));
        });
    };
    connect(deviceCtl(), &DeviceCtl::currDeviceChanged, this, watchStatus);
    // A device may have been chosen before this point, and no change signal would come for it.
    watchStatus();
    // The engraver side: a click in the laser tool moves the head through the device controller,
    // and the marker follows the positions the controller relays.
    const QPointer<VgCanvas> first(canvas);
    vg::device::DeviceController* controller = deviceController();
    connect(canvas, &VgCanvas::laserMoved, this, [controller, first](const QPointF& point, bool needResetting) {
        if (!first)
            return;
        const vg::device::Coordinates at = controller->coordinates();
        // The marker is first put at the position the controller last knew, not at the clicked
        // point. It then moves as new coordinates come in, and so shows where the head is and not
        // where it was sent.
        first->setLaserPos(QPointF(double(at.x), double(at.y)));
        controller->movingCoordinates({QStringLiteral("X"), QStringLiteral("Y")}, {point.x(), point.y()}, needResetting);
    });
    // The canvas is the context object here, so Qt ends the connection when the canvas is
    // destroyed and the lambda is not run without it.
    connect(controller, &vg::device::DeviceController::coordinatesChanged, canvas,
            [first](const vg::device::Coordinates& at) { first->setLaserPos(QPointF(double(at.x), double(at.y))); });
}

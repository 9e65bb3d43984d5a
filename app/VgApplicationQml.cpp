// The user interface's side of the application object: the QML types and root-context
// properties, the main document, and the language of the interface.
#include "app/VgApplication.h"

#include "app/shell/AfterFirstFrame.h"
#include "app/shell/AutoSave.h"
#include "app/shell/FactoryMode.h"
#include "app/shell/FailureBox.h"
#include "app/shell/FramelessWindowHelper.h"
#include "app/shell/QmlDragDropDisabler.h"
#include "app/shell/ServiceRegistry.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/UiLanguage.h"
#include "app/shell/UpperToolbarModel.h"
#include "app/VgApplicationPrivate.h"
#include "app/shell/VgFontModel.h"
#include "app/shell/WindowAgent.h"
#include "autofill/AutoFill.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfig.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgImageShow.h"
#include "camera/CameraManager.h"
#include "camera/VGCameraCapture.h"
#include "camera/VGCaptureVideo.h"
#include "camera/VgCameraPosition.h"
#include "focus/LaserAutoFocus.h"
#include "focus/Q7ProFocusCalib.h"
#include "focus/UserQ7ProFocusCalib.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgEditNode.h"
#include "canvas/VgPreviewArray.h"
#include "canvas/VgPreviewOffset.h"
#include "canvas/VgSelect.h"
#include "canvas/VgSmartFill.h"
#include "canvas/VgTickMark.h"
#include "app/shell/RoundedBox.h"
#include "cloud/AnalyticsReporter.h"
#include "cloud/MaterialImageCache.h"
#include "cloud/MaterialImageCacheThread.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/controller/DeviceController.h"
#include "device/profiles/DeviceModel.h"
#include "device/profiles/DevicePowerModel.h"
#include "firmware/FirmwareQmlRegistrar.h"
#include "document/ShapeOperation.h"
#include "document/VgBackgroundGrid.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/VgText.h"
#include "document/WkProject.h"
#include "gcode/GcodeJobService.h"
#include "gcode/VgPreviewView.h"
#include "gcode/WkGCode.h"
#include "imageedit/EventForwarder.h"
#include "imageedit/ImageCropTool.h"
#include "imageedit/ImageEditTool.h"
#include "import/VgContours.h"
#include "import/VgContoursShow.h"
#include "net/HttpManager.h"
#include "net/SharedHttpManager.h"
#include "vg_av/MediaModuleLoader.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalBlocker>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace vgApplicationQml {

// Each instantiation is a plain function of the same signature, so its address fits
// TypeRow::registerAs. The type is registered as version 1.0 of its module, and T must be a
// QObject that can be built without arguments, because QML makes the instances itself.
template <class T>
void registerCreatable(const char* uri, const char* name)
{
    qmlRegisterType<T>(uri, 1, 0, name);
}

// Types QML receives from the application but never makes.
template <class T>
void registerUncreatable(const char* uri, const char* name)
{
    // The text is the error QML reports when a document tries to make an instance; the type's name
    // and enums stay usable in documents.
    qmlRegisterUncreatableType<T>(uri, 1, 0, name, QStringLiteral("handed out by the application"));
}

// One table line. The function pointer hides the C++ type, so unrelated classes can share one
// array and be registered by one loop.
struct TypeRow
{
    // Module name as the documents import it. The pointers refer to string literals, so a row owns
    // nothing and copies nothing.
    const char* uri;
    const char* name;
    // The choice between registerCreatable and registerUncreatable in the row decides whether
    // documents may make the type.
    void (*registerAs)(const char* uri, const char* name);
};

// The program's QML types in the order the documents expect them. The types of subsystems not
// built yet (camera, focus, firmware, the barcode kit) join this table as they land. The camera's
// video filter, ImageCapture, comes with the camera module when the cameras are first listed
// (camera/ModuleCameraBackend.h).
const TypeRow kTypes[] = {
    {"org.Vg.qml", "VgCanvas", &registerCreatable<VgCanvas>},
    {"org.Vg.qml", "VgImage", &registerCreatable<VgImage>},
    {"org.Vg.qml", "VgLayer", &registerCreatable<VgLayer>},
    {"org.Vg.qml", "VgLayerModel", &registerCreatable<VgLayerModel>},
    {"org.Vg.qml", "VgCameraConfigModel", &registerCreatable<VgCameraConfigModel>},
    {"org.Vg.qml", "VgCameraConfig", &registerCreatable<VgCameraConfig>},
    {"org.Vg.qml", "VgBackgroundGrid", &registerCreatable<VgBackgroundGrid>},
    {"org.Vg.qml", "Device", &registerCreatable<Device>},
    {"org.Vg.qml", "DeviceConfig", &registerCreatable<DeviceConfig>},
    {"org.Vg.qml", "VgTickMark", &registerCreatable<VgTickMark>},
    {"org.Vg.qml", "RoundedBox", &registerCreatable<RoundedBox>},
    {"org.Vg.qml", "VgPreviewView", &registerCreatable<VgPreviewView>},
    {"org.Vg.qml", "GcodeJobService", &registerUncreatable<GcodeJobService>},
    {"org.Vg.qml", "VgContoursShow", &registerCreatable<VgContoursShow>},
    {"org.Vg.qml", "VgContours", &registerCreatable<VgContours>},
    {"org.Vg.qml", "VgImageShow", &registerCreatable<VgImageShow>},
    {"org.Vg.qml", "VgCameraPosition", &registerUncreatable<VgCameraPosition>},
    {"org.Vg.qml", "CameraManager", &registerUncreatable<CameraManager>},
    {"org.Vg.qml", "VGCameraCapture", &registerCreatable<VGCameraCapture>},
    {"VGCaptureComponent", "VGCaptureVideo", &registerCreatable<VGCaptureVideo>},
    {"org.Vg.qml", "LaserAutoFocus", &registerCreatable<LaserAutoFocus>},
    {"org.Vg.qml", "Q7ProFocusCalib", &registerCreatable<Q7ProFocusCalib>},
    {"org.Vg.qml", "UserQ7ProFocusCalib", &registerCreatable<UserQ7ProFocusCalib>},
    {"org.Vg.qml", "SystemConfigCtl", &registerCreatable<SystemConfigCtl>},
    {"org.Vg.qml", "VgPreviewArray", &registerCreatable<VgPreviewArray>},
    {"org.Vg.qml", "VgPreviewOffset", &registerCreatable<VgPreviewOffset>},
    {"org.Vg.qml", "WebCommon", &registerCreatable<WebCommon>},
    {"org.Vg.qml", "ShapeOperation", &registerCreatable<ShapeOperation>},
    {"org.Vg.qml", "AutoSave", &registerCreatable<AutoSave>},
    {"org.Vg.qml", "VgSmartFill", &registerCreatable<VgSmartFill>},
    {"org.Vg.qml", "VgUser", &registerCreatable<VgUser>},
    {"org.Vg.qml", "DragDropDisabler", &registerCreatable<QmlDragDropDisabler>},
    {"org.Vg.qml", "EventForwarder", &registerCreatable<EventForwarder>},
    {"CppToolbar", "UpperToolbarModel", &registerCreatable<UpperToolbarModel>},
    {"org.Vg.qml", "ImageCropTool", &registerCreatable<ImageCropTool>},
    {"org.Vg.qml", "ImageEditTool", &registerCreatable<ImageEditTool>},
    {"org.Vg.qml", "AnalyticsReporter", &registerCreatable<AnalyticsReporter>},
    {"FramelessWindowHelper", "FramelessWindowHelper", &registerCreatable<FramelessWindowHelper>},
    // The canvas's own items beyond the table.
    {"org.Vg.qml", "VgSelect", &registerCreatable<VgSelect>},
    {"org.Vg.qml", "VgEditNode", &registerCreatable<VgEditNode>},
    // The current text the property bar and the in-place editor work on.
    {"org.Vg.qml", "VgText", &registerUncreatable<VgText>},
    {"org.Vg.qml", "AutoFill", &registerCreatable<AutoFill>},
};

// Has to run before the main document is loaded, since an import of a module nobody has registered
// fails the whole document.
void registerTypes()
{
    // Types are registered once a process, whatever number of engines it makes.
    static const bool once = [] {
        qmlRegisterType<WindowAgent>("QWindowKit", 1, 0, "WindowAgent");
        // Makes the type known to the meta-object system by name, which queued connections need in
        // order to copy an argument of this type.
        qRegisterMetaType<VgCameraConfig>();
        for (const TypeRow& row : kTypes)
            row.registerAs(row.uri, row.name);
        VgApplication::registerQmlEnums();
        // The value itself means nothing: the lambda runs as the initialiser of a static, so a
        // second call of registerTypes finds it initialised and skips the body.
        return true;
    }();
    Q_UNUSED(once)
}

QVariant none()
{
    return QVariant::fromValue<QObject*>(nullptr);
}

} // namespace vgApplicationQml

// Builds the engine and shows the interface. The order matters: failure handler, types, context
// properties and camera data all come before load(), because the documents use them while loading.
// The objects held in the private state, among them taskContext, camera, cameraManager,
// cloudServices and materialImageCache, must exist by now, as they are used without a check.
void VgApplication::initQmlEngine()
{
    using namespace vgApplicationQml;
    const QUrl mainUrl(QStringLiteral("qrc:/main.qml"));
    // The application is the parent, so the engine is deleted with it and needs no explicit
    // delete.
    d->engine = new QQmlApplicationEngine(this);
    // Neither the program's documents and pictures nor Qt's controls come in "+selector" variants;
    // the engine's file selector would look for them before every document and picture it loads.
    d->engine->setUrlInterceptor(nullptr);
    // Connected before load(), which emits objectCreated while it runs. The queued delivery puts
    // the handler off until the event loop runs, where exit() takes effect, and the connection
    // ends with taskContext. The URL is captured by value because the handler runs after this
    // method has returned.
    connect(
        d->engine, &QQmlApplicationEngine::objectCreated, d->taskContext,
        [mainUrl](QObject* object, const QUrl& url) {
            // A null object means the document could not be made. Comparing the URL keeps the
            // failure of some other document from ending the program.
            if (!object && url == mainUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    registerTypes();
    // Set before load() so that the first evaluation of each binding already finds these names; a
    // name not yet set would be a reference error.
    publishToQml(d->engine->rootContext());
    // The registrar is optional: without one in the service registry the firmware types are left
    // out and loading goes on.
    if (auto* registrar = findService<FirmwareQmlRegistrar>(serviceRegistry()))
        registrar->registerTypes(d->engine);
    // The calibration records and the camera position are in place before the documents first read
    // them.
    d->camera->loadLocalConfigs();
    d->cameraManager->bindCameraPosition(d->cameraPosition);
    // A qrc URL is loaded synchronously, so the root objects can be examined right after this
    // call. The list is empty after a failure, and value(0) then gives null instead of reading
    // past its end.
    d->engine->load(mainUrl);
    // What the first frame leaves out is made once it is shown.
    afterFirstFrame(qobject_cast<QQuickWindow*>(d->engine->rootObjects().value(0)), [this] {
        // Set before the signal, so that a handler reading windowShown() already gets true.
        d->windowShown = true;
        emit windowShownChanged();
    });
    if (d->engine->rootObjects().isEmpty()) {
        qCritical() << "== Load qml failed! ==";
        // exit() before exec() would be forgotten: the box and the exit wait for the event loop.
        QTimer::singleShot(0, [] {
            vg::util::showFailureBox(tr("Vektan exception"),
                                     tr("The user interface could not be loaded. Please reinstall the program."));
            QCoreApplication::exit(-110);
        });
    }
    // Reached after a failed load too, since the branch above only queues its box and exit.
    sharedHttpManager(this)->start();
}

// False until the first frame's callback in initQmlEngine; windowShownChanged announces the
// change.
bool VgApplication::windowShown() const
{
    return d->windowShown;
}

// The player's types are not in kTypes; they are loaded when this is called, and the caller gets
// the outcome.
bool VgApplication::loadMediaPlayer()
{
    return media::loadPlayerTypes();
}

// The property names are a contract with the documents: a renamed one still compiles here and
// fails only when QML looks it up. The context does not take ownership of the objects, so they
// must live as long as documents use them.
void VgApplication::publishToQml(QQmlContext* context)
{
    using vgApplicationQml::none;
    // Objects of subsystems not built yet are published as null until their issues hand them in.
    context->setContextProperty(QStringLiteral("systemConfigCtl"), d->systemConfig);
    context->setContextProperty(QStringLiteral("layerModel"), d->layerModel);
    context->setContextProperty(QStringLiteral("deviceCtl"), d->deviceCtl);
    context->setContextProperty(QStringLiteral("deviceModel"), d->deviceModel);
    context->setContextProperty(QStringLiteral("deviceManager"), d->deviceManager);
    context->setContextProperty(QStringLiteral("devicePowerModel"), d->devicePowerModel);
    // A plain value is copied into the context and has no change signal, so bindings see it as a
    // constant.
    context->setContextProperty(QStringLiteral("disable3DTo2D"), true);
    context->setContextProperty(QStringLiteral("disableTovrin"), false);
    context->setContextProperty(QStringLiteral("gcode"), d->gcode);
    context->setContextProperty(QStringLiteral("vgCamera"), d->camera);
    context->setContextProperty(QStringLiteral("vgApplication"), this);
    context->setContextProperty(QStringLiteral("fontModel"), d->fontModel);
    context->setContextProperty(QStringLiteral("cameraConfigModel"), d->cameraConfigModel);
    context->setContextProperty(QStringLiteral("firmwareConfigModel"), d->firmwareConfigModel);
    context->setContextProperty(QStringLiteral("webCommon"), d->webCommon);
    // The cloud services add their own properties to the same context, so their names must not
    // clash with the ones set here.
    d->cloudServices->registerQml(context);
    context->setContextProperty(QStringLiteral("shapeOperation"), d->shapeOperation);
    context->setContextProperty(QStringLiteral("autoSave"), d->autoSave);
    context->setContextProperty(QStringLiteral("user"), d->user);
    context->setContextProperty(QStringLiteral("deviceController"), d->deviceController);
    context->setContextProperty(QStringLiteral("cameraPosition"), d->cameraPosition);
    context->setContextProperty(QStringLiteral("openFactoryModel"), factoryMode);
    context->setContextProperty(QStringLiteral("cameraManager"), d->cameraManager);
    // Pins the cache to C++ ownership, so that QML's garbage collector never deletes an object
    // that materialImageCache provides.
    QQmlEngine::setObjectOwnership(d->materialImageCache->cache(), QQmlEngine::CppOwnership);
    context->setContextProperty(QStringLiteral("materialImageCache"), d->materialImageCache->cache());
    context->setContextProperty(QStringLiteral("testCheck"), false);
}

// Makes sure the settings hold a usable language index; it loads no translation, which is the work
// of changeLang. A stored 3 is kept. A stored -1 means none was chosen yet: if the system's locale
// gives 2, then 2 is stored, and if it gives -1, the second step stores 0.
void VgApplication::chooseLanguage(const QLocale& system)
{
    int index = d->systemConfig->language();
    if (index == -1) {
        index = vg::util::languageIndexFor(system);
        // Not a choice of the user: stored without a signal and without writing the settings.
        const QSignalBlocker quiet(d->systemConfig);
        d->systemConfig->setLanguage(index);
    }
    // Catches both a lookup that found no language and a stored value below -1, which the first
    // step passes by.
    if (index < 0) {
        const QSignalBlocker quiet(d->systemConfig);
        d->systemConfig->setLanguage(0);
    }
}

// Switches the running interface to another language. The name serves both as file name and as
// key: "de" would be looked for as ":/de.qm" and then turned into the index for the settings. The
// web client, the settings and the project must exist already; only the engine may still be
// missing.
void VgApplication::changeLang(const QString& lang)
{
    // The translations live in the core library's archive: naming them keeps them linked in.
    Q_INIT_RESOURCE(scorvane_translations);
    if (!d->translator)
        d->translator = new QTranslator(this);
    // Taken out before loading, because load() replaces the translator's contents and installing
    // it again while listed would enter it twice. On the first call there is nothing to remove and
    // this does nothing.
    removeTranslator(d->translator);
    if (!d->translator->load(QStringLiteral(":/") + lang + QStringLiteral(".qm"))) {
        // The change ends here, so the web client's language, the stored index and the signals are
        // left alone.
        qWarning() << "no translation for" << lang;
        return;
    }
    installTranslator(d->translator);
    if (!d->qtTranslator)
        d->qtTranslator = new QTranslator(this);
    removeTranslator(d->qtTranslator);
    // Tries the full locale first and then shorter names, for example qt_de_DE.qm and then
    // qt_de.qm. If none is found, the translator stays uninstalled and Qt's built-in English texts
    // appear, without a warning.
    if (d->qtTranslator->load(vg::util::localeOfLanguage(lang), QStringLiteral("qt"), QStringLiteral("_"),
                              QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        installTranslator(d->qtTranslator);
    // Evaluates the documents' translated bindings again, so it must follow both installations.
    // Before initQmlEngine there is no engine and nothing to refresh.
    if (d->engine)
        d->engine->retranslate();
    d->webCommon->setLanguage(lang);
    // A language without an index keeps its translation for this run, but the stored choice stays
    // as it was.
    if (const int index = vg::util::languageIndexOf(lang); index >= 0)
        d->systemConfig->setLanguage(index);
    // The settings store the index without a signal.
    emit transStringChanged();
    QMap<int, QString> names;
    // tr() gives a finished string in the language now installed, so the map is built anew on
    // every change and only after the translator is in.
    names.insert(1, tr("Basswood boards"));
    d->project->setMapName(names);
    // The material's name is shown in the language just chosen.
    emit materialStringChanged();
}

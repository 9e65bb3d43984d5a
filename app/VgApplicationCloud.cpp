/*
 * Builds the cloud services around the application's one WebCommon client and hands the same
 * objects to QML. The services do not keep a project of their own: they ask the application
 * through an adapter or a callback whenever they need it. That adapter must outlive the uploader,
 * which holds a bare pointer to it. Construction has to come before registerQml, which publishes
 * the finished objects.
 */
#include "app/VgApplicationCloud.h"

#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplication.h"
#include "cloud/CloudProjectSource.h"
#include "cloud/FeedbackReporter.h"
#include "cloud/ImageDataManager.h"
#include "cloud/VgCloudUploader.h"
#include "cloud/VgUserService.h"
#include "cloud/WebCommon.h"
#include "document/VgShape.h"
#include "gcode/VgGCodeGenerator.h"

#include <QDebug>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>

namespace vgApplicationCloud {

// Looks up the project and canvas on each call, so the uploader follows a change of project
// without being told.
class ApplicationProjectSource : public CloudProjectSource
{
public:
    explicit ApplicationProjectSource(VgApplication* app) : app(app) {}

    WkProject* currentProject() const override { return app->project(); }
    bool canGenerateGCode() const override { return app->project() && app->getCanvas(); }
    // Returns the running generator as a handle, or null when generation could not start. Either
    // way deliver has been moved from.
    QObject* startGCode(QObject* parent, std::function<void(const GcodeProgram&)> deliver) override
    {
        auto* generator = new VgGCodeGenerator(app->jobService(), parent);
        if (generator->generateGCodeAsync(app->project(), app->getCanvas(), app->getPathPlanning(),
                                          std::move(deliver)))
            return generator;
        // Deleted at once, or the refused generator would linger as a child of parent.
        delete generator;
        return nullptr;
    }

private:
    VgApplication* app;
};

} // namespace vgApplicationCloud

VgApplicationCloudServices::VgApplicationCloudServices(VgApplication* app)
    : source(std::make_unique<vgApplicationCloud::ApplicationProjectSource>(app))
{
    WebCommon* webCommon = app->webCommon();
    imageLibrary = new ImageDataManager(app);
    imageLibrary->setWebCommon(webCommon);
    webCommon->setImageLibrary(imageLibrary);

    userService = new VgUserService;
    userService->setWebCommon(webCommon);
    userService->setProjectProvider([app] { return app->project(); });
    // The library's drawing shows shapes as the SVG export writes them.
    userService->setShapePainter([app](VgShape* shape, QPainter& painter) { app->saveSvg(shape, painter); });

    uploader = new VgCloudUploader(app);
    uploader->setWebCommon(webCommon);
    uploader->setProjectSource(source.get());
}

VgApplicationCloudServices::~VgApplicationCloudServices()
{
    // The source is a member and so is destroyed after this body, when the uploader pointing at it
    // is already gone.
    delete uploader;
    delete userService;
    delete imageLibrary;
}

void VgApplicationCloudServices::registerQml(QQmlContext* context)
{
    qmlRegisterType<FeedbackReporter>("org.Vg.qml", 1, 0, "FeedbackReporter");
    qmlRegisterType<VgUserService>("org.Vg.qml", 1, 0, "VgUserService");
    qmlRegisterType<ImageDataManager>("org.Vg.qml", 1, 0, "ImageDataManager");
    // A context property does not take ownership, so these objects stay the destructor's to
    // delete.
    context->setContextProperty(QStringLiteral("userService"), userService);
    context->setContextProperty(QStringLiteral("imageDataManager"), imageLibrary);
    context->setContextProperty(QStringLiteral("cloudUploader"), uploader);
}

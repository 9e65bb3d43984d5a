#include "app/shell/FactoryMode.h"
#include "app/shell/FontconfigWarmUp.h"
#include "app/shell/Logger.h"
#include "app/shell/ProgramConfig.h"
#include "app/shell/QBreakpadHandler.h"
#include "app/shell/ServiceRegistry.h"
#include "app/shell/StartupArguments.h"
#include "app/shell/StartupFrames.h"
#include "app/VgApplication.h"
#include "cloud/WebCommon.h"
#include "device/DeviceManager.h"
#include "document/WkProject.h"
#include "source/logger/Logger.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QFont>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <opencv2/core/utils/logger.hpp>
#include <optional>
#include <utility>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Software OpenGL (llvmpipe, as on a virtual display) compiles a drawing state for every kind
    // of texture it samples, and one whose sides are powers of two is a kind of its own. The atlas
    // of small pictures gets sides that are not, as the canvas's layers never are, so that the
    // icons and the canvas share one state on the first frame. Set before any thread starts.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "2040");
        qputenv("QSG_ATLAS_HEIGHT", "1020");
    }
    const FontconfigWarmUp fonts;
    const vg::util::SwitchMap switches = vg::util::initProgramConfig(argc, argv);
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);

    // The application name is not set yet: this is the application data directory spelt out.
    const QString logFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Scorvane/Logs");
    Logger programLog;
    programLog.init(true, logFolder);
    qInfo("\n\n========== app start ==========");

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
    const QFont font(QStringLiteral("Microsoft YaHei, Helvetica, Tahoma, Arial, PingFang SC, Hiragino Sans GB, Heiti SC, "
                                    "STXihei, SimHei, WenQuanYi Micro Hei"),
                     9);
    QGuiApplication::setFont(font);

    VgApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // The vision libraries read their configuration from the settings folder, never the working directory.
    logger::initialize((app.getAppDir() + QStringLiteral("/conf/")).toStdString(), (app.getAppDir() + QLatin1Char('/')).toStdString());
    registerService(serviceRegistry(), &app);

    QCommandLineParser parser;
    vg::util::declareOptions(parser);
    parser.process(app);

    app.checkSingleInstance();

    const vg::util::LaunchRequest launch = vg::util::launchRequest(parser);
    QString target;
    // The address and name of a file a link names, downloaded once the window is shown.
    std::optional<std::pair<QString, QString>> download;
    if (!launch.openFile.isEmpty()) {
        qWarning() << "file:" << launch.openFile;
        target = vg::util::fileUrlText(launch.openFile);
        if (app.isAnotherInstanceRunning()) {
            app.sendToRunningInstance(target);
            return 0;
        }
    } else if (!launch.schemeUrl.isEmpty()) {
        // The running instance is handed the file; this one shows its window before it downloads.
        const bool handingOver = app.isAnotherInstanceRunning();
        const vg::util::UrlSchemeRequest request = vg::util::decodeUrlScheme(
            launch.schemeUrl, [&app, &download, handingOver](const QString& url, const QString& name) {
                if (handingOver)
                    return app.webCommon()->makeIt(url, name);
                download = {url, name};
                return QString();
            });
        if (handingOver) {
            app.sendToRunningInstance(QString::fromUtf8(QJsonDocument(request.message).toJson(QJsonDocument::Compact)));
            return 0;
        }
        app.project()->setProjectId(request.message.value(QStringLiteral("projectId")).toString());
    }

    if (parser.isSet(QStringLiteral("gc"))) {
        qInfo("======= app load with factory model =======");
        factoryMode = true;
    }
    if (app.isAnotherInstanceRunning()) {
        qWarning("The program is already running!");
        return 0;
    }

    QBreakpadHandler::instance()->setDumpPath(app.getAppDir() + QStringLiteral("/CrashDumps"));
    app.initQmlEngine();
    auto* window = qobject_cast<QQuickWindow*>(app.engine()->rootObjects().value(0));
    if (window)
        logStartupFrames(window, app.engine(), sinceStart);

    const auto open = [&app](const QString& file) {
        if (file.isEmpty())
            return;
        if (file.endsWith(QLatin1String("vnx")))
            emit app.pathChanged(file);
        else
            app.importUrl(file);
    };
    open(target);
    for (const QString& path : launch.imports)
        app.import(path, false, 0);

    // The scans, the libraries and the cloud's answers come in once the window is shown (it turns
    // shown once only).
    const auto startBackground = [&app] {
        app.startBackgroundWork();
        app.deviceManager()->initUsbWatcher();
        app.connectStartEngraver();
    };
    if (app.windowShown())
        startBackground();
    else
        QObject::connect(&app, &VgApplication::windowShownChanged, &app, startBackground);
    if (download) {
        // The window shows the download's progress; from the event loop, as the download waits in it.
        const auto fetch = [&app, open, file = *download] { open(app.webCommon()->makeIt(file.first, file.second)); };
        if (app.windowShown())
            QTimer::singleShot(0, &app, fetch);
        else
            QObject::connect(&app, &VgApplication::windowShownChanged, &app, fetch, Qt::QueuedConnection);
    }

    qInfo("event loop start");
    const int result = app.exec();
    logger::terminate();
    Q_UNUSED(switches)
    return result;
}

// The window's account features in Qt Quick Test tables, clicked on the main window the program
// loads, against loopback fakes: the cloud services with one account and its login page, the
// background-removal service, and a stand-in browser that follows the login page back into the
// program. The material picture cache holds one picture before the window opens. Any QML warning
// of the run fails it.
#include "app/VgApplication.h"
#include "cloud/CloudAddresses.h"
#include "cloud/MaterialImageCache.h"
#include "cloud/VgUserService.h"
#include "cloud/WebCommon.h"
#include "document/WkProject.h"
#include "source/configuration/Configuration.h"
#include "source/logger/Logger.h"
#include "source/modelInference/BackgroundRemoval.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"
#include "tests/app/account/AccountBrowser.h"
#include "tests/app/account/CloudProbe.h"
#include "tests/fakes/FakeCloudServer.h"
#include "tests/fakes/FakeRmbgService.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <memory>

namespace accountQuickTest {

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup(AccountBrowser& browser, CloudProbe& probe) : browser(browser), probe(probe) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        auto* app = static_cast<VgApplication*>(QCoreApplication::instance());
        QQmlContext* published = app->engine()->rootContext();
        QQmlContext* context = engine->rootContext();
        for (const char* name : {"vgApplication", "systemConfigCtl", "user", "webCommon", "cloudUploader",
                                 "materialImageCache", "deviceCtl"})
            context->setContextProperty(QLatin1String(name), published->contextProperty(QLatin1String(name)));
        context->setContextProperty(QStringLiteral("mainWindow"), app->engine()->rootObjects().value(0));
        context->setContextProperty(QStringLiteral("designProject"), app->project());
        context->setContextProperty(QStringLiteral("browser"), &browser);
        context->setContextProperty(QStringLiteral("cloud"), &probe);
        context->setContextProperty(QStringLiteral("fixtureDir"), QStringLiteral(SCORVANE_QUICK_FIXTURE_DIR));
    }

private:
    AccountBrowser& browser;
    CloudProbe& probe;
};

QByteArray png(const QImage& picture)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QImageWriter(&file, "png").write(picture);
    return file.data();
}

// The cloud services on the fake, the account site's pages too, and the browser for web pages.
void pointAtFakes(VgApplication& app, fakes::FakeCloudServer& cloud, AccountBrowser& browser)
{
    CloudAddresses addresses = app.webCommon()->addresses();
    addresses.apiBase = cloud.baseUrl();
    addresses.forgotPasswordPage = cloud.baseUrl() + QStringLiteral("forgot-password");
    addresses.registerPage = cloud.baseUrl() + QStringLiteral("sign-up");
    app.webCommon()->setAddresses(addresses);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    // The drawing cleaner lies beside the program, not beside the test.
    app.userService()->setCleanerPath(QStringLiteral(SCORVANE_BINARY_DIR "/svgcleaner-cli"));
}

// The removal service is the fake, trusted through its own authority; its answer is a mask.
bool pointAtRemovalFake(VgApplication& app, fakes::FakeRmbgService& removal)
{
    const QString conf = app.getAppDir() + QStringLiteral("/conf/");
    logger::initialize(conf.toStdString(), (app.getAppDir() + QLatin1Char('/')).toStdString());
    auto config = std::make_shared<Configuration>();
    config->configModelInference.networkDomainName = removal.host();
    if (Configuration::serializeToFile(config, logger::configurationFile()) != 0)
        return false;
    const std::string authority = (conf + QStringLiteral("removal-authority.pem")).toStdString();
    if (!removal.writeAuthority(authority))
        return false;
    modelInference::setCaCertificateFile(authority);
    QImage mask(8, 8, QImage::Format_Grayscale8);
    mask.fill(255);
    const QByteArray maskPng = png(mask);
    removal.reply(200, std::string(maskPng.constData(), maskPng.size()));
    return true;
}

// Slate ("石板") in the library, its picture already in the material picture cache.
bool cacheSlatePicture(VgApplication& app, fakes::FakeCloudServer& cloud)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    cloud.answer("/material/slate.png", fakes::rawReply(png(picture)));
    const QJsonObject slate{{"id", "s1"}, {"nameCode", 9}, {"nameCn", "石板"}, {"nameEn", "Slate"}, {"thickness", "5"},
                            {"thumbnail", cloud.baseUrl() + "material/slate.png"}, {"md5", "m1"}};
    const QJsonArray library{QJsonObject{{"id", 2}, {"nameCn", "石头"}, {"nameEn", "Stone"}, {"materials", QJsonArray{slate}}}};
    app.setMaterialsDatabase({{"data", library}});
    MaterialImageCache* cache = app.materialImageCache();
    QMetaObject::invokeMethod(cache, "initMaterialImageCache", Qt::QueuedConnection, Q_ARG(QJsonArray, library));
    return QTest::qWaitFor([cache] { return !cache->getLocalImagePath(QStringLiteral("石板")).isEmpty(); }, 20000);
}

} // namespace accountQuickTest

int main(int argc, char** argv)
{
    return runUnderApp(argc, argv, [argc, argv](VgApplication& app) {
        qmlWarnings::install();
        fakes::FakeCloudServer cloud;
        fakes::FakeRmbgService removal;
        if (!cloud.start()) {
            std::fprintf(stderr, "The fake cloud did not start\n");
            return 1;
        }
        // The handover of a login comes in over the program's own single-instance socket.
        app.checkSingleInstance();
        AccountBrowser browser(cloud.loginPageUrl(), app.serverName());
        CloudProbe probe(cloud, removal);
        probe.reset();
        accountQuickTest::pointAtFakes(app, cloud, browser);
        if (!accountQuickTest::pointAtRemovalFake(app, removal) || !accountQuickTest::cacheSlatePicture(app, cloud)) {
            std::fprintf(stderr, "The removal fake or the material picture cache could not be set up\n");
            return 1;
        }
        app.initQmlEngine();
        if (app.engine()->rootObjects().isEmpty())
            return 1;
        accountQuickTest::Setup setup(browser, probe);
        const int failed = quick_test_main_with_setup(argc, argv, "account", SCORVANE_ACCOUNT_QUICK_TEST_DIR, &setup);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        logger::terminate();
        if (!qmlWarnings::collected().isEmpty()) {
            std::fprintf(stderr, "QML warnings:\n%s\n", qPrintable(qmlWarnings::collected().join(QLatin1Char('\n'))));
            return failed ? failed : 1;
        }
        return failed;
    });
}

#include "AccountQuickTest.moc"

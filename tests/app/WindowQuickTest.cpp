// The window's documents in Qt Quick Test tables, each made in the test's own window over the
// application's real objects and models, as the main window publishes them. The image library
// comes from a loopback fake cloud before the tests, which also holds an account's own images.
// Any QML warning of the run fails it.
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "cloud/CloudAddresses.h"
#include "cloud/ImageDataManager.h"
#include "cloud/WebCommon.h"
#include "document/WkProject.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"
#include "tests/fakes/FakeCloudServer.h"
#include "tests/media/MediaFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTest>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <memory>

namespace windowQuickTest {

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        auto* app = static_cast<VgApplication*>(QCoreApplication::instance());
        QQmlContext* published = app->engine()->rootContext();
        QQmlContext* context = engine->rootContext();
        for (const char* name : {"vgApplication", "layerModel", "systemConfigCtl", "autoSave", "gcode", "user",
                                 "webCommon", "imageDataManager", "disableTovrin", "fontModel", "shapeOperation"})
            context->setContextProperty(QLatin1String(name), published->contextProperty(QLatin1String(name)));
        context->setContextProperty(QStringLiteral("designCanvas"), app->getCanvas());
        context->setContextProperty(QStringLiteral("designProject"), app->project());
        context->setContextProperty(QStringLiteral("fixtureDir"), QStringLiteral(SCORVANE_QUICK_TEST_DIR));
        context->setContextProperty(QStringLiteral("guideClip"), mediatest::shortAvMp4());
    }
};

QByteArray squareDrawing()
{
    QFile square(QStringLiteral(SCORVANE_QUICK_TEST_DIR "/square.svg"));
    return square.open(QIODevice::ReadOnly) ? square.readAll() : QByteArray();
}

// Any account's own images: Star (id "21") and Moon ("22"), both the square. A delete takes the
// image out of the lists served after it.
void serveMyImages(fakes::FakeCloudServer& cloud)
{
    struct Account
    {
        QMutex mutex;
        QJsonArray images;
    };
    auto account = std::make_shared<Account>();
    for (const QString& name : {QStringLiteral("Star"), QStringLiteral("Moon")}) {
        const QString file = QStringLiteral("mine/%1.svg").arg(name);
        cloud.answer("/" + file.toUtf8(), fakes::rawReply(squareDrawing()));
        account->images.append(QJsonObject{{"id", QString::number(21 + account->images.size())},
                                           {"imageName", name},
                                           {"imageUrl", cloud.baseUrl() + file},
                                           {"createTime", "2026-04-01 10:00:00"}});
    }
    cloud.http().route("/pc-api/imageUsers/pageList", [account](const fakes::HttpRequest&) {
        QMutexLocker lock(&account->mutex);
        return fakes::cloudReply(1, account->images);
    });
    cloud.http().route("/pc-api/imageUsers/delById", [account](const fakes::HttpRequest& request) {
        const QJsonValue id = QJsonDocument::fromJson(request.body).object().value("id");
        QMutexLocker lock(&account->mutex);
        for (int i = 0; i < account->images.size(); ++i) {
            if (account->images.at(i).toObject().value("id") == id) {
                account->images.removeAt(i);
                return fakes::cloudReply(1);
            }
        }
        return fakes::cloudReply(0, QJsonValue(), QStringLiteral("no such image"));
    });
}

// Three drawings: a square, a cat and a rose, the square collected most, the rose newest.
bool downloadLibrary(VgApplication& app, fakes::FakeCloudServer& cloud)
{
    if (!cloud.start())
        return false;
    const QByteArray drawing = squareDrawing();
    if (drawing.isEmpty())
        return false;
    QJsonArray images;
    const struct
    {
        int id;
        const char* name;
        const char* category;
        int collected;
        const char* created;
    } library[] = {{11, "Square", "Basic shape", 30, "2026-01-02 10:00:00"},
                   {12, "Cat", "Animal", 20, "2026-02-02 10:00:00"},
                   {13, "Rose", "Plant", 10, "2026-03-02 10:00:00"}};
    for (const auto& entry : library) {
        const QString file = QStringLiteral("svg/%1.svg").arg(entry.id);
        cloud.answer("/" + file.toUtf8(), fakes::rawReply(drawing));
        images.append(QJsonObject{{"id", entry.id}, {"md5", QString::number(entry.id)}, {"imageName", entry.name},
                                  {"category", entry.category}, {"collectCount", entry.collected},
                                  {"createTime", entry.created}, {"imageUrl", cloud.baseUrl() + file}});
    }
    cloud.answer("/pc-api/images/pageList", fakes::jsonReply({{"code", 1}, {"data", images}}));

    // The start-up download against the built-in address ends first; then one from the fake.
    WebCommon* client = app.webCommon();
    if (!QTest::qWaitFor([client] { return !client->isImageWorkerRunning(); }, 20000))
        return false;
    CloudAddresses addresses = client->addresses();
    addresses.apiBase = cloud.baseUrl();
    client->setAddresses(addresses);
    client->initImagesDatabase();
    return QTest::qWaitFor([&app] { return app.imageDataManager()->getTotalCount() == 3; }, 20000);
}

} // namespace windowQuickTest

int main(int argc, char** argv)
{
    return runUnderApp(argc, argv, [argc, argv](VgApplication& app) {
        qmlWarnings::install();
        // The main window publishes the objects and hands over the canvas the documents work on.
        app.initQmlEngine();
        if (app.engine()->rootObjects().isEmpty())
            return 1;
        fakes::FakeCloudServer cloud;
        if (!windowQuickTest::downloadLibrary(app, cloud)) {
            std::fprintf(stderr, "The image library did not come from the fake cloud\n");
            return 1;
        }
        windowQuickTest::serveMyImages(cloud);
        windowQuickTest::Setup setup;
        const int failed = quick_test_main_with_setup(argc, argv, "window", SCORVANE_QUICK_TEST_DIR, &setup);
        if (!qmlWarnings::collected().isEmpty()) {
            std::fprintf(stderr, "QML warnings:\n%s\n", qPrintable(qmlWarnings::collected().join(QLatin1Char('\n'))));
            return failed ? failed : 1;
        }
        return failed;
    });
}

#include "WindowQuickTest.moc"

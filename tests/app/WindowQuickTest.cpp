// The window's documents in Qt Quick Test tables, each made in the test's own window over the
// application's real objects and models, as the main window publishes them. Any QML warning of
// the run fails it.
#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "document/WkProject.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"
#include "tests/media/MediaFiles.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QtQuickTest/quicktest.h>

#include <cstdio>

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
                                 "webCommon", "imageDataManager", "disableTovrin", "fontModel"})
            context->setContextProperty(QLatin1String(name), published->contextProperty(QLatin1String(name)));
        context->setContextProperty(QStringLiteral("designCanvas"), app->getCanvas());
        context->setContextProperty(QStringLiteral("designProject"), app->project());
        context->setContextProperty(QStringLiteral("fixtureDir"), QStringLiteral(SCORVANE_QUICK_TEST_DIR));
        context->setContextProperty(QStringLiteral("guideClip"), mediatest::shortAvMp4());
    }
};

} // namespace windowQuickTest

int main(int argc, char** argv)
{
    return runUnderApp(argc, argv, [argc, argv](VgApplication& app) {
        qmlWarnings::install();
        // The main window publishes the objects and hands over the canvas the documents work on.
        app.initQmlEngine();
        if (app.engine()->rootObjects().isEmpty())
            return 1;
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

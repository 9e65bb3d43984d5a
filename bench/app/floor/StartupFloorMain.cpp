// The floor that the program's start-up is measured against (StartupBench.cpp): a bare Qt Quick
// Controls 2 window, started as the program starts its own, reporting its first frame in the
// program's words. Nothing in it incubates, so its first frame is also its whole window.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/StartupFloor.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bool reported = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&sinceStart, &reported] {
        if (reported)
            return;
        reported = true;
        const long long ms = sinceStart.elapsed();
        std::printf("main window shown %lld ms after start\nmain window complete %lld ms after start\n", ms, ms);
        std::fflush(stdout);
    });
    return app.exec();
}

/*
 * Sets up an isolated environment, creates the application in it and hands control to a callback.
 * The calls nest: runMainWindowTests passes its window loading to runAppTests, which runs
 * GoogleTest inside runUnderApp. The environment must be complete before the application is
 * constructed, since whatever reads it during start-up would otherwise meet the user's own
 * folders.
 */
#include "tests/AppTestRun.h"

#include "app/VgApplication.h"
#include "tests/QmlWarnings.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

int runUnderApp(int argc, char** argv, const std::function<int(VgApplication&)>& run)
{
    // A platform chosen by the caller wins, so the tests can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, hence destroyed after it: the folder outlives everything
    // that may still write there on shutdown.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    // A runtime folder of this process's own: its single-instance socket meets no other test's.
    const QString runtime = home.path() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    // The program listens for engravers on every interface unless pinned; so do programs it starts.
    qputenv("SCORVANE_DISCOVERY_LISTEN_ADDRESS", "127.0.0.1");
    // Has to precede the first window, as the backend cannot be changed later.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    VgApplication app(argc, argv);
    return run(app);
}

int runAppTests(int argc, char** argv, const std::function<int(VgApplication&)>& beforeTests)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so the application does not see
    // them.
    return runUnderApp(argc, argv, [&beforeTests](VgApplication& app) {
        if (beforeTests) {
            if (const int refused = beforeTests(app))
                return refused;
        }
        return RUN_ALL_TESTS();
    });
}

int runMainWindowTests(int argc, char** argv)
{
    return runAppTests(argc, argv, [](VgApplication& app) {
        // Installed before the engine loads, so that warnings from loading are collected too.
        qmlWarnings::install();
        // Listing the tests needs no window.
        if (::testing::GTEST_FLAG(list_tests))
            return 0;
        app.initQmlEngine();
        return app.engine()->rootObjects().isEmpty() ? 1 : 0;
    });
}

QQuickWindow* activeMainWindow()
{
    // The cast is unchecked: call this only while runUnderApp's application exists.
    auto* app = static_cast<VgApplication*>(QCoreApplication::instance());
    // value(0) gives null for an empty list, and qobject_cast passes null on.
    auto* window = qobject_cast<QQuickWindow*>(app->engine()->rootObjects().value(0));
    if (!window)
        return nullptr;
    window->resize(1280, 800);
    window->requestActivate();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

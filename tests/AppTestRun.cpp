#include "tests/AppTestRun.h"

#include "app/VgApplication.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int runUnderApp(int argc, char** argv, const std::function<int(VgApplication&)>& run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    // A runtime folder of this process's own: its single-instance socket meets no other test's.
    const QString runtime = home.path() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    VgApplication app(argc, argv);
    return run(app);
}

int runAppTests(int argc, char** argv, const std::function<int(VgApplication&)>& beforeTests)
{
    ::testing::InitGoogleTest(&argc, argv);
    return runUnderApp(argc, argv, [&beforeTests](VgApplication& app) {
        if (beforeTests) {
            if (const int refused = beforeTests(app))
                return refused;
        }
        return RUN_ALL_TESTS();
    });
}

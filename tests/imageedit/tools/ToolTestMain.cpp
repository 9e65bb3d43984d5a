// Runs the picture tools' QtTest classes on the offscreen platform with the software scene
// graph: all of them, or the one named by the first argument.
#include "ToolTestSuites.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const std::vector<std::pair<QString, std::function<std::unique_ptr<QObject>()>>> suites{
        {QStringLiteral("ImageEditToolTest"), makeImageEditToolTest},
        {QStringLiteral("ImageCropToolTest"), makeImageCropToolTest},
        {QStringLiteral("EventForwarderTest"), makeEventForwarderTest},
    };
    QStringList arguments = app.arguments();
    QString only;
    if (arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1Char('-')))
        only = arguments.takeAt(1);
    int failures = 0;
    bool ran = false;
    for (const auto& suite : suites) {
        if (!only.isEmpty() && suite.first != only)
            continue;
        ran = true;
        const std::unique_ptr<QObject> test = suite.second();
        failures += QTest::qExec(test.get(), arguments);
    }
    return ran ? failures : 1;
}

// Shared entry of the test programs: a GUI application on the offscreen platform,
// so that painting, fonts and Qt Quick work without a display.
#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

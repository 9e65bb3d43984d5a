// Shared entry of the test programs: a GUI application on the offscreen platform,
// so that painting, fonts and Qt Quick work without a display.
#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The program and the application objects that tests make hear engravers on loopback only.
    qputenv("SCORVANE_DISCOVERY_LISTEN_ADDRESS", "127.0.0.1");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

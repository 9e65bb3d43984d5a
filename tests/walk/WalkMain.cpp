// The walks' own X server, the only display their programs and screen reading use.
#include "VirtualDisplay.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // A screen with room for the window at its full size.
    VirtualDisplay display(1600, 1200);
    if (display.name().isEmpty())
        return 1;
    qputenv("DISPLAY", display.name());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No desktop session: nothing may start a bus for one on this display.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/scorvane-walk-bus");
    // The program hears engravers on loopback only.
    qputenv("SCORVANE_DISCOVERY_LISTEN_ADDRESS", "127.0.0.1");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once
// The entry of the test programs that run under the program's own application object: the
// offscreen platform, the software scene graph, and a temporary home whose settings, data and
// socket folder no test shares with the user or with another test program.
#include <functional>

class QQuickWindow;
class VgApplication;

// Runs the tests. beforeTests (optional) prepares the application once it exists; a non-zero
// answer ends the run with that code.
int runAppTests(int argc, char** argv, const std::function<int(VgApplication&)>& beforeTests = {});
// Runs the tests of a program that drives the main window: it is loaded first, and every QML
// warning is collected (tests/QmlWarnings.h) for the tests to fail on.
int runMainWindowTests(int argc, char** argv);
// That main window at 1280 x 800, a common laptop screen above its smallest size (the offscreen
// screen itself is smaller), once it is active; none when it is not there or never activates.
QQuickWindow* activeMainWindow();
// The same home and platform for a program whose tests are not GoogleTest's: run gets the
// application and answers the exit code.
int runUnderApp(int argc, char** argv, const std::function<int(VgApplication&)>& run);

#pragma once
// The start-up times the user waits through, in the log: the window's first frame ("main window
// shown") and the first frame drawn with nothing that the window creates asynchronously still
// incubating ("main window complete"), each in milliseconds since `sinceStart` began.
#include <QElapsedTimer>

class QQmlEngine;
class QQuickWindow;

void logStartupFrames(QQuickWindow* window, QQmlEngine* engine, QElapsedTimer sinceStart);

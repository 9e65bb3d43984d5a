#pragma once
// Start-up work that the window's first picture does not need waits until that picture is shown,
// so the window appears sooner and the work runs a moment later.
#include <functional>

class QQuickWindow;

// Runs `work` once on the GUI thread, on the turn of the event loop after the window's first frame
// was swapped; at the latest `latestMs` from now (a window that is never exposed draws no frame);
// without a window on the next turn of the event loop.
void afterFirstFrame(QQuickWindow* window, std::function<void()> work, int latestMs = 2000);

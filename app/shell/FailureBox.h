#pragma once
// A plain modal message window for failures that happen before or without the QML window: the
// title, the text and an OK button, drawn by the window itself.
#include <QString>

namespace vg::util {

// Returns when the user closes the box (a click on OK, Enter or Escape, or the window's close).
// On the offscreen platform there is no one to answer: the text goes to the log and it returns.
void showFailureBox(const QString& title, const QString& text);

} // namespace vg::util

#pragma once
// The description of a result code that a networked engraver's own focusing returns.
#include <QString>

namespace vg::focus {

// The engraver's text for the code, translated, else "Unknown error code: <code>".
QString mcuErrorText(int code);

} // namespace vg::focus

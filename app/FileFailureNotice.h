#pragma once
#include <QString>

namespace vgapp {

// What the user is told about a file that was to be opened or imported and gave nothing: that it
// is missing, or that it cannot be read.
QString fileFailureNotice(const QString& path);

} // namespace vgapp

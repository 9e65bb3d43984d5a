#pragma once
// The program's modules (the media player, the cameras), loaded on first use: by the path they
// were built at, or by name from the library search path (a build tree moved elsewhere, or an
// installation). Never unloaded: what they made runs their code.
// The vision libraries, built without Qt, load theirs through source/tools/ModuleEntry.h, which
// logs to their own logger.
#include <QLibrary>
#include <QString>

namespace vg::util {

// The module's entry; null, with one warning naming what the module is for, when the module cannot
// be loaded or has no such entry.
QFunctionPointer moduleEntry(const QString& builtPath, const QString& fileName, const char* entry, const char* what);

} // namespace vg::util

#pragma once
// The vision libraries' modules (the file codecs, the HTTPS client), loaded on first use: by the
// path they were built at, or by name from the library search path (a build tree moved elsewhere,
// or an installation). Never unloaded.
#include <string>

namespace codecs {

// The module's entry; null, logged once with what the module is for, when the module cannot be
// loaded or has no such entry.
void* moduleEntry(const char* builtPath, const char* fileName, const char* entry, const std::string& what);

} // namespace codecs

#pragma once
// The vision libraries' log: a file category "logIns" and a console category "printIns".
#include <string>

#if defined(VXLOG_BUILD)
#define VXLOG_EXPORT __attribute__((visibility("default")))
#else
#define VXLOG_EXPORT
#endif

namespace logger {

VXLOG_EXPORT int initialize(const std::string& configDir, const std::string& logDir);
VXLOG_EXPORT int terminate();

} // namespace logger

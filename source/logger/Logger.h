#pragma once
// The vision libraries' log: a file category "logIns" writing "logAutoFocusing.log" and a console
// category "printIns". Status codes are written with their names (StatusCode.h).
#include "vxlog_export.h"

#include <log4cpp/CategoryStream.hh>

#include <string>

namespace logger {

// Attaches the appenders and sets the threshold named by "configLogger"/"logPriority" of
// <configDir>/configComputerVision.json (WARN when none); an empty directory stands for "./".
VXLOG_EXPORT int initialize(const std::string& configDir, const std::string& logDir);
VXLOG_EXPORT int terminate();
// The vision configuration file of the latest start: <configDir>/configComputerVision.json, and
// "./configComputerVision.json" before any start. The other vision libraries read it from here.
VXLOG_EXPORT std::string configurationFile();

// One file record for a status code: INFO for 0, WARN for a warning, ERROR for an error.
VXLOG_EXPORT void log(std::string file, std::string function, int line, int code);
VXLOG_EXPORT void logWithMessage(std::string file, std::string function, int line, int code, std::string message);

// Streams on one category at one priority; the text is logged when the stream is destroyed.
VXLOG_EXPORT log4cpp::CategoryStream logDebugFile();
VXLOG_EXPORT log4cpp::CategoryStream logInfoFile();
VXLOG_EXPORT log4cpp::CategoryStream logWarnFile();
VXLOG_EXPORT log4cpp::CategoryStream logErrorFile();
VXLOG_EXPORT log4cpp::CategoryStream logFile();
VXLOG_EXPORT log4cpp::CategoryStream logging();
VXLOG_EXPORT log4cpp::CategoryStream logDebugPrint();
VXLOG_EXPORT log4cpp::CategoryStream logInfoPrint();
VXLOG_EXPORT log4cpp::CategoryStream logWarnPrint();
VXLOG_EXPORT log4cpp::CategoryStream logErrorPrint();
VXLOG_EXPORT log4cpp::CategoryStream logPrint();

// Logs a code with the place that reports it and hands the code back, so a failing step reads
// `return logStatus(...)`; VXLOG_STATUS fills in the place.
inline int logStatus(const char* file, const char* function, int line, int code)
{
    log(file, function, line, code);
    return code;
}
inline int logStatus(const char* file, const char* function, int line, int code, const std::string& message)
{
    logWithMessage(file, function, line, code, message);
    return code;
}

} // namespace logger

#define VXLOG_STATUS(...) ::logger::logStatus(__FILE_NAME__, __func__, __LINE__, __VA_ARGS__)

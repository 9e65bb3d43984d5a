#pragma once
// The vision libraries' guard: no exception leaves an exported operation. Written after the body
// of a function-try-block, it ends the operation with -999 (STATUS_PROGRAM_CRASH_ERROR):
//
//     int operation(cv::Mat picture)
//     try {
//         ...
//     }
//     VXLOG_CATCH_ALL
#include "Logger.h"
#include "StatusCode.h"

#include <exception>

// Logs -999 under the operation's name with the exception's text.
#define VXLOG_CATCH_ALL \
    catch (const std::exception& vxlogError) \
    { \
        return ::logger::logStatus(__FILE_NAME__, __func__, __LINE__, STATUS_PROGRAM_CRASH_ERROR, vxlogError.what()); \
    } \
    catch (...) \
    { \
        return ::logger::logStatus(__FILE_NAME__, __func__, __LINE__, STATUS_PROGRAM_CRASH_ERROR); \
    }

// For the operations that report nothing themselves.
#define VXLOG_CATCH_ALL_SILENT \
    catch (...) \
    { \
        return STATUS_PROGRAM_CRASH_ERROR; \
    }

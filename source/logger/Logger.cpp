/*
 * Writes status codes and free text to two log4cpp categories, one backed by a log file and one by
 * standard output. A start through initialize sets the configuration path, reads the threshold
 * name from that file and attaches the appenders; terminate removes them, and a later start
 * attaches new ones. log and logWithMessage turn a code into a name and a priority, while the
 * stream functions leave the text to the caller. The configuration path has a lock but
 * configuredPriority has none, so starts must not overlap.
 */
#include "Logger.h"

#include "StatusCode.h"

#include <log4cpp/Category.hh>
#include <log4cpp/FileAppender.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/Priority.hh>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace logger {

namespace {
// log4cpp owns the categories and keeps them by name, so these references stay valid after their
// appenders are removed.
log4cpp::Category& fileCategory = log4cpp::Category::getInstance("logIns");
log4cpp::Category& consoleCategory = log4cpp::Category::getInstance("printIns");
// Kept from one initialize to the next: a later start without a usable name keeps the earlier one.
std::string configuredPriority;
std::mutex configFileMutex;
std::string configFile = "./configComputerVision.json";
// 1024 * 1024 * 1024 bytes; a log of exactly this size is still kept.
constexpr std::uintmax_t largestKeptLog = 1073741824u;

const std::string& statusName(int code)
{
    // Built on the first call from the list in StatusCode.h; if two names share a value, emplace
    // keeps the first.
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> table;
#define VX_STATUS_NAME(name, value) table.emplace(value, #name);
        VX_STATUS_CODES(VX_STATUS_NAME)
#undef VX_STATUS_NAME
        return table;
    }();
    const auto found = names.find(code);
    // STATUS_UNKNOWN_ERROR must stay in that list, or at() throws for an unlisted code.
    return found != names.end() ? found->second : names.at(STATUS_UNKNOWN_ERROR);
}

log4cpp::Priority::Value priorityOf(int code)
{
    // The sign decides: 0 is INFO, 3 would be WARN, -200 is ERROR.
    if (code == 0)
        return log4cpp::Priority::INFO;
    return code > 0 ? log4cpp::Priority::WARN : log4cpp::Priority::ERROR;
}

std::string joinPath(const std::string& directory, const char* name)
{
    // The empty case goes first because back() needs a character. "logs" and "logs/" lead to the
    // same path.
    const std::string base = directory.empty() ? std::string("./") : directory;
    return base.back() == '/' ? base + name : base + "/" + name;
}

void readConfiguredPriority(const std::string& configFile)
{
    std::ifstream stream(configFile);
    if (!stream)
        return;
    nlohmann::json root;
    try {
        stream >> root; // the first value only; text after it does not matter
    } catch (const nlohmann::json::exception&) {
        // An empty or malformed file ends here and leaves the earlier priority in force.
        return;
    }
    const auto section = root.is_object() ? root.find("configLogger") : root.end();
    if (section == root.end() || !section->is_object())
        return;
    const auto priority = section->find("logPriority");
    if (priority == section->end() || !priority->is_string())
        return;
    std::string name = priority->get<std::string>();
    // Lets "warn" match "WARN"; the unsigned char parameter keeps toupper from getting a negative
    // value.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    static const char* const known[] = {"EMERG", "FATAL", "ALERT", "CRIT", "ERROR", "WARN", "NOTICE", "INFO", "DEBUG", "NOTSET"};
    // A string outside the list clears the stored name, so threshold() answers WARN; the early
    // returns above leave the name alone.
    configuredPriority = std::find(std::begin(known), std::end(known), name) != std::end(known) ? name : std::string();
}

void removeOversizedLog(const std::string& logFile)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(logFile, error) && std::filesystem::file_size(logFile, error) > largestKeptLog)
        std::filesystem::remove(logFile, error);
}

log4cpp::Priority::Value threshold()
{
    if (configuredPriority.empty())
        return log4cpp::Priority::WARN;
    try {
        return log4cpp::Priority::getPriorityValue(configuredPriority);
    } catch (const std::exception&) {
        return log4cpp::Priority::WARN;
    }
}

// Ownership moves along: the appender takes the layout and the category takes the appender, so
// nothing is deleted here.
void attach(log4cpp::Category& category, log4cpp::Appender* appender)
{
    auto* layout = new log4cpp::PatternLayout;
    layout->setConversionPattern("%d{%Y-%m-%d %H:%M:%S} %p : %m%n");
    appender->setLayout(layout);
    category.addAppender(appender);
}

log4cpp::CategoryStream stream(log4cpp::Category& category, log4cpp::Priority::Value priority)
{
    return category.getStream(priority);
}
} // namespace

int initialize(const std::string& configDir, const std::string& logDir)
{
    const std::string logFile = joinPath(logDir, "logAutoFocusing.log");
    {
        // The block ends the lock before configurationFile() takes the same mutex below;
        // std::mutex is not recursive, so holding it would deadlock.
        const std::lock_guard<std::mutex> lock(configFileMutex);
        configFile = joinPath(configDir, "configComputerVision.json");
    }
    readConfiguredPriority(configurationFile());
    removeOversizedLog(logFile);
    fileCategory.setPriority(threshold());
    consoleCategory.setPriority(threshold());
    // A repeated start keeps the appenders of the first one.
    // The log is its user's alone; a file an older version left readable to all is closed too.
    if (fileCategory.getAllAppenders().empty())
        attach(fileCategory, new log4cpp::FileAppender("fileAppender", logFile, true, 0600));
    // The mode given to the appender counts only for a file it creates, so an existing log is
    // narrowed here. A failure is ignored.
    std::error_code error;
    std::filesystem::permissions(logFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, error);
    if (consoleCategory.getAllAppenders().empty())
        attach(consoleCategory, new log4cpp::OstreamAppender("console", &std::cout));
    return 0;
}

std::string configurationFile()
{
    // Returns a copy made under the lock, as a start may replace the string at any time.
    const std::lock_guard<std::mutex> lock(configFileMutex);
    return configFile;
}

int terminate()
{
    // Owned appenders are destroyed with their removal, which closes the log file.
    fileCategory.removeAllAppenders();
    consoleCategory.removeAllAppenders();
    return 0;
}

void log(std::string file, std::string function, int line, int code)
{
    fileCategory.log(priorityOf(code),
        "File \"" + file + "\", line " + std::to_string(line) + ", in " + function + ": " + statusName(code));
}

// The record's layout differs from that of log(), so whatever parses the file must accept both.
void logWithMessage(std::string file, std::string function, int line, int code, std::string message)
{
    fileCategory.log(priorityOf(code),
        file + " : " + function + " : " + std::to_string(line) + " : " + statusName(code) + " : " + message);
}

// With the threshold at WARN, text given to the debug and info streams is dropped.
log4cpp::CategoryStream logDebugFile() { return stream(fileCategory, log4cpp::Priority::DEBUG); }
log4cpp::CategoryStream logInfoFile() { return stream(fileCategory, log4cpp::Priority::INFO); }
log4cpp::CategoryStream logWarnFile() { return stream(fileCategory, log4cpp::Priority::WARN); }
log4cpp::CategoryStream logErrorFile() { return stream(fileCategory, log4cpp::Priority::ERROR); }
log4cpp::CategoryStream logFile() { return logWarnFile(); }
log4cpp::CategoryStream logging() { return logWarnFile(); }
log4cpp::CategoryStream logDebugPrint() { return stream(consoleCategory, log4cpp::Priority::DEBUG); }
log4cpp::CategoryStream logInfoPrint() { return stream(consoleCategory, log4cpp::Priority::INFO); }
log4cpp::CategoryStream logWarnPrint() { return stream(consoleCategory, log4cpp::Priority::WARN); }
log4cpp::CategoryStream logErrorPrint() { return stream(consoleCategory, log4cpp::Priority::ERROR); }
// Unlike logFile and logging, which use WARN, this prints nothing until the threshold admits
// DEBUG.
log4cpp::CategoryStream logPrint() { return logDebugPrint(); }

} // namespace logger

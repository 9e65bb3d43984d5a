#include "Logger.h"

#include <log4cpp/Category.hh>
#include <log4cpp/FileAppender.hh>
#include <log4cpp/OstreamAppender.hh>
#include <log4cpp/PatternLayout.hh>
#include <log4cpp/Priority.hh>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace logger {

namespace {
log4cpp::Category& fileCategory = log4cpp::Category::getInstance("logIns");
log4cpp::Category& consoleCategory = log4cpp::Category::getInstance("printIns");
std::string configuredPriority;

std::string joinPath(const std::string& directory, const char* name)
{
    const std::string base = directory.empty() ? std::string("./") : directory;
    return base.back() == '/' ? base + name : base + "/" + name;
}

void readConfiguredPriority(const std::string& configFile)
{
    std::ifstream stream(configFile);
    if (!stream)
        return;
    const nlohmann::json root = nlohmann::json::parse(stream, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return;
    const auto logger = root.find("configLogger");
    if (logger == root.end() || !logger->is_object())
        return;
    const auto priority = logger->find("logPriority");
    if (priority == logger->end() || !priority->is_string())
        return;
    std::string name = priority->get<std::string>();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    static const char* const known[] = {"EMERG", "FATAL", "ALERT", "CRIT", "ERROR", "WARN", "NOTICE", "INFO", "DEBUG", "NOTSET"};
    configuredPriority = std::find(std::begin(known), std::end(known), name) != std::end(known) ? name : std::string();
}

log4cpp::Layout* makeLayout()
{
    auto* layout = new log4cpp::PatternLayout;
    layout->setConversionPattern("%d{%Y-%m-%d %H:%M:%S} %p : %m%n");
    return layout;
}
} // namespace

int initialize(const std::string& configDir, const std::string& logDir)
{
    const std::string logFile = joinPath(logDir, "logAutoFocusing.log");
    readConfiguredPriority(joinPath(configDir, "configComputerVision.json"));

    std::error_code error;
    if (std::filesystem::is_regular_file(logFile, error) && std::filesystem::file_size(logFile, error) > 1073741824ull)
        std::filesystem::remove(logFile, error);

    auto* console = new log4cpp::OstreamAppender("console", &std::cout);
    console->setLayout(makeLayout());
    auto* file = new log4cpp::FileAppender("fileAppender", logFile, true, 0644);
    file->setLayout(makeLayout());

    log4cpp::Priority::Value threshold = log4cpp::Priority::WARN;
    if (!configuredPriority.empty()) {
        try {
            threshold = log4cpp::Priority::getPriorityValue(configuredPriority);
        } catch (...) {
            threshold = log4cpp::Priority::WARN;
        }
    }
    fileCategory.setPriority(threshold);
    consoleCategory.setPriority(threshold);
    if (fileCategory.getAllAppenders().empty())
        fileCategory.addAppender(file);
    else
        delete file;
    if (consoleCategory.getAllAppenders().empty())
        consoleCategory.addAppender(console);
    else
        delete console;
    return 0;
}

int terminate()
{
    fileCategory.removeAllAppenders();
    consoleCategory.removeAllAppenders();
    return 0;
}

} // namespace logger

#include "ToolParameters.h"

#include "ToolSettings.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <mutex>

namespace af {

namespace {
// Re-reads run on the callers' threads; the lock keeps every value whole while it changes.
std::mutex settingsMutex;
ToolSettings settings;
// Empty until set: the file named by the vision log's start is read then.
std::string configJsonPath;

std::string configPathLocked()
{
    return configJsonPath.empty() ? logger::configurationFile() : configJsonPath;
}

std::uint32_t sizeCapFrom(const nlohmann::json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1u : 0u;
    if (value.is_number_float())
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(std::fmax(-9.2e18, std::fmin(9.2e18, value.get<double>())))));
    return static_cast<std::uint32_t>(value.get<std::int64_t>());
}

// Takes the members in order, each stored before the next is read; false at the first one that
// is missing or of the wrong kind.
bool takeToolMembers(const nlohmann::json& tools)
{
    if (!tools.is_object())
        return false;
    const auto find = [&tools](const char* key) -> const nlohmann::json* {
        const auto found = tools.find(key);
        return found == tools.end() ? nullptr : &*found;
    };
    const nlohmann::json* value = find("AF_VERBOSE");
    if (!value || !value->is_boolean())
        return false;
    settings.parameters.verbose = value->get<bool>();
    value = find("AF_VIEW_IMAGE");
    if (!value || !value->is_boolean())
        return false;
    settings.parameters.viewImage = value->get<bool>();
    value = find("SAVED_IMAGES_DIR");
    if (!value || !value->is_string())
        return false;
    settings.savedImagesDir = value->get<std::string>();
    value = find("AF_TOLERANCE");
    if (!value || !value->is_number())
        return false;
    settings.parameters.tolerance = value->get<double>();
    value = find("AF_PICS_LIMITED_SIZE");
    if (!value || !(value->is_number() || value->is_boolean()))
        return false;
    settings.imageSizeCap = sizeCapFrom(*value);
    return true;
}
} // namespace

int readConfigJson()
{
    const std::lock_guard<std::mutex> lock(settingsMutex);
    std::ifstream stream(configPathLocked());
    if (!stream)
        return VXLOG_STATUS(STATUS_NO_CONFIG_FOR_LOGGER_WARN);
    nlohmann::json root;
    try {
        stream >> root; // the first value only
    } catch (const nlohmann::json::exception& error) {
        return VXLOG_STATUS(STATUS_NO_CONFIG_FOR_LOGGER_WARN, error.what());
    }
    const auto tools = root.is_object() ? root.find("configTools") : root.end();
    if (tools == root.end() || !takeToolMembers(*tools))
        return VXLOG_STATUS(STATUS_NO_CONFIG_FOR_LOGGER_WARN);
    return STATUS_OK;
}

ToolSettings currentToolSettings()
{
    const std::lock_guard<std::mutex> lock(settingsMutex);
    return settings;
}

Parameters& fetchParameters()
{
    readConfigJson();
    // Each thread reads its own copy, so a re-read elsewhere never changes it under the reader.
    thread_local Parameters parameters;
    parameters = currentToolSettings().parameters;
    return parameters;
}

const std::string& getConfigJsonPath()
{
    thread_local std::string path;
    const std::lock_guard<std::mutex> lock(settingsMutex);
    path = configPathLocked();
    return path;
}

void setConfigJsonPath(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(settingsMutex);
    configJsonPath = path;
}

} // namespace af

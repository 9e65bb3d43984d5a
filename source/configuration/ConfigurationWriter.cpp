// Writing configuration structures as JSON by walking their reflected properties.
#include "Configuration.h"
#include "ContainerWriters.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <fstream>

namespace {

using nlohmann::json;

// Offers the value to the element types in turn. The lambda returns 1 on a match only to stop the
// walk, so the result of untilFailure is no error code and is dropped. A value that matches no
// element type, such as a vector, leaves out unchanged and still gives STATUS_OK, which lets
// serialize pass it on to the container writers.
int setBasicDataTypes(const std::string& name, const rttr::variant& value, json& out)
{
    const rttr::type type = value.get_type();
    vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
        using T = typename decltype(tag)::type;
        if (type != rttr::type::get<T>())
            return 0;
        out[name] = vxconfig::elementToJson<T>(value.get_value<T>());
        return 1; // written: no later type can match
    });
    return STATUS_OK;
}

// The container writers return 0 for a type that is not theirs, so the walk runs on through the
// whole type list. A value that is no known container adds no key and is no error.
int setAllContainerPropertyToJsonObj_(const std::string& name, const rttr::variant& value, json& out)
{
    int code = vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
        return vxconfig::setSeqContainerPropertyToJsonObj_<typename decltype(tag)::type>(name, value, out);
    });
    if (code == STATUS_OK)
        code = vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
            return vxconfig::setAssociativeContainerPropertyToJsonObj_<typename decltype(tag)::type>(name, value, out);
        });
    return code == STATUS_OK ? code : VXLOG_STATUS(code);
}

// Recurses into child sections, so a nested configuration becomes a nested object. It stops at the
// first failure, which can leave out partly filled; callers use it only when the code is
// STATUS_OK.
int serialize(const std::shared_ptr<ConfigurationBase>& config, json& out)
{
    if (!config)
        return VXLOG_STATUS(STATUS_NULL_POINTER);
    for (const rttr::property& property : config->getConfigType().get_properties()) {
        const std::string name = property.get_name().to_string();
        rttr::variant value;
        if (const int code = config->getPropertyValue(property, value))
            return VXLOG_STATUS(code);
        const ConfigurationBase::Children children = config->getChildren();
        const auto child = children.find(name);
        // Children are matched to properties by name. A null child is skipped here, as the
        // recursive call would answer it with STATUS_NULL_POINTER and end the whole write.
        if (child != children.end() && child->second) {
            json section;
            if (const int code = serialize(child->second, section))
                return VXLOG_STATUS(code);
            out[name] = std::move(section);
        }
        if (const int code = setBasicDataTypes(name, value, out))
            return VXLOG_STATUS(code);
        if (const int code = setAllContainerPropertyToJsonObj_(name, value, out))
            return VXLOG_STATUS(code);
    }
    return STATUS_OK;
}

// Indented by four, non-ASCII text unescaped. Text that is not UTF-8 cannot be written as JSON
// and is refused rather than altered.
int toText(const std::shared_ptr<ConfigurationBase>& config, std::string& text)
{
    json document;
    if (const int code = serialize(config, document))
        return VXLOG_STATUS(code);
    try {
        text = document.dump(4);
    } catch (const json::exception& error) {
        return VXLOG_STATUS(STATUS_DATA_WRITE_ERROR, error.what());
    }
    return STATUS_OK;
}

} // namespace

// The text is complete before the file is opened, because opening truncates: a configuration that
// cannot be converted leaves an existing file as it was.
int Configuration::serializeToFile(std::shared_ptr<ConfigurationBase> config, const std::string& path)
{
    // The check only guards this call; toText reports the null configuration below.
    if (config)
        config->setJsonPath(path);
    std::string text;
    if (const int code = toText(config, text))
        return VXLOG_STATUS(code);
    std::ofstream stream(path, std::ios::out | std::ios::trunc);
    if (!stream)
        return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
    stream << text;
    return STATUS_OK;
}

// Works on a local string, so the caller's text keeps its old content when the conversion fails.
int Configuration::serializeToStr(std::shared_ptr<ConfigurationBase> config, std::string& text)
{
    std::string written;
    if (const int code = toText(config, written))
        return VXLOG_STATUS(code);
    text = std::move(written);
    return STATUS_OK;
}

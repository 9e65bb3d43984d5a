#pragma once
// Typed readers of container fields: each handles one element type in one container kind and
// returns 0 for a field of any other type, so the dispatcher can offer a field to all of them.
#include "ConfigurationBase.h"
#include "JsonElement.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <rttr/type>

namespace vxconfig {

// The member named as the property, or null when the section is no object or lacks it.
inline const nlohmann::json* memberFor(const rttr::property& property, const nlohmann::json& section)
{
    if (!section.is_object())
        return nullptr;
    const auto member = section.find(property.get_name().to_string());
    return member == section.end() ? nullptr : &*member;
}

// The whole container is converted before it is stored, so a failing element changes nothing.
template <typename Container>
bool storeInto(const rttr::property& property, ConfigurationBase* target, Container&& value)
{
    return property.set_value(rttr::instance(target), std::forward<Container>(value));
}

template <typename T>
int getSeqContainerPropertyFromJsonObj_(const rttr::property& property, const nlohmann::json& section, ConfigurationBase* target)
{
    const nlohmann::json* member = memberFor(property, section);
    if (!member)
        return VXLOG_STATUS(STATUS_CONFIGURATION_ERROR_FIELD_MISSING_IN_JSON);
    const rttr::type type = property.get_type();
    bool stored = true;
    if (type == rttr::type::get<std::vector<T>>())
        stored = storeInto(property, target, sequenceFromJson<T>(*member));
    else if (type == rttr::type::get<std::vector<std::vector<T>>>())
        stored = storeInto(property, target, nestedSequenceFromJson<T>(*member));
    return stored ? STATUS_OK : VXLOG_STATUS(STATUS_DATA_WRITE_ERROR);
}

template <typename T>
int getAssociativeContainerPropertyFromJsonObj_(const rttr::property& property, const nlohmann::json& section, ConfigurationBase* target)
{
    const nlohmann::json* member = memberFor(property, section);
    if (!member)
        return VXLOG_STATUS(STATUS_CONFIGURATION_ERROR_FIELD_MISSING_IN_JSON);
    const rttr::type type = property.get_type();
    bool stored = true;
    if (type == rttr::type::get<std::map<std::string, T>>())
        stored = storeInto(property, target, mapFromJson<T>(*member));
    else if (type == rttr::type::get<std::set<T>>())
        stored = storeInto(property, target, setFromJson<T>(*member));
    return stored ? STATUS_OK : VXLOG_STATUS(STATUS_DATA_WRITE_ERROR);
}

} // namespace vxconfig

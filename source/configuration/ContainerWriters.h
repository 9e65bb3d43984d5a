#pragma once
// Typed writers of container fields, mirroring the readers: the writer whose container type the
// value has puts its JSON form into the section under the property's name; the others do nothing.
#include "JsonElement.h"

#include <rttr/variant.h>

namespace vxconfig {

template <typename T>
int setSeqContainerPropertyToJsonObj_(const std::string& name, const rttr::variant& value, nlohmann::json& section)
{
    if (!value.is_sequential_container())
        return 0;
    const rttr::type type = value.get_type();
    if (type == rttr::type::get<std::vector<T>>())
        section[name] = arrayToJson(value.get_value<std::vector<T>>());
    else if (type == rttr::type::get<std::vector<std::vector<T>>>())
        section[name] = nestedArrayToJson(value.get_value<std::vector<std::vector<T>>>());
    return 0;
}

template <typename T>
int setAssociativeContainerPropertyToJsonObj_(const std::string& name, const rttr::variant& value, nlohmann::json& section)
{
    if (!value.is_associative_container())
        return 0;
    const rttr::type type = value.get_type();
    if (type == rttr::type::get<std::map<std::string, T>>())
        section[name] = mapToJson(value.get_value<std::map<std::string, T>>());
    else if (type == rttr::type::get<std::set<T>>())
        section[name] = arrayToJson(value.get_value<std::set<T>>());
    return 0;
}

} // namespace vxconfig

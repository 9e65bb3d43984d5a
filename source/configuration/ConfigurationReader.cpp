// Reading JSON into configuration structures by walking their reflected properties.
#include "Configuration.h"
#include "ContainerReaders.h"

#include <fstream>

namespace {

using nlohmann::json;

// A value of the wrong JSON kind is a field that the document does not hold in a usable form.
int refusedKind(const char* function, int line, const json::exception& error)
{
    // The caller passes its own function name and line, so the log points to the read that failed
    // and not to this helper.
    return logger::logStatus(__FILE_NAME__, function, line, STATUS_CONFIGURATION_ERROR_FIELD_MISSING_IN_JSON, error.what());
}

// Tries the property's type against each element type and stores the value where they agree. A
// property that matches none, such as a section, ends with 0 and is left to the other steps. The
// member must exist whatever the type, so a missing container is already reported here.
int getBasicDataTypes(const rttr::property& property, const json& section, ConfigurationBase* target)
{
    const json* member = vxconfig::memberFor(property, section);
    if (!member)
        return VXLOG_STATUS(STATUS_CONFIGURATION_ERROR_FIELD_MISSING_IN_JSON);
    const rttr::type type = property.get_type();
    try {
        return vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
            using T = typename decltype(tag)::type;
            // The order of the tests matters: the JSON value is converted only when T is the
            // property's own type. Otherwise a string field would throw as soon as a number type
            // was tried.
            if (type != rttr::type::get<T>() || vxconfig::storeInto(property, target, vxconfig::elementFromJson<T>(*member)))
                return 0;
            return static_cast<int>(STATUS_DATA_WRITE_ERROR);
        });
    } catch (const json::exception& error) {
        return refusedKind(__func__, __LINE__, error);
    }
}

// Runs two passes over the element types, first for sequences and then for maps; the second is
// skipped if the first failed. A JSON value of the wrong kind arrives as an exception and becomes
// a status.
int getAllContainerPropertyFromJsonObj_(const rttr::property& property, const json& section, ConfigurationBase* target)
{
    int code = STATUS_OK;
    try {
        code = vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
            return vxconfig::getSeqContainerPropertyFromJsonObj_<typename decltype(tag)::type>(property, section, target);
        });
        if (code == STATUS_OK)
            code = vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
                return vxconfig::getAssociativeContainerPropertyFromJsonObj_<typename decltype(tag)::type>(property, section, target);
            });
    } catch (const json::exception& error) {
        return refusedKind(__func__, __LINE__, error);
    }
    return code == STATUS_OK ? code : VXLOG_STATUS(code);
}

// Walks the target's registered properties, so keys in the document that no property names are
// ignored. It stops at the first failure, and fields or sections stored before that keep their new
// values: if the third section fails, the first two stay committed.
int deserialize(const json& document, const std::shared_ptr<ConfigurationBase>& target)
{
    if (!target)
        return VXLOG_STATUS(STATUS_NULL_POINTER);
    // Asks the object for its type, because the pointer knows only the base class, which has none
    // of the fields.
    for (const rttr::property& property : target->getConfigType().get_properties()) {
        const std::string key = property.get_name().to_string();
        rttr::variant current;
        if (const int code = target->getPropertyValue(property, current))
            return VXLOG_STATUS(code);
        // Taken anew for each property. commitChildren writes all the sections back, so the copies
        // of those not being read must equal the current members, or old values would overwrite
        // them.
        const ConfigurationBase::Children children = target->getChildren();
        const auto child = children.find(key);
        if (child != children.end() && child->second) {
            // A document that is not an object counts as holding no member, which leads to the
            // warning below.
            const auto member = document.is_object() ? document.find(key) : document.end();
            if (member == document.end()) {
                // A missing section keeps its values; the rest of the document is still read.
                VXLOG_STATUS(STATUS_CONFIGURATION_WARN_FIELD_MISSING_IN_JSON);
                // Skipping the rest is necessary: getBasicDataTypes would report the same absent
                // key as an error and end the read.
                continue;
            }
            // The child is a copy: a failing section leaves the member as it was.
            if (const int code = deserialize(*member, child->second))
                return VXLOG_STATUS(code);
            // Relies on the map still holding the child objects just filled; a call to getChildren
            // in between would replace them with unread copies.
            target->commitChildren();
        }
        if (const int code = getBasicDataTypes(property, document, target.get()))
            return VXLOG_STATUS(code);
        if (const int code = getAllContainerPropertyFromJsonObj_(property, document, target.get()))
            return VXLOG_STATUS(code);
    }
    return STATUS_OK;
}

} // namespace

// Opens and parses the file, then hands the document to the walk above. Syntax errors give
// STATUS_DATA_READ_ERROR before any property has changed.
int Configuration::deserializeFromFile(std::shared_ptr<ConfigurationBase> target, const std::string& path)
{
    // The path is stored before the file is opened, so it stays set even when reading fails. A
    // null target passes here and is refused by deserialize.
    if (target)
        target->setJsonPath(path);
    json document;
    {
        // The enclosing block closes the file before the properties are walked.
        std::ifstream stream(path);
        if (!stream)
            return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
        try {
            stream >> document; // the first value; what follows it is not examined
        } catch (const json::exception& error) {
            return VXLOG_STATUS(STATUS_DATA_READ_ERROR, error.what());
        }
    }
    if (const int code = deserialize(document, target))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

// Does not touch the target's stored path, as text has no file.
int Configuration::deserializeFromStr(std::shared_ptr<ConfigurationBase> target, const std::string& text)
{
    if (text.empty())
        return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
    json document;
    try {
        // Unlike the stream read, this parse takes the whole text, so anything but white space
        // after the first value is an error.
        document = json::parse(text);
    } catch (const json::exception& error) {
        return VXLOG_STATUS(STATUS_DATA_READ_ERROR, error.what());
    }
    if (const int code = deserialize(document, target))
        return VXLOG_STATUS(code);
    return STATUS_OK;
}

/*
 * Supplies the base behaviour for structures without sections: the child and path hooks do
 * nothing, and property access goes through reflection.
 */
#include "ConfigurationBase.h"

ConfigurationBase::ConfigurationBase() = default;
// Copies the map of pointers, so both objects share their child objects until updateChildren
// replaces them.
ConfigurationBase::ConfigurationBase(const ConfigurationBase& other) = default;
ConfigurationBase& ConfigurationBase::operator=(const ConfigurationBase& other) = default;
ConfigurationBase::~ConfigurationBase() = default;

// Passing *this works for derived properties because rttr resolves the object's real type.
int ConfigurationBase::getPropertyValue(const rttr::property& property, rttr::variant& value) const
{
    value = property.get_value(*this);
    return 0;
}

void ConfigurationBase::updateChildren() {}

// Refreshing first means the children reflect the current members, not an earlier read.
ConfigurationBase::Children ConfigurationBase::getChildren()
{
    updateChildren();
    return children;
}

void ConfigurationBase::applyChildren() {}

void ConfigurationBase::commitChildren()
{
    applyChildren();
}

void ConfigurationBase::setJsonPath(const std::string&) {}

std::string ConfigurationBase::getJsonPath() const
{
    return std::string();
}

#pragma once
// Base of the reflected vision configuration structures. A structure's children are separate
// copies of its sections, so that reading can treat a section like a child object.
#include "vxconfig_export.h"

#include <rttr/type>

#include <map>
#include <memory>
#include <string>

class VXCONFIG_EXPORT ConfigurationBase
{
public:
    using Children = std::map<std::string, std::shared_ptr<ConfigurationBase>>;

    ConfigurationBase();
    ConfigurationBase(const ConfigurationBase& other);
    ConfigurationBase& operator=(const ConfigurationBase& other);
    virtual ~ConfigurationBase();

    virtual rttr::type getConfigType() const = 0;
    // Reads the property of this object into value; 0.
    virtual int getPropertyValue(const rttr::property& property, rttr::variant& value) const;
    virtual void updateChildren();
    // Refreshes the children, then hands out a copy of the map that shares the child objects.
    virtual Children getChildren();
    virtual void applyChildren();
    virtual void commitChildren();
    virtual void setJsonPath(const std::string& path);
    virtual std::string getJsonPath() const;

    Children children;

    RTTR_ENABLE()
};

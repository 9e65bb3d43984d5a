#pragma once
// Section "configLogger": the lowest priority written to the vision log.
#include "ConfigurationBase.h"

#include <string>

class VXCONFIG_EXPORT ConfigLogger : public ConfigurationBase
{
public:
    rttr::type getConfigType() const override;

    std::string logPriority = "DEBUG";

    RTTR_ENABLE(ConfigurationBase)
};

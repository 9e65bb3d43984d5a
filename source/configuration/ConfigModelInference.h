/*
 * Keeps the server settings of one section, with plain defaults here and the two host strings set
 * by the constructor.
 */
#pragma once
// Section "configModelInference": where background-removal requests go.
#include "ConfigurationBase.h"

#include <string>

class VXCONFIG_EXPORT ConfigModelInference : public ConfigurationBase
{
public:
    ConfigModelInference();
    rttr::type getConfigType() const override;

    bool useCUDA = true;
    // Comes from a build macro, so the default can differ between builds.
    std::string IPv4Address;
    int port = 8000;
    std::string networkDomainName;
    std::string route = "/ai/intelligentFilling/";

    RTTR_ENABLE(ConfigurationBase)
};

/*
 * Fills the two server names from build macros and reports the section's reflected type.
 */
#include "ConfigModelInference.h"

ConfigModelInference::ConfigModelInference()
    : IPv4Address(VXCONFIG_INFERENCE_SERVER_ADDRESS)
    , networkDomainName(VXCONFIG_RMBG_HOST)
{
}

rttr::type ConfigModelInference::getConfigType() const
{
    return rttr::type::get<ConfigModelInference>();
}

/*
 * Sets HOST from a build-time macro and reports the section's reflected type.
 */
#include "ConfigDetectCross.h"

ConfigDetectCross::ConfigDetectCross()
    : HOST(VXCONFIG_DETECT_CROSS_HOST)
{
}

rttr::type ConfigDetectCross::getConfigType() const
{
    return rttr::type::get<ConfigDetectCross>();
}

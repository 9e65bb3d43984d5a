/*
 * Gives one section its fields and defaults, which stay in force until a document is read over
 * them.
 */
#pragma once
// Section "configTools": the vision utilities' parameters.
#include "ConfigurationBase.h"

#include <cstdint>
#include <map>
#include <string>

class VXCONFIG_EXPORT ConfigTools : public ConfigurationBase
{
public:
    rttr::type getConfigType() const override;

    double AF_TOLERANCE = 1e-06;
    bool AF_VERBOSE = false;
    bool AF_VIEW_IMAGE = false;
    std::string SAVED_IMAGES_DIR = "/mnt/UDISK/mediaPic/cvPictures";
    // The default is 2 to the power of 30; the unsigned 32-bit type ends at 4294967295.
    std::uint32_t AF_PICS_LIMITED_SIZE = 1073741824u;
    std::map<std::string, long long> map0 = {{"0000", 1000}, {"0001", 1001}, {"0002", 1002}};

    RTTR_ENABLE(ConfigurationBase)
};

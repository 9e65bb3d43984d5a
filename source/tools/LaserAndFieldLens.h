#pragma once
// The laser-module and field-lens type names the vision libraries know.
#include "vxtools_export.h"

#include <string>

namespace laserAndFieldLens {

// The name itself when it is a known type (exact case), "UNKNOWN" otherwise.
VXTOOLS_EXPORT std::string getLaserType(const std::string& name);
VXTOOLS_EXPORT std::string getFieldLensType(const std::string& name);

} // namespace laserAndFieldLens

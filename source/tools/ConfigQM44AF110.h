#pragma once
// The auto-focus parameter block of the QM44 model as an OpenCV YAML file stores it under
// "configQM44AF110"; the field names are the keys.
#include "vxtools_export.h"

#include <string>

namespace af {

struct VXTOOLS_EXPORT ConfigQM44AF110
{
    double INIT_X = 0;
    double INIT_Y = 0;
    double INIT_Z = 0;
    double INIT_EXPOSE = 0;
    double MIN_CONTOUR_AREA = 0;
    double ROI_HEIGHT = 0;
    double ROI_WIDTH = 0;
    double a1 = 0;
    double a2 = 0;
    double b1 = 0;
    double b2 = 0;
    double c1 = 0;
    double c2 = 0;
};

// A key the file lacks reads as 0. -200 when the file cannot be opened, -302 when it is no YAML.
VXTOOLS_EXPORT int readYAMLConfigQM44AF110(const std::string& path, ConfigQM44AF110& config);

} // namespace af

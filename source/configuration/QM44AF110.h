/*
 * Declares a record of public fields whose defaults hold until something assigns them, and ties it
 * to RTTR so that it can be handled through ConfigurationBase.
 */
#pragma once
// Section "configQM44AF110": the camera-based focusing parameters of the QM44 model.
#include "ConfigurationBase.h"

#include <string>
#include <vector>

class VXCONFIG_EXPORT QM44AF110 : public ConfigurationBase
{
public:
    // serialize holds only a base pointer; this override leads it to the properties of this class.
    rttr::type getConfigType() const override;

    std::string DEBUG_IMAGE_DIR = "/mnt/SDCARD/image";
    double INIT_EXPOSE = 200.0;
    double INIT_X = 0.0;
    double INIT_Y = 0.0;
    double INIT_Z = -140.0;
    double LIGHT_OFFSET = -20.0;
    double MIN_CONTOUR_AREA = 10.0;
    double ROI_HEIGHT = 1800.0;
    double ROI_WIDTH = 1500.0;
    int USE_LIGHT_INDEX = 1;
    double Z_OFFSET = 0.0;
    double a1 = 181.80005378582658;
    double a2 = 666699912.3661875;
    double b1 = 1163.32912334332;
    double b2 = 4128550952.4980927;
    double c1 = -278.3075828640886;
    double c2 = -555827924368.616;
    // The calibration tables were measured in single precision; they keep the float values.
    std::vector<std::vector<double>> index_0_calib_data = {
        {1783.5f, 1129.5f, -134.3f}, {2048.5f, 1198.0f, -80.0f}, {2048.5f, 1197.5f, -80.0f}, {2335.5f, 1270.0f, -0.1f}};
    // The f suffix rounds before the value is widened: -134.3f is stored as -134.3000030517578125,
    // so a comparison with the double -134.3 fails.
    std::vector<std::vector<double>> index_1_calib_data = {
        {1794.0f, 1105.0f, -134.3f}, {2078.639f, 1103.1945f, -80.0f}, {2078.5f, 1103.0f, -80.0f}, {2385.318f, 1101.3181f, -0.1f}};
    // The newline at the end is part of the value.
    std::string updateTime = "Tue Jul 22 20:59:59 2025\n";

    RTTR_ENABLE(ConfigurationBase)
};

// Reflection of the configuration structures. Properties are registered in the order in which
// the reader visits them; the JSON keys are the property names.
#include "Configuration.h"

#include <rttr/registration>

// Runs during static initialisation, before code that uses the types. A member without a line
// here, such as Configuration::jsonPath, is neither read nor reported. A registered field becomes
// mandatory within its section, since the reader treats its absence as an error; adding one makes
// older files fail unless they gain the key. The strings are separate from the member names, so
// renaming a member leaves the key as it is. For Configuration the strings must also match the
// keys in updateChildren: with a different name for "configTools", the reader would find no child
// and never fill that section.
RTTR_REGISTRATION
{
    using rttr::registration;

    registration::class_<ConfigurationBase>("BaseConfiguration");

    registration::class_<QM44AF110>("QM44AF110")
        .property("INIT_Z", &QM44AF110::INIT_Z)
        .property("ROI_WIDTH", &QM44AF110::ROI_WIDTH)
        .property("ROI_HEIGHT", &QM44AF110::ROI_HEIGHT)
        .property("a1", &QM44AF110::a1)
        .property("b1", &QM44AF110::b1)
        .property("c1", &QM44AF110::c1)
        .property("a2", &QM44AF110::a2)
        .property("b2", &QM44AF110::b2)
        .property("c2", &QM44AF110::c2)
        .property("MIN_CONTOUR_AREA", &QM44AF110::MIN_CONTOUR_AREA)
        .property("INIT_Y", &QM44AF110::INIT_Y)
        .property("INIT_X", &QM44AF110::INIT_X)
        .property("INIT_EXPOSE", &QM44AF110::INIT_EXPOSE)
        .property("LIGHT_OFFSET", &QM44AF110::LIGHT_OFFSET)
        .property("Z_OFFSET", &QM44AF110::Z_OFFSET)
        .property("DEBUG_IMAGE_DIR", &QM44AF110::DEBUG_IMAGE_DIR)
        .property("USE_LIGHT_INDEX", &QM44AF110::USE_LIGHT_INDEX)
        .property("index_0_calib_data", &QM44AF110::index_0_calib_data)
        .property("index_1_calib_data", &QM44AF110::index_1_calib_data)
        .property("updateTime", &QM44AF110::updateTime);

    registration::class_<ConfigDetectCross>("ConfigDetectCross")
        .property("continuousEfficaciousCount", &ConfigDetectCross::continuousEfficaciousCount)
        .property("contourVertexEfficaciousCount", &ConfigDetectCross::contourVertexEfficaciousCount)
        .property("signalLengthLowerFactor", &ConfigDetectCross::signalLengthLowerFactor)
        .property("signalLengthUpperFactor", &ConfigDetectCross::signalLengthUpperFactor)
        .property("signalAreLowerFactor", &ConfigDetectCross::signalAreLowerFactor)
        .property("signalAreaUpperFactor", &ConfigDetectCross::signalAreaUpperFactor)
        .property("eligibleThresholdLowerFactor", &ConfigDetectCross::eligibleThresholdLowerFactor)
        .property("eligibleThresholdUpperFactor", &ConfigDetectCross::eligibleThresholdUpperFactor)
        .property("FILE_PATH_GCODE", &ConfigDetectCross::FILE_PATH_GCODE)
        .property("FILE_PATH_ORIGINAL_GCODE", &ConfigDetectCross::FILE_PATH_ORIGINAL_GCODE)
        .property("FILE_PATH_GCODE_UNCORRECTED_RED", &ConfigDetectCross::FILE_PATH_GCODE_UNCORRECTED_RED)
        .property("FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_RED", &ConfigDetectCross::FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_RED)
        .property("FILE_PATH_GCODE_UNCORRECTED_BLUE", &ConfigDetectCross::FILE_PATH_GCODE_UNCORRECTED_BLUE)
        .property("FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_BLUE", &ConfigDetectCross::FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_BLUE)
        .property("FILE_PATH_GCODE_UNCORRECTED_PURPLE_254", &ConfigDetectCross::FILE_PATH_GCODE_UNCORRECTED_PURPLE_254)
        .property("FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_PURPLE_254", &ConfigDetectCross::FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_PURPLE_254)
        .property("FILE_PATH_GCODE_UNCORRECTED_PURPLE_130", &ConfigDetectCross::FILE_PATH_GCODE_UNCORRECTED_PURPLE_130)
        .property("FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_PURPLE_130", &ConfigDetectCross::FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_PURPLE_130)
        .property("LOG_FILE_DIR", &ConfigDetectCross::LOG_FILE_DIR)
        .property("HOST", &ConfigDetectCross::HOST)
        .property("PORT", &ConfigDetectCross::PORT)
        .property("IMAGE_QUALITY", &ConfigDetectCross::IMAGE_QUALITY)
        .property("LIGHT_DUTY_CYCLE", &ConfigDetectCross::LIGHT_DUTY_CYCLE)
        .property("EXPOSURE_VALUE", &ConfigDetectCross::EXPOSURE_VALUE)
        .property("THICKNESS_CARD", &ConfigDetectCross::THICKNESS_CARD)
        .property("S_VALUE_F_VALUE_OF_MOVING", &ConfigDetectCross::S_VALUE_F_VALUE_OF_MOVING)
        .property("STEP_SIZE", &ConfigDetectCross::STEP_SIZE)
        .property("REFERENCE_POSITION", &ConfigDetectCross::REFERENCE_POSITION)
        .property("S_VALUE_F_VALUE_OF_CARVING_POSITIONING_MARKS", &ConfigDetectCross::S_VALUE_F_VALUE_OF_CARVING_POSITIONING_MARKS)
        .property("S_VALUE_F_VALUE_OF_CARVING_HEIGHT_MARKS", &ConfigDetectCross::S_VALUE_F_VALUE_OF_CARVING_HEIGHT_MARKS)
        .property("STEP_SIZE_MAP", &ConfigDetectCross::STEP_SIZE_MAP)
        .property("REFERENCE_POSITION_MAP", &ConfigDetectCross::REFERENCE_POSITION_MAP)
        .property("ALLOW_REFERENCE_POSITION_HISTORY_AS_INITIAL", &ConfigDetectCross::ALLOW_REFERENCE_POSITION_HISTORY_AS_INITIAL)
        .property("REFERENCE_POSITION_HISTORY_LASER_SN_MAP", &ConfigDetectCross::REFERENCE_POSITION_HISTORY_LASER_SN_MAP)
        .property("S_VALUE_F_VALUE_OF_CARVING_POSITIONING_MARKS_MAP", &ConfigDetectCross::S_VALUE_F_VALUE_OF_CARVING_POSITIONING_MARKS_MAP)
        .property("S_VALUE_F_VALUE_OF_CARVING_HEIGHT_MARKS_MAP", &ConfigDetectCross::S_VALUE_F_VALUE_OF_CARVING_HEIGHT_MARKS_MAP);

    registration::class_<ConfigLogger>("ConfigLogger")
        .property("logPriority", &ConfigLogger::logPriority);

    registration::class_<ConfigModelInference>("ConfigModelInference")
        .property("useCUDA", &ConfigModelInference::useCUDA)
        .property("IPv4Address", &ConfigModelInference::IPv4Address)
        .property("port", &ConfigModelInference::port)
        .property("networkDomainName", &ConfigModelInference::networkDomainName)
        .property("route", &ConfigModelInference::route);

    registration::class_<ConfigTools>("ConfigTools")
        .property("AF_TOLERANCE", &ConfigTools::AF_TOLERANCE)
        .property("AF_VERBOSE", &ConfigTools::AF_VERBOSE)
        .property("AF_VIEW_IMAGE", &ConfigTools::AF_VIEW_IMAGE)
        .property("SAVED_IMAGES_DIR", &ConfigTools::SAVED_IMAGES_DIR)
        .property("AF_PICS_LIMITED_SIZE", &ConfigTools::AF_PICS_LIMITED_SIZE)
        .property("map0", &ConfigTools::map0);

    registration::class_<Configuration>("Configuration")
        .property("configQM44AF110", &Configuration::configQM44AF110)
        .property("configDetectCross", &Configuration::configDetectCross)
        .property("configLogger", &Configuration::configLogger)
        .property("configModelInference", &Configuration::configModelInference)
        .property("configTools", &Configuration::configTools);
}

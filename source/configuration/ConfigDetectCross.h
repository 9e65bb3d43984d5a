/*
 * Holds one section of settings as public fields whose initialisers are the defaults that apply
 * until a JSON document is read over them. Reading and writing go through reflection, so a field
 * takes part only if it is also registered as a property. Several values exist twice, as a single
 * value and as a map with one entry per device or laser name.
 */
#pragma once
// Section "configDetectCross": cross and mark detection, and the G-code files and settings for
// engraving positioning and height marks.
#include "ConfigurationBase.h"

#include <map>
#include <string>

// Must stay copyable, because the parent configuration keeps it by value and exchanges it with a
// separate child copy during reading.
class VXCONFIG_EXPORT ConfigDetectCross : public ConfigurationBase
{
public:
    ConfigDetectCross();
    rttr::type getConfigType() const override;

    int continuousEfficaciousCount = 3;
    int contourVertexEfficaciousCount = 3;
    double signalLengthLowerFactor = 0.1;
    double signalLengthUpperFactor = 5.0;
    // The spelling is also the registered JSON key, so correcting it in one place only would break
    // either the build or existing files.
    double signalAreLowerFactor = 0.1;
    double signalAreaUpperFactor = 5.0;
    double eligibleThresholdLowerFactor = 0.1;
    double eligibleThresholdUpperFactor = 5.0;
    // Has no initialiser here because the constructor fills it from a build macro.
    std::string HOST;
    int PORT = 8080;
    // This and the other paths that begin with "./" resolve against the process's working
    // directory, not the folder of the configuration file.
    std::string FILE_PATH_GCODE = "./arrayGCode.gcode";
    std::string FILE_PATH_ORIGINAL_GCODE = "./originalGCode.gcode";
    std::string FILE_PATH_GCODE_UNCORRECTED_RED = "./arrayGCodeUncorrectedRed.gcode";
    std::string FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_RED = "./originalGCodeUncorrectedRed.gcode";
    std::string FILE_PATH_GCODE_UNCORRECTED_BLUE = "./arrayGCodeUncorrectedBlue.gcode";
    std::string FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_BLUE = "./originalGCodeUncorrectedBlue.gcode";
    std::string FILE_PATH_GCODE_UNCORRECTED_PURPLE_254 = "./arrayGCodeUncorrectedPurple254.gcode";
    std::string FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_PURPLE_254 = "./originalGCodeUncorrectedPurple254.gcode";
    std::string FILE_PATH_GCODE_UNCORRECTED_PURPLE_130 = "./arrayGCodeUncorrectedPurple130.gcode";
    std::string FILE_PATH_ORIGINAL_GCODE_UNCORRECTED_PURPLE_130 = "./originalGCodeUncorrectedPurple130.gcode";
    std::string LOG_FILE_DIR = "/log/ulog/mediaServer";
    std::string IMAGE_QUALITY = "LOW";
    int LIGHT_DUTY_CYCLE = 80;
    double EXPOSURE_VALUE = 500.0;
    double THICKNESS_CARD = 0.2;
    // S and F words as G-code writes them, joined without a space: "S0F3000" is S 0 with F 3000.
    std::string S_VALUE_F_VALUE_OF_MOVING = "S0F3000";
    double STEP_SIZE = 0.5;
    double REFERENCE_POSITION = -150.0;
    std::string S_VALUE_F_VALUE_OF_CARVING_POSITIONING_MARKS = "S200F30000";
    std::string S_VALUE_F_VALUE_OF_CARVING_HEIGHT_MARKS = "S100F30000";
    // The entries are independent of STEP_SIZE: "FLT_Ultraviolet_F130" starts at 0.1 while the
    // single value is 0.5. Changing one does not change the other.
    std::map<std::string, double> STEP_SIZE_MAP = {
        {"FLT_Red_Blue", 0.5}, {"FLT_Ultraviolet_F254", 0.5}, {"FLT_Ultraviolet_F130", 0.1}};
    std::map<std::string, double> REFERENCE_POSITION_MAP = {
        {"FLT_Red_Blue", -150.0}, {"FLT_Ultraviolet_F254", -150.0}, {"FLT_Ultraviolet_F130", -150.0}};
    bool ALLOW_REFERENCE_POSITION_HISTORY_AS_INITIAL = true;
    // Starts empty, so a lookup must cope with a key that is not there.
    std::map<std::string, double> REFERENCE_POSITION_HISTORY_LASER_SN_MAP;
    // Entries may differ from the single setting above: "RED-60W-MOPA" has S80, while the single
    // string has S200.
    std::map<std::string, std::string> S_VALUE_F_VALUE_OF_CARVING_POSITIONING_MARKS_MAP = {
        {"RED-20W-FIBER", "S200F30000"}, {"RED-60W-MOPA", "S80F30000"}, {"BLUE-20W-DIODE", "S600F30000"},
        {"BLUE-40W-DIODE", "S300F30000"}, {"PURPLE-5W-SOLID", "S800F15000"}};
    std::map<std::string, std::string> S_VALUE_F_VALUE_OF_CARVING_HEIGHT_MARKS_MAP = {
        {"RED-20W-FIBER", "S50F30000"}, {"RED-60W-MOPA", "S17F30000"}, {"BLUE-20W-DIODE", "S300F30000"},
        {"BLUE-40W-DIODE", "S150F30000"}, {"PURPLE-5W-SOLID", "S800F30000"}};

    // Naming the base lets rttr find the real type behind a ConfigurationBase reference, which the
    // base class's property access relies on.
    RTTR_ENABLE(ConfigurationBase)
};

#pragma once
// Fixture of the utility library's tests: the log started at WARN and the tool parameters read
// from the working folder's configuration file.
#include "VisionTestSupport.h"

#include "source/tools/ToolParameters.h"

class ToolsTest : public VisionTest
{
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        startLog("WARN");
        af::setConfigJsonPath("./configComputerVision.json");
    }

    // A complete "configTools" section with the given switches.
    static void configureTools(bool verbose, bool viewImage, const std::string& sizeCap = "1073741824",
        const std::string& savedImagesDir = "saved")
    {
        writeFile("configComputerVision.json", std::string(R"({"configLogger": {"logPriority": "WARN"}, "configTools": {)")
                + R"("AF_VERBOSE": )" + (verbose ? "true" : "false") + R"(, "AF_VIEW_IMAGE": )" + (viewImage ? "true" : "false")
                + R"(, "SAVED_IMAGES_DIR": ")" + savedImagesDir + R"(", "AF_TOLERANCE": 1e-6, "AF_PICS_LIMITED_SIZE": )" + sizeCap + "}}");
    }
};

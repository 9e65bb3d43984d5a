/*
 * Covers how tool parameters are read from the JSON file, how they behave under concurrent
 * reading, the scoped timer's log line and the YAML block of one configuration type. The
 * parameters are shared by the whole process and keep their values when a read fails, so cases
 * compare them before and after a broken file. The path set by the fixture decides which file is
 * read.
 */
#include "ToolsTest.h"

#include "source/tools/ConfigQM44AF110.h"
#include "source/tools/ScopedTimer.h"
#include "source/tools/ToolParameters.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using ::testing::HasSubstr;

namespace {

class ToolParametersTest : public ToolsTest
{
protected:
    // Replaces the whole file, so the logger section is written again along with the given
    // members.
    static void writeTools(const std::string& members)
    {
        writeFile("configComputerVision.json", R"({"configLogger": {"logPriority": "WARN"}, "configTools": {)" + members + "}}");
    }
};

TEST_F(ToolParametersTest, WithoutAFileTheLoadValuesStayAndAWarningIsLogged)
{
    // Overrides the fixture's path. The next test's SetUp sets it back.
    af::setConfigJsonPath("./absent.json");
    EXPECT_EQ(af::getConfigJsonPath(), "./absent.json");
    EXPECT_EQ(af::readConfigJson(), 150000);
    const af::Parameters& parameters = af::fetchParameters();
    EXPECT_EQ(parameters.tolerance, 0.000001);
    EXPECT_FALSE(parameters.verbose);
    EXPECT_FALSE(parameters.viewImage);
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("WARN : File \"ToolParameters.cpp\""));
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("in readConfigJson: STATUS_NO_CONFIG_FOR_LOGGER_WARN"));
}

TEST_F(ToolParametersTest, MembersAreTakenInOrderUpToTheFirstWrongOne)
{
    writeTools(R"("AF_VERBOSE": true, "AF_VIEW_IMAGE": true, "SAVED_IMAGES_DIR": "d", "AF_TOLERANCE": 0.5, "AF_PICS_LIMITED_SIZE": 7)");
    EXPECT_EQ(af::readConfigJson(), 0);
    EXPECT_EQ(af::fetchParameters().tolerance, 0.5);

    // The tolerance is a string, so reading stops there. The two switches before it already hold
    // their new false, while the tolerance keeps 0.5 from the earlier read.
    writeTools(R"("AF_VERBOSE": false, "AF_VIEW_IMAGE": false, "SAVED_IMAGES_DIR": "e", "AF_TOLERANCE": "0.25", "AF_PICS_LIMITED_SIZE": 7)");
    EXPECT_EQ(af::readConfigJson(), 150000);
    const af::Parameters parameters = af::fetchParameters();
    EXPECT_FALSE(parameters.verbose);
    EXPECT_FALSE(parameters.viewImage);
    EXPECT_EQ(parameters.tolerance, 0.5) << "the string and what follows it keep their earlier values";

    // Text that cannot be parsed gives the same status as a member of the wrong type.
    writeFile("configComputerVision.json", "{ not json");
    EXPECT_EQ(af::readConfigJson(), 150000);
    writeFile("configComputerVision.json", R"({"configTools": [1]} trailing)");
    EXPECT_EQ(af::readConfigJson(), 150000);
}

TEST_F(ToolParametersTest, ReReadsFromSeveralThreadsSeeWholeValues)
{
    configureTools(false, false);
    std::vector<std::thread> threads;
    // Atomic because four threads add to it. Each mismatch adds 1, over 4 x 200 = 800 reads.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 200; ++i)
                wrong += af::fetchParameters().tolerance != 1e-6;
        });
    // The threads hold a reference to the counter, so they must end before it is read or goes out
    // of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(ToolParametersTest, TimerLogsWallClockMilliseconds)
{
    {
        // The timer writes its line when it is destroyed, so the inner block must close before the
        // log is read.
        const af::ScopedTimer timer("nap");
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with start position 0 matches at the very beginning only, so this is a prefix check.
    ASSERT_EQ(lines[0].rfind("WARN : nap running time: ", 0), 0u) << lines[0];
    const double milliseconds = std::stod(lines[0].substr(std::string("WARN : nap running time: ").size()));
    // The sleep lasts at least 30 ms, which fixes the lower limit. The upper one is wide enough
    // for a busy machine, yet a value given in microseconds would reach it.
    EXPECT_GE(milliseconds, 30);
    EXPECT_LT(milliseconds, 30000);
    EXPECT_THAT(lines[0], ::testing::EndsWith(" ms"));
}

TEST_F(ToolParametersTest, YamlBlockReadsMissingKeysAsZero)
{
    writeFile("af.yml", "%YAML:1.0\n---\nconfigQM44AF110:\n   INIT_X: 12.5\n");
    af::ConfigQM44AF110 config;
    // Set beforehand to show that a key absent from the file is overwritten with 0, not left
    // alone.
    config.c2 = 9;
    EXPECT_EQ(af::readYAMLConfigQM44AF110("af.yml", config), 0);
    EXPECT_EQ(config.INIT_X, 12.5);
    EXPECT_EQ(config.INIT_Z, 0);
    EXPECT_EQ(config.c2, 0);
    EXPECT_EQ(af::readYAMLConfigQM44AF110("absent.yml", config), -200);
    writeFile("bad.yml", "%YAML:1.0\n---\nconfigQM44AF110: [ {\n");
    // Only failure is required here, not a particular code.
    EXPECT_NE(af::readYAMLConfigQM44AF110("bad.yml", config), 0);
}

} // namespace

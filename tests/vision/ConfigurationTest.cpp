/*
 * Checks the root Configuration with its sections: defaults, copies of the children, the shared
 * instance, and the way to JSON and back. Values travel from an object through serializeToStr or
 * serializeToFile into text and through the deserialize functions into another object, with
 * negative codes for failures. The log is started for each test because some of them look for
 * messages in it. Tests that use the shared instance destroy it before they end, so that the next
 * one starts from defaults.
 */
#include "VisionTestSupport.h"

#include "source/configuration/Configuration.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ConfigurationTest : public VisionTest
{
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        startLog("WARN");
    }

    // Keeps the order of the container, so ElementsAre on the result checks the order as well as
    // the names.
    static std::vector<std::string> keysOf(const ConfigurationBase::Children& children)
    {
        std::vector<std::string> keys;
        for (const auto& child : children)
            keys.push_back(child.first);
        return keys;
    }

    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    static std::size_t logCount(const std::string& text)
    {
        std::size_t count = 0;
        for (const std::string& line : logLines())
            count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(ConfigurationTest, NewConfigurationHoldsTheDefaults)
{
    // Made directly instead of through getInstance(), so values set on the shared instance cannot
    // interfere.
    const auto config = std::make_shared<Configuration>();
    EXPECT_EQ(config->getJsonPath(), "./configComputerVision.json");
    EXPECT_EQ(config->configLogger.logPriority, "DEBUG");
    EXPECT_EQ(config->configModelInference.port, 8000);
    EXPECT_EQ(config->configModelInference.route, "/ai/intelligentFilling/");
    EXPECT_EQ(config->configModelInference.networkDomainName, "127.0.0.1");
    EXPECT_EQ(config->configDetectCross.HOST, "127.0.0.1");
    EXPECT_EQ(config->configTools.map0, (std::map<std::string, long long>{{"0000", 1000}, {"0001", 1001}, {"0002", 1002}}));
    EXPECT_EQ(config->configTools.AF_PICS_LIMITED_SIZE, 1073741824u);
    // Guards the indexing below, which reaches row 3.
    ASSERT_EQ(config->configQM44AF110.index_0_calib_data.size(), 4u);
    EXPECT_EQ(config->configQM44AF110.index_0_calib_data[0][2], -134.3000030517578);
    // This is -0.1 as a float widened to double; the comparison is exact, so the long digits
    // matter.
    EXPECT_EQ(config->configQM44AF110.index_0_calib_data[3][2], -0.10000000149011612);
    EXPECT_EQ(config->configQM44AF110.index_1_calib_data[1][0], 2078.638916015625);
    EXPECT_EQ(config->configQM44AF110.updateTime, "Tue Jul 22 20:59:59 2025\n");

    EXPECT_THAT(keysOf(config->getChildren()),
        ElementsAre("configDetectCross", "configLogger", "configModelInference", "configQM44AF110", "configTools"));
    // A section without sections of its own has no children, and no path until one is set.
    ConfigTools section;
    EXPECT_TRUE(section.getChildren().empty());
    EXPECT_EQ(section.getJsonPath(), "");

    const std::shared_ptr<ConfigurationBase> base = config;
    EXPECT_EQ(base->getConfigType().get_name().to_string(), "Configuration");
    EXPECT_EQ(rttr::type::get(*base).get_name().to_string(), "Configuration");
    std::vector<std::string> properties;
    for (const rttr::property& property : base->getConfigType().get_properties())
        properties.push_back(property.get_name().to_string());
    // Reflection gives the order of registration, while the children above are sorted by name.
    // Reading relies on this order: configTools comes last, which the test with the failing
    // section uses.
    EXPECT_THAT(properties, ElementsAre("configQM44AF110", "configDetectCross", "configLogger", "configModelInference", "configTools"));
}

TEST_F(ConfigurationTest, ChildrenAreCopiesTakenAndGivenBackOnRequest)
{
    Configuration config;
    config.configTools.AF_TOLERANCE = 0.5;
    // The pointers lead to copies that the configuration also remembers, since commitChildren()
    // takes no argument. Here the copy goes from 0.5 to 0.25 while the section stays at 0.5 until
    // the commit.
    ConfigurationBase::Children children = config.getChildren();
    auto tools = std::dynamic_pointer_cast<ConfigTools>(children["configTools"]);
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->AF_TOLERANCE, 0.5);
    tools->AF_TOLERANCE = 0.25;
    EXPECT_EQ(config.configTools.AF_TOLERANCE, 0.5);
    config.commitChildren();
    EXPECT_EQ(config.configTools.AF_TOLERANCE, 0.25);
}

TEST_F(ConfigurationTest, OneInstanceUntilDestroyed)
{
    const auto first = Configuration::getInstance();
    EXPECT_EQ(Configuration::getInstance(), first);
    first->configTools.AF_TOLERANCE = 3;
    Configuration::destroyInstance();
    // The first instance is still held here, so its address cannot be reused and the inequality is
    // meaningful. It also keeps its 3, while the new one has the default.
    const auto second = Configuration::getInstance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->configTools.AF_TOLERANCE, 1e-06);
    EXPECT_EQ(first->configTools.AF_TOLERANCE, 3);
    Configuration::destroyInstance();
}

TEST_F(ConfigurationTest, FileReadsSectionsAndReportsWhatIsWrong)
{
    auto config = std::make_shared<Configuration>();
    EXPECT_EQ(Configuration::deserializeFromFile(config, "missing.json"), -200);
    // The path is stored even though the file could not be opened.
    EXPECT_EQ(config->getJsonPath(), "missing.json");

    writeFile("empty.json", "");
    writeFile("text.json", "port: 1");
    // An empty file gives the same code as text that is not JSON; an empty string passed to
    // deserializeFromStr has its own, -304.
    EXPECT_EQ(Configuration::deserializeFromFile(config, "empty.json"), -302);
    EXPECT_EQ(Configuration::deserializeFromFile(config, "text.json"), -302);

    // No "configTools": a warning, the rest is read; text after the first value is not examined.
    writeFile("partial.json", R"({"configLogger": {"logPriority": "INFO"}} garbage)");
    EXPECT_EQ(Configuration::deserializeFromFile(config, "partial.json"), 0);
    EXPECT_EQ(config->configLogger.logPriority, "INFO");
    // Five sections less configLogger leave four, and the failed reads before this one add none.
    EXPECT_EQ(logCount("STATUS_CONFIGURATION_WARN_FIELD_MISSING_IN_JSON"), 4u); // one per absent section

    // An array root names no section: nothing changes.
    writeFile("array.json", "[1, 2]");
    EXPECT_EQ(Configuration::deserializeFromFile(config, "array.json"), 0);
    EXPECT_EQ(config->configLogger.logPriority, "INFO");
}

TEST_F(ConfigurationTest, FailingSectionKeepsItsValuesAndEarlierSectionsKeepTheirs)
{
    Configuration source;
    source.configQM44AF110.INIT_Z = -90;
    source.configModelInference.port = 9000;
    source.configTools.AF_TOLERANCE = 0.5;
    std::string text;
    ASSERT_EQ(Configuration::serializeToStr(std::make_shared<Configuration>(source), text), 0);
    nlohmann::json document = nlohmann::json::parse(text);
    // A field missing inside a section that is present is an error, whereas a wholly absent
    // section is a warning.
    document["configTools"].erase("map0");
    writeFile("config.json", document.dump());

    auto config = std::make_shared<Configuration>();
    EXPECT_EQ(Configuration::deserializeFromFile(config, "config.json"), -10002);
    // Sections read before the failing one have already been stored, so a failed read can leave
    // the configuration partly updated.
    EXPECT_EQ(config->configQM44AF110.INIT_Z, -90);
    EXPECT_EQ(config->configModelInference.port, 9000);
    // The file says 0.5, but the default stays: the values of a section reach the configuration
    // when the whole section was read.
    EXPECT_EQ(config->configTools.AF_TOLERANCE, 1e-06);
    EXPECT_GE(logCount("STATUS_CONFIGURATION_ERROR_FIELD_MISSING_IN_JSON"), 4u);
}

TEST_F(ConfigurationTest, ScalarsTakeTheKindsTheirTypeAccepts)
{
    const auto tools = std::make_shared<ConfigTools>();
    // Both arguments are JSON text rather than values, so a call can put a number, a boolean or a
    // quoted string in the same place.
    const auto read = [&tools](const std::string& tolerance, const std::string& size) {
        return Configuration::deserializeFromStr(tools,
            R"({"AF_TOLERANCE": )" + tolerance + R"(, "AF_VERBOSE": true, "AF_VIEW_IMAGE": false,
                "SAVED_IMAGES_DIR": "d", "AF_PICS_LIMITED_SIZE": )" + size + R"(, "map0": {"x": 2.9}})");
    };
    // The integer 140 is accepted for a double, and 2.9 is cut to 2 for the integer types, in the
    // map as well.
    EXPECT_EQ(read("140", "2.9"), 0);
    EXPECT_EQ(tools->AF_TOLERANCE, 140.0);
    EXPECT_EQ(tools->AF_PICS_LIMITED_SIZE, 2u);
    EXPECT_EQ(tools->map0, (std::map<std::string, long long>{{"x", 2}}));
    // true is taken as 1 by the unsigned field, although the double below refuses it.
    EXPECT_EQ(read("1", "true"), 0);
    EXPECT_EQ(tools->AF_PICS_LIMITED_SIZE, 1u);
    // A double takes numbers only; a number is no string: refused, the library's exception kept inside.
    EXPECT_EQ(read("true", "1"), -10002);
    EXPECT_EQ(read("\"0.1\"", "1"), -10002);
    // The number 1 is no boolean, so the read stops at AF_VERBOSE, after AF_TOLERANCE was stored.
    // Read directly, a section is filled in place, unlike one read as part of the root.
    EXPECT_EQ(Configuration::deserializeFromStr(tools, R"({"AF_TOLERANCE": 1, "AF_VERBOSE": 1})"), -10002);
    EXPECT_EQ(tools->AF_TOLERANCE, 1.0) << "fields read before the failing one keep their values";
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("type must be boolean, but is number"));
}

TEST_F(ConfigurationTest, TextMustBeOneJsonDocument)
{
    const auto logger = std::make_shared<ConfigLogger>();
    EXPECT_EQ(Configuration::deserializeFromStr(logger, ""), -304);
    // A second value after the first is refused here, whereas reading from a file stops after the
    // first value.
    EXPECT_EQ(Configuration::deserializeFromStr(logger, R"({"logPriority": "ERROR"} {})"), -302);
    EXPECT_EQ(Configuration::deserializeFromStr(logger, R"({"logPriority": "ERROR"})"), 0);
    EXPECT_EQ(logger->logPriority, "ERROR");
    EXPECT_EQ(Configuration::deserializeFromStr(nullptr, "{}"), -102);
    EXPECT_EQ(Configuration::deserializeFromStr(logger, R"({"LogPriority": "x"})"), -10002) << "keys match case";
}

TEST_F(ConfigurationTest, RootIsWrittenWithSortedKeysAndReadsBackEqual)
{
    auto config = std::make_shared<Configuration>();
    // Given out of order, to show that keys are sorted by bytes inside a section too.
    config->configDetectCross.REFERENCE_POSITION_HISTORY_LASER_SN_MAP = {{"b", 1}, {"a", 2}, {"B", 3}};
    config->configModelInference.route = "/größe/";
    std::string text;
    ASSERT_EQ(Configuration::serializeToStr(config, text), 0);
    const nlohmann::json document = nlohmann::json::parse(text);
    std::vector<std::string> keys;
    for (const auto& member : document.items())
        keys.push_back(member.key());
    EXPECT_THAT(keys, ElementsAre("configDetectCross", "configLogger", "configModelInference", "configQM44AF110", "configTools"));
    // rfind with position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(text.rfind("{\n    \"configDetectCross\": {\n        \"ALLOW_REFERENCE_POSITION_HISTORY_AS_INITIAL\": true,", 0), 0u);
    // The line breaks and spaces of the raw string are part of the expected text, four spaces per
    // level; reindenting it breaks the test. Whole doubles keep their ".0".
    EXPECT_THAT(text, HasSubstr(R"("REFERENCE_POSITION_HISTORY_LASER_SN_MAP": {
            "B": 3.0,
            "a": 2.0,
            "b": 1.0
        },)"));
    EXPECT_THAT(text, HasSubstr("/größe/"));
    EXPECT_THAT(text, HasSubstr("-134.3000030517578"));
    EXPECT_NE(text.back(), '\n');

    ASSERT_EQ(Configuration::serializeToFile(config, "written.json"), 0);
    EXPECT_EQ(readFile("written.json"), text);
    // Starts from defaults, so the changed map and route can come from the file alone. Comparing
    // the two texts spares a comparison field by field.
    auto copy = std::make_shared<Configuration>();
    ASSERT_EQ(Configuration::deserializeFromFile(copy, "written.json"), 0);
    std::string again;
    ASSERT_EQ(Configuration::serializeToStr(copy, again), 0);
    EXPECT_EQ(again, text);
}

TEST_F(ConfigurationTest, WritingRefusesWhatItCannotWrite)
{
    // A marker that both failing serializeToStr calls must leave in place.
    std::string text = "unchanged";
    EXPECT_EQ(Configuration::serializeToStr(nullptr, text), -102);
    EXPECT_EQ(Configuration::serializeToFile(nullptr, "null.json"), -102);
    // The null check comes before the file is opened, so no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists("null.json"));
    auto config = std::make_shared<Configuration>();
    EXPECT_EQ(Configuration::serializeToFile(config, "no/such/dir/c.json"), -200);
    EXPECT_EQ(config->getJsonPath(), "no/such/dir/c.json");
    // These two bytes are not valid UTF-8, which JSON text requires, so serialising fails with
    // -303.
    config->configLogger.logPriority = "\xff\xfe";
    EXPECT_EQ(Configuration::serializeToStr(config, text), -303);
    EXPECT_EQ(text, "unchanged");
}

} // namespace

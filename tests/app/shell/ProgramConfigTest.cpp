/*
 * Checks the path from command line words to program settings: words are parsed into a map of
 * switches, a value is read as a boolean, and the map is applied to the one shared configuration
 * object. That object keeps its fields between calls, so the order of the applied maps matters.
 */
#include "app/shell/ProgramConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

vg::util::SwitchMap parse(std::vector<const char*> args)
{
    // The parser expects a program name in front, as main receives it, so the tests list only the
    // words after it.
    args.insert(args.begin(), "Scorvane");
    return vg::util::parseProgramArguments(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

} // namespace

TEST(ProgramConfig, switchParsingTable)
{
    struct Case
    {
        std::vector<const char*> args;
        vg::util::SwitchMap expected;
    };
    // A bare switch gives true and one with a value gives its text, even when empty. A second
    // equals sign or a missing dash drops the word, the later of two equal switches wins, and case
    // is kept.
    const Case cases[] = {
        {{"--console"}, {{"console", true}}},
        {{"--console=1"}, {{"console", QString("1")}}},
        {{"--console=0"}, {{"console", QString("0")}}},
        {{"--console=a=b"}, {}},
        {{"-console"}, {}},
        {{"console"}, {}},
        {{"--dev", "--dev=false"}, {{"dev", QString("false")}}},
        {{"--test=", "-f", "x.vnx"}, {{"test", QString("")}}},
        {{"--CONSOLE"}, {{"CONSOLE", true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.args), c.expected) << c.args.front();
}

TEST(ProgramConfig, switchValuesReadAsBooleans)
{
    EXPECT_TRUE(vg::util::switchValueToBool(true));
    EXPECT_TRUE(vg::util::switchValueToBool(QString("1")));
    EXPECT_TRUE(vg::util::switchValueToBool(QString("yes")));
    EXPECT_FALSE(vg::util::switchValueToBool(QString("0")));
    EXPECT_FALSE(vg::util::switchValueToBool(QString("FaLsE")));
    EXPECT_FALSE(vg::util::switchValueToBool(QString("")));
}

TEST(ProgramConfig, applyingSetsFields)
{
    auto* config = vg::util::ProgramConfig::instance();
    vg::util::applyProgramArguments(parse({"--dev", "--test=0"}));
    EXPECT_TRUE(config->dev);
    EXPECT_FALSE(config->test);
    EXPECT_FALSE(config->console);
    // An absent switch leaves its field as it was.
    vg::util::applyProgramArguments(parse({"--test"}));
    EXPECT_TRUE(config->dev);
    EXPECT_TRUE(config->test);
}

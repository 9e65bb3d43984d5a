#include "GrblGrammar.h"

#include <gtest/gtest.h>

TEST(GrblGrammar, AcceptsTheDialect)
{
    EXPECT_EQ(grblGrammarError({"$H\n", "; comment", "G00 G17 G40 G21 G54", "G90", "M4", "M8", "G0X10Y10",
                                "G1X20S600F1500", "G1Y20", "G91", "G0Z-2", "G90", "M9", "G1 S0", "M5",
                                "G0 X0Y0", "M2", "\n", ""}),
              QString());
}

TEST(GrblGrammar, RejectsWhatTheControllerRejects)
{
    struct Case
    {
        QStringList program;
        const char* reason;
    };
    const Case cases[] = {
        {{"G1X10"}, "feed move before any feed rate"},
        {{"G0X1", "G1X10S100"}, "feed move before any feed rate"},
        {{"G1X10S1200F100"}, "S outside 0 to 1000"},
        {{"G1X10S-1F100"}, "S outside 0 to 1000"},
        {{"G1XinfF100"}, "not a word"},
        {{"G1Xnan"}, "not a word"},
        {{"G1X1A2F100"}, "unsupported word A"},
        {{"G5X1"}, "unsupported G5"},
        {{"M6"}, "unsupported M6"},
        {{"G0G1X1F1"}, "two G words of one modal group"},
        {{"G1X1X2F1"}, "repeated word X"},
        {{"$Q"}, "unknown system command"},
        {{"G1X1F0"}, "feed rate must be positive"},
    };
    for (const Case& c : cases) {
        const QString error = grblGrammarError(c.program);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << c.program.join('|').toStdString() << " -> "
                                                                   << error.toStdString();
    }
    EXPECT_EQ(grblGrammarError({"G1X1A2F100"}, GrblGrammarOptions{true}), QString());
}

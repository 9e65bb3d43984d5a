#include "GrblGrammar.h"

#include <gtest/gtest.h>

namespace {

std::string shown(const QStringList& program)
{
    return program.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

TEST(GrblGrammar, TakesWhatGrbl11Takes)
{
    const QStringList accepted[] = {
        {"$H\n", "; comment", "G00 G17 G40 G21 G54", "G90", "M4", "M8", "G0X10Y10", "G1X20S600F1500", "G1Y20", "G91",
         "G0Z-2", "G90", "M9", "G1 S0", "M5", "G0 X0Y0", "M2", "\n", ""},
        // Lower case, white space and both comment forms are the protocol's to drop.
        {"g21 g90", "g1 x10 y5 f300 (feed (nested) ; ignored)", "M5 ; off"},
        {"$X", "$x", "$", "$$", "$G", "$#", "$I", "$N", "$RST=#", "$32=1", "$110=6000.5", "$N0=G21G90"},
        // Jogging: its own F, G91 for the jog alone, G53.
        {"$J=G91X10Y-5F500", "$J=X0Y0F1000", "$J=G53G21X1F100", "G1X1F100"},
        // F0 on a rapid move is a value, not a feed move; the F set before carries on.
        {"G0X1F0"},
        {"G1X5F100", "G0X0", "G1X1"},
        // Arcs with a radius or centre offsets, inverse time with F on each move, dwell with P.
        {"G1F200", "G2X10Y0R5", "G3X0Y0I-5J0", "G93", "G1X5F2", "G0X0", "G94", "G1X1F100", "G4P0.5", "M3S10"},
        // An S or T alone is used by the block; so are N and a line number of seven digits.
        {"S500", "T3", "N9999999G0X1"},
        // Program end makes G1 the motion mode: a later bare X move is a feed move at the last F.
        {"G1X1F300", "M2", "X5"},
    };
    for (const QStringList& program : accepted)
        EXPECT_EQ(grblGrammarError(program), QString()) << shown(program);
}

TEST(GrblGrammar, RefusesWithGrblsErrorNumbers)
{
    struct Case
    {
        QStringList program;
        int error;
    };
    const Case cases[] = {
        {{"G1 S0"}, 22},                      // the footer of a program that never set a feed
        {{"G1X10"}, 22},
        {{"G0X1", "G1X10S100"}, 22},
        {{"G1X1F0"}, 22},
        {{"G93", "G1X10"}, 22},               // inverse time needs F on every feed move
        {{"G93", "G1X1F2", "G94", "G1X2"}, 22}, // back to G94, the feed is undefined
        {{"$J=X10"}, 22},
        {{"M7"}, 20},                         // mist coolant is not built in
        {{"M56"}, 20},                        // nor the parking override
        {{"M6"}, 20},
        {{"G5X1"}, 20},
        {{"G1X1A2F100"}, 20},                 // no A axis in GRBL
        {{"G90.1"}, 20},
        {{"G38.1X1F10"}, 20},
        {{"G43Z1"}, 20},
        {{"G10L3P1X0"}, 20},
        {{"M3M5"}, 21},                       // two M words of one modal group
        {{"M8M9"}, 21},
        {{"G90G91"}, 21},
        {{"G0G1X1F1"}, 24},                  // both motion commands need the axis words
        {{"G1G28X1F1"}, 24},
        {{"G1X1X2F1"}, 25},
        {{"G0X1I5"}, 36},                     // unused value words
        {{"G1X1F100R5"}, 36},
        {{"P1"}, 36},
        {{"G1F100", "G2X10Y10"}, 35},         // an arc without I, J or R
        {{"G1F100", "G2X0Y0R5"}, 33},
        {{"G1F100", "G2X10Y0R2"}, 34},
        {{"G1F100", "G2X10Y0I3J0"}, 33},
        {{"G1F100", "G2Z5I1"}, 32},
        {{"G1F100", "G2"}, 26},
        {{"G92"}, 26},
        {{"G4"}, 28},
        {{"G80", "X1"}, 31},
        {{"G1F100", "G2X10Y0R5", "G53X1"}, 30},
        {{"G43.1X1"}, 37},
        {{"T256"}, 38},
        {{"N10000000G0X1"}, 27},
        {{"G1X1F-5"}, 4},
        {{"S-1"}, 4},
        {{"G0.5X1"}, 23},
        {{"M3.5"}, 23},
        {{"G1XinfF100"}, 2},
        {{"G1X.F100"}, 2},
        {{"G1X1.2.3F100"}, 1},
        {{"%"}, 1},
        {{"$Q"}, 2},
        {{"$J"}, 3},
        {{"$XY"}, 3},
        {{"$HX"}, 3},
        {{"$99=1"}, 3},
        {{"$0=2"}, 6},
        {{"$N0=G1X1"}, 22},                   // a startup line is checked as a block
        {{"$J=G1X1F100"}, 16},                // jogs take G20, G21, G90, G91 and G53 only
        {{"$J=M3X1F100"}, 16},
        {{"G0X" + QString(79, '1')}, 11},     // 82 kept characters
    };
    for (const Case& c : cases) {
        const std::optional<GrblRefusal> refusal = grblRefusal(c.program);
        ASSERT_TRUE(refusal.has_value()) << shown(c.program);
        EXPECT_EQ(refusal->error, c.error) << shown(c.program) << " -> " << refusal->reason.toStdString();
        EXPECT_EQ(refusal->line, c.program.size()) << shown(c.program);
    }
    // 79 kept characters fit the buffer; spaces and comments are not kept.
    EXPECT_EQ(grblGrammarError({"G0X" + QString(76, '1') + "   (a comment)"}), QString());
}

TEST(GrblGrammar, RealTimeBytesActWhereverTheyStand)
{
    for (const QString& line : {QStringLiteral("G0X1 (ready?)"), QStringLiteral("; stop!"), QStringLiteral("M5~"),
                                QStringLiteral("G0X1") + QChar(0x18), QStringLiteral("; ") + QChar(0x00e9)}) {
        const std::optional<GrblRefusal> refusal = grblRefusal({"G90", line});
        ASSERT_TRUE(refusal.has_value()) << line.toStdString();
        EXPECT_EQ(refusal->line, 2);
        EXPECT_EQ(refusal->error, 0);
        EXPECT_TRUE(refusal->reason.contains("real-time")) << refusal->reason.toStdString();
    }
}

TEST(GrblGrammar, TheDialectsExtrasAreTheOnlyOnes)
{
    // The A axis of a rotary device, and S at most 1000.
    EXPECT_EQ(grblGrammarError({"G1X1A2F100"}, GrblGrammarOptions{true}), QString());
    EXPECT_NE(grblGrammarError({"G1X1A2F100"}), QString());
    EXPECT_EQ(grblGrammarError({"G1X1S1000F100"}), QString());
    for (const char* line : {"G1X10S1200F100", "S1001"}) {
        const std::optional<GrblRefusal> refusal = grblRefusal({line});
        ASSERT_TRUE(refusal.has_value()) << line;
        EXPECT_EQ(refusal->error, 0) << "GRBL itself takes any S";
    }
}

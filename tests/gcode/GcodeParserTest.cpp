/*
 * Pins down how the G-code reader turns lines into segments with an end point, motion mode, feed,
 * power, length and time. Words change the reader's state as they come, and the next exact G0 or
 * G1 word closes the move collected so far. This is why the programs here tend to end in a bare G0
 * or G1, and why the first segment is often an empty one at the origin. Lengths come out in
 * millimetres and feeds in metres per second, while points keep the program's unit.
 */
#include "gcode/GcodeParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The segments lag one move behind: the first G0 closes an empty move at the origin, the G1 closes
// the travel to X10 and the last G0 closes the cut. The return to the origin is never closed, so
// it adds neither a segment nor length.
TEST(GcodeParser, SegmentsLengthAndTimeOfATravelAndACut)
{
    GcodeParser parser;
    const QList<GcodeSegment> segments = parser.parse({"G0X10Y0", "G1X10Y20S500F6000", "G0X0Y0"});
    ASSERT_EQ(segments.size(), 3);

    EXPECT_EQ(segments[0].mode(), 0);
    EXPECT_EQ(segments[0].point(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(segments[0].length(), 0.0);

    // The mode is still 0 although a G1 closes this segment, because the move is closed before the
    // new code takes effect. No F word has been read by then, and a feed of 0 gives a time of 0
    // instead of a division by zero.
    EXPECT_EQ(segments[1].mode(), 0);
    EXPECT_EQ(segments[1].point(), QPointF(10, 0));
    EXPECT_DOUBLE_EQ(segments[1].length(), 10.0);
    EXPECT_FLOAT_EQ(segments[1].time(), 0.0);
    EXPECT_EQ(segments[1].color(), QColor("#75DFED"));

    EXPECT_EQ(segments[2].mode(), 1);
    EXPECT_EQ(segments[2].point(), QPointF(10, 20));
    EXPECT_DOUBLE_EQ(segments[2].length(), 20.0);
    // 6000 mm/min is 0.1 m/s, so 20 mm take 200 ms. A segment's time is in milliseconds and the
    // parser's total in seconds, hence the 0.2 below.
    EXPECT_FLOAT_EQ(segments[2].feed(), 0.1);
    EXPECT_DOUBLE_EQ(segments[2].power(), 0.5);
    EXPECT_FLOAT_EQ(segments[2].time(), 200.0);
    EXPECT_EQ(segments[2].color(), QColor::fromRgbF(0, 0, 0, 0.5));

    EXPECT_DOUBLE_EQ(parser.totalLength(), 30.0);
    EXPECT_DOUBLE_EQ(parser.totalTime(), 0.2);
}

TEST(GcodeParser, ModalWords)
{
    struct Case
    {
        QStringList lines;
        // In the program's own unit, unlike totalLength, which is in millimetres.
        QPointF lastPoint;
        double totalLength;
    };
    // The final G0 closes the last move. With X3, X6 and X7 each line overwrites the pending
    // distance, so 7 - 6 = 1 is counted and not 7.
    const Case cases[] = {
        {{"G91", "G0X5", "G0X5", "G0"}, {10, 0}, 10.0},            // relative words add up
        {{"G91", "G0X5", "G90", "G0X5", "G0"}, {5, 0}, 5.0},       // absolute again
        {{"G20", "G0X1Y0", "G0"}, {1, 0}, 25.4},                  // points stay in inches
        {{"G0Z-2", "G0"}, {0, -2}, 2.0},                           // Z moves the Y coordinate
        {{"G0A3", "G0"}, {0, 3}, 3.0},                             // so does A
        {{"G0X10-5", "G0"}, {10, 0}, 10.0},                        // the "-" ends the number
        {{"G0X3Y4", "G0"}, {3, 4}, 5.0},                           // diagonal length
        {{"G0X3", "X6", "X7", "G0"}, {7, 0}, 1.0},                 // modal lines: the last distance counts
    };
    // Each case gets a new parser, since the motion mode outlives a parse.
    for (const Case& c : cases) {
        GcodeParser parser;
        const QList<GcodeSegment> segments = parser.parse(c.lines);
        ASSERT_FALSE(segments.isEmpty()) << c.lines.join('|').toStdString();
        EXPECT_EQ(segments.last().point(), c.lastPoint) << c.lines.join('|').toStdString();
        EXPECT_DOUBLE_EQ(parser.totalLength(), c.totalLength) << c.lines.join('|').toStdString();
    }
}

TEST(GcodeParser, FeedIsConvertedFromTheUnitInForceWhenRead)
{
    // F600 is read as 600 / 60 / 1000 = 0.01, and the later G20 doesn't rescale it; it only makes
    // X1 25.4 mm long.
    GcodeParser before;
    const QList<GcodeSegment> a = before.parse({"G1F600", "G20", "G1X1", "G1"});
    EXPECT_FLOAT_EQ(a.last().feed(), 0.01);
    EXPECT_FLOAT_EQ(a.last().time(), 25.4 / 0.01);

    // Here feed and length both carry the factor 25.4, which cancels in the time: 25.4 / 0.254 =
    // 100.
    GcodeParser after;
    const QList<GcodeSegment> b = after.parse({"G20", "G1F600", "G1X1", "G1"});
    EXPECT_FLOAT_EQ(b.last().feed(), 0.01 * 25.4);
    EXPECT_FLOAT_EQ(b.last().time(), 100.0);
}

TEST(GcodeParser, OnlyExactG0AndG1CompleteSegments)
{
    GcodeParser parser;
    // These spellings move the position and set the mode but close nothing, so the pending
    // distance is dropped when the parse ends.
    EXPECT_TRUE(parser.parse({"G00X1", "G01X2F100", "g1X3"}).isEmpty());
    EXPECT_DOUBLE_EQ(parser.totalLength(), 0.0);
    const QList<GcodeSegment> segments = parser.parse({"G01X2", "G0"});
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0].mode(), 1) << "G01 still sets cut mode";
}

TEST(GcodeParser, CommentsAndMalformedText)
{
    EXPECT_EQ(GcodeParser::stripComments("(move) G1X1 ; to the right"), "G1X1");
    EXPECT_EQ(GcodeParser::stripComments("; only a comment"), "");
    EXPECT_EQ(GcodeParser::stripComments("G1 (open X1"), "G1 (open X1");
    EXPECT_EQ(GcodeParser::splitWords("G1X10.5Y-3S500F3000"), QStringList({"G1", "X10.5", "Y-3", "S500", "F3000"}));
    // A space is skipped, so a number may stand apart from its letter. A "-" after digits ends the
    // word and is itself lost, which leaves a bare 5 that no letter claims.
    EXPECT_EQ(GcodeParser::splitWords("X 10"), QStringList({"X10"}));
    EXPECT_EQ(GcodeParser::splitWords("G0 X10-5"), QStringList({"G0", "X10", "5"}));
    EXPECT_EQ(GcodeParser::splitWords("$H"), QStringList({"H"}));

    GcodeParser parser;
    // The unclosed parenthesis stays; the word "Aa" is no number and sets y to 0.
    const QList<GcodeSegment> segments = parser.parse({"G0Y5", "G0 (Aa", "G0"});
    EXPECT_EQ(segments.last().point(), QPointF(0, 0));
}

TEST(GcodeParser, EachParseStartsFromTheResetStateButKeepsTheMotionMode)
{
    GcodeParser parser;
    // Leaves relative inches, the position X1 and half power behind, none of which the second
    // parse may see.
    parser.parse({"G91", "G20", "G1X1F100S500", "G1"});
    const QList<GcodeSegment> segments = parser.parse({"X2", "G0"});
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(segments[0].mode(), 1);
    EXPECT_EQ(segments[0].point(), QPointF(2, 0)) << "absolute and metric again";
    // The length shows that the position was reset too: from the old X1, the absolute move to X2
    // would be only 1 long.
    EXPECT_DOUBLE_EQ(parser.totalLength(), 2.0);
    EXPECT_DOUBLE_EQ(segments[0].power(), 0.0);
}

// A move keeps single-precision coordinates and lengths: on a large raster job they must stay
// within a micrometre of the positions the reader reaches, which it sums in double precision.
TEST(GcodeParser, CompactMovesKeepALargeJobWithinAMicrometre)
{
    std::string text = "G90\nG0X20Y30\nG91\nG1F6000\n";
    std::vector<QPointF> expected;
    double x = 20.0, y = 30.0;
    const double widths[] = {0.05, 0.15, 0.4, 0.25, 0.1, 0.35};
    for (int row = 0; row < 150; ++row) {
        const double sign = row % 2 == 0 ? 1.0 : -1.0;
        for (int i = 0; i < 2000; ++i) { // rows 450 mm long, 1,500 mm to 1,965 mm from the origin
            const double w = widths[(row + i) % 6];
            text += "G1X" + std::string(sign < 0 ? "-" : "") + QByteArray::number(w).toStdString() + "S" +
                    std::to_string((row * 7 + i) % 1001) + "\n";
            // Summed step by step in double precision like the reader's position, so what differs
            // is the rounding of the stored point. Near 1,965 mm neighbouring floats are about
            // 0.00012 mm apart, well inside the limit of 0.001.
            x += sign * w;
            expected.emplace_back(x, y);
        }
        text += "G1Y0.1S0\n";
        y += 0.1;
        expected.emplace_back(x, y);
        if (row == 0) { // the far end of the bed
            // Still relative under G91, so this adds 1,500 mm to both axes.
            text += "G0X1500Y1500\n";
            x += 1500;
            y += 1500;
            expected.emplace_back(x, y);
        }
    }
    // Closes the last Y step, which would otherwise have no segment.
    text += "G1\n";
    GcodeParser parser;
    const std::vector<GcodeSegment> segments = parser.parseProgram(text);
    // Three segments come first: the empty move closed by G0X20Y30, the travel closed by G1F6000
    // and the empty move closed by the first G1X. Segment 3 therefore belongs to expected[0].
    ASSERT_EQ(segments.size(), expected.size() + 3); // a move ends where the next G0 or G1 starts
    double worst = 0.0, summed = 0.0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const QPointF d = segments[i + 3].point() - expected[i];
        worst = std::max({worst, std::abs(d.x()), std::abs(d.y())});
    }
    for (const GcodeSegment& s : segments)
        summed += s.length();
    EXPECT_LT(worst, 1e-3) << "millimetres";
    EXPECT_NEAR(summed, parser.totalLength(), parser.totalLength() * 1e-6);
}

TEST(GcodeParser, PowerKeepsItsColourAndStaysAboveZeroWhenAboveZero)
{
    struct Case
    {
        const char* s;
        double power;
    };
    // S counts thousandths of full power and the result is held between 0 and 1, so 1500 gives 1.0
    // and -5 gives 0. S0.001 is a millionth of full power, yet it is raised to 1/60000 rather than
    // rounded to 0.
    const Case cases[] = {
        {"0", 0.0}, {"623", 0.623}, {"1000", 1.0}, {"62.5", 0.0625}, {"1500", 1.0}, {"-5", 0.0}, {"0.001", 1 / 60000.0},
    };
    for (const Case& c : cases) {
        GcodeParser parser;
        const QList<GcodeSegment> segments = parser.parse({QStringLiteral("G1X1S%1").arg(QLatin1String(c.s)), "G1"});
        ASSERT_EQ(segments.size(), 2);
        EXPECT_DOUBLE_EQ(segments[1].power(), c.power) << c.s;
        // Segment 1 is a cut, so only zero power may give it the travel colour; the faintest burn
        // has to stay distinguishable.
        EXPECT_EQ(segments[1].color() == QColor("#75DFED"), c.power == 0.0) << c.s;
    }
}

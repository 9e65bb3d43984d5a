/*
 * Holds the G-code writer to exact program text: number formats, header and footer, vector moves,
 * air, and the scaling for a rotary attachment. A test makes an adapter, gives it bounds, feed and
 * power, and then builds header, body and footer. cutTo and travelTo return a line and move the
 * adapter's remembered position, power and feed along, but the line joins the program only through
 * appendBody; the order of calls therefore decides which words a line carries. Many results also
 * pass a grammar check. Device type and kit are shared state that has to be set before the adapter
 * is made.
 */
#include "GcodeTestSupport.h"

#include "device/Device.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/WkGCode.h"

#include <QPainterPath>
#include <cmath>
#include <opencv2/core.hpp>
#include <random>
#include <vector>

using GcodeAdapterTest = GcodeGlobalsTest;

namespace {

QPainterPath squarePath()
{
    QPainterPath path;
    // A rectangle runs from its first corner along X and closes on itself, so it gives five lines:
    // the travel to (10, 10) and four cuts, the last ending at (10, 10) again.
    path.addRect(QRectF(QPointF(10, 10), QPointF(20, 20)));
    return path;
}

} // namespace

TEST(FormatNumber, TrimsTrailingZerosAndTheBarePoint)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    // Zeros are trimmed only behind the point, so 100 and 600 keep theirs, and a value that rounds
    // away entirely, like 0.0004 at three decimals, reads as plain 0. The quotients by 25.4 are
    // millimetre values in inches: 1234.56 / 25.4 = 48.604..., which is 48.6 at one decimal.
    const Case cases[] = {
        {12.5, 3, "12.5"},      {10.0, 3, "10"},        {-0.25, 3, "-0.25"},     {0.0, 3, "0"},
        {0.000004, 3, "0"},     {0.0004, 3, "0"},       {1234.56, 1, "1234.6"},  {1234.56 / 25.4, 1, "48.6"},
        {1000 / 25.4, 1, "39.4"}, {100.5, 3, "100.5"},  {10 / 25.4, 5, "0.3937"}, {600, 1, "600"},
        {-10.0, 3, "-10"},      {0.0005, 3, "0.001"},   {100.0, 5, "100"},
        // Beyond the fast converter's range.
        {-1e60, 2, "-999999999999999949387135297074018866963645011013410073083904"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value << " " << c.decimals;
}

// Relative moves and powers are written from their integer counts: the same text as the number.
TEST(FormatNumber, WholeCountsOfTheLastDecimalReadAsTheNumber)
{
    std::mt19937_64 rng(3);
    // The range reaches past what 32 bits hold with a sign, so a count narrowed on the way would
    // fail.
    std::uniform_int_distribution<qint64> wide(-4'000'000'000LL, 4'000'000'000LL);
    std::vector<qint64> units = {0, 1, -1, 9, 10, 100, 1000, -1000, 1001, 99999, 100000, -100001, 120050};
    // Odd rounds take the wide range; even ones are cut to below 2000 either way, where leading
    // zeros after the point come up.
    for (int i = 0; i < 2000; ++i)
        units.push_back(i % 2 ? wide(rng) : wide(rng) % 2000);
    for (const int decimals : {0, 3, 5}) {
        const double scale = std::pow(10.0, decimals);
        for (const qint64 u : units)
            ASSERT_EQ(formatUnits(u, decimals), formatNumber(double(u) / scale, decimals)) << u << " " << decimals;
    }
}

TEST_F(GcodeAdapterTest, HeaderAndFooterOfAnEmptyAbsoluteProgram)
{
    // The three flags are metric units, absolute coordinates and silent; silent leaves out the
    // comment lines.
    GcodeAdapter adapter(machine(), true, true, false);
    adapter.setBounds(QRectF(QPointF(10, 20), QPointF(110, 80)));
    adapter.setFeed(6000);
    adapter.genHeader();
    adapter.genFooter();
    const QStringList expected = {"; Scorvane 1.8.1",
                                  "; GRBL device profile, absolute coords",
                                  "; Bounds: X10 Y20 to X110 Y80",
                                  "; Feed speed: F6000.00",
                                  "G00 G17 G40 G21 G54",
                                  "G90",
                                  "M4",
                                  "S0", // no feed word yet: a G1 would be refused
                                  "M5",
                                  "; return to starting pos",
                                  "G0 X0Y0",
                                  "M2",
                                  "\n"};
    EXPECT_EQ(adapter.gcodes(), expected);
    EXPECT_EQ(adapter.gcodes(), expected) << "assembling twice gives the same program";
    EXPECT_GRBL(adapter.gcodes());
}

// The header stands first however the program is assembled: made before the body, made again
// (it replaces the first), made after body lines, and after the program was taken.
TEST_F(GcodeAdapterTest, TheHeaderStandsFirstWhenMadeAgainOrLateOrAfterTheProgramWasTaken)
{
    GcodeAdapter adapter(machine(), true, false, false);
    adapter.setPower(100);
    adapter.setFeed(3000);
    adapter.setBounds(QRectF(0, 0, 10, 10));
    adapter.genHeader();
    adapter.genVectorPath(squarePath());
    adapter.setBounds(QRectF(0, 0, 30, 30));
    adapter.genHeader();
    adapter.genFooter();
    const QStringList whole = adapter.gcodes();
    // Seven header lines, five for the square, six for the footer.
    ASSERT_EQ(whole.size(), 7 + 5 + 6);
    EXPECT_EQ(whole[2], "; Bounds: X0 Y0 to X30 Y30");
    EXPECT_EQ(whole.count("G00 G17 G40 G21 G54"), 1);
    EXPECT_EQ(whole[7], "G0X10Y10");
    EXPECT_EQ(adapter.takeProgram().toStringList(), whole);
    EXPECT_EQ(adapter.gcodes(), whole.mid(0, 7) + whole.mid(12)) << "the body left, the header stays";

    GcodeAdapter late(machine(), true, true, true);
    // Air is requested before there is a header, yet M8 ends up behind the header lines.
    late.airOn();
    late.genHeader();
    EXPECT_EQ(late.gcodes(), QStringList({"G00 G17 G40 G21 G54", "G90", "M4", "M8"}));
}

TEST_F(GcodeAdapterTest, InchProgramUsesG20FiveDecimalsAndConvertedFeed)
{
    GcodeAdapter adapter(machine(), false, false, false);
    adapter.setBounds(QRectF(0, 0, 25.4, 12.7));
    adapter.setFeed(6000);
    adapter.genHeader();
    // Bounds are written as given, taken to be in the program's unit already, whereas the feed is
    // converted from millimetres: 6000 / 25.4 = 236.22.
    EXPECT_EQ(adapter.gcodes().mid(1, 5),
              QStringList({"; GRBL device profile, current position", "; Bounds: X0 Y0 to X25.4 Y12.7",
                           "; Feed speed: F236.22", "G00 G17 G40 G20 G54", "G91"}));
    adapter.setPower(500);
    adapter.setFeed(1234.56);
    // Points too are in inches: 10 / 25.4 = 0.39370 at five decimals, with the last zero trimmed.
    // Only the feed of 1234.56 is divided by 25.4, to 48.6.
    adapter.appendBody({adapter.cutTo(QPointF(10 / 25.4, 0))});
    EXPECT_EQ(adapter.gcodes().last(), "G1X0.3937S500F48.6");
    EXPECT_EQ(adapter.number(1.0 / 3.0), "0.33333");
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeAdapterTest, SilentProgramHasNoCommentLines)
{
    GcodeAdapter adapter(machine(), true, false, true);
    adapter.setPower(100);
    adapter.setFeed(3000);
    adapter.genHeader();
    adapter.genVectorPath(squarePath());
    adapter.genFooter();
    // The square closes on the corner where it began, so the moves add up to (10, 10) and the
    // footer goes back by X-10Y-10. Power and feed stand only on the first cut, because they do
    // not change after it.
    const QStringList expected = {"G00 G17 G40 G21 G54", "G91",      "M4",     "G0X10Y10", "G1X10S100F3000",
                                  "G1Y10",               "G1X-10",   "G1Y-10", "G1 S0",    "M5",
                                  "G0 X-10Y-10",         "M2",       "\n"};
    EXPECT_EQ(adapter.gcodes(), expected);
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeAdapterTest, MovesCarryOnlyTheWordsThatChanged)
{
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.genHeader();
    adapter.setPower(600);
    adapter.setFeed(1500);
    // Hands each line through for the comparison and keeps it in lines, so the grammar check at
    // the end sees the moves as one sequence.
    LineLog made;
    EXPECT_EQ(made(adapter.travelTo(QPointF(0, 10))), "G0X0Y10");
    EXPECT_EQ(made(adapter.cutTo(QPointF(20, 10))), "G1X20S600F1500");
    EXPECT_EQ(made(adapter.cutTo(QPointF(25, 10))), "G1X25");
    adapter.setPower(300);
    EXPECT_EQ(made(adapter.cutTo(QPointF(25, 12))), "G1Y12S300");
    EXPECT_EQ(made(adapter.cutTo(QPointF(25, 12))), "G1Y12") << "a move to the same point writes the Y word alone";
    EXPECT_EQ(made(adapter.cutTo(QPointF(30, 14))), "G1X30Y14");
    adapter.setFeed(2000);
    EXPECT_EQ(made(adapter.cutTo(QPointF(0, 0))), "G1X0Y0F2000");
    EXPECT_GRBL(made.lines);

    // A relative adapter starts out at (0, 0) and writes differences: going from X2.5 to X1 gives
    // X-1.5.
    GcodeAdapter relative(machine(), true, false, true);
    relative.setPower(10);
    relative.setFeed(100);
    LineLog relativeMade;
    EXPECT_EQ(relativeMade(relative.cutTo(QPointF(0, 0))), "G1Y0S10F100");
    EXPECT_EQ(relativeMade(relative.cutTo(QPointF(2.5, 0))), "G1X2.5");
    EXPECT_EQ(relativeMade(relative.cutTo(QPointF(1, 3))), "G1X-1.5Y3");
    // These lines were made without a header, so the check is given the relative mode in front of
    // them.
    EXPECT_GRBL(QStringList{"G91"} + relativeMade.lines);
}

TEST_F(GcodeAdapterTest, PowerIsClampedToTheDialectRange)
{
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.setFeed(1000);
    // S stays within 0 to 1000: 1500 is written as S1000 and -20 as S0. Later settings are not
    // affected by an earlier clamped one.
    adapter.setPower(1500);
    LineLog made;
    EXPECT_EQ(made(adapter.cutTo(QPointF(1, 1))), "G1X1Y1S1000F1000");
    adapter.setPower(-20);
    EXPECT_EQ(made(adapter.cutTo(QPointF(2, 1))), "G1X2S0");
    adapter.setPower(555);
    EXPECT_EQ(made(adapter.cutTo(QPointF(3, 1))), "G1X3S555");
    EXPECT_GRBL(made.lines);
}

TEST_F(GcodeAdapterTest, AirRequestsAreWrittenOnlyWhenTheStateChanges)
{
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.genHeader();
    adapter.airOff(); // undetermined after the header: always written
    adapter.airOff();
    adapter.airOn();
    adapter.airOn();
    // The footer switches the air off itself, which gives the second M9 here because the air was
    // left on.
    adapter.genFooter();
    EXPECT_EQ(adapter.gcodes(), QStringList({"G00 G17 G40 G21 G54", "G90", "M4", "M9", "M8", "M9", "S0", "M5",
                                             "G0 X0Y0", "M2", "\n"}));
    EXPECT_GRBL(adapter.gcodes());

    GcodeAdapter first(machine(), true, true, true);
    first.genHeader();
    first.airOn();
    first.airOff();
    first.genFooter();
    EXPECT_EQ(first.gcodes().mid(3, 3), QStringList({"M8", "M9", "S0"})) << "no second M9 in the footer";
    EXPECT_GRBL(first.gcodes());
}

TEST_F(GcodeAdapterTest, ContourLiveSwitchesTheLaserAroundTravels)
{
    GcodeAdapter adapter(machine(), true, true, false);
    // Has to come before the header, which then carries the contour comment and M3 in place of M4.
    adapter.setContourLive(true);
    adapter.setFeed(6000);
    adapter.genHeader();
    adapter.setPower(10);
    QPainterPath path = squarePath();
    // A second figure forces a travel in the middle of the body, where M5 has to stand before the
    // G0 and M3 after it.
    path.addRect(QRectF(30, 30, 5, 5));
    adapter.genVectorPath(path);
    adapter.genFooter();
    const QStringList lines = adapter.gcodes();
    EXPECT_EQ(lines.mid(4, 3), QStringList({"; Contour: live", "G00 G17 G40 G21 G54", "G90"}));
    EXPECT_EQ(lines.at(7), "M3");
    // The live contour's footer has neither M5 nor M2, unlike the ordinary one.
    EXPECT_EQ(lines.mid(8), QStringList({"G0X10Y10", "M3", "G1X20S10F6000", "G1Y20", "G1X10", "G1Y10", "M5",
                                         "G0X30Y30", "M3", "G1X35", "G1Y35", "G1X30", "G1Y30", "G1 S0",
                                         "; return to starting pos", "G0 X0Y0", "\n"}));
    EXPECT_GRBL(lines);
}

TEST_F(GcodeAdapterTest, CurvesAreRunThroughWithTheLaserOff)
{
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.setPower(400);
    adapter.setFeed(1200);
    QPainterPath path(QPointF(0, 0));
    path.lineTo(10, 0);
    // The two control points and the end point are visited as straight moves at S0: (12, 0), (12,
    // 2), (10, 2). The straight line after the curve brings S400 back.
    path.cubicTo(QPointF(12, 0), QPointF(12, 2), QPointF(10, 2));
    path.lineTo(0, 2);
    adapter.genVectorPath(path);
    EXPECT_EQ(adapter.gcodes(),
              QStringList({"G0X0Y0", "G1X10S400F1200", "G1X12S0", "G1Y2", "G1X10", "G1X0S400"}));
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeAdapterTest, RelativeFooterReturnsByTheSumOfTheMoves)
{
    GcodeAdapter adapter(machine(), true, false, false);
    adapter.setStartPosition(QPointF(400, 0)); // only an absolute program returns there
    adapter.genHeader();
    adapter.setPower(1000);
    adapter.setFeed(500);
    // A braced list is evaluated from left to right, which these calls need: each move is written
    // relative to where the one before it ended.
    adapter.appendBody({adapter.travelTo(QPointF(3, 4)), adapter.cutTo(QPointF(7.5, 4)), adapter.cutTo(QPointF(7.5, -1))});
    adapter.genFooter();
    // X adds up to 3 + 4.5 = 7.5 and Y to 4 - 5 = -1, so the return is X-7.5Y1. The start position
    // of 400 plays no part.
    EXPECT_EQ(adapter.gcodes().mid(7), QStringList({"G0X3Y4", "G1X4.5S1000F500", "G1Y-5", "G1 S0", "M5",
                                                    "; return to starting pos", "G0 X-7.5Y1", "M2", "\n"}));
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeAdapterTest, RelativeProgramsReturnExactlyToTheirStart)
{
    // Thousands of moves whose deltas all round: a metric and an inch program, then one on a
    // rotary A axis, whose moves are scaled as well. Each sums to exactly 0.
    QPainterPath spiral(QPointF(0.1234567, 0.7654321));
    // Nearly every step has more decimals than are written. If each difference were rounded on its
    // own, errors of up to 0.0005 mm over 3000 moves could add up to 1.5 mm.
    for (int i = 1; i < 3000; ++i)
        spiral.lineTo(40 + std::sqrt(i) * std::cos(i * 0.7), 40 + std::sqrt(i) * std::sin(i * 0.7) / 3);
    const cv::Mat stripes = (cv::Mat_<uchar>(3, 4) << 0, 255, 0, 255, 255, 0, 255, 0, 0, 255, 0, 255);
    struct Case
    {
        bool metric;
        int kit;
        QChar yAxis;
    };
    for (const Case& c : {Case{true, 0, 'Y'}, Case{false, 0, 'Y'}, Case{true, 2, 'A'}}) {
        SCOPED_TRACE(c.yAxis.toLatin1() + std::to_string(c.metric));
        // The rotary case stands last because the device and kit set here stay in force for the
        // rounds after it.
        if (c.kit) {
            useDevice(3);
            setKit(c.kit);
        }
        // Made only after the device and kit are set, since the rotary scale depends on them.
        GcodeAdapter adapter(c.metric, false, false);
        adapter.setBounds(QRectF(0, 0, 80, 80));
        adapter.genHeader();
        adapter.setPower(300);
        adapter.setFeed(1200);
        adapter.genVectorPath(spiral);
        ASSERT_TRUE(adapter.genRaster(stripes, QRectF(3.3333333, 7.7777777, 1.1, 0.3), 0.1, 0.7, 0.2, 1.0));
        adapter.genFooter();
        const QStringList program = adapter.gcodes();
        // The sum takes in the footer's return move, so 0 means the program ends exactly where it
        // started.
        EXPECT_EQ(relativeSum(program, 'X'), 0);
        EXPECT_EQ(relativeSum(program, c.yAxis), 0);
        // The A axis is allowed only in the kit case; elsewhere an A word would be an error.
        EXPECT_EQ(grblGrammarError(program, GrblGrammarOptions{c.kit != 0}), QString());
    }
}

TEST_F(GcodeAdapterTest, AbsoluteFooterReturnsToTheStartPosition)
{
    GcodeAdapter adapter(machine(), true, true, true);
    // In contrast to a relative program, an absolute one goes back to this point instead of to
    // zero.
    adapter.setStartPosition(QPointF(400, 415));
    adapter.genHeader();
    adapter.genFooter();
    EXPECT_TRUE(adapter.gcodes().contains("G0 X400Y415"));
    EXPECT_GRBL(adapter.gcodes());
}

TEST_F(GcodeAdapterTest, RotaryKitOnAnAAxisScalesRelativeMovesAndStartsWithX0)
{
    useDevice(3); // the A axis, $103 = 8.9 steps/mm until the controller says otherwise
    setKit(2);    // roller kit: 17 mm
    GcodeAdapter adapter(machine(), true, false, false);
    adapter.setBounds(QRectF(0, 0, 10, 10));
    adapter.genHeader();
    // The bounds comment is scaled like the moves. The length agrees with 3200 / (pi * 17 * 8.9) =
    // 6.7323 per millimetre, so 10 mm becomes 67.323.
    EXPECT_EQ(adapter.gcodes().at(2), "; Bounds: X0 A0 to X10 A67.323");
    adapter.setPower(200);
    adapter.setFeed(800);
    const QStringList cuts = {adapter.cutTo(QPointF(0, 10)), adapter.cutTo(QPointF(0, 5)), adapter.cutTo(QPointF(4, 5))};
    // Each move from the position as written (67.323 written for 67.3230): the return is exact.
    EXPECT_EQ(cuts, QStringList({"G1X0A67.323S200F800", "G1A-33.662", "G1X4"}));
    adapter.appendBody(cuts);
    adapter.genFooter();
    // The written A moves add up to 67.323 - 33.662 = 33.661, which the return undoes exactly. Had
    // the second move been rounded from the unrounded 33.6613, it would read -33.661 and leave
    // 0.001 behind. The index skips M2 and the closing line end.
    EXPECT_EQ(adapter.gcodes().at(adapter.gcodes().size() - 3), "G0 X-4A-33.661");
    EXPECT_GRBL_WITH_A(adapter.gcodes());
    EXPECT_NE(grblGrammarError(adapter.gcodes()), QString()) << "plain GRBL has no A axis";
}

TEST_F(GcodeAdapterTest, RotaryAxisFollowsTheModel)
{
    struct Case
    {
        int deviceType;
        int kit;
        double diameter;
        const char* firstCut;
    };
    // The Y rows fit one turn for each circumference of 17 mm: 10 / (pi * 17) = 0.187. With an
    // axis of 8.9 steps/mm the same 10 mm become 67.323. The honeycomb plate and an unknown model
    // leave the length at 10.
    const Case cases[] = {
        {2, 2, 0, "G1X0Z67.323S100F100"},  // Z axis, $102 = 8.9
        {0, 2, 0, "G1Y0.187S100F100"},     // Y axis, $101 unreported: 3200 steps
        {0, 3, 17, "G1Y0.187S100F100"},    // chuck kit with the same diameter
        {0, 1, 0, "G1Y10S100F100"},        // honeycomb plate: plain Y
        {-1, 2, 0, "G1Y10S100F100"},       // model unknown: no rotary set-up
    };
    for (const Case& c : cases) {
        useDevice(c.deviceType);
        setKit(c.kit);
        // The chuck kit takes its diameter from here. The roller rows pass 0 and still get the
        // scale for 17 mm, so the value does not matter to them.
        WkGCode().setRotateD(c.diameter);
        GcodeAdapter adapter(machine(), true, false, true);
        adapter.setPower(100);
        adapter.setFeed(100);
        EXPECT_TRUE(adapter.isValid());
        const QString cut = adapter.cutTo(QPointF(0, 10));
        EXPECT_EQ(cut, c.firstCut) << c.deviceType << " kit " << c.kit;
        EXPECT_GRBL(QStringList({"G91", cut}));
    }
}

TEST_F(GcodeAdapterTest, AbsoluteMovesAreNotScaledOnTheRotary)
{
    useDevice(3);
    setKit(2);
    GcodeAdapter adapter(machine(), true, true, true);
    adapter.setFeed(100);
    const QString cut = adapter.cutTo(QPointF(0, 10));
    // The 10 is written unscaled, though on the A axis; in a relative program with the same set-up
    // it becomes 67.323. S0 stands there because no power was set.
    EXPECT_EQ(cut, "G1X0A10S0F100");
    EXPECT_GRBL_WITH_A(QStringList{cut});
}

TEST_F(GcodeAdapterTest, UnusableRotaryScaleRefusesTheProgram)
{
    useDevice(0);
    setKit(3); // chuck kit without a diameter
    // The diameter divides the scale, so 0 leaves no usable one. The adapter is then invalid from
    // its construction, and the error text names the value at fault.
    WkGCode().setRotateD(0.0);
    GcodeAdapter noDiameter(machine(), true, false, false);
    EXPECT_FALSE(noDiameter.isValid());
    EXPECT_TRUE(noDiameter.errorString().contains("diameter 0 mm")) << noDiameter.errorString().toStdString();

    Device* device = useDevice(3);
    // Set before the adapter is made, because the scale is judged at construction. Zero steps
    // spoil it just as a zero diameter does.
    device->setStepsPerMm(4, 0.0f);
    setKit(2);
    GcodeAdapter noSteps(machine(), true, false, false);
    EXPECT_FALSE(noSteps.isValid());
    EXPECT_TRUE(noSteps.errorString().contains("0 steps/mm")) << noSteps.errorString().toStdString();
}

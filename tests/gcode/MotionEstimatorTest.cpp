// The controller-motion estimate against cases whose time follows from the laws of motion.
// Unless a case says otherwise: 80 steps/mm, 100 mm/s (6000 mm/min) and 1000 mm/s² on X and Y,
// junction deviation 0.01 mm, laser mode, no idle-lock delay.
#include "MotionTestSupport.h"

using motionTest::cappedRow;
using motionTest::run;

namespace {

MotionSettings testSettings(double idleLockMs = 0.0)
{
    return motionTest::settings(idleLockMs);
}

MotionEstimate estimateOf(const QStringList& program, const MotionSettings& settings = testSettings())
{
    return motionTest::estimateOf(program, settings);
}

constexpr double a = motionTest::kAccel;

double restToRest(double length, double v, double accel = a)
{
    return run(length, 0.0, 0.0, v, accel);
}

} // namespace

TEST(MotionEstimatorTest, SingleMovesAreTrapezoidsOrTriangles)
{
    struct Case
    {
        const char* name;
        QStringList program;
        double seconds;
    };
    const Case cases[] = {
        // 0.1 s up to 100 mm/s over 5 mm, 0.9 s at speed, 0.1 s down: 1.1 s.
        {"trapezoid", {"G1X100F6000"}, 1.1},
        // 2 mm never reach the feed: peak sqrt(a·L) = 44.7 mm/s, 2·44.7/1000 = 0.0894 s.
        {"triangle", {"G1X2F6000"}, 2.0 * std::sqrt(2000.0) / 1000.0},
        // A feed above the axes' rate runs at the rate.
        {"feed capped", {"G1X100F20000"}, 1.1},
        // A rapid runs at the rate whatever the feed: 1.1 s again, not 100 mm at 5 mm/s.
        {"rapid", {"G1F300", "G0X100"}, 1.1},
        // Inches: 1 in = 25.4 mm at 60 in/min = 25.4 mm/s: 0.0254 + (25.4 - 0.645)/25.4 + 0.0254.
        {"inches", {"G20", "G1X1F60"}, restToRest(25.4, 25.4)},
        // Relative moves add up: two 50 mm moves on a line are one 100 mm run.
        {"relative", {"G91", "G1X50F6000", "G1X50"}, 1.1},
    };
    for (const Case& c : cases) {
        const MotionEstimate estimate = estimateOf(c.program);
        EXPECT_CLOSE(estimate.totalSeconds, c.seconds) << c.name;
    }
}

TEST(MotionEstimatorTest, RapidsRunAtTheMaximumRateOfTheirDirection)
{
    MotionSettings settings = testSettings();
    settings.set(111, 3000.0, MotionSettings::Origin::User);
    // Diagonal: Y's 50 mm/s over its share 0.707 caps the move at 70.7 mm/s; the acceleration
    // along it is 1000 / 0.707 = 1414 mm/s². 141.4 mm: 2·0.05 s of ramps over 3.54 mm, then
    // 137.9 mm at 70.7 mm/s = 1.95 s; 2.05 s in all.
    const double v = 50.0 / std::sqrt(0.5);
    const double accel = 1000.0 / std::sqrt(0.5);
    const MotionEstimate estimate = estimateOf({"G0X100Y100"}, settings);
    EXPECT_CLOSE(estimate.totalSeconds, restToRest(100.0 * std::sqrt(2.0), v, accel));
    EXPECT_CLOSE(estimate.travelSeconds, estimate.totalSeconds);
    EXPECT_CLOSE(estimate.travelMillimetres, 100.0 * std::sqrt(2.0));
    EXPECT_EQ(estimate.cutSeconds, 0.0);
}

TEST(MotionEstimatorTest, SquareCornersRunAtTheJunctionDeviationSpeed)
{
    // Each 90° corner: sin(θ/2) = 0.707, the acceleration along the turn 1000 / 0.707, so
    // v² = 1414 · 0.01 · 0.707 / (1 - 0.707) = 34.14 and v = 5.84 mm/s. A 10 mm side from corner to
    // corner: 2 · (100 - 5.84) / 1000 s of ramps over 9.966 mm, 0.034 mm at 100 mm/s. The first
    // side starts and the last ends at rest.
    const double vc = motionTest::rightAngleSpeed();
    const double ramp = (100.0 * 100.0 - vc * vc) / (2.0 * a);
    const double inner = 2.0 * (100.0 - vc) / a + (10.0 - 2.0 * ramp) / 100.0;
    const double outer = 0.1 + (100.0 - vc) / a + (10.0 - 5.0 - ramp) / 100.0;
    const MotionEstimate estimate =
        estimateOf({"M4", "G0X0Y0", "G1X10S500F6000", "G1Y10", "G1X0", "G1Y0", "M5"});
    EXPECT_CLOSE(estimate.totalSeconds, 2.0 * outer + 2.0 * inner);
    EXPECT_CLOSE(estimate.cutSeconds, estimate.totalSeconds);
    EXPECT_CLOSE(estimate.cutMillimetres, 40.0);
}

TEST(MotionEstimatorTest, ShortMovesAreCappedByWhatTheControllerHolds)
{
    // Rows of 200 moves of 0.1 mm, back and forth. Fifteen blocks held: a block may leave only as
    // fast as the fourteen behind it can stop, vs = sqrt(2 · 1000 · 1.4) = 52.9 mm/s, far below the
    // feed. Each row starts and ends at rest (a reversal): 14 blocks speed up to vs and 14 slow
    // down from it, vs / 1000 s each. The 172 blocks between enter and leave at vs and peak inside
    // at sqrt(1000 · 0.1 + vs²) = 53.85 mm/s: 2 · (53.85 - 52.92) / 1000 s each. 0.428 s a row.
    QStringList program = {"G91", "M4", "G1F6000S800"};
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 200; ++i)
            program << (row % 2 == 0 ? "G1X0.1" : "G1X-0.1");
    }
    const MotionEstimate estimate = estimateOf(program);
    EXPECT_CLOSE(estimate.totalSeconds, 4.0 * cappedRow(200, 0.1));
    // At the feed the rows would take 0.3 s each with their ramps.
    EXPECT_GT(estimate.totalSeconds, 1.4 * 4.0 * restToRest(20.0, 100.0));
    EXPECT_CLOSE(estimate.cutMillimetres, 80.0);
}

TEST(MotionEstimatorTest, DwellsAndTheControllersStopsAreCounted)
{
    struct Case
    {
        const char* name;
        QStringList program;
        double seconds;
    };
    const double straight = restToRest(20.0, 100.0);
    const double halves = 2.0 * restToRest(10.0, 100.0);
    const double lock = 0.025;
    const Case cases[] = {
        // Laser mode: a new power on the way is no stop, one 20 mm run and the final stop.
        {"power change", {"M4S100", "G1X10F6000", "G1X20S900"}, straight + lock},
        // Outside laser mode the same change stops, each stop with its delay.
        {"power change, no laser mode", {"M4S100", "G1X10F6000", "G1X20S900"}, halves + 2 * lock},
        // In laser mode a new power on a line that does not move stops; on a rapid that moves not.
        {"power alone", {"M4S100", "G1X10F6000", "S900", "G1X20"}, halves + 2 * lock},
        {"power on a rapid", {"M4S100", "G1X10F6000", "G0X20S0"}, straight + lock},
        // Under M3 a line that leaves or enters the feed mode without moving stops; under M4 not.
        {"feed mode off under M3", {"M3S500", "G1X10F6000", "G0", "G0X20"}, halves + 2 * lock},
        {"feed mode on under M3", {"M3S500", "G0X10", "G1F6000", "G1X20"}, halves + 2 * lock},
        {"feed mode off under M4", {"M4S500", "G1X10F6000", "G0", "G0X20"}, straight + lock},
        // M1, the optional stop, is ignored; M0 stops.
        {"optional stop", {"M4S500", "G1X10F6000", "M1", "G1X20"}, straight + lock},
        {"pause", {"M4S500", "G1X10F6000", "M0", "G1X20"}, halves + 2 * lock},
        // Spindle and air changes empty the buffer.
        {"spindle change", {"M4S500", "G1X10F6000", "M3", "G1X20"}, halves + 2 * lock},
        {"air", {"M4S500", "G1X10F6000", "M8", "G1X20", "M9"}, halves + 2 * lock},
        // A dwell: the stop, its delay, then 2.5 s.
        {"dwell", {"G1X10F6000", "G4P2.5", "G1X20"}, halves + 2 * lock + 2.5},
        // Program end stops too; the M5 after it finds nothing moving.
        {"end", {"M3S500", "G1X20F6000", "M2", "M5"}, straight + lock},
        // Under M3 a move shorter than a step (0.0125 mm) stops the controller; under M4 not.
        {"sub-step under M3", {"M3S500", "G1X10F6000", "G1X10.005", "G1X20"}, halves + 2 * lock},
        {"sub-step under M4", {"M4S500", "G1X10F6000", "G1X10.005", "G1X20"}, straight + lock},
    };
    for (const Case& c : cases) {
        MotionSettings settings = testSettings(25.0);
        if (QString::fromLatin1(c.name).endsWith(QLatin1String("no laser mode")))
            settings.set(32, 0.0, MotionSettings::Origin::User);
        const MotionEstimate estimate = estimateOf(c.program, settings);
        EXPECT_CLOSE(estimate.totalSeconds, c.seconds) << c.name;
    }
}

TEST(MotionEstimatorTest, EveryMoveCountsAndUnfedMovesAreReported)
{
    // The last move counts; a feed move before any F is refused and reported, and the move after
    // it starts from where the controller still is.
    const MotionEstimate estimate = estimateOf({"G1X50", "G1X100F6000"});
    EXPECT_EQ(estimate.unfedMoves, 1);
    EXPECT_CLOSE(estimate.totalSeconds, 1.1);
    EXPECT_CLOSE(estimate.travelMillimetres, 100.0);
}

TEST(MotionEstimatorTest, UnreadableLinesChangeNothing)
{
    // The controller refuses these lines whole (among them a dwell without its time and negative
    // numbers where it takes none); the two good moves make one 100 mm run.
    const MotionEstimate estimate =
        estimateOf({"G1X50F6000", "G1X#1", "G1X-", "G1X1e999", "G1X7Y", "\xff\xfe", "(unclosed", "G4", "G4P-1",
                    "G1X60F-100", "M4S-5", "G1X100"});
    EXPECT_CLOSE(estimate.totalSeconds, 1.1);
    EXPECT_CLOSE(estimate.travelMillimetres, 100.0);
}

TEST(MotionEstimatorTest, LayersAndLinesShareTheTime)
{
    // Two layers, the first in two passes; every line knows when its motion is done.
    const MotionEstimate estimate = estimateOf({"M4S500", "; Layer cut Pass 1 of 2", "G1X100F6000", "G4P1",
                                                "; Layer cut Pass 2 of 2", "G1X0", "G4P1", "; Layer mark",
                                                "G1X2", "M5"},
                                               testSettings(25.0));
    ASSERT_EQ(estimate.layers.size(), 2);
    EXPECT_EQ(estimate.layers[0].name, "cut");
    EXPECT_CLOSE(estimate.layers[0].seconds, 2.0 * 1.1 + 2.0 + 2.0 * 0.025);
    EXPECT_EQ(estimate.layers[1].name, "mark");
    EXPECT_CLOSE(estimate.layers[1].seconds, restToRest(2.0, 100.0) + 0.025);
    EXPECT_CLOSE(estimate.totalSeconds, estimate.layers[0].seconds + estimate.layers[1].seconds);
    EXPECT_CLOSE(estimate.remainingAfter(0), estimate.totalSeconds);
    EXPECT_CLOSE(estimate.remainingAfter(4), estimate.totalSeconds - 1.1 - 1.025);
    EXPECT_EQ(estimate.remainingAfter(10), 0.0);
}

TEST(MotionSettingsTest, ReadsTheControllersReportAndSaysWhereEachValueCameFrom)
{
    MotionSettings settings;
    EXPECT_EQ(settings.readReport("$0=10\r\n$1=255\r\n$11=0.020\n$32=0\n$110=12000.000\n$120=2500.000\n"
                                  "$130=400.000\nok\n$121=-5\n$100=0\n"),
              5);
    EXPECT_EQ(settings.idleLockMs(), 255.0);
    EXPECT_EQ(settings.junctionDeviation(), 0.02);
    EXPECT_FALSE(settings.laserMode());
    EXPECT_EQ(settings.maxRate(0), 12000.0);
    EXPECT_EQ(settings.acceleration(0), 2500.0);
    EXPECT_EQ(settings.origin(110), MotionSettings::Origin::Controller);
    // Values the report left out or that no controller can run with keep theirs.
    EXPECT_EQ(settings.origin(111), MotionSettings::Origin::Model);
    EXPECT_GT(settings.acceleration(1), 0.0);
    EXPECT_GT(settings.stepsPerMm(0), 0.0);
}

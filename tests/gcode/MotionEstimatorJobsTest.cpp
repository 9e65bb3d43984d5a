// The controller-motion estimate of a small program of each kind the writers make, its time
// worked out by hand. Settings: 80 steps/mm, 100 mm/s (6000 mm/min) and 1000 mm/s² on X and Y,
// junction deviation 0.01 mm, laser mode, idle-lock delay 25 ms.
#include "GcodeTestSupport.h"
#include "MotionTestSupport.h"

#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "document/VgSubLayer.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/WkGCode.h"

#include <opencv2/core.hpp>

#include <cmath>

using MotionEstimatorJobsTest = GcodeGlobalsTest;

namespace motionJobsTest {

using motionTest::cappedRow;
using motionTest::run;

MotionEstimate jobEstimate(const QStringList& program)
{
    return motionTest::estimateOf(program, motionTest::settings(25.0));
}

constexpr double kLock = 0.025;
constexpr double kAccel = motionTest::kAccel;
const double vc = motionTest::rightAngleSpeed();

void setUpLayer(VgLayer& layer, int mode, double speed, int passes, bool air)
{
    layer.setMaterial(0, 3.0, QString(), QString(), {});
    layer.setName("01");
    layer.setMode(mode);
    layer.setSpeed(speed);
    layer.setPower(60);
    layer.setWorkNum(passes);
    layer.setAir(air);
}

QStringList rasterProgram(const MachineSetup& machine, const cv::Mat& image, double width, double feed, double overScan,
                          double minFraction)
{
    GcodeAdapter adapter(machine, true, true, true);
    adapter.genHeader();
    adapter.setPower(1000);
    adapter.setFeed(feed);
    // Rows burn on their pixels' centre lines: half a line below the origin, the first runs on Y = 0.
    EXPECT_TRUE(adapter.genRaster(image, QRectF(0, -0.05, width, 0.1 * image.rows), 0.1, overScan, minFraction, 1.0));
    adapter.genFooter();
    return adapter.gcodes();
}

} // namespace motionJobsTest

using namespace motionJobsTest;

TEST_F(MotionEstimatorJobsTest, VectorSquareInTwoPassesWithAir)
{
    // G0 to (10, 10): 14.14 mm on the diagonal at 141 mm/s and 1414 mm/s² (both axes' limits over
    // their share 0.707), into a 45° corner: sin(67.5°) = 0.924, the turn's acceleration
    // 1000 / 0.924, v² = 1082 · 0.01 · 0.924 / 0.076 = 131.4, 11.46 mm/s. Then eight 10 mm sides
    // at 25 mm/s through 90° corners at 5.84 mm/s, the last to a stop at M9 (+25 ms). M5 finds
    // the controller at rest. The return: 14.14 mm from rest to rest, 0.2 s; M2 +25 ms.
    useConnection(4);
    VgLayer layer;
    setUpLayer(layer, VgLayer::Line, 1500, 2, true);
    VgJobItem item;
    item.outline = true;
    item.layer = &layer;
    item.path.addRect(QRectF(QPointF(10, 10), QPointF(20, 20)));
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({item}, true, 1);
    ASSERT_TRUE(program.contains("G1X20S600F1500")) << ::testing::PrintToString(program);
    const double diagonal = std::hypot(10.0, 10.0);
    const double rapid = 100.0 / std::sqrt(0.5);
    const double rapidAccel = kAccel / std::sqrt(0.5);
    const double sinHalf = std::sqrt(0.5 * (1.0 + std::sqrt(0.5)));
    const double v45 = std::sqrt(kAccel / sinHalf * 0.01 * sinHalf / (1.0 - sinHalf));
    const double sides = run(10, v45, vc, 25) + 6 * run(10, vc, vc, 25) + run(10, vc, 0, 25);
    const double expected = run(diagonal, 0, v45, rapid, rapidAccel) + sides + kLock
                            + run(diagonal, 0, 0, rapid, rapidAccel) + kLock;
    const MotionEstimate estimate = jobEstimate(program);
    EXPECT_CLOSE(estimate.totalSeconds, expected);
    EXPECT_CLOSE(estimate.cutSeconds, sides);
    ASSERT_EQ(estimate.layers.size(), 1);
    EXPECT_CLOSE(estimate.layers[0].seconds, expected);
}

TEST_F(MotionEstimatorJobsTest, FillHatchWithItsTurnaround)
{
    // At 50 mm/s: the first row and its overscan are one straight 11 mm run from rest into a 90°
    // corner (5.84 mm/s); the 0.1 mm step between two corners never gets above 11.6 mm/s; the
    // second row, 11 mm, ends at rest at M5 (+25 ms). The return is 0.1 mm from rest to rest at
    // 1000 mm/s² (0.02 s), then M2 (+25 ms). The G0 to (0, 0) moves nothing.
    useConnection(4);
    VgLayer fill;
    setUpLayer(fill, VgLayer::Fill, 3000, 1, false);
    const VgJobItem hatch = hatchRows(&fill);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({hatch}, true, 1);
    ASSERT_TRUE(program.contains("G1X11S0")) << ::testing::PrintToString(program);
    const double expected = run(11, 0, vc, 50) + run(0.1, vc, vc, 50) + run(11, vc, 0, 50) + kLock + run(0.1, 0, 0, 100) + kLock;
    const MotionEstimate estimate = jobEstimate(program);
    EXPECT_CLOSE(estimate.totalSeconds, expected);
    EXPECT_CLOSE(estimate.cutMillimetres, 20.0);
}

TEST_F(MotionEstimatorJobsTest, ThresholdRasterRowsWithOverscan)
{
    // Three rows of one black 0.1 mm column and 0.5 mm overscan at 16.7 mm/s (F1000), stepped by
    // 0.1 mm: 0.6 mm from rest into a 90° corner, the step, 1.1 mm corner to corner, the step,
    // 1.1 mm to a stop at M5 (+25 ms). The return from (0.6, 0.2): 0.632 mm, X's limits over its
    // share 0.949 (105 mm/s, 1054 mm/s²), a triangle; M2 +25 ms.
    const QStringList program = rasterProgram(machine(), cv::Mat(3, 1, CV_8UC1, cv::Scalar(0)), 0.1, 1000, 0.5, 1.0);
    const double v = 1000.0 / 60.0;
    const double share = 0.6 / std::hypot(0.6, 0.2);
    const double expected = run(0.6, 0, vc, v) + 2 * run(0.1, vc, vc, v) + run(1.1, vc, vc, v) + run(1.1, vc, 0, v)
                            + kLock + run(std::hypot(0.6, 0.2), 0, 0, 100 / share, kAccel / share) + kLock;
    EXPECT_CLOSE(jobEstimate(program).totalSeconds, expected) << ::testing::PrintToString(program);
}

TEST_F(MotionEstimatorJobsTest, DitheredAndGreyRastersAreCappedByTheHeldBlocks)
{
    // Dithered: 201 pixels, black and white in turn, each its own 0.1 mm move: one straight row
    // whose power changes do not stop, capped at sqrt(2 · 1000 · 1.4) = 52.9 mm/s by the fifteen
    // held blocks. M5 stops (+25 ms); the return is 20.1 mm from rest to rest at 100 mm/s,
    // 0.1 s of ramps and 10.1 mm at speed; M2 +25 ms.
    cv::Mat dither(1, 201, CV_8UC1);
    for (int c = 0; c < dither.cols; ++c)
        dither.at<uchar>(0, c) = c % 2 == 0 ? 0 : 255;
    const QStringList dithered = rasterProgram(machine(), dither, 20.1, 6000, 0.0, 1.0);
    EXPECT_CLOSE(jobEstimate(dithered).totalSeconds, cappedRow(201, 0.1) + kLock + run(20.1, 0, 0, 100) + kLock);

    // Grey: 100 pixels of 100 grey levels, each its own power, the same cap over 10 mm.
    cv::Mat grey(1, 100, CV_8UC1);
    for (int c = 0; c < grey.cols; ++c)
        grey.at<uchar>(0, c) = uchar(2 * c);
    const QStringList greyLevels = rasterProgram(machine(), grey, 10.0, 6000, 0.0, 0.2);
    EXPECT_CLOSE(jobEstimate(greyLevels).totalSeconds, cappedRow(100, 0.1) + kLock + run(10.0, 0, 0, 100) + kLock);
}

TEST_F(MotionEstimatorJobsTest, MaterialTestCellsEachAtTheirOwnSpeed)
{
    // Two 10 mm line cells of a mixed layer: (0, 0) at 25 mm/s (F1500), then (20, 0) at 10 mm/s
    // (F600). The first cell's four sides start at rest and turn through 90° corners at 5.84 mm/s,
    // the last into the rapid to the second cell. That rapid, 20 mm at up to 100 mm/s, runs
    // straight on into the second cell, so it leaves at the cell's feed, 10 mm/s. The second cell
    // ends at rest at the footer's power change (+25 ms), then the 20 mm rapid home from rest to
    // rest and M2 (+25 ms).
    VgLayer layer;
    setUpLayer(layer, VgLayer::Line, 1500, 1, false);
    layer.setIsMixed(true);
    VgSubLayer fast;
    fast.setSpeed(1500);
    fast.setPower(40);
    VgSubLayer slow;
    slow.setSpeed(600);
    slow.setPower(80);
    VgJobItem first;
    first.outline = true;
    first.layer = &layer;
    first.subLayer = &fast;
    first.path.addRect(QRectF(0, 0, 10, 10));
    VgJobItem second = first;
    second.subLayer = &slow;
    second.path = QPainterPath();
    second.path.addRect(QRectF(20, 0, 10, 10));
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({first, second}, true, 1);
    ASSERT_TRUE(program.contains("G1X10S400F1500") && program.contains("G1X30S800F600")) << ::testing::PrintToString(program);
    const double firstCell = run(10, 0, vc, 25) + 3 * run(10, vc, vc, 25);
    const double secondCell = run(10, 10, vc, 10) + 2 * run(10, vc, vc, 10) + run(10, vc, 0, 10);
    const double expected = firstCell + run(20, vc, 10, 100) + secondCell + kLock + run(20, 0, 0, 100) + kLock;
    const MotionEstimate estimate = jobEstimate(program);
    EXPECT_CLOSE(estimate.totalSeconds, expected) << ::testing::PrintToString(program);
    EXPECT_CLOSE(estimate.cutSeconds, firstCell + secondCell);
}

#include "GcodeDesignFixture.h"
#include "MotionTestSupport.h"

#include "app/shell/SystemConfigCtl.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/IDeviceBase.h"
#include "gcode/WkGCode.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QStringList serialFooter = {"G1 S0", "M5", "G0 X0Y0", "M2", "\n"};

// Every frame a test makes, checked against the controller's grammar on the way.
QStringList checked(const QStringList& program, bool aAxis = false)
{
    EXPECT_EQ(grblGrammarError(program, GrblGrammarOptions{aAxis}), QString());
    return program;
}

QStringList concat(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList& part : parts)
        all << part;
    return all;
}

// The bounds of the moves' absolute X and Y words.
QRectF absoluteExtent(const QStringList& program)
{
    static const QRegularExpression word(QStringLiteral("([XY])(-?[0-9.]+)"));
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const QString& line : program) {
        if (!line.startsWith(QLatin1String("G1")))
            continue;
        auto it = word.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            const double v = m.captured(2).toDouble();
            if (m.captured(1) == QLatin1String("X")) {
                minX = qMin(minX, v);
                maxX = qMax(maxX, v);
            } else {
                minY = qMin(minY, v);
                maxY = qMax(maxY, v);
            }
        }
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

} // namespace

using GcodeFrameTest = GcodeDesignFixture;

TEST_F(GcodeFrameTest, TheWorkAreaIsMirroredOntoTheMachine)
{
    // Every expectation below relies on the canvas's default bottom-left origin.
    EXPECT_EQ(canvas->getBackgroundGrid()->getTransform().map(QPointF(100, 50)), QPointF(100, 250));
    placeOrigin(1);
    EXPECT_EQ(app()->getStartPoint(1, 0, QRectF()), QPointF(0, 0));
    addRect(QRectF(100, 50, 50, 30));
    placeOrigin(0, 6);
    EXPECT_EQ(app()->getStartPoint(0, 3, QRectF(1, 2, 3, 4)), QPointF(100, 220));
}

TEST_F(GcodeFrameTest, RectangleFrameOnASerialEngraverIsSilentAndStartsAtTheNearestCorner)
{
    addRect(QRectF(100, 50, 50, 30)); // machine (100, 220) to (150, 250)
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());

    placeOrigin(1);
    const QStringList absolute = gcode.genRectBorder(0, 0, 10, false);
    EXPECT_EQ(absolute, concat({{"G00 G17 G40 G21 G54", "G90", "M4", "G0X100Y220", "G1Y250S10F6000", "G1X150",
                                 "G1Y220", "G1X100"},
                                serialFooter}));
    EXPECT_GRBL(absolute);

    // From the laser's position at the design's bottom-left corner: the zero travel is dropped.
    placeOrigin(0, 6);
    const QStringList relative = gcode.genRectBorder(0, 0, 10, true);
    EXPECT_EQ(relative, concat({{"G00 G17 G40 G21 G54", "G91", "M4", "G1Y30S10F6000", "G1X50", "G1Y-30", "G1X-50"},
                                serialFooter}));
    EXPECT_GRBL(relative);

    // Inches: the same rectangle scaled by 1/25.4.
    const QStringList inches = gcode.genRectBorder(0, 1, 10, true);
    EXPECT_EQ(inches.at(0), "G00 G17 G40 G20 G54");
    EXPECT_EQ(inches.at(3), "G1Y1.1811S10F236.2");
    EXPECT_GRBL(inches);
}

TEST_F(GcodeFrameTest, TheFramesEstimateTakesItsSidesAndCorners)
{
    // A 50 x 30 mm frame from the laser's position at 100 mm/s: four sides through three 90°
    // corners at 5.84 mm/s, from rest and back to rest, then M5's stop (+25 ms); the footer's
    // G0 X0Y0 moves nothing in relative mode and M2 finds the controller at rest.
    addRect(QRectF(100, 50, 50, 30));
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    placeOrigin(0, 6);
    const QStringList frame = gcode.genRectBorder(0, 0, 10, true);
    ASSERT_TRUE(frame.contains("G1Y30S10F6000")) << ::testing::PrintToString(frame);
    using motionTest::run;
    const double vc = motionTest::rightAngleSpeed();
    const double expected = run(30, 0, vc, 100) + run(50, vc, vc, 100) + run(30, vc, vc, 100) + run(50, vc, 0, 100) + 0.025;
    EXPECT_CLOSE(motionTest::estimateOf(frame, motionTest::settings(25.0)).totalSeconds, expected);
}

TEST_F(GcodeFrameTest, FramesPickTheOutputShapesOfTheJobScope)
{
    addRect(QRectF(100, 50, 50, 30));
    Custom* outside = addRect(QRectF(380, 280, 40, 40), false);
    Custom* other = addRect(QRectF(10, 10, 10, 10));
    VgLayer hidden;
    hidden.setOutput(false);
    auto* notEngraved = new Custom;
    notEngraved->setLayer(&hidden);
    QPainterPath far;
    far.addRect(QRectF(0, 290, 5, 5));
    notEngraved->setPath(far);
    project()->addShape(notEngraved);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());

    // Absolute frames leave out what lies outside the work area; relative ones take it.
    placeOrigin(1);
    EXPECT_EQ(absoluteExtent(checked(gcode.genRectBorder(0, 0, 10, false))), QRectF(QPointF(10, 220), QPointF(150, 290)));
    const QStringList withOutside = checked(gcode.genRectBorder(0, 0, 10, true));
    EXPECT_TRUE(withOutside.contains("G1X410")) << withOutside.join(" | ").toStdString();

    // Only the selection when the job is limited to it; everything while nothing is selected.
    app()->setIsCutSelected(true);
    EXPECT_EQ(absoluteExtent(checked(gcode.genRectBorder(0, 0, 10, false))), QRectF(QPointF(10, 220), QPointF(150, 290)));
    project()->setSelectedShapes({other});
    EXPECT_EQ(absoluteExtent(checked(gcode.genRectBorder(0, 0, 10, false))), QRectF(QPointF(10, 280), QPointF(20, 290)));
    project()->setSelectedShapes({outside});
    EXPECT_TRUE(gcode.genRectBorder(0, 0, 10, false).isEmpty()) << "nothing to frame";
    EXPECT_TRUE(gcode.genCirularBorder(0, 0, 10, false).isEmpty());
}

TEST_F(GcodeFrameTest, HullFrameOnANetworkedEngraverBridgesTheShapesAtConstantPower)
{
    useConnection(4);
    addRect(QRectF(100, 50, 20, 20));
    addRect(QRectF(200, 60, 20, 10));
    placeOrigin(1);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    const QStringList program = gcode.genCirularBorder(0, 0, 20, false);
    EXPECT_EQ(program, QStringList({"; Scorvane 1.8.1", "; GRBL device profile, absolute coords",
                                    "; Bounds: X100 Y230 to X220 Y250", "; Feed speed: F6000.00", "; Contour: live",
                                    "G00 G17 G40 G21 G54", "G90", "M3", "G0X100Y230", "M3", "G1Y250S20F6000", "G1X120",
                                    "G1X220Y240", "G1Y230", "G1X100", "G1 S0", "; return to starting pos", "G0 X0Y0",
                                    "\n"}));
    EXPECT_GRBL(program);
}

TEST_F(GcodeFrameTest, ContourFrameTracesEachOuterContourWithTheLaserSwitched)
{
    addRect(QRectF(100, 50, 20, 20));
    addRect(QRectF(200, 60, 20, 10));
    placeOrigin(1);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());

    // Serial: silent, dynamic power, no switching along the way.
    const QStringList serial = gcode.genContourBorder(0, 0, 20, false);
    ASSERT_FALSE(serial.isEmpty());
    EXPECT_EQ(serial.mid(0, 3), QStringList({"G00 G17 G40 G21 G54", "G90", "M4"}));
    EXPECT_EQ(serial.filter(QRegularExpression("^G0X")).size(), 2) << "one travel to each contour";
    EXPECT_FALSE(serial.contains("M3"));
    EXPECT_GRBL(serial);
    // Grown by 0.01 mm around both rectangles, on the machine.
    const QRectF extent = absoluteExtent(serial);
    EXPECT_NEAR(extent.left(), 99.99, 0.002);
    EXPECT_NEAR(extent.top(), 229.99, 0.002);
    EXPECT_NEAR(extent.right(), 220.01, 0.002);
    EXPECT_NEAR(extent.bottom(), 250.01, 0.002);

    useConnection(4);
    const QStringList live = gcode.genContourBorder(0, 0, 20, false);
    ASSERT_GT(live.size(), 8);
    EXPECT_TRUE(live.contains("; Contour: live"));
    const int body = live.indexOf("M3") + 1;
    const QStringList moves = live.mid(body, live.indexOf("G1 S0") - body);
    EXPECT_EQ(moves.count("M3"), 2) << "before each contour's first cut";
    EXPECT_EQ(moves.count("M5"), 1) << "before the travel that follows a cut";
    EXPECT_TRUE(moves.first().startsWith("G0X"));
    EXPECT_EQ(moves.at(1), "M3");
    EXPECT_FALSE(live.contains("M2"));
    EXPECT_GRBL(live);

    // From the laser's position: the same contours relative to the job origin.
    placeOrigin(0, 6);
    const QStringList relative = gcode.genContourBorder(0, 0, 20, true);
    EXPECT_TRUE(relative.contains("G91"));
    EXPECT_GRBL(relative);
}

TEST_F(GcodeFrameTest, FixedRectangleIsCentredInTheWorkAreaAtTheFirePower)
{
    app()->deviceCtl()->setSize(QSizeF(400, 300));
    app()->systemConfig()->setLaserFirePower(3);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    const QStringList serial = gcode.genAbsRectBorder(100, 50);
    EXPECT_EQ(serial, concat({{"$H\n", "G00 G17 G40 G21 G54", "G90", "M4", "G0X150Y125", "G1X250S30F6000", "G1Y175",
                               "G1X150", "G1Y125"},
                              serialFooter}));
    EXPECT_GRBL(serial);

    useConnection(4)->device()->setSpeed(3000);
    const QStringList networked = gcode.genAbsRectBorder(100, 50);
    EXPECT_EQ(networked.mid(0, 4), QStringList({"; Scorvane 1.8.1", "; GRBL device profile, absolute coords",
                                                "; Bounds: X150 Y125 to X250 Y175", "; Feed speed: F3000.00"}));
    EXPECT_TRUE(networked.contains("G1X250S30F3000"));
    EXPECT_GRBL(networked);
}

TEST_F(GcodeFrameTest, NoFrameIsWrittenWithAnUnusableRotaryAxis)
{
    addRect(QRectF(100, 50, 50, 30));
    placeOrigin(0, 6);
    useDevice(0);
    setKit(3); // chuck kit without a diameter: no axis scale
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    EXPECT_TRUE(gcode.genRectBorder(0, 0, 10, true).isEmpty());
    EXPECT_TRUE(gcode.genCirularBorder(0, 0, 10, true).isEmpty());
    EXPECT_TRUE(gcode.genContourBorder(0, 0, 10, true).isEmpty());
    gcode.setRotateD(20);
    EXPECT_FALSE(checked(gcode.genRectBorder(0, 0, 10, true)).isEmpty());
}

TEST_F(GcodeFrameTest, RelativeFramesReturnExactlyToTheirStart)
{
    // Corners off the written decimals, and a rotary job whose moves are scaled: the moves of
    // every relative frame sum to exactly 0, so the head ends where it started.
    QPainterPath polygon(QPointF(100.1234567, 50.7654321));
    for (int i = 1; i < 40; ++i)
        polygon.lineTo(140 + 20.1234567 * std::cos(i * 0.157), 70 + 19.7654321 * std::sin(i * 0.157));
    polygon.closeSubpath();
    addPath(polygon);
    addRect(QRectF(180.9876543, 70.4567891, 10.0000003, 30.9999997));
    placeOrigin(0, 6);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    for (int kit : {0, 2}) {
        SCOPED_TRACE(kit);
        if (kit) {
            useDevice(3);
            setKit(kit);
        }
        const QChar y = kit ? QChar('A') : QChar('Y');
        for (const QStringList& frame : {gcode.genRectBorder(0, 0, 10, true), gcode.genCirularBorder(0, 0, 10, true),
                                         gcode.genContourBorder(0, 0, 10, true), gcode.genRectBorder(0, 1, 10, true)}) {
            ASSERT_FALSE(frame.isEmpty());
            EXPECT_EQ(relativeSum(checked(frame, kit != 0), 'X'), 0) << frame.join(" | ").toStdString();
            EXPECT_EQ(relativeSum(frame, y), 0) << frame.join(" | ").toStdString();
        }
    }
}

TEST_F(GcodeFrameTest, TheLiveContourFramesSubStepMovesStopTheControllerUnderM3)
{
    // A 10 mm square's contour, grown by 0.01 mm, on a networked engraver (M3, 80 steps/mm, so a
    // step is 0.0125 mm). Each rounded corner is three moves of about 0.005 mm: one of them
    // crosses a step on each axis and makes a diagonal block of one step (0.0177 mm); the other
    // two make no step, and under M3 each empties the buffer. So every side and every corner
    // block runs from rest to rest with its stop's delay: the rapid out, four corner blocks (a
    // triangle along the diagonal at 1414 mm/s²), four 10 mm sides at 100 mm/s, the last ended by
    // the footer's power change, and the rapid home at the program's end: ten stops, 25 ms each.
    addRect(QRectF(100, 50, 10, 10));
    placeOrigin(1);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    useConnection(4);
    const QStringList live = gcode.genContourBorder(0, 0, 20, false);
    ASSERT_TRUE(live.contains("G0X99.99Y250") && live.contains("G1X110.004Y250.009")) << ::testing::PrintToString(live);
    using motionTest::run;
    const double reach = std::hypot(99.9875, 250.0);
    const double share = 250.0 / reach; // of Y, the axis that limits the rapid
    const double rapid = run(reach, 0, 0, 100 / share, 1000 / share);
    const double corner = run(0.0125 * std::sqrt(2.0), 0, 0, 100 * std::sqrt(2.0), 1000 * std::sqrt(2.0));
    const double expected = 2 * rapid + 4 * corner + 4 * run(10, 0, 0, 100) + 10 * 0.025;
    EXPECT_CLOSE(motionTest::estimateOf(live, motionTest::settings(25.0)).totalSeconds, expected);
}

TEST_F(GcodeFrameTest, TheSerialContourFrameRunsThroughItsCornerBlocksUnderM4)
{
    // The same contour on a serial engraver (M4): the sub-step moves make no stop, so the nine
    // blocks (the rapid out, four sides, four one-step corner blocks) are planned together. A side
    // meets a corner block at 45°: sin(67.5°) = 0.924, the turn's acceleration 1000 / 0.924,
    // v² = 1082 · 0.01 · 0.924 / 0.076 = 131.4, so 11.46 mm/s. The first corner block, 0.0177 mm
    // at 1414 mm/s², can lose only 2 · 1414 · 0.0177 = 50 (mm/s)², so the rapid hands it at most
    // sqrt(181.4) = 13.47 mm/s. The last side ends at rest at the footer's power change (+25 ms),
    // the rapid home runs from rest to rest, and M2 stops (+25 ms).
    addRect(QRectF(100, 50, 10, 10));
    placeOrigin(1);
    WkGCode gcode;
    followMachine(gcode);
    gcode.setJobService(app()->jobService());
    const QStringList serial = gcode.genContourBorder(0, 0, 20, false);
    ASSERT_TRUE(serial.contains("M4") && serial.contains("G1X99.994Y250.008")) << ::testing::PrintToString(serial);
    using motionTest::run;
    const double reach = std::hypot(99.9875, 250.0);
    const double share = 250.0 / reach;
    const double step = 0.0125 * std::sqrt(2.0);
    const double diagonalRate = 100 * std::sqrt(2.0);
    const double diagonalAccel = 1000 * std::sqrt(2.0);
    const double sinHalf = std::sqrt(0.5 * (1.0 + std::sqrt(0.5)));
    const double v45 = std::sqrt(1000 / sinHalf * 0.01 * sinHalf / (1.0 - sinHalf));
    const double handed = std::sqrt(v45 * v45 + 2 * diagonalAccel * step);
    const double expected = run(reach, 0, handed, 100 / share, 1000 / share) + run(step, handed, v45, diagonalRate, diagonalAccel)
                            + 3 * run(step, v45, v45, diagonalRate, diagonalAccel) + 3 * run(10, v45, v45, 100)
                            + run(10, v45, 0, 100) + 0.025 + run(reach, 0, 0, 100 / share, 1000 / share) + 0.025;
    EXPECT_CLOSE(motionTest::estimateOf(serial, motionTest::settings(25.0)).totalSeconds, expected);
}

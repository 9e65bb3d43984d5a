/*
 * Checks the calibration pattern in three forms: the painter path, the program that engraves it,
 * and the frame program that outlines it. Each test has a WkGCode follow the simulated machine,
 * generates output for a given bed size, and compares coordinates or exact program lines, since
 * the order of header, travel and first cut matters. Module power, factory mode, connection and
 * rotary kit are varied to show which of them change the result. Complete programs also go through
 * the GRBL grammar check.
 */
#include "GcodeTestSupport.h"

#include "app/shell/FactoryMode.h"
#include "app/shell/SystemConfigCtl.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/profiles/DeviceConfig.h"
#include "gcode/WkGCode.h"

using GcodeCalibrationTest = GcodeGlobalsTest;

namespace {

// Whether the path has a move-to at the point (to 0.001 mm).
bool hasMoveTo(const QPainterPath& path, const QPointF& point)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // Only the start of a subpath counts; a line or curve that merely passes through or ends
        // at the point does not match.
        if (e.isMoveTo() && qAbs(e.x - point.x()) < 0.001 && qAbs(e.y - point.y()) < 0.001)
            return true;
    }
    return false;
}

} // namespace

TEST_F(GcodeCalibrationTest, PatternMarkersSitByTheModel)
{
    WkGCode gcode;
    followMachine(gcode);
    const QPainterPath standard = gcode.genCalibationPath(400, 300);
    // The 200 mm square is centred on the bed: 400/2 - 100 = 100 and 300/2 - 100 = 50. Rounding
    // with toRect absorbs small fractions from the path's geometry.
    EXPECT_EQ(standard.boundingRect().toRect(), QRect(100, 50, 200, 200));
    for (const QPointF& marker : {QPointF(110, 60), QPointF(290, 60), QPointF(110, 240), QPointF(290, 240)})
        EXPECT_TRUE(hasMoveTo(standard, marker + QPointF(-10, 0))) << marker.x() << "," << marker.y();
    EXPECT_EQ(gcode.genCalibationPath(400, 300, 0.5).boundingRect().toRect(), QRect(150, 100, 100, 100));

    // The same generator must pick up the new connection on its next call. The pattern shrinks to
    // 140 mm but stays centred: 200 - 70 = 130 and 150 - 70 = 80.
    useConnection(4, 8);
    const QPainterPath small = gcode.genCalibationPath(400, 300);
    EXPECT_EQ(small.boundingRect().toRect(), QRect(130, 80, 140, 140));
    EXPECT_TRUE(hasMoveTo(small, QPointF(140 - 10, 90)));
    EXPECT_TRUE(hasMoveTo(small, QPointF(260 - 10, 210)));
}

TEST_F(GcodeCalibrationTest, ProgramPowerAndSpeedFollowTheLaserModule)
{
    WkGCode gcode;
    followMachine(gcode);
    struct Case
    {
        double modulePower;
        const char* comment;
        // Power is written as ten times the percentage, so 60% gives S600, followed by the feed in
        // mm/min.
        const char* firstCutWords;
    };
    const Case cases[] = {
        {7.5, "; Line @ 2000 mm/min, 60% power", "S600F2000"},
        {3.0, "; Line @ 2000 mm/min, 60% power", "S600F2000"}, // not in the table: the 10 W row
        {1.6, "; Line @ 500 mm/min, 100% power", "S1000F500"},
        {40, "; Line @ 4000 mm/min, 40% power", "S400F4000"},
    };
    for (const Case& c : cases) {
        const QStringList program = gcode.genCalibationPathGcodes(400, 400, 1.0, c.modulePower);
        // Stops the test before at(6) and at(7) could index past the end of a short program.
        ASSERT_GE(program.size(), 8);
        EXPECT_EQ(program.mid(0, 6), QStringList({"G00 G17 G40 G21 G54", "G90", "M4", "M9", c.comment, "; Layer 00"}));
        EXPECT_TRUE(program.at(6).startsWith("G0")) << program.at(6).toStdString();
        // S and F are modal, so the first cut after the travel is the line that has to carry them.
        EXPECT_TRUE(program.at(7).startsWith("G1") && program.at(7).endsWith(c.firstCutWords))
            << program.at(7).toStdString();
        EXPECT_FALSE(program.contains("; return to starting pos"));
        EXPECT_GRBL(program);
    }
}

TEST_F(GcodeCalibrationTest, ProgramWithCommentsAndTheFactoryStationsOwnValues)
{
    WkGCode gcode;
    followMachine(gcode);
    const QStringList commented = gcode.genCalibationPathGcodes(400, 400, 1.0, 10, false);
    EXPECT_EQ(commented.mid(0, 4), QStringList({"; Scorvane 1.8.1", "; GRBL device profile, absolute coords",
                                                "; Bounds: X100 Y100 to X300 Y300", "; Feed speed: F6000.00"}));
    EXPECT_GRBL(commented);

    SystemConfigCtl settings;
    settings.setCameraPower(35);
    settings.setCameraSpeed(1500);
    gcode.setSettings(&settings);
    // The global flag is on for this one call only. With it set, the station's 35% and 1500 mm/min
    // replace the 10 W row's 60% and 2000 mm/min.
    factoryMode = true;
    const QStringList factory = gcode.genCalibationPathGcodes(400, 400, 1.0, 10);
    factoryMode = false;
    EXPECT_EQ(factory.at(4), "; Line @ 1500 mm/min, 35% power");
    EXPECT_TRUE(factory.at(7).endsWith("S350F1500"));
    EXPECT_GRBL(factory);
}

TEST_F(GcodeCalibrationTest, WrittenForAFlatBedWhateverKitIsSelected)
{
    Device* device = useDevice(3);
    device->getConfig()->setLaserOriginIndex(3); // bottom right: the footer returns to (400, 0)
    useConnection(2, 3);
    setKit(2); // roller kit on the A-axis model
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genCalibationPathGcodes(400, 400, 1.0, 10, false);
    EXPECT_EQ(program.at(2), "; Bounds: X100 Y100 to X300 Y300");
    // The second filter drops comment lines that happen to contain a capital A, leaving only G
    // lines with a rotary word, of which there must be none.
    EXPECT_TRUE(program.filter("A").filter(QRegularExpression("^G")).isEmpty());
    EXPECT_TRUE(program.contains("G0 X400Y0"));
    EXPECT_GRBL(program);
}

TEST_F(GcodeCalibrationTest, FrameTracesTheBoundingRectangleAtOnePercent)
{
    WkGCode gcode;
    followMachine(gcode);
    const QStringList frame = gcode.genCalibationPathBorderGcodes(400, 400, 1.0);
    // S10 is 1% of the 1000 scale. Later sides leave out the unchanged S, F and axis words, and
    // the fourth side closes the rectangle at Y100.
    EXPECT_EQ(frame, QStringList({"G00 G17 G40 G21 G54", "G90", "M4", "G0X100Y100", "G1X300S10F6000", "G1Y300",
                                  "G1X100", "G1Y100", "G1 S0", "M5", "G0 X0Y0", "M2", "\n"}));
    EXPECT_GRBL(frame);
    const QStringList commented = gcode.genCalibationPathBorderGcodes(400, 400, 1.0, false);
    EXPECT_EQ(commented.at(2), "; Bounds: X100 Y100 to X300 Y300");
    EXPECT_EQ(commented.count("M9"), 0);
}

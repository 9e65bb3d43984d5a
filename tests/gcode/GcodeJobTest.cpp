/*
 * Builds job items by hand, has WkGCode::genGCodes turn them into programs and compares the lines
 * that come out, sometimes the whole list and sometimes a slice around one landmark line. A test
 * first sets the device, connection or kit it depends on, then fills a layer, ties the generator
 * to that machine with followMachine and generates. In the calls that take a list of items, the
 * first flag selects millimetres (G21) or inches (G20), and the last argument is 1 for absolute
 * coordinates (G90) or 0 for moves relative to the current position (G91). Matching is by whole
 * line, so a change in spacing or number format breaks these tests as surely as a wrong move does.
 */
#include "GcodeTestSupport.h"

#include "device/Device.h"
#include "device/profiles/DeviceConfig.h"
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "document/VgSubLayer.h"
#include "document/WkProject.h"
#include "gcode/WkGCode.h"

#include <QSignalSpy>

using GcodeJobTest = GcodeGlobalsTest;

namespace {

// The order matters: setMaterial creates the mode records, setMode picks one, and speed and power
// then go into the picked record. Setting speed before the mode would store it under another mode.
void setUpLayer(VgLayer& layer, const QString& name, int mode, double speed, double power, int passes, bool air)
{
    layer.setMaterial(0, 3.0, QString(), QString(), {}); // a new layer has no mode records yet
    layer.setName(name);
    layer.setMode(mode);
    layer.setSpeed(speed);
    layer.setPower(power);
    layer.setWorkNum(passes);
    layer.setAir(air);
}

// The item keeps only a pointer to the layer, so the layer must outlive the generation. The path
// begins at the rectangle's top-left corner and closes there after running along x first, which
// fixes the order of the moves the tests expect.
VgJobItem outlineItem(VgLayer* layer, const QRectF& rect)
{
    VgJobItem item;
    item.outline = true;
    item.layer = layer;
    item.path.addRect(rect);
    return item;
}

// The two points are opposite corners, not a position and a size: the side is 10, from (10, 10) to
// (20, 20).
const QRectF square(QPointF(10, 10), QPointF(20, 20));

} // namespace

// Pins the complete program, including the lone newline at its end. An axis, power or feed that
// has not changed is left out: the first cut carries S600F1500 (60% is S600) and the later cuts
// only the axis that moves. The outline ends where it began, so pass 2 needs no travel and starts
// straight with G1X20.
TEST_F(GcodeJobTest, NetworkedAbsoluteSquareWithTwoPassesAndAir)
{
    useConnection(4);
    VgLayer layer;
    setUpLayer(layer, "01", VgLayer::Line, 1500, 60, 2, true);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({outlineItem(&layer, square)}, true, 1);
    const QStringList expected = {"; Scorvane 1.8.1",
                                  "; GRBL device profile, absolute coords",
                                  "; Bounds: X10 Y10 to X20 Y20",
                                  "; Feed speed: F6000.00",
                                  "G00 G17 G40 G21 G54",
                                  "G90",
                                  "M4",
                                  "; Line @ 1500 mm/min, 60% power",
                                  "M8",
                                  "; Layer 01 Pass 1 of 2",
                                  "G0X10Y10",
                                  "G1X20S600F1500",
                                  "G1Y20",
                                  "G1X10",
                                  "G1Y10",
                                  "; Layer 01 Pass 2 of 2",
                                  "G1X20",
                                  "G1Y20",
                                  "G1X10",
                                  "G1Y10",
                                  "M9",
                                  "G1 S0",
                                  "M5",
                                  "; return to starting pos",
                                  "G0 X0Y0",
                                  "M2",
                                  "\n"};
    EXPECT_EQ(program, expected);
    EXPECT_GRBL(program);
}

// The same job as distances: the first travel X10Y10 counts from wherever the head stands, and the
// sides become +10, +10, -10 and -10. Each pass adds up to zero, so the return move X-10Y-10 only
// has to undo the first travel.
TEST_F(GcodeJobTest, NetworkedRelativeSquareWithTwoPassesAndAir)
{
    useConnection(4);
    VgLayer layer;
    setUpLayer(layer, "01", VgLayer::Line, 1500, 60, 2, true);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({outlineItem(&layer, square)}, true, 0);
    const QStringList expected = {"; Scorvane 1.8.1",
                                  "; GRBL device profile, current position",
                                  "; Bounds: X10 Y10 to X20 Y20",
                                  "; Feed speed: F6000.00",
                                  "G00 G17 G40 G21 G54",
                                  "G91",
                                  "M4",
                                  "; Line @ 1500 mm/min, 60% power",
                                  "M8",
                                  "; Layer 01 Pass 1 of 2",
                                  "G0X10Y10",
                                  "G1X10S600F1500",
                                  "G1Y10",
                                  "G1X-10",
                                  "G1Y-10",
                                  "; Layer 01 Pass 2 of 2",
                                  "G1X10",
                                  "G1Y10",
                                  "G1X-10",
                                  "G1Y-10",
                                  "M9",
                                  "G1 S0",
                                  "M5",
                                  "; return to starting pos",
                                  "G0 X-10Y-10",
                                  "M2",
                                  "\n"};
    EXPECT_EQ(program, expected);
    EXPECT_GRBL(program);
}

// Homing depends on both the connection and the coordinate mode: of the three programs here, only
// the absolute one on connection 2 begins with $H. The return move goes to the configured laser
// origin, X400Y415, instead of X0Y0.
TEST_F(GcodeJobTest, SerialEngraverHomesFirstInAbsoluteModeAndReturnsToItsOrigin)
{
    Device* device = useDevice(0);
    device->getConfig()->setLaserOriginIndex(1); // top right of a 400 x 415 bed
    useConnection(2);
    VgLayer layer;
    setUpLayer(layer, "01", VgLayer::Line, 1500, 60, 1, false);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList absolute = gcode.genGCodes({outlineItem(&layer, square)}, true, 1);
    ASSERT_FALSE(absolute.isEmpty());
    EXPECT_EQ(absolute.first(), "$H\n");
    // The homing line pushes the header down by one, so the feed comment that is fourth in the
    // networked programs sits at index 4 here.
    EXPECT_EQ(absolute.at(4), "; Feed speed: F0.00") << "no feed is set before the header of a serial job";
    EXPECT_TRUE(absolute.contains("G0 X400Y415"));
    EXPECT_GRBL(absolute);
    // A relative job counts from where the head stands, and homing first would move it away from
    // there.
    const QStringList relative = gcode.genGCodes({outlineItem(&layer, square)}, true, 0);
    EXPECT_NE(relative.first(), "$H\n");
    EXPECT_GRBL(relative);

    // The connection changes after followMachine, and the same generator must take it up for its
    // next program.
    useConnection(4);
    const QStringList networked = gcode.genGCodes({outlineItem(&layer, square)}, true, 1);
    EXPECT_NE(networked.first(), "$H\n");
    EXPECT_GRBL(networked);
}

// Both an empty list and a list of items with a layer but no path give no lines at all, not even a
// header or footer.
TEST_F(GcodeJobTest, JobWithoutExtentIsEmpty)
{
    VgLayer layer;
    setUpLayer(layer, "01", VgLayer::Line, 1500, 60, 1, false);
    VgJobItem empty;
    empty.layer = &layer;
    WkGCode gcode;
    followMachine(gcode);
    EXPECT_TRUE(gcode.genGCodes({}, true, 1).isEmpty());
    EXPECT_TRUE(gcode.genGCodes({empty, empty}, true, 1).isEmpty());
}

// The items run A, A, B, A, so the layer changes at the first, third and fourth. That gives two
// sets of comments for A and one for B. A layer with a single pass gets its name without a pass
// count.
TEST_F(GcodeJobTest, CommentsAppearWhenTheLayerChanges)
{
    useConnection(4);
    VgLayer a;
    setUpLayer(a, "A", VgLayer::Line, 1000, 50, 2, false);
    VgLayer b;
    setUpLayer(b, "B", VgLayer::Fill, 2000, 30, 1, false);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({outlineItem(&a, square), outlineItem(&a, QRectF(30, 30, 5, 5)),
                                                 outlineItem(&b, QRectF(50, 50, 5, 5)), outlineItem(&a, square)},
                                                true, 1);
    EXPECT_EQ(program.count("; Line @ 1000 mm/min, 50% power"), 2);
    EXPECT_EQ(program.count("; Layer A Pass 1 of 2"), 2);
    EXPECT_EQ(program.count("; Fill @ 2000 mm/min, 30% power"), 1);
    EXPECT_EQ(program.count("; Layer B"), 1);
    // The second item of layer A runs its two passes without comment lines.
    const int second = program.indexOf("G0X30Y30");
    ASSERT_GT(second, 0);
    // One travel and two passes of four sides make nine lines, and the tenth must already be the
    // comment of layer B. Power and feed are missing because those of the first item are still in
    // force.
    EXPECT_EQ(program.mid(second, 10), QStringList({"G0X30Y30", "G1X35", "G1Y35", "G1X30", "G1Y30",
                                                    "G1X35", "G1Y35", "G1X30", "G1Y30", "; Fill @ 2000 mm/min, 30% power"}));
    EXPECT_GRBL(program);
}

// GRBL picks its real-time command characters out of the incoming stream wherever they stand, even
// inside a comment, so a layer name could pause or disturb a running job. Each such character
// becomes one underscore, and so does a non-ASCII letter, although it takes two bytes in UTF-8.
TEST_F(GcodeJobTest, LayerNamesInCommentsCarryNoByteTheControllerActsOn)
{
    useConnection(4);
    const struct
    {
        QString name;
        QString comment;
    } cases[] = {
        {QStringLiteral("Cut!"), QStringLiteral("; Layer Cut_")},          // feed hold
        {QStringLiteral("why?~"), QStringLiteral("; Layer why__")},        // status query, cycle start
        {QString::fromUtf8("\xc3\x84tzen"), QStringLiteral("; Layer _tzen")}, // 0x84: safety door
        {QStringLiteral("Plain 01"), QStringLiteral("; Layer Plain 01")},
    };
    for (const auto& c : cases) {
        VgLayer layer;
        setUpLayer(layer, c.name, VgLayer::Line, 1000, 50, 1, false);
        WkGCode gcode;
        followMachine(gcode);
        const QStringList program = gcode.genGCodes({outlineItem(&layer, square)}, true, 1);
        EXPECT_EQ(program.count(c.comment), 1) << c.name.toStdString();
        EXPECT_GRBL(program);
    }
}

// The S word keeps the fraction, 55.5% giving S555, while the comment cuts it down to 55%. Speeds
// are rounded to one decimal in both places.
TEST_F(GcodeJobTest, PowerWordAndCommentOfAFractionalPercent)
{
    VgLayer layer;
    setUpLayer(layer, "01", VgLayer::Line, 1234.56, 55.5, 1, false);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({outlineItem(&layer, square)}, true, 1);
    EXPECT_TRUE(program.contains("; Line @ 1234.6 mm/min, 55% power"));
    EXPECT_TRUE(program.contains("G1X20S555F1234.6"));
    EXPECT_GRBL(program);
    // The rectangle is about 10 mm given in inches. The layer's speed stays in mm/min and is
    // converted on output: 1234.56 / 25.4 = 48.605, written as 48.6.
    const QStringList inches = gcode.genGCodes({outlineItem(&layer, QRectF(0.3937, 0.3937, 0.3937, 0.3937))}, false, 1);
    EXPECT_TRUE(inches.contains("; Line @ 48.6 inch/min, 55% power"));
    EXPECT_TRUE(inches.contains("G00 G17 G40 G20 G54"));
    EXPECT_GRBL(inches);
}

// In a mixed layer each item brings its own values: one with a cell takes speed and power from the
// cell, and one without takes them from the layer's JSON record, falling back on the layer's mode
// records.
TEST_F(GcodeJobTest, MixedLayerTakesTheShapesOwnValues)
{
    VgLayer layer;
    setUpLayer(layer, "M", VgLayer::Line, 1500, 60, 3, true);
    layer.setIsMixed(true);
    // Speed and power go to the Fill record here. Switching back to Line afterwards leaves the
    // 1500 and 60 stored there untouched, which the fallback case at the end relies on.
    layer.setMode(VgLayer::Fill);
    layer.setSpeed(2500);
    layer.setPower(20);
    layer.setMode(VgLayer::Line);
    // A text speed of 0 stands for no speed of its own, so the Fill record's 2500 is used, while
    // the power of 35 is taken as given and becomes S350.
    layer.setOrigJsonValue(R"({"textMode": 1, "textSpeed": 0, "textPower": 35})");
    VgSubLayer cell;
    cell.setSpeed(800);
    cell.setPower(42.7);

    VgJobItem withCell = outlineItem(&layer, square);
    withCell.subLayer = &cell;
    const VgJobItem text = outlineItem(&layer, QRectF(30, 30, 5, 5));
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({withCell, text}, true, 1);
    EXPECT_TRUE(program.contains("; Line @ 800 mm/min, 42% power"));
    EXPECT_TRUE(program.contains("; Layer M")) << "mixed items run one pass";
    EXPECT_TRUE(program.contains("G1X20S427F800"));
    EXPECT_TRUE(program.contains("G1X35S350F2500")) << "text item: the Fill record's speed, the record's power";
    const int m8 = program.indexOf("M8");
    const int m9 = program.indexOf("M9");
    EXPECT_TRUE(m8 > 0 && m9 > m8 && m9 < program.indexOf("G0X30Y30")) << "air off for the item without a cell";
    EXPECT_GRBL(program);

    // Without readable JSON neither the mode nor the power can come from the record, so both
    // values drop back to the Line record: 60% and 1500 mm/min.
    layer.setOrigJsonValue("not json");
    const QStringList fallback = gcode.genGCodes({text}, true, 1);
    EXPECT_TRUE(fallback.contains("G1X35S600F1500")) << "mode 0: the Line record";
    EXPECT_GRBL(fallback);
}

// A Cut layer lowers the head by a step that depends on the material's thickness, 2 mm at 6.0 and
// 4 mm at 15.0, and the head is raised by the same amount afterwards. The steps are written only
// for the right model.
TEST_F(GcodeJobTest, CutLayersStepZOnTheModelWithAMotorisedZ)
{
    Device* device = useDevice(3);
    device->getConfig()->setDisplayName("Brimlode Vektan Q7 Pro");
    useConnection(4);
    VgLayer cut;
    setUpLayer(cut, "C", VgLayer::Cut, 300, 100, 2, false);
    // The second argument is the thickness, replacing the 3.0 from setUpLayer. The layer's own
    // parameters are handed back in with it, and its two passes survive, as the pass comment below
    // shows.
    cut.setMaterial(0, 6.0, QString(), QString(), cut.getParams());
    VgLayer line;
    setUpLayer(line, "L", VgLayer::Line, 1500, 60, 1, false);
    WkGCode gcode;
    followMachine(gcode);

    const QStringList absolute = gcode.genGCodes({outlineItem(&cut, square), outlineItem(&cut, QRectF(30, 30, 5, 5)),
                                                  outlineItem(&line, QRectF(50, 50, 5, 5))},
                                                 true, 1);
    // The Z step is a distance, so an absolute program has to switch to G91 for it and back to G90
    // before the next coordinates. Without the switch back, the following positions would be read
    // as distances.
    const int down = absolute.indexOf("G0Z-2");
    ASSERT_GT(down, 0);
    EXPECT_EQ(absolute.mid(down - 1, 4), QStringList({"G91", "G0Z-2", "G90", "; Layer C Pass 1 of 2"}));
    EXPECT_EQ(absolute.count("G0Z-2"), 1) << "no Z line between Cut items of equal thickness";
    // Leaving the Cut layer raises the head before the Line layer starts, so the two steps cancel
    // out.
    const int up = absolute.indexOf("G0Z2");
    EXPECT_EQ(absolute.mid(up - 1, 4), QStringList({"G91", "G0Z2", "G90", "; Layer L"}));
    EXPECT_GRBL(absolute);

    cut.setMaterial(0, 15.0, QString(), QString(), cut.getParams());
    const QStringList relative = gcode.genGCodes({outlineItem(&cut, square)}, true, 0);
    const int deep = relative.indexOf("G0Z-4");
    ASSERT_GT(deep, 0);
    // A relative program is already in G91, so the step stands without a switch.
    EXPECT_NE(relative.at(deep - 1), "G91");
    EXPECT_TRUE(relative.contains("G0Z4")) << "the footer lifts the head back";
    EXPECT_GRBL(relative);
    const QStringList inches = gcode.genGCodes({outlineItem(&cut, square)}, false, 0);
    // The 4 mm step in inches: 4 / 25.4 = 0.15748.
    EXPECT_TRUE(inches.contains("G0Z-0.15748"));
    EXPECT_GRBL(inches);

    // Only the display name changes here, so the name decides whether Z steps are written. The
    // filters keep lines containing both Z and G0, and none may be left.
    device->getConfig()->setDisplayName("Brimlode Vektan Q7");
    const QStringList otherModel = gcode.genGCodes({outlineItem(&cut, square)}, true, 1);
    EXPECT_TRUE(otherModel.filter("Z").filter("G0").isEmpty());
    EXPECT_GRBL(otherModel);
}

// After the row ends at X10 the head runs on to X11 with S0, steps up by 0.1 and comes back to X10
// still at S0. Power returns only with the cut to X0, so the turn outside the shape leaves no
// mark.
TEST_F(GcodeJobTest, FillHatchTurnaroundsRunWithTheLaserOff)
{
    VgLayer fill;
    setUpLayer(fill, "F", VgLayer::Fill, 3000, 40, 1, false);
    const VgJobItem hatch = hatchRows(&fill);
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({hatch}, true, 1);
    const int first = program.indexOf("G1X10S400F3000");
    ASSERT_GT(first, 0);
    EXPECT_EQ(program.mid(first, 5), QStringList({"G1X10S400F3000", "G1X11S0", "G1Y0.1", "G1X10", "G1X0S400"}));
    EXPECT_GRBL(program);
}

TEST_F(GcodeJobTest, ImageItemsAreEngravedRowByRow)
{
    VgLayer image;
    setUpLayer(image, "I", VgLayer::Image, 6000, 80, 1, false);
    image.setFillInterval(0.1);
    image.setOverScan(10); // 6000 mm/min for 10 hundredths of a second: 10 mm
    // Two by three pixels over 0.2 by 0.3 mm make each pixel 0.1 mm square, matching the fill
    // interval. The number of rows has to be odd, as an even one is refused.
    QImage picture(2, 3, QImage::Format_Grayscale8);
    picture.fill(0);
    VgJobItem item;
    item.layer = &image;
    item.image = picture;
    item.minPower = 100;
    item.path.addRect(QRectF(0, 0, 0.2, 0.3));
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({item}, true, 1);
    // The first row runs along its middle, half of 0.1 mm above the edge, hence Y0.05. Both pixels
    // are black and merge into one move of 0.2 at S800, followed by the 10 mm run-out at S0 and
    // the step to the next row. These moves are relative even though the job is absolute.
    const int travel = program.indexOf("G0X0Y0.05");
    ASSERT_GT(travel, 0);
    EXPECT_EQ(program.mid(travel, 5), QStringList({"G0X0Y0.05", "G91", "G1X0.2S800F6000", "G1X10S0", "G1Y0.1"}));
    EXPECT_GRBL(program);
}

TEST_F(GcodeJobTest, AJobThatNeverCutsEndsWithoutAFeedMove)
{
    // An all-white picture writes no feed word: the footer turns the laser down with S0 alone,
    // as a G1 before any F is refused by the controller.
    VgLayer image;
    setUpLayer(image, "I", VgLayer::Image, 6000, 80, 1, false);
    image.setFillInterval(0.1);
    QImage white(2, 3, QImage::Format_Grayscale8);
    white.fill(255);
    VgJobItem item;
    item.layer = &image;
    item.image = white;
    item.path.addRect(QRectF(0, 0, 0.2, 0.3));
    WkGCode gcode;
    followMachine(gcode);
    const QStringList program = gcode.genGCodes({item}, true, 1);
    ASSERT_FALSE(program.isEmpty());
    // The list is searched for a whole line, so "G1 S0" would not satisfy this check.
    EXPECT_TRUE(program.contains("S0"));
    EXPECT_FALSE(program.contains("G1 S0"));
    EXPECT_GRBL(program);
}

// A refused job returns an empty list and also emits generationFailed once with a message giving
// the cause. The spy counts across both jobs, so the second refusal is the signal at index 1.
TEST_F(GcodeJobTest, ProgramsThatCannotBeWrittenAreRefused)
{
    VgLayer image;
    setUpLayer(image, "I", VgLayer::Image, 6000, 80, 1, false);
    image.setFillInterval(0.1);
    VgJobItem item;
    item.layer = &image;
    // Four rows are an even number, which the generator does not accept.
    item.image = QImage(2, 4, QImage::Format_Grayscale8);
    item.path.addRect(QRectF(0, 0, 0.2, 0.4));
    WkGCode gcode;
    followMachine(gcode);
    QSignalSpy failed(&gcode, &WkGCode::generationFailed);
    EXPECT_TRUE(gcode.genGCodes({item}, true, 1).isEmpty());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("odd"));

    useDevice(0);
    setKit(3); // chuck kit, no diameter
    VgLayer line;
    setUpLayer(line, "L", VgLayer::Line, 1000, 10, 1, false);
    EXPECT_TRUE(gcode.genGCodes({outlineItem(&line, square)}, true, 0).isEmpty());
    ASSERT_EQ(failed.count(), 2);
    EXPECT_TRUE(failed.at(1).at(0).toString().contains("rotary"));
}

// The overload for a project takes both the items and the unit from it. An empty job list and a
// null project each give an empty program.
TEST_F(GcodeJobTest, ProjectJobListInTheProjectsUnit)
{
    useConnection(4);
    VgLayer layer;
    setUpLayer(layer, "01", VgLayer::Line, 1500, 60, 1, false);
    WkProject project;
    WkGCode gcode;
    followMachine(gcode);
    EXPECT_TRUE(gcode.genGCodes(&project, QPointF(), QRectF(), 1).isEmpty()) << "an empty job list";
    project.setJobList({outlineItem(&layer, QRectF(0.5, 0.5, 1, 1))});
    // The paths count as inches already and are written unchanged, as X0.5Y0.5 shows, while speeds
    // are converted from mm/min: 1500 / 25.4 = 59.06 becomes 59.1, and 6000 / 25.4 becomes 236.22.
    project.setUnit(1);
    // The point (3, 3) passed here does not shift the coordinates of an absolute program.
    const QStringList program = gcode.genGCodes(&project, QPointF(3, 3), QRectF(0, 0, 9, 9), 1);
    EXPECT_TRUE(program.contains("G00 G17 G40 G20 G54"));
    EXPECT_TRUE(program.contains("; Line @ 59.1 inch/min, 60% power"));
    EXPECT_TRUE(program.contains("G0X0.5Y0.5"));
    EXPECT_TRUE(program.contains("; Feed speed: F236.22"));
    EXPECT_GRBL(program);
    EXPECT_TRUE(gcode.genGCodes(nullptr, QPointF(), QRectF(), 1).isEmpty());
}

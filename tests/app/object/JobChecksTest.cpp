/*
 * Exercises the checks and helpers that prepare a job: boundary flags, the count of shapes to cut,
 * layer parameters, the centred frame and the supplementary cut. The tests build layers and shapes
 * through the fixture and then question the application object. The boundary check answers twice,
 * with a return code for the whole project and a flag left on the shapes it judged, so the tests
 * read both. The selection switch and the machine size are state on shared objects and affect
 * later calls.
 */
#include "AppObjectFixture.h"

#include "app/shell/SystemConfigCtl.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/SupCutJob.h"
#include "document/VgJobItem.h"
#include "tests/gcode/GrblGrammar.h"

#include <algorithm>
#include <tuple>

// The grammar check returns a text describing the error, so comparing it with an empty string
// prints that text when the test fails.
#define EXPECT_GRBL(program) EXPECT_EQ(grblGrammarError(program), QString())

class JobChecksTest : public AppObjectFixture
{
protected:
    // The expected codes below depend on this 100 by 100 mm square with its corner at the origin.
    const QRectF area{0, 0, 100, 100};
};

TEST_F(JobChecksTest, BoundaryFlagsByLayerMode)
{
    struct Case
    {
        const char* name;
        int mode;
        QRectF shape;
        double cutOffset;
        // Return code of checkBoundaries: 0 when everything fits; in these cases 1 for a Cut
        // outline over the edge, 2 for a Fill run-out and 8 for a Line offset.
        int expected;
        bool within;
    };
    // The first square starts at 0, so an offset of 0.5 takes it to -0.5; starting at 1 it only
    // reaches 0.5. The crossing cut ends at 95 + 10 = 105. The last one ends at 100.004, which has
    // to count as 100.
    const Case cases[] = {
        {"line whose cut offset pokes out", VgLayer::Line, QRectF(0, 0, 10, 10), 0.5, 8, false},
        {"line inside with its offset", VgLayer::Line, QRectF(1, 1, 10, 10), 0.5, 0, true},
        {"fill whose run-out pokes out", VgLayer::Fill, QRectF(2, 10, 10, 10), 0, 2, false},
        {"cut crossing the edge", VgLayer::Cut, QRectF(95, 10, 10, 10), 0, 1, false},
        {"cut 0.004 mm over the edge rounds onto it", VgLayer::Cut, QRectF(50, 50, 50.004, 10), 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check judges the whole project, so a shape left from the previous case would change
        // the code.
        app()->clearProject();
        VgLayer* layer = addLayer(c.mode);
        layer->setCutOffset(c.cutOffset);
        layer->setSpeed(6000);
        // Every case gets this over-scan, but only the Fill result depends on it: the Fill square
        // itself lies inside from x = 2, while the Line square at x = 1 still gives 0.
        layer->setOverScan(5);
        Custom* shape = addSquare(layer, c.shape);
        EXPECT_EQ(app()->checkBoundaries(area, nullptr), c.expected);
        EXPECT_EQ(shape->getIsWithinBoundary(), c.within);
    }
}

TEST_F(JobChecksTest, ShapesWhollyOutsideAreMarkedAndReported)
{
    VgLayer* cut = addLayer(VgLayer::Cut);
    Custom* away = addSquare(cut, QRectF(200, 200, 10, 10));
    EXPECT_EQ(app()->checkBoundaries(area, nullptr), -1) << "nothing reaches into the area";
    EXPECT_FALSE(away->getIsWithinBoundary());
    EXPECT_EQ(app()->checkInBoundaries(area, project()), 0);

    Custom* inside = addSquare(cut, QRectF(10, 10, 10, 10));
    // One shape inside is enough to turn the -1 into a 1, although the square at 200 is as far out
    // as before.
    EXPECT_EQ(app()->checkBoundaries(area, nullptr), 1) << "a job would leave the far shape out: said so";
    EXPECT_TRUE(inside->getIsWithinBoundary());
    EXPECT_EQ(app()->checkInBoundaries(area, project()), 1);

    // The bounding box of this path is 40 wide and 0 high. Qt treats such a rectangle as empty and
    // finds no intersection with it, so without some added thickness the line would seem to lie
    // outside.
    QPainterPath flat;
    flat.moveTo(20, 50);
    flat.lineTo(60, 50);
    app()->clearProject();
    auto* line = new Custom;
    line->setLayer(addLayer(VgLayer::Line));
    line->setPath(flat);
    project()->addShape(line);
    EXPECT_EQ(app()->checkBoundaries(area, nullptr), 0) << "a horizontal line is judged with a thin box";

    app()->unSetWidthIn();
    EXPECT_TRUE(line->getIsWithinBoundary());
}

TEST_F(JobChecksTest, SelectionOnlyJobsJudgeTheSelection)
{
    VgLayer* cut = addLayer(VgLayer::Cut);
    Custom* outside = addSquare(cut, QRectF(95, 10, 10, 10));
    Custom* chosen = addSquare(cut, QRectF(10, 10, 10, 10));
    // Set by hand so that an untouched flag can be told from a judged one: this square ends at x =
    // 105 and would be set to false if the check looked at it.
    outside->setIsWithinBoundary(true);
    project()->setSelectedShapes({chosen});
    app()->setIsCutSelected(true);
    EXPECT_EQ(app()->checkBoundaries(area, nullptr), 0);
    EXPECT_TRUE(outside->getIsWithinBoundary()) << "shapes outside the selection keep their flag";
}

TEST_F(JobChecksTest, CutShapesAndLayerParameters)
{
    // An empty project gives the same -1 as one whose shapes all lie outside, so the code alone
    // doesn't tell the two apart.
    EXPECT_EQ(app()->checkBoundaries(area, nullptr), -1);
    EXPECT_EQ(app()->checkCutShapes(), 0);
    EXPECT_TRUE(app()->checkLayerArgs()) << "an empty project";

    VgLayer* off = addLayer(VgLayer::Line);
    off->setSpeed(1000);
    off->setPower(50);
    // Zero passes is the only unusable value here; raising it to 1 at the end is enough to make
    // the layer pass.
    off->setWorkNum(0);
    off->setOutput(false);
    Custom* square = addSquare(off, QRectF(10, 10, 10, 10));
    EXPECT_EQ(app()->checkCutShapes(), 0);
    EXPECT_TRUE(app()->checkLayerArgs()) << "a layer without output is not judged over the whole project";

    project()->setSelectedShapes({square});
    app()->setIsCutSelected(true);
    EXPECT_FALSE(app()->checkLayerArgs()) << "a selected shape is judged whatever its layer's output";
    // The switch takes precedence over the layer's output setting, so it must be off before the
    // whole project is judged again.
    app()->setIsCutSelected(false);

    off->setOutput(true);
    EXPECT_EQ(app()->checkCutShapes(), 1);
    EXPECT_FALSE(app()->checkLayerArgs());
    off->setWorkNum(1);
    EXPECT_TRUE(app()->checkLayerArgs());
}

TEST_F(JobChecksTest, CentredFrameStartsWithHoming)
{
    const QSizeF before = app()->deviceCtl()->size();
    app()->deviceCtl()->setSize(QSizeF(400, 415));
    // The frame is centred on the machine: (400 - 20) / 2 = 190 and (415 - 10) / 2 = 202.5.
    EXPECT_EQ(app()->getAbsStartPoint(20, 10), QPointF(190, 202.5));
    const QStringList lines = app()->genAbsRectBorder(20, 10);
    // Restored before the first ASSERT, which would leave the test early and keep the changed size
    // for whatever runs next.
    app()->deviceCtl()->setSize(before);
    ASSERT_FALSE(lines.isEmpty());
    // $H is Grbl's homing command; absolute coordinates mean something only once the machine has
    // found its reference.
    EXPECT_EQ(lines.first(), "$H\n");
    EXPECT_TRUE(lines.join('|').contains("X190Y202.5")) << lines.join(" | ").toStdString();
    EXPECT_GRBL(lines);
}

TEST_F(JobChecksTest, TheSupplementaryCutRecordsTheCutShapesOutlinesAsTheJobPlacesThem)
{
    VgLayer* cut = addLayer(VgLayer::Cut);
    VgLayer* line = addLayer(VgLayer::Line);
    addSquare(cut, QRectF(10, 10, 20, 20));
    addSquare(line, QRectF(50, 50, 10, 10));
    addSquare(cut, QRectF(40, 10, 5, 5));
    canvas->updateAllBoundingRect();
    canvas->updateJobOriginPoint();

    const QList<QPainterPath> raw = app()->getRawPath();
    ASSERT_EQ(raw.size(), 2) << "one path a Cut shape, none for the Line shape";
    // The job list places its outlines the same way (no laser offset is set here).
    app()->orderShapes(app()->getStartPoint(canvas->getStartFrom(), canvas->getJobOrigin(), QRectF()), 3);
    // The job list also holds the Line square, so only items on the Cut layer are kept for the
    // comparison.
    QList<QRectF> cutItems;
    for (const VgJobItem& item : project()->jobList()) {
        if (item.layer == cut)
            cutItems.append(item.path.boundingRect());
    }
    // The two lists come in different orders. The squares have different left edges, so sorting by
    // them gives one definite order.
    QList<QRectF> rawRects = {raw.at(0).boundingRect(), raw.at(1).boundingRect()};
    const auto byLeft = [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); };
    std::sort(rawRects.begin(), rawRects.end(), byLeft);
    std::sort(cutItems.begin(), cutItems.end(), byLeft);
    EXPECT_EQ(rawRects, cutItems) << "the same outlines, in shape order rather than the job's";

    // The engraver asks for them with each new program, only while its supplementary cut is on.
    Device device;
    int asked = 0;
    device.setSupCutJobSource([&asked] { ++asked; return app()->supCutJob(); });
    device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G0X0Y0")}));
    EXPECT_EQ(asked, 0);
    // The single request counted below covers both this switch and the program loaded after it.
    device.setIsOpenSupCut(true);
    device.setGCodes(GcodeProgram::fromLines({QStringLiteral("G0X0Y0")}));
    EXPECT_EQ(asked, 1);
}

// The re-cut runs with the first Cut layer's power, speed and air assist, or 80 %, 1000 mm/min and
// air without a Cut layer.
TEST_F(JobChecksTest, TheSupplementaryCutTakesTheFirstCutLayersValues)
{
    // Layers the project already holds could be in Cut mode and would supply values instead of the
    // defaults.
    for (VgLayer* layer : project()->layerList())
        layer->setMode(VgLayer::Line);
    const SupCutJob none = app()->supCutJob();
    EXPECT_EQ(std::make_tuple(none.powerPercent, none.speed, none.air), std::make_tuple(80.0, 1000.0, true));

    // This Line layer and the later Cut layer at 90 are decoys: neither the first layer of any
    // mode nor the last Cut layer may win.
    addLayer(VgLayer::Line)->setPower(11);
    VgLayer* first = addLayer(VgLayer::Cut);
    first->setPower(45);
    first->setSpeed(600);
    first->setAir(false);
    addLayer(VgLayer::Cut)->setPower(90);
    const SupCutJob job = app()->supCutJob();
    EXPECT_EQ(std::make_tuple(job.powerPercent, job.speed, job.air), std::make_tuple(45.0, 600.0, false));
}

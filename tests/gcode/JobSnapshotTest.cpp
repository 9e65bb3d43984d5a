/*
 * Checks that a JobSnapshot holds its own copies of the layers it is given, and how a layer reads
 * its JSON label record. The first test fills a live layer, takes the snapshot, renames the live
 * layer and then reads the copy back getter by getter, so a setting lost in copying shows as a
 * failed check. The second works on a single layer without a snapshot.
 */
#include "document/Custom.h"
#include "document/VgLayer.h"
#include "document/VgSubLayer.h"
#include "gcode/JobSnapshot.h"
#include "gcode/VgJobOrdering.h"

#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// A layer whose every setting differs from a new layer's.
void setEverySetting(VgLayer& layer)
{
    QVector<VgLayerParam> params;
    // Each mode gets its own numbers, mode 3 for example 1203, 38 and 5, so a copy that mixes up
    // the modes fails.
    for (int mode = 0; mode < 4; ++mode)
        params.append(VgLayerParam{1200.0 + mode, 35.0 + mode, 2 + mode});
    layer.setMaterial(7, 4.5, QStringLiteral("300*200"), QStringLiteral("walnut.png"), params);
    layer.setName(QStringLiteral("L07"));
    layer.setLayer(QStringLiteral("07"));
    layer.setColor(QStringLiteral("#12ab34"));
    layer.setMode(VgLayer::Fill);
    layer.setOutput(false);
    layer.setShow(false);
    layer.setAir(true);
    layer.setOverCut(0.02, 1);
    layer.setCutOffset(0.15);
    layer.setOverScan(4.0);
    layer.setFillInterval(0.07);
    layer.setDpi(508);
    layer.setIsMixed(true);
    layer.setOrigJsonValue(QStringLiteral(R"({"textMode":1,"textSpeed":900,"textPower":30})"));
}

} // namespace

// What the program is written from is the layer as the user set it, every field of it, and the
// snapshot's copy does not change with the live layer.
TEST(JobSnapshot, ItsLayerCopiesKeepEverySettingOfTheLiveLayers)
{
    VgLayer live;
    setEverySetting(live);
    // Without a sub-layer on the live layer, the last check, that the copy has none, would prove
    // nothing.
    live.addSubLayer();
    Custom shape;
    QPainterPath path;
    path.addRect(QRectF(0, 0, 10, 10));
    shape.setPath(path);
    shape.setLayer(&live);
    JobPlacement placement;
    placement.planning = VgJobOrdering::ByLayer;
    JobSnapshot snapshot({&shape}, {&live}, placement);
    ASSERT_EQ(snapshot.layers().size(), 1);
    VgLayer* copy = snapshot.layers().first();
    ASSERT_NE(copy, &live);
    // The rename has to follow the snapshot: a copy still tied to the live layer would now read
    // "renamed" instead of L07.
    live.setName(QStringLiteral("renamed"));

    EXPECT_EQ(copy->getName(), QStringLiteral("L07"));
    EXPECT_EQ(copy->getLayer(), QStringLiteral("07"));
    EXPECT_EQ(copy->getColor(), live.getColor());
    EXPECT_EQ(copy->getMode(), VgLayer::Fill);
    EXPECT_FALSE(copy->getOutput());
    EXPECT_FALSE(copy->getShow());
    EXPECT_TRUE(copy->getAir());
    EXPECT_DOUBLE_EQ(copy->getOverCut(1), 0.02);
    // The argument selects the unit: the value was set as 0.02 under 1, so under 0 it reads 0.02 *
    // 25.4 = 0.508.
    EXPECT_DOUBLE_EQ(copy->getOverCut(0), 0.02 * 25.4);
    EXPECT_DOUBLE_EQ(copy->getCutOffset(), 0.15);
    EXPECT_DOUBLE_EQ(copy->getOverScan(), 4.0);
    EXPECT_DOUBLE_EQ(copy->getFillInterval(), 0.07);
    EXPECT_DOUBLE_EQ(copy->getDpi(), 508);
    EXPECT_EQ(copy->getMaterialNameCode(), 7);
    EXPECT_DOUBLE_EQ(copy->getMaterialThickness(), 4.5);
    EXPECT_EQ(copy->getMaterialSize(), QStringLiteral("300*200"));
    EXPECT_EQ(copy->getMaterialThumbnail(), QStringLiteral("walnut.png"));
    ASSERT_EQ(copy->getParams().size(), 4);
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_DOUBLE_EQ(copy->getSpeedOfMode(mode), 1200.0 + mode);
        EXPECT_DOUBLE_EQ(copy->getPowerOfMode(mode), 35.0 + mode);
        EXPECT_EQ(copy->getParams().at(mode).workNum, 2 + mode);
    }
    EXPECT_TRUE(copy->getIsMixed());
    EXPECT_EQ(copy->getOrigJsonValue(), live.getOrigJsonValue());
    // These three values were set only through the JSON record, so they show that the copy can
    // still read it.
    EXPECT_EQ(copy->textMode(), 1);
    EXPECT_DOUBLE_EQ(copy->textSpeed(), 900);
    EXPECT_DOUBLE_EQ(copy->textPower(), 30);
    EXPECT_TRUE(copy->getSubLayers().isEmpty()) << "the live layer's cells stay with it";
}

// A label record that is no JSON object reads as none: the layer's own mode and values.
TEST(JobSnapshot, ALabelRecordThatIsNoJsonReadsAsNone)
{
    VgLayer layer;
    layer.setOrigJsonValue(QStringLiteral(R"({"textMode":1,"textSpeed":900,"textPower":30})"));
    // A valid record goes in first, so the zeros below show that its values were dropped, not
    // merely that a new layer starts with zeros.
    layer.setOrigJsonValue(QStringLiteral("not json"));
    EXPECT_EQ(layer.textMode(), 0);
    EXPECT_DOUBLE_EQ(layer.textSpeed(), 0);
    EXPECT_DOUBLE_EQ(layer.textPower(), 0);
}

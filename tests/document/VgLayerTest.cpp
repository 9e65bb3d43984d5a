/*
 * Checks a layer's cutting settings, its drawing pen and brush, its signals and its JSON forms.
 * Speed, power and repeat count live in one record per mode; the current mode selects the record
 * that getters and setters use, with Image working on the Fill record. Records exist only after
 * setMaterial or a successful fromJson, so most tests call setMaterial first. Reading JSON is
 * checked as all or nothing, and the last test covers lifetime and sub-layers.
 */
#include "document/VgLayer.h"
#include "document/VgSubLayer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The fields are speed, power and workNum. Every record differs, so a value read back tells which
// record it came from.
QVector<VgLayerParam> fourRecords()
{
    return {{100, 10, 1}, {200, 20, 2}, {300, 30, 3}, {400, 40, 4}};
}

} // namespace

TEST(VgLayer, SetMaterialFillsFourRecordsAndImageSharesTheFillRecord)
{
    VgLayer layer;
    EXPECT_TRUE(layer.getParams().isEmpty());
    EXPECT_EQ(layer.getWorkNum(), 1); // no record yet: nothing read past the end
    layer.setSpeed(5);                // and nothing written
    EXPECT_TRUE(layer.getParams().isEmpty());

    QSignalSpy modeSpy(&layer, &VgLayer::onModeChanged);
    // An empty list still produces four records, with a workNum of 1 and a speed of 0.
    layer.setMaterial(7, 2.5, "100*100", "thumb", {});
    EXPECT_EQ(modeSpy.count(), 1);
    ASSERT_EQ(layer.getParams().size(), 4);
    for (int mode = 0; mode < 4; ++mode) {
        layer.setMode(mode);
        EXPECT_EQ(layer.getWorkNum(), 1);
        EXPECT_EQ(layer.getSpeed(), 0);
    }

    layer.setMode(VgLayer::Image);
    layer.setSpeed(800);
    layer.setMode(VgLayer::Fill);
    EXPECT_EQ(layer.getSpeed(), 800);
    // getSpeedOfMode looks at the record with that index and does not redirect Image to Fill, so
    // the 800 written above is not seen here. An index past the end gives 0.
    EXPECT_EQ(layer.getSpeedOfMode(VgLayer::Image), 0);
    EXPECT_EQ(layer.getSpeedOfMode(9), 0);
}

TEST(VgLayer, SettersEmitOnlyTheirSignals)
{
    VgLayer layer;
    layer.setMaterial(50, 3, "150*150", "", fourRecords());
    QSignalSpy speed(&layer, &VgLayer::speedChanged);
    QSignalSpy workNum(&layer, &VgLayer::workNumChanged);
    QSignalSpy onSpeed(&layer, &VgLayer::onSpeedChanged);
    QSignalSpy onPower(&layer, &VgLayer::onPowerChanged);
    QSignalSpy onWorkNum(&layer, &VgLayer::onWorkNumChanged);
    QSignalSpy onMode(&layer, &VgLayer::onModeChanged);

    // The first record already holds speed 100 and workNum 1, so neither call is a change and
    // neither may emit.
    layer.setSpeed(100.00000000001); // fuzzy equal to 100
    layer.setWorkNum(1);
    EXPECT_EQ(speed.count(), 0);
    EXPECT_EQ(workNum.count(), 0);
    layer.setSpeed(150);
    layer.setWorkNum(5);
    EXPECT_EQ(speed.count(), 1);
    EXPECT_EQ(workNum.count(), 1);

    // An unknown mode leaves the layer in Line without announcing a mode change. The other three
    // spies have counted one emission each since the test began.
    layer.setMode(7);
    EXPECT_EQ(layer.getMode(), VgLayer::Line);
    EXPECT_EQ(onSpeed.count(), 1);
    EXPECT_EQ(onPower.count(), 1);
    EXPECT_EQ(onWorkNum.count(), 1);
    EXPECT_EQ(onMode.count(), 0);

    layer.setMode(VgLayer::Fill);
    EXPECT_EQ(layer.getBrush()->style(), Qt::SolidPattern);
    // The speed now comes from the Fill record, 200, and not from the 150 written while in Line.
    EXPECT_EQ(layer.getSpeed(), 200);
    layer.setMode(VgLayer::Cut);
    EXPECT_EQ(layer.getBrush()->style(), Qt::NoBrush);

    QSignalSpy mixed(&layer, &VgLayer::isMixedChanged);
    layer.setIsMixed(true);
    layer.setIsMixed(true);
    EXPECT_EQ(mixed.count(), 1);
}

TEST(VgLayer, OverCutKeepsBothUnitsAndReadingSelectsOne)
{
    VgLayer layer;
    // The second argument is the unit, 1 for inches and 0 for millimetres. Both forms are kept:
    // 0.5 inch is also 12.7 mm.
    layer.setOverCut(0.5, 1);
    EXPECT_DOUBLE_EQ(layer.toJson().toObject().value("overCut_inch").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(layer.toJson().toObject().value("overCut_mm").toDouble(), 12.7);
    EXPECT_DOUBLE_EQ(layer.toJson().toObject().value("overCut").toDouble(), 0.5);
    // Reading has a side effect: the unit asked for becomes the one written as "overCut", which
    // changes from 0.5 to 12.7. The order of these checks therefore matters.
    EXPECT_DOUBLE_EQ(layer.getOverCut(0), 12.7);
    EXPECT_DOUBLE_EQ(layer.toJson().toObject().value("overCut").toDouble(), 12.7);
    layer.setOverCut(25.4, 0);
    EXPECT_DOUBLE_EQ(layer.getOverCut(1), 1.0);
}

TEST(VgLayer, ColourFormsAndOutputTransparency)
{
    VgLayer layer;
    layer.setColor("#12ab3c");
    // The getter returns capitals while the JSON holds lower case, so the two texts must not be
    // compared directly.
    EXPECT_EQ(layer.getColor(), "#12AB3C");
    EXPECT_EQ(layer.toJson().toObject().value("color").toString(), "#12ab3c");
    layer.setOutput(false);
    EXPECT_EQ(layer.getColor(), "#12AB3C");
    // Output off is shown by halving the opacity of pen and brush; the colour text stays the same.
    EXPECT_NEAR(layer.getPen()->color().alphaF(), 0.5, 0.01);
    EXPECT_NEAR(layer.getBrush()->color().alphaF(), 0.5, 0.01);
    layer.setOutput(true);
    EXPECT_EQ(layer.getPen()->color(), QColor("#12ab3c"));
    // A cosmetic pen keeps its width on screen at any zoom.
    EXPECT_TRUE(layer.getPen()->isCosmetic());
    layer.setColor("no such colour");
    EXPECT_FALSE(layer.getQColor().isValid());
}

TEST(VgLayer, JsonRoundTripRestoresEveryMember)
{
    VgLayer source;
    source.setMaterial(12, 4.5, "300*200", "thumb.png", fourRecords());
    source.setName("L03");
    source.setLayer("03");
    source.setColor("#12ab3c");
    source.setMode(VgLayer::Fill);
    source.setOutput(false);
    source.setShow(false);
    source.setAir(true);
    source.setOverCut(0.2, 1);
    source.setCutOffset(0.15);
    source.setOverScan(3.5);
    source.setFillInterval(0.05);
    source.setDpi(508);
    const QJsonObject written = source.toJson().toObject();

    const QStringList keys{"name", "layer", "color", "mode", "materialNameCode", "materialThickness", "params",
                           "materialSize", "materialThumbnail", "output", "show", "air", "overCut", "overCut_mm",
                           "overCut_inch", "cutOffset", "overScan", "fillInterval", "dpi"};
    // QJsonObject returns its keys sorted, so the expected list has to be sorted as well.
    QStringList sorted = keys;
    sorted.sort();
    EXPECT_EQ(written.keys(), sorted); // a layer that is not mixed writes neither isMixed nor origJsonValue
    EXPECT_EQ(written.value("params").toArray().at(2).toObject(),
              (QJsonObject{{"speed", 300}, {"power", 30}, {"workNum", 3}}));

    VgLayer copy;
    // The JSON has no origJsonValue, and reading must then leave the present one alone.
    copy.setOrigJsonValue("kept");
    ASSERT_TRUE(copy.fromJson(written));
    EXPECT_EQ(copy.toJson().toObject(), written);
    EXPECT_EQ(copy.getOrigJsonValue(), "kept");
    EXPECT_TRUE(copy.getAir());
    EXPECT_EQ(copy.getBrush()->style(), Qt::SolidPattern);
    // Reading restores full opacity to pen and brush whatever the output flag says.
    EXPECT_EQ(copy.getPen()->color().alpha(), 255);
    EXPECT_EQ(copy.getSpeed(), 200);

    QJsonObject cut = written;
    cut.insert("mode", 2);
    ASSERT_TRUE(copy.fromJson(cut));
    EXPECT_EQ(copy.getBrush()->style(), Qt::NoBrush);
}

TEST(VgLayer, MixedLayerWritesItsArraySource)
{
    VgLayer layer;
    layer.setMaterial(50, 3, "150*150", "", fourRecords());
    layer.setIsMixed(true);
    layer.setOrigJsonValue("{\"rows\":3}");
    const QJsonObject o = layer.toJson().toObject();
    EXPECT_EQ(o.value("isMixed"), QJsonValue(true));
    EXPECT_EQ(o.value("origJsonValue").toString(), "{\"rows\":3}");
    VgLayer copy;
    ASSERT_TRUE(copy.fromJson(o));
    EXPECT_TRUE(copy.getIsMixed());
    EXPECT_EQ(copy.getOrigJsonValue(), "{\"rows\":3}");
}

TEST(VgLayer, OutOfRangeJsonIsRefusedAndLeavesTheLayerAlone)
{
    VgLayer layer;
    layer.setMaterial(50, 3, "150*150", "", fourRecords());
    layer.setName("keep");
    QJsonObject good = layer.toJson().toObject();
    // The changed name is a marker: if a refused object were partly applied, the layer would no
    // longer be called "keep".
    good.insert("name", "changed");

    QJsonObject shortParams = good;
    QJsonArray three = good.value("params").toArray();
    three.removeLast();
    shortParams.insert("params", three);
    QJsonObject badMode = good;
    badMode.insert("mode", 9);
    QJsonObject negativeMode = good;
    negativeMode.insert("mode", -1);

    for (const QJsonValue& bad : {QJsonValue(shortParams), QJsonValue(badMode), QJsonValue(negativeMode),
                                  QJsonValue(QStringLiteral("not an object"))}) {
        // Too few records, a mode outside the range or a value that is no object must be refused
        // before any member is written.
        EXPECT_FALSE(layer.fromJson(bad));
        EXPECT_EQ(layer.getName(), "keep");
        ASSERT_EQ(layer.getParams().size(), 4);
    }
    // Longer parameter lists are kept whole.
    QJsonArray five = good.value("params").toArray();
    // The fractional count 2.9 is cut to 2, not rounded to 3.
    five.append(QJsonObject{{"speed", 9}, {"power", 9}, {"workNum", 2.9}});
    good.insert("params", five);
    ASSERT_TRUE(layer.fromJson(good));
    ASSERT_EQ(layer.getParams().size(), 5);
    EXPECT_EQ(layer.getParams().at(4).workNum, 2);
}

TEST(VgLayer, PresetJson)
{
    VgLayer layer;
    layer.setMaterial(50, 3, "150*150", "", fourRecords());
    layer.setLayer("07");
    layer.setColor("#010203");
    layer.setMode(VgLayer::Image);
    const QJsonObject preset = layer.toPresetJson();
    // The colour is one number: #010203 is 1 * 65536 + 2 * 256 + 3 = 66051. Power, repeat and
    // speed come from the Fill record because the mode is Image. Sorted keys make the text
    // comparable.
    const QByteArray expected =
        R"({"layercolor":66051,"layerid":"07","mode":"Image","power":20,"repeat":2,"speed":200})";
    EXPECT_EQ(QJsonDocument(preset).toJson(QJsonDocument::Compact), expected);
}

TEST(VgLayer, SurvivesDeferredDeleteAndOwnsItsSubLayers)
{
    auto* layer = new VgLayer;
    QPointer<VgLayer> guard(layer);
    layer->deleteLater();
    // Deferred deletes are delivered here by hand, as no event loop runs. The guard would turn
    // null if the layer were destroyed, and the assertion stops the test before the pointer is
    // used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(guard.isNull());
    EXPECT_EQ(layer->objectName(), "VgLayer");

    VgSubLayer* sub = layer->addSubLayer();
    QPointer<VgSubLayer> subGuard(sub);
    QSignalSpy speed(sub, &VgSubLayer::speedChanged);
    sub->setSpeed(300);
    // Fuzzy equal to 300, so the second call must not emit.
    sub->setSpeed(300.0000000001);
    EXPECT_EQ(speed.count(), 1);
    EXPECT_EQ(layer->getSubLayers(), QList<VgSubLayer*>{sub});
    // Deleting the layer takes its sub-layers with it, so pointers from addSubLayer must not be
    // kept beyond that.
    delete layer;
    EXPECT_TRUE(subGuard.isNull());
}

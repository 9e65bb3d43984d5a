/*
 * Exercises a WkProject through its public calls: layers and their names, shapes and selection,
 * cloud details, and materials from lookup to saved file. Most tests start from the fixture's
 * project with its layers first, second and third at indexes 0 to 2, change state, and read it
 * back through getters, signal spies or generated JSON. The WkMaterialLookup tests feed hand-made
 * JSON to its static functions without a project. The last group adds settings and a device
 * controller, which supply the chosen material and the power text that the parameter lookup
 * depends on.
 */
#include "ProjectFixture.h"

#include "app/shell/SystemConfigCtl.h"
#include "device/DeviceCtl.h"
#include "document/VgImage.h"
#include "document/WkMaterialLookup.h"
#include "tests/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

using projecttest::ProjectTest;
using projecttest::groupOf;
using projecttest::penLine;
using projecttest::rectangle;

namespace {

// QColor::name() spells its digits in lower case while layers report theirs in upper case, hence
// the conversion before comparing. Saturation and value stay fixed, so only the hue tells two
// generated colours apart.
QString hsvName(double hue)
{
    return QColor::fromHsvF(hue, 0.5, 0.85, 1.0).name().toUpper();
}

}  // namespace

TEST_F(ProjectTest, clearLeavesOneBlackLayerNamed00AndNextName01)
{
    // Title, path, cloud details and a shape are set first, so that the empty values checked below
    // can only come from clear().
    project.setTitle("Old");
    project.setSavePath("/tmp/old.vnx");
    project.setCloudFileInfo(5, "f", "v", "i", "g", "u", 6, "d", 1, true);
    project.addShape(rectangle(first, 0, 0, 1, 1));
    project.clear();

    EXPECT_TRUE(project.getTitle().isEmpty());
    EXPECT_TRUE(project.getSavePath().isEmpty());
    ASSERT_EQ(project.layerList().size(), 1);
    VgLayer* layer = project.layerList().first();
    EXPECT_EQ(layer->getName(), "00");
    EXPECT_EQ(layer->getLayer(), "00");
    EXPECT_EQ(layer->getColor(), "#000000");
    EXPECT_EQ(project.getCurrLayer(), layer);
    EXPECT_TRUE(project.getShapes().isEmpty());
    EXPECT_EQ(project.getCloudFileId(), 0);
    EXPECT_FALSE(project.isCloudProject());
    EXPECT_TRUE(project.getCloudFileInfo().uploadTime.isEmpty());
    EXPECT_EQ(project.genNewLayerName(), "01");
}

// Hue n is the fractional part of n times 0.618034. The second is 1.236068 less 1, so 0.236068,
// and the sixth is 3.708204 less 3, so 0.708204, which the copied layer takes at the end.
TEST_F(ProjectTest, newLayersFollowTheGoldenRatioHuesAndStayOutOfTheList)
{
    project.clear();
    // clear() leaves a single default layer, so the fixture's pointer is taken anew from the list
    // before it serves as the source of the copy.
    first = project.layerList().first();
    const double hues[] = {0.618034, 0.236068, 0.854102, 0.472136, 0.090170};
    const char* names[] = {"01", "02", "03", "04", "05"};
    for (int i = 0; i < 5; ++i) {
        VgLayer* layer = project.newLayer();
        EXPECT_EQ(layer->getName(), names[i]);
        EXPECT_EQ(layer->getLayer(), names[i]);
        EXPECT_EQ(layer->getColor(), hsvName(hues[i])) << i;
        EXPECT_EQ(layer->getPen()->color().name(), layer->getQColor().name());
        // newLayer() only creates the layer. A caller who wants it in the project has to append it
        // to layerList() as well.
        EXPECT_FALSE(project.layerList().contains(layer));
    }
    // A copy takes every value of its source under the next name and hue.
    first->setMode(VgLayer::Cut);
    first->setSpeed(42);
    VgLayer* copy = project.newLayer(first);
    EXPECT_EQ(copy->getName(), "06");
    EXPECT_EQ(copy->getMode(), VgLayer::Cut);
    EXPECT_EQ(copy->getSpeed(), 42);
    EXPECT_EQ(copy->getColor(), hsvName(0.708204));
}

// All three layers share one red, so only mode and the mixed flag decide between them. The search
// has to pass over the Image layer and the mixed layer, although both come earlier in the list.
TEST_F(ProjectTest, outlinesOfAColourGoToItsFirstOutlineLayerOrANewOne)
{
    project.clear();
    VgLayer* red = project.layerList().first();
    red->setColor("#FF0000");
    red->setMode(VgLayer::Image);
    VgLayer* mixed = project.newLayer(QColor("#ff0000"));
    mixed->setIsMixed(true);
    VgLayer* cut = project.newLayer(QColor("#FF0000"));
    cut->setMode(VgLayer::Cut);
    project.layerList() << mixed << cut;

    EXPECT_EQ(project.outlineLayerFor(QColor("#ff0000")), cut) << "Image and material-test layers take no outlines";
    EXPECT_TRUE(cut->getNeedUpdate());
    EXPECT_EQ(project.layerList().size(), 3);

    // With no blue layer present, outlineLayerFor() makes one and appends it itself, unlike
    // newLayer(). The second request for blue must find that layer, so the count stays at 4.
    VgLayer* blue = project.outlineLayerFor(QColor(0, 0, 255, 90));
    EXPECT_EQ(blue->getColor(), "#0000FF") << "alpha is not part of the colour";
    EXPECT_EQ(project.layerList().last(), blue);
    EXPECT_EQ(project.outlineLayerFor(Qt::blue), blue);
    EXPECT_EQ(project.layerList().size(), 4);
}

// Counters 0 to 99 give two digits. Then come 52 times 52 letter pairs, lower case before upper,
// which makes 100 + 2704 = 2804 names. "ba" is 100 + 52 = 152 and "ZZ" is 100 + 51 * 52 + 51 =
// 2803, after which the names start over.
TEST_F(ProjectTest, layerNamesRunThroughDigitsThenLetterPairsAndWrapAt2804)
{
    project.clear();
    // The default layer took counter 0; collect the names of counters 1 to 2804.
    QStringList names{"00"};
    // The list already holds "00" at index 0, so the name of a counter sits at the index of the
    // same number.
    for (int counter = 1; counter <= 2804; ++counter)
        names << project.genNewLayerName();
    const struct
    {
        int counter;
        const char* name;
    } cases[] = {{1, "01"}, {99, "99"}, {100, "aa"}, {125, "az"}, {126, "aA"}, {151, "aZ"},
                 {152, "ba"}, {2803, "ZZ"}, {2804, "00"}};
    for (const auto& c : cases)
        EXPECT_EQ(names.at(c.counter), c.name) << c.counter;
    // Every name maps back to the counter that follows it.
    for (int counter = 0; counter < 2804; ++counter)
        EXPECT_EQ(project.getLayerNumFromName(names.at(counter)), counter + 1) << names.at(counter).toStdString();

    // The counter has just wrapped to "00"; clear() sets it back so that the next name is again
    // "01".
    project.clear();
    EXPECT_EQ(project.genNewLayerName(), "01");
}

// The result is the counter after the name, so "00" gives 1. Names that are not two characters
// long give -1. In a mixed pair the letter counts as digit 0: "a5" is 5 + 1 = 6 and "5a" is 50 + 1
// = 51. Two characters that are neither digits nor letters come out like "aa", at 101.
TEST_F(ProjectTest, layerNumbersOfMixedAndMalformedNames)
{
    const struct
    {
        const char* name;
        int number;
    } cases[] = {{"00", 1}, {"99", 100}, {"aa", 101}, {"ZZ", 2804}, {"a5", 6}, {"5a", 51},
                 {"abc", -1}, {"", -1}, {"g", -1}, {"#!", 101}};
    for (const auto& c : cases)
        EXPECT_EQ(project.getLayerNumFromName(c.name), c.number) << c.name;
}

TEST_F(ProjectTest, addAndDeleteShapesFollowTheirParents)
{
    Custom* loose = rectangle(first, 0, 0, 5, 5);
    EXPECT_TRUE(project.addShape(loose));
    // Adding does not check for duplicates: the same pointer is listed twice, and one delShape()
    // takes out one entry only.
    EXPECT_TRUE(project.addShape(loose));
    EXPECT_EQ(project.getShapes().count(loose), 2);
    EXPECT_TRUE(project.delShape(loose));
    EXPECT_EQ(project.getShapes().count(loose), 1);

    VgGroup* group = groupOf({rectangle(second, 10, 10, 5, 5)}, project.getGroupLayer());
    project.addShape(group);
    // The rectangle is created with the group as its parent, which makes addShape() put it among
    // the group's members. The group's box then runs from 10 to 35 both ways, hence 25 by 25.
    Custom* member = rectangle(third, 30, 30, 5, 5, group);
    // The flag is cleared beforehand so that the check below shows addShape() setting it on the
    // layer of the added member.
    third->setNeedUpdate(false);
    project.addShape(member);
    EXPECT_EQ(group->originShapes().size(), 2);
    EXPECT_TRUE(third->getNeedUpdate());
    EXPECT_EQ(group->boundingRect(), QRectF(10, 10, 25, 25));

    project.setSelectedShapes({group});
    // The spy is created after the selection is made, so the one signal it counts comes from
    // deleting the member. That deletion empties the selection even though the group, not the
    // member, was selected.
    QSignalSpy selection(&project, &WkProject::selectedShapesChanged);
    EXPECT_TRUE(project.delShape(member));
    EXPECT_EQ(group->originShapes().size(), 1);
    EXPECT_EQ(group->boundingRect(), QRectF(10, 10, 5, 5));
    EXPECT_TRUE(project.getSelectedShapes().isEmpty());
    EXPECT_EQ(selection.count(), 1);

    // A shape in no list and without a parent: refused, selection kept.
    Custom* orphan = rectangle(first, 0, 0, 1, 1);
    project.setSelectedShapes({loose});
    EXPECT_FALSE(project.delShape(orphan));
    EXPECT_EQ(project.getSelectedShapes(), QList<VgShape*>{loose});
}

TEST_F(ProjectTest, queriesOverLayersAndShapes)
{
    // Two layers share a colour here; allLayerColors() lists it once, in the order of the layers.
    second->setColor("#123456");
    third->setColor("#123456");
    EXPECT_EQ(project.allLayerColors(), (QStringList{"#000000", "#123456"}));

    // The query covers 10 to 20 both ways. The first rectangle ends at 15 and is found. The pen
    // line lies within the area but has no height and is left out. The last rectangle runs from 18
    // to 23, and merely overlapping is not enough.
    Custom* inside = rectangle(first, 10, 10, 5, 5);
    VgVector* flat = penLine(first, {12, 12}, {14, 12});
    Custom* across = rectangle(first, 18, 18, 5, 5);
    project.addShape(inside);
    project.addShape(flat);
    project.addShape(across);
    EXPECT_EQ(project.getShapesInRect(cv::Rect(10, 10, 10, 10)), QList<VgShape*>{inside});

    // The group has members on first and third, and the other selected shape is on first. The
    // expected index is that of first, 0, not the index of the group's own layer.
    project.addShape(groupOf({rectangle(first, 0, 0, 1, 1), rectangle(third, 2, 2, 1, 1)}, project.getGroupLayer()));
    project.setSelectedShapes({project.getShapes().last(), inside});
    EXPECT_EQ(project.getSelectedLayerIndex(), 0);
    // With nothing selected, the index falls back to the current layer, here third.
    project.setSelectedShapes({});
    project.setCurrLayer(third);
    EXPECT_EQ(project.getSelectedLayerIndex(), 2);

    // 0.5 times 25.4 is 12.7, the number of millimetres in half an inch. Switching on to unit 2
    // has to bring back 0.5, so the conversion must not pile up from one switch to the next.
    second->setOverCut(0.5, 1);
    project.unitChange(0);
    EXPECT_DOUBLE_EQ(second->toJson().toObject().value("overCut").toDouble(), 12.7);
    project.unitChange(2);
    EXPECT_DOUBLE_EQ(second->toJson().toObject().value("overCut").toDouble(), 0.5);
}

TEST_F(ProjectTest, propertySettersSignalOnlyOnChange)
{
    QSignalSpy title(&project, &WkProject::onTitleChanged);
    // The title is still empty, so setting a null string changes nothing and must stay silent.
    project.setTitle(QString());
    EXPECT_EQ(title.count(), 0);
    project.setTitle("Box");
    EXPECT_EQ(title.count(), 1);

    Custom* a = rectangle(first, 0, 0, 1, 1);
    QSignalSpy selection(&project, &WkProject::selectedShapesChanged);
    project.setSelectedShapes({a});
    // Selecting the same shapes again is no change, so the count stays at one.
    project.setSelectedShapes({a});
    EXPECT_EQ(selection.count(), 1);
}

// Only a call whose last argument is true stamps the upload time. With false, the time is left as
// it was: empty at first, and later the stamp from the call before.
TEST_F(ProjectTest, cloudFileInfoKeepsUploadTimeUnlessCloud)
{
    project.setCloudFileInfo(11, "name", "vnx/p", "img/p", "gc/p", "http://127.0.0.1/f", 12, "Vektan", 2, false);
    EXPECT_TRUE(project.getCloudFileInfo().uploadTime.isEmpty());
    const QVariantMap map = project.getCloudFileInfoMap();
    EXPECT_EQ(map.value("fileId").toLongLong(), 11);
    EXPECT_EQ(map.value("targetDraftFileId").toLongLong(), 12);
    EXPECT_EQ(map.value("sourceType").toLongLong(), 2);
    EXPECT_EQ(map.value("isCloudProject").toBool(), false);
    EXPECT_EQ(map.value("fileUrl").toString(), "http://127.0.0.1/f");
    // Pins the number of keys, so that a field added to or dropped from the map shows up here.
    EXPECT_EQ(map.size(), 12);

    project.setCloudFileInfo(11, "name", "", "", "", "", 0, "", 0, true);
    const QString stamp = project.getCloudFileInfo().uploadTime;
    EXPECT_TRUE(QDateTime::fromString(stamp, Qt::ISODate).isValid()) << stamp.toStdString();
    project.setCloudFileInfo(11, "name", "", "", "", "", 0, "", 0, false);
    EXPECT_EQ(project.getCloudFileInfo().uploadTime, stamp);
    EXPECT_TRUE(project.isCloudProject() == false);
}

// A QPointer turns null once its object is destroyed. No event loop runs between clear() and the
// checks, so the shapes have to be deleted at once; deleteLater() would leave the pointers set.
TEST_F(ProjectTest, clearFreesEveryShapeWhateverItsParent)
{
    QObject owner;
    auto* owned = new WkProject(&owner);
    owned->clear();
    QPointer<VgShape> parented = rectangle(owned->layerList().first(), 0, 0, 1, 1, &owner);
    QPointer<VgShape> loose = rectangle(owned->layerList().first(), 0, 0, 1, 1);
    owned->addShape(parented);
    owned->addShape(loose);
    owned->clear();
    EXPECT_TRUE(parented.isNull());
    EXPECT_TRUE(loose.isNull());
}

// ---- materials ----

TEST(WkMaterialLookup, powerTextOfStringsAndNumbers)
{
    // Numbers are written in their shortest form, so 10.0 gives "10", while strings pass through
    // unchanged and keep their "10.0". Other JSON types give an empty text. The lookup compares
    // these texts, so the difference decides what matches.
    EXPECT_EQ(WkMaterialLookup::powerText(QJsonValue(10)), "10");
    EXPECT_EQ(WkMaterialLookup::powerText(QJsonValue(10.0)), "10");
    EXPECT_EQ(WkMaterialLookup::powerText(QJsonValue(0)), "0");
    EXPECT_EQ(WkMaterialLookup::powerText(QJsonValue(1.6)), "1.6");
    EXPECT_EQ(WkMaterialLookup::powerText(QJsonValue(QStringLiteral("10.0"))), "10.0");
    EXPECT_EQ(WkMaterialLookup::powerText(QJsonValue(true)), "");
}

TEST(WkMaterialLookup, parameterTextsGiveTheFourRecords)
{
    // A parameter text reads power/speed/count. The engrave text fills the Line, Fill and Image
    // records and the cut text fills Cut, with the mode as index into the vector. Spaces around
    // the numbers are ignored.
    QJsonObject entry{{"engrave", "30/1000/1"}, {"cut", " 80 / 300 / 2 "}};
    QVector<VgLayerParam> params = WkMaterialLookup::paramsFromEntry(entry);
    ASSERT_EQ(params.size(), 4);
    for (int mode : {VgLayer::Line, VgLayer::Fill, VgLayer::Image}) {
        EXPECT_EQ(params[mode].power, 30);
        EXPECT_EQ(params[mode].speed, 1000);
        EXPECT_EQ(params[mode].workNum, 1);
    }
    EXPECT_EQ(params[VgLayer::Cut].power, 80);
    EXPECT_EQ(params[VgLayer::Cut].speed, 300);
    EXPECT_EQ(params[VgLayer::Cut].workNum, 2);

    // Too few fields give the default record, with a count of 1. Three fields that are not numbers
    // are each read as 0, so there the count becomes 0 too.
    const VgLayerParam shortText = WkMaterialLookup::paramFromText("30/1000");
    EXPECT_EQ(shortText.power, 0);
    EXPECT_EQ(shortText.speed, 0);
    EXPECT_EQ(shortText.workNum, 1);
    const VgLayerParam words = WkMaterialLookup::paramFromText("x/y/z");
    EXPECT_EQ(words.power, 0);
    EXPECT_EQ(words.workNum, 0);
}

TEST(WkMaterialLookup, listTakesTheLastMatchDatabaseTheFirst)
{
    const QJsonArray list = QJsonDocument::fromJson(R"([
        {"nameCode":"7","thickness":"3","params":[{"power":10,"engrave":"1/100/1","cut":"1/100/1"}]},
        {"nameCode":"7","thickness":3,"params":[{"power":"10","engrave":"2/200/1","cut":"2/200/1"},
                                                {"power":"10.0","engrave":"9/900/1","cut":"9/900/1"}]},
        {"nameCode":7,"thickness":3,"params":[{"power":10,"engrave":"5/500/1","cut":"5/500/1"}]}])").array();
    // The first two entries both fit code 7, thickness 3 and power 10, and the later one wins with
    // power 2. Its "10.0" row is passed over because powers are compared as text.
    QVector<VgLayerParam> found = WkMaterialLookup::findInList(list, 7, 3, "10");
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].power, 2);
    // A JSON number as name code counts as code 0 in the project's list.
    found = WkMaterialLookup::findInList(list, 0, 3, "10");
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].power, 5);
    EXPECT_TRUE(WkMaterialLookup::findInList(list, 7, 4, "10").isEmpty());

    const QJsonObject database = QJsonDocument::fromJson(R"({"data":[
        {"materials":[{"nameCode":"7","thickness":"3","params":[{"power":10,"engrave":"1/1/1","cut":"1/1/1"}]}]},
        {"materials":[{"nameCode":7,"thickness":"3","params":[{"power":10,"engrave":"3/300/1","cut":"3/300/1"}]},
                      {"nameCode":7,"thickness":"3","params":[{"power":10,"engrave":"4/400/1","cut":"4/400/1"}]},
                      {"nameCode":8,"thickness":3,"params":[{"power":10,"engrave":"6/600/1","cut":"6/600/1"}]}]}]})").object();
    QVector<VgLayerParam> result;
    // Two entries of the second group fit, and the earlier one wins with power 3 rather than 4.
    ASSERT_TRUE(WkMaterialLookup::findInDatabase(database, 7, 3, "10", &result));
    EXPECT_EQ(result[0].power, 3);
    // A string name code counts as 0 there, and a numeric thickness reads as 0.
    ASSERT_TRUE(WkMaterialLookup::findInDatabase(database, 0, 3, "10", &result));
    EXPECT_EQ(result[0].power, 1);
    ASSERT_TRUE(WkMaterialLookup::findInDatabase(database, 8, 0, "10", &result));
    EXPECT_EQ(result[0].power, 6);
    // Emptied first, so that the check after the failed search shows that a miss writes nothing to
    // the result.
    result.clear();
    EXPECT_FALSE(WkMaterialLookup::findInDatabase(database, 7, 3, "20", &result));
    EXPECT_TRUE(result.isEmpty());
}

TEST(WkProjectMaterialLookup, leavesNoFileInTheTemporaryFolder)
{
    // Created before TMPDIR is changed, so the watched folder itself lies in the usual place.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // qgetenv() returns an empty array both for an unset and for an empty variable, so this flag
    // is needed to restore the right one of the two.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    {
        // The inner block destroys the project before the folder is searched, so files left behind
        // by its destructor would be found too.
        WkProject project;
        project.setMaterial(QJsonObject{{"nameCode", "5"}, {"thickness", 2}});
        for (int code = 1; code <= 3; ++code)
            project.lookupMaterialParams(code, 2, QString::number(code * 10));
        for (int i = 0; i < 5; ++i)
            project.layerList().append(project.newLayer(QColor(i, 0, 0)));
    }
    if (hadTmp)
        qputenv("TMPDIR", oldTmp);
    else
        qunsetenv("TMPDIR");
    QDirIterator everything(tmp.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // The message is built only when the check fails, and then next() has an entry to return.
    EXPECT_FALSE(everything.hasNext()) << everything.next().toStdString();
}

// The second call does not replace the first, whose thickness is the string "3". The third has the
// same code and the same numeric thickness as the second and takes its place. The fourth differs
// in code and is appended, which leaves v at 1, 3 and 4.
TEST_F(ProjectTest, materialListReplacesOnlyTheSameNumericThickness)
{
    project.clearMaterial();
    project.setMaterial(QJsonObject{{"nameCode", "7"}, {"thickness", "3"}, {"v", 1}});
    project.setMaterial(QJsonObject{{"nameCode", "7"}, {"thickness", 3}, {"v", 2}});
    project.setMaterial(QJsonObject{{"nameCode", "7"}, {"thickness", 3}, {"v", 3}});
    project.setMaterial(QJsonObject{{"nameCode", "8"}, {"thickness", 3}, {"v", 4}});
    const QJsonArray list =
        QJsonDocument::fromJson(project.genVnxHead()).object()["material"].toObject()["material"].toObject()["material"].toArray();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].toObject()["v"].toInt(), 1);
    EXPECT_EQ(list[1].toObject()["v"].toInt(), 3);
    EXPECT_EQ(list[2].toObject()["v"].toInt(), 4);
    // Finding reads string thicknesses as numbers and takes the first match.
    EXPECT_EQ(project.findMaterial(7, 3).value("v").toInt(), 1);
    EXPECT_TRUE(project.findMaterial(7, 4).isEmpty());
}

TEST_F(ProjectTest, updateMaterialAppliesTheListParametersToLayers)
{
    project.clearMaterial();
    project.setMaterial(QJsonDocument::fromJson(
        R"({"nameCode":"12","thickness":"2.5","materialCode":"M12","materialType":"cus",
            "params":[{"power":"20","engrave":"30/1000/1","cut":"80/300/2"}]})").object());
    // The last argument is a layer index: 1 reaches second and leaves first alone. The -1 used
    // further down reaches all layers.
    project.updateMaterial(12, 2.5, 20, "20", "100*100", "thumb", 1);
    EXPECT_EQ(project.getPower(), 20);
    EXPECT_EQ(second->getMaterialNameCode(), 12);
    EXPECT_EQ(second->getParams()[VgLayer::Cut].speed, 300);
    EXPECT_EQ(first->getMaterialNameCode(), 0);

    project.updateMaterial(12, 2.5, 30, "20", "", "", 3);  // no such layer: only the power changes
    EXPECT_EQ(project.getPower(), 30);
    EXPECT_EQ(third->getMaterialNameCode(), 0);
    project.updateMaterial(12, 2.5, 20, "20", "", "", -1);
    EXPECT_EQ(third->getParams()[VgLayer::Line].power, 30);

    project.setCurrLayer(second);
    EXPECT_EQ(project.getCurrLayerMaterialCode(), "M12");
    project.setMapName({{12, "Birch"}});
    // getMateCust() returns the project's entry of type "cus" with the name from the table in
    // place of the code, and marks it as belonging to the project.
    const QJsonArray custom = project.getMateCust();
    ASSERT_EQ(custom.size(), 1);
    EXPECT_EQ(custom[0].toObject()["nameCode"].toString(), "Birch");
    EXPECT_TRUE(custom[0].toObject()["isProject"].toBool());

    // An unknown material falls back to four records of nothing.
    project.updateMaterial(99, 1, 20, "20", "", "", 0);
    // The size is asserted first because the next lines index the vector by mode.
    ASSERT_EQ(first->getParams().size(), 4);
    EXPECT_EQ(first->getParams()[VgLayer::Line].speed, 0);
    EXPECT_EQ(first->getParams()[VgLayer::Line].workNum, 1);
}

TEST_F(ProjectTest, nameTableAndHeadValue)
{
    project.setMapName({{7, "Oak"}, {-3, "Oak"}, {2, "Pine"}});
    // Two codes carry the name "Oak", and the lowest, -3, is returned. An unknown name gives 0.
    EXPECT_EQ(project.getMapNameIndex("Oak"), -3);
    EXPECT_EQ(project.getMapNameIndex("Elm"), 0);
    EXPECT_EQ(project.getMapName(5), "");
    const QJsonObject names = project.materialHeadJson().toObject()["mapname"].toObject();
    EXPECT_EQ(names.value("5").toString(), "");
    EXPECT_EQ(names.value("-3").toString(), "Oak");

    // Reading a head merges its names into the table: 9 is added and 7 stays.
    project.readMaterialHead(QJsonObject{{"material", QJsonObject{{"x", 1}}}, {"mapname", QJsonObject{{"9", "Ash"}}}});
    EXPECT_EQ(project.getMapName(9), "Ash");
    EXPECT_EQ(project.getMapName(7), "Oak");

    project.clearMaterial();
    EXPECT_TRUE(project.getMateCust().isEmpty());
    // The key stays and holds null. A missing key would read as undefined, for which isNull() is
    // false.
    EXPECT_TRUE(project.materialHeadJson().toObject()["material"].toObject().value("material").isNull());
    EXPECT_TRUE(project.materialHeadJson().toObject()["material"].toObject().contains("material"));
}

// ---- with the settings and device objects registered ----

namespace projectservicestest {

// Registers a settings object with a chosen material (and takes it out of the registry again
// afterwards), and hands the project the power text of a device controller at a laser power.
class ProjectServicesTest : public projecttest::ProjectTest
{
protected:
    // The settings and the power source are handed over before the base SetUp() runs, so that what
    // it does to the project already sees them.
    void SetUp() override
    {
        settings.setJoMaterial(QJsonDocument::fromJson(R"({"material":{"nameCode":"12","thickness":"3",
            "params":[{"power":"20","engrave":"30/1000/1","cut":"80/300/2"},
                      {"power":"40","engrave":"60/2000/1","cut":"90/200/3"}]},"mapname":{"12":"Birch"}})").object());
        devices.setPowers({20, 40});
        devices.setPowerIndex(0);
        project.setSettings(&settings);
        project.setDevicePowerTextSource([this] { return devices.getPowerString(); });
        ProjectTest::SetUp();
    }

    void TearDown() override
    {
        ProjectTest::TearDown();
    }

    // Both members are destroyed before the base fixture's part. The project holds a pointer to
    // the one and a function reading the other, so it must not use them from its destructor.
    SystemConfigCtl settings;
    DeviceCtl devices;
};

}  // namespace projectservicestest

using projectservicestest::ProjectServicesTest;

TEST_F(ProjectServicesTest, clearStartsFromTheSettingsMaterialAndNewLayersTakeTheDefault)
{
    EXPECT_EQ(project.getMapName(12), "Birch");
    EXPECT_EQ(project.findMaterial(12, 3).value("nameCode").toString(), "12");
    // The power of 20 selects the first parameter row, so the new layer gets the cut count 2 from
    // "80/300/2" and the speed 1000 from "30/1000/1".
    project.setDefaultMaterial(12, 3, 20, "100*100", "thumb");
    VgLayer* layer = project.newLayer();
    EXPECT_EQ(layer->getMaterialNameCode(), 12);
    EXPECT_EQ(layer->getMaterialSize(), "100*100");
    EXPECT_EQ(layer->getParams()[VgLayer::Cut].workNum, 2);
    EXPECT_EQ(layer->getParams()[VgLayer::Line].speed, 1000);
}

TEST_F(ProjectServicesTest, updatePowerLooksTheParametersUpAgainOnlyWithAutofill)
{
    project.updateMaterial(12, 3, 20, "20", "", "", -1);
    EXPECT_EQ(second->getParams()[VgLayer::Line].power, 30);
    // The device now reports its second power, 40, as text. With autofill off, updatePower()
    // stores the number but leaves the layers at 30.
    devices.setPowerIndex(1);
    settings.setIsMaterialAutofill(false);
    project.updatePower(40);
    EXPECT_EQ(second->getParams()[VgLayer::Line].power, 30);
    EXPECT_EQ(project.getPower(), 40);
    settings.setIsMaterialAutofill(true);
    // The power is already 40, yet the lookup has to run again: an early return for an unchanged
    // value would leave the old parameters in the layers.
    project.updatePower(40);
    EXPECT_EQ(second->getParams()[VgLayer::Line].power, 60);
    EXPECT_EQ(second->getParams()[VgLayer::Cut].workNum, 3);
}

// The project's materials are cleared before saving, so a material found after opening can only
// come from the settings.
TEST_F(ProjectServicesTest, openingTheCurrentFormAddsTheSettingsMaterialTheOlderFormDoesNot)
{
    project.clearMaterial();
    const QString current = dir.filePath("current.vnx");
    project.save(current);
    const QString older = dir.filePath("older.vnx");
    {
        // The block closes the file and so writes out its buffer before the file is opened again
        // below. This older form is plain JSON with the material head inserted beside the data.
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QJsonObject plain = QJsonDocument::fromJson(project.genVnxData()).object();
        plain.insert("material", QJsonObject{{"material", QJsonObject()}});
        file.write(QJsonDocument(plain).toJson());
    }
    WkProject fromCurrent;
    fromCurrent.setSettings(&settings);
    ASSERT_TRUE(fromCurrent.open(current));
    EXPECT_FALSE(fromCurrent.findMaterial(12, 3).isEmpty());
    WkProject fromOlder;
    fromOlder.setSettings(&settings);
    ASSERT_TRUE(fromOlder.open(older));
    EXPECT_TRUE(fromOlder.findMaterial(12, 3).isEmpty());
}

TEST_F(ProjectServicesTest, greyScaleImagesOfTheSelectionOrTheCurrentImageLayer)
{
    third->setMode(VgLayer::Image);
    auto* grey = new VgImage;
    grey->setLayer(third);
    grey->setMode(3);
    grey->setShow(2);
    grey->setMinPower(17);
    auto* colour = new VgImage;
    colour->setLayer(third);
    colour->setMode(1);
    Custom* box = rectangle(third, 0, 0, 5, 5);
    // The image that is not grey-scale goes in first, so the search has to carry on past it to
    // find the other.
    project.addShape(colour);
    project.addShape(grey);

    EXPECT_FALSE(project.checkGreyScaleImage());  // nothing selected, current layer not Image
    project.setCurrLayer(third);
    EXPECT_TRUE(project.checkGreyScaleImage());
    EXPECT_EQ(project.getGreyScaleImagePower(), 17);
    project.setSelectedShapes({box, grey});  // a non-image on an Image layer ends the walk
    EXPECT_FALSE(project.checkGreyScaleImage());
    EXPECT_EQ(project.getGreyScaleImagePower(), 0);
    // The rectangle lies on first, which is not an Image layer, and is skipped, so the walk still
    // reaches the grey-scale image. The box before it stopped the walk because its own layer is in
    // Image mode.
    project.setSelectedShapes({rectangle(first, 0, 0, 1, 1), grey});
    EXPECT_TRUE(project.checkGreyScaleImage());

    VgGroup* group = groupOf({new VgImage}, project.getGroupLayer());
    static_cast<VgGroup*>(group)->originShapes()[0]->setLayer(third);
    project.addShape(group);
    // The two images and the group with its image on third make three. Shapes that were only
    // selected, never added to the project, do not count, so first has none.
    EXPECT_EQ(project.getLayerShapes(third).size(), 3);
    EXPECT_TRUE(project.getLayerShapes(first).isEmpty());
}

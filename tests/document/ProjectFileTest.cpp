/*
 * Saves projects, opens them again and compares bytes, layers and shapes, both through WkProject
 * and on the file format directly. Each test gets a fresh project and temporary folder from the
 * fixture; addDesign puts shapes on its layers, and a save is then checked with readAll,
 * dataBlockOf or a second project. Files in the plain form are written by hand around layers from
 * layerJson. Background saves run on the global thread pool, so a test must wait for the pool or
 * for a signal before it looks at the result.
 */
#include "ProjectFixture.h"

#include "document/VgImage.h"
#include "document/VgImagePreload.h"
#include "document/VgImagePrivate.h"
#include "document/VgText.h"
#include "document/WkProjectFile.h"
#include "document/WkProjectLoad.h"
#include "tests/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtEndian>
#include <thread>
#include "tests/FileModes.h"

using projecttest::ProjectTest;
using projecttest::groupOf;
using projecttest::projectJson;
using projecttest::rectangle;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates no folders, so the target folder must already exist. A failed open ends only this
// helper, not the calling test.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QJsonObject dataBlockOf(const QString& path)
{
    WkProjectFile::Content content;
    QString error;
    // A fatal assertion is not possible in a function that returns a value, so a read error is
    // recorded here and the caller goes on with whatever content holds.
    EXPECT_TRUE(WkProjectFile::read(path, &content, &error)) << error.toStdString();
    return content.data;
}

// Uses the layer's own toJson, so the handwritten files below keep up with its fields without
// spelling them out.
QByteArray layerJson(const char* name, const char* color, int mode = 0, bool mixed = false)
{
    VgLayer layer;
    layer.setName(name);
    layer.setLayer(name);
    layer.setColor(color);
    layer.setMaterial(0, 0, "", "", QVector<VgLayerParam>(4));
    layer.setMode(mode);
    layer.setIsMixed(mixed);
    return QJsonDocument(layer.toJson().toObject()).toJson(QJsonDocument::Compact);
}

}  // namespace

TEST_F(ProjectTest, headBlockBytesAreTheCompactHeadObject)
{
    project.clearMaterial();
    project.setMapName({{7, "Oak"}});
    project.setDeviceName("Vektan");
    const QByteArray head = project.genVnxHead();
    // QJsonObject keeps its keys sorted, so the compact text is the same whatever the order of the
    // setters and can be compared byte for byte.
    EXPECT_EQ(head, QByteArray(R"({"deviceName":"Vektan","material":{"mapname":{"7":"Oak"},"material":{}},"power":0,"versionNum":0})"));

    const QString path = dir.filePath("head.vnx");
    project.save(path);
    const QByteArray bytes = readAll(path);
    // The file is a 4-byte little-endian length, the compressed head, a second such length and the
    // compressed data.
    const qint32 n1 = qFromLittleEndian<qint32>(bytes.constData());
    EXPECT_EQ(bytes.mid(4, n1), qCompress(head, -1));
    // qCompress puts the uncompressed size in front of its output as 4 big-endian bytes. That is a
    // different byte order from the block lengths.
    EXPECT_EQ(qFromBigEndian<quint32>(bytes.constData() + 4), quint32(head.size()));
    const qint32 n2 = qFromLittleEndian<qint32>(bytes.constData() + 4 + n1);
    // The 8 stands for the two 4-byte lengths. An exact match shows that nothing follows the data
    // block.
    EXPECT_EQ(bytes.size(), 8 + n1 + n2);
    EXPECT_EQ(qUncompress(bytes.mid(8 + n1)), project.genVnxData());
}

TEST_F(ProjectTest, saveAndOpenGiveBackLayersShapesAndMaterials)
{
    // The design supplies shapes 0 to 3. The text and the image added below become 4 and 5, and
    // the checks after reopening rely on that order.
    addDesign();
    auto* text = new VgText;
    text->setLayer(second);
    text->setText("Oak");
    text->setCurveAngle(45);
    // The path is built last, once the text and the curve angle it depends on are set.
    text->genPath();
    project.addShape(text);
    QImage picture(12, 8, QImage::Format_ARGB32);
    picture.fill(QColor(200, 120, 40));
    auto* image = new VgImage;
    image->setLayer(third);
    image->loadImage(picture);
    image->setContrastRatio(30);
    project.addShape(image);
    second->setMode(VgLayer::Fill);
    second->setSpeed(1234);
    third->setAir(true);
    project.setMapName({{7, "Oak"}});
    project.setMaterial(QJsonObject{{"nameCode", "7"}, {"thickness", 3}});
    project.setDeviceName("Vektan");
    project.setDefaultMaterial(7, 3, 20, "100*100", "t");
    const QString path = dir.filePath("design.vnx");
    QSignalSpy finished(&project, &WkProject::manualSaveFinish);
    project.save(path);
    // The manual save has finished when the call returns: the signal is already there without an
    // event loop.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), path);

    // Not cleared: clearing would reclaim the first project's shapes too.
    WkProject reopened;
    ASSERT_TRUE(reopened.open(path)) << reopened.getFileError().toStdString();
    EXPECT_EQ(reopened.getSavePath(), path);
    EXPECT_TRUE(reopened.getTitle().isEmpty());  // the callers set it
    ASSERT_EQ(reopened.layerList().size(), 3);
    EXPECT_EQ(reopened.getCurrLayer(), reopened.layerList().first());
    EXPECT_EQ(reopened.layerList().at(1)->getSpeed(), 1234);
    EXPECT_EQ(reopened.getDeviceName(), "Vektan");
    EXPECT_EQ(reopened.getMapName(7), "Oak");

    // The reopened project writes what the file holds, apart from the defaults it does not read.
    QJsonObject saved = dataBlockOf(path);
    QJsonObject again = QJsonDocument::fromJson(reopened.genVnxData()).object();
    // The file holds a default code of 7, but the reopened project has 0. That difference is
    // expected, so the block is removed on both sides before comparing.
    EXPECT_EQ(again["defaultMaterial"].toObject()["defaultNameCode"].toInt(), 0);
    saved.remove("defaultMaterial");
    again.remove("defaultMaterial");
    EXPECT_EQ(QJsonDocument(again).toJson(), QJsonDocument(saved).toJson());
    // The head carries the device name, the name table and the material, which the data comparison
    // above does not cover.
    EXPECT_EQ(reopened.genVnxHead(), project.genVnxHead());

    // Every shape is on the layer at the same place, groups on the group layer.
    const QList<VgShape*> shapes = reopened.getShapes();
    ASSERT_EQ(shapes.size(), 6);
    EXPECT_EQ(shapes[0]->getLayer(), reopened.layerList().at(0));
    EXPECT_EQ(shapes[1]->getLayer(), reopened.layerList().at(1));
    EXPECT_EQ(shapes[2]->getType(), "Vector");
    EXPECT_EQ(shapes[2]->getLayer(), reopened.layerList().at(2));
    auto* group = qobject_cast<VgGroup*>(shapes[3]);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getLayer(), reopened.getGroupLayer());
    ASSERT_EQ(group->originShapes().size(), 2);
    EXPECT_EQ(group->originShapes()[0]->getLayer(), reopened.layerList().at(1));
    // The second member of the group is itself a group, so layers must be restored at every depth,
    // not only for direct members.
    EXPECT_EQ(qobject_cast<VgGroup*>(group->originShapes()[1])->originShapes()[0]->getLayer(),
              reopened.layerList().at(2));
    EXPECT_EQ(group->boundingRect(), project.getShapes()[3]->boundingRect());
    EXPECT_TRUE(reopened.layerList().at(2)->getNeedUpdate());
    auto* textBack = qobject_cast<VgText*>(shapes[4]);
    ASSERT_TRUE(textBack);
    EXPECT_EQ(textBack->getText(), "Oak");
    EXPECT_EQ(textBack->getLayer(), reopened.layerList().at(1));
    auto* imageBack = qobject_cast<VgImage*>(shapes[5]);
    ASSERT_TRUE(imageBack);
    EXPECT_EQ(imageBack->getOrginImage().size(), QSize(12, 8));
    EXPECT_EQ(imageBack->getContrastRatio(), 30);
    EXPECT_EQ(imageBack->getLayer(), reopened.layerList().at(2));
}

TEST_F(ProjectTest, olderPlainFormOpens)
{
    // The plain form is one JSON object without lengths or compression. Here the inner "material"
    // is an array, where the current form writes an object, and the file must open all the same.
    const QByteArray plain = "{\n \"versionNum\": 2, \"power\": 10, \"deviceName\": \"Old\",\n"
                             " \"material\": {\"material\": {\"material\": []}, \"mapname\": {\"4\": \"Felt\"}},\n"
                             " \"layers\": [" + layerJson("00", "#FF0000") + "," + layerJson("01", "#00FF00") + "],\n"
                             " \"shapes\": [{\"shape\": {\"type\": \"Ellipse\", \"layerIndex\": 1, \"path\": []}},\n"
                             "              {\"shape\": {\"type\": \"Sprite\", \"layerIndex\": 0}},\n"
                             "              {\"shape\": {\"type\": \"Line\", \"layerIndex\": 9}}]\n}\n";
    const QString path = dir.filePath("old.vnx");
    writeAll(path, plain);
    // The project is emptied first so that what is checked afterwards can only come from the file.
    project.clear();
    ASSERT_TRUE(project.open(path)) << project.getFileError().toStdString();
    EXPECT_EQ(project.getVersionNum(), 2);
    EXPECT_EQ(project.getPower(), 10);
    EXPECT_EQ(project.getDeviceName(), "Old");
    EXPECT_EQ(project.getMapName(4), "Felt");
    ASSERT_EQ(project.layerList().size(), 2);
    EXPECT_EQ(project.layerList().at(0)->getColor(), "#FF0000");
    // The unknown type is left out; an index beyond the layers falls back to the first.
    ASSERT_EQ(project.getShapes().size(), 2);
    EXPECT_EQ(project.getShapes()[0]->getType(), "Ellipse");
    EXPECT_EQ(project.getShapes()[0]->getLayer(), project.layerList().at(1));
    EXPECT_EQ(project.getShapes()[1]->getLayer(), project.layerList().at(0));
}

TEST_F(ProjectTest, layerNamesContinueAfterTheHighestStoredName)
{
    const QByteArray plain = "{\"layers\": [" + layerJson("00", "#000000") + "," + layerJson("01", "#FF0000") + ","
                             + layerJson("aa", "#00FF00") + "], \"shapes\": []}";
    const QString path = dir.filePath("names.vnx");
    writeAll(path, plain);
    project.clear();
    ASSERT_TRUE(project.open(path));
    // With three layers, a name derived from the count would be "03". The next name follows "aa",
    // the highest stored one, so it can't collide.
    EXPECT_EQ(project.genNewLayerName(), "ab");
}

TEST_F(ProjectTest, groupOnAMixedLayerKeepsThatLayer)
{
    // The group has index -1, which alone points to no layer. Its only member sits on layer 0,
    // which is mixed, and the group must take that layer instead of the separate group layer.
    const QByteArray plain = "{\"layers\": [" + layerJson("00", "#000000", 0, true) + "], \"shapes\": ["
                             "{\"shape\": {\"type\": \"VgGroup\", \"layerIndex\": -1}, \"originShapes\": ["
                             "{\"shape\": {\"type\": \"Rectangle\", \"layerIndex\": 0}}]}]}";
    const QString path = dir.filePath("mixed.vnx");
    writeAll(path, plain);
    project.clear();
    ASSERT_TRUE(project.open(path));
    ASSERT_EQ(project.getShapes().size(), 1);
    EXPECT_EQ(project.getShapes()[0]->getLayer(), project.layerList().at(0));
    // Saved again, the group names its mixed layer.
    const QJsonArray shapes = QJsonDocument::fromJson(project.genVnxData()).object()["shapes"].toArray();
    EXPECT_EQ(shapes[0].toObject()["shape"].toObject()["layerIndex"].toInt(), 0);
}

TEST_F(ProjectTest, unreadableFilesLeaveTheProjectUntouched)
{
    addDesign();
    project.setSavePath(dir.filePath("current.vnx"));
    const QByteArray before = projectJson(project);
    // The pointers are kept besides the JSON: equal JSON could also come from rebuilt objects,
    // while equal pointers prove that the same layers and shapes are still in place.
    const QList<VgLayer*> layers = project.layerList();
    const QList<VgShape*> shapes = project.getShapes();

    const QString good = dir.filePath("good.vnx");
    // Saving to a path does not make it the project's save path; the loop below still expects
    // "current.vnx".
    project.save(good);
    const QByteArray whole = readAll(good);
    QByteArray damaged = whole;
    // Flips one bit near the end, inside the compressed data. All lengths still fit, so the error
    // must be about corruption and not truncation.
    damaged[damaged.size() - 10] = char(damaged[damaged.size() - 10] ^ 0x40);
    // Both blocks are well formed here, so the file decodes and is turned down only for its empty
    // layer list.
    const QByteArray noLayers = WkProjectFile::encode(project.genVnxHead(), R"({"layers":[],"shapes":[]})");

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"zero bytes", QByteArray(), "empty"},
        {"empty object", "{}", "no layer"},
        {"empty layer list", "{\"layers\": [], \"shapes\": []}", "no layer"},
        {"no layers in the current form", noLayers, "no layer"},
        {"truncated in the head", whole.left(20), "truncated"},
        {"truncated in the data", whole.left(whole.size() - 3), "truncated"},
        {"damaged data block", damaged, "corrupt"},
        {"malformed layer", "{\"layers\": [{\"mode\": 9}]}", "malformed"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".vnx");
        writeAll(path, c.bytes);
        EXPECT_FALSE(project.open(path)) << c.name;
        EXPECT_TRUE(project.getFileError().contains(c.reason)) << c.name << ": " << project.getFileError().toStdString();
        EXPECT_EQ(project.getSavePath(), dir.filePath("current.vnx")) << c.name;
        EXPECT_EQ(project.layerList(), layers) << c.name;
        EXPECT_EQ(project.getShapes(), shapes) << c.name;
        EXPECT_EQ(projectJson(project), before) << c.name;
        // The file is only read.
        EXPECT_EQ(readAll(path), c.bytes) << c.name;
    }
    EXPECT_FALSE(project.open(dir.filePath("missing.vnx")));
    EXPECT_EQ(project.layerList(), layers);
    // A failed open creates nothing on the way.
    EXPECT_FALSE(project.open(dir.filePath("no/such/folder/x.vnx")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));
}

TEST_F(ProjectTest, saveManualNamesTheProjectAfterTheFile)
{
    const QString path = dir.filePath("my.design.vnx");
    QSignalSpy finished(&project, &WkProject::manualSaveFinish);
    project.saveManual(path);
    // The title ends at the first dot, not the last: "my.design.vnx" gives "my".
    EXPECT_EQ(project.getTitle(), "my");
    EXPECT_EQ(project.getSavePath(), path);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(readAll(path).isEmpty());

    QSignalSpy failed(&project, &WkProject::manualSaveFailed);
    // The folder is missing, so the file can't be created. The failure signal carries the path,
    // and the count of finished saves must stay at 1.
    project.save(dir.filePath("no/such/dir/x.vnx"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), dir.filePath("no/such/dir/x.vnx"));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ProjectTest, backgroundSavesWriteOnThePoolAndOnlyTheCloudSaveAnswers)
{
    addDesign();
    QSignalSpy finished(&project, &WkProject::autoSaveFinish);
    QSignalSpy failed(&project, &WkProject::autoSaveFailed);
    const QString automatic = dir.filePath("auto.vnx");
    project.saveAutomatic(automatic);
    // The first wait lets the pool finish writing, and processEvents then delivers queued signals.
    // Without both, finding no signal would prove nothing.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(readAll(automatic), WkProjectFile::encode(project.genVnxHead(), project.genVnxData()));
    EXPECT_EQ(finished.count() + failed.count(), 0);

    project.saveAutomaticCloud(dir.filePath("cloud.vnx"));
    // The spy's wait runs the event loop, which a signal from another thread needs to arrive, and
    // gives up after 5 seconds.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(readAll(dir.filePath("cloud.vnx")).isEmpty());
    // The program's own copies are the user's alone, also when an older copy was readable to all.
    QFile::setPermissions(automatic, QFile::permissions(automatic) | QFile::ReadOther);
    project.saveAutomatic(automatic);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(fileModeBits(automatic), 0600);
    EXPECT_EQ(fileModeBits(dir.filePath("cloud.vnx")), 0600);

    project.saveAutomaticCloud(dir.filePath("missing/cloud.vnx"));
    ASSERT_TRUE(failed.wait(5000));
    // The failed save must not also report success, so the count stays at the one from the first
    // cloud save.
    EXPECT_EQ(finished.count(), 1);
    // Neither marks the project as saved elsewhere.
    EXPECT_TRUE(project.getSavePath().isEmpty());
}

TEST_F(ProjectTest, backgroundSaveFromAnotherThreadBuildsTheTextsOnTheProjectThread)
{
    addDesign();
    QSignalSpy finished(&project, &WkProject::autoSaveFinish);
    const QString path = dir.filePath("threaded.vnx");
    std::thread caller([this, path] { project.saveAutomaticCloud(path); });
    // Joining blocks the project's thread, so the save call must return without waiting for it, or
    // both would hang. The remaining work happens once the wait below runs the event loop.
    caller.join();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(readAll(path), WkProjectFile::encode(project.genVnxHead(), project.genVnxData()));
}

// A file read on a pool thread, pictures included, builds the same images as decoding each one
// in place; two images of one picture with different settings each get their own.
TEST_F(ProjectTest, picturesDecodedOnThePoolEqualThoseDecodedInPlace)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 6, y * 8, (x + y) * 3, 255 - x));
    auto* processed = new VgImage;
    processed->setLayer(third);
    processed->loadImage(picture);
    processed->setMode(0);
    processed->setContrastRatio(40);
    auto* grey = new VgImage;
    grey->setLayer(third);
    grey->loadImage(picture);
    grey->setShow(1);
    grey->setIsInvert(true);
    project.addShape(processed);
    // The second image is put in a group so that reading ahead must also find pictures among
    // nested shapes.
    project.addShape(groupOf({grey}, project.getGroupLayer()));
    const QString path = dir.filePath("pictures.vnx");
    project.save(path);

    // The read runs on a pool thread, and result blocks until it is done. Opening from the
    // finished load then happens on this thread.
    const WkProjectLoad load = QtConcurrent::run(&WkProjectLoad::read, path).result();
    WkProject reopened;
    ASSERT_TRUE(reopened.open(load)) << reopened.getFileError().toStdString();
    const QList<VgShape*> shapes = reopened.getShapes();
    ASSERT_EQ(shapes.size(), 2);
    const QList<VgImage*> images{qobject_cast<VgImage*>(shapes[0]),
                                 qobject_cast<VgImage*>(qobject_cast<VgGroup*>(shapes[1])->originShapes().value(0))};
    for (VgImage* image : images) {
        ASSERT_TRUE(image);
        // The reference image is decoded here from the same JSON, without any picture read ahead.
        VgImage inPlace;
        inPlace.fromJson(image->toJson());
        EXPECT_EQ(image->getShowImage(), inPlace.getShowImage());
        EXPECT_EQ(image->getShowGrayImage(), inPlace.getShowGrayImage());
        EXPECT_EQ(image->getOrginImage(), inPlace.getOrginImage());
        // Two null images would compare equal, so this makes sure the comparisons above were about
        // real pictures.
        EXPECT_FALSE(image->getShowImage().isNull());
    }
    EXPECT_NE(images[0]->getShowImage(), images[1]->getShowImage());
    // Building the shapes took the pictures read ahead, rather than decoding them again.
    const QJsonObject stored = dataBlockOf(path).value("shapes").toArray().at(0).toObject();
    // Taking a picture removes it, so a null here means that the open has already used it.
    EXPECT_EQ(load.images->take(stored), nullptr);
    // The control for the check above: in a fresh set the same shape is found once and then no
    // more, so the earlier null was not just a failed lookup.
    VgImagePreload fresh;
    fresh.decodeShapes(dataBlockOf(path).value("shapes").toArray());
    EXPECT_NE(fresh.take(stored), nullptr);
    EXPECT_EQ(fresh.take(stored), nullptr);
}

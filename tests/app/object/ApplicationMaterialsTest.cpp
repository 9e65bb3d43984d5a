// A material choice sets the layers' parameters; the library is replaced only by a sound cloud
// reply; the user's own materials keep their file.
#include "app/VgApplication.h"
#include "app/VgApplicationMaterials.h"
#include "cloud/CustomMaterials.h"
#include "device/DeviceCtl.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace appmaterialstest {

// Feeds a small material library into the shared application object, makes choices from it or from
// the user's own materials, and reads the result from the project's layers, the label and the
// files on disk. A choice is first built as JSON and then applied. The fixture resets the project
// and the library before each test, but not the user's own materials, which pile up across tests.
VgApplication* app()
{
    return qobject_cast<VgApplication*>(QCoreApplication::instance());
}

// One category with one material. The cut text is power/speed/passes, so "60/300/2" becomes 60,
// 300 and 2 on the layer; varying it makes libraries that can be told apart.
QJsonObject library(const QString& cut)
{
    const QJsonObject material{{"id", "a"},        {"nameCode", 7},       {"nameCn", "橡木"}, {"nameEn", "Oak"},
                               {"thickness", "3"}, {"thumbnail", "o.png"},
                               {"params", QJsonArray{QJsonObject{{"power", "10"}, {"cut", cut}, {"engrave", "20/3000/1"}}}}};
    return {{"data", QJsonArray{QJsonObject{{"id", 1}, {"nameCn", "木材"}, {"nameEn", "Wood"},
                                            {"materials", QJsonArray{material}}}}}};
}

class ApplicationMaterials : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app()->undoStack()->clear();
        app()->project()->clear();
        // Index 0 selects 10, which matches the "10" in the library's parameters and the "10W" in
        // the custom record.
        app()->deviceCtl()->setPowers({10.0, 20.0});
        app()->deviceCtl()->setPowerIndex(0);
        app()->setMaterialsDatabase(library("60/300/2"));
    }
};


TEST_F(ApplicationMaterials, aLibraryChoiceForAllLayersSetsEveryCutLayer)
{
    WkProject* project = app()->project();
    VgLayer* second = project->newLayer(QColor("#f00"));
    project->layerList().append(second);
    for (VgLayer* layer : project->layerList())
        layer->setMode(VgLayer::Cut);
    QSignalSpy label(app(), &VgApplication::materialStringChanged);

    app()->updateMaterial(app()->buildMaterialJson(7, "3", "Non-standard", true));
    for (VgLayer* layer : project->layerList()) {
        const VgLayerParam cut = layer->getParams().at(VgLayer::Cut);
        EXPECT_EQ(cut.power, 60);
        EXPECT_EQ(cut.speed, 300);
        EXPECT_EQ(cut.workNum, 2);
        EXPECT_EQ(layer->getMaterialNameCode(), 7);
    }
    // One choice gives one signal, however many layers it changes.
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(app()->getMaterialString(), "Oak(*3mm)");
    EXPECT_EQ(app()->getMaterialThickness(), 3.0);
    // The text is the seven characters "choose:" followed by the choice as JSON, hence the cut at
    // 7.
    EXPECT_EQ(app()->getCurrLayerMaterial().left(7), "choose:");
    EXPECT_EQ(QJsonDocument::fromJson(app()->getCurrLayerMaterial().mid(7).toUtf8()).object().value("thickness"), "3");
}

TEST_F(ApplicationMaterials, customChoicesTakeFreshNegativeKeysAndOnlyTheCurrentLayer)
{
    WkProject* project = app()->project();
    VgLayer* other = project->newLayer(QColor("#0f0"));
    project->layerList().append(other);
    const QJsonObject record{{"id", "u1"}, {"materialName", "Cork"},
                             {"paramList", QJsonArray{QJsonObject{{"power", "10W"}, {"cut", "40/100/3"}}}}};
    app()->addCustomMaterial(record);
    // Choosing the same material repeatedly must leave the layer's key and the name table in step:
    // the key found for the name is the one the layer holds, and it is negative, apart from
    // library codes such as 7.
    for (int i = 0; i < 3; ++i)
        app()->updateMaterial(app()->buildCustomMaterialJson(record, "2", "-1", false));
    VgLayer* current = project->getCurrLayer();
    EXPECT_EQ(current->getMaterialNameCode(), project->getMapNameIndex("Cork"));
    EXPECT_LT(current->getMaterialNameCode(), 0);
    EXPECT_EQ(project->getMapName(current->getMaterialNameCode()), "Cork");
    EXPECT_EQ(current->getParams().at(VgLayer::Cut).power, 40);
    EXPECT_NE(other->getMaterialNameCode(), current->getMaterialNameCode());
}

TEST_F(ApplicationMaterials, aCloudLibraryReplacesTheLocalOneOnlyWhenSound)
{
    VgApplicationMaterials* materials = app()->materials();
    const QString userFile = materials->userDatabasePath();
    materials->takeCloudDatabase(true, library("70/300/2"));
    EXPECT_EQ(app()->materialsDatabase(), library("70/300/2"));
    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object(), library("70/300/2"));
    file.close();

    // This differs from the accepted library just in its cut power of 150, and is refused as a
    // whole. The next call stands for a failed fetch. Neither may touch the library in memory or
    // its file.
    materials->takeCloudDatabase(true, library("150/300/2"));
    materials->takeCloudDatabase(false, {});
    EXPECT_EQ(app()->materialsDatabase(), library("70/300/2"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object(), library("70/300/2"));
}

TEST_F(ApplicationMaterials, customMaterialsSurviveTheirFile)
{
    // A file of its own, so the test does not overwrite the regular material.conf.
    const QString path = app()->getAppDir() + "/conf/material-test.conf";
    app()->addCustomMaterial({{"materialName", "Felt"}});
    app()->materialCustomSave(path);
    const QVariantMap database = app()->getCustomMaterialsDatabase().toMap();
    // Stops the test here if the list is empty, because last() needs an entry. The last entry is
    // the one just added, even when earlier tests left others.
    ASSERT_FALSE(database.value("data").toList().isEmpty());
    const QString id = database.value("data").toList().last().toMap().value("id").toString();
    // The id is a UUID in lower case without braces, 36 characters with its hyphens.
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(id, id.toLower());
    EXPECT_TRUE(app()->updateCustomMaterial({{"id", id}, {"materialName", "Felt 2"}}));
    EXPECT_FALSE(app()->updateCustomMaterial({{"materialName", "no id"}}));
    // The rename was made in memory after saving, so getting "Felt" back shows that loading
    // replaces the entry with the file's version.
    app()->materialCustomLoad(path);
    EXPECT_EQ(app()->getCustomMaterialsDatabase().toMap().value("data").toList().last().toMap().value("materialName"), "Felt");
}

} // namespace appmaterialstest

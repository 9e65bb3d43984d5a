// The application's material-test grid: layout, undo, edit and the rebuild on opening a file.
#include "app/VgApplication.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgSubLayer.h"
#include "document/VgText.h"
#include "document/WkProject.h"
#include "document/WkProjectFile.h"
#include "tests/QtPrinters.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace materialgridtest {

// Tests of the grid that materialTestArray builds from one selected shape, run on the one
// application object of the process. The project is cleared before and after each test, so no test
// sees another's shapes or layers. The usual path is rectangle for a source, newGrid to replace it
// by a group, then onlyGroup and texts to look at the result. A cleared project still has one
// layer, which rectangle uses and which gives the grid's own layer the index 1.
class MaterialTestGrid : public ::testing::Test
{
protected:
    static VgApplication* app() { return qobject_cast<VgApplication*>(QCoreApplication::instance()); }
    static WkProject* project() { return app()->project(); }

    void SetUp() override { app()->clearProject(); }
    void TearDown() override { app()->clearProject(); }

    // Adds the shape straight to the project and not through an undo command, so the undo stack
    // counts grid commands alone.
    static Custom* rectangle(const QRectF& box)
    {
        auto* shape = new Custom;
        shape->setType(QStringLiteral("Rectangle"));
        shape->setLayer(project()->layerList().first());
        QPainterPath outline;
        outline.addRect(box);
        shape->setPath(outline);
        project()->addShape(shape);
        return shape;
    }

    // A 5 x 5 grid of the dialog's defaults from one selected shape.
    static void newGrid(VgShape* source, const QString& title = QStringLiteral("10W-Line-Test"))
    {
        // The command takes its source from the selection, so that must be set first. After the
        // two counts and two gaps come the power range 10 to 100 and the speed range 200 to 13000.
        // The -1 asks for a new grid, where an index such as 1 would rebuild the grid on that
        // layer.
        project()->setSelectedShapes({source});
        app()->materialTestArray(5, 5, 5, 5, 10, 100, 200, 13000, VgLayer::Line, -1, QStringLiteral("Line"), title,
                                 VgLayer::Fill, 0, 0);
    }

    // Gives null both when the project does not hold exactly one shape and when that shape is no
    // group, so a non-null result also proves that the source has left the project.
    static VgGroup* onlyGroup()
    {
        const QList<VgShape*> shapes = project()->getShapes();
        return shapes.size() == 1 ? qobject_cast<VgGroup*>(shapes.first()) : nullptr;
    }

    // Keeps the order of the members and skips the cells, because the cast gives null for a shape
    // that is not a text.
    static QStringList texts(const VgGroup* group)
    {
        QStringList out;
        for (VgShape* member : group->originShapes()) {
            if (auto* text = qobject_cast<VgText*>(member))
                out << text->getText();
        }
        return out;
    }
};

} // namespace materialgridtest

using materialgridtest::MaterialTestGrid;

TEST_F(MaterialTestGrid, newGridLaysOutCellsAndLabelsOnAMixedLayer)
{
    Custom* source = rectangle(QRectF(100, 100, 10, 10));
    newGrid(source);

    VgGroup* group = onlyGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(project()->layerList().size(), 2);
    VgLayer* layer = project()->layerList().last();
    EXPECT_TRUE(layer->getIsMixed());
    EXPECT_EQ(group->getLayer(), layer);
    // Power and speed differ from cell to cell, so each of the 5 x 5 cells has a sub-layer of its
    // own.
    EXPECT_EQ(layer->getSubLayers().size(), 25);
    // Rows: speed label then cells; the power labels follow the cells of the last row.
    EXPECT_EQ(texts(group), (QStringList{"13000", "9800", "6600", "3400", "200", "10", "33", "55", "78", "100",
                                         "Power(%)", "Speed(mm/m)", "10W-Line-Test"}));
    // Five speed labels, 25 cells, five power labels, then two captions and the title. Speeds step
    // down by (13000 - 200) / 4 = 3200; powers step up by (100 - 10) / 4 = 22.5, so 32.5 and 77.5
    // show as 33 and 78.
    ASSERT_EQ(group->originShapes().size(), 5 + 25 + 5 + 3);
    EXPECT_TRUE(qobject_cast<VgText*>(group->originShapes().at(0)));
    // Member 0 is the speed label of the first row and members 1 to 5 are its cells, so this is
    // the last cell of that row.
    VgShape* topRight = group->originShapes().at(5);
    EXPECT_EQ(topRight->getSubLayer()->getPower(), 100);
    EXPECT_EQ(topRight->getSubLayer()->getSpeed(), 13000);
    // The fifth column lies four steps of width plus gap to the right: 100 + 4 * (10 + 5) = 160.
    EXPECT_EQ(topRight->getPath().boundingRect(), QRectF(160, 100, 10, 10));
    EXPECT_EQ(topRight->getLayer(), layer);
    auto* label = qobject_cast<VgText*>(group->originShapes().at(0));
    EXPECT_EQ(label->getTextSize(), 10);
    EXPECT_LT(label->boundingRect().right(), 100);

    // The layer carries the grid's parameters and its source shape as JSON text; the rebuild on
    // opening a file depends on this record.
    const QJsonObject record = QJsonDocument::fromJson(layer->getOrigJsonValue().toUtf8()).object();
    EXPECT_EQ(record.value("type").toString(), "materialTestArray");
    EXPECT_EQ(record.value("maxSpeed").toInt(), 13000);
    EXPECT_EQ(record.value("textMode").toInt(), VgLayer::Fill);
    EXPECT_EQ(record.value("origShape").toObject().value("shape").toObject().value("type").toString(), "Rectangle");

    // One undo step brings the source back and takes the layer away.
    app()->undoStack()->undo();
    // The lists hold pointers, so undo has to bring back the very same source object and not a
    // copy.
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{source});
    EXPECT_EQ(project()->layerList().size(), 1);
}

TEST_F(MaterialTestGrid, sizesFollowTheSourceAndRefusalsChangeNothing)
{
    Custom* source = rectangle(QRectF(0, 0, 50, 40));
    Custom* other = rectangle(QRectF(60, 0, 5, 5));
    project()->setSelectedShapes({source, other});
    app()->materialTestArray(2, 2, 1, 1, 10, 20, 100, 200, 0, -1, "Line", "T", 0, 0, 0);
    EXPECT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(app()->undoStack()->count(), 0);

    // With one shape left, the refusals below can come only from the row and column counts.
    project()->delShape(other);
    // One row or column has no steps between its ends; more than the dialog offers is refused too.
    project()->setSelectedShapes({source});
    for (const QPair<int, int>& counts : {qMakePair(1, 5), qMakePair(5, 1), qMakePair(101, 5)})
        app()->materialTestArray(counts.first, counts.second, 1, 1, 10, 20, 100, 200, 0, -1, "Line", "T", 0, 0, 0);
    EXPECT_EQ(app()->undoStack()->count(), 0);

    newGrid(source, QStringLiteral("a\nb\nc"));
    VgGroup* group = onlyGroup();
    ASSERT_NE(group, nullptr);
    const QList<VgShape*>& members = group->originShapes();
    // Text sizes depend on the source: the 10 x 10 one gives labels of size 10, this 50 x 40 one
    // gives 11.
    EXPECT_EQ(qobject_cast<VgText*>(members.first())->getTextSize(), 11);
    auto* title = qobject_cast<VgText*>(members.last());
    EXPECT_EQ(title->getTextSize(), 23);
    // Three title lines rise by two line heights: the last line still ends above the grid.
    EXPECT_LT(title->boundingRect().bottom(), 0);

    // A source that is a group, or lies on a mixed layer, makes no grid.
    project()->setSelectedShapes({group});
    app()->materialTestArray(2, 2, 1, 1, 10, 20, 100, 200, 0, -1, "Line", "T", 0, 0, 0);
    // Member 1 is the first cell, a plain shape, so it is refused for its mixed layer and not for
    // being a group.
    project()->setSelectedShapes({members.at(1)});
    app()->materialTestArray(2, 2, 1, 1, 10, 20, 100, 200, 0, -1, "Line", "T", 0, 0, 0);
    EXPECT_EQ(app()->undoStack()->count(), 1);
    EXPECT_EQ(project()->layerList().size(), 2);
}

TEST_F(MaterialTestGrid, editKeepsTheMovedGroupsPlaceAndUndoesInOneStep)
{
    newGrid(rectangle(QRectF(100, 100, 10, 10)));
    VgGroup* old = onlyGroup();
    ASSERT_NE(old, nullptr);
    // Moves the finished group, so the edit has a displacement to carry over: a source at (100,
    // 100) must come out at (130, 140).
    old->transformTo(QTransform::fromTranslate(30, 40));
    VgLayer* layer = project()->layerList().last();
    // The edit changes this same layer object, so its state is kept as text to compare after the
    // undo.
    const QByteArray layerBefore = QJsonDocument(layer->toJson().toObject()).toJson();

    // Layer index 1 in place of -1 makes this an edit of the grid on that layer, with 2 x 3 = 6
    // cells.
    app()->materialTestArray(2, 3, 5, 5, 20, 80, 500, 1000, VgLayer::Fill, 1, "Fill", "T", 0, 0, 0);
    VgGroup* rebuilt = onlyGroup();
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_NE(rebuilt, old);
    EXPECT_EQ(layer->getSubLayers().size(), 6);
    EXPECT_EQ(layer->getMode(), VgLayer::Fill);
    // The first cell of the rebuilt grid sits where the moved source would be.
    EXPECT_EQ(rebuilt->originShapes().at(1)->getPath().boundingRect(), QRectF(130, 140, 10, 10));
    EXPECT_EQ(app()->undoStack()->undoText(), "Change Material Layer");

    app()->undoStack()->undo();
    // The old group object itself returns, so it must be kept alive for as long as the command can
    // be undone.
    EXPECT_EQ(onlyGroup(), old);
    EXPECT_EQ(QJsonDocument(layer->toJson().toObject()).toJson(), layerBefore);
}

TEST_F(MaterialTestGrid, openingAFileRebuildsEachGridWithoutUndo)
{
    newGrid(rectangle(QRectF(100, 100, 10, 10)));
    ASSERT_NE(onlyGroup(), nullptr);
    const QStringList before = texts(onlyGroup());
    // Added after the grid, so it follows the group in the file and shows that the rebuild keeps
    // the order of the shapes.
    rectangle(QRectF(0, 0, 5, 5));
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.vnx");
    project()->save(path);

    app()->clearProject();
    ASSERT_TRUE(project()->open(path));
    EXPECT_EQ(app()->undoStack()->count(), 0);
    const QList<VgShape*> shapes = project()->getShapes();
    // The stored group gave way to the rebuilt one; the rectangle read after it stays.
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes.last()->getType(), "Rectangle");
    auto* group = qobject_cast<VgGroup*>(shapes.first());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(texts(group), before);
    EXPECT_EQ(group->getLayer(), project()->layerList().at(1));
    // Still 25: the rebuild replaces the stored sub-layers and does not add a second set to them.
    EXPECT_EQ(project()->layerList().at(1)->getSubLayers().size(), 25);
    EXPECT_EQ(group->originShapes().at(1)->getSubLayer()->getSpeed(), 13000);
}

// Stands outside the test because a Qt message handler is a plain function pointer, which a lambda
// with captures cannot become.
QStringList materialGridWarnings;

TEST_F(MaterialTestGrid, openingAFileWithAnOutOfBoundsGridKeepsWhatTheFileHolds)
{
    newGrid(rectangle(QRectF(100, 100, 10, 10)));
    ASSERT_NE(onlyGroup(), nullptr);
    const int members = onlyGroup()->originShapes().size();
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.vnx");
    project()->save(path);
    // The stored record asks for 1000 rows: refused with a reason, the stored group stays.
    WkProjectFile::Content content;
    QString error;
    ASSERT_TRUE(WkProjectFile::read(path, &content, &error)) << error.toStdString();
    // Qt's JSON values are copies, so the change must be put back at each level: record into
    // layer, layer into layers, layers into data. The record is JSON text inside a JSON string and
    // needs a parse and a print of its own.
    QJsonArray layers = content.data.value("layers").toArray();
    QJsonObject layer = layers.at(1).toObject();
    QJsonObject record = QJsonDocument::fromJson(layer.value("origJsonValue").toString().toUtf8()).object();
    record.insert("rows", 1000);
    layer.insert("origJsonValue", QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
    layers.replace(1, layer);
    content.data.insert("layers", layers);
    ASSERT_TRUE(WkProjectFile::write(path,
                                     WkProjectFile::encode(QJsonDocument(content.head).toJson(QJsonDocument::Compact),
                                                           QJsonDocument(content.data).toJson(QJsonDocument::Compact)),
                                     &error));

    app()->clearProject();
    materialGridWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                materialGridWarnings << text;
        });
    const bool opened = project()->open(path);
    // Put back before the assertion, which could leave the test early with the handler still
    // installed.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(opened) << project()->getFileError().toStdString();
    ASSERT_EQ(project()->getShapes().size(), 1);
    auto* group = qobject_cast<VgGroup*>(project()->getShapes().first());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->originShapes().size(), members);
    EXPECT_TRUE(materialGridWarnings.join('\n').contains("1000 x 5 cells refused")) << materialGridWarnings.join('\n').toStdString();
}

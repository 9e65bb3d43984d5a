/*
 * Checks copy, cut and paste of shapes, and pasting of text, files and pictures from the system
 * clipboard. Copying takes a snapshot of the selection, and pasting makes new shapes from it,
 * either at the cursor or in place. System content placed after a copy wins over the copied
 * shapes. Pastes that yield nothing must leave both the shapes and the undo stack alone.
 */
#include "AppObjectFixture.h"

#include "document/VgText.h"
#include "tests/hostile/PictureBomb.h"

#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

// Work coordinates equal canvas coordinates here, so the cursor is a point of the design.
class ClipboardCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        // The identity makes a cursor position such as (30, 40) the expected corner of a pasted
        // box without any conversion.
        project()->getTransformWork() = QTransform();
        layer = addLayer(VgLayer::Line);
        source = addSquare(layer, QRectF(10, 10, 20, 20));
        project()->setSelectedShapes({source});
    }

    // The cursor has to be moved first, since pasteItem(false) takes its target from there;
    // pasteItem(true) pastes in place instead.
    static void pasteAt(const QPoint& cursor)
    {
        QCursor::setPos(cursor);
        app()->pasteItem(false);
    }

    static QRectF box(VgShape* shape) { return shape->getPath().boundingRect(); }

    VgLayer* layer = nullptr;
    Custom* source = nullptr;
};

TEST_F(ClipboardCommandsTest, EachPasteIsANewCopyWithItsTopLeftAtTheCursor)
{
    app()->copyItem();
    pasteAt(QPoint(30, 40));
    pasteAt(QPoint(60, 5));
    const QList<VgShape*> shapes = project()->getShapes();
    ASSERT_EQ(shapes.size(), 3);
    EXPECT_EQ(box(shapes.at(0)), QRectF(10, 10, 20, 20)) << "the source stays";
    EXPECT_EQ(box(shapes.at(1)), QRectF(30, 40, 20, 20));
    EXPECT_EQ(box(shapes.at(2)), QRectF(60, 5, 20, 20));
    EXPECT_NE(shapes.at(1), shapes.at(2));
    EXPECT_EQ(shapes.at(2)->getLayer(), layer);
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{shapes.at(2)});
    EXPECT_EQ(app()->undoStack()->count(), 2);
    // Each paste is a step of its own, so one undo removes just the second copy.
    app()->undoStack()->undo();
    EXPECT_EQ(project()->getShapes().size(), 2);
}

TEST_F(ClipboardCommandsTest, PasteInPlaceShowsTheSourceAsItWasCopied)
{
    app()->copyItem();
    app()->pasteItem(true);
    ASSERT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(project()->getShapes().last()->getPath(), source->getPath()) << "Ctrl+D lands on the source";

    // Moving the source to x 60 after the copy must not affect the snapshot, which still pastes at
    // 10.
    app()->transformShapes({source}, QTransform::fromTranslate(50, 0));
    app()->pasteItem(true);
    EXPECT_EQ(box(project()->getShapes().last()), QRectF(10, 10, 20, 20)) << "copied before the move";
}

TEST_F(ClipboardCommandsTest, CutRemovesInOneStepAndStillPastes)
{
    app()->cutItem();
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
    EXPECT_EQ(app()->undoStack()->count(), 1);
    pasteAt(QPoint(0, 0));
    ASSERT_EQ(project()->getShapes().size(), 1);
    // Pasting after a cut creates a new object and does not bring the cut one back.
    EXPECT_NE(project()->getShapes().first(), source);
    EXPECT_EQ(box(project()->getShapes().first()), QRectF(0, 0, 20, 20));
}

TEST_F(ClipboardCommandsTest, AnEmptyClipboardPastesAndPushesNothing)
{
    app()->copyItem();
    // Clearing the project also discards the copied shapes, so neither way of pasting finds
    // anything.
    app()->clearProject();
    app()->pasteItem(false);
    app()->pasteItem(true);
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(app()->undoStack()->count(), 0);
}

TEST_F(ClipboardCommandsTest, MaterialTestShapesAreNeverCopied)
{
    VgLayer* grid = addLayer(VgLayer::Line);
    // The mixed flag marks a layer as a material test. Its shapes are left out of copy and cut,
    // even when other shapes are selected with them.
    grid->setIsMixed(true);
    Custom* cell = addSquare(grid, QRectF(50, 50, 5, 5));
    project()->setSelectedShapes({cell});
    app()->cutItem();
    EXPECT_EQ(project()->getShapes().size(), 2) << "nothing cut";

    // Of the two selected shapes only source is copied, so the count grows from 2 to 3 and the new
    // shape is on its layer.
    project()->setSelectedShapes({cell, source});
    app()->copyItem();
    app()->pasteItem(true);
    ASSERT_EQ(project()->getShapes().size(), 3);
    EXPECT_EQ(project()->getShapes().last()->getLayer(), layer);
}

TEST_F(ClipboardCommandsTest, ALockedShapeIsPastedLockedAtTheCursor)
{
    // The lock travels with the copy but must not keep the paste from placing it at the cursor.
    source->setIsLocked(true);
    app()->copyItem();
    pasteAt(QPoint(70, 70));
    VgShape* pasted = project()->getShapes().last();
    EXPECT_TRUE(pasted->getIsLocked());
    EXPECT_EQ(box(pasted), QRectF(70, 70, 20, 20));
}

TEST_F(ClipboardCommandsTest, NewerSystemTextBecomesATextShape)
{
    ASSERT_NE(project()->getCurrText(), nullptr);
    app()->copyItem();
    // The text is set after copyItem, and this order makes it the content to paste instead of the
    // copied square.
    QGuiApplication::clipboard()->setText("Hello");
    pasteAt(QPoint(20, 20));
    ASSERT_EQ(project()->getShapes().size(), 2);
    auto* text = qobject_cast<VgText*>(project()->getShapes().last());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "Hello");
    EXPECT_EQ(text->getLayer(), canvas->getVectorLayer());
    EXPECT_EQ(app()->undoStack()->count(), 1);
}

TEST_F(ClipboardCommandsTest, SystemFileLinesImportDesignsButNoProject)
{
    QTemporaryDir folder;
    QFile svg(folder.filePath("part.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20mm' height='20mm' viewBox='0 0 20 20'>"
              "<rect x='1' y='1' width='5' height='5' fill='none' stroke='#000'/></svg>");
    // Closing writes the buffered bytes out, so the import reads the complete file.
    svg.close();
    QSignalSpy opened(app(), &VgApplication::pathChanged);
    // Each line is a file URL. The design is imported into the current project, while the project
    // file in the second line must not be opened, which pathChanged would report.
    const QString lines = QUrl::fromLocalFile(svg.fileName()).toString() + "\n" +
                          QUrl::fromLocalFile(folder.filePath("box.vnx")).toString() + "\n";
    QGuiApplication::clipboard()->setText(lines);
    app()->pasteItem(false);
    EXPECT_EQ(project()->getShapes().size(), 2) << "the source and the SVG's outline";
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ClipboardCommandsTest, CopiesOfADeletedLayerAreNotPasted)
{
    app()->copyItem();
    app()->deleteLayerAction(project()->layerList().indexOf(layer));
    // Counted after the deletion, so that only a step from the paste itself could change it.
    const int steps = app()->undoStack()->count();
    app()->pasteItem(true);
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(app()->undoStack()->count(), steps);
}

TEST_F(ClipboardCommandsTest, ASystemPictureIsPastedAndOneClaimingTooManyPixelsIsRefused)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QGuiApplication::clipboard()->setImage(picture);
    app()->pasteItem(false);
    ASSERT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(project()->getShapes().last()->getType(), "Image");

    auto* bomb = new QMimeData;
    // The data claims a size of 23000 x 23000 pixels, or 529 million. The paste must answer with
    // one message that names this size, and must add neither a shape nor a step.
    bomb->setData(QStringLiteral("image/jpeg"), hostile::jpegClaiming(23000));
    // The clipboard takes ownership of the mime data, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(bomb);
    const int steps = app()->undoStack()->count();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    app()->pasteItem(false);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first().first().toString().contains("23000 × 23000"));
    EXPECT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(app()->undoStack()->count(), steps);
}

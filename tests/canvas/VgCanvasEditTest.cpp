/*
 * Checks what the canvas hands to its offset and array previews, and how traced contours enter the
 * project. setPreviewShapes chooses the preview by name and fills it from the selection, or from a
 * layer's stored record when a layer index is given; an empty name clears the array bounds.
 * Editing such a layer changes its output flag for the time of the edit, so the end of the edit
 * has to put it back.
 */
#include "CanvasFixture.h"

#include "canvas/VgEditText.h"
#include "canvas/VgPreviewArray.h"
#include "canvas/VgPreviewOffset.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgText.h"
#include "import/VgContours.h"
#include "tests/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>

using CanvasPreview = CanvasFixture;

TEST_F(CanvasPreview, OffsetPreviewTakesThePerCornerOutlineOfRectangles)
{
    auto* rect = new Custom;
    rect->setType("Rectangle");
    QPainterPath p;
    p.addRect(0, 0, 100, 50);
    rect->setPath(p);
    rect->setRadius(10);
    // The general radius does not reach corners whose own radius is unset, so this one value
    // decides which corner is rounded.
    rect->setRightupRadius(10);
    addShapes({rect});
    project()->setSelectedShapes({rect});
    canvas->setPreviewShapes("offset");
    const QList<QPainterPath> outlines = canvas->previewOffset()->getSourcePaths();
    ASSERT_EQ(outlines.size(), 1);
    // Only the top-right corner is rounded: the top-left stays sharp.
    EXPECT_TRUE(outlines.first().contains(QPointF(0.5, 0.5)));
    EXPECT_FALSE(outlines.first().contains(QPointF(99.5, 0.5)));

    canvas->setPreviewShapes("arr");
    // The array preview takes the bounds of the selected shapes.
    EXPECT_EQ(canvas->getPreviewArray()->getBounds(), QRectF(0, 0, 100, 50));
    canvas->setPreviewShapes("");
    EXPECT_EQ(canvas->getPreviewArray()->getBounds(), QRectF(0, 0, 0, 0));
}

TEST_F(CanvasPreview, EditingAMaterialTestRestoresTheLayerOutputWhenItEnds)
{
    VgLayer* layer = project()->getCurrLayer();
    auto* array = new VgGroup;
    array->setType("VgGroup");
    array->setLayer(layer);
    array->transformTo(QTransform::fromTranslate(30, 40));
    addShapes({array});
    VgText cellText;
    cellText.setText(QStringLiteral("Speed"));
    // The layer keeps its test settings as JSON text. Whole and fractional numbers are mixed on
    // purpose of coverage: the preview has to read both. The cell shape is nested as its own JSON
    // object.
    QJsonObject record{{"rows", 4},       {"columns", 5},         {"spacingRow", 2.5},  {"spacingColumn", 1.5},
                       {"minPower", 10},  {"maxPower", 90.0},     {"minSpeed", 100},    {"maxSpeed", 1000},
                       {"title", "Oak"},  {"textMode", 1},        {"textSpeed", 300},   {"textPower", 20},
                       {"origShape", cellText.toJson()}};
    layer->setOrigJsonValue(QString::fromUtf8(QJsonDocument(record).toJson()));

    canvas->setPreviewShapes("editarr", 0);
    VgPreviewArray* preview = canvas->getPreviewArray();
    EXPECT_EQ(preview->getRows(), 4);
    EXPECT_EQ(preview->getColumns(), 5);
    EXPECT_EQ(preview->getSpacingRow(), 2.5);
    EXPECT_EQ(preview->getMaxPower(), 90);
    EXPECT_EQ(preview->getTitle(), "Oak");
    EXPECT_EQ(preview->getEditLayerIdx(), 0);
    // The preview takes over the placement of the group on that layer, so the edited array stays
    // where it was.
    EXPECT_EQ(preview->getGroupTransform(), QTransform::fromTranslate(30, 40));
    // The cell shape is made beside the canvas.
    const QList<VgText*> cells = window->contentItem()->findChildren<VgText*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(cells.size(), 1);
    VgText* cell = cells.first();
    EXPECT_EQ(cell->getText(), "Speed");
    EXPECT_EQ(cell->getLayer(), layer);
    // The layer is switched off while its replacement is being edited.
    EXPECT_FALSE(layer->getOutput());

    // The dialog is cancelled: the layer is output again.
    preview->setEditLayerIdx(-1);
    EXPECT_TRUE(layer->getOutput());

    // A layer that was off before the edit stays off.
    layer->setOutput(false);
    canvas->setPreviewShapes("editarr", 0);
    preview->setEditLayerIdx(-1);
    // The preview has to remember the flag it found; simply switching output on at the end would
    // fail here.
    EXPECT_FALSE(layer->getOutput());
}

TEST_F(CanvasPreview, ResetEmptiesPreviewsAndSelection)
{
    auto* rect = new Custom;
    addShapes({rect});
    project()->setSelectedShapes({rect});
    canvas->setPreviewShapes("arr");
    // Reset alone must clear the bounds, without an earlier call with an empty name.
    canvas->reset();
    EXPECT_EQ(canvas->getPreviewArray()->getBounds(), QRectF(0, 0, 0, 0));
    EXPECT_TRUE(project()->getSelectedShapes().isEmpty());
    EXPECT_EQ(canvas->getEditText()->getTextShape(), nullptr);
}

TEST_F(CanvasPreview, TracedContoursBecomeOneGroupInOneUndoStep)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Half a millimetre a pixel across, one down.
    picture.setDotsPerMeterX(2000);
    picture.setDotsPerMeterY(1000);
    auto* image = new VgImage;
    image->loadImage(picture);
    addShapes({image});
    project()->setSelectedShapes({image});

    VgContours contours;
    QPainterPath outer;
    outer.addRect(0, 0, 40, 20);
    QPainterPath inner;
    inner.addRect(10, 5, 20, 10);
    // An empty outline (a contour too short to fit) alone adds nothing, and among others no member.
    contours.append(QPainterPath());
    // At this point the only contour is empty, so no group and no undo entry may appear; the
    // single entry counted below comes from adding the image.
    canvas->extractingContours(&contours);
    EXPECT_EQ(project()->getShapes().size(), 1);
    EXPECT_EQ(undoStack()->count(), 1);
    contours.append(outer);
    contours.append(inner);
    canvas->extractingContours(&contours);

    ASSERT_EQ(project()->getShapes().size(), 2);
    auto* group = qobject_cast<VgGroup*>(project()->getShapes().last());
    ASSERT_TRUE(group);
    // The group goes on the project's group layer while its members get the current layer.
    EXPECT_EQ(group->getLayer(), project()->getGroupLayer());
    // Three contours went in; the empty one is left out.
    ASSERT_EQ(group->originShapes().size(), 2);
    EXPECT_EQ(group->originShapes().at(0)->getPath().boundingRect(), QRectF(0, 0, 20, 20));
    // Contours are in pixels and are scaled by the image's resolution, each axis on its own: (10,
    // 5) with size 20 by 10 becomes (5, 5) with size 10 by 10.
    EXPECT_EQ(group->originShapes().at(1)->getPath().boundingRect(), QRectF(5, 5, 10, 10));
    EXPECT_EQ(group->originShapes().at(1)->getLayer(), project()->getCurrLayer());
    undoStack()->undo();
    // The group and its members leave together in one step.
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{image});
}

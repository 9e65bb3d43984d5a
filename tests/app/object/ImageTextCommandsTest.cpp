/*
 * Drives the commands that change pictures, texts and the layer of a group, and checks which of
 * them enter the undo history. Settings for a selected picture or text go to that object as one
 * step each; with nothing selected, the current picture or text is a template. Resolution and
 * minimum power go by the current layer instead of the selection. The helpers add objects to the
 * project without an undo step, and addText also selects its text.
 */
#include "AppObjectFixture.h"

#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgText.h"

#include <QImage>
#include <cmath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

class ImageTextCommandsTest : public AppObjectFixture
{
protected:
    VgImage* addPicture(VgLayer* layer)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        auto* image = new VgImage;
        image->setType("Image");
        image->loadImage(picture);
        image->setLayer(layer);
        project()->addShape(image);
        return image;
    }

    VgText* addText(const QString& words)
    {
        auto* text = new VgText;
        text->setText(words);
        text->setLayer(addLayer(VgLayer::Line));
        text->genPath();
        project()->addShape(text);
        project()->setSelectedShapes({text});
        return text;
    }
};

TEST_F(ImageTextCommandsTest, ImageSettingsAreOneStepEachAndUndoRestoresThem)
{
    VgImage* image = addPicture(addLayer(VgLayer::Image));
    // Start values that differ from the ones set below, so that a lost undo would show.
    image->setShow(0);
    image->setMode(3);
    project()->setSelectedShapes({image});
    ASSERT_EQ(app()->getCurrImage(), image);
    // Two integers pick the form that sets show and mode; a lone bool picks the one that sets the
    // inversion.
    app()->setCurrImageAction(2, 0);
    EXPECT_EQ(image->getShow(), 2);
    EXPECT_EQ(image->getMode(), 0);
    app()->setCurrImageAction(true);
    EXPECT_TRUE(image->getIsInvert());
    EXPECT_EQ(image->getMode(), 0) << "the other settings are kept";
    EXPECT_EQ(app()->undoStack()->count(), 2);
    app()->undoStack()->undo();
    app()->undoStack()->undo();
    EXPECT_EQ(image->getShow(), 0);
    EXPECT_EQ(image->getMode(), 3);
    EXPECT_FALSE(image->getIsInvert());

    project()->setSelectedShapes({});
    EXPECT_EQ(app()->getCurrImage(), project()->getDefaultImage()) << "without a selected image, the template";
}

// The sharpness alone evens out no contrast: only with its amount, set in the same step, does the
// picture change; the forms without the amount keep it.
TEST_F(ImageTextCommandsTest, SharpeningTakesEffectWithItsAmountInTheSameStep)
{
    // The grey rises from 100 to 131 across the width; in an even picture sharpening would have
    // nothing to change.
    QImage gradient(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(100 + x, 100 + x, 100 + x));
    auto* image = new VgImage;
    image->loadImage(gradient);
    image->setLayer(addLayer(VgLayer::Image));
    project()->addShape(image);
    project()->setSelectedShapes({image});
    image->updateProcessedImage();
    // Held by value, so later processing of the shape does not alter this picture.
    const QImage plain = image->getShowGrayImage();

    // The fourth argument is the radius and the fifth the amount, which this call leaves at 0.
    app()->setCurrImageAction(0, 0, 1.0, 4);
    EXPECT_EQ(image->getEnhancedRadius(), 4);
    EXPECT_EQ(image->getShowGrayImage(), plain) << "no amount, no sharpening";
    app()->setCurrImageAction(0, 0, 1.0, 4, 10);
    EXPECT_EQ(image->getEnhancementQuantity(), 10);
    EXPECT_NE(image->getShowGrayImage(), plain);
    app()->setCurrImageAction(true);
    EXPECT_EQ(image->getEnhancementQuantity(), 10);

    // Three steps are on the stack: radius, amount and inversion. Two undos take back the last
    // two, so the first step is still in force and the picture is plain again.
    app()->undoStack()->undo();
    app()->undoStack()->undo();
    EXPECT_EQ(image->getEnhancementQuantity(), 0);
    EXPECT_EQ(image->getShowGrayImage(), plain);
}

TEST_F(ImageTextCommandsTest, ResolutionFollowsTheFillIntervalOfTheCurrentLayer)
{
    VgLayer* pictures = addLayer(VgLayer::Image);
    VgImage* first = addPicture(pictures);
    VgImage* second = addPicture(pictures);
    VgImage* elsewhere = addPicture(addLayer(VgLayer::Image));
    elsewhere->setDpiZoom(100);
    // Nothing has been selected: the pictures are found through the current layer.
    project()->setCurrLayer(pictures);
    pictures->setFillInterval(0.1);
    app()->updateCurrImageDpi();
    // 25.4 mm to the inch at 0.1 mm a line gives 254 lines to the inch.
    EXPECT_DOUBLE_EQ(first->getDpiZoom(), 254);
    EXPECT_DOUBLE_EQ(second->getDpiZoom(), 254);
    EXPECT_DOUBLE_EQ(elsewhere->getDpiZoom(), 100);

    // An interval of 0 has no matching resolution, since 25.4 cannot be divided by it; the value
    // already set has to stay.
    pictures->setFillInterval(0);
    app()->updateCurrImageDpi();
    app()->setCurrImageDpi(0);
    EXPECT_DOUBLE_EQ(first->getDpiZoom(), 254) << "no resolution from nothing";
    EXPECT_EQ(app()->undoStack()->count(), 0);
}

TEST_F(ImageTextCommandsTest, MinimumPowerReachesProcessedGreyPicturesOnly)
{
    VgLayer* pictures = addLayer(VgLayer::Image);
    VgImage* grey = addPicture(pictures);
    grey->setShow(2);
    grey->setMode(3);
    project()->setCurrLayer(pictures);
    // The result is false although the picture takes the power, so it must not be read as a
    // refusal.
    EXPECT_FALSE(app()->setMinPowerChanged(20));
    EXPECT_EQ(grey->getMinPower(), 20);

    pictures->setMode(VgLayer::Line);
    app()->setMinPowerChanged(30);
    EXPECT_EQ(grey->getMinPower(), 20) << "not an Image layer";

    pictures->setMode(VgLayer::Image);
    Custom* outline = addSquare(pictures, QRectF(0, 0, 5, 5));
    // The layer is an Image layer again, but with the outline at the front of the list the power
    // is not passed on to the picture behind it.
    project()->shapeList().move(project()->shapeList().indexOf(outline), 0);
    app()->setMinPowerChanged(40);
    EXPECT_EQ(grey->getMinPower(), 20) << "an outline comes first";
}

TEST_F(ImageTextCommandsTest, CurveAngleRecordsWholeDegreesAndWeldUndoes)
{
    VgText* text = addText("Curve");
    ASSERT_FALSE(text->getPath().isEmpty());
    text->setOldCurveAngle(30);
    // Angles are cut to whole degrees before they are compared. 30.9 counts as 30, the recorded
    // old angle, and gives no step; 31.2 counts as 31 and gives one. Undo returns to the recorded
    // 30, not to 30.9.
    text->setCurveAngle(30.9);
    app()->textCurveAngleShapeAction();
    EXPECT_EQ(app()->undoStack()->count(), 0);
    text->setCurveAngle(31.2);
    app()->textCurveAngleShapeAction();
    EXPECT_EQ(app()->undoStack()->count(), 1);
    EXPECT_DOUBLE_EQ(text->getOldCurveAngle(), 31);
    app()->undoStack()->undo();
    EXPECT_DOUBLE_EQ(text->getCurveAngle(), 30);

    const bool weld = text->getWeld();
    // Each call flips the weld and is an undo step of its own.
    app()->textWeldShapeAction();
    EXPECT_NE(text->getWeld(), weld);
    app()->textWeldShapeAction();
    app()->undoStack()->undo();
    app()->undoStack()->undo();
    EXPECT_EQ(text->getWeld(), weld);
}

TEST_F(ImageTextCommandsTest, TextSettingsOfASelectedTextAreOneStepAndTheTemplatesNone)
{
    VgText* text = addText("Wide");
    const QRectF before = text->getPath().boundingRect();
    const QString family = text->getFontString();
    // Twice the size and 5 more between the letters has to widen the outline; 1.9 instead of 2
    // leaves the check some slack.
    ASSERT_TRUE(app()->setTextSettings(family, text->getTextSize() * 2, 5, 3));
    EXPECT_EQ(app()->undoStack()->count(), 1);
    EXPECT_DOUBLE_EQ(text->getLetterSpace(), 5);
    EXPECT_DOUBLE_EQ(text->getLineSpace(), 3);
    EXPECT_GT(text->getPath().boundingRect().width(), before.width() * 1.9) << "the outline is built again";
    app()->undoStack()->undo();
    EXPECT_DOUBLE_EQ(text->getLetterSpace(), 0);
    EXPECT_NEAR(text->getPath().boundingRect().width(), before.width(), 0.01);
    app()->undoStack()->redo();
    EXPECT_DOUBLE_EQ(text->getLetterSpace(), 5);

    // Out of range: refused whole.
    struct Refused { const char* what; QString family; int size; double letter; double line; };
    // Each row spoils one argument. The letter spacing stands at 5 after the redo and no row
    // passes 5, so a setting applied before the refusal would show.
    for (const Refused& refused : {Refused{"no family", QStringLiteral(" "), 20, 0, 0}, Refused{"size 0", family, 0, 0, 0},
                                   Refused{"huge size", family, 100000, 0, 0}, Refused{"letter NaN", family, 20, std::nan(""), 0},
                                   Refused{"line beyond", family, 20, 0, 1e9}}) {
        EXPECT_FALSE(app()->setTextSettings(refused.family, refused.size, refused.letter, refused.line)) << refused.what;
        EXPECT_DOUBLE_EQ(text->getLetterSpace(), 5) << refused.what;
    }
    EXPECT_EQ(app()->undoStack()->count(), 1);

    // Nothing selected: the Text tool's template takes them, outside the undo history.
    project()->setSelectedShapes({});
    ASSERT_TRUE(app()->setTextSettings(family, 33, 1.5, 0));
    EXPECT_EQ(project()->getCurrText()->getTextSize(), 33);
    EXPECT_EQ(app()->undoStack()->count(), 1);
}

TEST_F(ImageTextCommandsTest, LayerModeOfASelectedGroup)
{
    VgLayer* lines = addLayer(VgLayer::Line);
    Custom* member = addSquare(lines, QRectF(0, 0, 10, 10));
    project()->setSelectedShapes({member});
    // Without a group the result is 0 and the layer keeps its mode; with one, the result is the
    // mode that the layer had before.
    EXPECT_EQ(app()->setSelectShapesLayerMode(VgLayer::Fill), 0) << "no group";
    EXPECT_EQ(lines->getMode(), VgLayer::Line);

    project()->setSelectedShapes({member, addSquare(lines, QRectF(20, 0, 10, 10))});
    app()->groupShape();
    // groupShape leaves the new group selected in place of its members, and the next call relies
    // on that.
    ASSERT_EQ(project()->getSelectedShapes().first()->getType(), "VgGroup");
    EXPECT_EQ(app()->setSelectShapesLayerMode(VgLayer::Fill), VgLayer::Line);
    EXPECT_EQ(lines->getMode(), VgLayer::Fill);
}

TEST_F(ImageTextCommandsTest, PicturesForTheDialogsAndTheCornerRadiusProperties)
{
    QTemporaryDir folder;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.filePath("p.png")));
    // A plain path and a file URL give the same picture; a missing file gives an invalid QVariant,
    // not an empty picture.
    for (const QString& name : {folder.filePath("p.png"), QUrl::fromLocalFile(folder.filePath("p.png")).toString()})
        EXPECT_EQ(app()->getImage(name).value<QImage>().size(), QSize(4, 3)) << name.toStdString();
    EXPECT_FALSE(app()->getImage(folder.filePath("missing.png")).isValid());

    // Connected before the selection changes, because that change has to announce both properties.
    QSignalSpy oneRadius(app(), &VgApplication::onisCheckSelectShapesEnableCornerRadius);
    QSignalSpy fourRadii(app(), &VgApplication::onisCheckSelectShapesEnable_4_CornerRadius);
    Custom* rectangle = addSquare(addLayer(VgLayer::Line), QRectF(0, 0, 10, 10));
    rectangle->setType("Rectangle");
    project()->setSelectedShapes({rectangle});
    EXPECT_FALSE(oneRadius.isEmpty());
    EXPECT_FALSE(fourRadii.isEmpty());
    EXPECT_TRUE(app()->property("isCheckSelectShapesEnableCornerRadius").toBool());
    EXPECT_TRUE(app()->property("isCheckSelectShapesEnable_4_CornerRadius").toBool());
    project()->setSelectedShapes({});
    EXPECT_FALSE(app()->property("isCheckSelectShapesEnable_4_CornerRadius").toBool());
}

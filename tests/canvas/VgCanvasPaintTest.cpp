/*
 * Renders the canvas to an image and checks single pixels, together with the geometry that
 * painting leaves behind for snapping and for the job origin. Most tests start from one sample
 * design whose work transform puts a point p at pixel 2p + 20, so expected pixels can be worked
 * out by hand. Snap paths, snap polygons and the job origin point are read after a render, and a
 * changed layer or selection needs another render before it shows there. One test needs no canvas
 * object and checks the alpha helper alone.
 */
#include "CanvasFixture.h"

#include "canvas/VgSelect.h"
#include "document/Custom.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "tests/QtPrinters.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

Custom* outline(const QString& type, const QPainterPath& path, VgLayer* layer)
{
    auto* shape = new Custom;
    shape->setType(type);
    shape->setPath(path);
    shape->setLayer(layer);
    return shape;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath ellipse(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addEllipse(x, y, w, h);
    return p;
}

// The share of pixels whose colours differ by more than a channel step of 48.
double differingShare(const QImage& a, const QImage& b)
{
    // Images of different size count as wholly different, which also keeps the loop inside both.
    if (a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QColor p = x.pixelColor(col, row);
            const QColor q = y.pixelColor(col, row);
            const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                    std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            // The largest channel difference decides, and 48 itself still passes, so slight
            // changes in edge smoothing don't count.
            if (d > 48)
                ++differing;
        }
    }
    return double(differing) / (x.width() * x.height());
}

} // namespace

class CanvasPaint : public CanvasFixture
{
protected:
    // The order of layers and shapes is part of the contract: tests take layer 0 for the outlines,
    // layer 1 for the fill, and the rounded rectangle as the first shape.
    void buildSampleDesign();
};

// A small design on a 100 x 80 mm work area: a rounded rectangle, an ellipse and a line on the
// first layer, a filled triangle on a Fill layer, all at 2 pixels per millimetre.
void CanvasPaint::buildSampleDesign()
{
    WkProject* project = this->project();
    canvas->setBackgroundRect(QRectF(0, 0, 100, 80));
    // Qt applies the left factor first, so (10, 10) is scaled to (20, 20) and then moved to pixel
    // (40, 40); the other order would give (60, 60).
    canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
    VgLayer* lines = project->getCurrLayer();
    VgLayer* fill = project->newLayer(QColor(QStringLiteral("#3A7BD5")));
    fill->setMode(VgLayer::Fill);
    // newLayer does not put the layer in the project's list, so it is appended here.
    project->layerList().append(fill);
    Custom* rounded = outline("Rectangle", rect(10, 10, 40, 25), lines);
    rounded->setRadius(6);
    rounded->setLeftupRadius(6);
    rounded->setRightupRadius(6);
    rounded->setRightdownRadius(6);
    rounded->setLeftdownRadius(6);
    QPainterPath triangle;
    triangle.moveTo(70, 10);
    triangle.lineTo(90, 45);
    triangle.lineTo(50, 45);
    triangle.lineTo(70, 10);
    QPainterPath line;
    line.moveTo(10, 70);
    line.lineTo(90, 55);
    addShapes({rounded, outline("Ellipse", ellipse(15, 42, 30, 20), lines), outline("Polygon", triangle, fill),
               outline("Line", line, lines)});
}

TEST_F(CanvasPaint, RendersTheSampleDesignLikeItsReference)
{
    canvas->setSize(QSizeF(240, 200));
    buildSampleDesign();
    canvas->setJobOrigin(0);
    project()->setSelectedShapes({});
    canvas->getSelect()->updateSelected();
    const QImage image = render();
    const QString reference = QStringLiteral(SCORVANE_TEST_DATA_DIR "/canvas/sample-design.png");
    // With the variable set, the render replaces the reference and is then compared with itself,
    // so such a run checks no earlier picture.
    if (qEnvironmentVariableIsSet("SCORVANE_WRITE_REFERENCE"))
        image.save(reference);
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << qPrintable(reference);
    EXPECT_LT(differingShare(image, expected), 0.005);

    // Fill layers are filled in their colour, line layers only outlined.
    const QTransform w = canvas->getTransformWork();
    EXPECT_EQ(image.pixelColor(w.map(QPointF(70, 35)).toPoint()), QColor(QStringLiteral("#3A7BD5")));
    EXPECT_EQ(image.pixelColor(w.map(QPointF(33, 27)).toPoint()), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(QStringLiteral("#F5F5F5")));
}

TEST_F(CanvasPaint, HiddenAndFlashingLayersOfferNothing)
{
    buildSampleDesign();
    VgLayer* fill = project()->layerList().at(1);
    render();
    EXPECT_TRUE(canvas->getLayerSnapPaths().contains(fill));
    const int withFill = canvas->getSnapPolygons().size();

    fill->setOutput(false);
    render();
    EXPECT_LT(canvas->getSnapPolygons().size(), withFill);
    // Output goes back on so that the next drop in polygons comes from the flash alone.
    fill->setOutput(true);

    canvas->flashingCurrLayerShapes(1);
    // The timer slot is called by hand: the first tick hides the layer and the second brings it
    // back.
    canvas->onFlashingTimer();
    fill->setNeedUpdate(true);
    render();
    EXPECT_LT(canvas->getSnapPolygons().size(), withFill);
    canvas->onFlashingTimer();
    render();
    EXPECT_EQ(canvas->getSnapPolygons().size(), withFill);
}

TEST_F(CanvasPaint, MeasureSnapGeometryPerShapeKind)
{
    buildSampleDesign();
    render();
    const QList<QPainterPath> lines = canvas->getLayerSnapPaths().value(project()->layerList().at(0));
    // A plain rectangle path has five elements, a move and four lines, so more than five shows
    // that the corners were rounded.
    ASSERT_EQ(lines.size(), 3);
    // The rounded rectangle, the ellipse's centre alone, the line as stored.
    EXPECT_GT(lines.at(0).elementCount(), 5);
    EXPECT_EQ(lines.at(1).elementCount(), 1);
    EXPECT_EQ(QPointF(lines.at(1).elementAt(0)), QPointF(30, 52));
    EXPECT_EQ(lines.at(2).elementCount(), 2);

    // A material-test layer offers nothing.
    project()->layerList().at(1)->setIsMixed(true);
    // The layer's paths were already built by the first render, so it is marked as changed for the
    // next one.
    project()->layerList().at(1)->setNeedUpdate(true);
    render();
    EXPECT_TRUE(canvas->getLayerSnapPaths().value(project()->layerList().at(1)).isEmpty());
}

TEST_F(CanvasPaint, AGroupMemberOnADeletedLayerIsSkippedButKept)
{
    // Never appended to the layer list, which is what makes this layer count as deleted.
    VgLayer* gone = project()->newLayer();
    auto* group = new VgGroup;
    group->setType("VgGroup");
    group->setLayer(project()->getGroupLayer());
    Custom* kept = outline("Rectangle", rect(0, 0, 10, 10), project()->getCurrLayer());
    Custom* orphan = outline("Rectangle", rect(20, 0, 10, 10), gone);
    kept->setParent(group);
    orphan->setParent(group);
    group->originShapes() << kept << orphan;
    addShapes({group});
    render();
    EXPECT_EQ(group->originShapes(), (QList<VgShape*>{kept, orphan}));
    EXPECT_EQ(canvas->getLayerSnapPaths().value(project()->getCurrLayer()).size(), 1);
}

TEST_F(CanvasPaint, JobOriginFollowsStartModeAnchorAndSelection)
{
    buildSampleDesign();
    canvas->setStartFrom(1);
    render();
    // Start mode 1 gives the bottom-left corner of the 100 x 80 work area, not a point on the
    // shapes' box.
    EXPECT_EQ(canvas->getJobOriginPoint(), QPointF(0, 80));

    canvas->setStartFrom(0);
    canvas->setJobOrigin(4);
    VgShape* rounded = project()->getShapes().first();
    project()->setSelectedShapes({rounded});
    canvas->getSelect()->updateSelected();
    render();
    // Anchor 4 is the centre of the selected box: 10 + 40 / 2 = 30 and 10 + 25 / 2 = 22.5.
    EXPECT_EQ(canvas->getJobOriginPoint(), QPointF(30, 22.5));

    // Without a selection the box of all shapes, then the work area.
    project()->setSelectedShapes({});
    canvas->getSelect()->updateSelected();
    canvas->setJobOrigin(8);
    render();
    EXPECT_EQ(canvas->getAllBoundingRect().toRectF(), QRectF(10, 10, 80, 60));
    EXPECT_EQ(canvas->getJobOriginPoint(), QPointF(90, 70));
    // Undoing the single addShapes command empties the project, so anchor 8, the bottom-right
    // corner, falls back to the work area.
    undoStack()->undo();
    render();
    EXPECT_EQ(canvas->getJobOriginPoint(), QPointF(100, 80));
}

TEST(CanvasImageAlpha, OnlyExactlyTransparentPixelsStayInvisible)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    image.setPixelColor(1, 0, QColor(255, 0, 0, 255));
    // This pixel has alpha 0 but keeps its blue, which the non-premultiplied ARGB32 format can
    // hold. Only a pixel whose four channels are all zero is left alone.
    image.setPixelColor(2, 0, QColor(0, 0, 255, 0));
    VgCanvas::setImageAlpha(image, 127);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 0), QColor(255, 0, 0, 127));
    EXPECT_EQ(image.pixelColor(2, 0), QColor(0, 0, 255, 127));
}

TEST_F(CanvasPaint, LaserMoveAndMeasureOverlays)
{
    canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
    canvas->setState("LaserMove");
    canvas->setLaserPos(QPointF(50, 350));
    // Pixel 120 is (120 - 20) / 2 = 50 mm, and the machine's y runs up from the bottom of the 400
    // mm area, so 400 - 50 = 350.
    click(QPoint(120, 120));
    // The target (50, 50) in work coordinates is (50, 350) on the machine.
    EXPECT_EQ(canvas->getLaserMoveTarget(), QPointF(50, 350));
    QImage image = render();
    EXPECT_EQ(image.pixelColor(123, 120).red(), 255);
    EXPECT_LT(image.pixelColor(123, 120).green(), 100);

    canvas->setState("Rectangle");
    drag(QPoint(40, 40), QPoint(240, 140));
    // Painting brings the new rectangle into the snap geometry before the measure clicks use it.
    render();
    canvas->setEnableAadsorption(false);
    canvas->setState("Measure");
    // The clicks land one pixel inside the rectangle's edges at x = 40 and x = 240.
    click(QPoint(41, 60));
    click(QPoint(239, 60));
    image = render();
    // The measure line between the two snapped edges, in the tool's colour.
    EXPECT_EQ(image.pixelColor(140, 60), QColor(QStringLiteral("#00d3ef")));
}

TEST_F(CanvasPaint, ImagesFillTheirBoxOnScreen)
{
    canvas->setTransformWork(QTransform::fromScale(2, 2) * QTransform::fromTranslate(20, 20));
    VgLayer* pictures = project()->newLayer();
    pictures->setMode(VgLayer::Image);
    project()->layerList().append(pictures);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // 1000 dots per metre is one per millimetre, so the 40 x 20 pixel picture measures 40 x 20 mm.
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(1000);
    auto* image = new VgImage;
    image->loadImage(picture);
    image->setLayer(pictures);
    image->transformTo(QTransform::fromTranslate(10, 10));
    addShapes({image});
    const QImage shown = render();
    // (10, 10) to (50, 30) millimetres: (40, 40) to (120, 80) pixels.
    EXPECT_LT(shown.pixelColor(80, 64).lightness(), 128);
    EXPECT_EQ(shown.pixelColor(130, 64), QColor(Qt::white));
    EXPECT_EQ(canvas->getLayerSnapPaths().value(pictures).size(), 1);
    EXPECT_EQ(canvas->getLayerSnapPaths().value(pictures).first().boundingRect(), QRectF(10, 10, 40, 20));
}

// A layer left out of the job stays on the canvas, half transparent, outlines and pictures alike.
TEST_F(CanvasPaint, LayersWithOutputOffShowHalfTransparent)
{
    buildSampleDesign();
    VgLayer* fill = project()->layerList().at(1);
    VgLayer* pictures = project()->newLayer();
    pictures->setMode(VgLayer::Image);
    project()->layerList().append(pictures);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(1000);
    auto* image = new VgImage;
    image->loadImage(picture);
    image->setLayer(pictures);
    image->transformTo(QTransform::fromTranslate(60, 60));
    addShapes({image});
    fill->setOutput(false);
    pictures->setOutput(false);
    const QImage shown = render();

    const QTransform w = canvas->getTransformWork();
    const QPoint onTriangle = w.map(QPointF(70, 35)).toPoint();
    const QPoint onPhoto = w.map(QPointF(70, 65)).toPoint();
    // With output off a layer is still painted but offers no snap paths.
    EXPECT_FALSE(canvas->getLayerSnapPaths().contains(pictures));

    // Hidden, by contrast, a layer is not drawn at all: the work area shows there.
    fill->setShow(false);
    pictures->setShow(false);
    const QImage hidden = render();
    // This render supplies the colour that lies under the two half-transparent layers.
    const QColor area = hidden.pixelColor(onPhoto);
    EXPECT_GT(area.lightness(), 230);
    EXPECT_GT(hidden.pixelColor(onTriangle).lightness(), 230);

    const QColor triangle = shown.pixelColor(onTriangle);
    // At half opacity the result is the mean of both colours: over a white area red is (58 + 255)
    // / 2 = 156.
    EXPECT_NEAR(triangle.red(), (0x3A + area.red()) / 2, 3) << triangle.name().toStdString();
    EXPECT_NEAR(triangle.blue(), (0xD5 + area.blue()) / 2, 3) << triangle.name().toStdString();
    EXPECT_NEAR(shown.pixelColor(onPhoto).lightness(), area.lightness() / 2, 3);
}

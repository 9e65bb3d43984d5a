// The shapes and processing layers the DXF and SVG imports make in a project, and the DXF
// export of a project's shapes.
#include "document/Custom.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/VgText.h"
#include "document/WkProject.h"
#include "import/ImportPalette.h"
#include "import/WkDxfHelper.h"
#include "import/WkSvgHelper.h"
#include "import/WkSvgShapeMaker.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include "ImportTestSupport.h"

#include <gtest/gtest.h>
#include <ctime>
#include <iostream>
#include <memory>

namespace {

// Owns the shapes taken from a helper and deletes them at the end of the scope, also when an
// ASSERT leaves the test early. Declare it after the project, so that the shapes go before the
// layers they point to, and keep one Shapes for each result, since a copy would delete the same
// shapes twice.
struct Shapes
{
    QList<VgShape*> list;
    ~Shapes() { qDeleteAll(list); }
};

// newLayer does not put the layer in the project's list, so it is appended here. The position
// matters to the tests: one of them expects to find its layer at the front of the list.
VgLayer* addLayer(WkProject& project, const QColor& colour, int mode)
{
    VgLayer* layer = project.newLayer(colour);
    layer->setMode(mode);
    project.layerList().append(layer);
    return layer;
}

// The file is closed when f goes out of scope, so the content is on disk before the caller imports
// the returned path.
QString writeFile(QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

// The bitmap travels inside the SVG text, so the test needs no second file. Its 4 by 2 pixels have
// the same 2:1 shape as the 10 by 5 frame used below, so fitting it to the frame leaves no margin.
QByteArray pngDataUri()
{
    QImage img(4, 2, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

} // namespace

TEST(DxfImportShapes, shapesGoToLayersOfTheirColourInMillimetresUpsideDown)
{
    WkProject project;
    // The Image layer comes first and has the same red as the Line layer. An import that looked at
    // the colour alone would pick the wrong one.
    VgLayer* redImage = addLayer(project, QColor(255, 0, 0), VgLayer::Image);
    VgLayer* redLine = addLayer(project, QColor(255, 0, 0), VgLayer::Line);
    const int before = project.layerList().size();
    WkDxfHelper helper;
    ASSERT_EQ(helper.load(importFixture("dxf_colours.dxf"), &project), WkDxfHelper::Read);
    Shapes shapes{helper.getShapes()};
    ASSERT_EQ(shapes.list.size(), 6);
    for (VgShape* s : shapes.list)
        EXPECT_EQ(s->getType(), QStringLiteral("Custom"));
    // Black (twice, one layer), red to the Line layer, blue and green new.
    EXPECT_EQ(shapes.list[2]->getLayer(), redLine);
    EXPECT_NE(shapes.list[2]->getLayer(), redImage);
    EXPECT_EQ(shapes.list[0]->getLayer(), shapes.list[1]->getLayer());
    EXPECT_EQ(shapes.list[0]->getLayer()->getColor(), QStringLiteral("#000000"));
    EXPECT_EQ(shapes.list[4]->getLayer()->getColor(), QStringLiteral("#0000FF"));
    // Black, blue and green each add one layer, so the list grows from 2 to 5. Red adds none.
    EXPECT_EQ(project.layerList().size(), before + 3);
}

TEST(DxfImportShapes, unitsAndTheFlipReachTheShapes)
{
    WkProject project;
    WkDxfHelper inches;
    ASSERT_EQ(inches.load(importFixture("dxf_units_1.dxf"), &project), WkDxfHelper::Read);
    Shapes a{inches.getShapes()};
    ASSERT_EQ(a.list.size(), 1);
    // The outline is one inch wide in the file, and 1 x 25.4 gives the millimetres expected here.
    EXPECT_NEAR(a.list[0]->getPath().boundingRect().width(), 25.4, 1e-9);

    WkDxfHelper blocks;
    ASSERT_EQ(blocks.load(importFixture("dxf_blocks.dxf"), &project), WkDxfHelper::Read);
    Shapes b{blocks.getShapes()};
    // The load hands its outlines over as shapes: the drawing itself is read on its own.
    WkDxfHelper drawing;
    ASSERT_EQ(drawing.read(importFixture("dxf_blocks.dxf")), WkDxfHelper::Read);
    // A null rectangle adds nothing to a union, so the origin is not drawn into the bounds by
    // mistake.
    QRectF drawn;
    for (const WkDxfDrawingPath& p : drawing.drawingPaths())
        drawn |= p.path.controlPointRect();
    QRectF placed;
    for (VgShape* s : b.list)
        placed |= s->getPath().controlPointRect();
    // The shapes are flipped and the drawing is not, yet the bounds agree: the flip mirrors the
    // drawing within its own extent. If y ran from 0 to 30, a point at 10 would move to 20 and the
    // bounds would stay 0 to 30.
    EXPECT_EQ(placed, drawn);
    // The segment drawn upwards from (10, 10) still points up on the canvas, towards smaller y.
    int segments = 0;
    for (VgShape* s : b.list) {
        const QPainterPath p = s->getPath();
        // The flip leaves x alone, so the segment can still be found by its two elements and its
        // start at x = 10.
        if (p.elementCount() == 2 && qFuzzyCompare(p.elementAt(0).x, 10.0)) {
            ++segments;
            EXPECT_NEAR(p.elementAt(0).y - p.elementAt(1).y, 2, 1e-9);
        }
    }
    // Without this count the check inside the loop could pass by never running.
    EXPECT_EQ(segments, 1);
}

TEST(DxfImportShapes, aRefusedFileMakesNoShapeAndNoLayer)
{
    WkProject project;
    WkDxfHelper helper;
    // The refusal has to come before the project is touched: a new project has no layers, and it
    // must still have none afterwards.
    EXPECT_EQ(helper.load(importFixture("dxf_units_17.dxf"), &project), WkDxfHelper::Refused);
    EXPECT_TRUE(helper.getShapes().isEmpty());
    EXPECT_TRUE(project.layerList().isEmpty());
    EXPECT_EQ(helper.load(QStringLiteral("/nonexistent.dxf"), &project), WkDxfHelper::CannotOpen);
}

// Takes a drawing through import, export and a second import into a fresh project, then compares
// the number of shapes, the bounds and the number of layers.
TEST(DxfExport, aProjectExportsAndImportsBackToTheSameOutlines)
{
    WkProject project;
    WkDxfHelper reader;
    ASSERT_EQ(reader.load(importFixture("dxf_joins.dxf"), &project), WkDxfHelper::Read);
    Shapes original{reader.getShapes()};
    for (VgShape* s : original.list)
        project.addShape(s);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.dxf"));
    ASSERT_TRUE(WkDxfHelper::save(path, &project));

    WkProject again;
    WkDxfHelper back;
    ASSERT_EQ(back.load(path, &again), WkDxfHelper::Read) << back.errorString().toStdString();
    Shapes copies{back.getShapes()};
    ASSERT_EQ(copies.list.size(), original.list.size());
    QPainterPath before, after;
    for (VgShape* s : original.list)
        before.addPath(s->getPath());
    for (VgShape* s : copies.list)
        after.addPath(s->getPath());
    EXPECT_EQ(after.controlPointRect(), before.controlPointRect());
    EXPECT_EQ(again.layerList().size(), project.layerList().size());
    for (const QPolygonF& poly : before.toSubpathPolygons())
        for (const QPointF& p : poly)
            EXPECT_TRUE(after.controlPointRect().contains(p));
    // The shapes belong to original, which deletes them before project is destroyed. They are
    // taken out first so that the project does not keep pointers to deleted shapes.
    while (!project.getShapes().isEmpty())
        project.delShape(project.getShapes().first());

    EXPECT_FALSE(WkDxfHelper::save(QStringLiteral("/nonexistent/folder/export.dxf"), &project));
}

TEST(SvgImportShapes, outlinesGoToColourLayersAndBitmapsToOneImageLayer)
{
    WkProject project;
    addLayer(project, QColor(0, 0, 255), VgLayer::Line);
    VgLayer* redImage = addLayer(project, QColor(255, 0, 0), VgLayer::Image);
    QTemporaryDir dir;
    const QByteArray image = "<image x=\"0\" y=\"0\" width=\"10\" height=\"5\" xlink:href=\"" + pngDataUri() + "\"/>";
    const QString path = writeFile(dir, QStringLiteral("a.svg"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100mm\" "
        "height=\"100mm\" viewBox=\"0 0 100 100\">"
        "<path d=\"M0 0 L10 10\" stroke=\"#ff0000\" fill=\"none\"/>"
        "<rect x=\"20\" y=\"20\" width=\"5\" height=\"5\" stroke=\"#ff0000\" fill=\"none\"/>"
        "<rect x=\"40\" y=\"20\" width=\"5\" height=\"5\" fill=\"#0000ff\"/>"
        + image + image + image + "</svg>");
    WkSvgHelper helper;
    ASSERT_TRUE(helper.loadIntoProject(path, &project));
    Shapes shapes{helper.getShapes()};
    ASSERT_EQ(shapes.list.size(), 6);
    QList<VgShape*> custom, images;
    for (VgShape* s : shapes.list)
        (s->getType() == QStringLiteral("Image") ? images : custom).append(s);
    ASSERT_EQ(custom.size(), 3);
    ASSERT_EQ(images.size(), 3);
    // A new red layer, not the red Image layer; the second red outline joins it.
    VgLayer* red = custom[0]->getLayer();
    EXPECT_NE(red, redImage);
    EXPECT_EQ(red->getColor(), QStringLiteral("#FF0000"));
    EXPECT_EQ(custom[1]->getLayer(), red);
    // This rectangle has a fill and no stroke: the fill colour chooses the layer, and the blue
    // Line layer already there is used again.
    EXPECT_EQ(custom[2]->getLayer(), project.layerList().first());
    EXPECT_EQ(custom[1]->getPath().boundingRect(), QRectF(20, 20, 5, 5));
    VgLayer* imageLayer = images[0]->getLayer();
    ASSERT_NE(imageLayer, nullptr);
    EXPECT_EQ(imageLayer->getMode(), VgLayer::Image);
    EXPECT_EQ(images[1]->getLayer(), imageLayer);
    EXPECT_EQ(images[2]->getLayer(), imageLayer);
    EXPECT_EQ(images[0]->getRect2(), QRectF(0, 0, 10, 5));
    // Two layers existed before; the import adds the red one and a single one for the bitmaps. The
    // red Image layer is not used for them.
    EXPECT_EQ(project.layerList().size(), 4);

    // Without a project nothing gets a layer; shapes add up until cleared.
    WkSvgHelper bare;
    ASSERT_TRUE(bare.load(path));
    ASSERT_TRUE(bare.load(path));
    Shapes twice{bare.getShapes()};
    // Six shapes from each of the two loads.
    EXPECT_EQ(twice.list.size(), 12);
    for (VgShape* s : twice.list)
        EXPECT_EQ(s->getLayer(), nullptr);
    // Clearing empties the helper's list only; twice still holds the shapes and deletes them.
    bare.clearItems();
    EXPECT_TRUE(bare.getShapes().isEmpty());
    EXPECT_EQ(project.layerList().size(), 4);
}

TEST(SvgImportShapes, aDrawingOfManyColoursMakesBoundedLayersQuickly)
{
    // Like a real logo: 3,683 small curved shapes in 1,978 shades, half of red, half of blue.
    constexpr int kShapes = 3683, kShades = 1978;
    // Each half has 989 shades, numbered by k, and k / 50 with k % 50 makes them all different.
    // For example k = 123 gives (232, 2, 23) in the red half. The strong channel stays at 206 or
    // more and the opposite one at 49 or less.
    auto shadeOf = [](int i) {
        const int shade = i % kShades, k = shade % (kShades / 2);
        return shade < kShades / 2 ? QColor(255 - k % 50, k / 50, k % 50) : QColor(k % 50, k / 50, 255 - k % 50);
    };
    QByteArray body;
    for (int i = 0; i < kShapes; ++i) {
        // The shapes stand in a grid 61 wide. The last, i = 3682, is at (22, 60), so all of them
        // fit the 62 by 62 view box.
        const QByteArray x = QByteArray::number(i % 61), y = QByteArray::number(i / 61);
        body += "<path fill=\"" + shadeOf(i).name().toLatin1() + "\" d=\"M" + x + " " + y + " c0.3 -0.2 0.6 0.2 0.8 0 l0 0.8 z\"/>";
    }
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("logo.svg"),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"62mm\" height=\"62mm\" viewBox=\"0 0 62 62\">" + body + "</svg>");
    // Remembers whether TMPDIR was set at all, because an unset variable and an empty one are
    // restored differently.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    {
        WkProject project;
        const int layersBefore = project.layerList().size();
        WkSvgHelper helper;
        timespec start{}, end{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        ASSERT_TRUE(helper.loadIntoProject(path, &project));
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        Shapes shapes{helper.getShapes()};
        // The nanosecond part may be negative and the sum is still right: from 1.9 s to 2.1 s is 1
        // - 0.8 = 0.2.
        const double seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
        std::cout << "import of " << kShapes << " shapes in " << kShades << " shades: " << seconds << " s CPU\n";
        EXPECT_LT(seconds, 0.5);
        EXPECT_LE(project.layerList().size() - layersBefore, ImportPalette::kMaxColours);
        // There are more shapes than shades, so every shade occurs, and those beyond the bound
        // count as merged.
        EXPECT_EQ(helper.mergedColours(), kShades - ImportPalette::kMaxColours);
        // Shades of red go to layers of red, shades of blue to layers of blue.
        ASSERT_EQ(shapes.list.size(), kShapes);
        for (int i = 0; i < kShapes; ++i) {
            const QColor layer(shapes.list[i]->getLayer()->getColor());
            const bool red = shadeOf(i).red() > 128;
            EXPECT_EQ(layer.red() > 128, red) << i << " " << layer.name().toStdString();
            EXPECT_EQ(layer.blue() > 128, !red) << i << " " << layer.name().toStdString();
        }
    }
    if (hadTmp)
        qputenv("TMPDIR", oldTmp);
    else
        qunsetenv("TMPDIR");
    QDirIterator everything(tmp.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    // The message is built only on failure, so next() is called only when there is an entry.
    EXPECT_FALSE(everything.hasNext()) << "a file in the temporary folder: " << everything.next().toStdString();
}

TEST(SvgImportShapes, textRunsKeepTheirSizeUnderTheRenderTransform)
{
    WkSvgRecord run;
    run.kind = WkSvgRecord::Text;
    run.text = QStringLiteral("Hi");
    run.font = QFont(QStringLiteral("DejaVu Sans"));
    run.font.setPixelSize(40);
    run.transform = QTransform::fromScale(0.25, 0.25);
    // The position is already in final coordinates. Scaled like the font it would end at (1.25,
    // 5), and the anchor check below would fail.
    run.position = QPointF(5, 20);
    WkSvgShapeMaker maker(nullptr, ImportPalette({}));
    std::unique_ptr<VgShape> shape(maker.make(run));
    auto* text = qobject_cast<VgText*>(shape.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), QStringLiteral("Hi"));
    // 40 pixels x 0.25.
    EXPECT_EQ(text->getFont().pixelSize(), 10);
    EXPECT_EQ(text->getAnchor(), QPointF(5, 20));
    EXPECT_EQ(text->getRect2().topLeft(), QPointF(5, 20));
    const QRectF outline = text->getPath().boundingRect();
    EXPECT_GT(outline.height(), 5);
    EXPECT_LT(outline.height(), 10);
    // Neither letter of "Hi" goes below the baseline, so the bottom of the outline shows that the
    // anchor's y is the baseline.
    EXPECT_NEAR(outline.bottom(), 20, 1);

    // A font size far beyond any design stays a bounded whole number.
    run.text = QStringLiteral("x");
    // 40 x 1e9 is 4e10, more than an int can hold, so the size has to be limited before it becomes
    // a whole number.
    run.transform = QTransform::fromScale(1e9, 1e9);
    std::unique_ptr<VgShape> huge(maker.make(run));
    EXPECT_EQ(qobject_cast<VgText*>(huge.get())->getFont().pixelSize(), 10000);
}

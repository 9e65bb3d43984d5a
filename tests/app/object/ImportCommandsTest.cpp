/*
 * Follows drawings, pictures and project files from the import commands into the design. For
 * pictures and DXF files import() returns before they are read, so their shapes and undo steps
 * appear while the event loop runs, and an unreadable file shows up as a toast. The tests
 * therefore call settle() before they look at the design; an SVG is already there when import()
 * returns. Oversize pictures wait one stage longer, until resizeImg() brings the answer. A
 * finished import adds one undo step with one shape or one group.
 */
#include "AppObjectFixture.h"

#include "device/DeviceCtl.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "tests/hostile/PictureBomb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>

// Imports on a 400 x 400 mm work area (the canvas follows it).
class ImportCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        // The area belongs to the application's device control and not to this fixture, so it is
        // saved here and put back in TearDown.
        areaBefore = app()->deviceCtl()->size();
        app()->deviceCtl()->setSize(QSizeF(400, 400));
    }

    void TearDown() override
    {
        // The order matters: a picture still being decoded could turn out oversize and be held, so
        // the imports finish first. Then the answer releases whatever is waiting, and only after
        // that does the old area return.
        settle();
        app()->resizeImg(false);
        app()->deviceCtl()->setSize(areaBefore);
        AppObjectFixture::TearDown();
    }

    // Pictures and DXF files are read on the pool: their shapes come once none is left.
    static void settle()
    {
        // -1 is the resting value of both progress numbers; 0 already means that an import is
        // under way.
        EXPECT_TRUE(waitFor([] { return app()->pictureImportProgress() == -1 && app()->dxfImportProgress() == -1; }));
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        // The destructor flushes and closes the file on return, so the importer finds it complete.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString writePicture(const QString& name, const QSize& size = QSize(20, 10))
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // 96 dots per inch.
        picture.setDotsPerMeterX(3780);
        // At this density the default 20 x 10 pixels measure about 5.3 x 2.6 mm, far below the
        // work area.
        picture.setDotsPerMeterY(3780);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // One path of three closed squares, in millimetres.
    QString writeThreeSquaresSvg()
    {
        return writeFile("three.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' "
                                      "viewBox='0 0 100 100'><path fill='none' stroke='#000000' "
                                      "d='M0 0 H10 V10 H0 Z M20 0 H30 V10 H20 Z M40 0 H50 V10 H40 Z'/></svg>");
    }

    static QRectF bounds(const QList<VgShape*>& shapes)
    {
        // united() ignores a null rectangle, so the first shape sets the bounds; an empty list
        // gives a null rectangle.
        QRectF r;
        for (VgShape* shape : shapes)
            r = r.united(shape->getPath().boundingRect());
        return r;
    }

    static Custom* square(const QRectF& r)
    {
        QPainterPath path;
        path.addRect(r);
        // Not added to the project, unlike the shapes of the fixture's addSquare: the caller owns
        // it.
        auto* shape = new Custom;
        shape->setPath(path);
        return shape;
    }

    QSizeF areaBefore;
    QTemporaryDir folder;
};

TEST_F(ImportCommandsTest, EverySupportedSuffixInAnyCaseAddsOneUndoStep)
{
    const QStringList files{writeThreeSquaresSvg(), QString(SCORVANE_TEST_DATA_DIR "/import/dxf_polylines.dxf"),
                            writePicture("a.png"), writePicture("X.PNG"), writePicture("b.jpg"),
                            writePicture("c.jpeg"), writePicture("d.bmp")};
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const int steps = app()->undoStack()->count();
        const int shapes = project()->getShapes().size();
        QSignalSpy toasts(app(), &VgApplication::showToastMessage);
        // True means that the file was taken on, not that it has been read; hence the shapes are
        // counted after settle().
        EXPECT_TRUE(app()->import(path, false, 0));
        settle();
        EXPECT_EQ(app()->undoStack()->count(), steps + 1);
        EXPECT_EQ(project()->getShapes().size(), shapes + 1) << "one shape or one group";
        EXPECT_TRUE(toasts.isEmpty());
    }
}

TEST_F(ImportCommandsTest, ProjectsOpenAndUnknownSuffixesAreRefused)
{
    QSignalSpy opened(app(), &VgApplication::pathChanged);
    // A project file is opened, not added to the design: pathChanged carries its path. The suffix
    // is in capitals here too.
    const QString saved = writeFile("B.VNX", "{}");
    EXPECT_TRUE(app()->import(saved, false, 0));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().toString(), saved);

    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    // An unknown suffix is refused on the spot, with false and a toast that names the file.
    EXPECT_FALSE(app()->import(writeFile("notes.txt", "hello"), false, 0));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first().first().toString().contains("notes.txt"));
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(app()->undoStack()->count(), 0);
}

TEST_F(ImportCommandsTest, FilesHandedOverAsPathsOrUrlsImport)
{
    const QString picture = writePicture("a.png");
    EXPECT_TRUE(app()->importUrl(picture));
    EXPECT_TRUE(app()->importUrl(QUrl::fromLocalFile(picture).toString()));
    settle();
    EXPECT_EQ(project()->getShapes().size(), 2);
}

TEST_F(ImportCommandsTest, UnreadableFilesOnlyToast)
{
    // Broken content behind a known suffix: import() still returns true, and the failure follows
    // as a single toast.
    for (const QString& path : {writeFile("broken.svg", "<svg><path d='M0 0 L"), writeFile("broken.png", "not a png"),
                                writeFile("broken.dxf", "0\nSECTION\n")}) {
        SCOPED_TRACE(path.toStdString());
        const int layers = project()->layerList().size();
        QSignalSpy toasts(app(), &VgApplication::showToastMessage);
        EXPECT_TRUE(app()->import(path, false, 0));
        settle();
        ASSERT_EQ(toasts.size(), 1);
        EXPECT_EQ(toasts.first().at(0).toString(), QFileInfo(path).fileName() + " cannot be read");
        EXPECT_EQ(toasts.first().at(1).toInt(), 5000);
        EXPECT_TRUE(project()->getShapes().isEmpty());
        // A picture import can add a layer; a failed one must not leave an empty layer behind.
        EXPECT_EQ(project()->layerList().size(), layers);
        EXPECT_EQ(app()->undoStack()->count(), 0);
    }
}

TEST_F(ImportCommandsTest, AMissingFileIsNamedNotFound)
{
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    // A missing file is noticed before any reading starts, so the result is false at once and no
    // settle() is needed.
    EXPECT_FALSE(app()->import(QDir::temp().filePath("no-such-folder-here/parts.dxf"), false, 0));
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().at(0).toString(), "parts.dxf was not found");
    EXPECT_TRUE(project()->getShapes().isEmpty());
}

TEST_F(ImportCommandsTest, SubPathsBecomeOneGroupInOneUndoStep)
{
    // The three squares are a single SVG path; each closed part becomes a shape of its own inside
    // the group.
    ASSERT_TRUE(app()->import(writeThreeSquaresSvg(), true, 0));
    ASSERT_EQ(project()->getShapes().size(), 1);
    auto* group = qobject_cast<VgGroup*>(project()->getShapes().first());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(app()->lastImportGroup(), group);
    ASSERT_EQ(group->originShapes().size(), 3);
    for (VgShape* member : group->originShapes())
        EXPECT_TRUE(qobject_cast<Custom*>(member));
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{group});
    // In the file the squares span x from 0 to 50 mm; the import moves them together to the middle
    // of the area.
    const QPointF middle = canvas->getBackgroundRect().center();
    EXPECT_NEAR(bounds(group->originShapes()).center().x(), middle.x(), 0.01) << "centred on the work area";

    app()->undoStack()->undo();
    EXPECT_TRUE(project()->getShapes().isEmpty());
    app()->undoStack()->redo();
    EXPECT_EQ(project()->getShapes(), QList<VgShape*>{group});

    // A picture makes no group, and the group of the earlier import must not linger as the last
    // one.
    ASSERT_TRUE(app()->import(writePicture("a.png"), true, 0));
    settle();
    EXPECT_EQ(app()->lastImportGroup(), nullptr);
}

TEST_F(ImportCommandsTest, PicturesGoToOneImageLayerThatUndoTakesAway)
{
    VgLayer* line = addLayer(VgLayer::Line);
    project()->setCurrLayer(line);
    // Counted while a Line layer is current. A picture does not go there, so the import adds an
    // Image layer and makes it current.
    const int layers = project()->layerList().size();

    ASSERT_TRUE(app()->import(writePicture("a.png"), true, 0));
    settle();
    ASSERT_EQ(project()->layerList().size(), layers + 1);
    VgLayer* imageLayer = project()->layerList().last();
    EXPECT_EQ(imageLayer->getMode(), VgLayer::Image);
    EXPECT_EQ(project()->getCurrLayer(), imageLayer);
    auto* first = qobject_cast<VgImage*>(project()->getShapes().last());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLayer(), imageLayer);
    // The resolution follows the new layer's fill interval, not the 96 dots per inch stored in the
    // file.
    EXPECT_DOUBLE_EQ(first->getDpiZoom(), 25.4 / imageLayer->getFillInterval());

    // An Image layer is current now, so the second picture joins it instead of adding another.
    ASSERT_TRUE(app()->import(writePicture("b.png"), true, 0));
    settle();
    EXPECT_EQ(project()->layerList().size(), layers + 1);
    EXPECT_EQ(project()->getShapes().last()->getLayer(), imageLayer);

    // The first undo takes only the second picture, since the layer still serves the first; the
    // next takes that picture and the layer together. Redo brings back the same layer object, not
    // a copy.
    app()->undoStack()->undo();
    app()->undoStack()->undo();
    EXPECT_EQ(project()->layerList().size(), layers) << "the layer goes with the first picture";
    EXPECT_TRUE(project()->getShapes().isEmpty());
    app()->undoStack()->redo();
    EXPECT_EQ(project()->layerList().last(), imageLayer);
    EXPECT_EQ(project()->getShapes().last()->getLayer(), imageLayer);
}

// The picture editing dialogs hand back a picture and the box it goes to.
TEST_F(ImportCommandsTest, APictureAtABoxIsOneUndoStepWithItsLayer)
{
    project()->setCurrLayer(addLayer(VgLayer::Line));
    const int layers = project()->layerList().size();
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);

    for (const QRectF& empty : {QRectF(10, 10, 0, 5), QRectF(10, 10, 5, -1)})
        EXPECT_FALSE(app()->importPictureAt(picture, empty));
    EXPECT_FALSE(app()->importPictureAt(QImage(), QRectF(0, 0, 10, 10)));
    EXPECT_EQ(app()->undoStack()->count(), 0);

    // The box alone sets the place and the size: 40 x 20 pixels become 16 x 8 mm at (30, 40). That
    // the picture is wholly transparent does not matter.
    ASSERT_TRUE(app()->importPictureAt(picture, QRectF(30, 40, 16, 8)));
    auto* added = qobject_cast<VgImage*>(project()->getShapes().last());
    ASSERT_NE(added, nullptr);
    const QRectF box = added->boundingRect();
    EXPECT_NEAR(box.x(), 30, 1e-6);
    EXPECT_NEAR(box.y(), 40, 1e-6);
    EXPECT_NEAR(box.width(), 16, 1e-6);
    EXPECT_NEAR(box.height(), 8, 1e-6);
    EXPECT_EQ(project()->getSelectedShapes(), QList<VgShape*>{added});
    EXPECT_EQ(project()->layerList().size(), layers + 1);
    EXPECT_EQ(app()->undoStack()->count(), 1);

    app()->undoStack()->undo();
    EXPECT_TRUE(project()->getShapes().isEmpty());
    EXPECT_EQ(project()->layerList().size(), layers);
}

TEST_F(ImportCommandsTest, PictureSizeAgainstTheWorkArea)
{
    // The ratio is the larger of width and height over the area's 400 mm: 800 x 100 gives 2, and
    // 200 x 600 gives 1.5 by its height. A shape smaller in both directions gives -1, but one of
    // exactly 400 gives 1.
    const struct
    {
        QSizeF size;
        double ratio;
    } cases[] = {{{300, 100}, -1}, {{400, 100}, 1}, {{800, 100}, 2}, {{200, 600}, 1.5}};
    for (const auto& c : cases) {
        std::unique_ptr<Custom> shape(square(QRectF(QPointF(5, 5), c.size)));
        EXPECT_DOUBLE_EQ(app()->checkPictureSize({shape.get()}), c.ratio) << c.size.width() << "x" << c.size.height();
    }
}

TEST_F(ImportCommandsTest, OversizeBatchesWaitForTheAnswer)
{
    for (bool scaled : {true, false}) {
        SCOPED_TRACE(scaled);
        // Empties the undo stack as well as the design; the counts of the second round rely on
        // both.
        app()->clearProject();
        // 800 x 40 mm at 96 dots per inch.
        const QString wide = writePicture("wide.png", QSize(3024, 151));
        const QString second = writePicture("second.png", QSize(3024, 151));
        ASSERT_TRUE(app()->import(wide, false, 0));
        ASSERT_TRUE(app()->import(second, false, 0));
        // Decoding ends here, but pictures 800 mm wide do not fit the 400 mm area and stay outside
        // the design.
        settle();
        EXPECT_TRUE(project()->getShapes().isEmpty()) << "held until the answer";
        EXPECT_EQ(app()->undoStack()->count(), 0);

        // One answer serves both batches: true scales each down by its ratio of 2 to 400 mm, false
        // keeps the 800 mm. Each batch is still an undo step of its own, so a single undo leaves
        // one picture.
        app()->resizeImg(scaled);
        ASSERT_EQ(project()->getShapes().size(), 2) << "the second batch queued behind the first";
        EXPECT_EQ(app()->undoStack()->count(), 2);
        const QPointF middle = canvas->getBackgroundRect().center();
        for (VgShape* shape : project()->getShapes()) {
            const QRectF r = shape->getPath().boundingRect();
            EXPECT_NEAR(r.width(), scaled ? 400 : 800, 0.5);
            EXPECT_NEAR(r.center().x(), middle.x(), 0.01);
            EXPECT_NEAR(r.center().y(), middle.y(), 0.01);
        }
        app()->undoStack()->undo();
        EXPECT_EQ(project()->getShapes().size(), 1);
    }
}

TEST_F(ImportCommandsTest, ModeOneTurnsTheLayersOfColouredStrokesIntoCuts)
{
    const QString path = writeFile("colours.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='100mm' "
                                                  "viewBox='0 0 100 100'>"
                                                  "<rect x='10' y='10' width='20' height='20' fill='none' stroke='#ff0000'/>"
                                                  "<rect x='40' y='10' width='20' height='20' fill='none' stroke='#000000'/>"
                                                  "</svg>");
    ASSERT_TRUE(app()->import(path, true, 1));
    QStringList seen;
    // The two rectangles arrive as one group; getAllShape yields the shapes inside it, whose
    // layers are to be checked.
    for (VgShape* shape : VgApplication::getAllShape(project()->getShapes(), false)) {
        const QColor colour(shape->getLayer()->getColor());
        seen << colour.name();
        // Checks both directions at once: a coloured stroke must give a Cut layer, and black must
        // not.
        EXPECT_EQ(shape->getLayer()->getMode() == VgLayer::Cut, colour != QColor(Qt::black)) << colour.name().toStdString();
    }
    EXPECT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen.contains("#ff0000"));
}

TEST_F(ImportCommandsTest, UrlsImportAndTheCanvasSelectsAgain)
{
    canvas->setState("Line");
    // The picture is named first but lands last, because the SVG is added at once while the
    // picture is still being decoded.
    app()->importUrls({QUrl::fromLocalFile(writePicture("a.png")), QUrl::fromLocalFile(writeThreeSquaresSvg())});
    EXPECT_EQ(canvas->state(), "Select");
    settle();
    EXPECT_EQ(app()->undoStack()->count(), 2);
    ASSERT_EQ(project()->getShapes().size(), 2);
    EXPECT_EQ(project()->getShapes().last()->getType(), "Image") << "the picture once it is decoded";
}

// A picture is decoded on the pool while the window's events run, its progress shown; one whose
// header claims more pixels than an engraver burns is refused with the reason.
TEST_F(ImportCommandsTest, PicturesDecodeInTheBackgroundWithProgressAndOversizeOnesAreRefused)
{
    QList<int> seen;
    QObject::connect(app(), &VgApplication::pictureImportProgressChanged, app(),
                     [&seen] { seen.append(app()->pictureImportProgress()); });
    ASSERT_TRUE(app()->import(writePicture("photo.png", QSize(600, 400)), true, 0));
    EXPECT_TRUE(project()->getShapes().isEmpty()) << "not decoded on the GUI thread";
    EXPECT_EQ(app()->pictureImportProgress(), 0);
    settle();
    ASSERT_EQ(project()->getShapes().size(), 1);
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen.last(), -1);
    EXPECT_EQ(seen.at(seen.size() - 2), 100);
    // The values climb to 100 and then drop to -1, so the check for rising order stops before the
    // last one.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end() - 1));

    // The header claims 23000 x 23000, or 529 million pixels. The refusal has to name that size
    // and leave the design and the undo stack as they were.
    const QString bomb = writeFile("bomb.jpg", hostile::jpegClaiming(23000));
    const int steps = app()->undoStack()->count();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    ASSERT_TRUE(app()->import(bomb, true, 0));
    settle();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first().first().toString().contains("23000 × 23000")) << toasts.first().first().toString().toStdString();
    EXPECT_EQ(project()->getShapes().size(), 1);
    EXPECT_EQ(app()->undoStack()->count(), steps);
}

// One closed polyline of many vertices zigzagging over 100 x 100 mm.
static QByteArray longPolylineDxf(int vertices)
{
    // DXF text is a sequence of code lines, each followed by its value. Here 90 gives the number
    // of vertices, 70 with the value 1 closes the polyline, and 10 and 20 introduce x and y.
    QByteArray out = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n" + QByteArray::number(vertices) + "\n70\n1\n";
    out.reserve(vertices * 24);
    for (int i = 0; i < vertices; ++i) {
        // x runs evenly from 0 towards 100 while y jumps between 0 and 100: four vertices would
        // give (0, 0), (25, 100), (50, 0) and (75, 100).
        out += "10\n" + QByteArray::number(i * 100.0 / vertices, 'f', 4) + "\n20\n";
        out += (i % 2 ? "100\n" : "0\n");
    }
    return out + "0\nENDSEC\n0\nEOF\n";
}

// A large drawing is read on the pool while the window's events run, its progress rising; one given
// up at once leaves the design as it was.
TEST_F(ImportCommandsTest, ADxfImportsInTheBackgroundWithProgressAndCanBeGivenUp)
{
    const QString drawing = writeFile("long.dxf", longPolylineDxf(600000));
    QList<int> seen;
    QObject::connect(app(), &VgApplication::dxfImportProgressChanged, app(),
                     [&seen] { seen.append(app()->dxfImportProgress()); });
    int ticks = 0;
    QTimer timer;
    // The timer fires only while events are handled, so a rising count shows that the GUI thread
    // was not blocked by the reading.
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    ASSERT_TRUE(app()->import(drawing, true, 0));
    EXPECT_TRUE(project()->getShapes().isEmpty()) << "not read on the GUI thread";
    EXPECT_EQ(app()->dxfImportProgress(), 0);
    // Taken after import() has returned, so the comparison below counts only ticks from the wait.
    const int ticksAtStart = ticks;
    EXPECT_TRUE(waitFor([] { return !project()->getShapes().isEmpty(); }));
    EXPECT_GT(ticks, ticksAtStart) << "the event loop turned during the import";
    settle();
    EXPECT_EQ(project()->getShapes().size(), 1);
    EXPECT_EQ(app()->undoStack()->count(), 1);
    ASSERT_GE(seen.size(), 3);
    EXPECT_EQ(seen.last(), -1);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int p) { return p > 0 && p < 100; })) << "progress between";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end() - 1));

    const int layers = project()->layerList().size();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    ASSERT_TRUE(app()->import(drawing, true, 0));
    // Given up before the event loop has turned, so none of the drawing is in the design yet.
    // Giving up is not a failure: the progress returns to -1 without a toast, and no layer or undo
    // step remains.
    app()->cancelDxfImports();
    settle();
    EXPECT_EQ(project()->getShapes().size(), 1);
    EXPECT_EQ(app()->undoStack()->count(), 1);
    EXPECT_EQ(project()->layerList().size(), layers);
    EXPECT_TRUE(toasts.isEmpty());
}

/*
 * Runs the PNG, SVG and DXF exports and judges them by the files they write, read back with
 * QImage, the application's own readers and ezdxf. A started export reports through the
 * designExported signal, whereas a refused argument sends no signal at all. That is why exported()
 * waits for an answer, while the refusal test calls the commands directly and checks that none
 * came.
 */
#include "AppObjectFixture.h"

#include "document/VgImage.h"
#include "document/WkProject.h"
#include "import/WkDxfHelper.h"
#include "import/WkSvgHelper.h"
#include "tests/import/EzdxfReport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

class ExportCommandsTest : public AppObjectFixture
{
protected:
    void SetUp() override
    {
        AppObjectFixture::SetUp();
        layer = addLayer(VgLayer::Line);
        ASSERT_TRUE(folder.isValid());
    }

    QString url(const QString& name) const { return QUrl::fromLocalFile(folder.filePath(name)).toString(); }

    // Runs one export and waits for its answer: whether the file was written.
    static bool exported(const std::function<void()>& start)
    {
        // The spy is connected before the export starts, so an answer sent at once is not missed.
        // A timeout gives false, just as a failed write does.
        QSignalSpy answers(app(), &VgApplication::designExported);
        start();
        if (!waitFor([&answers] { return !answers.isEmpty(); }))
            return false;
        return answers.first().at(1).toBool();
    }

    // A picture of one colour, one pixel a millimetre, at x, y on an Image layer.
    VgImage* addPicture(VgLayer* pictures, const QColor& colour, const QPointF& at)
    {
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(colour);
        picture.setDotsPerMeterX(1000);
        picture.setDotsPerMeterY(1000);
        auto* image = new VgImage;
        image->setType("Image");
        image->loadImage(picture);
        image->setLayer(pictures);
        image->updateProcessedImage();
        image->updateShowImage();
        image->transformTo(QTransform::fromTranslate(at.x(), at.y()));
        project()->addShape(image);
        return image;
    }

    QTemporaryDir folder;
    VgLayer* layer = nullptr;
};

TEST_F(ExportCommandsTest, PngHasOnePixelAMillimetreAndPaintsPicturesOnce)
{
    // Sides of 100.6 and 50.2 mm need 101 and 51 pixels; rounding to the nearest number would cut
    // the height to 50.
    addSquare(layer, QRectF(0.2, 0.3, 100.6, 50.2));
    EXPECT_TRUE(exported([this] { app()->saveImage(url("design.PNG")); }));
    const QImage design(folder.filePath("design.PNG"));
    EXPECT_EQ(design.size(), QSize(101, 51));

    app()->clearProject();
    layer = addLayer(VgLayer::Line);
    VgLayer* pictures = addLayer(VgLayer::Image);
    // A picture on a layer without output is painted half transparent. A second pass would leave
    // only a quarter clear, an alpha near 191 instead of 127.
    pictures->setOutput(false);
    addPicture(pictures, Qt::red, QPointF(0, 0));
    addSquare(layer, QRectF(30, 0, 10, 10));
    EXPECT_TRUE(exported([this] { app()->saveImage(url("half.png")); }));
    const QImage half(folder.filePath("half.png"));
    // Half transparent once; every further pass would make it more opaque.
    EXPECT_NEAR(qAlpha(half.pixel(5, 5)), 127, 1);
    EXPECT_EQ(qAlpha(half.pixel(20, 5)), 0) << "nothing between picture and outline";
}

TEST_F(ExportCommandsTest, WrongNamesAndUnwritablePlacesLeaveFilesAlone)
{
    addSquare(layer, QRectF(0, 0, 10, 10));
    QSignalSpy answers(app(), &VgApplication::designExported);
    // Three refusals: a wrong suffix twice, then a plain path where the other calls pass a URL.
    app()->saveImage(url("design.jpg"));
    app()->saveSvg(url("design.png"));
    app()->saveDxf(folder.filePath("plain.dxf"));
    // Lets a queued signal arrive before the spy is expected to be empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // A good file stays when the new one cannot take its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.svg"));
    EXPECT_FALSE(exported([this] { app()->saveSvg(url("taken.svg")); }));
    EXPECT_TRUE(QFileInfo(folder.filePath("taken.svg")).isDir());
    EXPECT_TRUE(exported([this] { app()->saveSvg(url("deep/er/design.svg")); })) << "folders are made";
}

TEST_F(ExportCommandsTest, SvgReadsBackWithItsRoundedCorners)
{
    Custom* rounded = addSquare(layer, QRectF(10, 10, 40, 20));
    rounded->setType("Rectangle");
    // Only two opposite corners are rounded, so rounding all four or mixing them up would show
    // below.
    rounded->setLeftupRadius(5);
    rounded->setRightdownRadius(5);
    rounded->transformTo(QTransform::fromTranslate(5, 5));
    VgLayer* hidden = addLayer(VgLayer::Line);
    hidden->setShow(false);
    addSquare(hidden, QRectF(70, 10, 10, 10));
    ASSERT_TRUE(exported([this] { app()->saveSvg(url("design.svg")); }));

    const QString text = [this] {
        QFile file(folder.filePath("design.svg"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }();
    // The moved rectangle spans x 15 to 55 and y 15 to 35, the hidden square x 70 to 80 and y 10
    // to 20. Together they cover 65 by 25 from (15, 10), with no margin added.
    EXPECT_TRUE(text.contains("viewBox=\"15 10 65 25\"")) << text.toStdString();

    WkProject readBack;
    WkSvgHelper reader;
    ASSERT_TRUE(reader.loadIntoProject(folder.filePath("design.svg"), &readBack));
    const QList<VgShape*> shapes = reader.getShapes();
    ASSERT_EQ(shapes.size(), 2) << "a hidden layer's shape is written too";
    const QRectF box = shapes.first()->getPath().boundingRect();
    EXPECT_NEAR(box.width(), 40, 0.1);
    EXPECT_NEAR(box.height(), 20, 0.1);
    // The rounded corner leaves the box's corner empty.
    EXPECT_FALSE(shapes.first()->getPath().contains(box.topLeft() + QPointF(0.5, 0.5)));
    // Half a millimetre in from a corner of radius 5 is about 6.4 mm from the arc's centre and so
    // outside the shape; the top right corner is square and contains its point.
    EXPECT_TRUE(shapes.first()->getPath().contains(box.topRight() + QPointF(-0.5, 0.5)));
    qDeleteAll(shapes);
}

TEST_F(ExportCommandsTest, DxfReadsBackThroughBothReaders)
{
    addSquare(layer, QRectF(10, 10, 40, 20));
    addSquare(layer, QRectF(60, 10, 10, 10));
    ASSERT_TRUE(exported([this] { app()->saveDxf(url("design.dxf")); }));
    // ezdxf shares no code with the application, so a mistake made alike by its own writer and
    // reader would still show.
    const QJsonObject report = ezdxfReport(folder.filePath("design.dxf"));
    EXPECT_EQ(report.value("outlines").toArray().size(), 2);

    WkProject readBack;
    WkDxfHelper reader;
    ASSERT_EQ(reader.load(folder.filePath("design.dxf"), &readBack), WkDxfHelper::Read);
    const QList<VgShape*> shapes = reader.getShapes();
    ASSERT_EQ(shapes.size(), 2);
    // The shapes come back in the order they were added: the first is the one 40 mm wide.
    EXPECT_NEAR(shapes.first()->getPath().boundingRect().width(), 40, 1e-6);
    qDeleteAll(shapes);
}

#include "GcodeDesignFixture.h"

#include "app/shell/SystemConfigCtl.h"
#include "device/DeviceCtl.h"
#include "document/VgImage.h"
#include "document/VgJobItem.h"
#include "gcode/GcodeProgram.h"
#include "gcode/VgGCodeGenerator.h"
#include "gcode/VgPreviewView.h"
#include "gcode/VgThumbnailGenerator.h"

#include <QJSEngine>
#include <QMutex>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Runs the GUI thread's events until the condition holds; false when it never does.
bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30000);
}

// What a generation handed back, and where.
struct Delivery
{
    QMutex mutex;
    QStringList lines;
    QThread* thread = nullptr;
    std::atomic<int> calls{0};

    std::function<void(const GcodeProgram&)> receiver()
    {
        return [this](const GcodeProgram& received) {
            QMutexLocker lock(&mutex);
            lines = received.lines().toStringList();
            thread = QThread::currentThread();
            ++calls;
        };
    }
};

// A callback that holds its generation until the test opens the gate.
std::function<void(const GcodeProgram&)> heldUntil(QSemaphore& gate)
{
    return [&gate](const GcodeProgram&) { gate.acquire(); };
}

} // namespace

using GcodeJobTaskTest = GcodeDesignFixture;

TEST_F(GcodeJobTaskTest, BackgroundGeneratorWritesTheProgramOffTheGuiThreadBesideItsThumbnails)
{
    addRect(QRectF(100, 50, 50, 30));
    placeOrigin(1);
    Delivery delivery;
    VgGCodeGenerator generator(app()->jobService());
    ASSERT_TRUE(generator.generateGCodeAsync(project(), canvas.get(), 0, delivery.receiver()));
    ASSERT_TRUE(waitFor([&] { return !generator.isBusy(); }));
    EXPECT_FALSE(app()->isGCodeTaskBusy());

    QMutexLocker lock(&delivery.mutex);
    EXPECT_EQ(delivery.calls.load(), 1);
    EXPECT_NE(delivery.thread, QCoreApplication::instance()->thread());
    // Planned from the start point, the outline starts at its nearest corner, (100, 220) on the machine.
    const int cut = delivery.lines.indexOf("G0X100Y220");
    ASSERT_GT(cut, 0) << delivery.lines.join(" | ").toStdString();
    EXPECT_EQ(delivery.lines.mid(cut, 5), QStringList({"G0X100Y220", "G1Y250S600F1500", "G1X150", "G1Y220", "G1X100"}));
    EXPECT_EQ(delivery.lines.first(), "$H\n");
    EXPECT_GRBL(delivery.lines);
    QCoreApplication::processEvents(); // the live project gets its job list on the GUI thread
    EXPECT_EQ(project()->jobList().size(), 1);

    QByteArray small;
    QByteArray big;
    EXPECT_TRUE(VgThumbnailGenerator().generate(project(), QRectF(100, 50, 50, 30), QSize(200, 200), QSize(400, 400),
                                                small, big));
}

TEST_F(GcodeJobTaskTest, EditsDuringAGenerationLeaveTheProgramOfTheDesignAsItWasCopied)
{
    // Enough shapes that the edits meet the running task.
    QList<Custom*> shapes;
    for (int i = 0; i < 10000; ++i)
        shapes.append(addRect(QRectF(10 + (i % 100) * 3, 10 + (i / 100) * 2.5, 1, 1)));
    placeOrigin(1);
    Delivery untouched;
    ASSERT_TRUE(app()->execGenGCodeTask(untouched.receiver()));
    ASSERT_TRUE(waitFor([&] { return !app()->isGCodeTaskBusy(); }));
    ASSERT_GT(untouched.lines.size(), 50000);

    // Once the task is started, the design is the user's again: shapes move, the layer's power
    // changes, then every shape and the layer itself are deleted.
    Delivery edited;
    ASSERT_TRUE(app()->execGenGCodeTask(edited.receiver()));
    for (Custom* shape : qAsConst(shapes))
        shape->setPath(shape->getPath().translated(50, 50));
    layer->setPower(5);
    project()->clear();
    layer.reset();
    ASSERT_TRUE(waitFor([&] { return !app()->isGCodeTaskBusy(); }));
    EXPECT_EQ(edited.calls.load(), 1);
    EXPECT_TRUE(edited.lines == untouched.lines) << "the program is the copied design's";

    // The live project's job list refers to no layer that has gone.
    QCoreApplication::processEvents();
    const QList<VgJobItem> jobs = project()->jobList();
    ASSERT_EQ(jobs.size(), 10000);
    for (const VgJobItem& item : jobs)
        ASSERT_EQ(item.layer, nullptr);
}

TEST_F(GcodeJobTaskTest, OneGenerationAtATimeAcrossTheApplicationAndTheGenerators)
{
    addRect(QRectF(100, 50, 50, 30));
    placeOrigin(1);
    Delivery delivery;
    VgGCodeGenerator generator(app()->jobService());
    VgGCodeGenerator other(app()->jobService());
    VgPreviewView preview;
    preview.setJobService(app()->jobService());
    QSemaphore gate;

    ASSERT_TRUE(generator.generateGCodeAsync(project(), canvas.get(), 0, heldUntil(gate)));
    EXPECT_TRUE(generator.isBusy());
    EXPECT_TRUE(app()->isGCodeTaskBusy());
    EXPECT_FALSE(generator.generateGCodeAsync(project(), canvas.get(), 0, delivery.receiver()));
    EXPECT_FALSE(other.generateGCodeAsync(project(), canvas.get(), 0, delivery.receiver()));
    EXPECT_FALSE(app()->execGenGCodeTask(delivery.receiver()));
    EXPECT_FALSE(preview.updatePreview(QJSValue()));
    gate.release();
    ASSERT_TRUE(waitFor([&] { return !generator.isBusy() && !app()->isGCodeTaskBusy(); }));

    // The application's own task keeps the generators out the same way.
    ASSERT_TRUE(app()->execGenGCodeTask(heldUntil(gate)));
    EXPECT_FALSE(other.generateGCodeAsync(project(), canvas.get(), 0, delivery.receiver()));
    EXPECT_FALSE(other.isBusy());
    gate.release();
    ASSERT_TRUE(waitFor([&] { return !app()->isGCodeTaskBusy(); }));

    ASSERT_TRUE(other.generateGCodeAsync(project(), canvas.get(), 0, delivery.receiver()));
    ASSERT_TRUE(waitFor([&] { return !other.isBusy() && !app()->isGCodeTaskBusy(); }));
    EXPECT_EQ(delivery.calls.load(), 1) << "refused requests never call back";
    EXPECT_GRBL(delivery.lines);

    // Incomplete requests are refused without taking the mark.
    EXPECT_FALSE(other.generateGCodeAsync(nullptr, canvas.get(), 0, delivery.receiver()));
    EXPECT_FALSE(other.generateGCodeAsync(project(), nullptr, 0, delivery.receiver()));
    EXPECT_FALSE(other.generateGCodeAsync(project(), canvas.get(), 0, {}));
    EXPECT_FALSE(app()->isGCodeTaskBusy());
}

TEST_F(GcodeJobTaskTest, ScriptCallersGetTheProgramAndItsCharacterCount)
{
    addRect(QRectF(100, 50, 50, 30));
    placeOrigin(1);
    QJSEngine engine;
    const QJSValue callback = engine.evaluate(
        "var got = null; (function (program, total) { got = [program, program.lineCount, program.isEmpty, total]; })");
    ASSERT_TRUE(app()->execGenGCodeTask(callback));
    ASSERT_TRUE(waitFor([&] { return !engine.globalObject().property("got").isNull(); }));
    const QJSValue got = engine.globalObject().property("got");
    // The script hands the value on as it got it: the same buffer comes back.
    const QVariant value = got.property(0).toVariant();
    ASSERT_EQ(value.userType(), qMetaTypeId<GcodeProgram>());
    const QStringList lines = value.value<GcodeProgram>().lines().toStringList();
    EXPECT_GT(lines.size(), 10);
    EXPECT_EQ(got.property(1).toInt(), lines.size());
    EXPECT_FALSE(got.property(2).toBool());
    EXPECT_EQ(got.property(3).toInt(), lines.join(QString()).size()) << "the characters of all lines, no separators";
    EXPECT_GRBL(lines);
    EXPECT_FALSE(app()->isGCodeTaskBusy());
}

TEST_F(GcodeJobTaskTest, PreviewPlaysTheGeneratedJobWithItsTimeInSeconds)
{
    addRect(QRectF(100, 50, 50, 30));
    placeOrigin(1);
    VgPreviewView preview;
    preview.setJobService(app()->jobService());
    preview.setSize(QSizeF(600, 400));
    QJSEngine engine;
    const QJSValue callback = engine.evaluate("var shown = 0; (function () { ++shown; })");
    ASSERT_TRUE(preview.updatePreview(callback));
    ASSERT_TRUE(waitFor([&] { return engine.globalObject().property("shown").toInt() == 1; }));
    ASSERT_FALSE(preview.segments().empty()) << "the dialog is called once the job is read";
    // A travel of hypot(100, 220) at no feed yet, then 160 mm of cuts at 1500 mm/min.
    EXPECT_NEAR(preview.totalLength(), 160 + std::hypot(100.0, 220.0), 1e-9);
    EXPECT_DOUBLE_EQ(preview.currPos(), preview.totalLength());
    EXPECT_TRUE(preview.program().isEmpty()) << "the program is let go once read";
    ASSERT_TRUE(waitFor([&] { return !preview.estimating(); }));
    // 160 mm of cuts at 25 mm/s are 6.4 s, a little more with the corners' slowing down; the
    // travels, at the axes' rate (100 mm/s each, so at most 141 mm/s on a diagonal), come on top.
    EXPECT_GT(preview.getCuttingTime(), 6.4);
    EXPECT_LT(preview.getCuttingTime(), 6.4 * 1.05);
    EXPECT_GT(preview.getMoveTime(), preview.getMoveDist() / (100.0 * std::sqrt(2.0)));
    EXPECT_NEAR(preview.totalTime(), preview.getCuttingTime() + preview.getMoveTime(), 0.1);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
}

// The machine's y axis points up from the origin at the bottom-left corner; the preview shows the
// program where the canvas shows the design, from either start and any job origin.
TEST_F(GcodeJobTaskTest, PreviewShowsTheJobWhereTheCanvasShowsTheDesign)
{
    const QRectF design(20, 20, 100, 40); // near the top-left corner of the work area
    addRect(design);
    const struct
    {
        int startFrom;
        int jobOrigin;
    } cases[] = {{1, 6}, {0, 6}, {0, 0}, {0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("start from %1, job origin %2").arg(c.startFrom).arg(c.jobOrigin).toStdString());
        placeOrigin(c.startFrom, c.jobOrigin);
        // As the dialog sets it up: its own grid of the work area in design coordinates.
        VgBackgroundGrid grid;
        grid.setWidth(400);
        grid.setHeight(300);
        grid.genPath();
        VgPreviewView preview;
        preview.setBackgroundGrid(&grid);
        preview.setJobService(app()->jobService());
        preview.setSize(QSizeF(600, 400));
        preview.setStartFrom(c.startFrom);
        QJSEngine engine;
        ASSERT_TRUE(preview.updatePreview(engine.evaluate("var shown = 0; (function () { ++shown; })")));
        ASSERT_TRUE(waitFor([&] { return engine.globalObject().property("shown").toInt() == 1; }));

        QImage picture(600, 400, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        preview.paint(&painter);
        painter.end();
        // The cuts are the only grey darker than the grid lines.
        QRect cuts;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() == pixel.green() && pixel.green() == pixel.blue() && pixel.red() < 200)
                    cuts |= QRect(x, y, 1, 1);
            }
        }
        const QRectF expected = grid.getTransform().mapRect(design);
        EXPECT_NEAR(cuts.left(), expected.left(), 2);
        EXPECT_NEAR(cuts.top(), expected.top(), 2);
        EXPECT_NEAR(cuts.right(), expected.right(), 2);
        EXPECT_NEAR(cuts.bottom(), expected.bottom(), 2);
    }
}

TEST_F(GcodeJobTaskTest, JobListTakesTheOutputShapesInMachineCoordinatesRelativeToTheStart)
{
    addRect(QRectF(100, 50, 50, 30));
    addRect(QRectF(380, 280, 40, 40), false);
    VgLayer fill;
    fill.setMaterial(0, 3.0, QString(), QString(), {});
    fill.setMode(VgLayer::Fill);
    fill.setLayer("01");
    fill.setFillInterval(1);
    Custom* hatched = addRect(QRectF(10, 10, 10, 10));
    hatched->setLayer(&fill);
    Custom* hatched2 = addRect(QRectF(30, 10, 10, 10));
    hatched2->setLayer(&fill);
    VgLayer hidden;
    hidden.setOutput(false);
    addRect(QRectF(0, 0, 5, 5))->setLayer(&hidden);

    placeOrigin(1);
    app()->orderShapes(app()->getStartPoint(1, 0, QRectF()), 0);
    const QList<VgJobItem>& jobs = project()->jobList();
    ASSERT_EQ(jobs.size(), 2) << "the outline, then one hatch for the Fill layer's two shapes";
    EXPECT_TRUE(jobs.at(0).outline);
    EXPECT_EQ(jobs.at(0).layer, layer.get());
    EXPECT_EQ(jobs.at(0).path.boundingRect(), QRectF(100, 220, 50, 30));
    EXPECT_FALSE(jobs.at(1).outline);
    EXPECT_EQ(jobs.at(1).layer, &fill);
    EXPECT_GE(jobs.at(1).path.boundingRect().left(), 10 - 1e-9);
    EXPECT_LE(jobs.at(1).path.boundingRect().right(), 40 + 1e-9);

    // From the laser's position, with the laser's offset, in inches: the shape outside counts.
    app()->deviceCtl()->setLaserOffset(QPointF(2, 3));
    app()->deviceCtl()->setLaserOffsetEnabled(true);
    app()->systemConfig()->setUnit(1);
    placeOrigin(0, 6);
    const QPointF start = app()->getStartPoint(0, 6, QRectF());
    app()->orderShapes(start, 0);
    app()->systemConfig()->setUnit(0);
    app()->deviceCtl()->setLaserOffsetEnabled(false);
    ASSERT_EQ(project()->jobList().size(), 3);
    const QRectF first = project()->jobList().at(0).path.boundingRect();
    const QPointF expected = (QPointF(100, 220) - start + QPointF(2, 3)) / 25.4;
    EXPECT_NEAR(first.left(), expected.x(), 1e-9);
    EXPECT_NEAR(first.top(), expected.y(), 1e-9);
    EXPECT_NEAR(first.width(), 50 / 25.4, 1e-9);
}

TEST_F(GcodeJobTaskTest, PicturesBecomeGreyLevelsOverWhiteOrKeepTheirGreyScale)
{
    VgLayer images;
    images.setMaterial(0, 3.0, QString(), QString(), {});
    images.setMode(VgLayer::Image);
    images.setFillInterval(1);
    auto* picture = new VgImage;
    QImage pixels(10, 10, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            pixels.setPixel(x, y, qRgb(0, 0, 0));
    picture->setOrigImage(pixels);
    picture->updateProcessedImage();
    picture->setLayer(&images);
    *picture->getRect() = QRectF(200, 100, 10, 10);
    QPainterPath area;
    area.addRect(QRectF(200, 100, 10, 10));
    picture->setPath(area);
    picture->setIsWithinBoundary(true);
    picture->setMinPower(20);
    project()->addShape(picture);
    placeOrigin(1);

    picture->setMode(0);
    app()->orderShapes(QPointF(), 0);
    ASSERT_EQ(project()->jobList().size(), 1);
    const VgJobItem blackAndWhite = project()->jobList().first();
    EXPECT_EQ(blackAndWhite.path.boundingRect(), QRectF(200, 190, 10, 10));
    EXPECT_EQ(blackAndWhite.minPower, 100);
    ASSERT_EQ(blackAndWhite.image.format(), QImage::Format_Grayscale8);
    ASSERT_GE(blackAndWhite.image.width(), 10);
    const int row = blackAndWhite.image.height() / 2;
    EXPECT_EQ(qGray(blackAndWhite.image.pixel(0, row)), 0);
    EXPECT_EQ(qGray(blackAndWhite.image.pixel(blackAndWhite.image.width() - 1, row)), 255);

    picture->setMode(3);
    app()->orderShapes(QPointF(), 0);
    ASSERT_EQ(project()->jobList().size(), 1);
    EXPECT_EQ(project()->jobList().first().minPower, 20);
    EXPECT_FALSE(project()->jobList().first().image.isNull());
}

// The window's G-code export: the job copied, its program written on the pool and saved as it is
// written, the answer back on the GUI thread.
#include "GcodeDesignFixture.h"

#include "document/DesignEnums.h"
#include "document/VgImage.h"
#include "gcode/MotionEstimator.h"
#include "gcode/GcodeProgram.h"

#include <QFile>
#include <QJSEngine>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <random>

using GcodeSaveTaskTest = GcodeDesignFixture;

TEST_F(GcodeSaveTaskTest, TheExportedFileHoldsTheProgramTheJobGenerates)
{
    // A grey picture of about 3 MB of program: its lines leave the writer in several pieces.
    QImage picture(700, 701, QImage::Format_ARGB32);
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> grey(0, 255);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int g = grey(rng);
            picture.setPixel(x, y, qRgb(g, g, g));
        }
    }
    layer->setMode(VgLayer::Image);
    layer->setFillInterval(0.1);
    auto* image = new VgImage;
    image->setOrigImage(picture);
    image->updateProcessedImage();
    image->setLayer(layer.get());
    const QRectF area(50, 50, 70, 70.1);
    *image->getRect() = area;
    QPainterPath outline;
    outline.addRect(area);
    image->setPath(outline);
    image->setIsWithinBoundary(true);
    image->setMode(vg::design::Grayscale);
    project()->addShape(image);
    placeOrigin(1);

    QMutex mutex;
    QByteArray generated;
    ASSERT_TRUE(app()->execGenGCodeTask([&](const GcodeProgram& program) {
        QMutexLocker lock(&mutex);
        generated = QByteArray(program.lines().joined().data(), static_cast<int>(program.lines().joined().size()));
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app()->isGCodeTaskBusy(); }, 60000));
    ASSERT_GT(generated.size(), 2 << 20);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.gcode"));
    QJSEngine engine;
    const QJSValue callback = engine.evaluate(QStringLiteral("var saved = null; (function (ok) { saved = ok; })"));
    const QJSValue estimated = engine.evaluate(QStringLiteral("var seconds = null; (function (s) { seconds = s; })"));
    ASSERT_TRUE(app()->saveGCodeFile(QUrl::fromLocalFile(path).toString(), callback, estimated));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.globalObject().property("saved").isNull(); }, 60000));
    EXPECT_TRUE(engine.globalObject().property("saved").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app()->isGCodeTaskBusy(); }, 60000));
    // The file is in place when the answer comes: its time is read back from it afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.globalObject().property("seconds").isNull(); }, 60000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == generated);
    // The answer carries the program's estimated time, as the controller's motion makes it.
    const MotionEstimate estimate =
        MotionEstimator::estimateText(std::string_view(generated.constData(), size_t(generated.size())), MotionSettings());
    EXPECT_GT(estimate.totalSeconds, 1.0);
    EXPECT_EQ(engine.globalObject().property("seconds").toInt(), int(std::lround(estimate.totalSeconds)));
    // The live project gets its job list as after any generation.
    QCoreApplication::processEvents();
    EXPECT_EQ(project()->jobList().size(), 1);
}

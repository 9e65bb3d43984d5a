// A raster job saved to a file the way the window saves it: the photograph of the raster
// benchmarks on an engraving layer of the open project, 400 mm square at 10 lines/mm, through
// VgApplication::saveGCodeFile with a script callback. The timed road is the program's own:
// the job copied on the GUI thread, its picture prepared and ordered, the program written into
// its buffer and saved on the pool, and the answer back on the GUI thread. The straightforward
// writer runs beside it on the same picture. Run one benchmark per process for its own peak.
#include "GcodeBenchSupport.h"
#include "RasterPhoto.h"
#include "tests/AppTestRun.h"

#include "app/VgApplication.h"
#include "canvas/VgCanvas.h"
#include "device/DeviceCtl.h"
#include "document/DesignEnums.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

QTemporaryDir& outputDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The photograph on an Image layer of the project, in grey levels, on a 410 mm square work area.
struct PhotoDesign
{
    PhotoDesign()
    {
        app()->clearProject();
        app()->deviceCtl()->setSize(QSizeF(410, 410));
        app()->setCanvas(&canvas);
        WkProject* project = app()->project();
        VgLayer* layer = project->newLayer();
        layer->setMode(VgLayer::Image);
        layer->setFillInterval(0.1);
        layer->setSpeed(6000);
        layer->setPower(80);
        project->layerList().append(layer);
        auto* picture = new VgImage;
        picture->setOrigImage(rasterphoto::photoPicture().convertToFormat(QImage::Format_ARGB32));
        picture->updateProcessedImage();
        picture->setLayer(layer);
        const QRectF area(5, 5, 400, 400.1);
        *picture->getRect() = area;
        QPainterPath outline;
        outline.addRect(area);
        picture->setPath(outline);
        picture->setIsWithinBoundary(true);
        picture->setMode(vg::design::Grayscale);
        project->addShape(picture);
        canvas.setStartFrom(vg::design::AbsoluteCoordinates);
        canvas.updateAllBoundingRect();
        canvas.updateJobOriginPoint();
    }
    ~PhotoDesign()
    {
        app()->clearProject();
        app()->setCanvas(nullptr);
    }

    VgCanvas canvas;
};

// Saves through the script interface and runs the GUI thread's events until the answer, and until
// the generation has ended and another may start.
bool saveAsTheWindowDoes(QJSEngine& engine, const QString& path)
{
    QEventLoop loop;
    engine.globalObject().setProperty(QStringLiteral("loop"), engine.newQObject(&loop));
    QJSValue callback =
        engine.evaluate(QStringLiteral("var saved = undefined; (function (ok) { saved = ok; loop.quit(); })"));
    if (!app()->saveGCodeFile(QUrl::fromLocalFile(path).toString(), callback))
        return false;
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    while (app()->isGCodeTaskBusy())
        QThread::yieldCurrentThread();
    return engine.globalObject().property(QStringLiteral("saved")).toBool();
}

void BM_RasterPhotoJobToFile(benchmark::State& state)
{
    const auto design = std::make_unique<PhotoDesign>();
    QJSEngine engine;
    QQmlEngine::setObjectOwnership(app(), QQmlEngine::CppOwnership);
    const QString path = outputDir().filePath(QStringLiteral("photo.gc"));
    const double start = residentMB();
    for (auto _ : state) {
        if (!saveAsTheWindowDoes(engine, path))
            state.SkipWithError("the program was not saved");
    }
    const qint64 bytes = QFileInfo(path).size();
    reportGcodeThroughput(state, bytes);
    reportStartMemory(state, start);
    reportPeakMemory(state);
    // What the work added at its peak, over the program's own size.
    state.counters["growth_per_program"] = (state.counters["peak_MB"] - start) * 1024.0 * 1024.0 / double(bytes);
}

void BM_RasterPhotoToFileStraightforward(benchmark::State& state)
{
    const QImage image = rasterphoto::photoPicture();
    const std::string path = outputDir().filePath(QStringLiteral("plain.gc")).toStdString();
    const double start = residentMB();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = rasterphoto::writeStraightforward(image, path);
    reportGcodeThroughput(state, qint64(bytes));
    reportStartMemory(state, start);
    reportPeakMemory(state);
}

} // namespace

BENCHMARK(BM_RasterPhotoJobToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RasterPhotoToFileStraightforward)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The benchmark's own flags first: the application refuses options it does not know.
    benchmark::Initialize(&argc, argv);
    return runUnderApp(argc, argv, [](VgApplication&) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    });
}

// Saving and opening a large project: 5,000 outlines on four layers and one 20-megapixel photo,
// the way Save, auto-save and Open handle it (JSON texts, compression, the picture's PNG).
#include "document/Custom.h"
#include "document/VgImage.h"
#include "document/VgLayer.h"
#include "document/WkProject.h"
#include "document/WkProjectFile.h"
#include "document/WkProjectLoad.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainterPath>
#include <QTemporaryDir>

namespace {

// A photo-like picture of 5,000 x 4,000 pixels: smooth gradients with fine noise, so that PNG
// cannot shrink it to nothing.
QImage makePhoto()
{
    QImage photo(5000, 4000, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int jitter = int(noise >> 29);
            line[x] = qRgb((x / 20 + jitter) & 255, (y / 16 + jitter) & 255, ((x + y) / 36) & 255);
        }
    }
    return photo;
}

void fillProject(WkProject& project)
{
    project.clear();
    for (int i = 1; i < 4; ++i)
        project.layerList().append(project.newLayer());
    for (int i = 0; i < 5000; ++i) {
        auto* shape = new Custom;
        shape->setType(i % 2 ? QStringLiteral("Ellipse") : QStringLiteral("Rectangle"));
        shape->setLayer(project.layerList().at(i % 4));
        QPainterPath outline;
        const QRectF box((i % 100) * 4.0, (i / 100) * 4.0, 3.0, 2.5);
        if (i % 2)
            outline.addEllipse(box);
        else
            outline.addRect(box);
        shape->setPath(outline);
        project.addShape(shape);
    }
    auto* photo = new VgImage;
    photo->setLayer(project.layerList().at(3));
    photo->loadImage(makePhoto());
    project.addShape(photo);
}

// One file written once for the open benchmark.
const QString& savedFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("large.vnx"));
        WkProject project;
        fillProject(project);
        project.save(file);
        project.clear();
        return file;
    }();
    return path;
}

void BM_SaveProject(benchmark::State& state)
{
    QTemporaryDir dir;
    WkProject project;
    fillProject(project);
    const QString path = dir.filePath(QStringLiteral("save.vnx"));
    for (auto _ : state)
        project.save(path);
    state.counters["bytes"] = QFileInfo(path).size();
    project.clear();
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenProject(benchmark::State& state)
{
    const QString path = savedFile();
    for (auto _ : state) {
        WkProject project;
        const bool opened = project.open(path);
        benchmark::DoNotOptimize(opened);
        state.PauseTiming();
        project.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two halves of the application's open: reading, inflating and decoding the picture on a
// pool thread, then building layers and shapes on the GUI thread.
void BM_OpenProjectRead(benchmark::State& state)
{
    const QString path = savedFile();
    for (auto _ : state) {
        const WkProjectLoad load = WkProjectLoad::read(path);
        benchmark::DoNotOptimize(load.ok);
    }
}
BENCHMARK(BM_OpenProjectRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenProjectBuild(benchmark::State& state)
{
    const QString path = savedFile();
    for (auto _ : state) {
        state.PauseTiming();
        const WkProjectLoad load = WkProjectLoad::read(path);
        WkProject project;
        state.ResumeTiming();
        const bool opened = project.open(load);
        benchmark::DoNotOptimize(opened);
        state.PauseTiming();
        project.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenProjectBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Raster generation of a 4000 x 4000 picture at 10 lines/mm (a 400 mm square): the writer alone
// on concentric rings, and a noisy photograph made into a program and saved to a file (through the
// string list and through the program buffer), beside a straightforward writer of the same kind
// of lines. Run one photo benchmark per process for its own peak memory.
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "gcode/GcodeAdapter.h"
#include "gcode/MachineSetup.h"
#include "gcode/WkGCode.h"
#include "GcodeBenchSupport.h"
#include "RasterPhoto.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <opencv2/core.hpp>

#include <string>

namespace {

// Odd row count, as the producer prepares pictures; concentric grey rings give runs of every length.
cv::Mat ringPicture()
{
    cv::Mat image(4001, 4000, CV_8UC1);
    for (int r = 0; r < image.rows; ++r) {
        uchar* row = image.ptr<uchar>(r);
        for (int c = 0; c < image.cols; ++c) {
            const int dx = c - 2000;
            const int dy = r - 2000;
            row[c] = static_cast<uchar>(((dx * dx + dy * dy) / 4000) % 256);
        }
    }
    return image;
}

void BM_Raster4000Square(benchmark::State& state)
{
    const cv::Mat image = ringPicture();
    const bool greyscale = state.range(0) != 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        GcodeAdapter adapter(true, true, true);
        adapter.genHeader();
        adapter.setPower(800);
        adapter.setFeed(6000);
        adapter.genRaster(image, QRectF(0, 0, 400, 400.1), 0.1, 1.0, greyscale ? 0.0 : 1.0, 1.0);
        adapter.genFooter();
        const QStringList lines = adapter.gcodes();
        bytes = gcodeBytes(lines);
        benchmark::DoNotOptimize(lines.size());
    }
    reportGcodeThroughput(state, bytes);
}

QTemporaryDir& outputDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The photograph on an engraving layer, as the application hands it to the writer.
struct PhotoJob
{
    PhotoJob()
    {
        layer.setName("01");
        layer.setMode(VgLayer::Image);
        layer.setFillInterval(0.1);
        layer.setSpeed(6000);
        layer.setPower(80);
        VgJobItem item;
        item.layer = &layer;
        item.image = rasterphoto::photoPicture();
        item.path.addRect(QRectF(0, 0, 400, 400.1));
        jobs = {item};
    }

    VgLayer layer;
    QList<VgJobItem> jobs;
};

// Through the interface that hands the program out as a list of strings.
void BM_RasterPhotoToFile(benchmark::State& state)
{
    const PhotoJob photo;
    const double start = residentMB();
    const QString path = outputDir().filePath(QStringLiteral("photo.gc"));
    WkGCode gcode;
    for (auto _ : state) {
        if (!gcode.saveGCode(path, gcode.genGCodes(photo.jobs, true, 0)))
            state.SkipWithError("the program was not saved");
    }
    reportGcodeThroughput(state, QFileInfo(path).size());
    reportStartMemory(state, start);
    reportPeakMemory(state);
}

// Through the program buffer, as the application saves a job: the lines go to the file in pieces
// while the program is written.
void BM_RasterPhotoProgramToFile(benchmark::State& state)
{
    const PhotoJob photo;
    const double start = residentMB();
    const QString path = outputDir().filePath(QStringLiteral("photo-buffer.gc"));
    // No engraver connected: the writer's plain machine.
    const MachineSetup machine;
    WkGCode gcode;
    for (auto _ : state) {
        if (!gcode.saveProgram(path, photo.jobs, machine, true, 0))
            state.SkipWithError("the program was not saved");
    }
    reportGcodeThroughput(state, QFileInfo(path).size());
    reportStartMemory(state, start);
    reportPeakMemory(state);
}

// The reference beside it.
void BM_RasterPhotoToFileStraightforward(benchmark::State& state)
{
    const QImage image = rasterphoto::photoPicture();
    const std::string path = outputDir().filePath(QStringLiteral("plain.gc")).toStdString();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = rasterphoto::writeStraightforward(image, path);
    reportGcodeThroughput(state, qint64(bytes));
    reportPeakMemory(state);
}

} // namespace

BENCHMARK(BM_Raster4000Square)->Arg(0)->Arg(1)->ArgName("greyscale")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterPhotoToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterPhotoProgramToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterPhotoToFileStraightforward)->Unit(benchmark::kMillisecond);

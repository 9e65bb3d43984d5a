// Job generation of 10,000 vector shapes on three layers (line, fill hatch with turnarounds, cut).
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "gcode/WkGCode.h"
#include "GcodeBenchSupport.h"


#include <QtMath>

namespace {

// The 41 points alternate between the full radius and half of it, 9 degrees apart. Point 40 lies
// at 360 degrees with an even index, so it falls on point 0 again up to rounding, and the outline
// ends where it began without a closeSubpath.
QPainterPath starOutline(const QPointF& centre, double radius)
{
    QPainterPath path;
    for (int k = 0; k <= 40; ++k) {
        const double angle = k * M_PI / 20.0;
        const double r = k % 2 == 0 ? radius : radius * 0.5;
        const QPointF point = centre + QPointF(r * qCos(angle), r * qSin(angle));
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// Ten rows, size / 10 apart, alternately rightwards and leftwards in one stroke. A turnaround's
// control points lie 0.5 beyond the row end and its end point is the next row's start: with size
// 3, row 0 ends at corner + (3, 0) and its curve at corner + (3, 0.3), where row 1 begins.
QPainterPath hatch(const QPointF& corner, double size)
{
    QPainterPath path(corner);
    for (int row = 0; row < 10; ++row) {
        const double y = corner.y() + row * size / 10.0;
        const bool right = row % 2 == 0;
        const double x0 = right ? corner.x() : corner.x() + size;
        const double x1 = right ? corner.x() + size : corner.x();
        path.lineTo(x0, y);
        path.lineTo(x1, y);
        const double over = right ? 0.5 : -0.5;
        path.cubicTo(QPointF(x1 + over, y), QPointF(x1 + over, y + size / 10.0), QPointF(x1, y + size / 10.0));
    }
    return path;
}

void BM_VectorJob10000Shapes(benchmark::State& state)
{
    VgLayer line;
    line.setName("01");
    line.setMode(VgLayer::Line);
    line.setAir(true);
    VgLayer fill;
    fill.setName("02");
    fill.setMode(VgLayer::Fill);
    VgLayer cut;
    cut.setName("03");
    cut.setMode(VgLayer::Cut);
    cut.setWorkNum(2);

    QList<VgJobItem> jobs;
    // The items take the addresses of the layers above, which must outlive them.
    for (int i = 0; i < 10000; ++i) {
        VgJobItem item;
        const QPointF at(5.0 + (i % 100) * 3.9, 5.0 + (i / 100) * 4.0);
        item.outline = i % 3 != 1;
        item.layer = i % 3 == 0 ? &line : (i % 3 == 1 ? &fill : &cut);
        // The shift by the radius puts the star in the same 3 x 3 square a hatch would fill.
        item.path = i % 3 == 1 ? hatch(at, 3.0) : starOutline(at + QPointF(1.5, 1.5), 1.5);
        jobs << item;
    }
    WkGCode gcode;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QStringList lines = gcode.genGCodes(jobs, true, state.range(0));
        bytes = gcodeBytes(lines);
        benchmark::DoNotOptimize(lines.size());
    }
    reportGcodeThroughput(state, bytes);
}

} // namespace

BENCHMARK(BM_VectorJob10000Shapes)->Arg(0)->Arg(1)->ArgName("absolute")->Unit(benchmark::kMillisecond);

// Importing large designs into a project, shapes and layers made: DXF drawings of 50,000
// entities (mixed colours, and one colour whose open pieces all join) and an SVG document of
// 20,000 elements, each written once to a temporary file.
#include "DxfDrawings.h"
#include "document/VgShape.h"
#include "document/WkProject.h"
#include "import/WkDxfHelper.h"
#include "import/WkSvgHelper.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>

namespace {

using dxf_drawings::num;

// Text outlines and SVG rendering want a GUI application; the offscreen platform needs no display.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_import";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString writeFile(const QString& name, const QByteArray& content)
{
    const QString path = workDir().filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

// Lines, arcs, circles, bulged polylines, cubic splines and block inserts in equal shares.
QString dxfDrawing(int entities)
{
    return writeFile(QStringLiteral("drawing.dxf"), dxf_drawings::mixedDrawing(entities));
}

// Rounded rectangles on one colour, each drawn as eight open pieces that meet end to end (line,
// arc, three-point polyline, arc, ...), with every other loop's straight pieces written backwards.
// The file lists the first piece of every loop, then the second of every loop, and so on, so the
// pieces of one outline lie far apart, as in a drawing exported piece by piece.
QString dxfOneColourDrawing(int entities)
{
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    const int loops = entities / 8;
    const double r = 1.5, w = 8, h = 5;
    const auto corner = [](double x, double y) { return "10\n" + num(x) + "\n20\n" + num(y) + "\n"; };
    for (int piece = 0; piece < 8; ++piece) {
        for (int loop = 0; loop < loops; ++loop) {
            const double x0 = (loop % 100) * 10.0, y0 = (loop / 100) * 7.0, x1 = x0 + w, y1 = y0 + h;
            const bool backwards = loop % 2 == 1;
            // Corner centres, counter-clockwise from the lower left; piece 2k+1 is the arc at corner k.
            const double cx[] = {x0 + r, x1 - r, x1 - r, x0 + r}, cy[] = {y0 + r, y0 + r, y1 - r, y1 - r};
            if (piece % 2 == 1) {
                const int k = piece / 2;
                const double start = 180 + 90 * k;
                out += "0\nARC\n62\n1\n10\n" + num(cx[k]) + "\n20\n" + num(cy[k]) + "\n40\n" + num(r) + "\n50\n"
                    + num(std::fmod(start, 360)) + "\n51\n" + num(std::fmod(start + 90, 360)) + "\n";
                continue;
            }
            // Side k runs from the arc at corner k - 1 to the arc at corner k.
            const int k = piece / 2;
            const double ends[4][4] = {{cx[3] - r, cy[3], cx[0] - r, cy[0]},
                                       {cx[0], cy[0] - r, cx[1], cy[1] - r},
                                       {cx[1] + r, cy[1], cx[2] + r, cy[2]},
                                       {cx[2], cy[2] + r, cx[3], cy[3] + r}};
            double ax = ends[k][0], ay = ends[k][1], bx = ends[k][2], by = ends[k][3];
            if (backwards) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            if (k % 2 == 0)
                out += "0\nLINE\n62\n1\n10\n" + num(ax) + "\n20\n" + num(ay) + "\n11\n" + num(bx) + "\n21\n" + num(by)
                    + "\n";
            else
                out += "0\nLWPOLYLINE\n62\n1\n90\n3\n70\n0\n" + corner(ax, ay) + corner((ax + bx) / 2, (ay + by) / 2)
                    + corner(bx, by);
        }
    }
    out += "0\nENDSEC\n0\nEOF\n";
    return writeFile(QStringLiteral("one-colour.dxf"), out);
}

// Paths, rectangles, circles, polygons and lines in groups with transforms, filled and stroked.
QString svgDocument(int elements)
{
    QByteArray out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500mm\" height=\"500mm\" viewBox=\"0 0 1000 1000\">";
    const char* colours[] = {"#e53935", "#1e88e5", "#43a047", "#fdd835", "#8e24aa"};
    for (int i = 0; i < elements; ++i) {
        const double x = (i % 140) * 7.0, y = (i / 140) * 7.0;
        const QByteArray colour = colours[i % 5];
        if (i % 50 == 0)
            out += "<g transform=\"translate(0.5,0.5) rotate(" + QByteArray::number(i % 7) + ")\">";
        switch (i % 5) {
        case 0:
            out += "<path d=\"M" + num(x) + " " + num(y) + " c2,-3 4,3 6,0 s-2,5 -6,0z\" fill=\"" + colour + "\"/>";
            break;
        case 1:
            out += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"5\" height=\"4\" rx=\"1\" fill=\"none\" stroke=\""
                + colour + "\"/>";
            break;
        case 2:
            out += "<circle cx=\"" + num(x + 3) + "\" cy=\"" + num(y + 3) + "\" r=\"2.5\" fill=\"" + colour + "\"/>";
            break;
        case 3:
            out += "<polygon points=\"" + num(x) + "," + num(y) + " " + num(x + 5) + "," + num(y + 1) + " " + num(x + 2)
                + "," + num(y + 5) + "\" stroke=\"" + colour + "\" fill=\"none\"/>";
            break;
        default:
            out += "<line x1=\"" + num(x) + "\" y1=\"" + num(y) + "\" x2=\"" + num(x + 5) + "\" y2=\"" + num(y + 5)
                + "\" stroke=\"" + colour + "\"/>";
            break;
        }
        if (i % 50 == 49)
            out += "</g>";
    }
    out += "</svg>";
    return writeFile(QStringLiteral("document.svg"), out);
}

// Imports the drawing once an iteration; entities_per_s counts the drawing's entities.
void importDxf(benchmark::State& state, const QString& path, int entities)
{
    for (auto _ : state) {
        WkProject project;
        WkDxfHelper helper;
        if (helper.load(path, &project) != WkDxfHelper::Read)
            state.SkipWithError("the drawing was not read");
        state.PauseTiming();
        state.counters["shapes"] = double(helper.getShapes().size());
        qDeleteAll(helper.getShapes());
        state.ResumeTiming();
    }
    state.counters["entities_per_s"] = benchmark::Counter(entities, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ImportDxf50kEntities(benchmark::State& state)
{
    ensureApplication();
    importDxf(state, dxfDrawing(50000), 50000);
}
BENCHMARK(BM_ImportDxf50kEntities)->Unit(benchmark::kMillisecond);

void BM_ImportDxf50kEntitiesOneColour(benchmark::State& state)
{
    ensureApplication();
    importDxf(state, dxfOneColourDrawing(50000), 50000);
}
BENCHMARK(BM_ImportDxf50kEntitiesOneColour)->Unit(benchmark::kMillisecond);

void BM_ImportSvg20kElements(benchmark::State& state)
{
    ensureApplication();
    const QString path = svgDocument(20000);
    for (auto _ : state) {
        WkProject project;
        WkSvgHelper helper;
        if (!helper.loadIntoProject(path, &project))
            state.SkipWithError("the document was not rendered");
        state.PauseTiming();
        state.counters["shapes"] = double(helper.getShapes().size());
        qDeleteAll(helper.getShapes());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportSvg20kElements)->Unit(benchmark::kMillisecond);

} // namespace

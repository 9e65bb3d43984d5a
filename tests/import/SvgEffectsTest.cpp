// Clip paths, masks and markers, which Qt's SVG renderer ignores, applied to the imported
// outlines: documents of 100 × 100 mm whose user unit is a millimetre. A clip of a group or a
// <use> lies in its coordinates (with the offset of the <use>): there a disc of a square
// shifted by half its width stays whole.
#include "import/WkSvgHelper.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace svgeffectstest {

// Wraps the body in an SVG root whose 100 mm sides match a view box of 100 units, so one user unit
// is one millimetre, renders it through a file and returns the records of kind Outline in the
// order the helper holds them. Pictures and text runs are dropped.
QList<WkSvgRecord> outlinesOf(const QByteArray& body)
{
    // The directory deletes itself when the function returns, so the rendering has to happen in
    // here and the records go out by value.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("effects.svg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\">"
               + body + "</svg>");
    // Closing flushes what QFile still buffers; without it the helper could read a document cut
    // short.
    file.close();
    WkSvgHelper helper;
    // EXPECT and not ASSERT, since a fatal assertion needs a function returning void. After a
    // failed render the test goes on with whatever records there are.
    EXPECT_TRUE(helper.render(path)) << helper.errorString().toStdString();
    QList<WkSvgRecord> outlines;
    for (const WkSvgRecord& record : helper.records()) {
        if (record.kind == WkSvgRecord::Outline)
            outlines.append(record);
    }
    return outlines;
}

// The filled area the outlines cover, in mm², measured on a fine raster.
double filledArea(const QList<WkSvgRecord>& outlines)
{
    // At 20 pixels per millimetre a pixel stands for 0.0025 mm², and the canvas is 4000 by 2000
    // pixels.
    constexpr int kPixelsPerMm = 20;
    // A square shifted by 50 reaches x = 150; on a canvas as wide as the page a clip that failed
    // to cut there would go unnoticed.
    QImage image(200 * kPixelsPerMm, 100 * kPixelsPerMm, QImage::Format_ARGB32); // beyond the page on the right
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kPixelsPerMm, kPixelsPerMm);
    for (const WkSvgRecord& record : outlines) {
        // An outline without a fill is a line. fillPath() would fill its enclosed region all the
        // same and count it as area.
        if (record.fill.style() != Qt::NoBrush)
            painter.fillPath(record.transform.map(record.path), Qt::black);
    }
    // Painting has to end before the scan lines are read.
    painter.end();
    double covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(row[x]) / 255.0;
    }
    // The sum is in pixels, partly covered ones counted by their alpha, and 400 pixels make one
    // mm². Overlapping outlines are not added twice where they cover fully, as alpha stops at 255.
    return covered / (kPixelsPerMm * kPixelsPerMm);
}

// Adds up the segments of each subpath on its own, so a jump between two subpaths does not count:
// "M0 80H20M30 80H40" is 20 + 10 long, not 40. Curves are measured as the polygons Qt flattens
// them to.
double lineLength(const WkSvgRecord& record)
{
    double length = 0;
    for (const QPolygonF& polygon : record.transform.map(record.path).toSubpathPolygons()) {
        for (int i = 0; i + 1 < polygon.size(); ++i)
            length += QLineF(polygon[i], polygon[i + 1]).length();
    }
    return length;
}

// About 2827.43 mm², the whole disc of the clip with radius 30.
const double kDisc = M_PI * 30 * 30;

// One document and the area that has to remain filled in it.
struct AreaCase
{
    // Becomes the last part of the test's name, so it has to be unique within its suite and made
    // of letters, digits or underscores.
    const char* name;
    QByteArray body;
    // In mm²; the test derives its tolerance from it.
    double area;
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside the struct.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const AreaCase& c, std::ostream* out)
{
    *out << c.name;
}

// Holds no state; it exists so that the clip cases and the mask cases run through one test body.
class SvgClippedArea : public ::testing::TestWithParam<AreaCase>
{
};

TEST_P(SvgClippedArea, outlinesAreTheCoveredPart)
{
    const double area = filledArea(outlinesOf(GetParam().body));
    // Half a percent absorbs the raster and the flattening of curves, 14.1 mm² for the disc. The
    // added 0.01 mm² keeps the range open when the expected area is 0, where only about four full
    // pixels may be covered.
    EXPECT_NEAR(area, GetParam().area, GetParam().area * 0.005 + 0.01);
}

const QByteArray kDiscClip = "<defs><clipPath id=\"disc\"><circle cx=\"50\" cy=\"50\" r=\"30\"/></clipPath></defs>";
// The tag is left open on purpose: each case appends its own attributes and the closing "/>".
const QByteArray kSquare = "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"";

// The expected areas tell right from nearly right. In groupWithTransform the square and its clip
// both move by 50, so the disc stays whole; a clip held at page coordinates would leave half of
// it. The bounding box case takes 0.3 of a side of 50, a radius of 15. A clip scaled by 0.5 leaves
// 50 × 50 = 2500. In the cycle the reference back to itself cuts nothing further, so the 50 by 100
// rectangle gives 5000.
INSTANTIATE_TEST_SUITE_P(
    Clip, SvgClippedArea,
    ::testing::Values(
        AreaCase{"squareByCircle", kDiscClip + kSquare + " clip-path=\"url(#disc)\"/>", kDisc},
        AreaCase{"inStyle", kDiscClip + kSquare + " style=\"clip-path:url(#disc)\"/>", kDisc},
        AreaCase{"boundingBoxUnits",
                 "<clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><circle cx=\"0.5\" cy=\"0.5\" r=\"0.3\"/></clipPath>"
                 "<rect x=\"20\" y=\"20\" width=\"50\" height=\"50\" clip-path=\"url(#c)\"/>",
                 M_PI * 15 * 15},
        AreaCase{"groupWithTransform",
                 kDiscClip + "<g transform=\"translate(50 0)\" clip-path=\"url(#disc)\">" + kSquare + "/></g>",
                 kDisc},
        AreaCase{"useWithOffset",
                 kDiscClip + "<defs><rect id=\"r\" width=\"100\" height=\"100\"/></defs>"
                             "<use xlink:href=\"#r\" x=\"50\" clip-path=\"url(#disc)\"/>",
                 kDisc},
        AreaCase{"clipsOwnTransform",
                 "<clipPath id=\"c\" transform=\"scale(0.5)\"><rect width=\"100\" height=\"100\"/></clipPath>" + kSquare
                     + " clip-path=\"url(#c)\"/>",
                 2500},
        AreaCase{"nestedClipPaths",
                 kDiscClip + "<clipPath id=\"half\" clip-path=\"url(#disc)\"><rect width=\"50\" height=\"100\"/></clipPath>"
                     + kSquare + " clip-path=\"url(#half)\"/>",
                 kDisc / 2},
        AreaCase{"clipOfAClipChild",
                 kDiscClip + "<clipPath id=\"half\"><rect width=\"50\" height=\"100\" clip-path=\"url(#disc)\"/></clipPath>"
                     + kSquare + " clip-path=\"url(#half)\"/>",
                 kDisc / 2},
        AreaCase{"unknownClipIsIgnored", kSquare + " clip-path=\"url(#none)\"/>", 10000},
        AreaCase{"clipCycleEnds",
                 "<clipPath id=\"c\" clip-path=\"url(#c)\"><rect width=\"50\" height=\"100\"/></clipPath>" + kSquare
                     + " clip-path=\"url(#c)\"/>",
                 5000},
        // A blur or a shadow has no outline to cut: the shape comes in unfiltered.
        AreaCase{"filterIsLeftOut",
                 "<filter id=\"f\"><feGaussianBlur stdDeviation=\"5\"/></filter>" + kSquare + " filter=\"url(#f)\"/>", 10000},
        AreaCase{"definitionsAloneDrawNothing",
                 "<clipPath id=\"c\"><rect width=\"10\" height=\"10\"/></clipPath><mask id=\"m\"><rect width=\"20\" height=\"20\" "
                 "fill=\"white\"/></mask><marker id=\"k\"><rect width=\"3\" height=\"3\"/></marker>",
                 0}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// A mask works here as an outline and not as a degree of opacity: dark grey #202020 lets the shape
// through in full, just as white does. Black takes area away from what was painted before it,
// leaving 10000 − 2827.43 = 7172.57, and black with nothing under it leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Mask, SvgClippedArea,
    ::testing::Values(
        AreaCase{"whiteDisc", "<mask id=\"m\"><circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"white\"/></mask>" + kSquare + " mask=\"url(#m)\"/>",
                 kDisc},
        AreaCase{"greyCovers", "<mask id=\"m\"><circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"#202020\"/></mask>" + kSquare + " mask=\"url(#m)\"/>",
                 kDisc},
        AreaCase{"blackCutsAHole",
                 "<mask id=\"m\"><rect width=\"100\" height=\"100\" fill=\"white\"/><circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"black\"/></mask>"
                     + kSquare + " mask=\"url(#m)\"/>",
                 10000 - kDisc},
        AreaCase{"blackAloneHidesAll", "<mask id=\"m\"><rect width=\"100\" height=\"100\" fill=\"black\"/></mask>" + kSquare + " mask=\"url(#m)\"/>",
                 0}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(SvgClip, aClippedStrokeStaysALineCutAtTheClip)
{
    const QList<WkSvgRecord> outlines = outlinesOf(
        "<clipPath id=\"c\"><rect x=\"25\" y=\"0\" width=\"50\" height=\"100\"/></clipPath>"
        "<rect y=\"40\" width=\"100\" height=\"20\" stroke=\"#0000ff\" fill=\"#00ff00\" clip-path=\"url(#c)\"/>"
        "<path d=\"M0 80H20M30 80H40\" stroke=\"#0000ff\" fill=\"none\" clip-path=\"url(#c)\"/>");
    // Two elements give three records, because the rectangle has both a fill and a stroke. The
    // indexing below relies on this count.
    ASSERT_EQ(outlines.size(), 3);
    // A filled and stroked outline comes in as its cut area and its cut line.
    EXPECT_EQ(outlines[0].stroke.style(), Qt::NoPen);
    // From x = 25 to 75 and 20 high is 1000 mm². The edges fall on whole pixels of the raster, so
    // no partly covered pixels blur the sum and the tolerance can be tight.
    EXPECT_NEAR(filledArea({outlines[0]}), 1000, 1e-6);
    EXPECT_EQ(outlines[1].fill.style(), Qt::NoBrush);
    // Only the top and the bottom edge cross the clip, 50 each. The sides at 0 and 100 lie outside
    // it, and the clip's own edges at 25 and 75 must not turn into lines, which would add 40.
    EXPECT_NEAR(lineLength(outlines[1]), 100, 1e-6);
    const QRectF bounds = outlines[1].transform.map(outlines[1].path).boundingRect();
    EXPECT_NEAR(bounds.left(), 25, 1e-6);
    EXPECT_NEAR(bounds.right(), 75, 1e-6);
    // The piece from 0 to 20 ends left of the clip and vanishes; the one from 30 to 40 lies inside
    // and keeps its length of 10.
    EXPECT_NEAR(lineLength(outlines[2]), 10, 1e-6);
}

// Under 2000 nested groups the clip is not applied, but the shape still has to arrive: the full
// 10000 mm² is expected, where a working clip would leave about 2827.
TEST(SvgClip, aVeryDeepDrawingComesInWithoutItsEffects)
{
    const QByteArray open = QByteArray("<g>").repeated(2000), close = QByteArray("</g>").repeated(2000);
    const QList<WkSvgRecord> outlines = outlinesOf(kDiscClip + open + kSquare + " clip-path=\"url(#disc)\"/>" + close);
    EXPECT_NEAR(filledArea(outlines), 10000, 50);
}

// A marker, the element that carries it, and the points where the placed markers must end up.
struct MarkerCase
{
    const char* name;
    QByteArray marker; // attributes of the marker
    QByteArray shape;  // the marked element
    QList<QPointF> tips; // where each placed triangle points, in order
};

void PrintTo(const MarkerCase& c, std::ostream* out)
{
    *out << c.name;
}

class SvgMarkers : public ::testing::TestWithParam<MarkerCase>
{
};

// The triangle points along +x from its reference point (its middle) by 5 marker units.
TEST_P(SvgMarkers, trianglesStandAtTheVerticesTurnedAsAsked)
{
    const MarkerCase& c = GetParam();
    // With the reference point at (5, 5) and a size of 10, the tip at (10, 5) stands 5 marker
    // units ahead of the vertex. The case's own attributes decide the scale and the direction.
    const QList<WkSvgRecord> outlines = outlinesOf(
        "<defs><marker id=\"m\" refX=\"5\" refY=\"5\" markerWidth=\"10\" markerHeight=\"10\" " + c.marker
        + "><path d=\"M0 0L10 5L0 10z\" fill=\"#ff0000\"/></marker></defs>" + c.shape);
    // The marked shape is the first record and one triangle follows per expected tip.
    ASSERT_EQ(outlines.size(), c.tips.size() + 1);
    for (int i = 0; i < c.tips.size(); ++i) {
        SCOPED_TRACE(i);
        const WkSvgRecord& triangle = outlines[i + 1];
        // The marker keeps its own red and does not take the black stroke of the shape.
        EXPECT_EQ(triangle.colour, QColor(Qt::red));
        // Element 0 is the move to (0, 0) and element 1 the line to the tip, so this finds the
        // direction as well as the place.
        const QPointF tip = triangle.transform.map(triangle.path.elementAt(1));
        EXPECT_NEAR(tip.x(), c.tips[i].x(), 1e-6);
        EXPECT_NEAR(tip.y(), c.tips[i].y(), 1e-6);
    }
}

// Each tip is its vertex plus 5 scaled units along the marker's direction. A stroke width of 2
// makes that 10, so 90 becomes 100; a view box of 20 shown in a width of 10 halves it to 2.5. A
// fixed 90 degrees points down the page, from 50 to 55. At the polyline's corner the marker takes
// the middle between right and down, 45 degrees, which adds 5/√2, about 3.54, to both coordinates.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgMarkers,
    ::testing::Values(
        MarkerCase{"endAlongALine", "orient=\"auto\" markerUnits=\"userSpaceOnUse\"",
                   "<line x1=\"10\" y1=\"50\" x2=\"90\" y2=\"50\" stroke=\"#000000\" marker-end=\"url(#m)\"/>", {{95, 50}}},
        MarkerCase{"endTurnedDown", "orient=\"auto\" markerUnits=\"userSpaceOnUse\"",
                   "<path d=\"M50 10V90\" stroke=\"#000000\" style=\"marker-end:url(#m)\"/>", {{50, 95}}},
        MarkerCase{"strokeWidthUnits", "orient=\"auto\"",
                   "<path d=\"M10 50H90\" stroke=\"#000000\" stroke-width=\"2\" marker-end=\"url(#m)\"/>", {{100, 50}}},
        MarkerCase{"viewBoxScales", "orient=\"auto\" markerUnits=\"userSpaceOnUse\" viewBox=\"0 0 20 20\"",
                   "<path d=\"M10 50H90\" stroke=\"#000000\" marker-end=\"url(#m)\"/>", {{90 + 2.5, 50}}},
        MarkerCase{"fixedAngle", "orient=\"90\" markerUnits=\"userSpaceOnUse\"",
                   "<path d=\"M10 50H90\" stroke=\"#000000\" marker-start=\"url(#m)\"/>", {{10, 55}}},
        MarkerCase{"startReversed", "orient=\"auto-start-reverse\" markerUnits=\"userSpaceOnUse\"",
                   "<path d=\"M10 50H90\" stroke=\"#000000\" marker-start=\"url(#m)\"/>", {{5, 50}}},
        MarkerCase{"everyVertexOfAPolyline", "orient=\"auto\" markerUnits=\"userSpaceOnUse\"",
                   "<polyline points=\"10 10 50 10 50 50\" fill=\"none\" stroke=\"#000000\" marker=\"url(#m)\"/>",
                   {{15, 10}, {50 + 5 / std::sqrt(2.0), 10 + 5 / std::sqrt(2.0)}, {50, 55}}},
        MarkerCase{"inATransformedGroup", "orient=\"auto\" markerUnits=\"userSpaceOnUse\"",
                   "<g transform=\"translate(0 20)\"><path d=\"M10 50H90\" stroke=\"#000000\" marker-end=\"url(#m)\"/></g>",
                   {{95, 70}}}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

} // namespace svgeffectstest

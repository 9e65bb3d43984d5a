// Reading DXF drawings into outlines: fixtures made with ezdxf by
// tests/data/import/make_dxf_fixtures.py, and small hand-written files for the refusals.
#include "import/DxfEntityMath.h"
#include "import/DxfInputCheck.h"
#include "geometry/PathUtils.h"
#include "import/WkDxfHelper.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>
#include <algorithm>
#include <dl_codes.h>
#include <QTemporaryDir>
#include "DxfReading.h"
#include "ImportTestSupport.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

struct Drawing : DxfReading
{
    QList<QPainterPath> withColour(const QColor& colour) const
    {
        QList<QPainterPath> out;
        for (const WkDxfDrawingPath& p : paths)
            if (p.colour == colour)
                out.append(p.path);
        return out;
    }
    QPainterPath only(const QColor& colour) const
    {
        const QList<QPainterPath> all = withColour(colour);
        EXPECT_EQ(all.size(), 1) << colour.name().toStdString();
        return all.value(0);
    }
};

Drawing readFile(const QString& path)
{
    return Drawing{readDxf(path)};
}

Drawing readFixture(const char* name)
{
    Drawing drawing = readFile(importFixture(name));
    EXPECT_EQ(drawing.result, WkDxfHelper::Read) << name << ": " << drawing.error.toStdString();
    return drawing;
}

// A minimal R12-style file around the given entity groups.
QByteArray entitiesFile(const QByteArray& entities)
{
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

Drawing readBytes(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dxf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    return readFile(path);
}

const QColor red(255, 0, 0), yellow(255, 255, 0), green(0, 255, 0), cyan(0, 255, 255), blue(0, 0, 255),
    magenta(255, 0, 255), black(0, 0, 0);

// The colour the import gives an AutoCAD colour number.
QColor aci(int n)
{
    const QColor c(int(dxfColors[n][0] * 255), int(dxfColors[n][1] * 255), int(dxfColors[n][2] * 255));
    return c == QColor(255, 255, 255) ? black : c;
}

bool isClosed(const QPainterPath& p)
{
    const QPointF d = QPointF(p.elementAt(0)) - QPointF(p.elementAt(p.elementCount() - 1));
    return std::abs(d.x()) + std::abs(d.y()) < 1e-9;
}

int countType(const QPainterPath& p, QPainterPath::ElementType type)
{
    int n = 0;
    for (int i = 0; i < p.elementCount(); ++i)
        n += p.elementAt(i).type == type;
    return n;
}

void expectPoint(const QPointF& a, const QPointF& b, double tol = 1e-6)
{
    EXPECT_NEAR(a.x(), b.x(), tol) << "y " << a.y() << " vs " << b.y();
    EXPECT_NEAR(a.y(), b.y(), tol) << "x " << a.x() << " vs " << b.x();
}

// The nearest distance from the point to the path's outline.
double distanceTo(const QPainterPath& path, const QPointF& point)
{
    double best = 1e300;
    for (int i = 0; i <= 2000; ++i) {
        const QPointF p = path.pointAtPercent(i / 2000.0);
        best = std::min(best, std::hypot(p.x() - point.x(), p.y() - point.y()));
    }
    return best;
}

} // namespace

TEST(DxfRead, unitsScaleToMillimetres)
{
    struct Case
    {
        const char* file;
        double length;
    };
    const Case cases[] = {{"dxf_units_0.dxf", 1}, {"dxf_units_1.dxf", 25.4}, {"dxf_units_4.dxf", 1},
                          {"dxf_units_15.dxf", 10000}, {"dxf_units_19.dxf", 1}, {"dxf_units_12.dxf", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Drawing d = readFixture(c.file);
        ASSERT_EQ(d.paths.size(), 1);
        EXPECT_NEAR(d.unit.map(d.paths[0].path).length(), c.length, 1e-9);
    }
    // A gigametre drawing would reach 10^12 mm: refused, with nothing read.
    const Drawing absurd = readFile(importFixture("dxf_units_17.dxf"));
    EXPECT_EQ(absurd.result, WkDxfHelper::Refused);
    EXPECT_TRUE(absurd.paths.isEmpty());
    EXPECT_TRUE(absurd.error.contains(QLatin1String("beyond")));
}

TEST(DxfRead, openPiecesOfOneColourJoinAndTheFlipKeepsTheExtent)
{
    const Drawing d = readFixture("dxf_joins.dxf");
    const QPainterPath square = d.only(red);
    EXPECT_TRUE(isClosed(square));
    EXPECT_NEAR(square.boundingRect().width(), 10, 0.02);
    EXPECT_EQ(d.withColour(green).size(), 1);
    EXPECT_EQ(d.withColour(blue).size(), 1);
    const QPainterPath corner = d.only(yellow);
    EXPECT_FALSE(isClosed(corner));
    EXPECT_EQ(corner.elementCount(), 3);
    // The closed chain comes before the pieces left open.
    EXPECT_EQ(d.paths.first().colour, red);

    QRectF extent;
    for (const WkDxfDrawingPath& p : d.paths)
        extent |= p.path.controlPointRect();
    QRectF flipped;
    for (const WkDxfDrawingPath& p : d.paths)
        flipped |= d.flip.map(p.path).controlPointRect();
    EXPECT_EQ(flipped, extent);
    expectPoint(d.flip.map(QPointF(0, extent.top())), QPointF(0, extent.bottom()));
    expectPoint(d.flip.map(QPointF(3, extent.center().y())), QPointF(3, extent.center().y()));
}

TEST(DxfRead, arcsRunCounterClockwiseAndLargeOnesAreLineStrings)
{
    const Drawing d = readFixture("dxf_arcs.dxf");
    const QPainterPath across = d.only(red); // 350 to 10 degrees
    EXPECT_NEAR(across.length(), 2 * M_PI * 10 * 20 / 360, 0.04); // Qt measures curves approximately
    expectPoint(across.pointAtPercent(0.5), QPointF(10, 0), 0.01);
    const QPainterPath around = d.only(yellow); // 10 to 350 degrees
    EXPECT_NEAR(around.length(), 2 * M_PI * 10 * 340 / 360, 0.6);
    expectPoint(around.pointAtPercent(0.5), QPointF(90, 0), 0.01);
    EXPECT_GT(countType(d.only(green), QPainterPath::CurveToElement), 0);
    const QPainterPath large = d.only(cyan);
    EXPECT_EQ(countType(large, QPainterPath::CurveToElement), 0);
    EXPECT_EQ(large.elementCount(), 1 + 179 + 1);
    expectPoint(large.elementAt(0), QPointF(2000, 10000));
    expectPoint(large.currentPosition(), QPointF(0, 12000));
}

TEST(DxfRead, circlesAndEllipsesAreClosedAndNeverJoined)
{
    const Drawing d = readFixture("dxf_ellipses.dxf");
    EXPECT_EQ(d.only(red).boundingRect(), QRectF(-5, -5, 10, 10));
    const QRectF ellipse = d.only(yellow).boundingRect();
    EXPECT_NEAR(ellipse.width(), 10, 1e-6);
    EXPECT_NEAR(ellipse.height(), 20, 1e-6);
    EXPECT_NEAR(ellipse.center().x(), 20, 1e-6);
    // The quarter ellipse stays one outline; the two lines meeting its ends stay apart.
    const QList<QPainterPath> greens = d.withColour(green);
    ASSERT_EQ(greens.size(), 3);
    expectPoint(greens[0].elementAt(0), QPointF(60, 0));
    expectPoint(greens[0].currentPosition(), QPointF(50, 5));
}

TEST(DxfRead, bulgesMakeArcs)
{
    const Drawing d = readFixture("dxf_polylines.dxf");
    const QPainterPath half = d.only(red);
    EXPECT_NEAR(distanceTo(half, QPointF(5, -5)), 0, 0.01);
    EXPECT_NEAR(half.length(), M_PI * 5, 0.15);
    EXPECT_NEAR(distanceTo(d.only(yellow), QPointF(5, 25)), 0, 0.01);
    EXPECT_EQ(d.only(green).elementCount(), 2);
    EXPECT_GT(countType(d.only(cyan), QPainterPath::CurveToElement), 0);
    const QPainterPath closed = d.only(blue);
    EXPECT_TRUE(isClosed(closed));
    EXPECT_GT(countType(closed, QPainterPath::CurveToElement), 0);
    const QPainterPath old = d.only(magenta);
    EXPECT_TRUE(isClosed(old));
    EXPECT_NEAR(distanceTo(old, QPointF(5, 195)), 0, 0.01);
}

TEST(DxfRead, splinesBecomeBezierSegments)
{
    const Drawing d = readFixture("dxf_splines.dxf");
    // Clamped, four spans: lines, quadratics and cubics, then sampled for degrees 4 and 5 (100
    // points a span: the first sample is the point already reached, which Qt does not repeat).
    const int expected[] = {5, 13, 13, 1 + 4 * 100, 1 + 4 * 100};
    for (int degree = 1; degree <= 5; ++degree) {
        SCOPED_TRACE(degree);
        const QPainterPath p = d.only(aci(degree));
        EXPECT_EQ(p.elementCount(), expected[degree - 1]);
        expectPoint(p.elementAt(0), QPointF(0, 100 * degree));
        const int last = degree + 3;
        expectPoint(p.currentPosition(), QPointF(last * 10.0, 100 * degree + (last % 2 ? 7.0 : 0.0)));
    }
    // A cubic with 4 points is one segment, its control points those of the spline, with or
    // without knots in the file; with 7 points it is four segments.
    for (int colour : {30, 70}) {
        const QPainterPath one = d.only(aci(colour));
        ASSERT_EQ(one.elementCount(), 4);
        EXPECT_EQ(one.elementAt(1).type, QPainterPath::CurveToElement);
        const double y = colour == 30 ? 1000 : 1200;
        expectPoint(one.elementAt(1), QPointF(10, y + 7));
        expectPoint(one.elementAt(2), QPointF(20, y));
        expectPoint(one.elementAt(3), QPointF(30, y + 7));
    }
    EXPECT_EQ(d.only(aci(40)).elementCount(), 1 + 4 * 3);
    // Closed periodic splines of degrees 1 to 5 over a hexagon of points: six spans, closed.
    for (int degree = 1; degree <= 5; ++degree) {
        SCOPED_TRACE(degree);
        const QPainterPath p = d.only(aci(10 + degree));
        EXPECT_TRUE(isClosed(p));
        const int perSpan = degree == 1 ? 1 : degree <= 3 ? 3 : 100;
        EXPECT_EQ(p.elementCount(), 1 + 6 * perSpan);
    }
    // The uniform periodic cubic starts at the blend (P0 + 4 P1 + P2) / 6.
    const QPainterPath periodic = d.only(aci(60));
    EXPECT_TRUE(isClosed(periodic));
    EXPECT_EQ(periodic.elementCount(), 1 + 6 * 3);
    expectPoint(periodic.elementAt(0), (QPointF(0, 3000) + QPointF(20, 3000) * 4 + QPointF(30, 3015)) / 6.0);
}

TEST(DxfRead, textIsScaledToItsHeight)
{
    const Drawing d = readFixture("dxf_text.dxf");
    const QPainterPath text = d.only(aci(1));
    EXPECT_NEAR(text.boundingRect().height(), 5.0, 1e-6);
    EXPECT_FALSE(d.only(aci(2)).isEmpty());
    const QPainterPath formatted = d.only(aci(3));
    const QPainterPath whole = d.only(aci(4));
    EXPECT_NEAR(formatted.boundingRect().height(), 4.0, 1e-6);
    EXPECT_NEAR(whole.boundingRect().height(), 4.0, 1e-6);
    // "Hello" alone is narrower than the whole string drawn with its codes.
    EXPECT_LT(formatted.boundingRect().width(), whole.boundingRect().width());
}

TEST(DxfRead, mtextFormat)
{
    const WkDxfTextFormat f = parseMTextFormat(QStringLiteral("{\\fArial|b1|i0|c0|p34;Hello}"));
    EXPECT_EQ(f.family, QStringLiteral("Arial"));
    EXPECT_EQ(f.text, QStringLiteral("Hello"));
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.italic);
    const WkDxfTextFormat italic = parseMTextFormat(QStringLiteral("{\\fTimes|i1;Slanted}"));
    EXPECT_TRUE(italic.italic);
    EXPECT_FALSE(italic.bold);
    const WkDxfTextFormat raw = parseMTextFormat(QStringLiteral("\\fArial|b1|i0|c0|p34;Hello"));
    EXPECT_EQ(raw.text, QStringLiteral("\\fArial|b1|i0|c0|p34;Hello"));
    EXPECT_TRUE(raw.family.isEmpty());
    EXPECT_FALSE(raw.bold);
    // Near misses of the maximum length end quickly, and longer strings are not matched.
    const QString nearMiss = QStringLiteral("{\\f") + QString(QStringLiteral("|b1")).repeated(1300);
    EXPECT_EQ(parseMTextFormat(nearMiss).text, nearMiss);
    const QString tooLong = QStringLiteral("{\\fA;") + QString(kMaxMTextFormatLength, QLatin1Char('x')) + QLatin1Char('}');
    EXPECT_EQ(parseMTextFormat(tooLong).text, tooLong);
}

TEST(DxfRead, insertsPlaceBlocksScaledTurnedAndNested)
{
    const Drawing d = readFixture("dxf_blocks.dxf");
    // The red segment (0,0)-(1,0) of layer colour, scale 2 at 90 degrees, at (10, 10).
    const QList<QPainterPath> reds = d.withColour(aci(1));
    ASSERT_EQ(reds.size(), 2);
    const QPainterPath seg = reds[0].elementCount() == 2 ? reds[0] : reds[1];
    expectPoint(seg.elementAt(0), QPointF(10, 10));
    expectPoint(seg.elementAt(1), QPointF(10, 12));
    const QPainterPath poly = reds[0].elementCount() == 2 ? reds[1] : reds[0];
    expectPoint(poly.elementAt(0), QPointF(200, 0));
    // Three levels, whatever order the file lists them in.
    auto circle = [&d](int colour) {
        const QRectF r = d.only(aci(colour)).boundingRect();
        return QPair<QPointF, double>(r.center(), r.width() / 2);
    };
    expectPoint(circle(5).first, QPointF(100, 100));
    EXPECT_NEAR(circle(5).second, 3, 1e-6);
    expectPoint(circle(4).first, QPointF(100, 100));
    EXPECT_NEAR(circle(4).second, 4, 1e-6);
    expectPoint(circle(3).first, QPointF(100, 110));
    EXPECT_NEAR(circle(3).second, 2, 1e-6);
    // A text in a block shows at each insert only (the outline starts at the insertion point).
    const QList<QPainterPath> labels = d.withColour(aci(6));
    ASSERT_EQ(labels.size(), 2);
    QList<double> xs{labels[0].boundingRect().center().x(), labels[1].boundingRect().center().x()};
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 52, 6);
    EXPECT_NEAR(xs[1], 82, 6);
    // The dimension block adds nothing.
    EXPECT_TRUE(d.withColour(aci(2)).isEmpty());
}

TEST(DxfRead, coloursFromNumbersAndLayers)
{
    const Drawing d = readFixture("dxf_colours.dxf");
    ASSERT_EQ(d.paths.size(), 6);
    const QColor expected[] = {black, black, red, black, blue, green};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.paths[i].colour, expected[i]);
        EXPECT_NEAR(d.paths[i].path.boundingRect().center().x(), i * 10, 1e-6);
    }
}

TEST(DxfRead, extrusionTowardsTheViewerMirrorsObjectEntitiesOnly)
{
    // Seen from below, extrusion (0, 0, -1): arcs, circles and polylines lie in their object
    // coordinate system, where x turns to -x; lines, ellipses and splines hold world points.
    const QByteArray down = "210\n0\n220\n0\n230\n-1\n";
    const QByteArray bytes = entitiesFile(
        "0\nLINE\n62\n1\n" + down + "10\n1\n20\n2\n11\n3\n21\n2\n"
        "0\nARC\n62\n2\n" + down + "10\n10\n20\n0\n40\n1\n50\n0\n51\n90\n"
        "0\nCIRCLE\n62\n3\n" + down + "10\n20\n20\n0\n40\n1\n"
        "0\nLWPOLYLINE\n62\n4\n" + down + "90\n2\n70\n0\n10\n30\n20\n0\n10\n40\n20\n0\n"
        "0\nLINE\n62\n5\n10\n1\n20\n2\n11\n3\n21\n2\n"
        "0\nELLIPSE\n62\n6\n" + down + "10\n50\n20\n50\n11\n10\n21\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n"
        // A quarter from the major axis: its parameter runs clockwise as seen from above.
        "0\nELLIPSE\n62\n7\n" + down + "10\n50\n20\n80\n11\n10\n21\n0\n40\n0.5\n41\n0\n42\n1.5707963267948966\n"
        "0\nSPLINE\n62\n8\n" + down + "71\n1\n10\n0\n20\n300\n10\n10\n20\n310\n");
    const Drawing d = readBytes(bytes);
    ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
    const QPainterPath line = d.only(aci(1));
    expectPoint(line.elementAt(0), QPointF(1, 2));
    expectPoint(line.currentPosition(), QPointF(3, 2));
    const QPainterPath arc = d.only(aci(2));
    expectPoint(arc.elementAt(0), QPointF(-11, 0));
    expectPoint(arc.currentPosition(), QPointF(-10, 1));
    expectPoint(d.only(aci(3)).boundingRect().center(), QPointF(-20, 0));
    const QPainterPath poly = d.only(aci(4));
    expectPoint(poly.elementAt(0), QPointF(-30, 0));
    expectPoint(poly.currentPosition(), QPointF(-40, 0));
    expectPoint(d.only(aci(5)).elementAt(0), QPointF(1, 2));
    const QRectF ellipse = d.only(aci(6)).boundingRect();
    expectPoint(ellipse.center(), QPointF(50, 50));
    EXPECT_NEAR(ellipse.width(), 20, 1e-6);
    EXPECT_NEAR(ellipse.height(), 10, 1e-6);
    const QPainterPath quarter = d.only(aci(7));
    expectPoint(quarter.elementAt(0), QPointF(60, 80));
    expectPoint(quarter.currentPosition(), QPointF(50, 75));
    const QPainterPath spline = d.only(aci(8));
    expectPoint(spline.elementAt(0), QPointF(0, 300));
    expectPoint(spline.currentPosition(), QPointF(10, 310));
}

TEST(DxfRead, insertArraysPlaceEveryCopyOnTheTurnedUnscaledGrid)
{
    // Circles of radius 1, black, yellow and green.
    QByteArray blocks = "0\nSECTION\n2\nBLOCKS\n";
    for (const char* colour : {"7", "2", "3"})
        blocks += QByteArray("0\nBLOCK\n2\nDOT") + colour + "\n10\n0\n20\n0\n0\nCIRCLE\n62\n" + colour
            + "\n10\n0\n20\n0\n40\n1\n0\nENDBLK\n";
    blocks += "0\nBLOCK\n2\nROW\n10\n0\n20\n0\n0\nINSERT\n2\nDOT3\n10\n0\n20\n500\n70\n4\n44\n5\n"
              "0\nENDBLK\n0\nENDSEC\n";
    auto drawing = [&blocks](const QByteArray& entities) {
        return readBytes(blocks + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
    };
    // Three columns 10 apart and two rows 20 apart, turned 90 degrees and scaled twice: the
    // grid turns with the insert, but its spacing is not scaled.
    const Drawing d = drawing("0\nINSERT\n2\nDOT7\n10\n100\n20\n0\n41\n2\n42\n2\n50\n90\n"
                              "70\n3\n71\n2\n44\n10\n45\n20\n"
                              // A spacing of 0 stacks the copies: one is placed.
                              "0\nINSERT\n2\nDOT2\n10\n0\n20\n200\n70\n5\n71\n1\n44\n0\n"
                              // An array inside a block, the block placed as a 2 by 1 array.
                              "0\nINSERT\n2\nROW\n10\n0\n20\n0\n70\n2\n44\n100\n");
    ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
    QList<QPointF> centres;
    for (const QPainterPath& p : d.withColour(black)) {
        EXPECT_NEAR(p.boundingRect().width(), 4, 1e-6);
        centres.append(p.boundingRect().center());
    }
    ASSERT_EQ(centres.size(), 6);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const QPointF expected(100 - row * 20, column * 10);
            EXPECT_TRUE(std::any_of(centres.begin(), centres.end(), [&expected](const QPointF& c) {
                return std::hypot(c.x() - expected.x(), c.y() - expected.y()) < 1e-6;
            })) << row << " " << column;
        }
    EXPECT_EQ(d.withColour(aci(2)).size(), 1);
    EXPECT_EQ(d.withColour(aci(3)).size(), 8);

    // An array of a billion copies is refused before any is made.
    const Drawing huge = drawing("0\nINSERT\n2\nDOT7\n10\n0\n20\n0\n70\n32000\n71\n32000\n44\n1\n45\n1\n");
    EXPECT_EQ(huge.result, WkDxfHelper::Refused);
    EXPECT_TRUE(huge.paths.isEmpty());
}

TEST(DxfRead, splinesThroughFitPointsAndWithWeights)
{
    // Only fit points: a cubic through each of them, leaving along the stated start tangent
    // where one is given.
    const QList<QPointF> fit{{0, 0}, {10, 10}, {20, 0}, {30, 10}, {45, 5}};
    QByteArray fitGroups;
    for (const QPointF& p : fit)
        fitGroups += "11\n" + QByteArray::number(p.x()) + "\n21\n" + QByteArray::number(p.y()) + "\n";
    const QByteArray weights = "0\nSPLINE\n62\n3\n70\n12\n71\n2\n72\n6\n73\n3\n40\n0\n40\n0\n40\n0\n"
                               "40\n1\n40\n1\n40\n1\n10\n0\n20\n120\n41\n1\n10\n50\n20\n180\n41\n5\n"
                               "10\n100\n20\n120\n41\n1\n";
    const Drawing d = readBytes(entitiesFile("0\nSPLINE\n62\n1\n70\n8\n71\n3\n74\n5\n" + fitGroups
                                             + "0\nSPLINE\n62\n2\n70\n8\n71\n3\n74\n5\n12\n0\n22\n1\n13\n1\n23\n0\n"
                                             + fitGroups + weights));
    ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
    for (int colour : {1, 2}) {
        SCOPED_TRACE(colour);
        const QPainterPath p = d.only(aci(colour));
        ASSERT_GT(p.elementCount(), 1);
        expectPoint(p.elementAt(0), fit.first());
        expectPoint(p.currentPosition(), fit.last());
        for (const QPointF& q : fit)
            EXPECT_NEAR(distanceTo(p, q), 0, 0.02) << q.x();
    }
    const QPainterPath tangent = d.only(aci(2));
    ASSERT_GT(tangent.elementCount(), 1);
    const QPointF leaving = QPointF(tangent.elementAt(1)) - QPointF(tangent.elementAt(0));
    EXPECT_NEAR(leaving.x(), 0, 1e-9);
    EXPECT_GT(leaving.y(), 0);

    // Weights 1, 5, 1 pull the quadratic towards its middle point: it peaks at 170, not 150.
    const QPainterPath rational = d.only(aci(3));
    ASSERT_GT(rational.elementCount(), 1);
    EXPECT_NEAR(rational.boundingRect().bottom(), 170, 0.01);
    expectPoint(rational.elementAt(0), QPointF(0, 120));
    expectPoint(rational.currentPosition(), QPointF(100, 120));
    EXPECT_NEAR(distanceTo(rational, QPointF(50, 170)), 0, 0.01);
}

TEST(DxfRead, mtextSitsOnItsAttachmentPoint)
{
    // Attachment 1 to 9: top, middle, bottom rows of left, centre and right; none is top left.
    struct Case
    {
        const char* attachment;
        double fx; // where the insertion point lies across the text's box, 0 left to 1 right
        double fy; // and up it, 0 bottom to 1 top
    };
    const Case cases[] = {{"", 0, 1},    {"1", 0, 1},   {"2", 0.5, 1}, {"3", 1, 1}, {"4", 0, 0.5},
                          {"5", 0.5, 0.5}, {"6", 1, 0.5}, {"7", 0, 0},  {"8", 0.5, 0}, {"9", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        const QByteArray attachment = *c.attachment ? "71\n" + QByteArray(c.attachment) + "\n" : QByteArray();
        const Drawing d = readBytes(entitiesFile("0\nMTEXT\n62\n1\n10\n100\n20\n50\n40\n5\n" + attachment + "1\nLabel\n"));
        ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
        const QRectF box = d.only(aci(1)).boundingRect();
        EXPECT_NEAR(box.height(), 5, 1e-6);
        EXPECT_NEAR(box.left() + c.fx * box.width(), 100, 1e-6);
        EXPECT_NEAR(box.top() + c.fy * box.height(), 50, 1e-6);
    }
    // Turned a quarter about its top left corner: the text runs up from it, its top to the left.
    const Drawing turned = readBytes(entitiesFile("0\nMTEXT\n62\n1\n10\n100\n20\n50\n40\n5\n50\n90\n1\nLabel\n"));
    const QRectF box = turned.only(aci(1)).boundingRect();
    EXPECT_NEAR(box.left(), 100, 1e-6);
    EXPECT_NEAR(box.top(), 50, 1e-6);
    EXPECT_GT(box.height(), box.width());
}

TEST(DxfRead, arcsEndExactlyOnTheirCircleSoFilletsClose)
{
    // A sector from two lines and an arc, and a half circle by a bulge, both away from the
    // quarter points: the arc's ends must meet the lines and the vertex however large the
    // radius, so that the outline closes and no jog is drawn.
    auto number = [](double v) { return QByteArray::number(v, 'g', 17); };
    auto xy = [&number](const QPointF& p, int code) {
        return QByteArray::number(code) + "\n" + number(p.x()) + "\n" + QByteArray::number(code + 10) + "\n"
            + number(p.y()) + "\n";
    };
    for (const double r : {1.0, 50.0, 500.0, 1999.0}) {
        SCOPED_TRACE(r);
        const QPointF a = pointOnCircle(0, 0, 30, r), b = pointOnCircle(0, 0, 120, r);
        const QPointF p = pointOnCircle(0, 0, 20, r), q = -p;
        const Drawing d = readBytes(entitiesFile(
            "0\nLINE\n62\n1\n" + xy({0, 0}, 10) + xy(a, 11) + "0\nARC\n62\n1\n10\n0\n20\n0\n40\n" + number(r)
            + "\n50\n30\n51\n120\n0\nLINE\n62\n1\n" + xy(b, 10) + xy({0, 0}, 11)
            + "0\nLWPOLYLINE\n62\n2\n90\n2\n70\n0\n" + xy(p, 10) + "42\n1\n" + xy(q, 10)));
        ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
        EXPECT_TRUE(isClosed(d.only(aci(1))));
        const QPainterPath half = d.only(aci(2));
        expectPoint(half.currentPosition(), q, 1e-9 * r);
        EXPECT_EQ(countType(half, QPainterPath::LineToElement), 0);
        for (const double angle : {65.0, 110.0, 155.0})
            EXPECT_NEAR(distanceTo(half, pointOnCircle(0, 0, angle, r)), 0, 2e-3 * r);
    }
}

TEST(DxfRead, negativeExtrusionMirrorsInsertsAndTheirBlocks)
{
    // CAD programs write a mirrored block as an INSERT seen from below, extrusion (0, 0, -1):
    // its insertion point and everything it places are in that object coordinate system, where
    // x runs the other way.
    const QByteArray down = "210\n0\n220\n0\n230\n-1\n";
    const QByteArray blocks = "0\nSECTION\n2\nBLOCKS\n"
                              "0\nBLOCK\n2\nSEG\n10\n0\n20\n0\n0\nLINE\n10\n1\n20\n0\n11\n2\n21\n0\n0\nENDBLK\n"
                              "0\nBLOCK\n2\nHOLDER\n10\n0\n20\n0\n0\nINSERT\n2\nSEG\n" + down
        + "10\n5\n20\n0\n0\nENDBLK\n0\nENDSEC\n";
    const QByteArray entities = "0\nSECTION\n2\nENTITIES\n"
                                "0\nINSERT\n2\nSEG\n" + down + "10\n10\n20\n5\n"
                                "0\nINSERT\n2\nSEG\n" + down + "10\n10\n20\n50\n50\n90\n"
                                "0\nINSERT\n2\nHOLDER\n10\n0\n20\n100\n"
                                "0\nTEXT\n62\n6\n" + down + "10\n30\n20\n0\n40\n5\n1\nA\n0\nENDSEC\n0\nEOF\n";
    const Drawing d = readBytes(blocks + entities);
    ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
    struct Expected
    {
        QPointF from;
        QPointF to;
    };
    // Mirrored at (10, 5); turned 90 degrees in its own system at (10, 50); mirrored inside an
    // unmirrored holder block at (0, 100).
    const Expected expected[] = {{{-11, 5}, {-12, 5}}, {{-10, 51}, {-10, 52}}, {{-6, 100}, {-7, 100}}};
    QList<QPainterPath> segments = d.withColour(black);
    ASSERT_EQ(segments.size(), 3);
    std::sort(segments.begin(), segments.end(),
              [](const QPainterPath& a, const QPainterPath& b) { return a.elementAt(0).y < b.elementAt(0).y; });
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectPoint(segments[i].elementAt(0), expected[i].from);
        expectPoint(segments[i].currentPosition(), expected[i].to);
    }
    // A text is in its object coordinate system too.
    EXPECT_LT(d.only(aci(6)).boundingRect().right(), -25);
}

TEST(DxfRead, readingLeavesTheLocaleCodecAlone)
{
    QTextCodec* before = QTextCodec::codecForLocale();
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    ASSERT_NE(latin1, nullptr);
    QTextCodec::setCodecForLocale(latin1);
    const Drawing d = readFixture("dxf_text.dxf");
    EXPECT_EQ(QTextCodec::codecForLocale(), latin1);
    QTextCodec::setCodecForLocale(before);
    EXPECT_FALSE(d.paths.isEmpty());
}

TEST(DxfRead, refusesMalformedFilesWithAReason)
{
    const QByteArray line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n";
    EXPECT_EQ(readBytes(entitiesFile(line)).paths.size(), 1);
    struct Case
    {
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"", "empty"},
        {"AutoCAD Binary DXF\r\n\x1a", "binary"},
        {"hello world\n", "group code"},
        {entitiesFile("0\nLINE\n10\nabc\n"), "finite number"},
        {entitiesFile("0\nLINE\n10\nnan\n"), "finite number"},
        {entitiesFile("0\nLINE\n62\n1.5\n"), "whole number"},
        {entitiesFile("0\nTEXT\n1\n" + QByteArray(1100, 'x') + "\n"), "longer than"},
        {entitiesFile(line).left(entitiesFile(line).size() - 8), "EOF"},
        // Cut short after a blank line, or padded with zeros by a write that never finished.
        {entitiesFile(line).left(entitiesFile(line).size() - 8) + "\n", "ends at line"},
        {entitiesFile(line).left(entitiesFile(line).size() - 8) + "\r\n\r\n", "ends at line"},
        {entitiesFile(line).left(entitiesFile(line).size() - 8) + QByteArray(64, '\0'), "ends at line"},
        {entitiesFile(line).replace("0\nENDSEC", "\n0\nENDSEC"), "group code"},
        {entitiesFile("0\nSPLINE\n71\n3\n" + QByteArray("10\n0\n20\n0\n").repeated(DxfInputCheck::kMaxSplineControlPoints + 1)),
         "more than"},
        // Refused as the bound is passed, not once the whole entity is held: the bad number
        // after it is never reached.
        {entitiesFile("0\nLWPOLYLINE\n" + QByteArray("10\n1\n20\n1\n").repeated(DxfInputCheck::kMaxVertices + 1)
                      + "10\nabc\n"),
         "LWPOLYLINE holds more than"},
        // The points of an old-style polyline are entities of their own: counted all the same.
        {entitiesFile("0\nPOLYLINE\n66\n1\n" + QByteArray("0\nVERTEX\n10\n1\n20\n1\n").repeated(DxfInputCheck::kMaxVertices + 1)
                      + "0\nSEQEND\n"),
         "POLYLINE holds more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Drawing d = readBytes(c.bytes);
        EXPECT_EQ(d.result, WkDxfHelper::Refused);
        EXPECT_TRUE(d.paths.isEmpty());
        EXPECT_TRUE(d.error.contains(QLatin1String(c.reason))) << d.error.toStdString();
    }
    EXPECT_EQ(readFile(QStringLiteral("/nonexistent/drawing.dxf")).result, WkDxfHelper::CannotOpen);
}

TEST(DxfRead, unscaledDrawingsReachingTooFarAreRefused)
{
    // Without units the outlines' own bounds are the extent: closed and open ones alike.
    const QByteArray near = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n900000\n21\n-900000\n";
    const QByteArray farLine = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n-1500000\n21\n0\n";
    const QByteArray farCircle = "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n2000000\n";
    const Drawing kept = readBytes(entitiesFile(near + "0\nCIRCLE\n8\n0\n10\n5\n20\n-5\n40\n1\n"));
    ASSERT_EQ(kept.result, WkDxfHelper::Read);
    EXPECT_EQ(kept.paths.size(), 2);
    expectPoint(kept.flip.map(QPointF(0, 0)), QPointF(0, -900000));
    for (const QByteArray& entities : {farLine, farCircle, near + farCircle, farLine + near}) {
        SCOPED_TRACE(entities.constData());
        const Drawing d = readBytes(entitiesFile(entities));
        EXPECT_EQ(d.result, WkDxfHelper::Refused);
        EXPECT_TRUE(d.paths.isEmpty());
        EXPECT_TRUE(d.error.contains(QLatin1String("beyond"))) << d.error.toStdString();
    }
}

TEST(DxfRead, statedCountsAreReplacedByTheData)
{
    // A vertex count far above the data, a bulge before the first vertex and a spline without
    // counts after one with them: each entity gets exactly its own points.
    const QByteArray bytes = entitiesFile(
        "0\nLWPOLYLINE\n62\n1\n90\n2000000000\n42\n1\n10\n0\n20\n0\n10\n10\n20\n0\n"
        "0\nSPLINE\n62\n2\n71\n1\n72\n4\n73\n2\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n50\n10\n10\n20\n50\n"
        "0\nSPLINE\n62\n3\n71\n1\n10\n0\n20\n90\n10\n20\n20\n90\n10\n20\n20\n99\n");
    const Drawing d = readBytes(bytes);
    ASSERT_EQ(d.result, WkDxfHelper::Read) << d.error.toStdString();
    const QPainterPath poly = d.only(aci(1));
    ASSERT_EQ(poly.elementCount(), 2);
    expectPoint(poly.elementAt(1), QPointF(10, 0));
    EXPECT_EQ(d.only(aci(2)).elementCount(), 2);
    const QPainterPath third = d.only(aci(3));
    ASSERT_EQ(third.elementCount(), 3);
    expectPoint(third.elementAt(2), QPointF(20, 99));
}

TEST(DxfRead, entityLimitsAndBlockLoops)
{
    // A degree-30 spline and one with too few points are left out; the line stays.
    const QByteArray splines = "0\nSPLINE\n62\n1\n71\n30\n" + QByteArray("10\n1\n20\n1\n").repeated(31)
        + "0\nSPLINE\n62\n2\n71\n3\n10\n0\n20\n0\n10\n1\n20\n1\n"
        + "0\nLINE\n62\n3\n10\n0\n20\n0\n11\n1\n21\n1\n";
    const Drawing d = readBytes(entitiesFile(splines));
    ASSERT_EQ(d.result, WkDxfHelper::Read);
    ASSERT_EQ(d.paths.size(), 1);
    EXPECT_EQ(d.paths[0].colour, aci(3));

    // A block that inserts itself is placed once, without its own insert.
    const QByteArray loop = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n"
                            "0\nCIRCLE\n62\n1\n10\n0\n20\n0\n40\n1\n0\nINSERT\n2\nB\n10\n5\n20\n0\n0\nENDBLK\n"
                            "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(readBytes(loop).paths.size(), 1);

    // Blocks that each insert the one before twice would make 2^40 outlines: refused.
    QByteArray blocks = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB0\n10\n0\n20\n0\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n0\nENDBLK\n";
    for (int i = 1; i <= 40; ++i) {
        const QByteArray prev = "B" + QByteArray::number(i - 1);
        blocks += "0\nBLOCK\n2\nB" + QByteArray::number(i) + "\n10\n0\n20\n0\n0\nINSERT\n2\n" + prev
            + "\n10\n0\n20\n0\n0\nINSERT\n2\n" + prev + "\n10\n1\n20\n0\n0\nENDBLK\n";
    }
    blocks += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB40\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    const Drawing bomb = readBytes(blocks);
    EXPECT_EQ(bomb.result, WkDxfHelper::Refused);
    EXPECT_TRUE(bomb.paths.isEmpty());
}

TEST(DxfRead, helpers)
{
    const WkDxfArc half = bulgeToArc(QPointF(0, 0), QPointF(10, 0), 1);
    EXPECT_DOUBLE_EQ(half.cx, 5);
    EXPECT_DOUBLE_EQ(half.cy, 0);
    EXPECT_DOUBLE_EQ(half.radius, 5);
    EXPECT_DOUBLE_EQ(half.startAngle, 180);
    EXPECT_DOUBLE_EQ(half.endAngle, 0);
    const WkDxfArc back = bulgeToArc(QPointF(0, 0), QPointF(10, 0), -1);
    EXPECT_DOUBLE_EQ(back.startAngle, 0);
    EXPECT_DOUBLE_EQ(back.endAngle, 180);
    const QVector<QPointF> samples = sampleBezier({{0, 0}, {1, 2}, {2, 2}, {3, 1}, {4, 0}, {5, 5}});
    ASSERT_EQ(samples.size(), 100);
    expectPoint(samples[0], QPointF(0, 0));
    EXPECT_TRUE(pointsCoincide(QPointF(0, 0), QPointF(0.01, 0.01)));
    EXPECT_FALSE(pointsCoincide(QPointF(0, 0), QPointF(0.01, 0.0101)));
    EXPECT_EQ(DxfInputCheck::decodeText("Gr\xC3\xB6\xC3\x9F" "e"), QStringLiteral("Gr\u00F6\u00DFe"));
    EXPECT_EQ(DxfInputCheck::decodeText("Gr\xF6\xDF" "e"), QStringLiteral("Gr\u00F6\u00DFe"));
}

TEST(DxfRead, fuzzFindingsAreReadOrRefused)
{
    // Inputs that once crashed or hung a reader; each must now end with a result.
    const QDir dir(QStringLiteral(SCORVANE_TEST_DATA_DIR "/import/fuzz"));
    const QStringList files = dir.entryList({QStringLiteral("*.dxf")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const int result = readFile(dir.filePath(name)).result;
        EXPECT_TRUE(result == WkDxfHelper::Read || result == WkDxfHelper::Refused);
    }
}

#include "geometry/PathFlatten.h"

#include <QLineF>
#include <QTransform>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QPointF cubicAt(const CubicBezierPoints& c, double t)
{
    const double u = 1 - t;
    return u * u * u * c.p0 + 3 * u * u * t * c.p1 + 3 * u * t * t * c.p2 + t * t * t * c.p3;
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

// Largest distance from the true curve to the polyline, over dense samples.
double deviation(const CubicBezierPoints& c, const QPolygonF& polyline)
{
    double worst = 0;
    for (int i = 0; i <= 2000; ++i) {
        const QPointF p = cubicAt(c, i / 2000.0);
        double best = std::numeric_limits<double>::max();
        for (int k = 1; k < polyline.size(); ++k)
            best = std::min(best, distanceToSegment(p, polyline.at(k - 1), polyline.at(k)));
        worst = std::max(worst, best);
    }
    return worst;
}

CubicBezierPoints scaled(const CubicBezierPoints& c, double s)
{
    return {c.p0 * s, c.p1 * s, c.p2 * s, c.p3 * s};
}

} // namespace

TEST(FlattenCubic, StaysWithinToleranceOnATableOfCurves)
{
    const struct { const char* name; CubicBezierPoints c; } curves[] = {
        {"arch", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"quarter circle", {{10, 0}, {10, 5.5228}, {5.5228, 10}, {0, 10}}},
        {"s-curve", {{0, 0}, {30, 20}, {-10, 20}, {20, 40}}},
        {"cusp", {{0, 0}, {20, 20}, {0, 20}, {20, 0}}},
        {"long shallow", {{0, 0}, {100, 3}, {200, 3}, {300, 0}}},
    };
    for (const auto& curve : curves) {
        const QPolygonF polyline = flattenCubic(curve.c, kFlattenTolerance);
        ASSERT_GE(polyline.size(), 2) << curve.name;
        EXPECT_EQ(polyline.first(), curve.c.p0) << curve.name;
        EXPECT_EQ(polyline.last(), curve.c.p3) << curve.name;
        EXPECT_LT(deviation(curve.c, polyline), kFlattenTolerance) << curve.name;
        // The flatness measure grows with the chord: the same shape drawn larger is cut finer.
        EXPECT_GT(flattenCubic(scaled(curve.c, 10), kFlattenTolerance).size(), polyline.size()) << curve.name;
        // A coarser tolerance never needs more pieces.
        EXPECT_LE(flattenCubic(curve.c, 1.0).size(), polyline.size()) << curve.name;
    }
}

TEST(FlattenCubic, SubdividesAtTheMidpointAndTakesDegenerateCurvesWhole)
{
    // A curve too bent for the tolerance is split first at t = 0.5.
    const CubicBezierPoints arch{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_TRUE(flattenCubic(arch, kFlattenTolerance).contains(QPointF(0.5, 0.75)));
    // Control points on the chord, or a loop whose end is its start, give d = 0: one piece.
    const CubicBezierPoints straight{{0, 0}, {3, 0}, {6, 0}, {10, 0}};
    EXPECT_EQ(flattenCubic(straight, kFlattenTolerance), (QPolygonF() << QPointF(0, 0) << QPointF(10, 0)));
    // The measure is not divided by the chord: a curve under a millimetre passes whole.
    const CubicBezierPoints tiny{{0, 0}, {0.025, 0.05}, {0.05, 0.05}, {0.075, 0}};
    EXPECT_EQ(flattenCubic(tiny, kFlattenTolerance).size(), 2); // though it bulges 0.0375 from its chord
    const CubicBezierPoints loop{{0, 0}, {10, 10}, {-10, 10}, {0, 0}};
    EXPECT_EQ(flattenCubic(loop, kFlattenTolerance), (QPolygonF() << QPointF(0, 0) << QPointF(0, 0)));
    // Non-finite and huge input ends instead of recursing without bound.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(flattenCubic({{0, 0}, {inf, 1}, {1, 1}, {1, 0}}, kFlattenTolerance).size(), 2);
    const CubicBezierPoints huge{{0, 0}, {0, 1e200}, {1e200, 1e200}, {1e200, 0}};
    EXPECT_LE(flattenCubic(huge, kFlattenTolerance).size(), (1 << 20) + 1);
}

TEST(FlattenPath, ReplacesCubicsByLinesAndCopiesTheRest)
{
    QPainterPath lines;
    lines.moveTo(0, 0);
    lines.lineTo(5, 0);
    lines.lineTo(5, 5);
    lines.closeSubpath();
    lines.moveTo(10, 10);
    lines.lineTo(12, 10);
    const QPainterPath copy = flattenPath(lines);
    ASSERT_EQ(copy.elementCount(), lines.elementCount());
    for (int i = 0; i < lines.elementCount(); ++i) {
        EXPECT_EQ(copy.elementAt(i).type, lines.elementAt(i).type);
        EXPECT_EQ(QPointF(copy.elementAt(i)), QPointF(lines.elementAt(i)));
    }

    QPainterPath curved;
    curved.moveTo(0, 0);
    curved.cubicTo(0, 10, 10, 10, 10, 0);
    curved.lineTo(20, 0);
    const QPainterPath flat = flattenPath(curved);
    const QPolygonF expected = flattenCubic({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, kFlattenTolerance);
    ASSERT_EQ(flat.elementCount(), expected.size() + 1);
    for (int i = 0; i < flat.elementCount(); ++i)
        EXPECT_EQ(flat.elementAt(i).type, i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement);
    EXPECT_EQ(QPointF(flat.elementAt(expected.size() - 1)), QPointF(10, 0));
    EXPECT_EQ(QPointF(flat.elementAt(expected.size())), QPointF(20, 0));
}

TEST(SplitPathIntoSubpaths, OnePiecePerMoveDroppingLoneMoves)
{
    EXPECT_TRUE(splitPathIntoSubpaths(QPainterPath()).isEmpty());
    QPainterPath lone;
    lone.moveTo(3, 3);
    EXPECT_TRUE(splitPathIntoSubpaths(lone).isEmpty());

    QPainterPath p;
    p.moveTo(0, 0);
    p.moveTo(1, 1); // Qt folds a move after a move; the lone first move is gone either way
    p.lineTo(2, 2);
    p.addRect(10, 10, 5, 5);
    p.moveTo(20, 20);
    p.cubicTo(20, 30, 30, 30, 30, 20);
    p.moveTo(40, 40);
    const QList<QPainterPath> pieces = splitPathIntoSubpaths(p);
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.at(0).elementCount(), 2);
    EXPECT_EQ(QPointF(pieces.at(0).elementAt(0)), QPointF(1, 1));
    // The closed rectangle keeps its closing line.
    ASSERT_EQ(pieces.at(1).elementCount(), 5);
    EXPECT_EQ(QPointF(pieces.at(1).elementAt(4)), QPointF(10, 10));
    ASSERT_EQ(pieces.at(2).elementCount(), 4);
    EXPECT_EQ(pieces.at(2).elementAt(1).type, QPainterPath::CurveToElement);
    EXPECT_EQ(QPointF(pieces.at(2).elementAt(3)), QPointF(30, 20));
}

// A lone outline comes back as the copy that rebuilding it with Qt's own calls gives: points Qt
// would leave out (the current point again, a curve on one point) left out, the new path's fill rule.
TEST(SplitPathIntoSubpaths, ALoneOutlineIsTheCopyQtWouldBuild)
{
    auto rebuilt = [](const QPainterPath& path) {
        QPainterPath copy;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                copy.moveTo(e);
            } else if (e.isLineTo()) {
                copy.lineTo(e);
            } else if (e.isCurveTo()) {
                copy.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                i += 2;
            }
        }
        return copy;
    };
    QPainterPath rect;
    rect.addRect(1, 2, 3, 4);
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(5, 5), 3, 2);
    QPainterPath winding = ellipse;
    winding.setFillRule(Qt::WindingFill);
    QPainterPath repeats;
    repeats.moveTo(0, 0);
    repeats.lineTo(1, 0);
    repeats.cubicTo(1, 1e-9, 2, 0, 2, 0);
    repeats.lineTo(2, 1);
    repeats.cubicTo(2, 1, 2, 1.000001, 2, 1);
    // Scaled down this far, neighbouring points become equal to Qt.
    const QPainterPath squashed = QTransform::fromScale(1e-300, 1e-300).map(repeats);
    for (const QPainterPath& path : {rect, ellipse, winding, repeats, squashed}) {
        const QList<QPainterPath> pieces = splitPathIntoSubpaths(path);
        ASSERT_EQ(pieces.size(), 1);
        const QPainterPath expected = rebuilt(path);
        EXPECT_EQ(pieces.first().fillRule(), Qt::OddEvenFill);
        ASSERT_EQ(pieces.first().elementCount(), expected.elementCount());
        for (int i = 0; i < expected.elementCount(); ++i) {
            EXPECT_EQ(pieces.first().elementAt(i).type, expected.elementAt(i).type) << i;
            EXPECT_EQ(QPointF(pieces.first().elementAt(i)), QPointF(expected.elementAt(i))) << i;
        }
    }
    EXPECT_LT(rebuilt(squashed).elementCount(), squashed.elementCount());
}

TEST(SplitPathIntoSegments, OnePathPerLineAndPerCubic)
{
    QPainterPath rect;
    rect.addRect(0, 0, 10, 5);
    const QList<QPainterPath> sides = splitPathIntoSegments(rect);
    ASSERT_EQ(sides.size(), 4);
    const QPointF corners[] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(sides.at(i).elementCount(), 2);
        EXPECT_EQ(QPointF(sides.at(i).elementAt(0)), corners[i]);
        EXPECT_EQ(QPointF(sides.at(i).elementAt(1)), corners[i + 1]);
    }

    QPainterPath mixed;
    mixed.moveTo(0, 0);
    mixed.cubicTo(0, 10, 10, 10, 10, 0);
    mixed.lineTo(20, 0);
    mixed.moveTo(50, 50);
    const QList<QPainterPath> segments = splitPathIntoSegments(mixed);
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments.at(0).elementCount(), 4);
    EXPECT_EQ(QPointF(segments.at(1).elementAt(0)), QPointF(10, 0));
    EXPECT_EQ(QPointF(segments.at(1).elementAt(1)), QPointF(20, 0));
}

/*
 * Checks the spline curve by comparing two independent ways to the same points. A curve is built
 * from a zigzag of control points, clamped, periodic or with given knots, then a copy is split
 * into Bezier pieces. Each piece is evaluated here by repeated interpolation and compared with
 * pointAt on the untouched curve. The remaining tests fix the knot layout, the joins at the ends
 * and the input that must be refused.
 */
#include "import/WkNurbsCurve.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// De Casteljau's scheme: each level blends neighbours until one point is left. For (0, 0), (10,
// 0), (10, 10) at t = 0.5 the first level gives (5, 0) and (10, 5), the second (7.5, 2.5).
QPointF bezierAt(const QVector<QPointF>& ctrl, double t)
{
    QVector<QPointF> q = ctrl;
    for (int level = 1; level < q.size(); ++level)
        for (int i = 0; i < q.size() - level; ++i)
            q[i] = q[i] * (1 - t) + q[i + 1] * t;
    return q[0];
}

void expectNear(const QPointF& a, const QPointF& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tol);
    EXPECT_NEAR(a.y(), b.y(), tol);
}

QVector<QPointF> zigzag(int n)
{
    QVector<QPointF> pts;
    for (int i = 0; i < n; ++i)
        pts.append(QPointF(i * 10.0, (i % 2) ? 7.0 + i : -3.0 * i));
    return pts;
}

WkNurbsCurve clampedCurve(int degree, const QVector<QPointF>& pts)
{
    WkNurbsCurve c;
    // create takes the order, which is the degree plus one.
    EXPECT_TRUE(c.create(degree + 1, pts.size()));
    for (int i = 0; i < pts.size(); ++i)
        c.setCV(i, pts[i]);
    EXPECT_TRUE(c.makeClampedUniformKnotVector(1.0));
    return c;
}

// Every Bezier span must trace the same points as the curve over its knot interval.
void expectSpansMatchCurve(const WkNurbsCurve& curve, int expectedSpans)
{
    // makePiecewiseBezier changes the curve it is called on, so it works on a copy and curve stays
    // as the reference.
    WkNurbsCurve bez = curve;
    ASSERT_TRUE(bez.makePiecewiseBezier());
    const int d = curve.degree();
    int spans = 0;
    QVector<QPointF> seg;
    for (int m = 0; m <= bez.cvCount() - bez.order(); ++m) {
        // Repeated knots leave empty spans, which are skipped. A cubic with seven points has 13
        // control points once split, and of m = 0 to 9 only 0, 3, 6 and 9 give a piece.
        if (!bez.convertSpanToBezier(m, seg))
            continue;
        ASSERT_EQ(seg.size(), d + 1);
        // With the outermost knot dropped at each end, span m runs from knot m + d - 1 to m + d;
        // for a cubic, span 0 is knots 2 to 3.
        const double a = bez.knot(m + d - 1), b = bez.knot(m + d);
        for (double s : {0.0, 0.3, 0.5, 0.9, 1.0})
            expectNear(bezierAt(seg, s), curve.pointAt(a + s * (b - a)), 1e-7);
        ++spans;
    }
    EXPECT_EQ(spans, expectedSpans);
}

} // namespace

TEST(NurbsCurve, clampedUniformKnotsFollowTheDroppedEndKnotConvention)
{
    WkNurbsCurve c = clampedCurve(3, zigzag(7));
    ASSERT_EQ(c.knotCount(), 7 + 4 - 2);
    const double expected[] = {0, 0, 0, 1, 2, 3, 4, 4, 4};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(c.knot(i), expected[i]) << i;
}

TEST(NurbsCurve, cubicWithFourPointsIsOneBezierAndWithSevenFour)
{
    const QVector<QPointF> four = zigzag(4);
    WkNurbsCurve one = clampedCurve(3, four);
    ASSERT_TRUE(one.makePiecewiseBezier());
    QVector<QPointF> seg;
    ASSERT_TRUE(one.convertSpanToBezier(0, seg));
    EXPECT_EQ(seg, four);
    expectSpansMatchCurve(clampedCurve(3, zigzag(7)), 4);
}

TEST(NurbsCurve, clampedSpansOfDegreesOneToFive)
{
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        const QVector<QPointF> pts = zigzag(d + 4);
        WkNurbsCurve c = clampedCurve(d, pts);
        expectSpansMatchCurve(c, 4);
        WkNurbsCurve bez = c;
        ASSERT_TRUE(bez.makePiecewiseBezier());
        // Neighbouring pieces share an end point, so four pieces need 4d + 1 points and not 4(d +
        // 1).
        EXPECT_EQ(bez.cvCount(), 4 * d + 1);
        expectNear(bez.cv(0), pts.first());
        expectNear(bez.cv(bez.cvCount() - 1), pts.last());
    }
}

TEST(NurbsCurve, periodicUniformCubicIsClosedAndStartsAtTheBSplineBlend)
{
    const QVector<QPointF> pts = {{0, 0}, {10, 0}, {20, 5}, {20, 20}, {5, 25}, {-5, 10}};
    WkNurbsCurve c;
    ASSERT_TRUE(c.createPeriodicUniform(4, pts, 1.0));
    // The first three points are repeated at the end to close the curve: 6 + 3.
    EXPECT_EQ(c.cvCount(), 9);
    expectSpansMatchCurve(c, 6);
    WkNurbsCurve bez = c;
    ASSERT_TRUE(bez.makePiecewiseBezier());
    // At a uniform knot a cubic weighs three points 1, 4, 1, here giving (10, 0.833).
    const QPointF start = (pts[0] + pts[1] * 4 + pts[2]) / 6.0;
    expectNear(bez.cv(0), start);
    expectNear(bez.cv(bez.cvCount() - 1), start);
}

TEST(NurbsCurve, periodicOfDegreesOneToFiveCloses)
{
    const QVector<QPointF> pts = zigzag(7);
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        WkNurbsCurve c;
        ASSERT_TRUE(c.createPeriodicUniform(d + 1, pts, 1.0));
        expectSpansMatchCurve(c, 7);
        WkNurbsCurve bez = c;
        ASSERT_TRUE(bez.makePiecewiseBezier());
        expectNear(bez.cv(0), bez.cv(bez.cvCount() - 1));
    }
}

TEST(NurbsCurve, givenUnclampedAndRepeatedKnots)
{
    WkNurbsCurve c;
    const QVector<QPointF> pts = zigzag(6);
    ASSERT_TRUE(c.create(3, 6));
    for (int i = 0; i < 6; ++i)
        c.setCV(i, pts[i]);
    // Six points of order 3 take 6 + 3 - 2 = 7 knots. The ends are not repeated, so the curve does
    // not start at its first point.
    const double knots[] = {0.5, 1, 1, 2.5, 4, 5, 6.5};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(c.setKnot(i, knots[i]));
    // Span 0 runs over [1, 1] and is empty: three spans remain over the domain [1, 5].
    expectSpansMatchCurve(c, 3);
}

TEST(NurbsCurve, refusesBadInput)
{
    WkNurbsCurve c;
    EXPECT_FALSE(c.create(4, 3));
    EXPECT_FALSE(c.create(1, 3));
    EXPECT_FALSE(c.createPeriodicUniform(4, zigzag(3), 1.0));
    EXPECT_FALSE(c.createPeriodicUniform(2, zigzag(3), 0.0));
    ASSERT_TRUE(c.create(2, 3));
    EXPECT_FALSE(c.setKnot(0, std::nan("")));
    EXPECT_FALSE(c.setKnot(0, INFINITY));
    // Three points of order 2 have three knots, so index 3 is just past the end.
    EXPECT_FALSE(c.setKnot(3, 1.0));
    // Decreasing knots and an empty domain give no Bezier form.
    EXPECT_TRUE(c.setKnot(0, 2.0));
    // setKnot accepts a knot below the one before it; the order is checked when the curve is
    // split.
    EXPECT_TRUE(c.setKnot(1, 1.0));
    EXPECT_TRUE(c.setKnot(2, 3.0));
    EXPECT_FALSE(c.makePiecewiseBezier());
    c.setKnot(0, 1.0);
    c.setKnot(2, 1.0);
    EXPECT_FALSE(c.makePiecewiseBezier());
    QVector<QPointF> seg;
    EXPECT_FALSE(c.convertSpanToBezier(5, seg));
}

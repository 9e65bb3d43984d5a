// Offset joins at one vertex, the raw offset and displacement graphs of a polygon, and the
// two-sided stroke of a polyline, checked through the sweep-line conversion where areas matter.
#include "ShapeTestSupport.h"

#include "geometry/boolean/Path.h"
#include "geometry/boolean/ShapeOffsetCodes.h"

#include <2geom/affine.h>
#include <2geom/transforms.h>
#include <gtest/gtest.h>

#include <cmath>

namespace shape_offset_test {

using P = Geom::Point;
using namespace ShapeTestSupport;

struct JoinResult {
    Shape shape;
    int inEnd = -1;
    int outStart = -1;
};

// One vertex at the origin arriving along +x and leaving along `out`.
void buildJoin(JoinResult& r, bool left, double width, int join, P out, double miterLimit)
{
    r.shape.Reset(0, 0);
    if (left) {
        r.shape.AddLeftOffsetJoin(width, join, P(0, 0), P(1, 0), out, miterLimit, 1, 1, r.inEnd, r.outStart, -1, 0, 0);
    } else {
        r.shape.AddRightOffsetJoin(width, join, P(0, 0), P(1, 0), out, miterLimit, 1, 1, r.inEnd, r.outStart, -1, 0,
                                   0);
    }
}

P pos(Shape const& s, int i)
{
    return s.points[i].x;
}

TEST(ShapeOffsetJoin, InnerCornerIsOneEdgeForEveryJoin)
{
    // Left builder: turning toward +y (cross > 0) is its inner side; right builder the opposite turn.
    for (int join : {0, 1, 2, 7}) { // bevel, round, miter, an unknown code
        for (bool left : {true, false}) {
            JoinResult r;
            buildJoin(r, left, 1, join, left ? P(0, 1) : P(0, -1), 10);
            EXPECT_EQ(r.shape.numberOfPoints(), 2) << join << left;
            ASSERT_EQ(r.shape.numberOfEdges(), 1) << join << left;
            ShapeEdge const& e = r.shape.edges[0];
            // Left edges run inEnd -> outStart, right edges outStart -> inEnd.
            EXPECT_EQ(e.st, left ? r.inEnd : r.outStart);
            EXPECT_EQ(e.en, left ? r.outStart : r.inEnd);
        }
    }
}

TEST(ShapeOffsetJoin, MiterTipAndItsCut)
{
    for (bool left : {true, false}) {
        P const out = left ? P(0, -1) : P(0, 1); // the outer turn of each builder
        JoinResult whole;
        buildJoin(whole, left, 1, OffsetJoin::miter, out, 10);
        ASSERT_EQ(whole.shape.numberOfPoints(), 3);
        EXPECT_EQ(whole.shape.numberOfEdges(), 2);
        EXPECT_NEAR(Geom::L2(pos(whole.shape, 2)), std::sqrt(2.0), 1e-12);

        JoinResult cut;
        buildJoin(cut, left, 1, OffsetJoin::miter, out, 1);
        ASSERT_EQ(cut.shape.numberOfPoints(), 4);
        ASSERT_EQ(cut.shape.numberOfEdges(), 3);
        Shape const& s = cut.shape;
        P const inEnd = pos(s, cut.inEnd), outStart = pos(s, cut.outStart);
        // The chain: from the arriving edge's offset line, across the cut, along the leaving one's.
        int const firstEdge = 0, lastEdge = 2;
        int const fromIn = left ? s.edges[firstEdge].en : s.edges[lastEdge].st;
        int const toOut = left ? s.edges[lastEdge].st : s.edges[firstEdge].en;
        EXPECT_NEAR(pos(s, fromIn)[Geom::Y], inEnd[Geom::Y], 1e-12) << left;
        EXPECT_NEAR(pos(s, toOut)[Geom::X], outStart[Geom::X], 1e-12) << left;
        // Both cut points lie at distance 1 from the vertex along the bisector.
        P const u = Geom::unit_vector(pos(s, 2) + pos(s, 3));
        EXPECT_NEAR(Geom::dot(pos(s, 2), u), 1, 1e-12);
        EXPECT_NEAR(Geom::dot(pos(s, 3), u), 1, 1e-12);
    }
}

TEST(ShapeOffsetJoin, RoundArcPointsAndSmallRounds)
{
    JoinResult r;
    buildJoin(r, true, 2, OffsetJoin::round, P(0, -1), 10);
    ASSERT_EQ(r.shape.numberOfPoints(), 3);
    ASSERT_EQ(r.shape.numberOfEdges(), 2);
    P const arc = pos(r.shape, 2);
    EXPECT_NEAR(Geom::L2(arc), 2, 1e-9);
    // Between the two offset points, the short way round.
    EXPECT_GT(arc[Geom::X], 0);
    EXPECT_GT(arc[Geom::Y], 0);
    EXPECT_EQ(r.shape.edges[0].st, r.inEnd);
    EXPECT_EQ(r.shape.edges[1].en, r.outStart);

    JoinResult thin;
    buildJoin(thin, false, 0.4, OffsetJoin::round, P(0, 1), 10);
    EXPECT_EQ(thin.shape.numberOfPoints(), 2);
    EXPECT_EQ(thin.shape.numberOfEdges(), 1);

    // A wide round join: points every step, all on the circle.
    JoinResult wide;
    buildJoin(wide, false, 100, OffsetJoin::round, Geom::unit_vector(P(-1, 0.05)), 10);
    EXPECT_GT(wide.shape.numberOfPoints(), 20);
    for (int i = 0; i < wide.shape.numberOfPoints(); i++) {
        EXPECT_NEAR(Geom::L2(pos(wide.shape, i)), 100, 1e-6);
    }
}

TEST(ShapeOffsetJoin, StraightOnAndReversal)
{
    JoinResult straight;
    buildJoin(straight, true, 1, OffsetJoin::miter, P(1, 0), 10);
    EXPECT_EQ(straight.shape.numberOfPoints(), 1);
    EXPECT_EQ(straight.shape.numberOfEdges(), 0);
    EXPECT_EQ(straight.inEnd, straight.outStart);

    for (bool left : {true, false}) {
        JoinResult back;
        buildJoin(back, left, 1, OffsetJoin::round, P(-1, 0), 10);
        ASSERT_EQ(back.shape.numberOfPoints(), 2);
        EXPECT_EQ(back.shape.numberOfEdges(), 1);
        EXPECT_EQ(pos(back.shape, back.inEnd) + pos(back.shape, back.outStart), P(0, 0));
    }
}

TEST(ShapeOffsetJoin, BackDataOnBevelAndMiterEdgesOnly)
{
    for (int join : {int(OffsetJoin::bevel), int(OffsetJoin::miter), int(OffsetJoin::round)}) {
        Shape s;
        s.SetBackData(true);
        int inEnd = -1, outStart = -1;
        s.AddLeftOffsetJoin(2, join, P(0, 0), P(1, 0), P(0, -1), 10, 1, 1, inEnd, outStart, 3, 4, 0.25);
        for (int e = 0; e < s.numberOfEdges(); e++) {
            EdgeBackData const& b = s.backData[e];
            if (join == OffsetJoin::round) {
                EXPECT_EQ(b.pathId, -1);
            } else {
                EXPECT_EQ(b.pathId, 3);
                EXPECT_EQ(b.pieceId, 4);
                EXPECT_EQ(b.tStart, 0.25);
                EXPECT_EQ(b.tEnd, 0.25);
            }
        }
    }
}

// A source already in polygon form, taken as it is.
void polygonOf(Shape& s, Loops const& loops)
{
    fillLoops(s, loops);
    s.type = ShapeType::polygon;
}

TEST(ShapeOffset, ZeroOffsetCopiesAndUnusableSourcesAreRefused)
{
    Shape single;
    fillLoops(single, {});
    single.NewPoint(P(0, 0));
    single.NewPoint(P(5, 0));
    single.NewEdge(0, 1);
    Shape dest;
    EXPECT_EQ(dest.MakeOffsetOf(&single, 0, 0, 10, false, 0, 0, 0, nullptr), 0);
    ASSERT_EQ(dest.numberOfEdges(), 1);
    EXPECT_EQ(dest.points[1].x, P(5, 0));
    EXPECT_EQ(dest.edges[0].st, 0);
    EXPECT_EQ(dest.type, ShapeType::polygon);

    EXPECT_EQ(dest.MakeOffsetOf(&single, 1, 0, 10, false, 0, 0, 0, nullptr), shapeBadInput);
    EXPECT_EQ(dest.numberOfPoints(), 0);
    EXPECT_EQ(dest.numberOfEdges(), 0);

    Shape graph;
    fillLoops(graph, {rectangle(0, 0, 1, 1)}); // still a graph: not swept
    EXPECT_EQ(dest.MakeOffsetOf(&graph, 1, 0, 10, false, 0, 0, 0, nullptr), shapeBadInput);
}

TEST(ShapeOffset, SquareGivesTwoPointsPerCornerAndOneLoop)
{
    for (double offset : {1.0, -1.0}) {
        Shape source;
        polygonOf(source, {rectangle(0, 0, 10, 10)});
        Shape dest;
        EXPECT_EQ(dest.MakeOffsetOf(&source, offset, OffsetJoin::bevel, 10, false, 0, 0, 0, nullptr), 0);
        EXPECT_EQ(dest.numberOfPoints(), 8);
        ASSERT_EQ(dest.numberOfEdges(), 8);
        // Joins run from the arriving image's end to the leaving image's start, so every point has one
        // arriving and one leaving edge; the four images keep their source edges' direction.
        for (ShapePoint const& p : dest.points) {
            EXPECT_EQ(p.dI, 1);
            EXPECT_EQ(p.dO, 1);
        }
        for (int i = 0; i < 4; i++) {
            ShapeEdge const& image = dest.edges[4 + i];
            EXPECT_NEAR(Geom::L2(image.dx), 10, 1e-12);
            EXPECT_GT(Geom::dot(image.dx, source.edges[i].dx), 0);
        }
        EXPECT_FALSE(source.hasSweepSource);
        EXPECT_FALSE(source.hasSweepDest);
    }
}

TEST(ShapeOffset, FalloffScalesTheWidthByDistance)
{
    Shape source;
    polygonOf(source, {rectangle(0, 0, 10, 10)});
    Shape dest;
    Geom::Affine const identity = Geom::identity();
    EXPECT_EQ(dest.MakeOffsetOf(&source, 1, 0, 10, true, 100, 100, 5, &identity), 6);

    // Centre on the corner (0, 0), radius 20: that corner moves fully, (10, 0) and (0, 10) at half the radius
    // get half the width, (10, 10) at 0.707 radii gets (cos(0.707 pi) + 1) / 2 of it.
    EXPECT_EQ(dest.MakeOffsetOf(&source, 2, OffsetJoin::bevel, 10, true, 0, 0, 20, &identity), 0);
    auto widthAt = [&](P corner) {
        double best = 1e9;
        for (ShapePoint const& p : dest.points) {
            best = std::min(best, Geom::distance(p.x, corner));
        }
        double worst = 0;
        for (ShapePoint const& p : dest.points) {
            double const d = Geom::distance(p.x, corner);
            if (d < 3) {
                worst = std::max(worst, d);
            }
        }
        EXPECT_NEAR(best, worst, 1e-12);
        return best;
    };
    EXPECT_NEAR(widthAt(P(0, 0)), 2, 1e-12);
    EXPECT_NEAR(widthAt(P(10, 0)), 1, 1e-12);
    EXPECT_NEAR(widthAt(P(0, 10)), 1, 1e-12);
    EXPECT_NEAR(widthAt(P(10, 10)), (std::cos(std::sqrt(0.5) * M_PI) * 0.5 + 0.5) * 2, 1e-12);
}

// Area of the outline offset through the engine: even-odd clean, offset, positive clean.
double offsetArea(Loops const& loops, double offset, int join, double miterLimit)
{
    Shape raw, clean, offsetGraph, result;
    fillLoops(raw, loops);
    EXPECT_EQ(clean.ConvertToShape(&raw, static_cast<int>(FillRule::evenOdd), false), 0);
    EXPECT_EQ(offsetGraph.MakeOffsetOf(&clean, offset, join, miterLimit, false, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(result.ConvertToShape(&offsetGraph, static_cast<int>(FillRule::positive), false), 0);
    return filledArea(result);
}

TEST(ShapeOffset, ConcaveShapeWithEachJoin)
{
    // An L of area 300 and perimeter 80 with five outer right angles and one inner one.
    Loops const ell{{P(0, 0), P(20, 0), P(20, 10), P(10, 10), P(10, 20), P(0, 20)}};
    double const grown = offsetArea(ell, 1, OffsetJoin::miter, 10);
    double const shrunk = offsetArea(ell, -1, OffsetJoin::miter, 10);
    // One sign grows the outline, the other shrinks it; which one follows the polygon's orientation.
    double const out = std::max(grown, shrunk);
    double const in = std::min(grown, shrunk);
    double const outward = grown > shrunk ? 1 : -1;
    EXPECT_NEAR(out, 300 + 80 + 5 - 1, 0.01);  // square corners, the inner corner's overlap removed
    EXPECT_NEAR(in, 18 * 8 + 8 * 10, 0.01);    // the L from (1, 1) to (19, 9) and (9, 19)

    double const bevelOut = offsetArea(ell, outward, OffsetJoin::bevel, 10);
    EXPECT_NEAR(bevelOut, 300 + 80 + 5 * 0.5 - 1, 0.01);
    double const roundOut = offsetArea(ell, outward, OffsetJoin::round, 10);
    EXPECT_GT(roundOut, bevelOut + 0.1);
    EXPECT_LT(roundOut, out - 0.1);
    // Shrinking turns the inner corner into an outer one, where the offset lines leave a gap: the
    // bevel bridges it with a triangle of half a unit square beyond the miter's corner.
    EXPECT_NEAR(offsetArea(ell, -outward, OffsetJoin::bevel, 10), in + 0.5, 0.01);
    // A miter limit of 1 cuts every outer tip at distance 1 from its vertex.
    double const cutOut = offsetArea(ell, outward, OffsetJoin::miter, 1);
    EXPECT_GT(cutOut, bevelOut + 0.1);
    EXPECT_LT(cutOut, out - 0.1);
}

TEST(ShapeDisplacement, TranslateMovesEveryVertexAndZeroPowerCopies)
{
    Shape source;
    polygonOf(source, {rectangle(0, 0, 10, 10)});
    Shape dest;
    Geom::Affine const scale = Geom::Scale(2);
    P const vector(6, 8);
    EXPECT_EQ(dest.MakeDisplacementOf(DisplacementMode::translate, &source, 1, 0, 10, false, nullptr, &vector, 0,
                                      &scale),
              0);
    // The vector is given in document units: at scale 2 it moves the source by half of it.
    EXPECT_GE(dest.numberOfEdges(), 4);
    for (ShapePoint const& p : dest.points) {
        bool onMovedCorner = false;
        for (ShapePoint const& q : source.points) {
            onMovedCorner = onMovedCorner || Geom::distance(p.x, q.x + P(3, 4)) < 1e-12;
        }
        EXPECT_TRUE(onMovedCorner) << p.x;
    }
    EXPECT_EQ(dest.MakeDisplacementOf(DisplacementMode::jitter, &source, 0, 0, 10, false, nullptr, nullptr, 0,
                                      &scale),
              0);
    EXPECT_EQ(dest.numberOfPoints(), 4);
}

TEST(ShapeDisplacement, JitterAndRadialStayWithinThePower)
{
    Shape source;
    polygonOf(source, {rectangle(0, 0, 10, 10)});
    Shape dest;
    Geom::Affine const identity = Geom::identity();
    P const centre(5, 5);
    EXPECT_EQ(dest.MakeDisplacementOf(DisplacementMode::jitter, &source, 0.5, 0, 10, false, &centre, nullptr, 0,
                                      &identity),
              0);
    for (ShapePoint const& p : dest.points) {
        double nearest = 1e9;
        for (ShapePoint const& q : source.points) {
            nearest = std::min(nearest, Geom::distance(p.x, q.x));
        }
        EXPECT_LE(nearest, 0.5);
    }
    // Radial: every corner lies within the radius, so each moves away from the centre by the power.
    EXPECT_EQ(dest.MakeDisplacementOf(DisplacementMode::radial, &source, 1, 0, 10, false, &centre, nullptr, 10,
                                      &identity),
              0);
    for (ShapePoint const& p : dest.points) {
        EXPECT_NEAR(Geom::distance(p.x, centre), std::sqrt(50.0) + 1, 1e-9);
    }
    // Outside the radius nothing moves.
    EXPECT_EQ(dest.MakeDisplacementOf(DisplacementMode::radial, &source, 1, 0, 10, false, &centre, nullptr, 2,
                                      &identity),
              6);
}

// Area of a polyline's stroke.
double strokeArea(std::vector<P> const& pts, double width, int join, int cap)
{
    Path path;
    for (std::size_t i = 0; i < pts.size(); i++) {
        path.AddPoint(pts[i], i == 0);
    }
    Shape stroke;
    path.StrokePolyline(&stroke, false, width, join, cap, 10, false);
    // The overlaps at inner corners wind the other way: the positive rule drops them, on whichever
    // side the run's direction puts the outline.
    double area = 0;
    for (bool negativeInside : {false, true}) {
        Shape result;
        EXPECT_EQ(result.ConvertToShape(&stroke, static_cast<int>(FillRule::positive), negativeInside), 0);
        area = std::max(area, std::fabs(filledArea(result)));
    }
    return area;
}

TEST(PathStroke, CapsJoinsAndClosedRuns)
{
    std::vector<P> const line{P(0, 0), P(10, 0)};
    EXPECT_NEAR(strokeArea(line, 1, OffsetJoin::miter, CapKind::butt), 20, 0.01);
    EXPECT_NEAR(strokeArea(line, 1, OffsetJoin::miter, CapKind::square), 24, 0.01);
    EXPECT_NEAR(strokeArea(line, 1, OffsetJoin::miter, CapKind::peak), 22, 0.01);
    double const round = strokeArea(line, 1, OffsetJoin::miter, CapKind::round);
    EXPECT_GT(round, 21);
    EXPECT_LT(round, 20 + M_PI);

    // A closed square (last point on the first) is joined at its start: a ring of 14 x 14 minus 6 x 6,
    // the same whichever way the run goes.
    std::vector<P> const square{P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)};
    EXPECT_NEAR(strokeArea(square, 2, OffsetJoin::miter, CapKind::butt), 196 - 36, 0.01);
    std::vector<P> const backwards(square.rbegin(), square.rend());
    EXPECT_NEAR(strokeArea(backwards, 2, OffsetJoin::miter, CapKind::butt), 196 - 36, 0.01);
    // A corner with a near-duplicate point keeps the same outline.
    std::vector<P> const corner{P(0, 0), P(10, 0), P(10, 0.01), P(10, 10)};
    std::vector<P> const clean{P(0, 0), P(10, 0), P(10, 10)};
    EXPECT_NEAR(strokeArea(corner, 1, OffsetJoin::miter, CapKind::butt),
                strokeArea(clean, 1, OffsetJoin::miter, CapKind::butt), 0.05);
    // A single point is a dot only with the round cap.
    EXPECT_GT(strokeArea({P(3, 3)}, 2, OffsetJoin::miter, CapKind::round), 8);
    EXPECT_EQ(strokeArea({P(3, 3)}, 2, OffsetJoin::miter, CapKind::butt), 0);
}

} // namespace shape_offset_test

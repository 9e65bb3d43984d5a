// A strictly convex ring grown without Clipper's clean-up union gives exactly Clipper's own offset,
// and the convexity test refuses what the shortcut must not take.
#include "geometry/ConvexOffset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace convex_offset_test {

// Points on an ellipse at rising random angles, in Clipper units; negative radii turn it round.
ClipperLib::Path ellipseRing(std::mt19937& rng, int points, double rx, double ry)
{
    std::uniform_real_distribution<double> gap(0.2, 1.0);
    std::vector<double> angles;
    double a = 0;
    for (int i = 0; i < points; ++i) {
        angles.push_back(a);
        a += gap(rng);
    }
    ClipperLib::Path ring;
    for (double const t : angles) {
        double const u = t / a * 2 * M_PI;
        ring.emplace_back(std::llround(5000 + rx * std::cos(u)), std::llround(-3000 + ry * std::sin(u)));
    }
    return ring;
}

// The ring's points from its lowest-leftmost one on, so that equal rings compare equal.
ClipperLib::Path canonical(ClipperLib::Path ring)
{
    auto const first = std::min_element(ring.begin(), ring.end(), [](auto const& p, auto const& q) {
        return p.Y < q.Y || (p.Y == q.Y && p.X < q.X);
    });
    std::rotate(ring.begin(), first, ring.end());
    return ring;
}

// Wherever the shortcut takes a ring it gives Clipper's result to the unit (nearly straight
// vertices, sharp ones, distances from one unit up), and it takes every ring grown by the
// preview's half millimetre or more.
TEST(ConvexOffset, GrownRingIsClippersOffset)
{
    std::mt19937 rng(17);
    ClipperLib::JoinType const joins[] = {ClipperLib::jtRound, ClipperLib::jtMiter, ClipperLib::jtSquare};
    std::map<double, int> taken;
    int rings = 0;
    for (int round = 0; round < 60; ++round) {
        int const points = 3 + round % 40;
        double const rx = 300 + 97 * round;
        double const ry = round % 3 == 0 ? rx : 200 + 61 * round;
        ClipperLib::Path ring = ellipseRing(rng, points, rx, ry);
        bool positive = false;
        if (!ConvexOffset::isStrictlyConvex(ring, positive))
            continue; // rounding made three points straight
        ++rings;
        if (!positive)
            std::reverse(ring.begin(), ring.end());
        for (ClipperLib::JoinType const join : joins) {
            for (double const distance : {1.0, 37.0, 500.0, 2500.0}) {
                SCOPED_TRACE(testing::Message() << "round " << round << " join " << join << " distance " << distance);
                ClipperLib::ClipperOffset reference(2.0, 0.25);
                reference.AddPath(ring, join, ClipperLib::etClosedPolygon);
                ClipperLib::Paths expected;
                reference.Execute(expected, distance);
                ASSERT_EQ(expected.size(), 1u);
                ClipperLib::Path ours;
                if (!ConvexOffset::grown(ring, distance, join, 2.0, 0.25, ours))
                    continue;
                ++taken[distance];
                EXPECT_EQ(canonical(ours), canonical(expected.front()));
            }
        }
    }
    ASSERT_GT(rings, 50);
    for (double const distance : {500.0, 2500.0})
        EXPECT_EQ(taken[distance], 3 * rings) << distance;
    EXPECT_GT(taken[1.0] + taken[37.0], 3 * rings);
}

TEST(ConvexOffset, OnlyStrictlyConvexRingsGoingRoundOnce)
{
    struct Case
    {
        const char* what;
        ClipperLib::Path ring;
        bool convex;
        bool positive;
    };
    Case const cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, true},
        {"square the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true, false},
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, true, true},
        {"straight point", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, false, false},
        {"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, false, false},
        {"inner corner", {{0, 0}, {10, 0}, {5, 3}, {10, 10}, {0, 10}}, false, false},
        {"pentagram", {{0, 10}, {6, -8}, {-9, 3}, {9, 3}, {-6, -8}}, false, false},
        {"two points", {{0, 0}, {10, 0}}, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        bool positive = !c.positive;
        EXPECT_EQ(ConvexOffset::isStrictlyConvex(c.ring, positive), c.convex);
        if (c.convex)
            EXPECT_EQ(positive, c.positive);
    }
}

TEST(ConvexOffset, StraightAndRepeatedPointsAreDropped)
{
    // A point on a straight run, a repeated point, a repeated start and the tip of a spike.
    ClipperLib::Path ring{{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 4}, {0, 10}, {0, 0}};
    ConvexOffset::dropStraightPoints(ring);
    EXPECT_EQ(canonical(ring), (ClipperLib::Path{{0, 0}, {10, 0}, {10, 4}, {0, 10}}));
    ClipperLib::Path flat{{0, 0}, {5, 0}, {10, 0}};
    ConvexOffset::dropStraightPoints(flat);
    EXPECT_TRUE(flat.empty());
}

} // namespace convex_offset_test

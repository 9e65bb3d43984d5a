#pragma once
// The boolean entry's road for operands made only of straight segments: they go to the grid
// arrangement in one pass, without each operand being cleaned first. Each call says whether it
// took its input; what it does not take (curves, coordinates beyond the grid's range, rules it
// has no count for, outlines crossing each other too densely for its grid, cutting that does
// not settle) is left to the sweep engine.
#include <2geom/pathvector.h>

#include <vector>

class QPainterPath;

namespace StraightBoolean {

// pathBoolOp's union, intersection, difference (b minus a) and exclusion under the even-odd,
// non-zero or positive rule of each operand. `fillsA` and `fillsB` tell whether each operand
// fills any area under its rule.
bool combinePair(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, int fillRuleA, int fillRuleB,
                 Geom::PathVector& result, bool& fillsA, bool& fillsB);

// pathCombineAll's union or exclusion where every operand is one strictly convex ring on the
// grid, under the even-odd or non-zero rule (the same for such a ring).
bool combineConvexRings(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule,
                        Geom::PathVector& result);

// combineConvexRings on painter paths read as painterPathToPathVector reads them, each one run of
// straight lines, without making lib2geom's curves of them.
bool combineConvexOutlines(std::vector<QPainterPath> const& outlines, unsigned op, int fillRule,
                           Geom::PathVector& result);

} // namespace StraightBoolean

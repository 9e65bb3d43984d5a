#pragma once
// The single entry through which the program combines two sets of paths with the polygon
// engine: union, intersection, difference (second minus first), exclusion, divide and split.
#include <2geom/pathvector.h>

#include <vector>

class Path;
class QPainterPath;
class Shape;

// op: 0 union, 1 intersection, 2 difference (b minus a), 3 exclusion, 4 divide (b along a's lines),
// 5 split (b's own commands cut where a meets them); any other code gives an empty result.
// Fill rules as in FillRule, applied to a and b respectively.
Geom::PathVector pathBoolOp(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, int fillRuleA,
                            int fillRuleB);

// pathBoolOp on the sweep engine alone, for every kind of curve; pathBoolOp gives outlines made
// only of straight segments to the grid arrangement instead, for the same region.
Geom::PathVector sweepBoolOp(Geom::PathVector const& a, Geom::PathVector const& b, unsigned op, int fillRuleA,
                             int fillRuleB);

// The union (op 0) or the exclusion (op 3, what an odd number of operands cover) of every operand,
// each filled under fillRule, in one sweep over all of them: what folding the operands in one by
// one with pathBoolOp gives, without sweeping the growing result again for each. One operand
// comes back as it is; any other code gives an empty result.
Geom::PathVector pathCombineAll(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule);
// pathCombineAll on painter paths, such as the shapes' outlines, each read by
// painterPathToPathVector; rings of straight lines go to the grid arrangement as they are.
Geom::PathVector pathCombineAll(std::vector<QPainterPath> const& outlines, unsigned op, int fillRule);
// pathCombineAll on the sweep engine alone (pathCombineAll takes strictly convex straight rings
// to the grid arrangement).
Geom::PathVector sweepCombineAll(std::vector<Geom::PathVector> const& operands, unsigned op, int fillRule);

// Loads paths cut at the crossing times and flattens them with back data, with a vertex at every cut.
void makeCutPath(Path& out, Geom::PathVector const& paths, std::vector<Geom::PathVectorTime> const& crossings);
// Fills the path's polyline into a graph and cleans it under the fill rule; returns the conversion's code.
int makeFilledShape(Shape& out, Path& path, int pathId, int fillRule, bool closeIfNeeded);
// Sorts by path, curve and time, and collapses each run of times closer than 1e-6 on one curve.
void sortCrossingTimes(std::vector<Geom::PathVectorTime>& times);
// Appends each crossing's first time to `first` and its second time to `second` (inside the curve window).
void collectCrossingTimes(std::vector<Geom::PathVectorIntersection> const& crossings,
                          std::vector<Geom::PathVectorTime>& first, std::vector<Geom::PathVectorTime>& second);
// Replaces paths by their outline rebuilt under the fill rule, cut at their own crossings.
void splitAtSelfCrossings(Geom::PathVector& paths, int fillRule);

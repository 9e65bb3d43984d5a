// Walking a clean graph back into a Path: straight contours, or contours whose runs of edges
// from one source command are rejoined into that command's line, cubic or arc.
#include "geometry/boolean/Path.h"
#include "geometry/boolean/Shape.h"

#include <glib.h>

#include <cmath>

// Common preparation; false when the graph is too small to hold a contour (dest stays untouched).
// The nested walk reads the point work a conversion left behind, so it must not make a blank one.
bool Shape::prepareWalk(Path& dest, bool withBackData, bool switchOnPointWork)
{
    if (numberOfPoints() < 2 || numberOfEdges() < 2)
        return false;
    // ToPath fills dest by itself here, so false means the work is finished and the caller must
    // not walk again.
    if (withBackData && !hasBackData) {
        ToPath(dest);
        return false;
    }
    dest.Reset();
    if (switchOnPointWork)
        SetPointWork(true);
    SetSweepDest(true);
    // nextEdgeByTurn needs each point's edges in angular order, so the lists are sorted before a
    // walk starts.
    OrderIncidences();
    for (int e = 0; e < numberOfEdges(); ++e)
        sweepDest[e] = EdgeSweepDest{0, -1, -1, sweepDest[e].leftWinding, sweepDest[e].rightWinding};
    return true;
}

// The first outgoing edge met from the point's first edge over incoming ones, or -1.
int Shape::walkStartEdge(int point) const
{
    const int first = points[point].firstEdge;
    if (first < 0 || sweepDest[first].mark)
        return -1;
    for (int e = first; e >= 0;) {
        if (edges[e].st == point)
            return e;
        if (edges[e].en != point)
            return -1;
        e = edges[e].endNext;
    }
    return -1;
}

// Turning from the arriving edge through the angular list: the first unmarked outgoing edge.
int Shape::nextEdgeByTurn(int point, int arriving) const
{
    int looked = arriving;
    // The degree bounds the turn, so even a malformed list cannot keep the loop running.
    for (int guard = points[point].totalDegree(); guard > 0; --guard) {
        int candidate = NextAt(point, looked);
        if (candidate == -1)
            candidate = points[point].firstEdge;
        // Coming back to the arriving edge means a full turn without an unmarked way out, which
        // walkContours takes as the signal to step back.
        if (candidate < 0 || candidate == looked || candidate == arriving)
            return -1;
        if (!sweepDest[candidate].mark && edges[candidate].st == point)
            return candidate;
        looked = candidate;
    }
    return -1;
}

void Shape::ToPath(Path& dest)
{
    if (!prepareWalk(dest, false, true))
        return;
    walkContours(dest, 0, nullptr, false, false);
}

void Shape::ToPathWithBackData(Path& dest, int pathCount, Path* const* paths, bool mergeAcrossJunctions)
{
    if (!prepareWalk(dest, true, true))
        return;
    walkContours(dest, pathCount, paths, mergeAcrossJunctions, true);
}

void Shape::ToPathNested(Path& dest, int pathCount, Path* const* paths, int& contourCount, int*& contourParent,
                         int*& contourStart, bool mergeAcrossJunctions)
{
    // The outputs are set before any early return, so a graph that is too small or has no back
    // data yields zero contours and null arrays; in the latter case dest still receives the plain
    // path.
    contourCount = 0;
    contourParent = nullptr;
    contourStart = nullptr;
    if (!prepareWalk(dest, true, false))
        return;
    ContourNesting nesting;
    walkContours(dest, pathCount, paths, mergeAcrossJunctions, true, &nesting);
    // The arrays grown by recordNestedContour pass to the caller here; they come from g_realloc,
    // so g_free is the matching release.
    contourCount = nesting.count;
    contourParent = nesting.parent;
    contourStart = nesting.start;
}

// The contour enclosing a walk that starts at the point: the one of the edge the sweep found
// left of the point, when that edge has been written already.
void Shape::beginNestedWalk(int point, ContourNesting& nesting) const
{
    const int reference = point < static_cast<int>(pointWork.size()) ? pointWork[point].refEdge : -1;
    // Without a usable reference edge the walk has no parent, and a guard of -1 matches no edge in
    // recordNestedContour.
    if (reference < 0 || reference >= numberOfEdges()) {
        nesting.walkParent = -1;
        nesting.guardEdge = -1;
        return;
    }
    // Only the chain holding the point's first edge inherits walkParent; other contours split off
    // during the same walk are recorded with parent -1.
    nesting.guardEdge = points[point].firstEdge;
    // A mark is a contour index plus one, so mark 3 gives parent 2, and an edge not walked yet,
    // with mark 0, gives -1.
    if (edges[reference].startPrev >= 0)
        nesting.walkParent = sweepDest[reference].mark - 1;
}

void Shape::recordNestedContour(const Path& dest, int chainFirst, ContourNesting& nesting) const
{
    bool guarded = false;
    for (int e = chainFirst; e >= 0 && !guarded; e = sweepDest[e].nextInChain)
        guarded = e == nesting.guardEdge;
    nesting.parent = static_cast<int*>(g_realloc(nesting.parent, sizeof(int) * static_cast<gsize>(nesting.count + 1)));
    nesting.start = static_cast<int*>(g_realloc(nesting.start, sizeof(int) * static_cast<gsize>(nesting.count + 1)));
    // Taken before EmitChain adds anything, the command count is the index at which this contour
    // will begin.
    nesting.start[nesting.count] = static_cast<int>(dest.commands.size());
    nesting.parent[nesting.count] = guarded ? nesting.walkParent : -1;
    nesting.count++;
}

void Shape::walkContours(Path& dest, int pathCount, Path* const* paths, bool mergeAcrossJunctions,
                         bool withBackData, ContourNesting* nesting)
{
    auto emitChain = [&](int chainFirst, int chainLast) {
        // The chain must end in -1 first, since both the guard search and EmitChain follow
        // nextInChain until it turns negative.
        sweepDest[chainLast].nextInChain = -1;
        if (nesting)
            recordNestedContour(dest, chainFirst, *nesting);
        EmitChain(dest, pathCount, paths, chainFirst, mergeAcrossJunctions);
    };
    // A nested walk marks each edge with the number of the contour it will belong to, plus one.
    auto markOf = [nesting] { return nesting ? nesting->count + 1 : 1; };
    for (int l = 0; l < numberOfPoints(); ++l) {
        const int start = walkStartEdge(l);
        if (start < 0)
            continue;
        if (nesting)
            beginNestedWalk(l, *nesting);
        sweepDest[start].mark = markOf();
        sweepDest[start].prevInChain = -1;
        int cur = start;
        int chainFirst = start;
        int chainStart = edges[start].st;
        bool pending = false;
        // Straight output starts at the end of the first edge: for a square 0-1-2-3 it moves to 1,
        // draws to 2, 3 and 0, and the close supplies the first edge.
        if (!withBackData)
            dest.AppendMoveTo(points[edges[start].en].x);
        for (;;) {
            const int q = edges[cur].en;
            const int f = nextEdgeByTurn(q, cur);
            if (f >= 0) {
                if (pending) {
                    pending = false;
                    if (withBackData) {
                        chainFirst = f;
                        chainStart = q;
                    } else {
                        dest.AppendMoveTo(points[q].x);
                    }
                } else if (withBackData && q == chainStart) {
                    // Back at the chain's own start with edges still to follow, the loop is
                    // complete. It is written before cur is relinked to f, and before f is marked,
                    // because in a nested walk writing raises the count the mark is taken from.
                    emitChain(chainFirst, cur);
                    chainFirst = f;
                }
                sweepDest[f].mark = markOf();
                // prevInChain runs on across contour breaks, since it is the trail by which the
                // walk steps back.
                sweepDest[f].prevInChain = cur;
                sweepDest[cur].nextInChain = f;
                if (!withBackData)
                    dest.AppendLineTo(points[edges[f].en].x);
                cur = f;
                continue;
            }
            // While the walk steps back over several edges, pending prevents a second close. A
            // chain of a single edge encloses nothing and is not written.
            if (!pending) {
                if (!withBackData)
                    dest.AppendClose();
                else if (chainFirst != cur)
                    emitChain(chainFirst, cur);
            }
            pending = true;
            // Each edge on the trail is asked again for another way out; the -1 stored for the
            // start edge ends the walk.
            cur = sweepDest[cur].prevInChain;
            if (cur < 0)
                break;
        }
    }
    // The walk reads no edge geometry; like the sweep records, it is absent afterwards.
    SetPointWork(false);
    SetEdgeGeometry(false);
    SetSweepDest(false);
}

bool Shape::needsForcedPoint(int p) const
{
    const ShapePoint& pt = points[p];
    if (pt.totalDegree() > 2)
        return true;
    if (pt.recordedDegree <= 2 || pt.totalDegree() != 2)
        return false;
    // Only two edges are left although recordedDegree is above 2; without back data nothing can
    // show that they continue one curve, so the point is forced.
    if (!hasBackData)
        return true;
    const int in = edges[pt.firstEdge].en == p ? pt.firstEdge : pt.lastEdge;
    const int out = in == pt.firstEdge ? pt.lastEdge : pt.firstEdge;
    const EdgeBackData& bi = backData[in];
    const EdgeBackData& bo = backData[out];
    // A gap below 0.05 in t counts as a continuation: 0.42 to 0.44 needs no forced point, 0.42 to
    // 0.50 does.
    return !(bi.pathId == bo.pathId && bi.pieceId == bo.pieceId && std::fabs(bi.tEnd - bo.tStart) < 0.05);
}

// The run of chain edges from b that continue one source command; returns its last edge.
int Shape::formRun(int b, bool mergeAcrossJunctions, double& tS, double& tE) const
{
    const EdgeBackData& first = backData[b];
    tS = first.tStart;
    double t = first.tEnd;
    int last = b;
    // Each edge is compared with where the run has got to: 0 to 0.3, 0.3 to 0.7 and 0.7 to 1 join
    // with tS 0 and tE 1, while a second edge starting at 0.5 would end the run at 0.3. A run may
    // also go down in t, leaving tE below tS.
    for (int n = sweepDest[b].nextInChain; n >= 0; n = sweepDest[n].nextInChain) {
        const ShapePoint& at = points[edges[n].st];
        if (!mergeAcrossJunctions && (at.totalDegree() > 2 || at.recordedDegree > 2))
            break;
        const EdgeBackData& bn = backData[n];
        if (bn.pieceId != first.pieceId || bn.pathId != first.pathId || std::fabs(t - bn.tStart) > 1e-4)
            break;
        t = bn.tEnd;
        last = n;
    }
    tE = t;
    return last;
}

void Shape::EmitChain(Path& dest, int pathCount, Path* const* paths, int firstEdge, bool mergeAcrossJunctions)
{
    dest.AppendMoveTo(points[edges[firstEdge].st].x);
    int b = firstEdge;
    while (b >= 0) {
        const EdgeBackData& bd = backData[b];
        const Path* source = bd.pathId >= 0 && bd.pathId < pathCount ? paths[bd.pathId] : nullptr;
        if (!source || bd.pieceId < 0 || bd.pieceId >= static_cast<int>(source->commands.size())) {
            dest.AppendLineTo(points[edges[b].en].x);
            b = sweepDest[b].nextInChain;
            continue;
        }
        switch (source->commands[bd.pieceId]->getType()) {
        case PathDescrKind::lineTo:
            b = EmitLinePiece(b, dest, *source, mergeAcrossJunctions);
            break;
        case PathDescrKind::cubicTo:
            b = EmitCubicPiece(b, dest, *source, mergeAcrossJunctions);
            break;
        case PathDescrKind::arcTo:
            b = EmitArcPiece(b, dest, *source, mergeAcrossJunctions);
            break;
        default:
            dest.AppendLineTo(points[edges[b].en].x);
            b = sweepDest[b].nextInChain;
            break;
        }
        if (b < 0 || mergeAcrossJunctions)
            continue;
        // b is now the first edge of the next run, so its start is the joint between two emitted
        // pieces.
        if (needsForcedPoint(edges[b].st))
            dest.AppendForcedPoint();
    }
    dest.AppendClose();
}

int Shape::EmitLinePiece(int edge, Path& dest, const Path& /*source*/, bool mergeAcrossJunctions)
{
    double tS = 0;
    double tE = 0;
    const int last = formRun(edge, mergeAcrossJunctions, tS, tE);
    dest.AppendLineTo(points[edges[last].en].x);
    return sweepDest[last].nextInChain;
}

int Shape::EmitCubicPiece(int edge, Path& dest, const Path& source, bool mergeAcrossJunctions)
{
    double tS = 0;
    double tE = 0;
    const int last = formRun(edge, mergeAcrossJunctions, tS, tE);
    const int piece = backData[edge].pieceId;
    const auto& cubic = *static_cast<const PathDescrCubicTo*>(source.commands[piece]);
    const Geom::Point start = source.PrevPoint(piece - 1);
    Geom::Point d0;
    Geom::Point d1;
    Path::CubicDerivativeAt(tS, d0, start, cubic.startTangent, cubic.point, cubic.endTangent);
    Path::CubicDerivativeAt(tE, d1, start, cubic.startTangent, cubic.point, cubic.endTangent);
    // The part from tS to tE becomes a cubic over 0 to 1, so by the chain rule both derivatives
    // are scaled by tE - tS: 0.25 to 0.75 halves them, and a run against the source direction has
    // a negative factor, which turns the tangents round.
    dest.AppendCubicTo(points[edges[last].en].x, d0 * (tE - tS), d1 * (tE - tS));
    return sweepDest[last].nextInChain;
}

int Shape::EmitArcPiece(int edge, Path& dest, const Path& source, bool mergeAcrossJunctions)
{
    double tS = 0;
    double tE = 0;
    const int last = formRun(edge, mergeAcrossJunctions, tS, tE);
    const int piece = backData[edge].pieceId;
    const auto& arc = *static_cast<const PathDescrArcTo*>(source.commands[piece]);
    double sa = 0;
    double ea = 0;
    Path::ArcCenterAndAngles(source.PrevPoint(piece - 1), arc.point, arc.rx, arc.ry, arc.angle * M_PI / 180,
                             arc.large, arc.clockwise, sa, ea);
    // The start angle is shifted by a full turn where needed, so that ea - sa has the sign of the
    // direction, negative for clockwise: sa 1 and ea 2 become 7.28 and 2, a difference of -5.28.
    if (arc.clockwise && ea > sa)
        sa += 2 * M_PI;
    else if (!arc.clockwise && ea < sa)
        sa -= 2 * M_PI;
    // The large flag is worked out anew for the part: half of a 4.28 radian sweep is 2.14, below
    // pi, so it is dropped although the whole arc had it. A run with tS above tE travels backwards
    // and swaps the direction.
    const double sweep = (ea - sa) * (tE - tS);
    dest.AppendArcTo(points[edges[last].en].x, arc.rx, arc.ry, arc.angle, std::fabs(sweep) > M_PI,
                     tS > tE ? !arc.clockwise : arc.clockwise);
    return sweepDest[last].nextInChain;
}

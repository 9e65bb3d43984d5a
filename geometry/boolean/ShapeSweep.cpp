// The sweep-line conversion: the main loop over source points and crossing events, the
// work done at a crossing and at a source point, and the crossing test of two neighbours.
//
// How to read it. A Shape is a directed graph: point i knows how many edges end at it (dI, "degree
// in") and start at it (dO, "degree out"); edge e runs from point st to point en, and every point
// keeps its edges in an incidence list. The source graph may cross and overlap itself; the result
// is the same drawing on a 1/512 grid with no crossings, no doubled edges and, under a fill rule,
// only the edges between filled and empty area, filled side on the left.
//
// A horizontal line sweeps downwards (growing y, then x). The source points are visited in that
// order, and so are the crossings of neighbouring edges on the line (events, found as edges become
// neighbours). Each visit adds a result point:
// - at a source point, the edges ending there leave the line and those starting there join it;
//   the edges now side by side are tested for a crossing ahead;
// - at a crossing, the two edges swap places on the line, and their new neighbours are tested.
// Every visit is noted as a change. When the sweep moves to a new row (a larger rounded y), the
// row is assembled: its points are sorted and merged where they coincide, the edges passing
// within half a grid cell of a row point are found (walking left and right from each change),
// and every touched source edge emits its result pieces between consecutive points on it. Each
// result point remembers the edge just left of it on the line; after the sweep that edge gives
// the winding number on either side of every result edge, and the fill rule keeps or drops it.
#include "geometry/boolean/Shape.h"

#include "geometry/boolean/SweepEvent.h"
#include "geometry/boolean/SweepEventQueue.h"
#include "geometry/boolean/SweepTree.h"
#include "geometry/boolean/SweepTreeList.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ShapeSweepDetail {

bool strictlyOpposite(double a, double b)
{
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

Geom::Point roundedAt(const Shape* s, int p)
{
    return Geom::Point(s->pointWork[p].rx, s->pointWork[p].ry);
}

} // namespace ShapeSweepDetail

void Shape::startSweep(int capacity)
{
    if (!sweepTree)
        sweepTree = new SweepTreeList(capacity);
    if (!sweepEvents)
        sweepEvents = new SweepEventQueue(capacity);
    SetPointWork(true);
    SetEdgeGeometry(true);
    SetSweepSource(true);
    SetSweepDest(true);
    // The result holds about as many points and edges as the sources (more where they cross);
    // room taken once saves the lists' repeated moves while the capacities double.
    const auto room = static_cast<size_t>(2 * capacity + 1);
    points.reserve(room);
    pointWork.reserve(room);
    edges.reserve(room);
    edgeGeometry.reserve(room);
    sweepSource.reserve(room);
    sweepDest.reserve(room);
    backData.reserve(room);
}

void Shape::endSweep()
{
    delete sweepTree;
    sweepTree = nullptr;
    delete sweepEvents;
    sweepEvents = nullptr;
    SetEdgeGeometry(false);
    SetSweepSource(false);
    SetSweepDest(false);
}

int Shape::ConvertToShape(Shape* source, int rule, bool negativeInside)
{
    if (source == this)
        return shapeBadInput;
    Reset(0, 0);
    if (!source || source->numberOfPoints() <= 1 || source->numberOfEdges() <= 1)
        return shapeOk;
    if (rule != static_cast<int>(FillRule::keepAll) && !directedEulerian(*source)) {
        g_log(nullptr, G_LOG_LEVEL_WARNING, "Shape error in ConvertToShape: directedEulerian(a) == false\n");
        return shapeBadInput;
    }
    source->EnableSweepSource();
    startSweep(source->numberOfEdges());
    SetBackData(source->hasBackData);

    source->PreparePointWork();
    source->PrepareSweepEdges();
    source->OrderAllPointsRounded();
    changes.clear();
    FreeCrossings();

    Shape* chainShape = nullptr;
    int chainEdge = -1;
    sweepOperands(source, nullptr, 0, chainShape, chainEdge);

    changes.clear();
    FreeCrossings();
    MergeDuplicateEdges(rule);
    for (ShapePoint& p : points)
        p.recordedDegree = p.totalDegree();
    needEdgesOrder = true;

    if (rule == static_cast<int>(FillRule::keepAll)) {
        OrderIncidences();
        for (int i = 0; i < numberOfEdges();) {
            if (edges[i].st < 0 || edges[i].en < 0) {
                RemoveEdge(i);
                continue;
            }
            edgeGeometry[i].weight = 0;
            ++i;
        }
    } else {
        ComputeWindings(false);
        auto inside = [rule, negativeInside](int w) {
            switch (static_cast<FillRule>(rule)) {
            case FillRule::evenOdd:
                return std::abs(w % 2) == 1;
            case FillRule::nonZero:
                return w != 0;
            default:
                // negativeInside fills the negative region instead of the positive one.
                return negativeInside ? w < 0 : w > 0;
            }
        };
        keepBoundaryEdges(inside);
    }

    endSweep();
    source->SetEdgeGeometry(false);
    source->SetSweepSource(false);
    type = ShapeType::polygon;
    return shapeOk;
}

void Shape::keepBoundaryEdges(const std::function<bool(int)>& inside)
{
    // Each rejected edge takes the last edge's place, as removing them one by one would; the
    // places are worked out first and the graph renumbered once.
    std::vector<int> kept(edges.size());
    for (size_t k = 0; k < kept.size(); ++k)
        kept[k] = static_cast<int>(k);
    size_t count = kept.size();
    for (size_t i = 0; i < count;) {
        const int e = kept[i];
        const bool l = inside(sweepDest[e].leftWinding);
        const bool r = inside(sweepDest[e].rightWinding);
        if (l != r) {
            if (r)
                ReverseEdge(e);
            edgeGeometry[e].weight = 1;
            ++i;
        } else {
            UnlinkStart(e);
            UnlinkEnd(e);
            kept[i] = kept[--count];
        }
    }
    kept.resize(count);
    if (count < edges.size()) {
        type = ShapeType::graph;
        needEdgesOrder = true;
    }
    renumberEdges(kept);
}

void Shape::sweepOperands(Shape* a, Shape* b, int op, Shape*& chainShape, int& chainEdge)
{
    const bool onlyDifferentShapes = b != nullptr;
    int nextA = 0;
    int nextB = 0;
    int rowStart = 0;
    double lastY = a->pointWork[0].ry;
    if (b && b->numberOfPoints() > 0)
        lastY = std::min(lastY, b->pointWork[0].ry);
    lastY -= 1;

    for (;;) {
        Shape* candidate = nullptr;
        int candidatePoint = -1;
        if (nextA < a->numberOfPoints()) {
            candidate = a;
            candidatePoint = nextA;
        }
        if (b && nextB < b->numberOfPoints()) {
            const PointWork& wb = b->pointWork[nextB];
            if (!candidate || wb.ry < a->pointWork[nextA].ry
                || (wb.ry == a->pointWork[nextA].ry && wb.rx <= a->pointWork[nextA].rx)) {
                candidate = b;
                candidatePoint = nextB;
            }
        }
        SweepTree* eventLeft = nullptr;
        SweepTree* eventRight = nullptr;
        Geom::Point eventPosition;
        double tLeft = 0;
        double tRight = 0;
        const bool haveEvent = sweepEvents->Peek(eventLeft, eventRight, eventPosition, tLeft, tRight);
        if (!candidate && !haveEvent)
            break;
        bool takeEvent = haveEvent && !candidate;
        if (haveEvent && candidate) {
            const PointWork& w = candidate->pointWork[candidatePoint];
            takeEvent = w.mergeIndex > 0 || w.ry > eventPosition[Geom::Y]
                || (w.ry == eventPosition[Geom::Y] && w.rx > eventPosition[Geom::X]);
        }

        Geom::Point position;
        if (takeEvent) {
            sweepEvents->Pop(eventLeft, eventRight, eventPosition, tLeft, tRight);
            position = eventPosition;
        } else {
            if (candidate == a)
                ++nextA;
            else
                ++nextB;
            const ShapePoint& sp = candidate->points[candidatePoint];
            if (sp.dI == 0 && sp.dO == 0)
                continue;
            position = ShapeSweepDetail::roundedAt(candidate, candidatePoint);
        }

        const Geom::Point rounded(roundToGrid(position[Geom::X]), roundToGrid(position[Geom::Y]));
        int current = NewPoint(rounded);
        pointWork[current].rx = rounded[Geom::X];
        pointWork[current].ry = rounded[Geom::Y];
        if (rounded[Geom::Y] > lastY) {
            current = assembleRow(rowStart, current, a, b, op, chainShape, chainEdge);
            rowStart = current;
            lastY = rounded[Geom::Y];
        }

        if (takeEvent)
            processEvent(eventLeft, eventRight, current, rowStart, chainShape, chainEdge, onlyDifferentShapes);
        else
            processSourcePoint(candidate, candidatePoint, current, rowStart, chainShape, chainEdge,
                               onlyDifferentShapes);
    }
    assembleRow(rowStart, numberOfPoints(), a, b, op, chainShape, chainEdge);
}

void Shape::processEvent(SweepTree* left, SweepTree* right, int point, int rowStart, Shape*& chainShape,
                         int& chainEdge, bool onlyDifferentShapes)
{
    left->DropEvent(*sweepEvents, 0);
    right->DropEvent(*sweepEvents, 1);
    RecordChange(point, rowStart, chainShape, chainEdge, 2, left->shape, left->edge, right->shape, right->edge);
    left->ExchangeWithRight(*sweepTree, *sweepEvents);
    TestNeighbourCrossing(left, 0, onlyDifferentShapes);
    TestNeighbourCrossing(right, 1, onlyDifferentShapes);
}

void Shape::processSourcePoint(Shape* source, int p, int point, int rowStart, Shape*& chainShape, int& chainEdge,
                               bool onlyDifferentShapes)
{
    auto endsHere = [source, p](int e) { return std::max(source->edges[e].st, source->edges[e].en) == p; };
    int startCount = 0;
    int continuing = -1;
    int firstStarting = -1;
    for (int e = source->points[p].firstEdge; e >= 0; e = source->NextAt(p, e)) {
        if (endsHere(e)) {
            continuing = e;
        } else {
            ++startCount;
            firstStarting = e;
        }
    }
    if (startCount == 0 || (continuing >= 0 && !source->sweepSource[continuing].treeNode))
        continuing = -1;

    // Edges that end here leave the line; their former neighbours become neighbours.
    for (int e = source->points[p].firstEdge; e >= 0; e = source->NextAt(p, e)) {
        if (!endsHere(e) || e == continuing)
            continue;
        SweepTree* node = source->sweepSource[e].treeNode;
        if (!node)
            continue;
        RecordChange(point, rowStart, chainShape, chainEdge, 1, source, e, nullptr, -1);
        source->sweepSource[e].treeNode = nullptr;
        SweepTree* l = node->prevNode();
        SweepTree* r = node->nextNode();
        Shape* leftShape = l ? l->shape : nullptr;
        const int leftEdge = l ? l->edge : -1;
        Shape* rightShape = r ? r->shape : nullptr;
        const int rightEdge = r ? r->edge : -1;
        node->RemoveFromSweep(*sweepTree, *sweepEvents, true);
        if (!leftShape || !rightShape)
            continue;
        auto touchesHere = [source, p](Shape* s, int edge) {
            return s == source && (source->edges[edge].st == p || source->edges[edge].en == p);
        };
        if (touchesHere(leftShape, leftEdge) || touchesHere(rightShape, rightEdge))
            continue;
        if (SweepTree* again = leftShape->sweepSource[leftEdge].treeNode)
            TestNeighbourCrossing(again, 1, onlyDifferentShapes);
    }

    if (firstStarting < 0)
        return;
    bool referenceRecorded = false;
    auto recordReference = [this, point, &referenceRecorded](SweepTree* node) {
        SweepTree* l = node->prevNode();
        pointWork[point].refShape = l ? l->shape : nullptr;
        pointWork[point].refEdge = l ? l->edge : -1;
        referenceRecorded = true;
    };
    SweepTree* node = nullptr;
    if (continuing < 0) {
        node = sweepTree->NewNode(source, firstStarting);
        if (!node)
            return;
        source->sweepSource[firstStarting].treeNode = node;
        node->InsertAtPoint(*sweepTree, *sweepEvents, this, point, true, 1);
        recordReference(node);
    } else {
        // The edge that ends here hands its place on the line to one that starts here.
        node = source->sweepSource[continuing].treeNode;
        RecordChange(point, rowStart, chainShape, chainEdge, 1, source, continuing, nullptr, -1);
        source->sweepSource[continuing].treeNode = nullptr;
        node->DropEvents(*sweepEvents);
        node->Reassign(source, firstStarting);
        source->sweepSource[firstStarting].treeNode = node;
    }
    TestNeighbourCrossing(node, 1, onlyDifferentShapes);
    TestNeighbourCrossing(node, 0, onlyDifferentShapes);
    source->sweepSource[firstStarting].pieceStart = point;
    RecordChange(point, rowStart, chainShape, chainEdge, 0, source, firstStarting, nullptr, -1);

    for (int e = source->points[p].firstEdge; e >= 0; e = source->NextAt(p, e)) {
        if (endsHere(e) || e == firstStarting)
            continue;
        SweepTree* extra = sweepTree->NewNode(source, e);
        if (!extra)
            return;
        source->sweepSource[e].treeNode = extra;
        extra->InsertNextTo(*sweepTree, *sweepEvents, this, source->sweepSource[firstStarting].treeNode, p, true, 1);
        if (!referenceRecorded)
            recordReference(extra);
        TestNeighbourCrossing(extra, 1, onlyDifferentShapes);
        TestNeighbourCrossing(extra, 0, onlyDifferentShapes);
        source->sweepSource[e].pieceStart = point;
        RecordChange(point, rowStart, chainShape, chainEdge, 0, source, e, nullptr, -1);
    }
}

void Shape::RecordChange(int point, int rowStart, Shape*& chainShape, int& chainEdge, int kind, Shape* shape,
                         int edge, Shape* otherShape, int otherEdge)
{
    SweepChange c{shape, otherShape, nullptr, nullptr, kind, point, edge, otherEdge, -1, -1};
    SweepTree* node = shape->sweepSource[edge].treeNode;
    if (node && node->prevNode()) {
        c.leftShape = node->prevNode()->shape;
        c.leftEdge = node->prevNode()->edge;
    }
    SweepTree* rightOf = otherShape ? otherShape->sweepSource[otherEdge].treeNode : node;
    if (rightOf && rightOf->nextNode()) {
        c.rightShape = rightOf->nextNode()->shape;
        c.rightEdge = rightOf->nextNode()->edge;
    }
    changes.push_back(c);
    auto touch = [this, point, rowStart, &chainShape, &chainEdge](Shape* s, int e) {
        EdgeSweepSource& w = s->sweepSource[e];
        const double x = points[point].x[Geom::X];
        if (w.lowPoint < rowStart) {
            w.lowPoint = point;
            w.nextShape = chainShape;
            w.nextEdge = chainEdge;
            chainShape = s;
            chainEdge = e;
        } else if (x < points[w.lowPoint].x[Geom::X]) {
            w.lowPoint = point;
        }
        if (w.highPoint < rowStart || x > points[w.highPoint].x[Geom::X])
            w.highPoint = point;
    };
    touch(shape, edge);
    if (otherShape)
        touch(otherShape, otherEdge);
}

void Shape::TestNeighbourCrossing(SweepTree* node, int side, bool onlyDifferentShapes)
{
    SweepTree* other = side == 0 ? node->prevNode() : node->nextNode();
    if (!other)
        return;
    SweepTree* l = side == 0 ? other : node;
    SweepTree* r = side == 0 ? node : other;
    // One event at most between two neighbours.
    if (l->rightEvent || r->leftEvent)
        return;
    Geom::Point position;
    double tLeft = 0;
    double tRight = 0;
    if (EdgesCross(l, r, position, tLeft, tRight, onlyDifferentShapes))
        sweepEvents->Push(l, r, position, tLeft, tRight);
}

bool Shape::EdgesCross(SweepTree* left, SweepTree* right, Geom::Point& position, double& tLeft, double& tRight,
                       bool onlyDifferentShapes)
{
    using ShapeSweepDetail::strictlyOpposite;
    const Shape* ls = left->shape;
    const Shape* rs = right->shape;
    const ShapeEdge& le = ls->edges[left->edge];
    const ShapeEdge& re = rs->edges[right->edge];
    const Geom::Point lS = left->roundedStart();
    const Geom::Point lE = left->roundedEnd();
    const Geom::Point rS = right->roundedStart();
    const Geom::Point rE = right->roundedEnd();

    if (std::max(lS[Geom::X], lE[Geom::X]) < std::min(rS[Geom::X], rE[Geom::X])
        || std::max(rS[Geom::X], rE[Geom::X]) < std::min(lS[Geom::X], lE[Geom::X]))
        return false;
    const Geom::Point dL = left->orientedRoundedDirection();
    const Geom::Point dR = right->orientedRoundedDirection();
    if (Geom::cross(dL, dR) <= 0)
        return false;

    if (ls == rs) {
        const int lEarly = std::min(le.st, le.en);
        const int rEarly = std::min(re.st, re.en);
        const int lLate = std::max(le.st, le.en);
        const int rLate = std::max(re.st, re.en);
        if (lEarly == rEarly) {
            if (lLate == rLate)
                return false;
            position = ShapeSweepDetail::roundedAt(ls, lEarly);
            tLeft = -1;
            tRight = -1;
            return true;
        }
        if (lLate == rLate)
            return false;
        if (onlyDifferentShapes)
            return false;
    }

    const double G = Geom::cross(dR, lS - rS);
    const double E2 = Geom::cross(dR, lE - rS);
    const double H = Geom::cross(dL, rS - lS);
    const double I = Geom::cross(dL, rE - lS);
    const double K = G / (G - E2);
    const double J = H / (H - I);
    const bool lDown = le.st < le.en;
    const bool rDown = re.st < re.en;

    auto atLeftStart = [&](bool ok) {
        if (!ok)
            return false;
        position = lS;
        tLeft = 0;
        tRight = J;
        return true;
    };
    auto atLeftEnd = [&](bool ok) {
        if (!ok)
            return false;
        position = lE;
        tLeft = 1;
        tRight = J;
        return true;
    };
    auto atRightStart = [&](bool ok) {
        if (!ok)
            return false;
        position = rS;
        tRight = 0;
        tLeft = K;
        return true;
    };
    auto atRightEnd = [&](bool ok) {
        if (!ok)
            return false;
        position = rE;
        tRight = 1;
        tLeft = K;
        return true;
    };

    if (!strictlyOpposite(G, E2)) {
        // The left edge touches the right edge's line without crossing it.
        if (G == 0)
            return atLeftStart(lDown);
        if (E2 == 0)
            return atLeftEnd(!lDown);
        if (G > 0 && E2 > 0 && !rDown)
            return G < E2 ? atLeftStart(lDown) : atLeftEnd(!lDown);
        if (G < 0 && E2 < 0 && rDown)
            return G > E2 ? atLeftStart(lDown) : atLeftEnd(!lDown);
        return false;
    }
    if (!strictlyOpposite(H, I)) {
        if (H == 0)
            return atRightStart(rDown);
        if (I == 0)
            return atRightEnd(!rDown);
        if (H > 0 && I > 0 && lDown)
            return H < I ? atRightStart(rDown) : atRightEnd(!rDown);
        if (H < 0 && I < 0 && !lDown)
            return H > I ? atRightStart(rDown) : atRightEnd(!rDown);
        return false;
    }
    tLeft = K;
    tRight = J;
    if (ls->edgeGeometry[left->edge].sine > rs->edgeGeometry[right->edge].sine)
        position = (H * rE - I * rS) / (H - I);
    else
        position = (G * lE - E2 * lS) / (G - E2);
    return true;
}

#pragma once
// The polygon engine's planar graph: points, directed edges, per-point incidence lists and the
// side records that the sweep, the boolean and the path rebuild attach to them.
#include <2geom/forward.h>
#include <2geom/point.h>

#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

class Path;
class Shape;
class SweepTree;
class SweepTreeList;
class SweepEventQueue;

// Codes the engine's callers pass as the fill rule of a conversion.
enum class FillRule : int { evenOdd = 0, nonZero = 1, positive = 2, keepAll = 3 };

// Codes of the two-operand combination; `union` is a keyword, hence the trailing underscore.
enum class BooleanOp : int { union_ = 0, intersection = 1, difference = 2, exclusion = 3, divide = 4, split = 5 };

// Result codes of the conversion and the boolean.
enum ShapeResult : int { shapeOk = 0, shapeNotEulerian = 4, shapeBadInput = 5 };

enum class ShapeType : int { graph = 0, polygon = 1 };

struct ShapePoint
{
    Geom::Point x;
    int dI;
    int dO;
    int firstEdge;
    int lastEdge;
    int recordedDegree;
    int totalDegree() const { return dI + dO; }
};

struct ShapeEdge
{
    Geom::Point dx;
    int st;
    int en;
    int startNext;
    int startPrev;
    int endNext;
    int endPrev;
};

struct EdgeBackData
{
    int pathId;
    int pieceId;
    double tStart;
    double tEnd;
};

struct EdgeGeometry
{
    int weight;
    Geom::Point rdx;
    double sqLength;
    double invSqLength;
    double invLength;
    double sine;
};

// The pointers first, so that the record packs without holes.
struct EdgeSweepSource
{
    SweepTree* treeNode;
    Shape* nextShape;
    int listHead;
    int startPoint;
    int endPoint;
    int lowPoint;
    int highPoint;
    int nextEdge;
    int pieceStart;
    int processedTo;
};

struct EdgeSweepDest
{
    int mark;
    int nextInChain;
    int prevInChain;
    int leftWinding;
    int rightWinding;
};

struct PointWork
{
    int priorIndex;
    int newIndex;
    int mergeIndex;
    int nextLinked;
    Shape* refShape;
    int refEdge;
    double rx;
    double ry;
};

// The pointers first, so that the record packs without holes.
struct SweepChange
{
    Shape* srcShape;
    Shape* otherShape;
    Shape* leftShape;
    Shape* rightShape;
    int kind;
    int point;
    int srcEdge;
    int otherEdge;
    int leftEdge;
    int rightEdge;
};

struct EdgeCrossing
{
    int next;
    int point;
    double t;
};

// The sweep works on points rounded to this many steps a unit.
constexpr double gridStepsPerUnit = 512.0;

// std::rint without the call into libm: adding and taking away 2^52 + 2^51 rounds a smaller
// magnitude to the nearest integer, ties to even, as rint does in the default rounding mode, and
// copysign keeps the sign of a zero.
inline double roundToGrid(double v)
{
    constexpr double shifter = 6755399441055744.0;
    const double scaled = v * gridStepsPerUnit;
    if (!(std::fabs(scaled) < 2251799813685248.0))
        return std::rint(scaled) / gridStepsPerUnit;
    return std::copysign((scaled + shifter) - shifter, scaled) / gridStepsPerUnit;
}

// The side tables grow with their graph without zeroing the room they take: each record is
// written when its point or edge is made or when a pass switches the table on.
template <class T>
struct UnzeroedAllocator : std::allocator<T>
{
    template <class U>
    struct rebind
    {
        using other = UnzeroedAllocator<U>;
    };
    UnzeroedAllocator() = default;
    template <class U>
    UnzeroedAllocator(const UnzeroedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
template <class T>
using SideTable = std::vector<T, UnzeroedAllocator<T>>;

int compareDirections(Geom::Point u, Geom::Point v, bool uStarts, bool vStarts);
bool directedEulerian(const Shape& s);

class Shape
{
public:
    Shape();
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // Life cycle.
    void Reset(int pointCapacity, int edgeCapacity);
    void CopyFrom(const Shape* source);

    // Building and linking.
    // Adds the other graph's points and edges (and their back data) after this graph's own.
    void AppendGraph(const Shape& other);
    int NewPoint(Geom::Point p);
    int NewEdge(int from, int to);
    int NewEdgeChecked(int from, int to);
    void LinkStart(int p, int e);
    void LinkEnd(int p, int e);
    void UnlinkStart(int e);
    void UnlinkEnd(int e);

    // Removing and rearranging.
    void RemoveEdge(int e);
    void RemovePoint(int p);
    void ReverseEdge(int e);
    void ExchangeEdges(int a, int b);
    void ExchangePoints(int a, int b);
    // When a, b and c all differ: a exchanged with b, then b with c.
    void RotateEdges(int a, int b, int c);
    void RotatePoints(int a, int b, int c);

    // Ordering.
    void OrderIncidences();
    void OrderPoints(int lo, int hi);
    // All points by y, then x, when points came or went since the last ordering.
    void OrderPointsIfNeeded();
    void OrderPointsWithIndex(int lo, int hi);
    void OrderPointsRounded(int lo, int hi);
    void OrderAllPointsRounded();

    // Side-list switches.
    void SetBackData(bool on);
    void SetEdgeGeometry(bool on);
    void SetSweepSource(bool on);
    void SetSweepDest(bool on);
    void SetPointWork(bool on);
    void EnableSweepSource();

    // Preparation for the sweep.
    void PreparePointWork();
    void PrepareSweepEdges();
    void FreeCrossings();

    // Sweep-line conversion under a fill rule; called on the result.
    int ConvertToShape(Shape* source, int rule, bool negativeInside);
    // Two-operand combination; called on the result.
    int Boolean(Shape* a, Shape* b, int op, int cutPathId);

    // Walks a clean (directed-Eulerian) result back into closed contours of straight segments,
    // or with back data into the source paths' own line, cubic and arc pieces.
    void ToPath(Path& dest);
    void ToPathWithBackData(Path& dest, int pathCount, Path* const* paths, bool mergeAcrossJunctions);
    // The back-data walk that also tells, for every contour written, the index of its first
    // command in dest and the contour that encloses it (-1 none). Needs the point work that a
    // conversion leaves behind. The two arrays are the caller's, to be released with g_free; both
    // are null and the count 0 when no contour is written.
    void ToPathNested(Path& dest, int pathCount, Path* const* paths, int& contourCount, int*& contourParent,
                      int*& contourStart, bool mergeAcrossJunctions);
    void EmitChain(Path& dest, int pathCount, Path* const* paths, int firstEdge, bool mergeAcrossJunctions);
    // A run of edges from one line command as one line-to; returns the chain's edge after it.
    int EmitLinePiece(int edge, Path& dest, const Path& source, bool mergeAcrossJunctions);
    int EmitCubicPiece(int edge, Path& dest, const Path& source, bool mergeAcrossJunctions);
    int EmitArcPiece(int edge, Path& dest, const Path& source, bool mergeAcrossJunctions);

    // Sweep work steps (public so that the structures of the sweep and the tests can reach them).
    void RecordChange(int point, int rowStart, Shape*& chainShape, int& chainEdge, int kind, Shape* shape, int edge,
                      Shape* otherShape, int otherEdge);
    int MergeRowPoints(int first, int end);
    void CollectRowContacts(int end, int rowStart);
    void EmitChangedEdges(int end, int rowStart, Shape* a, Shape* b, int op);
    void EmitEdgePieces(int end, int rowStart, Shape* shape, int edge, Shape* b, int op);
    void EmitEdgePiece(Shape* shape, int edge, int q, bool direct, bool sense);
    bool PointTouchesEdge(Shape* shape, int edge, Geom::Point position, int k, bool push);
    void TestNeighbourCrossing(SweepTree* node, int side, bool onlyDifferentShapes);
    bool EdgesCross(SweepTree* left, SweepTree* right, Geom::Point& position, double& tLeft, double& tRight,
                    bool onlyDifferentShapes);
    void MergeDuplicateEdges(int rule);
    void ComputeWindings(bool exact);
    int WeightedWindingAt(Geom::Point position) const;
    void PushCrossing(int edge, int point, double t);

    // Offset graph of a clean polygon (caller sweeps it afterwards); result 0, 5 (unusable) or 6 (nothing moved).
    int MakeOffsetOf(Shape* source, double offset, int join, double miterLimit, bool useFalloff, double centreX,
                     double centreY, double radius, const Geom::Affine* toDocument);
    int MakeDisplacementOf(int mode, Shape* source, double power, int join, double miterLimit, bool useFalloff,
                           const Geom::Point* centre, const Geom::Point* vector, double radius,
                           const Geom::Affine* toDocument);

    // Offset points and join edges at one vertex, on the left (positive offsets) or right side.
    void AddLeftOffsetJoin(double width, int join, Geom::Point vertex, Geom::Point inDirection,
                           Geom::Point outDirection, double miterLimit, double inLength, double outLength,
                           int& inEnd, int& outStart, int pathId, int pieceId, double t);
    void AddRightOffsetJoin(double width, int join, Geom::Point vertex, Geom::Point inDirection,
                            Geom::Point outDirection, double miterLimit, double inLength, double outLength,
                            int& inEnd, int& outStart, int pathId, int pieceId, double t);
    int AddRoundJoinArc(int from, int to, Geom::Point startPosition, Geom::Point endPosition,
                        Geom::Point startNormal, Geom::Point endNormal, Geom::Point centre, float width);
    // Both sides of a stroke at one vertex: the left side's edges run forward, the right side's backward.
    void AddStrokeJoin(Geom::Point vertex, Geom::Point inDirection, Geom::Point outDirection, double width, int join,
                       double miterLimit, int& leftInEnd, int& leftOutStart, int& rightInEnd, int& rightOutStart);
    // Closes a stroke end from point `from` to point `to` around `vertex`; `direction` points outward.
    void AddStrokeCap(Geom::Point vertex, Geom::Point direction, double width, int cap, int from, int to);

    // Read-only queries.
    void ComputeBounds(bool connectedOnly);
    int WindingAt(Geom::Point p) const;
    double DistanceFrom(Geom::Point p) const;
    bool WithinDistance(Geom::Point p, double r) const;
    void Dump() const;

    int numberOfPoints() const { return static_cast<int>(points.size()); }
    int numberOfEdges() const { return static_cast<int>(edges.size()); }

    // Records, in the order the engine's other parts expect them.
    SideTable<EdgeBackData> backData;
    std::vector<SweepChange> changes;
    int crossingCount = 0;
    int crossingCapacity = 0;
    EdgeCrossing* crossings = nullptr;
    SweepTreeList* sweepTree = nullptr;
    SweepEventQueue* sweepEvents = nullptr;
    double left = 0, top = 0, right = 0, bottom = 0;
    int maxPoints = 0;
    int maxEdges = 0;
    ShapeType type = ShapeType::polygon;
    bool needPointsOrder = false;
    bool needEdgesOrder = false;
    bool hasPointWork = false;
    bool pointWorkReady = false;
    bool hasEdgeGeometry = false;
    bool hasSweepSource = false;
    bool hasSweepDest = false;
    bool hasBackData = false;
    bool boundsValid = false;
    std::vector<ShapePoint> points;
    std::vector<ShapeEdge> edges;
    SideTable<EdgeGeometry> edgeGeometry;
    SideTable<EdgeSweepSource> sweepSource;
    SideTable<EdgeSweepDest> sweepDest;
    SideTable<PointWork> pointWork;

    // Incidence-list navigation at point p.
    int NextAt(int p, int e) const
    {
        const ShapeEdge& E = edges[static_cast<size_t>(e)];
        return E.st == p ? E.startNext : (E.en == p ? E.endNext : -2);
    }
    int PrevAt(int p, int e) const
    {
        const ShapeEdge& E = edges[static_cast<size_t>(e)];
        return E.st == p ? E.startPrev : (E.en == p ? E.endPrev : -2);
    }

private:
    int offsetNeighbour(int edge, bool next) const;
    void offsetBackData(int edge, int neighbour, int& pathId, int& pieceId, double& t) const;
    int beginOffset(Shape* source, double amount);
    void finishOffset(Shape* source, bool reverseJoins);
    int joinEdge(int from, int to, int pathId, int pieceId, double t);
    // One side of a vertex's offset join: side 1 the normal's side (right), -1 the other (left).
    void addOffsetJoin(double side, double width, int join, Geom::Point vertex, Geom::Point inDirection,
                       Geom::Point outDirection, double miterLimit, int& inEnd, int& outStart, int pathId,
                       int pieceId, double t);
    // Orders points lo..hi by their keys as a quicksort exchanging points would.
    template <class KeyAt, class Before>
    void orderPoints(int lo, int hi, KeyAt keyAt, Before before);
    // Puts point order[k] at place lo + k, renaming the edges' ends: a long range in one pass over
    // all edges, a short one (a sweep row in a large graph) through its points' incidence lists.
    void movePoints(int lo, const std::vector<int>& order);
    void renameAllEdgeEnds(int lo, const std::vector<int>& order);
    void renameEdgeEndsAt(int lo, const std::vector<int>& order);
    void growEdgeCapacity(int capacity);
    void growPointCapacity(int capacity);
    void relabelIncidences(int listOwner, int from, int to);
    void redirectPointList(int edge, int newEdge);
    void appendPointList(int from, int to);
    void mergeEdgeInto(int f, int d, int& tracked);
    void sweepOperands(Shape* a, Shape* b, int op, Shape*& chainShape, int& chainEdge);
    int assembleRow(int rowStart, int end, Shape* a, Shape* b, int op, Shape*& chainShape, int& chainEdge);
    void keepBoundaryEdges(const std::function<bool(int)>& inside);
    // Keeps the edges kept[0..], in that order, as edges 0..; the others must be unlinked already.
    void renumberEdges(const std::vector<int>& kept);
    void doubleCuttingEdges(int cutPathId);
    void orientCuttingEdges(int cutPathId);
    // What the nested walk reports: one entry a contour, and the walk's own parent and guard edge.
    struct ContourNesting
    {
        int count = 0;
        int* parent = nullptr;
        int* start = nullptr;
        int walkParent = -1;
        int guardEdge = -1;
    };
    bool prepareWalk(Path& dest, bool withBackData, bool switchOnPointWork);
    int walkStartEdge(int point) const;
    int nextEdgeByTurn(int point, int arriving) const;
    void walkContours(Path& dest, int pathCount, Path* const* paths, bool mergeAcrossJunctions, bool withBackData,
                      ContourNesting* nesting = nullptr);
    void beginNestedWalk(int point, ContourNesting& nesting) const;
    void recordNestedContour(const Path& dest, int chainFirst, ContourNesting& nesting) const;
    int formRun(int b, bool mergeAcrossJunctions, double& tS, double& tE) const;
    bool needsForcedPoint(int p) const;
    void processEvent(SweepTree* left, SweepTree* right, int point, int rowStart, Shape*& chainShape, int& chainEdge,
                      bool onlyDifferentShapes);
    void processSourcePoint(Shape* source, int p, int point, int rowStart, Shape*& chainShape, int& chainEdge,
                            bool onlyDifferentShapes);
    void startSweep(int capacity);
    void endSweep();
    int walkContactsFrom(Shape* shape, int edge, int from, int to, int end, int rowStart, int step);
    void touchEdgeAt(Shape* shape, int edge, int point, int rowStart);
};

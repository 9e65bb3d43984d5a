#pragma once
// The polygon engine's own path: an ordered list of drawing commands plus the polyline made from
// them. Paths come in from lib2geom, are flattened (optionally with back data that maps every
// polyline point to its command and parameter) and go back out as lib2geom path vectors.
#include "geometry/boolean/CutPosition.h"
#include "geometry/boolean/OffsetPiece.h"
#include "geometry/boolean/PathDescr.h"
#include "geometry/boolean/PolylinePoint.h"

#include <2geom/forward.h>
#include <2geom/point.h>

#include <vector>

struct FittingTable;
class Shape;

class Path {
public:
    enum Flags : int { subpathOpen = 2 };

    Path() = default;
    ~Path();
    Path(Path const&) = delete;
    Path& operator=(Path const&) = delete;

    // Life cycle of the command list and the polyline.
    void Reset();
    void ResetPoints();
    void SetBackData(bool on);
    void CopyFrom(Path const& source);

    // Appending; each returns the new command's index or -1 when nothing was appended.
    int AppendMoveTo(Geom::Point const& p);
    int AppendLineTo(Geom::Point const& p);
    int AppendCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent);
    int AppendArcTo(Geom::Point const& p, double rx, double ry, double angle, bool large, bool clockwise);
    int AppendClose();
    int AppendForcedPoint();
    // Appends a move, line, cubic or arc like `d`; other kinds append nothing and give -1.
    int AppendCopy(PathDescr const& d);
    void EndSubpath();

    // Inserting before the command at `at`; at == count appends.
    void InsertMoveTo(Geom::Point const& p, int at);
    void InsertLineTo(Geom::Point const& p, int at);
    void InsertCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent, int at);
    void InsertArcTo(Geom::Point const& p, double rx, double ry, double angle, bool large, bool clockwise, int at);
    void InsertForcedPoint(int at);

    bool IsLineTo(int at) const;
    void Dump() const;

    // Polyline points; each returns the new point's index or -1 when nothing was added.
    int AddPoint(Geom::Point const& p, bool moveTo);
    int AddPointWithBackData(Geom::Point const& p, int piece, double t, bool moveTo);
    int AddForcedPolylinePoint();

    // Conversions of the command list into `points`.
    void ConvertToPolyline(double threshold);
    void ConvertToPolylineKeepLines(double threshold);
    void ConvertToPolylineWithBackData(double threshold, bool relative);

    // Curve flatteners: append the interior points only.
    void SubdivideCubic(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                        Geom::Point const& endTangent, double threshold, int depth, double maxLength);
    void SubdivideCubicWithBackData(Geom::Point const& start, Geom::Point const& startTangent,
                                    Geom::Point const& end, Geom::Point const& endTangent, double threshold,
                                    int depth, double t0, double t1, int piece, bool relative);
    void SubdivideCubicAtCuts(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                              Geom::Point const& endTangent, double threshold, int depth, double t0, double t1,
                              int piece, bool relative, double const* cuts, int cutCount);
    void SubdivideArc(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                      bool large, bool clockwise, double threshold);
    void SubdivideArcAtCuts(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                            bool large, bool clockwise, double threshold, int piece, bool relative,
                            double const* cuts, int cutCount);

    // Centre and polar start / end angles (in [0, 2 pi)) of an arc in endpoint form; angle in radians.
    static void ArcCenterAndAngles(Geom::Point const& start, Geom::Point const& end, double rx, double ry,
                                   double angle, bool large, bool clockwise, double& startAngle, double& endAngle,
                                   Geom::Point& centre);
    static void ArcCenterAndAngles(Geom::Point const& start, Geom::Point const& end, double rx, double ry,
                                   double angle, bool large, bool clockwise, double& startAngle, double& endAngle);

    // Queries.
    Geom::Point PrevPoint(int i) const; // end point of command i, walking back over closes and forced points
    void PointAt(int piece, double t, Geom::Point& pos) const;
    void PointAndTangentAt(int piece, double t, Geom::Point& pos, Geom::Point& tangent) const;
    static void CubicDerivativeAt(double t, Geom::Point& derivative, Geom::Point const& start,
                                  Geom::Point const& startTangent, Geom::Point const& end,
                                  Geom::Point const& endTangent);
    void FastBoundingBox(double& left, double& top, double& right, double& bottom) const;
    void PolylineBoundingBox(double& left, double& top, double& right, double& bottom) const;
    void Transform(Geom::Affine const& transform);

    // Evaluators on one command from its start point. The cubic's atEnd reverses a tangent taken from
    // a higher derivative, so that it points the way the curve arrives.
    static void LinePointAndTangent(double t, Geom::Point const& start, PathDescrLineTo const& line,
                                    Geom::Point& pos, Geom::Point& tangent, double& length);
    static void CubicPointAndTangent(double t, Geom::Point const& start, PathDescrCubicTo const& cubic, bool atEnd,
                                     Geom::Point& pos, Geom::Point& tangent, double& speed, double& radius);
    static void ArcPointAndTangent(double t, Geom::Point const& start, PathDescrArcTo const& arc, Geom::Point& pos,
                                   Geom::Point& tangent, double& speed, double& radius);
    bool IsDegenerateCommand(int index, Geom::Point const& start) const;

    // Outlines: a stroke of half-width w around the path, or every subpath offset to one side.
    // The cap kind only matters to StrokeOutline.
    void StrokeOutline(Path* dest, double w, int joinKind, int capKind, double miterLimit);
    void OffsetOutline(Path* dest, double w, int joinKind, int capKind, double miterLimit);
    void OffsetOutlineReversed(Path* dest, double w, int joinKind, int capKind, double miterLimit);
    void OffsetRun(int first, int count, Path* dest, OffsetCurveCallbacks const& callbacks, double tolerance2,
                   double w, int joinKind, double miterLimit, bool closeSubpaths, bool continueSubpath,
                   Geom::Point& firstPoint, Geom::Point& firstNormal, Geom::Point& lastNormal) const;
    // Called on the outline being built; joins the offset pieces meeting at the source point p.
    void OffsetJoin(Geom::Point const& p, Geom::Point const& before, Geom::Point const& after, double w,
                    int joinKind, double miterLimit, int nextKind);
    static void OffsetCubicPiece(OffsetPiece& piece, double tolerance2, double w, int depth);
    static void OffsetArcPiece(OffsetPiece& piece, double tolerance2, double w, int depth);
    static OffsetCurveCallbacks const& DefaultOffsetCallbacks();

    // Fills the polyline into a Shape graph under a path id (edges carry back data when the
    // polyline has it).
    void FillShape(Shape* dest, int pathId, bool justAdd, bool closeIfNeeded, bool invert) const;

    // lib2geom conversion. Crossing records are sorted by path index, curve index, then time.
    void AddCurve(Geom::Curve const& curve);
    void LoadPath(Geom::Path const& path, Geom::Affine const& transform, bool doTransformation, bool append);
    void LoadPathVector(Geom::PathVector const& paths);
    void LoadPathVectorTransformed(Geom::PathVector const& paths, Geom::Affine const& transform,
                                   bool doTransformation);
    void LoadPathVectorWithCuts(Geom::PathVector const& paths, std::vector<Geom::PathVectorTime> const& crossings);
    Geom::PathVector ToPathVector() const;

    // Simplification: refits the polyline as cubics and lines within a distance threshold.
    void Simplify(double threshold);
    void SimplifyRun(int first, int count, double threshold);
    bool AttemptFitIncremental(int first, int count, FittingTable& table, double threshold,
                               PathDescrCubicTo& result);
    bool AttemptFitTable(FittingTable& table, double threshold, PathDescrCubicTo& result);
    bool AttemptFitSpan(int first, int count, double threshold, PathDescrCubicTo& result);
    void Coalesce(double threshold);

    // Cutting the drawing commands at positions; positions are sorted and rewritten in place.
    void CutAtPositions(int count, CutPosition* positions);
    void RebuildFromCuts(int count, CutPosition* positions);
    void ForcedPointsToMoveTos();
    void RemoveForcedPoints();

    // Outline of the polyline at half-width `width` on both sides, as a graph in dest.
    void StrokePolyline(Shape* dest, bool closeAll, double width, int join, int cap, double miterLimit, bool append);
    void StrokePolylineRun(Shape* dest, int first, int count, bool closeAll, double width, int join, int cap,
                           double miterLimit) const;

    // Measures on the polyline and dashing of it.
    double PolylineLength() const;
    double PolylineAreaSum() const;
    CutPosition NearestPosition(Geom::Point const& p, int onlyPoint) const;
    double LengthToPosition(int piece, double t) const;
    void DashPolyline(float head, float tail, float period, int count, float const* boundaries, bool startsPlain,
                      float startOffset);

    int flags = 0;
    std::vector<PathDescr*> commands;
    std::vector<PolylinePoint> points;
    bool hasBackData = false;
    std::vector<CutPosition> cutPositions;

private:
    // Calls run(first, count) for each subpath of the polyline: from a move-to (or the first
    // point) up to the next move-to.
    template <class Run>
    static void forEachSubpath(std::vector<PolylinePoint> const& polyline, Run const& run)
    {
        int const n = int(polyline.size());
        int i = 0;
        while (i < n) {
            int j = i + 1;
            while (j < n && polyline[j].kind != PolylinePointKind::moveTo) {
                j++;
            }
            run(i, j - i);
            i = j;
        }
    }
    // Coinciding points of the engine's paths: the larger coordinate difference below 1e-5.
    static bool samePoint(Geom::Point const& a, Geom::Point const& b);
    int pushCommand(PathDescr* d);
    bool insertPlace(int at) const;
    int beginConversion(bool backData, Geom::Point& current);
    void convertWithoutBackData(double threshold, bool splitLines);
    bool evaluateDrawing(int piece, double t, Geom::Point& pos, Geom::Point& tangent) const;
    bool moveBeforeMarker(int piece) const;
    void addLineSteps(Geom::Point const& from, Geom::Point const& to, double threshold);
    void copyReversedSubpath(int first, int count, Path& into) const;
    bool prepareOutline(Path* dest);
    void replaceClosesByLines();
    void splitCommandAt(int piece, double t, double u);
    void dashRun(std::vector<PolylinePoint> const& source, int first, int count, float head, float tail,
                 float period, int boundaryCount, float const* boundaries, bool startsPlain, float startOffset);
};

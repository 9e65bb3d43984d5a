// Raw offset and displacement graphs of a clean polygon: every source vertex becomes one or more
// offset points with join edges, every source edge one edge between the images of its ends.
#include "geometry/boolean/Shape.h"
#include "geometry/boolean/ShapeOffsetCodes.h"

#include <2geom/affine.h>
#include <glib.h>

#include <cmath>

namespace shape_offset_detail {

// Unit direction of an edge vector and its length; a vector shorter than 1e-7 gives (0, 0).
Geom::Point unitOf(Geom::Point const& d, double& length)
{
    length = Geom::L2(d);
    return length < 1e-7 ? Geom::Point(0, 0) : d / length;
}

// Share of the amount at a distance `r` (in radii) from the falloff centre: full inside, none beyond.
double falloff(double r)
{
    // A cosine ease: r = 0 gives 1, r = 0.5 gives 0.5 and r = 1 gives 0. Nothing is clamped here,
    // and past 1 the curve rises again (r = 2 gives 1), so the callers deal with r > 1 themselves.
    return std::cos(r * M_PI) * 0.5 + 0.5;
}

} // namespace shape_offset_detail

// Steps through the incidence list at the edge's start point and treats it as a ring, so the first
// and last entries are neighbours too. Where the edge is alone in the list, it is its own
// neighbour.
int Shape::offsetNeighbour(int edge, bool next) const
{
    ShapeEdge const& e = edges[edge];
    if (next) {
        return e.startNext >= 0 ? e.startNext : points[e.st].firstEdge;
    }
    return e.startPrev >= 0 ? e.startPrev : points[e.st].lastEdge;
}

// Picks the back data for the join edges at the start of `edge`. The path id comes from that edge
// whatever the neighbour is; piece and parameter stay 0 unless the neighbour ends exactly where
// the edge starts on the same piece, for example tEnd 0.4 meeting tStart 0.4.
void Shape::offsetBackData(int edge, int neighbour, int& pathId, int& pieceId, double& t) const
{
    pathId = -1;
    pieceId = 0;
    t = 0.0;
    if (!hasBackData) {
        return;
    }
    EdgeBackData const& own = backData[edge];
    EdgeBackData const& other = backData[neighbour];
    pathId = own.pathId;
    // The vertex lies inside one source command: the join edges keep its place on it.
    if (pathId >= 0 && other.pathId == pathId && other.pieceId == own.pieceId && other.tEnd == own.tStart) {
        pieceId = own.pieceId;
        t = own.tStart;
    }
}

// Resets this Shape as the destination; -1 when the caller goes on, else the result code.
int Shape::beginOffset(Shape* source, double amount)
{
    Reset(0, 0);
    SetBackData(source && source->hasBackData);
    if (!source) {
        return shapeBadInput;
    }
    if (amount == 0) {
        points = source->points;
        edges = source->edges;
        // The vectors were assigned whole, without going through NewPoint or NewEdge, so the
        // recorded capacities have to catch up with the new counts.
        if (maxPoints < numberOfPoints()) {
            growPointCapacity(numberOfPoints());
            pointWorkReady = false;
            boundsValid = false;
        }
        if (maxEdges < numberOfEdges()) {
            growEdgeCapacity(numberOfEdges());
        }
        return shapeOk;
    }
    if (source->numberOfPoints() < 2 || source->numberOfEdges() < 2 || source->type != ShapeType::polygon) {
        return shapeBadInput;
    }
    // The neighbour lookup reads the incidence lists as an angular order, so they must be sorted
    // before the first vertex is handled.
    source->OrderIncidences();
    source->SetSweepDest(true);
    // The source's sweep records carry the result of the vertex loop: startPoint and endPoint hold
    // the destination points for each edge's ends until finishOffset reads them.
    source->SetSweepSource(true);
    return -1;
}

void Shape::finishOffset(Shape* source, bool reverseJoins)
{
    // At this moment the destination holds only join edges. Reversing after the next loop would
    // also turn the images of the source edges, which must keep their direction.
    if (reverseJoins) {
        for (int e = 0; e < numberOfEdges(); e++) {
            ReverseEdge(e);
        }
    }
    for (int i = 0; i < source->numberOfEdges(); i++) {
        EdgeSweepSource const& image = source->sweepSource[i];
        int const e = NewEdge(image.startPoint, image.endPoint);
        if (e >= 0 && hasBackData) {
            backData[e] = source->backData[i];
        }
    }
    // The tables can go only now, since the loop above reads the image points from them.
    source->SetSweepSource(false);
    source->SetSweepDest(false);
}

int Shape::MakeOffsetOf(Shape* source, double offset, int join, double miterLimit, bool useFalloff, double centreX,
                        double centreY, double radius, const Geom::Affine* toDocument)
{
    using namespace shape_offset_detail;
    int const early = beginOffset(source, offset);
    if (early >= 0) {
        return early;
    }
    bool moved = false;
    for (int i = 0; i < source->numberOfEdges(); i++) {
        ShapeEdge const& edge = source->edges[i];
        int const s = edge.st;
        // The sign selects both the side and the neighbour: a positive offset takes the next edge
        // in the ring and a left join, a negative one the previous edge and a right join. The two
        // choices must change together.
        int const g = source->offsetNeighbour(i, offset > 0);
        double inLength = 0, outLength = 0;
        Geom::Point const in = unitOf(source->edges[g].dx, inLength);
        Geom::Point const out = unitOf(edge.dx, outLength);
        Geom::Point const position = source->points[s].x;

        double width = offset;
        if (useFalloff && toDocument) {
            double const r = Geom::L2(position * *toDocument - Geom::Point(centreX, centreY)) / radius;
            width = r > 1 ? 0.0 : (r <= 0 ? offset : falloff(r) * offset);
        }
        if (width != 0) {
            moved = true;
        }
        int pathId = -1, pieceId = 0;
        double t = 0.0;
        source->offsetBackData(i, g, pathId, pieceId, t);
        int inEnd = -1, outStart = -1;
        if (offset > 0) {
            AddLeftOffsetJoin(width, join, position, in, out, miterLimit, inLength, outLength, inEnd, outStart,
                              pathId, pieceId, t);
        } else {
            // The offset is negative in this branch, so the sign is flipped: an offset of -3 is
            // passed as width 3.
            AddRightOffsetJoin(-width, join, position, in, out, miterLimit, inLength, outLength, inEnd, outStart,
                               pathId, pieceId, t);
        }
        // One join settles two different edges: the start of the edge leaving the vertex and the
        // end of its neighbour. An edge therefore has both image points only after the loop has
        // visited both of its vertices.
        source->sweepSource[i].startPoint = outStart;
        source->sweepSource[g].endPoint = inEnd;
    }
    finishOffset(source, offset < 0);
    // Even when every width was 0 the graph has been built in full; the code 6 only tells the
    // caller that no vertex had a width.
    return moved ? shapeOk : 6;
}

int Shape::MakeDisplacementOf(int mode, Shape* source, double power, int join, double miterLimit, bool useFalloff,
                              const Geom::Point* centre, const Geom::Point* vector, double radius,
                              const Geom::Affine* toDocument)
{
    using namespace shape_offset_detail;
    int const early = beginOffset(source, power);
    if (early >= 0) {
        return early;
    }
    // A missing transform, centre or vector counts as the identity and the origin.
    Geom::Affine const transform = toDocument ? *toDocument : Geom::identity();
    Geom::Point const middle = centre ? *centre : Geom::Point(0, 0);
    Geom::Point const shift = vector ? *vector : Geom::Point(0, 0);
    bool const moves = mode == DisplacementMode::translate || mode == DisplacementMode::radial ||
                       mode == DisplacementMode::jitter;
    // descrim is the square root of the determinant's magnitude, the transform's mean scale.
    // Dividing by it turns a length after the transform into one in source units: under a uniform
    // scale of 2, a power of 10 becomes 5.
    double const scale = 1 / transform.descrim();
    Geom::Affine const linear = transform.withoutTranslation();
    // The shift is a vector, not a position, so only the linear part is inverted. A singular
    // transform has no inverse and yields no shift.
    Geom::Point const translation = linear.isSingular() ? Geom::Point(0, 0) : shift * linear.inverse();

    bool moved = false;
    for (int i = 0; i < source->numberOfEdges(); i++) {
        ShapeEdge const& edge = source->edges[i];
        int const s = edge.st;
        // Only a positive power in a mode that does not move points takes the next edge; the
        // moving modes use right joins whatever the sign, and so need the previous edge.
        int const g = source->offsetNeighbour(i, !(power <= 0 || moves));
        double inLength = 0, outLength = 0;
        Geom::Point const in = unitOf(source->edges[g].dx, inLength);
        Geom::Point const out = unitOf(edge.dx, outLength);
        Geom::Point const position = source->points[s].x;
        Geom::Point const mapped = position * transform;
        double const distance = Geom::L2(mapped - middle);
        // A vertex exactly on the centre has no direction; the zero vector avoids dividing by 0.
        Geom::Point const radialDir = distance > 0 ? (mapped - middle) / distance : Geom::Point(0, 0);

        double pw = power;
        double const b = distance / radius;
        if (useFalloff) {
            if (b > 1) {
                pw = 0;
            } else if (b > 0) {
                pw = falloff(b) * power;
            }
        }
        // Radial mode is cut off at the radius even without falloff. Written as a negation, the
        // test also catches a NaN ratio, as from 0 / 0, and sets the power to 0.
        if (mode == DisplacementMode::radial && !(b > 0 && b <= 1)) {
            pw = 0;
        }
        if (pw != 0) {
            moved = true;
        }

        Geom::Point displacement(0, 0);
        if (mode == DisplacementMode::translate) {
            displacement = pw * translation;
        } else if (mode == DisplacementMode::radial) {
            displacement = radialDir * scale * pw;
        } else if (mode == DisplacementMode::jitter) {
            // A random direction and a random share of the power, drawn anew in each pass of the
            // loop from GLib's global generator, so results depend on its state.
            double const a = g_random_double_range(0, 2 * M_PI);
            double const f = g_random_double_range(0, 1);
            displacement = Geom::Point(std::sin(a), std::cos(a)) * f * pw * scale;
        }

        int pathId = -1, pieceId = 0;
        double t = 0.0;
        source->offsetBackData(i, g, pathId, pieceId, t);
        int inEnd = -1, outStart = -1;
        if (moves) {
            AddRightOffsetJoin(0, join, position + displacement, in + displacement, out + displacement, miterLimit,
                               inLength, outLength, inEnd, outStart, pathId, pieceId, t);
        } else if (power > 0) {
            AddLeftOffsetJoin(scale * pw, join, position, in, out, miterLimit, inLength, outLength, inEnd, outStart,
                              pathId, pieceId, t);
        } else {
            // Here power is negative, so pw is at most 0 and the minus sign makes the width
            // non-negative.
            AddRightOffsetJoin(-scale * pw, join, position, in, out, miterLimit, inLength, outLength, inEnd,
                               outStart, pathId, pieceId, t);
        }
        source->sweepSource[i].startPoint = outStart;
        source->sweepSource[g].endPoint = inEnd;
    }
    // This condition must match the branches that call AddRightOffsetJoin, because it is their
    // join edges that need reversing. Zero power returned early, so power < 0 covers the rest of
    // the non-moving cases.
    finishOffset(source, power < 0 || moves);
    return moved ? shapeOk : 6;
}

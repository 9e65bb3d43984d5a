#pragma once
// One curve piece on its way through the engine path's outline operations: the command it comes
// from, its parameter range there, and either its own Hermite data (cubic) or the arc and its start.
#include "geometry/boolean/PathDescr.h"

#include <2geom/point.h>

class Path;

struct OffsetPiece {
    Path* dest = nullptr;
    int source = -1; // command index in the source path
    Geom::Point start;
    Geom::Point end;
    Geom::Point startTangent;
    Geom::Point endTangent;
    PathDescrArcTo const* arc = nullptr;
    double t0 = 0.0;
    double t1 = 1.0;
};

// How the outline operations offset curve pieces (squared tolerance, half-width).
struct OffsetCurveCallbacks {
    void (*cubic)(OffsetPiece& piece, double tolerance2, double w);
    void (*arc)(OffsetPiece& piece, double tolerance2, double w);
};

namespace JoinKind {
enum Value : int { straight = 0, round = 1, miter = 2 };
}

namespace CapKind {
enum Value : int { butt = 0, square = 1, round = 2, peak = 3 };
}

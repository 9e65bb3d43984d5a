#pragma once
// One vertex of a Path's polyline, with the command and parameter it came from (back data).
#include <2geom/point.h>

namespace PolylinePointKind {
enum Value : int {
    lineTo = 0, // continues the current subpath
    moveTo = 1, // starts a new subpath
    forced = 2  // a vertex later stages must keep; continues the subpath
};
}

struct PolylinePoint {
    int kind = PolylinePointKind::lineTo;
    Geom::Point point;
    int piece = -1; // index of the producing command, -1 without back data
    double t = 0.0; // parameter on that command
    bool closed = false; // set where a conversion ends a subpath for a close command
};
